// Angular velocity: units held in radians per second.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each value is the position of its row in QORAngularVelocityUnits, so inserting or reordering
// here means changing that table the same way.
enum TQORAngularVelocity : int {
    eatRadiansPerSec,
    eatRadiansPerMin,
    eatRadiansPerHr,
    eatDegreesPerSec,
    eatDegreesPerMin,
    eatDegreesPerHr,
    eatRevPerSec,
    eatRevPerMin,
    eatRevPerHr,
    eatRPM,
    eatRadiansPerMillisecond,
    eatRadiansPerMicrosecond,
    eatDegreesPerMillisecond,
    eatDegreesPerMicrosecond,
};

// Defined constinit in the .cpp, with radians per second as the held unit.
extern const TQORUnitTable QORAngularVelocityUnits;

class TQORAngularVelocityConversion : public TQORMeasurementConversion<TQORAngularVelocity> {
public:
    TQORAngularVelocityConversion();

    void SetAngularVelocity(double Value, TQORAngularVelocity Unit) { SetUnitValue(Value, Unit); }
    double GetAngularVelocity(TQORAngularVelocity Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
