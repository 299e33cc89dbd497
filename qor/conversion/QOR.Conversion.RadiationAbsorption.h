// Radiation absorption: units held in grays.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each value is its unit's position in RadiationAbsorptionRows, so a new unit must go at the same
// place in both.
enum TQORRadiationAbsorption : int {
    ertGrays,
    ertMilligrays,
    ertMicrograys,
    ertRads,
    ertMillirads,
    ertMicrorads,
};

extern const TQORUnitTable QORRadiationAbsorptionUnits;

class TQORRadiationAbsorptionConversion : public TQORMeasurementConversion<TQORRadiationAbsorption> {
public:
    TQORRadiationAbsorptionConversion();

    // Typed wrappers over SetUnitValue and GetUnitValue.
    void SetRadiationAbsorption(double Value, TQORRadiationAbsorption Unit) { SetUnitValue(Value, Unit); }
    double GetRadiationAbsorption(TQORRadiationAbsorption Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
