// A conversion typed as text, read the one way for every place that takes one (the command line's convert,
// the quick search): "5 ft in cm", "5ft to cm", "5'10\" in cm", "5 ft 3 in in cm", "100 C in F",
// "60 mph * 2 h in km", "1 ft*lbf in J", "2 square feet square metres", or a quantity and a target given
// apart.
//
// The text divides at "in", "to", "into", "as", "=", "->" or "→" (the last such word that gives a reading
// first), else between any two words. A quantity that is a value and one unit name ("5 ft", "100 C",
// "2 * 3 kg") with a target that names a unit is a pair of units: every measurement in which both names
// fit gives a reading, the likelier first, and the value converts by the catalogue's own rule (so "100 °C
// in °F" and "30 mpg in L/100km (US)" work). Any other quantity converts by its SI value into the target,
// when their dimensions agree; a target written as a quotient ("min/km", "L/100km") also takes the
// reciprocal of a quantity of the inverse dimension.
#pragma once

#include "QOR.Conversion.Expression.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

// How a place reads a value typed for a unit (a composite text for a composite unit, an expression
// otherwise): the value in that unit, or nullopt and the reason.
struct TQORValueRead {
    std::optional<long double> Value{};
    std::string Error{};
};
using TQORValueReader = std::function<TQORValueRead(TQORUnitRef Unit, std::string_view Text)>;

struct TQORConversionReading {
    std::string Quantity{}; // the quantity's text as typed ("5 ft 3 in", or "5" of a pair)
    std::string FromText{}; // a pair's from unit as typed ("ft")
    std::string Target{};   // the target's text as typed
    TQORDimension Dimension{};
    // A pair of units: the quantity is a value (Quantity) in From. Otherwise From is the unit to show the
    // quantity in: its first unit when that is of the target's measurement, else the measurement's SI
    // unit; none when the target is no unit of the catalogue.
    bool Pair = false;
    std::optional<TQORUnitRef> From{};
    std::optional<TQORUnitRef> To{}; // the target's unit of the catalogue; none for a unit expression
    long double Value = 0;           // a pair's value, in From
    long double Result = 0;          // in the target; a composite target's in its first part
    bool Reciprocal = false;         // the target is the reciprocal of the quantity's kind
};

struct TQORConversionQuery {
    std::vector<TQORConversionReading> Readings{}; // the likelier first; none: Error says why
    TQORReadError Error{};
    bool Several = false;   // the text divides into quantity and target in more than one way
    bool Undivided = false; // the text divides into no quantity and target at all
    // Both names fit a pair of units, but the value before them does not read ("3 5/2 in cm"): the value's
    // error is the one to show.
    bool ValueRefused = false;
};

class TQORConversionReader {
public:
    // The reader (with its options: functions, intervals, the user's choices of ambiguous names) is
    // observed; Values reads a pair's value (nullptr: the quantity reader reads it, a plain number).
    TQORConversionReader(const TQORQuantityReader& Reader, TQORValueReader Values = nullptr);

    TQORConversionQuery Read(std::string_view Text) const;
    TQORConversionQuery Read(std::string_view Quantity, std::string_view Target) const;

private:
    // The readings of one division, or why it has none. Reciprocal: a reciprocal may be what is meant.
    TQORConversionQuery ReadDivided(std::string_view Quantity, std::string_view Target,
                                    bool Reciprocal) const;
    // A value and one unit name, and a target that names a unit: true when that gives readings or a name
    // to choose a unit for.
    bool ReadPairs(std::string_view Quantity, std::string_view Target, TQORConversionQuery& Query) const;
    bool ReadPair(std::string_view Value, std::string_view Name, std::string_view Target, bool CompositeOnly,
                  TQORConversionQuery& Query) const;
    TQORValueRead ReadValue(TQORUnitRef Unit, std::string_view Text) const;
    void ReadQuantity(std::string_view Quantity, std::string_view Target, bool Reciprocal,
                      TQORConversionQuery& Query) const;
    // The unit of a measurement the page shows a quantity in: its first unit when of that measurement,
    // else the measurement's SI unit.
    TQORUnitRef ShownFrom(TQORMeasurement Measurement, const std::optional<TQORUnitRef>& First) const;

    const TQORQuantityReader& FReader;
    TQORValueReader FValues;
};

} // namespace qor
