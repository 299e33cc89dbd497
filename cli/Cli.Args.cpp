/*
 * Turns the command-line words into a TCliOptions record. ParseArguments walks the words once. A
 * word without a leading dash, a lone dash or a negative number is an operand, and the first
 * operand must name a command. Any other word is looked up in the Options table, after translation
 * through Aliases. The setter of the matching entry writes its field, and reads and checks any
 * value with ReadReal, ReadDecimals, ReadFraction or ReadTimeout. Each bad word is reported
 * through UsageError.
 */
#include "Cli.Args.h"

#include "Cli.Errors.h"

#include "QOR.Conversion.Fractions.h"
#include "QOR.Formatters.Numeric.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace ridezuri {

namespace {

// Pairs a command word with its TCommand; AddOperand searches Commands in order and compares words
// exactly, so their case matters.
struct TCommandName {
    std::string_view Name;
    TCommand Command;
};

constexpr std::array<TCommandName, 10> Commands{{{"convert", ecConvert},
                                                 {"batch", ecBatch},
                                                 {"measurements", ecMeasurements},
                                                 {"units", ecUnits},
                                                 {"search", ecSearch},
                                                 {"eval", ecEval},
                                                 {"awg", ecAwg},
                                                 {"paper", ecPaper},
                                                 {"prefixes", ecPrefixes},
                                                 {"rates", ecRates}}};

// Option values are read in the C notation whatever the locale, so a script means the same everywhere.
double ReadReal(std::string_view Option, const std::string& Text) {
    double Value = 0;
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // The whole text must be read, so "1.5x" fails because from_chars stops early. "inf" and
    // "nan", which from_chars accepts, fail on the isfinite test, and any negative value fails
    // too.
    if (Result.ec != std::errc() || Result.ptr != Text.data() + Text.size() || !std::isfinite(Value) ||
        Value < 0) {
        UsageError(std::string(Option) + " needs a number of 0 or more, not \"" + Text + "\"");
    }
    return Value;
}

int ReadDecimals(const std::string& Text) {
    int Value = -1;
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    constexpr int Most = qor::TQORFloatFormatter::MaxDecimalPlaces;
    // Accepts 0 to MaxDecimalPlaces inclusive. "-1" fails on range, "+3" fails because from_chars
    // takes no plus sign, and "3.0" fails because the dot is left unread.
    if (Result.ec != std::errc() || Result.ptr != Text.data() + Text.size() || Value < 0 || Value > Most) {
        UsageError("--decimals needs a whole number from 0 to " + std::to_string(Most) + ", not \"" + Text +
                   "\"");
    }
    return Value;
}

int ReadFraction(const std::string& Text) {
    int Value = 0;
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // Once the text is a well-formed integer, QORValidFractionDenominator alone decides whether it
    // is accepted.
    if (Result.ec != std::errc() || Result.ptr != Text.data() + Text.size() ||
        !qor::QORValidFractionDenominator(Value)) {
        UsageError("--fraction needs 2, 4, 8, 16, 32 or 64, not \"" + Text + "\"");
    }
    return Value;
}

int ReadTimeout(const std::string& Text) {
    int Value = 0;
    const auto Result = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // Accepts 1 to 600 seconds inclusive, so "0" and "601" both fail.
    if (Result.ec != std::errc() || Result.ptr != Text.data() + Text.size() || Value < 1 || Value > 600) {
        UsageError("--timeout needs a whole number of seconds from 1 to 600, not \"" + Text + "\"");
    }
    return Value;
}

using TSetter = void (*)(TCliOptions& Options, const std::string& Value);

// TakesValue tells ParseArguments whether to supply a value from "=value" or from the next word.
// Set receives an empty string for options that take none.
struct TOption {
    std::string_view Name;
    bool TakesValue;
    TSetter Set;
};

// FindOption returns the first entry whose name matches. Several entries write the same field: for
// --degrees, --radians and --grads, the one given last wins, since each simply overwrites
// AngleMode.
constexpr std::array<TOption, 26> Options{{
    {"--help", false, [](TCliOptions& O, const std::string&) { O.Help = true; }},
    {"-h", false, [](TCliOptions& O, const std::string&) { O.Help = true; }},
    {"--version", false, [](TCliOptions& O, const std::string&) { O.Version = true; }},
    {"--decimals", true, [](TCliOptions& O, const std::string& V) { O.Format.Decimals = ReadDecimals(V); }},
    {"--trim", false, [](TCliOptions& O, const std::string&) { O.Format.Trim = true; }},
    {"--no-thousands", false, [](TCliOptions& O, const std::string&) { O.Format.Thousands = false; }},
    {"--lakh", false, [](TCliOptions& O, const std::string&) { O.Format.Lakh = true; }},
    {"--sci-min", true,
     [](TCliOptions& O, const std::string& V) { O.Format.SciMin = ReadReal("--sci-min", V); }},
    {"--sci-max", true,
     [](TCliOptions& O, const std::string& V) { O.Format.SciMax = ReadReal("--sci-max", V); }},
    {"--no-sci", false, [](TCliOptions& O, const std::string&) { O.Format.Sci = false; }},
    {"--us", false, [](TCliOptions& O, const std::string&) { O.US = true; }},
    {"--json", false, [](TCliOptions& O, const std::string&) { O.Json = true; }},
    {"--terse", false, [](TCliOptions& O, const std::string&) { O.Terse = true; }},
    {"--abbrev", false, [](TCliOptions& O, const std::string&) { O.Abbrev = true; }},
    {"--all", false, [](TCliOptions& O, const std::string&) { O.All = true; }},
    {"--hide-mcm", false, [](TCliOptions& O, const std::string&) { O.HideMCM = true; }},
    {"-m", true, [](TCliOptions& O, const std::string& V) { O.Measurement = V; }},
    {"--degrees", false, [](TCliOptions& O, const std::string&) { O.AngleMode = qor::amDegrees; }},
    {"--radians", false, [](TCliOptions& O, const std::string&) { O.AngleMode = qor::amRadians; }},
    {"--grads", false, [](TCliOptions& O, const std::string&) { O.AngleMode = qor::amGradiants; }},
    {"--difference", false, [](TCliOptions& O, const std::string&) { O.Difference = true; }},
    {"--fraction", true, [](TCliOptions& O, const std::string& V) { O.Fraction = ReadFraction(V); }},
    {"--locale", true, [](TCliOptions& O, const std::string& V) { O.Locale = V; }},
    {"--update", false, [](TCliOptions& O, const std::string&) { O.Update = true; }},
    {"--url", true, [](TCliOptions& O, const std::string& V) { O.Url = V; }},
    {"--timeout", true, [](TCliOptions& O, const std::string& V) { O.Timeout = ReadTimeout(V); }},
}};

// Spellings that stand for another option.
struct TAlias {
    std::string_view Alias;
    std::string_view Name;
};
// Each alias maps to a name in Options, so "--measurement x" and "--measurement=x" behave exactly
// like "-m x" and "-m=x".
constexpr std::array<TAlias, 1> Aliases{{{"--measurement", "-m"}}};

const TOption* FindOption(std::string_view Name) {
    // The alias is translated before the search, so only names in Options can ever be found.
    for (const TAlias& Alias : Aliases) {
        if (Alias.Alias == Name) {
            Name = Alias.Name;
        }
    }
    for (const TOption& Option : Options) {
        if (Option.Name == Name) {
            return &Option;
        }
    }
    return nullptr;
}

// Lets negative numbers and expressions such as "-5", "-.5", "-,5" or "-(2+3)" pass as operands.
// Words such as "-m" or "--x" stay options.
bool LooksLikeNumber(std::string_view Argument) {
    if (Argument.size() < 2 || Argument[0] != '-') {
        return false;
    }
    const char Next = Argument[1];
    return (Next >= '0' && Next <= '9') || Next == '.' || Next == ',' || Next == '(';
}

void AddOperand(TCliOptions& Result, const std::string& Argument) {
    // Once a command is set, each later operand is kept in order. Before that, the word must be a
    // command name or "help". "help" sets only Help, so "help convert" still takes convert as the
    // command.
    if (Result.Command != ecNone) {
        Result.Operands.push_back(Argument);
        return;
    }
    for (const TCommandName& Command : Commands) {
        if (Command.Name == Argument) {
            Result.Command = Command.Command;
            return;
        }
    }
    if (Argument == "help") {
        Result.Help = true;
        return;
    }
    UsageError("unknown command \"" + Argument + "\" (see ridezuri --help)");
}

} // namespace

TCliOptions ParseArguments(const std::vector<std::string>& Arguments) {
    TCliOptions Result;
    bool OptionsEnded = false;
    for (std::size_t I = 0; I < Arguments.size(); ++I) {
        const std::string& Argument = Arguments[I];
        // A word after "--" is always an operand, even one that looks like an option. The "--"
        // word itself is tested only after these cases, and it matches none of them.
        if (OptionsEnded || Argument == "-" || Argument.empty() || Argument[0] != '-' ||
            LooksLikeNumber(Argument)) {
            AddOperand(Result, Argument);
            continue;
        }
        if (Argument == "--") {
            OptionsEnded = true;
            continue;
        }
        // "--name=value" as well as "--name value".
        const std::size_t Equals = Argument.find('=');
        // Only the first '=' splits the word: "--url=a=b" gives the name "--url" and the value
        // "a=b".
        const std::string Name = Argument.substr(0, Equals);
        const TOption* Option = FindOption(Name);
        if (Option == nullptr) {
            UsageError("unknown option \"" + Name + "\" (see ridezuri --help)");
        }
        std::string Value;
        if (Equals != std::string::npos) {
            // An option that takes no value fails when written with one, as in "--trim=1", instead
            // of ignoring the value.
            if (!Option->TakesValue) {
                UsageError(Name + " takes no value");
            }
            Value = Argument.substr(Equals + 1);
        } else if (Option->TakesValue) {
            if (++I == Arguments.size()) {
                UsageError(Name + " needs a value");
            }
            Value = Arguments[I];
        }
        // Options without a value get an empty Value here. An option given twice sets its field
        // again, and the last one wins.
        Option->Set(Result, Value);
    }
    return Result;
}

} // namespace ridezuri
