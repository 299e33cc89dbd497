/*
 * Lists the units of thermal conductivity, with each row's Factor giving W/(m K) per unit, and
 * passes the table with its resources to the generic measurement conversion. Metric rows scale by
 * powers of ten; the calorie, foot and inch rows take their sizes from the shared factors.
 */
#include "QOR.Conversion.ThermalConductivity.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.ThermalConductivity.h"

namespace qor {

namespace {

using namespace factors;

// Conductivity divides by a temperature difference, so only the size of a degree matters. A
// Celsius degree equals a kelvin and needs no factor, while a Fahrenheit degree is 5/9 of one.
constexpr long double FahrenheitDegree = 5.0L / 9; // in kelvins

// Per centimetre is 100 per metre, so W/(cm °C) is 100 and kW/(cm °C) is 100000. W/(ft °F) is 1 /
// (Foot * 5/9), about 5.906 with a 0.3048 m foot. Rows stand in the enum's order.
constexpr TQORUnitRow ThermalConductivityRows[] = {
    {.Unit = etcWattsperMetreKelvin,
     .Name = "Watts per Metre Kelvin",
     .USName = "Watts per Meter Kelvin",
     .Abbrev = "W/(m K)",
     .Factor = 1},
    {.Unit = etcWattsperCentimetreCelsius,
     .Name = "Watts per Centimetre Celsius",
     .USName = "Watts per Centimeter Celsius",
     .Abbrev = "W/(cm °C)",
     .Factor = 100},
    {.Unit = etcKilowattsPerMetreKelvin,
     .Name = "Kilowatts per Metre Kelvin",
     .USName = "Kilowatts per Meter Kelvin",
     .Abbrev = "kW/(m K)",
     .Factor = 1000},
    {.Unit = etcKilowattsPerCentimetreCelsius,
     .Name = "Kilowatts per Centimetre Celsius",
     .USName = "Kilowatts per Centimeter Celsius",
     .Abbrev = "kW/(cm °C)",
     .Factor = 100000},
    {.Unit = etcCaloriesITPerSecondPerCentimetreCelsius,
     .Name = "Calories (IT) per Second per Centimetre Celsius",
     .USName = "Calories (IT) per Second per Centimeter Celsius",
     .Abbrev = "cal/s/(cm °C)",
     .Factor = 100 * CalorieIT},
    {.Unit = etcCaloriesThPerSecondPerCentimetreCelsius,
     .Name = "Calories (Th) per Second per Centimetre Celsius",
     .USName = "Calories (Th) per Second per Centimeter Celsius",
     .Abbrev = "cal/s/(cm °C)",
     .Factor = 100 * CalorieTh},
    {.Unit = etcKilocaloriesITPerSecondPerCentimetreCelsius,
     .Name = "Kilocalories (IT) per Second per Centimetre Celsius",
     .USName = "Kilocalories (IT) per Second per Centimeter Celsius",
     .Abbrev = "kcal/s/(cm °C)",
     .Factor = 100000 * CalorieIT},
    {.Unit = etcKilocaloriesThPerSecondPerCentimetreCelsius,
     .Name = "Kilocalories (Th) per Second per Centimetre Celsius",
     .USName = "Kilocalories (Th) per Second per Centimeter Celsius",
     .Abbrev = "kcal/s/(cm °C)",
     .Factor = 100000 * CalorieTh},
    {.Unit = etcWattsPerFootFahrenheit,
     .Name = "Watts per Foot Fahrenheit",
     .Abbrev = "W/(ft °F)",
     .Factor = 1 / (Foot * FahrenheitDegree)},
    {.Unit = etcWattsPerInchFahrenheit,
     .Name = "Watts per Inch Fahrenheit",
     .Abbrev = "W/(in °F)",
     .Factor = 1 / (Inch * FahrenheitDegree)},
};
static_assert(QORUnitsDense(ThermalConductivityRows));

} // namespace

// Watts per metre per kelvin, hence Power / (Length * Temperature).
constinit const TQORUnitTable QORThermalConductivityUnits{
    .Rows = ThermalConductivityRows,
    .Held = etcWattsperMetreKelvin,
    .Dimension = dimensions::Power / (dimensions::Length * dimensions::Temperature)};

TQORThermalConductivityConversion::TQORThermalConductivityConversion()
    : TQORMeasurementConversion(QORThermalConductivityUnits,
                                std::make_unique<TQORThermalConductivityResources>()) {}

} // namespace qor
