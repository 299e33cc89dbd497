// Temperature: units held in kelvin; every other scale is affine, so its rows name a rule.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

enum TQORTemperature : int {
    ettKelvin,
    ettCelsius,
    ettFahrenheit,
    ettReaumur,
    ettRankine,
    ettRomer,
    ettDelisle,
    ettNewton,
};

extern const TQORUnitTable QORTemperatureUnits;

class TQORTemperatureConversion : public TQORMeasurementConversion<TQORTemperature> {
public:
    TQORTemperatureConversion();

    void SetTemperature(double Value, TQORTemperature Unit) { SetUnitValue(Value, Unit); }
    // Readings below 1e-13 in magnitude are 0 on every scale but kelvin (the rounding of the held kelvin).
    double GetTemperature(TQORTemperature Unit) const { return GetUnitValue(Unit); }

    // Computed in long double, rounded once.
    static double CelsiusToFahrenheit(double C);
    static double FahrenheitToCelsius(double F);
    static double CelsiusToRomer(double C);
    static double RomerToCelsius(double R);
    static double CelsiusToDelisle(double C);
    static double DelisleToCelsius(double D);
};

} // namespace qor
