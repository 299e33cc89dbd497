// Thermal conductivity: units held in watts per metre kelvin.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Each value is its unit's position in ThermalConductivityRows, so a new unit must go at the same
// place in both lists.
enum TQORThermalConductivity : int {
    etcWattsperMetreKelvin,
    etcWattsperCentimetreCelsius,
    etcKilowattsPerMetreKelvin,
    etcKilowattsPerCentimetreCelsius,
    etcCaloriesITPerSecondPerCentimetreCelsius,
    etcCaloriesThPerSecondPerCentimetreCelsius,
    etcKilocaloriesITPerSecondPerCentimetreCelsius,
    etcKilocaloriesThPerSecondPerCentimetreCelsius,
    etcWattsPerFootFahrenheit,
    etcWattsPerInchFahrenheit,
};

extern const TQORUnitTable QORThermalConductivityUnits;

// Adds only typed wrappers; conversion and resources come from the table its constructor passes
// on.
class TQORThermalConductivityConversion : public TQORMeasurementConversion<TQORThermalConductivity> {
public:
    TQORThermalConductivityConversion();

    // These forward to SetUnitValue and GetUnitValue.
    void SetThermalConductivity(double Value, TQORThermalConductivity Unit) { SetUnitValue(Value, Unit); }
    double GetThermalConductivity(TQORThermalConductivity Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
