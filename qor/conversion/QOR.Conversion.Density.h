// Density: units held in kilograms per cubic metre.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each value names one row of DensityRows, listed in the same order.
enum TQORDensity : int {
    edtKilogramsPerCuMetre,
    edtKilogramsPerCuCentimetre,
    edtGramsPerCuMetre,
    edtGramsPerCuCentimetre,
    edtPicogramsPerCuMicron,
    edtKilogramsPerLitre,
    edtGramsPerLitre,
    edtMilligramsPerLitre,
    edtMilligramsPerDecilitre,
    // Same factor as milligrams per litre, 0.001 kg/m³.
    edtPPM,
    edtPoundsPerCuFoot,
    edtPoundsPerCuInch,
    edtOuncesPerCuFoot,
    edtOuncesPerCuInch,
    edtPoundsPerUSGallon,
    edtPoundsPerUKGallon,
    edtOuncesPerUSGallon,
    edtOuncesPerUKGallon,
    edtPlasmaticGlucose,
    edtEarthDensities,
    edtLunaDensities,
    edtMarsDensities,
    edtVenusDensities,
};

// Defined constinit in QOR.Conversion.Density.cpp.
extern const TQORUnitTable QORDensityUnits;

// Adds only typed Set and Get wrappers around the base class's SetUnitValue and GetUnitValue.
class TQORDensityConversion : public TQORMeasurementConversion<TQORDensity> {
public:
    TQORDensityConversion();

    void SetDensity(double Value, TQORDensity Unit) { SetUnitValue(Value, Unit); }
    double GetDensity(TQORDensity Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
