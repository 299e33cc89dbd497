// Magnetic field strength: units held in amperes per metre.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Follows MagneticFieldStrengthRows row for row.
enum TQORMagneticFieldStrength : int {
    emtAmperesPerMetre,
    emtOersteds,
    emtGilbertsPerMetre,
    emtGilbertsPerCentimetre,
    emtAmperesPerCentimetre,
};

extern const TQORUnitTable QORMagneticFieldStrengthUnits;

class TQORMagneticFieldStrengthConversion : public TQORMeasurementConversion<TQORMagneticFieldStrength> {
public:
    TQORMagneticFieldStrengthConversion();

    // Value is read in Unit and passed to the base's SetUnitValue, and GetMagneticFieldStrength
    // returns it in any unit; 1 A/cm set reads 100 in amperes per metre.
    void SetMagneticFieldStrength(double Value, TQORMagneticFieldStrength Unit) { SetUnitValue(Value, Unit); }
    double GetMagneticFieldStrength(TQORMagneticFieldStrength Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
