/*
 * Builds the energy unit table, which gives each unit's size in joules, and the energy conversion
 * class that hands the table and a new resources object to TQORMeasurementConversion. Calorie and
 * BTU variants, therms, kilocalories, watt-, kilowatt- and horsepower-time units and electron-volt
 * multiples are all derived from shared factors and a few local constants. Because of this,
 * related rows move together when one constant changes. The table is checked at compile time and
 * published as QOREnergyUnits.
 */
#include "QOR.Conversion.Energy.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Energy.h"

namespace qor {

namespace {

using namespace factors;

// These are the sizes in joules of one calorie under the mean, 15 °C and 20 °C definitions. The
// thermochemical and IT calories come from the shared factors instead.
constexpr long double CalorieMean = 4.19002L;
constexpr long double Calorie15C = 4.1855L;
constexpr long double Calorie20C = 4.1819L;
constexpr long double Therm = 100000;                  // British thermal units
constexpr long double ElectronVolt = ElementaryCharge; // one elementary charge through one volt
// Rydberg energy R∞·h·c, CODATA 2014.
constexpr long double Rydberg = 10973731.568508L * 6.626070040e-34L * SpeedOfLight;

// Factor is joules per unit. For example, 1 kJ is 1000 J, and 2 kWh is 2 × Hour × 1000 J, which is
// 7.2e6 J with Hour at 3600 seconds. Each kilocalorie row is its calorie times 1000, and each
// therm is Therm of the matching BTU. Newton metres and watt seconds, both factor 1, are the same
// size as joules. Kilogram metres scale by StandardGravity. Several rows share one abbreviation
// (cal, kcal, btu, thm), so an abbreviation alone does not pick a row. When a name matches units
// of different sizes, the expression reader asks the user to choose one.
constexpr TQORUnitRow EnergyRows[] = {
    {.Unit = eetJoules, .Name = "Joules", .Abbrev = "j", .Factor = 1},
    {.Unit = eetMillijoules, .Name = "Millijoules", .Abbrev = "mj", .Factor = 0.001L},
    {.Unit = eetMicrojoules, .Name = "Microjoules", .Abbrev = "µj", .Factor = 1e-6L},
    {.Unit = eetNanojoules, .Name = "Nanojoules", .Abbrev = "nj", .Factor = 1e-9L},
    {.Unit = eetKilojoules, .Name = "Kilojoules", .Abbrev = "kj", .Factor = 1000},
    {.Unit = eetMegajoules, .Name = "Megajoules", .Abbrev = "Mj", .Factor = 1e6L},
    {.Unit = eetGigajoules, .Name = "Gigajoules", .Abbrev = "Gj", .Factor = 1e9L},
    {.Unit = eetTerajoules, .Name = "Terajoules", .Abbrev = "Tj", .Factor = 1e12L},
    {.Unit = eetErgs, .Name = "Ergs", .Factor = 1e-7L},
    {.Unit = eetFootPounds, .Name = "Foot-Pounds", .Abbrev = "ft-lb", .Factor = PoundForce * Foot},
    {.Unit = eetFootPoundals, .Name = "Foot-Poundals", .Abbrev = "ft-pdl", .Factor = Poundal * Foot},
    {.Unit = eetNewtonMetresEnergy,
     .Name = "Newton Metres",
     .USName = "Newton Meters",
     .Abbrev = "N m",
     .Factor = 1},
    {.Unit = eetKilogramMetresEnergy,
     .Name = "Kilogram Metres",
     .USName = "Kilogram Meters",
     .Abbrev = "kg m",
     .Factor = StandardGravity},
    {.Unit = eetCaloriesTh, .Name = "Calories (Thermo-Chemical)", .Abbrev = "cal", .Factor = CalorieTh},
    {.Unit = eetCaloriesIT, .Name = "Calories (IT)", .Abbrev = "cal", .Factor = CalorieIT},
    {.Unit = eetCaloriesMean, .Name = "Calories (Mean)", .Abbrev = "cal", .Factor = CalorieMean},
    {.Unit = eetCalories15C, .Name = "Calories (15°C)", .Abbrev = "cal", .Factor = Calorie15C},
    {.Unit = eetCalories20C, .Name = "Calories (20°C)", .Abbrev = "cal", .Factor = Calorie20C},
    {.Unit = eetKilocaloriesTh,
     .Name = "Kilocalories (Thermo-Chemical)",
     .Abbrev = "kcal",
     .Factor = CalorieTh * 1000},
    {.Unit = eetKilocaloriesIT, .Name = "Kilocalories (IT)", .Abbrev = "kcal", .Factor = CalorieIT * 1000},
    {.Unit = eetKilocaloriesMean,
     .Name = "Kilocalories (Mean)",
     .Abbrev = "kcal",
     .Factor = CalorieMean * 1000},
    {.Unit = eetKilocalories15C,
     .Name = "Kilocalories (15°C)",
     .Abbrev = "kcal",
     .Factor = Calorie15C * 1000},
    {.Unit = eetKilocalories20C,
     .Name = "Kilocalories (20°C)",
     .Abbrev = "kcal",
     .Factor = Calorie20C * 1000},
    {.Unit = eetBritishThermalUnitsTh,
     .Name = "British Thermal Units (Thermo-Chemical)",
     .Abbrev = "btu",
     .Factor = BtuTh},
    {.Unit = eetBritishThermalUnitsIT,
     .Name = "British Thermal Units (IT)",
     .Abbrev = "btu",
     .Factor = BtuIT},
    {.Unit = eetBritishThermalUnitsMean,
     .Name = "British Thermal Units (Mean)",
     .Abbrev = "btu",
     .Factor = BtuMean},
    {.Unit = eetBritishThermalUnits39F,
     .Name = "British Thermal Units (39 F)",
     .Abbrev = "btu",
     .Factor = Btu39F},
    {.Unit = eetBritishThermalUnits59F,
     .Name = "British Thermal Units (59°F)",
     .Abbrev = "btu",
     .Factor = Btu59F},
    {.Unit = eetBritishThermalUnits60F,
     .Name = "British Thermal Units (60°F)",
     .Abbrev = "btu",
     .Factor = Btu60F},
    {.Unit = eetThermsTh, .Name = "Therms (Thermo-Chemical)", .Abbrev = "thm", .Factor = BtuTh * Therm},
    {.Unit = eetThermsIT, .Name = "Therms (IT)", .Abbrev = "thm", .Factor = BtuIT * Therm},
    {.Unit = eetThermsMean, .Name = "Therms (Mean)", .Abbrev = "thm", .Factor = BtuMean * Therm},
    {.Unit = eetTherms39F, .Name = "Therms (39°F)", .Abbrev = "thm", .Factor = Btu39F * Therm},
    {.Unit = eetTherms59F, .Name = "Therms (59°F)", .Abbrev = "thm", .Factor = Btu59F * Therm},
    {.Unit = eetTherms60F, .Name = "Therms (60°F)", .Abbrev = "thm", .Factor = Btu60F * Therm},
    {.Unit = eetThermies, .Name = "Thermies", .Abbrev = "th", .Factor = Calorie15C * 1e6L}, // a megacalorie
    {.Unit = eetWattSeconds, .Name = "Watt Seconds", .Abbrev = "Ws", .Factor = 1},
    {.Unit = eetWattMinutes, .Name = "Watt Minutes", .Abbrev = "Wmin", .Factor = Minute},
    {.Unit = eetWattHours, .Name = "Watt Hours", .Abbrev = "Wh", .Factor = Hour},
    {.Unit = eetWattYears, .Name = "Watt Years", .Abbrev = "Wyr", .Factor = Day * GregorianYear},
    {.Unit = eetKilowattSeconds, .Name = "Kilowatt Seconds", .Abbrev = "kWs", .Factor = 1000},
    {.Unit = eetKilowattMinutes, .Name = "Kilowatt Minutes", .Abbrev = "kWmin", .Factor = Minute * 1000},
    {.Unit = eetKilowattHours, .Name = "Kilowatt Hours", .Abbrev = "kWh", .Factor = Hour * 1000},
    {.Unit = eetElectronVolts, .Name = "Electron Volts", .Abbrev = "eV", .Factor = ElectronVolt},
    {.Unit = eetKiloElectronVolts,
     .Name = "Kilo-Electron Volts",
     .Abbrev = "keV",
     .Factor = ElectronVolt * 1000},
    {.Unit = eetMegaElectronVolts,
     .Name = "Mega-Electron Volts",
     .Abbrev = "MeV",
     .Factor = ElectronVolt * 1e6L},
    {.Unit = eetGigaElectronVolts,
     .Name = "Giga-Electron Volts",
     .Abbrev = "GeV",
     .Factor = ElectronVolt * 1e9L},
    {.Unit = eetHorsepowerSeconds, .Name = "Horsepower Seconds", .Abbrev = "hps", .Factor = Horsepower},
    {.Unit = eetHorsepowerMinutes,
     .Name = "Horsepower Minutes",
     .Abbrev = "hpmin",
     .Factor = Minute * Horsepower},
    {.Unit = eetHorsepowerHours, .Name = "Horsepower Hours", .Abbrev = "hphr", .Factor = Hour * Horsepower},
    {.Unit = eetRydbergs, .Name = "Rydbergs", .Abbrev = "Ry", .Factor = Rydberg},
};
// QORUnitsDense must accept these rows at compile time. An edit that breaks it therefore fails the
// build instead of failing a conversion later.
static_assert(QORUnitsDense(EnergyRows));

} // namespace

// constinit fills the table before other files' dynamic initialisation can read it. Held is
// joules, the factor-1 row. Dimension is what the expression reader compares when it adds energy
// to other quantities or names a kind in its messages.
constinit const TQORUnitTable QOREnergyUnits{
    .Rows = EnergyRows, .Held = eetJoules, .Dimension = dimensions::Energy};

// Each conversion object owns a fresh resources object, passed by unique_ptr to the base together
// with the shared table.
TQOREnergyConversion::TQOREnergyConversion()
    : TQORMeasurementConversion(QOREnergyUnits, std::make_unique<TQOREnergyResources>()) {}

} // namespace qor
