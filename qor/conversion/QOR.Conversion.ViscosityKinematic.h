// Kinematic viscosity: units held in square metres per second.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// The enumerator order is the unit number: each value indexes its own row of
// QORViscosityKinematicUnits. The rows must stay in this order.
enum TQORViscosityKinematic : int {
    evtSqMetresPerSec,
    evtSqCentimetresPerSec,
    evtStokes,
    evtCentistokes,
    evtSqFeetPerSec,
};

extern const TQORUnitTable QORViscosityKinematicUnits;

class TQORViscosityKinematicConversion : public TQORMeasurementConversion<TQORViscosityKinematic> {
public:
    TQORViscosityKinematicConversion();

    // SetUnitValue and GetUnitValue convert to and from the held square metres per second. A unit
    // without a row leaves the value unchanged on set and returns it unconverted on get.
    void SetViscosityKinematic(double Value, TQORViscosityKinematic Unit) { SetUnitValue(Value, Unit); }
    double GetViscosityKinematic(TQORViscosityKinematic Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
