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

    // An interval (the difference of two readings) from one scale's degrees to another's: only the size of
    // the degree counts, so 10 °C is 18 °F and 10 K. Delisle's degree points the other way: a rise of
    // 10 °C is a change of -15 °De, and adding the result to a reading still gives the right reading.
    static double ConvertDifference(double Value, TQORTemperature From, TQORTemperature To);
};

} // namespace qor
