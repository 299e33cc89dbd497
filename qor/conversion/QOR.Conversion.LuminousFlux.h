// Luminous flux: units held in lumens.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Follows LuminousFluxRows row for row.
enum TQORLuminousFlux : int {
    eltLumens,
    eltMillilumens,
    eltKilolumens,
    eltCandelaSteradians,
    eltCandlepowerSpherical,
};

extern const TQORUnitTable QORLuminousFluxUnits;

class TQORLuminousFluxConversion : public TQORMeasurementConversion<TQORLuminousFlux> {
public:
    TQORLuminousFluxConversion();

    // Value is read in Unit and passed to the base's SetUnitValue, and GetLuminousFlux returns it
    // in any unit; 1 spherical candle power reads about 12.566 lumens.
    void SetLuminousFlux(double Value, TQORLuminousFlux Unit) { SetUnitValue(Value, Unit); }
    double GetLuminousFlux(TQORLuminousFlux Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
