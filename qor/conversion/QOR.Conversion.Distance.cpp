/*
 * Lists every distance unit with its names, abbreviation and factor to metres, adds singular words
 * for foot and inch and a composite feet-and-inches unit, and gathers all of it in
 * QORDistanceUnits. TQORDistanceConversion is built on that table and a distance resource object,
 * and its ParseFeetAndInches reads a composite entry through the base class's ParseComposite. The
 * composite pieces are built at compile time in the order FeetInches, then FeetInchesWords, then
 * DistanceComposites, because each uses the one before it.
 */
#include "QOR.Conversion.Distance.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Distance.h"

namespace qor {

namespace {

using namespace factors;

// The UK (Admiralty) nautical mile is 6080 ft; the telegraph nautical mile 6087 ft.
constexpr long double NauticalMileTelegraph = 6087 * Foot;

// A row's Factor is metres per unit. Several rows share a factor (microns and micrometres, mils
// and thous, rods, poles and perches, fermi and femtometres, US and international nautical miles)
// and several share an abbreviation (nmi, mi, ft, in, pi), so only the enum value tells them
// apart. Light units chain by time: 299792458 m a second, × 60 gives 17987547480 a minute, × 60 an
// hour, × 24 a day, and × 365.25 days gives 9460730472580800 m, against 9454254955488000 for 365
// days.
constexpr TQORUnitRow DistanceRows[] = {
    {.Unit = edtMetres, .Name = "Metres", .USName = "Meters", .Abbrev = "m", .Factor = 1},
    {.Unit = edtDecimetres, .Name = "Decimetres", .USName = "Decimeters", .Abbrev = "dm", .Factor = 0.1L},
    {.Unit = edtCentimetres, .Name = "Centimetres", .USName = "Centimeters", .Abbrev = "cm", .Factor = 0.01L},
    {.Unit = edtMillimetres,
     .Name = "Millimetres",
     .USName = "Millimeters",
     .Abbrev = "mm",
     .Factor = 0.001L},
    {.Unit = edtMicrons, .Name = "Microns", .Abbrev = "µ", .Factor = 1e-6L},
    {.Unit = edtMicrometres, .Name = "Micrometres", .USName = "Micrometers", .Abbrev = "µm", .Factor = 1e-6L},
    {.Unit = edtNanometres, .Name = "Nanometres", .USName = "Nanometers", .Abbrev = "nm", .Factor = 1e-9L},
    {.Unit = edtAngstroms, .Name = "Angstroms", .Abbrev = "Å", .Factor = 1e-10L},
    {.Unit = edtDecametres, .Name = "Decametres", .USName = "Decameters", .Abbrev = "dam", .Factor = 10},
    {.Unit = edtKilometres, .Name = "Kilometres", .USName = "Kilometers", .Abbrev = "km", .Factor = 1000},
    {.Unit = edtFeet, .Name = "Feet", .Abbrev = "ft", .Factor = Foot},
    {.Unit = edtInches, .Name = "Inches", .Abbrev = "in", .Factor = Inch},
    {.Unit = edtMils, .Name = "Mils", .Factor = Inch * 0.001L},
    {.Unit = edtThous, .Name = "Thous", .Factor = Inch * 0.001L},
    {.Unit = edtInchTenth, .Name = "Inch (Tenths of)", .Factor = Inch * 0.1L},
    {.Unit = edtInchSixteenth, .Name = "Inch (Sixteenths of)", .Factor = Inch / 16},
    {.Unit = edtInchThirtySecond, .Name = "Inch (Thirty-Seconds of)", .Factor = Inch / 32},
    {.Unit = edtInchSixtyFourth, .Name = "Inch (Sixty-Fourths of)", .Factor = Inch / 64},
    {.Unit = edtMicroinches, .Name = "Microinches", .Abbrev = "μin", .Factor = Inch / 1000000},
    {.Unit = edtYards, .Name = "Yards", .Abbrev = "yd", .Factor = Yard},
    {.Unit = edtMiles, .Name = "Miles", .Abbrev = "mi", .Factor = Mile},
    {.Unit = edtNauticalMilesUK, .Name = "Nautical Miles (UK)", .Abbrev = "nmi", .Factor = NauticalMileUK},
    {.Unit = edtNauticalMilesUS, .Name = "Nautical Miles (US)", .Abbrev = "nmi", .Factor = NauticalMile},
    {.Unit = edtNauticalMilesInt,
     .Name = "Nautical Miles (International)",
     .Abbrev = "nmi",
     .Factor = NauticalMile},
    {.Unit = edtNauticalMilesTelegraph,
     .Name = "Nautical Miles (Telegraphic)",
     .Abbrev = "nmi",
     .Factor = NauticalMileTelegraph},
    {.Unit = edtGeographicalMiles, .Name = "Geographical Miles", .Abbrev = "mi", .Factor = 1855.3248L},
    {.Unit = edtAdmiraltyMiles, .Name = "Admiralty Miles", .Abbrev = "mi", .Factor = 1853.184L},
    {.Unit = edtFurlongs, .Name = "Furlongs", .Abbrev = "fur", .Factor = 201.168L},
    {.Unit = edtChains, .Name = "Chains", .Factor = 20.1168L},
    {.Unit = edtEngChains, .Name = "Chains (Engineer)", .Factor = 30.48L},
    {.Unit = edtLinks, .Name = "Links", .Factor = 0.201168L},
    {.Unit = edtEngLinks, .Name = "Links (Engineer)", .Factor = 0.3048L},
    {.Unit = edtRods, .Name = "Rods", .Abbrev = "rd", .Factor = 5.0292L},
    {.Unit = edtPoles, .Name = "Poles", .Factor = 5.0292L},
    {.Unit = edtPerchesDist, .Name = "Perches", .Abbrev = "p", .Factor = 5.0292L},
    {.Unit = edtFathoms, .Name = "Fathoms", .Abbrev = "ftm", .Factor = 1.8288L},
    {.Unit = edtShackles12, .Name = "Shackles (12.5 Fathoms)", .Factor = 22.86L},
    {.Unit = edtShackles15, .Name = "Shackles (15 Fathoms)", .Factor = 27.432L},
    {.Unit = edtHands, .Name = "Hands", .Factor = 0.1016L},
    {.Unit = edtSpans, .Name = "Spans", .Factor = 0.2286L},
    {.Unit = edtFeetUSSurvey, .Name = "Feet (US Survey)", .Abbrev = "ft", .Factor = SurveyFoot},
    {.Unit = edtInchesUSSurvey, .Name = "Inches (US Survey)", .Abbrev = "in", .Factor = 100.0L / 3937},
    {.Unit = edtLeaguesUKLand, .Name = "Leagues (UK Land)", .Abbrev = "lea", .Factor = 4828.032L},
    {.Unit = edtLeaguesUKSea, .Name = "Leagues (UK Sea)", .Abbrev = "lea", .Factor = 3 * NauticalMileUK},
    {.Unit = edtLeaguesUS, .Name = "Leagues (US)", .Abbrev = "lea", .Factor = 5556},
    {.Unit = edtRomanMiles, .Name = "Roman Miles", .Abbrev = "mi", .Factor = 1479.4992L},
    {.Unit = edtRomanFeet, .Name = "Roman Feet", .Abbrev = "ft", .Factor = 0.29589984L},
    {.Unit = edtUnciae, .Name = "Unciae (Roman Inches)", .Factor = 0.02465832L},
    {.Unit = edtScottishMiles, .Name = "Scottish Miles", .Abbrev = "mi", .Factor = 1810.512L},
    {.Unit = edtIrishMiles, .Name = "Irish Miles", .Abbrev = "mi", .Factor = 2048.256L},
    {.Unit = edtCubitsCommon, .Name = "Cubits (Common)", .Factor = 0.4572L},
    {.Unit = edtCubitsRoman, .Name = "Cubits (Roman)", .Factor = 0.444L},
    {.Unit = edtCubitsGreek, .Name = "Cubits (Greek)", .Factor = 0.462L},
    {.Unit = edtCubitsShort, .Name = "Cubits (Short)", .Factor = 0.3302L},
    {.Unit = edtAstronomicalUnits, .Name = "Astronomical Units", .Abbrev = "a.u.", .Factor = 149597870700},
    {.Unit = edtLightYears, .Name = "Light Years", .Abbrev = "ly", .Factor = 9460730472580800},
    {.Unit = edtLightYears365, .Name = "Light Years (365 Days)", .Abbrev = "ly", .Factor = 9454254955488000},
    {.Unit = edtLightMilliseconds, .Name = "Light Milliseconds", .Abbrev = "lms", .Factor = 299792.458L},
    {.Unit = edtLightMicroseconds, .Name = "Light Microseconds", .Abbrev = "lµs", .Factor = 299.792458L},
    {.Unit = edtLightSeconds, .Name = "Light Seconds", .Abbrev = "ls", .Factor = 299792458},
    {.Unit = edtLightMinutes, .Name = "Light Minutes", .Abbrev = "lmin", .Factor = 17987547480},
    {.Unit = edtLightHours, .Name = "Light Hours", .Abbrev = "lhr", .Factor = 1079252848800},
    {.Unit = edtLightDays, .Name = "Light Days", .Abbrev = "ld", .Factor = 25902068371200},
    {.Unit = edtParsecs, .Name = "Parsecs", .Abbrev = "pc", .Factor = 3.08567758146719e16L},
    {.Unit = edtPoints, .Name = "Points", .Abbrev = "pt", .Factor = 127.0L / 360000},
    {.Unit = edtPicas, .Name = "Picas", .Abbrev = "pi", .Factor = 127.0L / 30000},
    {.Unit = edtPouces, .Name = "Pouces", .Abbrev = "po", .Factor = 0.02706878L},
    {.Unit = edtPieds, .Name = "Pieds de roi", .Abbrev = "pi", .Factor = 0.32482536L},
    {.Unit = edtBarleycorn, .Name = "Barleycorns", .Factor = 127.0L / 15000},
    {.Unit = edtParisPoint, .Name = "Paris Points", .Factor = 1.0L / 150},
    {.Unit = edtSmoots, .Name = "Smoots", .Factor = 1.7018L},
    {.Unit = edtPicometres, .Name = "Picometres", .USName = "Picometers", .Abbrev = "pm", .Factor = 1e-12L},
    {.Unit = edtFemtometres,
     .Name = "Femtometres",
     .USName = "Femtometers",
     .Abbrev = "fm",
     .Factor = 1e-15L},
    {.Unit = edtFermi, .Name = "Fermi", .Abbrev = "fm", .Factor = 1e-15L},
    {.Unit = edtBohrRadius, .Name = "Bohr Radii", .Abbrev = "a0", .Factor = 5.2917721067e-11L},
    {.Unit = edtMegaparsecs, .Name = "Megaparsecs", .Abbrev = "Mpc", .Factor = 3.08567758146719e22L},
    {.Unit = edtGigaparsecs, .Name = "Gigaparsecs", .Abbrev = "Gpc", .Factor = 3.08567758146719e25L},
    {.Unit = edtMilesUSSurvey, .Name = "Miles (US Survey)", .Abbrev = "mi", .Factor = 6336000.0L / 3937},
    {.Unit = edtEarthRadii, .Name = "Earth Radii", .Factor = 6371000},
    {.Unit = edtOlympicPoolLengths, .Name = "Olympic Pools", .Abbrev = "pools", .Factor = 50},
    {.Unit = edtCanadianFootballFieldLengths,
     .Name = "Football Field lengths (CAN)",
     .Abbrev = "CanFields",
     .Factor = 137.16L},
    {.Unit = edtCanadianFootballFieldWidths,
     .Name = "Football Field Widths (CAN)",
     .Abbrev = "CanFieldsW",
     .Factor = 59.436L},
    {.Unit = edtUSFootballFieldLengths,
     .Name = "Football Field Lengths (US)",
     .Abbrev = "USFields",
     .Factor = 109.728L},
    {.Unit = edtUSFootballFieldWidths,
     .Name = "Football Field Widths (US)",
     .Abbrev = "USFieldsW",
     .Factor = 48.768L},
    {.Unit = edtEmpireStateBuildings,
     .Name = "Empire State Buildings",
     .Abbrev = "EmpireBldg",
     .Factor = 443.1792L},
    {.Unit = edtOlympicSoccerFieldLengths,
     .Name = "Olympic Soccer Field Lengths",
     .Abbrev = "SFields",
     .Factor = 105},
    {.Unit = edtOlympicSoccerFieldWidths,
     .Name = "Olympic Soccer Field Widths",
     .Abbrev = "SFieldsW",
     .Factor = 68},
    {.Unit = edtCricketPitches, .Name = "Cricket Pitches", .Abbrev = "pitches", .Factor = 20.1168L},
    {.Unit = edtGolfBallDiameters, .Name = "Golf Balls", .Abbrev = "GBalls", .Factor = GolfBallDiameter},
    {.Unit = edtPingPongBallDiameters, .Name = "Ping Pong Balls", .Abbrev = "PPBalls", .Factor = 0.04L},
    {.Unit = edtPlanckLengths, .Name = "Planck Lengths", .Abbrev = "lP", .Factor = 1.616229e-35L},
    {.Unit = edtEarthRadiiEquatorial, .Name = "Earth Radii (Equatorial)", .Factor = 6378137},
    {.Unit = edtEarthRadiiPolar, .Name = "Earth Radii (Polar)", .Factor = 6356752},
    {.Unit = edtLunaRadiiEquatorial, .Name = "Luna Radii (Equatorial)", .Factor = 1738100},
    {.Unit = edtLunaRadiiPolar, .Name = "Luna Radii (Polar)", .Factor = 1736000},
    {.Unit = edtMarsRadiiEquatorial, .Name = "Mars Radii (Equatorial)", .Factor = 3396200},
    {.Unit = edtMarsRadiiPolar, .Name = "Mars Radii (Polar)", .Factor = 3376200},
    {.Unit = edtSunToMars, .Name = "Sun to Mars", .Factor = 227900000000},
    {.Unit = edtVenusRadiiEquatorial, .Name = "Venus Radii (Equatorial)", .Factor = 6051800},
    {.Unit = edtVenusRadiiPolar, .Name = "Venus Radii (Polar)", .Factor = 6051800},
    {.Unit = edtSunToVenus, .Name = "Sun to Venus", .Factor = 108200000000},
    {.Unit = edtLiDist1930, .Name = "Li (1930)", .Factor = 500},
    {.Unit = edtChiDist1930, .Name = "Chi (1930)", .Factor = 1.0L / 3},
    {.Unit = edtCunDist1930, .Name = "Cun (1930)", .Factor = 1.0L / 30},
};
// Checked when compiling: a row table that fails QORUnitsDense does not build.
static_assert(QORUnitsDense(DistanceRows));

// The singular names, which the unit names (plural) do not cover.
constexpr TQORUnitWord DistanceWords[] = {
    {" foot", edtFeet}, {"foot", edtFeet}, {" inch", edtInches}, {"inch", edtInches}};

// One composite unit made of feet and inches, 12 inches to the foot, with ' and " marking the two
// parts. Its .Unit is edtFeetInches from TQORCompositeDistance, while .Parts holds plain
// TQORDistance values, so the two enums must not be mixed up.
constexpr TQORCompositeRow FeetInches{
    .Unit = edtFeetInches, .Parts = {edtFeet, edtInches}, .Ratios = {12}, .Markers = {"'", "\""}};
// Derived at compile time by QORCompositeWords from the composite and the singular spellings in
// DistanceWords. Being a named constant at namespace scope, it exists for the whole run of the
// program.
constexpr auto FeetInchesWords = QORCompositeWords(FeetInches, DistanceWords);

// The composite as stored in the table, with those words attached by QORWithWords; its only row is
// the one whose .Unit is edtFeetInches.
constexpr TQORCompositeRow DistanceComposites[] = {QORWithWords(FeetInches, FeetInchesWords)};

} // namespace

// Constant-initialized like the other unit tables, so other translation units can read it during
// static initialization. Held is metres, the row with factor 1, and the dimension is plain length.
// Composites carries the feet-and-inches row beside the plain rows.
constinit const TQORUnitTable QORDistanceUnits{.Rows = DistanceRows,
                                               .Composites = DistanceComposites,
                                               .Held = edtMetres,
                                               .Dimension = dimensions::Length};

// Passes the table and a new TQORDistanceResources to the base class; SetDistance, GetDistance and
// DoubleToFeetInchesStr then work through that base.
TQORDistanceConversion::TQORDistanceConversion()
    : TQORMeasurementConversion(QORDistanceUnits, std::make_unique<TQORDistanceResources>()) {}

// Reads S as the feet-and-inches composite through the base class's ParseComposite.
void TQORDistanceConversion::ParseFeetAndInches(std::string_view S, double& Feet, double& Inches) const {
    // Feet and Inches are passed in the order FeetInches.Parts lists them: feet first, then
    // inches.
    QORUnpackParts(ParseComposite(edtFeetInches, S), Feet, Inches);
}

} // namespace qor
