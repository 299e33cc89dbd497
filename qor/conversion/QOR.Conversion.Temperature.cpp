/*
 * Defines the temperature scales, held in kelvin. Every scale but kelvin names the Affine rule,
 * which goes through Celsius. A row's Factor is kelvin per degree and its Offset is the reading at
 * the ice point, so a reading X is (X - Offset) * Factor °C. The static helpers apply the same row
 * formulas directly in long double, and ConvertDifference uses only the degree sizes.
 */
#include "QOR.Conversion.Temperature.h"

#include "QOR.Resources.Conversion.Temperature.h"

#include <cmath>
#include <iterator>

namespace qor {

namespace {

constexpr long double IcePoint = 273.15L; // 0 °C in kelvin
// The held kelvin is a double, so 273.15 K and its like carry up to ~3e-14 K of rounding: a scale that
// should read exactly 0 there would show that rounding instead.
constexpr long double SnapBelow = 1e-13L;

// A scale's degree is .Factor kelvin and the scale reads .Offset at the ice point (Delisle runs backwards:
// its degree is negative).
long double FromCelsius(const TQORUnitRow& Scale, long double C) {
    // 100 °C on Fahrenheit is 100 / (5/9) + 32 = 212, and on Delisle it is 100 / (-2/3) + 150 = 0.
    return C / Scale.Factor + Scale.Offset;
}

long double ToCelsius(const TQORUnitRow& Scale, long double X) {
    return (X - Scale.Offset) * Scale.Factor;
}

long double ScaleToKelvin(const TQORUnitRow& Scale, long double X) {
    // Rankine reads 0 at absolute zero: (0 - 491.67) * 5/9 = -273.15 °C, and adding IcePoint gives
    // 0 K.
    return ToCelsius(Scale, X) + IcePoint;
}

long double KelvinToScale(const TQORUnitRow& Scale, long double T) {
    const long double X = FromCelsius(Scale, T - IcePoint);
    // Only readings near a scale's own zero snap, such as Celsius at 273.15 K. Kelvin names no
    // rule and does not pass through here.
    return std::fabs(X) < SnapBelow ? 0 : X;
}

constexpr TQORUnitRule Affine{.ToBase = &ScaleToKelvin, .FromBase = &KelvinToScale};

// A Rømer reading of 60 is (60 - 7.5) * 40/21 = 100 °C; 80 °Ré and 33 °N are also 100 °C.
constexpr TQORUnitRow TemperatureRows[] = {
    {.Unit = ettKelvin, .Name = "Kelvin", .Abbrev = "K", .Factor = 1},
    {.Unit = ettCelsius, .Name = "Celsius", .Abbrev = "°C", .Factor = 1, .Rule = &Affine},
    {.Unit = ettFahrenheit,
     .Name = "Fahrenheit",
     .Abbrev = "°F",
     .Factor = 5.0L / 9,
     .Offset = 32,
     .Rule = &Affine},
    {.Unit = ettReaumur, .Name = "Réaumur", .Abbrev = "°Ré", .Factor = 1.25L, .Rule = &Affine},
    // Fahrenheit degrees from absolute zero (-459.67 °F).
    {.Unit = ettRankine,
     .Name = "Rankine",
     .Abbrev = "°Ra",
     .Factor = 5.0L / 9,
     .Offset = 32 + 459.67L,
     .Rule = &Affine},
    {.Unit = ettRomer,
     .Name = "Rømer",
     .Abbrev = "°Rø",
     .Factor = 40.0L / 21,
     .Offset = 7.5L,
     .Rule = &Affine},
    {.Unit = ettDelisle,
     .Name = "Delisle",
     .Abbrev = "°De",
     .Factor = -2.0L / 3,
     .Offset = 150,
     .Rule = &Affine},
    {.Unit = ettNewton, .Name = "Newton", .Abbrev = "°N", .Factor = 100.0L / 33, .Rule = &Affine},
};
// The helpers below read rows as TemperatureRows[ettFahrenheit], so each row must stay at its
// unit's index.
static_assert(QORUnitsDense(TemperatureRows));

double Rounded(long double Value) {
    return static_cast<double>(Value);
}

} // namespace

constinit const TQORUnitTable QORTemperatureUnits{
    .Rows = TemperatureRows, .Held = ettKelvin, .Dimension = dimensions::Temperature};

TQORTemperatureConversion::TQORTemperatureConversion()
    : TQORMeasurementConversion(QORTemperatureUnits, std::make_unique<TQORTemperatureResources>()) {}

double TQORTemperatureConversion::CelsiusToFahrenheit(double C) {
    // Reads the row directly, so there is no kelvin round trip and no snapping: -40 °C gives -40
    // °F.
    return Rounded(FromCelsius(TemperatureRows[ettFahrenheit], C));
}

double TQORTemperatureConversion::FahrenheitToCelsius(double F) {
    return Rounded(ToCelsius(TemperatureRows[ettFahrenheit], F));
}

double TQORTemperatureConversion::CelsiusToRomer(double C) {
    return Rounded(FromCelsius(TemperatureRows[ettRomer], C));
}

double TQORTemperatureConversion::RomerToCelsius(double R) {
    return Rounded(ToCelsius(TemperatureRows[ettRomer], R));
}

double TQORTemperatureConversion::CelsiusToDelisle(double C) {
    return Rounded(FromCelsius(TemperatureRows[ettDelisle], C));
}

double TQORTemperatureConversion::DelisleToCelsius(double D) {
    return Rounded(ToCelsius(TemperatureRows[ettDelisle], D));
}

double TQORTemperatureConversion::ConvertDifference(double Value, TQORTemperature From, TQORTemperature To) {
    // Guards the array index; an out-of-range unit on either side gives 0.
    const auto Known = [](TQORTemperature Unit) { return Unit >= 0 && Unit < std::ssize(TemperatureRows); };
    if (!Known(From) || !Known(To)) {
        return 0;
    }
    if (From == To) {
        return Value;
    }
    // Offsets drop out of intervals: 10 °C to Fahrenheit is 10 * 1 / (5/9) = 18, and to Delisle it
    // is 10 / (-2/3) = -15.
    return Rounded(Value * TemperatureRows[From].Factor / TemperatureRows[To].Factor);
}

} // namespace qor
