// Velocity: units held in metres per second.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// The enumerators follow the row order of the velocity table, with metres per second first as the
// held unit.
enum TQORVelocity : int {
    evtMetresPerSec,
    evtMetresPerMin,
    evtMetresPerHr,
    evtCentimetresPerSec,
    evtCentimetresPerMin,
    evtCentimetresPerHr,
    evtMillimetresPerSec,
    evtMillimetresPerMin,
    evtMillimetresPerHr,
    evtMicronsPerSec,
    evtMicronsPerMicrosecond,
    evtKilometresPerSec,
    evtKilometresPerMin,
    evtKilometresPerHr,
    evtKPH,
    evtFeetPerSec,
    evtFeetPerMin,
    evtFeetPerHr,
    evtInchesPerSec,
    evtInchesPerMin,
    evtInchesPerHr,
    evtMilesPerSec,
    evtMilesPerMin,
    evtMilesPerHr,
    evtMPH,
    evtKnotsUK,
    evtKnotsUS,
    evtSpeedOfLight,
    evtSpeedOfSound,
    evtMach,
    evtYardsPerSec,
    evtYardsPerMin,
    evtYardsPerHr,
    evtEscapeVelocity,
    evtEscapeVelocityLuna,
    evtEscapeVelocityMars,
    evtEscapeVelocityVenus,
};

extern const TQORUnitTable QORVelocityUnits;

// SetVelocity stores a value given in Unit and GetVelocity returns the stored velocity in any
// listed unit, both through the base class's SetUnitValue and GetUnitValue.
class TQORVelocityConversion : public TQORMeasurementConversion<TQORVelocity> {
public:
    TQORVelocityConversion();

    void SetVelocity(double Value, TQORVelocity Unit) { SetUnitValue(Value, Unit); }
    double GetVelocity(TQORVelocity Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
