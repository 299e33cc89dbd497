// Electric charge: units held in coulombs.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// ElectricChargeRows lists its rows in this order. The names are unscoped in namespace qor, and
// TQOREnergy also uses the eet prefix, so a new enumerator must not repeat a name from either
// enum.
enum TQORElectricCharge : int {
    eetCoulombs,
    eetKilocoulombs,
    eetMegacoulombs,
    eetMillicoulombs,
    eetMicrocoulombs,
    eetAbcoulombs,
    eetEMUCharge,
    eetStatcoulombs,
    eetESUCharge,
    eetFranklins,
    eetAmpSeconds,
    eetAmpMinutes,
    eetAmpHours,
    eetMilliampSeconds,
    eetMilliampHours,
    eetElementaryCharges,
    eetFaradays,
    eetFaradVolts,
};

extern const TQORUnitTable QORElectricChargeUnits;

class TQORElectricChargeConversion : public TQORMeasurementConversion<TQORElectricCharge> {
public:
    TQORElectricChargeConversion();

    // These are typed forwarders to the base's SetUnitValue and GetUnitValue.
    void SetElectricCharge(double Value, TQORElectricCharge Unit) { SetUnitValue(Value, Unit); }
    double GetElectricCharge(TQORElectricCharge Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
