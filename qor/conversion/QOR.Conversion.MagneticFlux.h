// Magnetic flux: units held in webers.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each value is a row's place in MagneticFluxRows, so a new unit goes at the same position in
// both.
enum TQORMagneticFlux : int {
    emtWebers,
    emtMilliwebers,
    emtMicrowebers,
    emtMaxwells,
    emtLines,
    emtKilolines,
    emtMegalines,
    emtJoulesPerAmp,
    emtVoltSeconds,
};

extern const TQORUnitTable QORMagneticFluxUnits;

class TQORMagneticFluxConversion : public TQORMeasurementConversion<TQORMagneticFlux> {
public:
    TQORMagneticFluxConversion();

    // Both forward to the base class, and the typed enum parameter stops another measurement's
    // unit from being passed.
    void SetMagneticFlux(double Value, TQORMagneticFlux Unit) { SetUnitValue(Value, Unit); }
    double GetMagneticFlux(TQORMagneticFlux Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
