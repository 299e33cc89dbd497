// Help topic numbers, and what a measurement's help topic lists: every unit with its abbreviation and its
// size in the unit the measurement holds its value in, taken from the catalogue so that the help never
// disagrees with it. Standard library only.
#pragma once

#include "QOR.Conversion.Globals.h"

#include <span>
#include <string>
#include <vector>

namespace qor {
class TQORUnitConversion;
}

namespace revizu {

// 0 stands for "no topic of its own": the help opens at its contents.
enum THelpTopic : int {
    htNone = 0,
    htContents = 9000,
    htMainWindow = 10300, // also the conversions page
    htCalculator = 10350,
    htUnits = 10450,
    htQuantities = 10460, // typing conversions and quantities with units
    htSignificantFigures = 10700,
    htWireGauges = 10800,
    htPaperSizes = 10850,
    htMetricPrefixes = 10900,
    htGeometry = 10950, // the circle and sphere calculators
    htHiddenUnits = 32700,
    htComments = 35900,
};

// The topics that are written pages (the measurement topics are generated).
std::span<const THelpTopic> WrittenHelpTopics();

// The topic of a measurement's units; htNone for a number outside the catalogue.
int MeasurementHelpTopic(qor::TQORMeasurement Measurement);
// The measurement whose topic Topic is, or -1.
int MeasurementOfHelpTopic(int Topic);

struct TUnitHelpRow {
    std::string Name;
    std::string Abbrev;
    // One unit in the held unit: "0.3048" (a plain factor), "274.15" (the value of 1 on a scale that does
    // not start at zero), or the parts of a composite unit.
    std::string Size;
    bool Composite = false;
    bool Scale = false; // not a plain multiple: Size is the value of 1 unit, not its size
};

struct TMeasurementHelp {
    std::string Name;
    std::string HeldUnit;
    std::vector<TUnitHelpRow> Units; // simple units in catalogue order, then the composite units
};

// In the converter's language; hidden units are listed too.
TMeasurementHelp MeasurementHelp(const qor::TQORUnitConversion& Converter, qor::TQORMeasurement Measurement);

} // namespace revizu
