// The command line of the desktop program: a screenshot instead of a session, and the messages for help,
// version, mistakes and a missing display. Qt's own options (-platform, -style...) are left to Qt.
// Standard library only.
#pragma once

#include <string>
#include <vector>

namespace revizu {

struct TStartOptions {
    std::string Screenshot;  // write the main window to this PNG file and exit
    int Module = 0;          // with Screenshot: the module to show (0: the start-up module)
    bool Calculator = false; // with Screenshot: the calculator open over the main window
    // Download the exchange rates with the user's network settings, say what became of them and exit,
    // without a window (what the command line's "rates --update" runs).
    bool UpdateRates = false;
    std::string RatesAddress; // with UpdateRates: the address instead of the preferences' one
    int RatesTimeout = 0;     // with UpdateRates: seconds (1 to 600); 0: the default
    bool Help = false;
    bool Version = false;
    bool PlatformGiven = false; // Qt's -platform option
    std::string Error;          // why the command line cannot be used; empty when it can
};

// Arguments after the program name.
TStartOptions ParseStartOptions(const std::vector<std::string>& Arguments);

std::string StartUsage();
// What the program says when there is no display to show its window on; Program is how it was started,
// Companion how to start the command-line program.
std::string NoDisplayMessage(const std::string& Program, const std::string& Companion);
// How to start the command-line program: its path beside this one (an installation) or in the build's
// cli folder, else its name.
std::string CompanionCommand(const std::string& ProgramFolder);

// Whether there is a display to show windows on, from the environment: QT_QPA_PLATFORM, DISPLAY,
// WAYLAND_DISPLAY.
bool DisplayAvailable(const TStartOptions& Options);

} // namespace revizu
