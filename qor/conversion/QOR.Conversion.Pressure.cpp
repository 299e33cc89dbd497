/*
 * Builds the pressure unit table, in which each row's Factor is the number of pascals in one of
 * that unit, and the conversion object over it. A few base constants are worked out first so that
 * related rows share one derivation: atmosphere, torr, heads of water and mercury, and square
 * inch, foot and yard. The table is checked at compile time and published with static
 * initialization. The constructor hands it, with the pressure resources, to
 * TQORMeasurementConversion.
 */
#include "QOR.Conversion.Pressure.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Pressure.h"

namespace qor {

namespace {

using namespace factors;

// Standard atmosphere in pascals; Torr below is 101325 / 760 ≈ 133.322 Pa, the factor of both
// Torrs and mmHg.
constexpr long double Atmosphere = 101325;
// Conventional millimetre of mercury: 1/760 atmosphere (the torr); the inch and foot follow from it.
constexpr long double Torr = Atmosphere / 760;
// Inch is in metres here, so Inch * 1000 is 25.4 millimetres and an inch of mercury is 25.4 ×
// 133.322 ≈ 3386.39 Pa; ftHg is twelve of these.
constexpr long double InchOfMercury = Inch * 1000 * Torr;
// A fixed figure, not derived from MetreOfWater, so ftH2O and Feet of Head are 12 × 249.08891 ≈
// 2989.07 Pa, while the millimetre, centimetre and metre of water rows use MetreOfWater instead.
constexpr long double InchOfWater = 249.08891L; // water at 4 °C
// Conventional metre of water (1000 kg/m³) and of sea water (1025 kg/m³) under standard gravity.
constexpr long double MetreOfWater = 1000 * StandardGravity;
// With standard gravity 9.80665 m/s², a metre of water is 9806.65 Pa and a metre of sea water 1025
// × 9.80665 ≈ 10051.82 Pa; FSW multiplies the latter by Foot.
constexpr long double MetreOfSeaWater = 1025 * StandardGravity;
// Areas in square metres, used as divisors of a force, so PoundForce / SqInch is a pound-force
// spread over one square inch, in pascals.
constexpr long double SqInch = Inch * Inch;
constexpr long double SqFoot = Foot * Foot;
constexpr long double SqYard = Yard * Yard;

// Each row names its unit explicitly and gives USName only where the US spelling differs. Several
// rows share a factor: Pascals and N/m², Hectopascals and Millibars, PSI and lb/in², kg/cm² and
// at. The short- and long-ton rows share abbreviations but not factors, so only their names tell
// them apart. Mass-per-area rows turn mass into weight by StandardGravity: 1 kg on 1 cm² is
// 9.80665 × 10000 = 98066.5 Pa. nN/µ² is 1e-9 N over 1e-12 m², hence 1000.
constexpr TQORUnitRow PressureRows[] = {
    {.Unit = eptPascals, .Name = "Pascals", .Abbrev = "Pa", .Factor = 1},
    {.Unit = eptHectopascals, .Name = "Hectopascals", .Abbrev = "hPa", .Factor = 100},
    {.Unit = eptKilopascals, .Name = "Kilopascals", .Abbrev = "kPa", .Factor = 1000},
    {.Unit = eptMegapascals, .Name = "Megapascals", .Abbrev = "MPa", .Factor = 1e6L},
    {.Unit = eptGigapascals, .Name = "Gigapascals", .Abbrev = "GPa", .Factor = 1e9L},
    {.Unit = eptBars, .Name = "Bars", .Abbrev = "bar", .Factor = 100000},
    {.Unit = eptMillibars, .Name = "Millibars", .Abbrev = "mbar", .Factor = 100},
    {.Unit = eptHectobars, .Name = "Hectobars", .Abbrev = "hbar", .Factor = 1e7L},
    {.Unit = eptAtmospheres, .Name = "Atmospheres", .Abbrev = "atm", .Factor = Atmosphere},
    {.Unit = eptTorrs, .Name = "Torrs", .Abbrev = "Torr", .Factor = Torr},
    {.Unit = eptMillimetresOfMercury0C,
     .Name = "Millimetres of Mercury at 0°C",
     .USName = "Millimeters of Mercury at 0°C",
     .Abbrev = "mmHg",
     .Factor = Torr},
    {.Unit = eptCentimetresOfMercury0C,
     .Name = "Centimetres of Mercury at 0°C",
     .USName = "Centimeters of Mercury at 0°C",
     .Abbrev = "cmHg",
     .Factor = Torr * 10},
    {.Unit = eptInchesOfMercury0C,
     .Name = "Inches of Mercury at 0°C",
     .Abbrev = "inHg",
     .Factor = InchOfMercury},
    {.Unit = eptInchesOfWater4C, .Name = "Inches of Water at 4°C", .Abbrev = "inH2O", .Factor = InchOfWater},
    {.Unit = eptFeetOfWater4C, .Name = "Feet of Water at 4°C", .Abbrev = "ftH2O", .Factor = 12 * InchOfWater},
    // "mmH2O" with the letter O, like its neighbours (the usual table has a zero).
    {.Unit = eptMillimetresOfWater4C,
     .Name = "Millimetres of Water at 4°C",
     .USName = "Millimeters of Water at 4°C",
     .Abbrev = "mmH2O",
     .Factor = MetreOfWater / 1000},
    {.Unit = eptCentimetresOfWater4C,
     .Name = "Centimetres of Water at 4°C",
     .USName = "Centimeters of Water at 4°C",
     .Abbrev = "cmH2O",
     .Factor = MetreOfWater / 100},
    {.Unit = eptMetresOfWater4C,
     .Name = "Metres of Water at 4°C",
     .USName = "Meters of Water at 4°C",
     .Abbrev = "mH2O",
     .Factor = MetreOfWater},
    {.Unit = eptFeetOfSeaWater,
     .Name = "Feet of Sea Water",
     .Abbrev = "FSW",
     .Factor = MetreOfSeaWater * Foot},
    {.Unit = eptMetresOfSeaWater,
     .Name = "Metres of Sea Water",
     .USName = "Meters of Sea Water",
     .Abbrev = "MSW",
     .Factor = MetreOfSeaWater},
    {.Unit = eptKilogramsPerSqMetre,
     .Name = "Kilograms per Sq Metre",
     .USName = "Kilograms per Sq Meter",
     .Abbrev = "kg/m²",
     .Factor = StandardGravity},
    {.Unit = eptKilogramsPerSqCentimetre,
     .Name = "Kilograms per Sq Centimetre",
     .USName = "Kilograms per Sq Centimeter",
     .Abbrev = "kg/cm²",
     .Factor = StandardGravity * 10000},
    {.Unit = eptGramsPerSqMetre,
     .Name = "Grams per Sq Metre",
     .USName = "Grams per Sq Meter",
     .Abbrev = "g/m²",
     .Factor = StandardGravity * 0.001L},
    {.Unit = eptGramsPerSqCentimetre,
     .Name = "Grams per Sq Centimetre",
     .USName = "Grams per Sq Centimeter",
     .Abbrev = "g/cm²",
     .Factor = StandardGravity * 10},
    {.Unit = eptTonnesPerSqMetre,
     .Name = "Tonnes per Sq Metre",
     .USName = "Tonnes per Sq Meter",
     .Abbrev = "t/m²",
     .Factor = StandardGravity * 1000},
    {.Unit = eptTonnesPerSqCentimetre,
     .Name = "Tonnes per Sq Centimetre",
     .USName = "Tonnes per Sq Centimeter",
     .Abbrev = "t/cm²",
     .Factor = StandardGravity * 1e7L},
    {.Unit = eptNewtonsPerSqMetre,
     .Name = "Newtons per Sq Metre",
     .USName = "Newtons per Sq Meter",
     .Abbrev = "N/m²",
     .Factor = 1},
    {.Unit = eptNanonewtonsPerSqMicron,
     .Name = "Nanonewtons per Sq Micron",
     .Abbrev = "nN/µ²",
     .Factor = 1000},
    {.Unit = eptBaryes, .Name = "Baryes", .Abbrev = "Ba", .Factor = 0.1L},
    {.Unit = eptDynesPerSqCentimetre,
     .Name = "Dynes per Sq Centimetre",
     .USName = "Dynes per Sq Centimeter",
     .Abbrev = "dyn/cm²",
     .Factor = 0.1L},
    {.Unit = eptDynesPerSqMetre,
     .Name = "Dynes per Sq Metre",
     .USName = "Dynes per Sq Meter",
     .Abbrev = "dyn/m²",
     .Factor = 1e-5L},
    {.Unit = eptPoundsPerSqInch,
     .Name = "Pounds per Sq Inch",
     .Abbrev = "lb/in²",
     .Factor = PoundForce / SqInch},
    {.Unit = eptPSI, .Name = "PSI", .Abbrev = "psi", .Factor = PoundForce / SqInch},
    {.Unit = eptPoundsPerSqFoot,
     .Name = "Pounds per Sq Foot",
     .Abbrev = "lb/ft²",
     .Factor = PoundForce / SqFoot},
    {.Unit = eptPoundsPerSqYard,
     .Name = "Pounds per Sq Yard",
     .Abbrev = "lb/yd²",
     .Factor = PoundForce / SqYard},
    {.Unit = eptShortTonsPerSqFoot,
     .Name = "Tons (Short) per Sq Foot",
     .Abbrev = "t/ft²",
     .Factor = ShortTonForce / SqFoot},
    {.Unit = eptShortTonsPerSqInch,
     .Name = "Tons (Short) per Sq Inch",
     .Abbrev = "t/in²",
     .Factor = ShortTonForce / SqInch},
    {.Unit = eptTonsPerSqFoot,
     .Name = "Tons (Long) per Sq Foot",
     .Abbrev = "t/ft²",
     .Factor = LongTonForce / SqFoot},
    {.Unit = eptTonsPerSqInch,
     .Name = "Tons (Long) per Sq Inch",
     .Abbrev = "t/in²",
     .Factor = LongTonForce / SqInch},
    {.Unit = eptOuncesPerSqFoot,
     .Name = "Ounces per Sq Foot",
     .Abbrev = "oz/ft²",
     .Factor = OunceForce / SqFoot},
    {.Unit = eptOuncesPerSqYard,
     .Name = "Ounces per Sq Yard",
     .Abbrev = "oz/yd²",
     .Factor = OunceForce / SqYard},
    {.Unit = eptAtmospheresTechnical,
     .Name = "Atmospheres (Technical)",
     .Abbrev = "at",
     .Factor = StandardGravity * 10000},
    // The weight of a foot of air; the usual table holds the reciprocals of these two.
    {.Unit = eptFeetOfAir0C, .Name = "Feet of Air (0°C)", .Abbrev = "ft-air0", .Factor = 3.8640888L},
    {.Unit = eptFeetOfAir15C, .Name = "Feet of Air (15°C)", .Abbrev = "ft-air15", .Factor = 3.6622931L},
    {.Unit = eptFeetOfHead, .Name = "Feet of Head", .Abbrev = "ft-head", .Factor = 12 * InchOfWater},
    {.Unit = eptMetresOfHead,
     .Name = "Metres Of Head",
     .USName = "Meters of Head",
     .Abbrev = "m-head",
     .Factor = MetreOfWater},
    {.Unit = eptFeetOfMercury0C,
     .Name = "Feet of Mercury (0°C)",
     .Abbrev = "ftHg",
     .Factor = 12 * InchOfMercury},
};
// Makes the build fail, rather than a run, when the rows do not satisfy QORUnitsDense.
static_assert(QORUnitsDense(PressureRows));

} // namespace

// constinit forces constant initialization, so any other static initializer can use the table
// whatever the order; Held names eptPascals, the row whose Factor is 1.
constinit const TQORUnitTable QORPressureUnits{
    .Rows = PressureRows, .Held = eptPascals, .Dimension = dimensions::Pressure};

// Passes the table and a newly made resource object to the base; this constructor adds no state of
// its own.
TQORPressureConversion::TQORPressureConversion()
    : TQORMeasurementConversion(QORPressureUnits, std::make_unique<TQORPressureResources>()) {}

} // namespace qor
