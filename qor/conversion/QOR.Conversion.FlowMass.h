// Flow (mass): units held in kilograms per second.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each enumerator names one mass-flow unit and is the Unit argument that SetFlowMass and
// GetFlowMass take.
enum TQORFlowMass : int {
    eftKilogramsPerSecond,
    eftKilogramsPerMinute,
    eftKilogramsPerHour,
    eftGramsPerSecond,
    eftGramsPerMinute,
    eftGramsPerHour,
    eftPoundsPerSecond,
    eftPoundsPerMinute,
    eftPoundsPerHour,
    eftOuncesPerSecond,
    eftOuncesPerMinute,
    eftOuncesPerHour,
    eftSlugsPerSecond,
    eftSlugsPerMinute,
    eftSlugsPerHour,
};

extern const TQORUnitTable QORFlowMassUnits;

class TQORFlowMassConversion : public TQORMeasurementConversion<TQORFlowMass> {
public:
    TQORFlowMassConversion();

    // Value is read in Unit and passed to the base's SetUnitValue, so that GetFlowMass can return
    // the same flow in any other unit of the table.
    void SetFlowMass(double Value, TQORFlowMass Unit) { SetUnitValue(Value, Unit); }
    double GetFlowMass(TQORFlowMass Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
