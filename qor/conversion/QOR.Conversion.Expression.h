// Quantities typed with their units, read into a value and a dimension: "5 ft + 3 in", "60 mph * 2 h",
// "ft*lbf", "1 h 36 min", "5'10\"", "12:30:15", "sin(30°)". And targets to convert them into: a unit of the
// catalogue ("cm", "feet/inches") or any unit expression ("m/s", "L/100km").
//
// What the reader takes:
//  - numbers as the core's number reader reads them, in the locale's marks, with exponents; "3/8" written
//    without blanks is one number, and "1 1/2" a mixed number (a whole number, a blank, a proper fraction);
//  - units by the unit matcher, whole: inside expressions the symbols in general use keep their meaning and
//    their case ("m", "s", "min", "MJ", "mJ"), several words name one unit only by its name ("nautical
//    miles"), "sq"/"square" and "cu"/"cubic" before a unit square and cube it, a power may follow a unit
//    ("m^2", "m²", "s2" when "s2" names nothing else);
//  - *, ·, ×, / (÷, "per") and ^ with whole powers (any power of a plain number), brackets, + and -
//    between quantities of one dimension; units and numbers side by side multiply ("N m", "2 (3 ft)"),
//    and what sits side by side binds tighter than * and /, so "kg/m s" is kg/(m·s);
//  - a number with its units followed by another number with its units adds up ("5 ft 3 in", "1 h 36 min",
//    "2 st 3 lb 4 oz"); ' and " after a number are feet and inches (minutes and seconds of arc after a
//    degree), and colons write times (h:mm, h:mm:ss, or the parts of a composite unit given);
//  - the calculator's functions on plain numbers (through TQORReadOptions::Functions), trigonometric ones
//    also on angles, and "pi".
// A unit that is not a plain factor (a temperature scale with an offset, a reciprocal fuel unit, a
// composite unit) stands only alone with one number ("100 °C", "30 mpg"); inside arithmetic it is an error
// that names the way round it.
#pragma once

#include "QOR.Conversion.Dimensions.h"
#include "QOR.Conversion.Matcher.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

struct TFormatSettings;
class TQORUnitConversion;

// A value with its dimension: the value in the coherent SI unit of the dimension.
struct TQORQuantityValue {
    long double Value = 0;
    TQORDimension Dimension{};
};

// A quantity typed as one number and one unit ("100 °C", "-40 F", "30 mpg"): the only way a unit that is
// not a plain factor can be given.
struct TQORWholeValue {
    TQORUnitRef Unit{};
    long double Value = 0;
};

enum TQORReadStatus : int {
    ersOk,
    ersSyntax,         // not a quantity: a stray character, a missing bracket, two numbers side by side
    ersUnknownUnit,    // Candidates: the nearest known units
    ersAmbiguousUnit,  // Candidates: the units the name could mean
    ersDimensions,     // quantities of different kinds added, or converted into each other
    ersNotPlainFactor, // a scale with an offset, a reciprocal or composite unit inside arithmetic
    ersMath            // division by zero, a power that is not whole, overflow, a function's own error
};

struct TQORReadError {
    TQORReadStatus Status = ersOk;
    std::string Message{};
    std::string Name{}; // the unit name at fault (unknown or ambiguous), as typed
    std::vector<TQORUnitRef> Candidates{};
};

struct TQORQuantityRead {
    TQORReadError Error{};
    std::optional<TQORQuantityValue> Quantity{}; // none for a whole value in a unit without plain factor
    std::optional<TQORWholeValue> Whole{};       // the text is one number and one unit
    std::optional<TQORUnitRef> FirstUnit{};      // the first unit named
    bool HasUnits = false;
    bool Quotient = false; // written as a quotient ("12 min/km"): a reciprocal may fit
    bool Ok() const { return Error.Status == ersOk; }
};

// What a target names: one unit of the catalogue (several when the text names units of one size in more
// than one measurement: ft·lbf of energy and of torque), else a unit expression.
struct TQORTargetRead {
    TQORReadError Error{};
    std::vector<TQORUnitRef> Units{}; // empty for a unit expression
    TQORQuantityValue Scale{};        // one of the target in SI units; for a catalogue unit with a rule or
                                      // a composite unit, its first part's factor
    bool Quotient = false;            // written as a quotient ("min/km", "L/100km"): a reciprocal may fit
    bool Ok() const { return Error.Status == ersOk; }
};

// The unit chosen for a name the user was asked about ("gal": Gallons (US)).
struct TQORNameChoice {
    std::string Name{};
    TQORUnitRef Unit{};
};

// A function of the calculator applied to a plain number, or to an angle in radians (Radians): Known false
// when Name is no function, Error set when the value is outside its domain.
struct TQORFunctionResult {
    bool Known = false;
    long double Value = 0;
    std::string Error{};
};
using TQORFunctions =
    std::function<TQORFunctionResult(std::string_view Name, long double Value, bool Radians)>;

struct TQORReadOptions {
    TQORFunctions Functions{}; // none: every name is a unit
    // Temperatures are differences: a scale's degree is a plain factor (the Difference switch).
    bool Intervals = false;
    std::span<const TQORNameChoice> Choices{};
    // The units colons separate, largest first; empty: hours, minutes and seconds.
    std::span<const TQORUnitRef> ColonUnits{};
};

// The unit of a measurement whose factor to the coherent SI unit is 1 (the first such), else the held unit
// (fuel consumption has no SI unit of its own).
TQORUnitRef QORMeasurementSIUnit(const TQORUnitConversion& Converter, TQORMeasurement Measurement);
// The coherent SI unit of a dimension as a unit of the catalogue: in the first measurement of that
// dimension; none when no measurement has it or its SI unit is not listed.
std::optional<TQORUnitRef> QORSIUnit(const TQORUnitConversion& Converter, const TQORDimension& Dimension);

class TQORQuantityReader {
public:
    // The converter, the matcher and the settings are observed; they must outlive the reader.
    TQORQuantityReader(const TQORUnitConversion& Converter, const TQORUnitMatcher& Matcher,
                       const TFormatSettings& Settings);

    const TQORReadOptions& Options() const { return FOptions; }
    void SetOptions(const TQORReadOptions& Options) { FOptions = Options; }
    const TQORUnitConversion& Converter() const { return FConverter; }
    const TQORUnitMatcher& Matcher() const { return FMatcher; }

    TQORQuantityRead Read(std::string_view Text) const;
    TQORTargetRead ReadTarget(std::string_view Text) const;
    // Where the first name of a text starts (a unit's, a function's): the end of a value written before
    // a unit ("2 * 3" of "2 * 3 kg"). None when the text has no name.
    std::optional<std::size_t> NameStart(std::string_view Text) const;

    // The value of one of a unit in the coherent SI unit of its measurement, with the measurement's
    // dimension; false for a unit that is not a plain factor (under the options' Intervals rule).
    bool UnitQuantity(TQORUnitRef Unit, TQORQuantityValue& Quantity) const;
    // "length", "energy or torque" ...: the kind of a dimension in words, by the measurements that have it.
    std::string KindOf(const TQORDimension& Dimension) const;

private:
    class TParser;

    // Units that are all plain factors of one size and dimension: a name of them reads as any of them.
    bool OneSize(std::span<const TQORUnitRef> Units) const;
    std::string NotPlainMessage(TQORUnitRef Unit, std::string_view Text) const;

    const TQORUnitConversion& FConverter;
    const TQORUnitMatcher& FMatcher;
    const TFormatSettings& FSettings;
    TQORReadOptions FOptions;
};

} // namespace qor
