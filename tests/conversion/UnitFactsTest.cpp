// Conversions checked against outside facts and along definition chains, for every table of this area.
#include "QOR.Conversion.Area.h"
#include "QOR.Conversion.Catalogue.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Volume.h"
#include "UnitFactTable.h"

#include <gtest/gtest.h>

#include <numbers>

namespace qor {
namespace {

// Pi is used by the circular-mil and ping-pong-ball rows.
constexpr double Pi = std::numbers::pi;
// The US survey foot in metres is about 0.3048006, a little over the international 0.3048; the
// survey-foot test below compares against this exact double.
constexpr double SurveyFoot = 1200.0 / 3937;

// ExpectConvertsBothWays checks each row forward and back within 1e-14 of the expected magnitude,
// about 1.6e-11 m for the 1609.344 m mile. Expected is therefore written as the defining
// arithmetic (1 / 2.54e-8, 400.0 / 121) rather than a rounded decimal. UnitFactName replaces every
// byte that is not a letter or digit with an underscore, so names must stay unique after that.
const TQORUnitFact Facts[] = {
    // Distance: international yard and pound (1959) and its chains.
    {"MileIs1609point344Metres", ectDistance, edtMiles, 1, edtMetres, 1609.344},
    {"MileIsEightFurlongs", ectDistance, edtMiles, 1, edtFurlongs, 8},
    {"FurlongIsTenChains", ectDistance, edtFurlongs, 1, edtChains, 10},
    {"ChainIsHundredLinks", ectDistance, edtChains, 1, edtLinks, 100},
    {"ChainIsFourRods", ectDistance, edtChains, 1, edtRods, 4},
    {"YardIsThreeFeet", ectDistance, edtYards, 1, edtFeet, 3},
    {"FootIsTwelveInches", ectDistance, edtFeet, 1, edtInches, 12},
    {"FathomIsSixFeet", ectDistance, edtFathoms, 1, edtFeet, 6},
    {"InchIsSeventyTwoPoints", ectDistance, edtInches, 1, edtPoints, 72},
    {"PicaIsTwelvePoints", ectDistance, edtPicas, 1, edtPoints, 12},
    {"InchIsThreeBarleycorns", ectDistance, edtInches, 1, edtBarleycorn, 3},
    {"MicroinchIs2point54e-8Metres", ectDistance, edtMicroinches, 1, edtMetres, 2.54e-8},
    {"MetreIs39370078point74Microinches", ectDistance, edtMetres, 1, edtMicroinches, 1 / 2.54e-8},
    {"InternationalNauticalMileIs1852Metres", ectDistance, edtNauticalMilesInt, 1, edtMetres, 1852},
    {"UKNauticalMileIs6080Feet", ectDistance, edtNauticalMilesUK, 1, edtFeet, 6080},
    {"UKNauticalMileIs1853point184Metres", ectDistance, edtNauticalMilesUK, 1, edtMetres, 1853.184},
    {"UKSeaLeagueIsThreeUKNauticalMiles", ectDistance, edtLeaguesUKSea, 1, edtMetres, 5559.552},
    {"TelegraphNauticalMileIs6087Feet", ectDistance, edtNauticalMilesTelegraph, 1, edtMetres, 1855.3176},
    {"UKLandLeagueIsThreeMiles", ectDistance, edtLeaguesUKLand, 1, edtMiles, 3},
    {"SurveyFootIs1200Over3937Metres", ectDistance, edtFeetUSSurvey, 1, edtMetres, SurveyFoot},
    {"SurveyMileIs5280SurveyFeet", ectDistance, edtMilesUSSurvey, 1, edtFeetUSSurvey, 5280},
    {"LightYearIsJulianYearOfLight", ectDistance, edtLightYears, 1, edtLightSeconds, 365.25 * 86400},
    {"AstronomicalUnitIsIAU2012", ectDistance, edtAstronomicalUnits, 1, edtKilometres, 149597870.7},
    {"LightSecondIsSpeedOfLight", ectDistance, edtLightSeconds, 1, edtMetres, 299792458},
    // Area.
    {"AcreIs4046point8564224SqMetres", ectArea, eatAcres, 1, eatSqMetres, 4046.8564224},
    {"SqMileIs640Acres", ectArea, eatSqMiles, 1, eatAcres, 640},
    {"AcreIs43560SqFeet", ectArea, eatAcres, 1, eatSqFeet, 43560},
    {"HectareIs10000SqMetres", ectArea, eatHectares, 1, eatSqMetres, 10000},
    {"TownshipIs36Sections", ectArea, eatTownships, 1, eatSections, 36},
    {"AcreIsFourRoods", ectArea, eatAcres, 1, eatRoods, 4},
    {"AcreIsTenSqChains", ectArea, eatAcres, 1, eatSqChains, 10},
    {"SqFootIs144SqInches", ectArea, eatSqFeet, 1, eatSqInches, 144},
    {"TsuboIs400Over121SqMetres", ectArea, eatTsubo, 1, eatSqMetres, 400.0 / 121},
    {"TatamiIsHalfATsubo", ectArea, eatTsubo, 1, eatTatami, 2},
    {"CircularMilIsAreaOfAMilCircle", ectArea, eatCircularMils, 1, eatSqMils, Pi / 4},
    {"SurveySqInchIsSquaredSurveyInch", ectArea, eatSqInchesUSSurvey, 1, eatSqMetres,
     (100.0 / 3937) * (100.0 / 3937)},
    {"SurveySqMileIs640SurveyAcres", ectArea, eatSqMilesUSSurvey, 1, eatAcresUSSurvey, 640},
    {"SurveySqMileIsSquaredSurveyMile", ectArea, eatSqMilesUSSurvey, 1, eatSqFeetUSSurvey, 5280.0 * 5280},
    {"BarnIs1e-28SqMetres", ectArea, eatBarns, 1, eatSqMetres, 1e-28},
    // Volume.
    {"USGallonIs3point785411784Litres", ectVolume, evtGallonsUS, 1, evtLitres, 3.785411784},
    {"USGallonIs231CubicInches", ectVolume, evtGallonsUS, 1, evtCubicInches, 231},
    {"UKGallonIs4point54609Litres", ectVolume, evtGallonsUK, 1, evtLitres, 4.54609},
    {"USGallonIsEightPints", ectVolume, evtGallonsUS, 1, evtPintsUS, 8},
    {"USGallonIs128FluidOunces", ectVolume, evtGallonsUS, 1, evtFluidOuncesUS, 128},
    {"UKGallonIs160FluidOunces", ectVolume, evtGallonsUK, 1, evtFluidOuncesUK, 160},
    {"USCupIsSixteenTablespoons", ectVolume, evtCupsUS, 1, evtTablespoonsUS, 16},
    {"USTablespoonIsThreeTeaspoons", ectVolume, evtTablespoonsUS, 1, evtTeaspoonsUS, 3},
    {"OilBarrelIs42USGallons", ectVolume, evtBarrelsOil, 1, evtGallonsUS, 42},
    {"CubicFootIs1728CubicInches", ectVolume, evtCubicFeet, 1, evtCubicInches, 1728},
    {"AcreFootIsAcreTimesFoot", ectVolume, evtAcreFeet, 1, evtCubicFeet, 43560},
    {"USBushelIs2150point42CubicInches", ectVolume, evtBushelsUS, 1, evtCubicInches, 2150.42},
    {"UKBushelIsEightUKGallons", ectVolume, evtBushelsUK, 1, evtGallonsUK, 8},
    {"CubicMileIsCubedMile", ectVolume, evtCubicMiles, 1, evtCubicMetres, 1609.344 * 1609.344 * 1609.344},
    {"BoardFootIs144CubicInches", ectVolume, evtBoardFeet, 1, evtCubicInches, 144},
    {"AmphoraIsFortyEightSextarii", ectVolume, evtAmphorae, 1, evtSextarii, 48},
    {"PingPongBallIsFourThirdsPiRCubed", ectVolume, evtPingPongBallVolumes, 1, evtCubicMetres,
     4.0 / 3 * Pi * 0.02 * 0.02 * 0.02},
};

class LengthAreaVolumeFact : public testing::TestWithParam<TQORUnitFact> {};

// Each case only calls ExpectConvertsBothWays, so the test name is what tells a failing row apart.
TEST_P(LengthAreaVolumeFact, ConvertsAsDefined) {
    ExpectConvertsBothWays(GetParam());
}

// Generated cases are named Tables/LengthAreaVolumeFact.ConvertsAsDefined/ followed by the cleaned
// Name.
INSTANTIATE_TEST_SUITE_P(Tables, LengthAreaVolumeFact, testing::ValuesIn(Facts), UnitFactName);

// Aliases are compared with EXPECT_EQ on the Factor fields of the table rows, not within a
// tolerance, so each pair, such as sections and square miles, must hold the identical double. A
// failure prints both unit names.
TEST(LengthAreaVolumeUnits, AliasesShareTheirFactorExactly) {
    const TQORUnitAlias Aliases[] = {
        {ectDistance, edtRods, edtPoles},           {ectDistance, edtRods, edtPerchesDist},
        {ectDistance, edtMicrons, edtMicrometres},  {ectDistance, edtFemtometres, edtFermi},
        {ectArea, eatSections, eatSqMiles},         {ectArea, eatCentiares, eatSqMetres},
        {ectVolume, evtKilolitres, evtCubicMetres}, {ectVolume, evtPintsUKDry, evtPintsUK},
        {ectVolume, evtGallonsUKDry, evtGallonsUK}, {ectVolume, evtSuperFeet, evtBoardFeet},
    };
    // Every pair is checked even after an earlier one fails, since ExpectSameFactor uses EXPECT
    // rather than ASSERT.
    for (const TQORUnitAlias& Alias : Aliases) {
        ExpectSameFactor(Alias);
    }
}

// These are only lower bounds: a dry pint or gallon exceeds 1.16 of its liquid namesake. That
// fails if a dry unit shares the liquid factor (ratio 1), without pinning the exact ratio. The
// object is built directly, not through QORCreateConversion.
TEST(LengthAreaVolumeUnits, USDryUnitsDifferFromLiquidOnes) {
    TQORVolumeConversion Volume;
    EXPECT_GT(Volume.Convert(1, evtPintsUSDry, evtPintsUS), 1.16);
    EXPECT_GT(Volume.Convert(1, evtGallonsUSDry, evtGallonsUS), 1.16);
}

// SetDistance keeps the value in metres, since Value() reads back 1200/3937. GetDistance in
// international feet then gives about 1.000002, which must not equal 1.
TEST(LengthAreaVolumeUnits, SurveyFootIsNotTheInternationalFoot) {
    TQORDistanceConversion Distance;
    Distance.SetDistance(1, edtFeetUSSurvey);
    EXPECT_EQ(Distance.Value(), SurveyFoot);
    EXPECT_NE(Distance.GetDistance(edtFeet), 1.0);
}

} // namespace
} // namespace qor
