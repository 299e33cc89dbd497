/*
 * Holds the usage texts the program prints: one for the program as a whole and one for each
 * command. Each is a raw string literal with static storage, so the string_view that HelpText
 * returns stays valid for the whole run. The texts only describe behaviour. The options, exit
 * statuses, examples and JSON keys they name are set by the code that parses and runs commands,
 * and each text must change together with that code. RunCommand writes the chosen text to standard
 * output for --help, and the program text to standard error when no command is given.
 */
#include "Cli.Help.h"

namespace ridezuri {

namespace {

// The program text, returned for ecNone. Each of these raw literals ends at the first close
// bracket followed by a double quote, so that pair must never appear inside a text. Backslashes
// and quotes inside are printed exactly as written. The exit-status paragraph follows TExitStatus:
// 0 is esSuccess, 1 is esFailed and 2 is esUsage. Batch turns any failed line into 1.
constexpr std::string_view ProgramHelp = R"(Usage: ridezuri COMMAND [OPTIONS] [ARGUMENTS]

Converts values between 1030 units of 39 measurements, currencies among them, evaluates expressions, and
writes numbers the way the Ridezuri Ror application does.

Commands:
  convert VALUE FROM TO   convert one value ("convert -" reads conversions from standard input)
  convert "QUANTITY in TARGET"
                          convert a quantity with its units (5 ft 3 in in cm, 60 mph * 2 h in km)
  batch                   convert one conversion per line of standard input
  measurements            list the measurements
  units MEASUREMENT       list the units of a measurement
  search TEXT             find units whose name or abbreviation contains TEXT
  eval EXPRESSION         evaluate an expression with the calculator, or a quantity with units
  awg                     American wire gauges: diameters and cross-sections
  paper                   paper and envelope sizes with their areas
  prefixes                the metric prefixes
  rates                   the exchange rates kept on this machine ("rates --update" gets the latest)
  help [COMMAND]          show this help, or a command's

Number display (the application's factory defaults):
  --decimals N      decimal places, 0 to 15 (default 4)
  --trim            remove trailing zeroes
  --no-thousands    no digit grouping
  --lakh            Indian digit grouping (12,34,567.0000)
  --sci-min X       show magnitudes below X in scientific notation (default 1e-7)
  --sci-max X       show magnitudes above X in scientific notation (default 1e9)
  --no-sci          fixed notation whatever the magnitude
  --locale NAME     decimal and grouping marks of locale NAME ("C": 1,234.5); by default those of
                    your locale (LC_ALL, LC_NUMERIC, LANG), as for any program; values are read with
                    the same marks
  --us              English (US) unit and measurement names (Meters, Liters)

Other options:
  --json            JSON output, one object per line
  --help, -h        help (also after a command: ridezuri convert --help)
  --version         version

Exit status: 0 success; 1 a conversion or evaluation failed (in batch mode: any line failed), or the
output could not be written or the input read; 2 wrong usage, or a unit or measurement that is unknown
or ambiguous.
)";

// Returned for ecConvert. The example column is aligned with spaces by hand, so a changed example
// needs its neighbours realigned. No escapes are processed, so 5'10\" prints with its backslash,
// the form a shell user types. The four usage lines match OperandRequest's choices: three operands
// unless the middle one is a connector, two as a quantity and target, one or more than three as a
// single text, and "-" for reading lines.
constexpr std::string_view ConvertHelp = R"(Usage: ridezuri convert [OPTIONS] VALUE FROM TO
       ridezuri convert [OPTIONS] QUANTITY TARGET
       ridezuri convert [OPTIONS] "QUANTITY in TARGET"
       ridezuri convert [OPTIONS] -

Converts a value or a quantity and prints the conversion line as the application's log writes it.

  convert 5 miles km                     5.0000 Miles = 8.0467 Kilometres
  convert 5ft in cm                      5.0000 Feet = 152.4000 Centimetres
  convert "5'10\" in cm"                 5'10" = 177.8000 Centimetres
  convert "5 ft 3 in" cm                 5 ft 3 in = 160.0200 Centimetres
  convert "60 mph * 2 h in km"           60 mph * 2 h = 193.1213 Kilometres
  convert "1 ft*lbf in J"                1 ft*lbf = 1.3558 Joules
  convert "12:30:15 in s"                12:30:15 = 45,015.0000 Seconds
  convert "12 km/h in min/km"            12 km/h = 5.0000 min/km
  convert "1.7 m in feet/inches"         1.7000 Metres = 5ft 6.9291in Feet / Inches
  convert "100 degC in degF"             100.0000 Celsius = 212.0000 Fahrenheit

VALUE FROM TO: VALUE is a number, a mixed number ("3 3/8"), an expression (2*3, 1.5e3+1, sqrt(2)), or a
composite text when FROM is a composite unit ("5 ft 3 in", "5ft 3 3/8in", "10° 20' 30\"", "1 d 2 h 3 m 4 s",
"5 3"); a number without a unit is the part after the one before it, and a composite text with anything
left unread fails. A composite TO unit is written as the application writes it.

QUANTITY names its units: numbers with units side by side add up ("5 ft 3 in", "1 h 36 min"), ' and " are
feet and inches, colons write times (h:mm, h:mm:ss); * / ^ (whole powers), brackets and "per" build
units ("N m", "kg m/s^2", "ft*lbf", "sq ft"), + and - add quantities of one kind, and the calculator's
functions take plain numbers (sin also angles). Inside a quantity the symbols in general use keep their
meaning and case (m, s, min, h, g, t, L, J, MJ, mJ). TARGET is a unit, a composite unit or a unit
expression (m/s, L/100km, min/km); a quotient also takes the reciprocal of a quantity of the inverse kind
(a pace for a speed). The quantity and the target are of one kind, or the error names both kinds. A
temperature scale, a reciprocal fuel unit or a composite unit stands only alone with one number
("100 °C in °F", "30 mpg (US) in L/100 km"); in arithmetic use kelvin, or --difference.

A one-text conversion divides at the last "in", "to", "into", "as", "=" or "->" that gives a reading, or
between two words when only one division reads. A value and one unit name into a unit converts by the
catalogue's rule; when the two names fit units of several measurements (1 C F: Celsius or coulombs) the
command lists the readings, the likelier first, and -m chooses.

A unit is named by its English name (International or US spelling, singular or plural) or its
abbreviation, case and blanks ignored ("feet/inches" names "Feet / Inches"), or spelt on a plain keyboard:
m2, m^2, sq m, cu ft, degC, C (a degree sign left out), um (micro as u), light-year. A name or
abbreviation as written wins over other spellings, and a unique part of a name counts only when nothing
matches whole. An abbreviation that several units of one measurement share names the unqualified one
(ft: Feet, not Feet (US Survey)) or, when they all have one size, the first; otherwise the unit is
ambiguous and the candidates are listed (nmi: the UK, US and other nautical miles).

"convert -" reads one conversion per line of standard input, like the batch command.

Options:
  --terse           print only the result
  --abbrev          abbreviations instead of names in the conversion line
  -m MEASUREMENT    look for units in this measurement only
  --difference      convert temperature intervals, not readings (10 C is 18 F and 10 K)
  --fraction N      write inches and feet / inches with the nearest fraction 1/N of an inch, N = 2, 4,
                    8, 16, 32 or 64 ("5ft 3 3/8in"); "≈" in front marks a rounded fraction
  --degrees, --radians, --grads
                    angle mode of functions in VALUE (default radians)
  --json            one object: the input, the measurement, value, units, result and its text (for a
                    quantity: its text, its kind in words, the target and the result), or the error
  and the number display options of ridezuri --help.

Exit status: 0 success; 1 the value or the conversion failed (for example "Division by Zero", or
quantities of different kinds); 2 wrong usage, or an unknown or ambiguous unit.
)";

// Returned for ecBatch. The second usage form, convert -, reaches the same line reader. The
// account of a failed line follows TConverter: the message goes to the error stream with its line
// number, then an empty output line in text mode or the error object with --json. Any such line,
// usage errors included, makes the whole run end with status 1.
constexpr std::string_view BatchHelp = R"(Usage: ridezuri batch [OPTIONS] < FILE
       ridezuri convert [OPTIONS] - < FILE

Reads one conversion per line of standard input: VALUE<TAB>FROM<TAB>TO, QUANTITY<TAB>TARGET, or a text
as "convert" reads one ("5 ft 3 in in cm", "2 mi km"). Writes one line per input line as it goes: the conversion
line (or the result with --terse, or a JSON object with --json). A line that fails is reported on
standard error with its line number ("ridezuri: line 3: Division by Zero"), leaves an empty output line
(no object with --json: the error object instead), and the rest goes on. Empty lines stay empty.

Options: as for convert (--terse, --abbrev, -m, --json, angle modes and the number display options).

Exit status: 0 every line converted; 1 any line failed, or the input could not be read to its end or the
output written (the lines before are converted); 2 wrong usage.
)";

// Returned for ecMeasurements. The command refuses any operand before listing.
constexpr std::string_view MeasurementsHelp = R"(Usage: ridezuri measurements [--us] [--json]

Lists the 39 measurements with their numbers. A measurement may be named by its number, its name or a
unique part of its name wherever one is asked for.
)";

// Returned for ecUnits. When no operand is given, the command also takes the measurement from -m.
constexpr std::string_view UnitsHelp = R"(Usage: ridezuri units [--all] [--us] [--json] MEASUREMENT

Lists the units of a measurement: unit number, name and abbreviation. --all lists hidden units too.
)";

// Returned for ecSearch. The command joins all of its operands into the one search text.
constexpr std::string_view SearchHelp = R"(Usage: ridezuri search [-m MEASUREMENT] [--us] [--json] TEXT

Lists the units of every measurement whose name (International or US spelling) or abbreviation contains
TEXT, case ignored, each with its measurement.
)";

// Returned for ecEval. The units paragraph describes Eval's second attempt: a text the calculator
// refuses is read as a quantity and printed in the SI unit of its kind.
constexpr std::string_view EvalHelp =
    R"(Usage: ridezuri eval [--degrees | --radians | --grads] [OPTIONS] EXPRESSION

Evaluates EXPRESSION with the calculator's expression evaluator (operators + - * x / ^ %, brackets, pi, e,
sin cos tan and their inverse and hyperbolic forms, log ln lg2 sqrt abs floor ceil sign gamma...) and
prints the value with the number display options, or the calculator's error message on standard error.
Angles are in radians unless --degrees or --grads is given.

An expression with units is a quantity (see ridezuri help convert): its value is printed in the coherent
SI unit of its kind, with the unit written out ("2 ft + 3 in" gives 0.6858 Metres, "1 kW h" 3,600,000.0000
Joules, "furlong/fortnight" 0.0002 Metres per Second); --json adds the unit and the kind in words.

Exit status: 0 success; 1 the evaluation failed; 2 wrong usage.
)";

// Returned for ecAwg, a command that refuses operands. The JSON keys listed here are the ones
// users will parse, so they must stay in step with what the wire-gauge table writes.
constexpr std::string_view AwgHelp = R"(Usage: ridezuri awg [--hide-mcm] [--json] [OPTIONS]

Lists the American wire gauges from 1000 MCM down to gauge 40, computed from the gauge formula: diameter in
millimetres and inches, cross-section in square millimetres, square inches and circular mils (CM), with
the decimals of the application's wire-gauge page. --hide-mcm leaves out the four MCM sizes.

--json writes one object per gauge: awg (the gauge as written: 0000 (4/0), 10, 1000 MCM), diameter_mm, diameter_in,
area_mm2, area_in2 and area_cmil as plain numbers.
)";

// Returned for ecPaper, which refuses operands. As with awg, the group numbering, counts and JSON
// keys given here follow the table's own code.
constexpr std::string_view PaperHelp = R"(Usage: ridezuri paper [--json] [OPTIONS]

Lists 99 paper and envelope sizes in ten groups (ISO A, B and C, North American, ANSI, architectural,
Canadian P and three kinds of envelope): both dimensions in millimetres and inches, in the order the size
is given, and the area in square millimetres, square metres and square inches.

--json writes one object per size: group (1 to 10), name, width_mm, height_mm, width_in, height_in,
area_mm2, area_m2 and area_in2 as plain numbers (width is the first dimension, height the second).
)";

// Returned for ecPrefixes, which refuses operands before printing its table.
constexpr std::string_view PrefixesHelp = R"(Usage: ridezuri prefixes [--json]

Lists the metric (SI) prefixes from quetta (10^30) down to quecto (10^-30) with their symbols.

--json writes one object per row: magnitude (as the table writes it), prefix, symbol and factor (a plain
number: 1000 for kilo).
)";

// Returned for ecRates, which RunCommand runs without a session. A --timeout of 0, the option's
// default, leaves the time-out to the desktop program. The range of 1 to 600 quoted here applies
// to a value the user types.
constexpr std::string_view RatesHelp = R"(Usage: ridezuri rates [--json]
       ridezuri rates --update [--url ADDRESS] [--timeout SECONDS]

Lists the exchange rates that currency conversions use: the central bank's euro reference rates of one
day, with their date (and their age when they are more than a week old) and the file they are kept in
($XDG_CACHE_HOME/RidezuriRor/, else ~/.cache/RidezuriRor/, shared with the desktop program). Each rate
is the units of the currency that one euro buys.

--update downloads the latest rates through the desktop program ridezuri-ror, with the network settings
of its Updates page (its proxy, and its address of the rates when one is set), from ADDRESS when one is
given (else the bank's https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml). HTTPS unless
the address says http://; --timeout waits at most SECONDS (1 to 600) for the whole answer. The answer
is checked strictly and kept only when every rate reads; otherwise the reason is given and the rates
kept before stay in use.

--json writes one object: date, age_days, file and rates (currency, name, per_euro and text, the rate as
the file writes it).

Exit status: 0 success; 1 there are no rates yet (or the kept file cannot be used), or the download or
its check failed; 2 wrong usage.
)";

} // namespace

// Maps each command to its text. ecNone leaves the switch and gets the program text, as does any
// value outside the enumerators, such as one made by a cast. Every enumerator is listed and there
// is no default, so a compiler that checks switch coverage can warn when a command is added
// without help.
std::string_view HelpText(TCommand Command) {
    switch (Command) {
    case ecConvert:
        return ConvertHelp;
    case ecBatch:
        return BatchHelp;
    case ecMeasurements:
        return MeasurementsHelp;
    case ecUnits:
        return UnitsHelp;
    case ecSearch:
        return SearchHelp;
    case ecEval:
        return EvalHelp;
    case ecAwg:
        return AwgHelp;
    case ecPaper:
        return PaperHelp;
    case ecPrefixes:
        return PrefixesHelp;
    case ecRates:
        return RatesHelp;
    case ecNone:
        break;
    }
    return ProgramHelp;
}

} // namespace ridezuri
