// The command line: the command, its operands and the options, read without touching anything else.
#pragma once

#include "QOR.Calculator.Engine.h"

#include <optional>
#include <string>
#include <vector>

namespace ridezuri {

enum TCommand : int {
    ecNone,
    ecConvert,
    ecBatch,
    ecMeasurements,
    ecUnits,
    ecSearch,
    ecEval,
    ecAwg,
    ecPaper,
    ecPrefixes,
    ecRates
};

// The factory defaults of the application's number display.
struct TFormatOptions {
    int Decimals = 4;
    bool Trim = false;
    bool Thousands = true;
    bool Lakh = false;
    bool Sci = true;
    std::optional<double> SciMin;
    std::optional<double> SciMax;
};

struct TCliOptions {
    TCommand Command = ecNone;
    std::vector<std::string> Operands;
    bool Help = false;
    bool Version = false;
    TFormatOptions Format;
    bool US = false;
    bool Json = false;
    bool Terse = false;
    bool Abbrev = false;
    bool All = false;
    bool HideMCM = false;
    std::string Measurement;
    // Temperatures as intervals (10 C is 18 F), not readings.
    bool Difference = false;
    // Inches written as the nearest 1/Fraction; 0: as decimals.
    int Fraction = 0;
    std::optional<qor::TQORAngleMode> AngleMode;
    // Empty: the user's locale from the environment.
    std::string Locale;
    // rates: download the latest, from Url when one is given, waiting at most Timeout seconds (0: the
    // desktop program's own time-out).
    bool Update = false;
    std::string Url;
    int Timeout = 0;
};

// Options may stand anywhere after the program name; "--" ends them. An operand that starts with "-"
// followed by a digit or a decimal point is a negative number, not an option. Raises TCliError (usage).
TCliOptions ParseArguments(const std::vector<std::string>& Arguments);

} // namespace ridezuri
