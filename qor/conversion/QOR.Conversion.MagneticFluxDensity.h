// Magnetic flux density: units held in teslas.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each value is a row's place in MagneticFluxDensityRows, so a new unit goes at the same position
// in both.
enum TQORMagneticFluxDensity : int {
    emtTeslas,
    emtMilliteslas,
    emtMicroteslas,
    emtNanoteslas,
    emtGauss,
    emtGammas,
    emtWebersPerSqM,
    emtWebersPerSqCm,
    emtMaxwellsPerSqIn,
    emtLinesPerSqIn,
};

extern const TQORUnitTable QORMagneticFluxDensityUnits;

class TQORMagneticFluxDensityConversion : public TQORMeasurementConversion<TQORMagneticFluxDensity> {
public:
    TQORMagneticFluxDensityConversion();

    // Both forward to the base class, and the typed enum parameter keeps out units of other
    // measurements.
    void SetMagneticFluxDensity(double Value, TQORMagneticFluxDensity Unit) { SetUnitValue(Value, Unit); }
    double GetMagneticFluxDensity(TQORMagneticFluxDensity Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
