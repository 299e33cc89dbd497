/*
 * Defines the area unit table and builds the conversion class on it. The table has sixty rows in
 * TQORArea order, each with a name, an optional US spelling, an optional abbreviation and a
 * Factor. Factors are measured against square metres, whose row has Factor 1. A few local
 * constants feed several rows, so related units stay consistent with one another. The table is
 * published as QORAreaUnits with square metres as the held unit, and the conversion constructor
 * hands it, with a fresh resource object, to the TQORMeasurementConversion base.
 */
#include "QOR.Conversion.Area.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Area.h"

namespace qor {

namespace {

using namespace factors;

// Four rows derive from this value: square miles and sections use it as is, a township is 36 of it
// and a homestead a quarter of it, so changing it moves all four together.
constexpr long double SquareMile = 2589988.110336L;
// The area of a circle one mil (a thousandth of an inch) across.
constexpr long double CircularMil = Pi / 4 * (Inch / 1000) * (Inch / 1000);
// One tsubo is the area of a square of 6 shaku (10/33 m): 400/121 m²; tatami is half of it.
constexpr long double Tsubo = 400.0L / 121;

// Several rows are aliases with identical factors: centiares and square metres (1), square microns
// and square micrometres (1e-12), and perches, square perches, square rods and square poles (one
// shared value). The US survey rows reuse the international abbreviations (in², ft², mi², ac), so
// an abbreviation alone does not pick out one unit. Derived rows trace as follows: a tatami is
// Tsubo / 2 = 200/121 ≈ 1.653, an MCM is 1000 circular mils, and a rood is a quarter of Acre. Rows
// that give no Abbrev or USName leave those fields at their defaults.
constexpr TQORUnitRow AreaRows[] = {
    {.Unit = eatSqMetres, .Name = "Square Metres", .USName = "Square Meters", .Abbrev = "m²", .Factor = 1},
    {.Unit = eatSqCentimetres,
     .Name = "Square Centimetres",
     .USName = "Square Centimeters",
     .Abbrev = "cm²",
     .Factor = 0.0001L},
    {.Unit = eatSqMillimetres,
     .Name = "Square Millimetres",
     .USName = "Square Millimeters",
     .Abbrev = "mm²",
     .Factor = 1e-6L},
    {.Unit = eatSqKilometres,
     .Name = "Square Kilometres",
     .USName = "Square Kilometers",
     .Abbrev = "km²",
     .Factor = 1000000},
    {.Unit = eatHectares, .Name = "Hectares", .Abbrev = "ha", .Factor = 10000},
    {.Unit = eatAres, .Name = "Ares", .Factor = 100},
    {.Unit = eatSqMicrons, .Name = "Square Microns", .Abbrev = "μ²", .Factor = 1e-12L},
    {.Unit = eatSqFeet, .Name = "Square Feet", .Abbrev = "ft²", .Factor = 0.09290304L},
    {.Unit = eatSqInches, .Name = "Square Inches", .Abbrev = "in²", .Factor = 0.00064516L},
    {.Unit = eatSqYards, .Name = "Square Yards", .Abbrev = "yd²", .Factor = 0.83612736L},
    {.Unit = eatSqMiles, .Name = "Square Miles", .Abbrev = "mi²", .Factor = SquareMile},
    {.Unit = eatSections, .Name = "Sections", .Factor = SquareMile},
    {.Unit = eatTownships, .Name = "Townships", .Abbrev = "Twp", .Factor = SquareMile * 36},
    {.Unit = eatAcres, .Name = "Acres", .Abbrev = "ac", .Factor = Acre},
    {.Unit = eatRoods, .Name = "Roods", .Factor = Acre * 0.25L},
    {.Unit = eatPerches, .Name = "Perches", .Factor = 25.29285264L},
    {.Unit = eatSqPerches, .Name = "Square Perches", .Factor = 25.29285264L},
    {.Unit = eatSqRods, .Name = "Square Rods", .Abbrev = "rd²", .Factor = 25.29285264L},
    {.Unit = eatSqPoles, .Name = "Square Poles", .Factor = 25.29285264L},
    {.Unit = eatSqChains, .Name = "Square Chains", .Abbrev = "ch²", .Factor = 404.68564224L},
    {.Unit = eatSqLinks, .Name = "Square Links", .Factor = 0.040468564224L},
    {.Unit = eatSqFurlongs, .Name = "Square Furlongs", .Abbrev = "fur²", .Factor = 40468.564224L},
    {.Unit = eatSqFathoms, .Name = "Square Fathoms", .Abbrev = "ftm²", .Factor = 3.34450944L},
    {.Unit = eatCircularMils, .Name = "Circular Mils", .Abbrev = "CM", .Factor = CircularMil},
    {.Unit = eatSqMils, .Name = "Square Mils", .Abbrev = "mils²", .Factor = 6.4516e-10L},
    {.Unit = eatDunams, .Name = "Dunams", .Factor = 1000},
    {.Unit = eatTsubo, .Name = "Tsubo", .Factor = Tsubo},
    {.Unit = eatTatami, .Name = "Tatami", .Factor = Tsubo / 2},
    {.Unit = eatPyong, .Name = "Pyong (Korea)", .Factor = 3.3058L},
    {.Unit = eatPing, .Name = "Ping (Taiwan)", .Factor = 3.305L},
    {.Unit = eatWah, .Name = "Wah (Thai)", .Factor = 4},
    {.Unit = eatNgan, .Name = "Ngan (Thai)", .Factor = 400},
    {.Unit = eatRai, .Name = "Rai (Thai)", .Factor = 1600},
    {.Unit = eatCentsArea, .Name = "Cents (India)", .Factor = Acre * 0.01L},
    {.Unit = eatMCM, .Name = "MCM", .Abbrev = "MCM", .Factor = CircularMil * 1000},
    {.Unit = eatCentiares, .Name = "Centiares", .Abbrev = "ca", .Factor = 1},
    {.Unit = eatDeciares, .Name = "Deciares", .Abbrev = "da", .Factor = 10},
    {.Unit = eatDecares, .Name = "Decares", .Abbrev = "daa", .Factor = 1000},
    {.Unit = eatSqMicrometres,
     .Name = "Square Micrometres",
     .USName = "SquareMicrometers",
     .Abbrev = "µm²",
     .Factor = 1e-12L},
    {.Unit = eatSqNanometres,
     .Name = "Square Nanometres",
     .USName = "Square Nanometers",
     .Abbrev = "nm²",
     .Factor = 1e-18L},
    {.Unit = eatSqPicometres,
     .Name = "Square Picometres",
     .USName = "Square Picometers",
     .Abbrev = "pm²",
     .Factor = 1e-24L},
    {.Unit = eatSqFemtometres,
     .Name = "Square Femtometres",
     .USName = "Square Femtometers",
     .Abbrev = "fm²",
     .Factor = 1e-30L},
    {.Unit = eatBarns, .Name = "Barns", .Abbrev = "b", .Factor = 1e-28L},
    {.Unit = eatSqInchesUSSurvey,
     .Name = "Square Inches (US Survey)",
     .Abbrev = "in²",
     .Factor = 10000.0L / 15499969},
    {.Unit = eatSqFeetUSSurvey,
     .Name = "Square Feet (US Survey)",
     .Abbrev = "ft²",
     .Factor = 1440000.0L / 15499969},
    {.Unit = eatSqMilesUSSurvey,
     .Name = "Square Miles (US Survey)",
     .Abbrev = "mi²",
     .Factor = SurveyMile * SurveyMile},
    {.Unit = eatAcresUSSurvey,
     .Name = "Acres (US Survey)",
     .Abbrev = "ac",
     .Factor = 43560 * SurveyFoot * SurveyFoot},
    {.Unit = eatCanadianFootballFieldAreas,
     .Name = "Football Fields (CAN)",
     .Abbrev = "CanFields",
     .Factor = 8152.24176L},
    {.Unit = eatUSFootballFieldAreas,
     .Name = "Football Fields (US)",
     .Abbrev = "USFields",
     .Factor = 5351.215104L},
    {.Unit = eatOlympicSoccerFieldAreas,
     .Name = "Olympic Soccer Fields",
     .Abbrev = "SFields",
     .Factor = 7140},
    {.Unit = eatHomesteads, .Name = "Homesteads", .Abbrev = "hstd", .Factor = SquareMile * 0.25L},
    {.Unit = eatPlanckAreas, .Name = "Planck Areas", .Abbrev = "aP", .Factor = 2.612196180441e-70L},
    {.Unit = eatPaperA3, .Name = "Paper A3", .Abbrev = "A3", .Factor = 0.12474L},
    {.Unit = eatPaperA4, .Name = "Paper A4", .Abbrev = "A4", .Factor = 0.06237L},
    {.Unit = eatPaperA5, .Name = "Paper A5", .Abbrev = "A5", .Factor = 0.03108L},
    {.Unit = eatPaperLegal, .Name = "Paper Legal", .Abbrev = "Legal", .Factor = 0.07677404L},
    {.Unit = eatPaperLetter, .Name = "Paper Letter", .Abbrev = "Letter", .Factor = 0.06032246L},
    {.Unit = eatPaperFoolscap, .Name = "Paper Foolscap", .Abbrev = "Foolscap", .Factor = 0.06709664L},
    {.Unit = eatMuArea1930, .Name = "Mu (1930)", .Factor = 2000.0L / 3},
    {.Unit = eatQingArea1930, .Name = "Qing (1930)", .Factor = 200000.0L / 3},
};
// The sixty rows match the sixty TQORArea values one for one and in order, which is also the
// Simple count the catalogue gives for Area; the build stops if QORUnitsDense rejects the table.
static_assert(QORUnitsDense(AreaRows));

} // namespace

// constinit makes this a compile-time constant, so it is ready before any dynamic initializer
// could create a conversion object.
constinit const TQORUnitTable QORAreaUnits{
    .Rows = AreaRows, .Held = eatSqMetres, .Dimension = dimensions::Area};

// Every instance shares QORAreaUnits but owns its own resources object.
TQORAreaConversion::TQORAreaConversion()
    : TQORMeasurementConversion(QORAreaUnits, std::make_unique<TQORAreaResources>()) {}

} // namespace qor
