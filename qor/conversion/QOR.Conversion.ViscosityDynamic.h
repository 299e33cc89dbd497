// Dynamic viscosity: units held in pascal seconds.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// The enumerator order is also the unit number. Each value indexes the unit table's rows and its
// place in a hidden-status string, so inserting one shifts every later unit.
enum TQORViscosityDynamic : int {
    evtPascalSecs,
    evtPoiseuille,
    evtPoise,
    evtCentipoise,
    evtKGSecsPerSqM,
    evtGSecsPerSqCM,
    evtDyneSecsPerSqCm,
    evtLbSecsPerSqFt,
    evtLbSecsPerSqInch,
    evtPSISecs,
    evtReynolds,
};

extern const TQORUnitTable QORViscosityDynamicUnits;

class TQORViscosityDynamicConversion : public TQORMeasurementConversion<TQORViscosityDynamic> {
public:
    TQORViscosityDynamicConversion();

    // Value is given in Unit and is stored converted into the held pascal seconds. Reading it back
    // in another unit converts again from that held value.
    void SetViscosityDynamic(double Value, TQORViscosityDynamic Unit) { SetUnitValue(Value, Unit); }
    double GetViscosityDynamic(TQORViscosityDynamic Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
