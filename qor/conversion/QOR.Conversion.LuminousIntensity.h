// Luminous intensity: units held in candelas.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Follows LuminousIntensityRows row for row.
enum TQORLuminousIntensity : int {
    eltCandelas,
    eltMillicandelas,
    eltKilocandelas,
    eltCandles,
    eltHefnerUnits,
    eltViolle,
    eltLumensPerSteradian,
    eltBougies,
    eltCarcels,
};

extern const TQORUnitTable QORLuminousIntensityUnits;

class TQORLuminousIntensityConversion : public TQORMeasurementConversion<TQORLuminousIntensity> {
public:
    TQORLuminousIntensityConversion();

    // Value is read in Unit and passed to the base's SetUnitValue, and GetLuminousIntensity gives
    // it back in any unit, so 20 bougies read as one violle.
    void SetLuminousIntensity(double Value, TQORLuminousIntensity Unit) { SetUnitValue(Value, Unit); }
    double GetLuminousIntensity(TQORLuminousIntensity Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
