// Acceleration: units held in metres per second squared.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each value has one row in QORAccelerationUnits, listed in this order, whose Unit field carries
// the same enumerator.
enum TQORAcceleration : int {
    eatMetresPerSec2,
    eatCentimetresPerSec2,
    eatMillimetresPerSec2,
    eatFeetPerSec2,
    eatInchesPerSec2,
    eatGravity,
    eatGalileos,
    eatMilligals,
    eatMicrogals,
    eatYardsPerSec2,
    eatGravityLuna,
    eatGravityMars,
    eatGravityVenus,
};

extern const TQORUnitTable QORAccelerationUnits;

class TQORAccelerationConversion : public TQORMeasurementConversion<TQORAcceleration> {
public:
    TQORAccelerationConversion();

    // Typed wrappers over SetUnitValue and GetUnitValue, so callers can pass only acceleration
    // units.
    void SetAcceleration(double Value, TQORAcceleration Unit) { SetUnitValue(Value, Unit); }
    double GetAcceleration(TQORAcceleration Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
