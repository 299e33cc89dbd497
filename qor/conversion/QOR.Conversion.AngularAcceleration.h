// Angular acceleration: units held in radians per second squared.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Values are listed in the same order as AngularAccelerationRows, each row naming its enumerator
// in Unit.
enum TQORAngularAcceleration : int {
    eatRadiansPerSec2,
    eatDegreesPerSec2,
    eatRevPerSec2,
    eatRPMPerSec,
};

extern const TQORUnitTable QORAngularAccelerationUnits;

class TQORAngularAccelerationConversion : public TQORMeasurementConversion<TQORAngularAcceleration> {
public:
    TQORAngularAccelerationConversion();

    // Typed wrappers over SetUnitValue and GetUnitValue, accepting only angular acceleration
    // units.
    void SetAngularAcceleration(double Value, TQORAngularAcceleration Unit) { SetUnitValue(Value, Unit); }
    double GetAngularAcceleration(TQORAngularAcceleration Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
