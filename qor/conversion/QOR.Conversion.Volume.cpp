/*
 * Defines the volume unit table: one row per TQORVolume unit in enum order, with names,
 * abbreviation and a factor in cubic metres per unit, cubic metres being the held unit. Factors
 * are plain literals, shared constants from the factors namespace, or whole multiples of a few
 * base measures declared here, so related units stay consistent with one another. A compile-time
 * check runs over the rows because conversion looks rows up directly by unit number.
 * TQORVolumeConversion binds the table to its language resources and inherits all conversion and
 * parsing.
 */
#include "QOR.Conversion.Volume.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Volume.h"

namespace qor {

namespace {

using namespace factors;

// Cubic metres per UK pint. The UK quart rows double it, giving 0.0011365225 m³.
constexpr long double PintUK = 0.00056826125L;
constexpr long double PintUS = 0.000473176473L;
// Cubic metres per US dry pint. The US dry quart row doubles it.
constexpr long double PintUSDry = 0.0005506104713575L;
// Cubic metres per US dry gallon. The US peck is 2 of these and the US bushel 8.
constexpr long double GallonUSDry = 0.00440488377086L;
// Teaspoon sizes in cubic metres; the metric one is 5 ml. Dessertspoon rows take 2 teaspoons and
// tablespoon rows 3 or 4, depending on the row.
constexpr long double TeaspoonUS = 4.92892159375e-6L;
constexpr long double TeaspoonUK = 3.5516328125e-6L;
constexpr long double TeaspoonMetric = 5e-6L;
// This is an exact fraction of a cubic metre, and the Roman rows scale it by whole counts. For
// example, the sextarius is 48 × 17/1536000 = 0.00053125 m³ and the amphora, 2304 ligulae, is
// 0.0255 m³.
constexpr long double Ligula = 17.0L / 1536000; // Roman spoonful; the larger Roman measures are multiples
// Diameter in metres, passed to BallVolume just like the shared GolfBallDiameter.
constexpr long double PingPongBallDiameter = 0.04L;

// Sphere volume π·d³/6, in the cube of the diameter's unit. It is constexpr so table rows can call
// it. For 0.04 m it gives 6.4e-5 × π/6 ≈ 3.351e-5 m³.
constexpr long double BallVolume(long double Diameter) {
    return Pi / 6 * Diameter * Diameter * Diameter;
}

// Rows are indexed by unit number, so row n must describe enumerator n, and Factor is cubic metres
// per one unit. Several rows share an abbreviation such as pt, gal or bbl, so only the name tells
// them apart. Rows given no USName or Abbrev leave those fields empty. When composite text is
// read, an empty abbreviation is skipped; in AbbrevList with SubsUnit set, it is replaced by the
// unit's name.
constexpr TQORUnitRow VolumeRows[] = {
    {.Unit = evtCubicMetres, .Name = "Cubic Metres", .USName = "Cubic Meters", .Abbrev = "m³", .Factor = 1},
    {.Unit = evtCubicCentimetres,
     .Name = "Cubic Centimetres",
     .USName = "Cubic Centimeters",
     .Abbrev = "cm³",
     .Factor = 1e-6L},
    {.Unit = evtCubicMillimetres,
     .Name = "Cubic Millimetres",
     .USName = "Cubic Millimeters",
     .Abbrev = "mm³",
     .Factor = 1e-9L},
    {.Unit = evtCubicDecimetres,
     .Name = "Cubic Decimetres",
     .USName = "Cubic Decimeters",
     .Abbrev = "dm³",
     .Factor = 0.001L},
    {.Unit = evtCubicMicrons, .Name = "Cubic Microns", .Abbrev = "µ³", .Factor = 1e-18L},
    {.Unit = evtLitres, .Name = "Litres", .USName = "Liters", .Abbrev = "l", .Factor = 0.001L},
    {.Unit = evtDeciLitres, .Name = "Decilitres", .USName = "Deciliters", .Abbrev = "dl", .Factor = 0.0001L},
    {.Unit = evtCentilitres, .Name = "Centilitres", .USName = "Centiliters", .Abbrev = "cl", .Factor = 1e-5L},
    {.Unit = evtMillilitres, .Name = "Millilitres", .USName = "Milliliters", .Abbrev = "ml", .Factor = 1e-6L},
    {.Unit = evtMicrolitres, .Name = "Microlitres", .USName = "Microliters", .Abbrev = "μl", .Factor = 1e-9L},
    {.Unit = evtDecalitres, .Name = "Decalitres", .USName = "Decaliters", .Abbrev = "daL", .Factor = 0.01L},
    {.Unit = evtHectolitres, .Name = "Hectolitres", .USName = "Hectoliters", .Abbrev = "hl", .Factor = 0.1L},
    {.Unit = evtKilolitres, .Name = "Kilolitres", .USName = "Kiloliters", .Abbrev = "kl", .Factor = 1},
    {.Unit = evtCubicInches, .Name = "Cubic Inches", .Abbrev = "in³", .Factor = 1.6387064e-5L},
    {.Unit = evtCubicFeet, .Name = "Cubic Feet", .Abbrev = "ft³", .Factor = 0.028316846592L},
    {.Unit = evtCubicYards, .Name = "Cubic Yards", .Abbrev = "yd³", .Factor = 0.764554857984L},
    {.Unit = evtCubicFathoms, .Name = "Cubic Fathoms", .Abbrev = "ftm³", .Factor = 6.116438863872L},
    {.Unit = evtPintsUK, .Name = "Pints (UK)", .Abbrev = "pt", .Factor = PintUK},
    {.Unit = evtPintsUS, .Name = "Pints (US)", .Abbrev = "pt", .Factor = PintUS},
    {.Unit = evtPintsUKDry, .Name = "Pints (UK Dry)", .Abbrev = "pt", .Factor = PintUK},
    {.Unit = evtPintsUSDry, .Name = "Pints (US Dry)", .Abbrev = "pt", .Factor = PintUSDry},
    {.Unit = evtQuartsUK, .Name = "Quarts (UK)", .Abbrev = "qt", .Factor = PintUK * 2},
    {.Unit = evtQuartsUS, .Name = "Quarts (US)", .Abbrev = "qt", .Factor = PintUS * 2},
    {.Unit = evtQuartsUKDry, .Name = "Quarts (UK Dry)", .Abbrev = "qt", .Factor = PintUK * 2},
    {.Unit = evtQuartsUSDry, .Name = "Quarts (US Dry)", .Abbrev = "qt", .Factor = PintUSDry * 2},
    {.Unit = evtGallonsUK, .Name = "Gallons (UK)", .Abbrev = "gal", .Factor = GallonUK},
    {.Unit = evtGallonsUS, .Name = "Gallons (US)", .Abbrev = "gal", .Factor = GallonUS},
    {.Unit = evtGallonsUKDry, .Name = "Gallons (UK Dry)", .Abbrev = "gal", .Factor = GallonUK},
    {.Unit = evtGallonsUSDry, .Name = "Gallons (US Dry)", .Abbrev = "gal", .Factor = GallonUSDry},
    {.Unit = evtMegaGallonsUK, .Name = "MegaGallons (UK)", .Abbrev = "Mgal", .Factor = GallonUK * 1000000},
    {.Unit = evtMegaGallonsUS, .Name = "Megagallons (US)", .Abbrev = "Mgal", .Factor = GallonUS * 1000000},
    {.Unit = evtFluidOuncesUK, .Name = "Fluid Ounces (UK)", .Abbrev = "fl oz", .Factor = FluidOunceUK},
    {.Unit = evtFluidOuncesUS, .Name = "Fluid Ounces (US)", .Abbrev = "fl oz", .Factor = FluidOunceUS},
    {.Unit = evtGillsUK, .Name = "Gills (UK)", .Abbrev = "gi", .Factor = FluidOunceUK * 5},
    {.Unit = evtGillsUS, .Name = "Gills (US)", .Abbrev = "gi", .Factor = FluidOunceUS * 4},
    {.Unit = evtFluidDramsUK, .Name = "Fluid Drams (UK)", .Abbrev = "fl dr", .Factor = FluidOunceUK * 0.125L},
    {.Unit = evtFluidDramsUS, .Name = "Fluid Drams (US)", .Abbrev = "fl dr", .Factor = FluidOunceUS * 0.125L},
    {.Unit = evtTeaspoonsUS, .Name = "Teaspoons (US)", .Abbrev = "tsp", .Factor = TeaspoonUS},
    {.Unit = evtTeaspoonsUK, .Name = "Teaspoons (UK)", .Abbrev = "tsp", .Factor = TeaspoonUK},
    {.Unit = evtTeaspoonsMetric, .Name = "Teaspoons (Metric)", .Abbrev = "tsp", .Factor = TeaspoonMetric},
    {.Unit = evtDessertspoonsUS, .Name = "Dessertspoons (US)", .Abbrev = "dsp", .Factor = TeaspoonUS * 2},
    {.Unit = evtDessertspoonsUK, .Name = "Dessertspoons (UK)", .Abbrev = "dsp", .Factor = TeaspoonUK * 2},
    {.Unit = evtDessertspoonsMetric,
     .Name = "Dessertspoons (Metric)",
     .Abbrev = "dsp",
     .Factor = TeaspoonMetric * 2},
    {.Unit = evtTablespoonsUS, .Name = "Tablespoons (US)", .Abbrev = "tbsp", .Factor = TeaspoonUS * 3},
    {.Unit = evtTablespoonsUK, .Name = "Tablespoons (UK)", .Abbrev = "tbsp", .Factor = TeaspoonUK * 4},
    {.Unit = evtTablespoonsMetricAus,
     .Name = "Tablespoons (Metric Australia)",
     .Abbrev = "tbsp",
     .Factor = TeaspoonMetric * 4},
    {.Unit = evtTablespoonsMetricOther,
     .Name = "Tablespoons (Metric Other)",
     .Abbrev = "tbsp",
     .Factor = TeaspoonMetric * 3},
    {.Unit = evtCupsMetric, .Name = "Cups (Metric)", .Abbrev = "c", .Factor = 0.00025L},
    {.Unit = evtCupsUS, .Name = "Cups (US)", .Abbrev = "c", .Factor = 0.0002365882365L},
    {.Unit = evtCupsUS12, .Name = "Cups (US 12 Oz)", .Abbrev = "c", .Factor = 0.00035488235475L},
    {.Unit = evtCupsCanada, .Name = "Cups (Canada)", .Abbrev = "c", .Factor = 0.0002273045L},
    {.Unit = evtCupsUK, .Name = "Cups (UK)", .Abbrev = "c", .Factor = 0.000284130625L},
    {.Unit = evtPecksUK, .Name = "Pecks (UK)", .Abbrev = "pk", .Factor = GallonUK * 2},
    {.Unit = evtPecksUS,
     .Name = "Pecks (US)",
     .USName = "Peck (US)",
     .Abbrev = "pk",
     .Factor = GallonUSDry * 2},
    {.Unit = evtBushelsUK, .Name = "Bushels (UK)", .Abbrev = "bu", .Factor = GallonUK * 8},
    {.Unit = evtBushelsUS, .Name = "Bushels (US)", .Abbrev = "bu", .Factor = GallonUSDry * 8},
    {.Unit = evtBarrelsOil, .Name = "Barrels (Oil)", .Abbrev = "bbl", .Factor = 0.158987294928L},
    {.Unit = evtBarrelsLiquid, .Name = "Barrels (Liquid)", .Abbrev = "bbl", .Factor = 0.119240471196L},
    {.Unit = evtBarrelsBeerUS, .Name = "Barrels (US Beer)", .Abbrev = "bbl", .Factor = 0.117347765304L},
    {.Unit = evtBarrelsBeerUK, .Name = "Barrels (UK Beer)", .Abbrev = "bbl", .Factor = 0.16365924L},
    {.Unit = evtBarrelsWineUK, .Name = "Barrels (UK Wine)", .Abbrev = "bbl", .Factor = 0.1193348625L},
    {.Unit = evtBarrelsDry, .Name = "Barrels (Dry)", .Abbrev = "bbl", .Factor = 0.115627123584L},
    {.Unit = evtKegsBeerUS, .Name = "Kegs (US Beer)", .Factor = 0.058673882652L},
    {.Unit = evtKegsWineUS, .Name = "Kegs (US Wine)", .Factor = 0.045424941408L},
    {.Unit = evtKegsBeerUK, .Name = "Kegs (UK Beer)", .Factor = 0.05000699L},
    {.Unit = evtKegs25, .Name = "Kegs (25 Litre)", .USName = "Kegs (25 Liter)", .Factor = 0.025L},
    {.Unit = evtKegs50, .Name = "Kegs (50 Litre)", .USName = "Kegs (50 Liter)", .Factor = 0.05L},
    {.Unit = evtFirkinsBeer, .Name = "Firkins (Beer)", .Factor = 0.04091481L},
    {.Unit = evtKilderkinsBeer, .Name = "Kilderkins (Beer)", .Factor = 0.08182962L},
    {.Unit = evtHogsheadsBeer, .Name = "Hogsheads (Beer)", .Factor = 0.24548886L},
    {.Unit = evtAcreFeet, .Name = "Acre-Feet", .Abbrev = "ac-ft", .Factor = 1233.48183754752L},
    {.Unit = evtAcreInches, .Name = "Acre-Inches", .Abbrev = "ac-in", .Factor = 102.79015312896L},
    {.Unit = evtCongiiUK, .Name = "Congii (UK)", .Factor = GallonUK},
    {.Unit = evtLigulae, .Name = "Ligulae", .Factor = Ligula},
    {.Unit = evtAcetabula, .Name = "Acetabula", .Factor = Ligula * 6},
    {.Unit = evtHeminae, .Name = "Heminae", .Factor = Ligula * 24},
    {.Unit = evtSextarii, .Name = "Sextarii", .Factor = Ligula * 48},
    {.Unit = evtCongii, .Name = "Congii (Roman)", .Factor = Ligula * 288},
    {.Unit = evtModii, .Name = "Modii", .Factor = Ligula * 768},
    {.Unit = evtUrnae, .Name = "Urnae", .Factor = Ligula * 1152},
    {.Unit = evtAmphorae, .Name = "Amphorae (Roman)", .Factor = Ligula * 2304},
    {.Unit = evtSuperFeet, .Name = "Super Feet", .Abbrev = "super ft", .Factor = 0.002359737216L},
    {.Unit = evtBoardFeet, .Name = "Board Feet", .Abbrev = "bd ft", .Factor = 0.002359737216L},
    {.Unit = evtDropsWater, .Name = "Drops (Water)", .Abbrev = "gtt", .Factor = 5e-8L},
    {.Unit = evtDropsThick, .Name = "Drops (Thick Fluid)", .Abbrev = "gtt", .Factor = 1.0L / 12000000},
    {.Unit = evtOlympicPoolVolumes, .Name = "Olympic Pools", .Abbrev = "pools", .Factor = 2500},
    {.Unit = evtGolfBallVolumes,
     .Name = "Golf Balls",
     .Abbrev = "GBalls",
     .Factor = BallVolume(GolfBallDiameter)},
    {.Unit = evtPingPongBallVolumes,
     .Name = "Ping Pong Balls",
     .Abbrev = "PPBalls",
     .Factor = BallVolume(PingPongBallDiameter)},
    {.Unit = evtCubicKilometres,
     .Name = "Cubic Kilometres",
     .USName = "Cubic Kilometers",
     .Abbrev = "km³",
     .Factor = 1000000000},
    {.Unit = evtCubicMiles, .Name = "Cubic Miles", .Abbrev = "mi³", .Factor = Mile * Mile * Mile},
    {.Unit = evtEarthVolumes, .Name = "Earth Volumes", .Factor = 1.08321e21L},
    {.Unit = evtLunaVolumes, .Name = "Luna Volumes", .Factor = 2.1968e19L},
    {.Unit = evtMarsVolumes, .Name = "Mars Volumes", .Factor = 1.6318e20L},
    {.Unit = evtVenusVolumes, .Name = "Venus Volumes", .Factor = 9.2843e20L},
    {.Unit = evtShengVol1930, .Name = "Sheng (1930)", .Factor = 0.001L},
};
// The shared conversion code indexes Rows directly by unit number (see Row and ConvertingRow). Row
// order therefore has to match the enum, and QORUnitsDense is evaluated over the rows when
// compiling.
static_assert(QORUnitsDense(VolumeRows));

} // namespace

// Held names the unit with factor 1, the one in which the conversion stores its value. constinit
// makes the table a compile-time constant, so it is ready before any dynamic static
// initialisation.
constinit const TQORUnitTable QORVolumeUnits{
    .Rows = VolumeRows, .Held = evtCubicMetres, .Dimension = dimensions::Volume};

// The table sets no composites, so every unit number here is a simple row. The resources object
// supplies the per-language names and abbreviations.
TQORVolumeConversion::TQORVolumeConversion()
    : TQORMeasurementConversion(QORVolumeUnits, std::make_unique<TQORVolumeResources>()) {}

} // namespace qor
