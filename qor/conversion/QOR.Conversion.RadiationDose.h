// Radiation dose: units held in sieverts.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each value is its unit's position in RadiationDoseRows, so a new unit must go at the same place
// in both.
enum TQORRadiationDose : int {
    ertSieverts,
    ertMillisieverts,
    ertMicrosieverts,
    ertRems,
    ertMillirems,
    ertMicrorems,
};

extern const TQORUnitTable QORRadiationDoseUnits;

class TQORRadiationDoseConversion : public TQORMeasurementConversion<TQORRadiationDose> {
public:
    TQORRadiationDoseConversion();

    // Typed wrappers over SetUnitValue and GetUnitValue.
    void SetRadiationDose(double Value, TQORRadiationDose Unit) { SetUnitValue(Value, Unit); }
    double GetRadiationDose(TQORRadiationDose Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
