// Electric current: units held in amperes.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// ElectricCurrentRows lists its rows in this order. The names are unscoped in namespace qor, so
// they must not repeat any other enumerator there.
enum TQORElectricCurrent : int {
    ectAmps,
    ectKiloamps,
    ectMegaamps,
    ectMilliamps,
    ectMicroamps,
    ectNanoamps,
    ectAbamps,
    ectBiots,
    ectEMUCurrent,
    ectStatamps,
    ectESUCurrent,
    ectCoulombsPerSecond,
    ectCoulombsperMinute,
    ectCoulombsperHour,
    ectGilberts,
};

extern const TQORUnitTable QORElectricCurrentUnits;

class TQORElectricCurrentConversion : public TQORMeasurementConversion<TQORElectricCurrent> {
public:
    TQORElectricCurrentConversion();

    // These are typed forwarders to the base's SetUnitValue and GetUnitValue, taking only current
    // units.
    void SetElectricCurrent(double Value, TQORElectricCurrent Unit) { SetUnitValue(Value, Unit); }
    double GetElectricCurrent(TQORElectricCurrent Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
