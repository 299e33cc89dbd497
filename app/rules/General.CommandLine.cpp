/*
 * Turns the program's arguments into TStartOptions in one pass, then checks which options need
 * each other. It also builds the usage and no-display texts, looks for the companion command-line
 * program beside the executable or in the build tree, and tells from the environment whether a
 * display is named. Qt's own options are stepped over, together with their values for those listed
 * in QtValueOptions, so that Qt can read them itself.
 */
#include "General.CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace revizu {

namespace {

// Qt's options that take a value.
constexpr std::array<std::string_view, 13> QtValueOptions = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin",
    "-style",    "-stylesheet",         "-session",       "-display",
    "-geometry", "-qwindowgeometry",    "-qwindowtitle",  "-qwindowicon",
    "-name"};

// An empty value counts as unset, so a DISPLAY set to nothing does not pass as a display.
bool EnvironmentSet(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value != nullptr && *Value != '\0';
}

// A module number as typed: digits only.
bool ReadModule(const std::string& Text, int& Module) {
    // At most three digits keeps std::stoi from overflowing. No range is checked here: "000" gives
    // module 0.
    if (Text.empty() || Text.size() > 3 ||
        !std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; })) {
        return false;
    }
    Module = std::stoi(Text);
    return true;
}

// Seconds as typed: 1 to 600, digits only.
bool ReadSeconds(const std::string& Text, int& Seconds) {
    // The three-digit cap comes before the range test, so "0600" is refused by its length although
    // 600 itself passes.
    if (Text.empty() || Text.size() > 3 ||
        !std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; })) {
        return false;
    }
    Seconds = std::stoi(Text);
    return Seconds >= 1 && Seconds <= 600;
}

} // namespace

TStartOptions ParseStartOptions(const std::vector<std::string>& Arguments) {
    TStartOptions Options;
    bool ModuleGiven = false;
    // The loop ends once Error is set, so only the first mistake is reported.
    for (size_t I = 0; I < Arguments.size() && Options.Error.empty(); ++I) {
        const std::string& Argument = Arguments[I];
        // Whether a next argument exists that could be this option's value.
        const bool HasValue = I + 1 < Arguments.size();
        if (Argument == "--help" || Argument == "-h") {
            Options.Help = true;
        } else if (Argument == "--version") {
            Options.Version = true;
        } else if (Argument == "--screenshot") {
            // An option with a value takes it with ++I, so the value is never parsed as an
            // argument of its own.
            if (!HasValue || Arguments[I + 1].empty())
                Options.Error = "--screenshot needs the name of the PNG file to write";
            else
                Options.Screenshot = Arguments[++I];
        } else if (Argument == "--module") {
            if (!HasValue || !ReadModule(Arguments[I + 1], Options.Module))
                Options.Error = "--module needs a module number";
            else
                ++I;
            // Set even when the number is bad; the error already stands then and is reported
            // instead.
            ModuleGiven = true;
        } else if (Argument == "--calculator") {
            Options.Calculator = true;
        } else if (Argument == "--update-rates") {
            Options.UpdateRates = true;
        } else if (Argument == "--url") {
            if (!HasValue || Arguments[I + 1].empty())
                Options.Error = "--url needs the address of the rates file";
            else
                Options.RatesAddress = Arguments[++I];
        } else if (Argument == "--timeout") {
            if (!HasValue || !ReadSeconds(Arguments[I + 1], Options.RatesTimeout))
                Options.Error = "--timeout needs a whole number of seconds from 1 to 600";
            else
                ++I;
        } else if (std::find(QtValueOptions.begin(), QtValueOptions.end(), Argument) !=
                   QtValueOptions.end()) {
            Options.PlatformGiven = Options.PlatformGiven || Argument == "-platform";
            ++I;
        } else if (!(Argument.size() > 1 && Argument[0] == '-' && Argument[1] != '-')) {
            // Qt's other options are single words with one dash; everything else is ours and unknown.
            Options.Error = "unknown argument: " + Argument;
        }
    }
    // The pairings are checked after the loop, so order does not matter: "--module 10 --screenshot
    // a.png" passes, "--module 10" alone fails.
    if (Options.Error.empty() && ModuleGiven && Options.Screenshot.empty())
        Options.Error = "--module goes with --screenshot";
    if (Options.Error.empty() && Options.Calculator && Options.Screenshot.empty())
        Options.Error = "--calculator goes with --screenshot";
    // RatesTimeout stays 0 unless --timeout was read successfully, so a nonzero value means it was
    // given.
    if (Options.Error.empty() && (!Options.RatesAddress.empty() || Options.RatesTimeout != 0) &&
        !Options.UpdateRates)
        Options.Error = "--url and --timeout go with --update-rates";
    if (Options.Error.empty() && Options.UpdateRates && !Options.Screenshot.empty())
        Options.Error = "--update-rates does not go with --screenshot";
    return Options;
}

std::string StartUsage() {
    return "Usage: ridezuri-ror [--screenshot FILE [--module N] [--calculator]]\n"
           "       ridezuri-ror --update-rates [--url ADDRESS] [--timeout SECONDS]\n"
           "\n"
           "Starts the Ridezuri Ror unit converter.\n"
           "\n"
           "  --screenshot FILE  start, write a picture of the main window to FILE (PNG) and exit;\n"
           "                     works without a display\n"
           "  --module N         with --screenshot: show module N (1 information, 2-5 preferences,\n"
           "                     9 release notes, 10 wire gauges, 11 metric prefixes, 12 paper sizes,\n"
           "                     20 circle, 21 sphere, 50 conversions)\n"
           "  --calculator       with --screenshot: the calculator open over the window\n"
           "  --update-rates     download the exchange rates, say what became of them and exit,\n"
           "                     without a window; --url ADDRESS and --timeout SECONDS go with it\n"
           "  --version          print the version and exit\n"
           "  --help             print this help and exit\n";
}

// Program and Companion are pasted into the example lines exactly as passed, without quoting.
std::string NoDisplayMessage(const std::string& Program, const std::string& Companion) {
    return "ridezuri-ror: there is no display to show the window on (DISPLAY and WAYLAND_DISPLAY are not "
           "set).\n"
           "\n"
           "To take a picture of the window instead:\n"
           "    " +
           Program +
           " --screenshot window.png [--module N]\n"
           "\n"
           "To convert on the command line, use ridezuri:\n"
           "    " +
           Companion +
           " convert 5 miles kilometres\n"
           "    " +
           Companion + " --help\n";
}

std::string CompanionCommand(const std::string& ProgramFolder) {
    // The place beside the executable is tried before the build tree's cli folder; the first
    // regular file found wins.
    for (const char* Place : {"ridezuri", "../../cli/ridezuri"}) {
        // The error_code overloads keep filesystem failures from throwing; a failed check counts
        // as not found.
        std::error_code Error;
        const std::filesystem::path Path = std::filesystem::path(ProgramFolder) / Place;
        if (!ProgramFolder.empty() && std::filesystem::is_regular_file(Path, Error))
            return std::filesystem::weakly_canonical(Path, Error).string();
    }
    // With neither file found, the bare name is left for the shell to find.
    return "ridezuri";
}

// Only checks that something names a display or platform; no connection to it is tried.
bool DisplayAvailable(const TStartOptions& Options) {
    return Options.PlatformGiven || EnvironmentSet("QT_QPA_PLATFORM") || EnvironmentSet("DISPLAY") ||
           EnvironmentSet("WAYLAND_DISPLAY");
}

} // namespace revizu
