// Illumination: units held in lux.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// The order follows IlluminationRows, one row per enumerator.
enum TQORIllumination : int {
    eitLux,
    eitMillilux,
    eitKilolux,
    eitLumensPerSqM,
    eitLumensPerSqCm,
    eitMetreCandles,
    eitFootCandles,
    eitPhots,
    eitMilliPhots,
    eitNoonSun,
    eitLumensPerSqFt,
    eitNox,
};

extern const TQORUnitTable QORIlluminationUnits;

class TQORIlluminationConversion : public TQORMeasurementConversion<TQORIllumination> {
public:
    TQORIlluminationConversion();

    // Value is read in Unit and passed to the base's SetUnitValue, and GetIllumination gives it
    // back in any unit of the table; 1 phot set reads 10000 in lux.
    void SetIllumination(double Value, TQORIllumination Unit) { SetUnitValue(Value, Unit); }
    double GetIllumination(TQORIllumination Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
