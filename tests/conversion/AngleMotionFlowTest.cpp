// Angle, angular motion, velocity, acceleration, liquid and mass flow, and fuel consumption: outside facts,
// the trigonometric and reciprocal rules with their division faults, and the degree entries and texts.
#include "QOR.Conversion.Acceleration.h"
#include "QOR.Conversion.AngleSize.h"
#include "QOR.Conversion.AngularAcceleration.h"
#include "QOR.Conversion.AngularVelocity.h"
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Flow.h"
#include "QOR.Conversion.FlowMass.h"
#include "QOR.Conversion.FuelConsumption.h"
#include "QOR.Conversion.Velocity.h"
#include "QOR.Formatters.Numeric.h"
#include "UnitFactTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace qor {
namespace {

// MileKm and the two gallon figures are the exact defined sizes of the mile in kilometres and of
// each gallon in litres. Tolerance is the relative bound used by the rule round trips.
constexpr double Pi = std::numbers::pi;
constexpr double Tolerance = 1e-14;
constexpr double MileKm = 1.609344;
constexpr double GallonUKLitres = 4.54609;
constexpr double GallonUSLitres = 3.785411784;

// Each row reads as "this amount of the first unit equals that amount of the second" and becomes
// one case of ConvertsBothWays. The slope rows follow tan: 100 % grade is a rise of 1 over a run
// of 1, so atan(1) = 45°. The rise ratio is run over rise: ratio 2 gives atan(1/2), and 30° gives
// cot 30° = √3. A 25 % grade gives 1/0.25 = 4. The fuel rows divide: 5 L/100 km gives 100/5 = 20
// km/L, and 1e-200 gives 1e202. A negative value keeps its sign: -4 gives -25.
const TQORUnitFact Facts[] = {
    // Angle: the turn in its many divisions.
    {"HalfTurnIsPiRadians", ectAngleSize, eatDegrees, 180, eatRadians, Pi},
    {"CircleIsTwoPiRadians", ectAngleSize, eatCircles, 1, eatRadians, 2 * Pi},
    {"CircleIs360Degrees", ectAngleSize, eatCircles, 1, eatDegrees, 360},
    {"SemicircleIsTwoQuadrants", ectAngleSize, eatSemicircles, 1, eatQuadrants, 2},
    {"TwoHundredGradsArePi", ectAngleSize, eatGrads, 200, eatRadians, Pi},
    {"BinaryDegreesArePiPer128", ectAngleSize, eatBinaryDegrees, 128, eatRadians, Pi},
    {"SixteenPointsArePi", ectAngleSize, eatPointsAngle, 16, eatRadians, Pi},
    {"DegreeIs60ArcMinutes", ectAngleSize, eatDegrees, 1, eatArcMinutes, 60},
    {"ArcMinuteIs60ArcSeconds", ectAngleSize, eatArcMinutes, 1, eatArcSeconds, 60},
    {"DegreeIs1000Millidegrees", ectAngleSize, eatDegrees, 1, eatMillidegrees, 1000},
    {"MillidegreeIs1000Microdegrees", ectAngleSize, eatMillidegrees, 1, eatMicrodegrees, 1000},
    {"RadianIs1e9Nanoradians", ectAngleSize, eatRadians, 1, eatNanoradians, 1e9},
    {"MilliradianIs1000Microradians", ectAngleSize, eatMilliradians, 1, eatMicroradians, 1000},
    // Angle: slopes. 100 % and 1000 per mil rise one in one, as does a rise ratio of 1.
    {"HundredPercentGradeIs45Degrees", ectAngleSize, eatGrade, 100, eatDegrees, 45},
    {"ThousandPerMilIs45Degrees", ectAngleSize, eatGradePerMil, 1000, eatDegrees, 45},
    {"RiseRatioOneIs45Degrees", ectAngleSize, eatRiseRatio, 1, eatDegrees, 45},
    {"RiseRatioTwoIsArctanHalf", ectAngleSize, eatRiseRatio, 2, eatRadians, std::atan(0.5)},
    {"ThirtyDegreesIsRiseRatioRootThree", ectAngleSize, eatDegrees, 30, eatRiseRatio, std::sqrt(3.0)},
    {"TwelvePercentIs120PerMil", ectAngleSize, eatGrade, 12, eatGradePerMil, 120},
    {"TwentyFivePercentIsRiseRatioFour", ectAngleSize, eatGrade, 25, eatRiseRatio, 4},
    {"NegativeGradeIsNegativeAngle", ectAngleSize, eatGrade, -100, eatDegrees, -45},
    // Angular velocity; per millisecond and per microsecond are faster than per second.
    {"SixtyRPMIsOneRevolutionPerSecond", ectAngularVelocity, eatRPM, 60, eatRevPerSec, 1},
    {"RevolutionPerSecondIsTwoPiRadians", ectAngularVelocity, eatRevPerSec, 1, eatRadiansPerSec, 2 * Pi},
    {"RevolutionPerMinuteIs6DegreesPerSecond", ectAngularVelocity, eatRevPerMin, 1, eatDegreesPerSec, 6},
    {"RevolutionPerHourIs360DegreesPerHour", ectAngularVelocity, eatRevPerHr, 1, eatDegreesPerHr, 360},
    {"RadianPerMinuteIs60RadiansPerHour", ectAngularVelocity, eatRadiansPerMin, 1, eatRadiansPerHr, 60},
    {"DegreePerMinuteIs60DegreesPerHour", ectAngularVelocity, eatDegreesPerMin, 1, eatDegreesPerHr, 60},
    {"RadianPerMillisecondIs1000PerSecond", ectAngularVelocity, eatRadiansPerMillisecond, 1, eatRadiansPerSec,
     1000},
    {"RadianPerMicrosecondIs1e6PerSecond", ectAngularVelocity, eatRadiansPerMicrosecond, 1, eatRadiansPerSec,
     1e6},
    {"DegreePerMillisecondIs1000PerSecond", ectAngularVelocity, eatDegreesPerMillisecond, 1, eatDegreesPerSec,
     1000},
    {"DegreePerMicrosecondIs1e6PerSecond", ectAngularVelocity, eatDegreesPerMicrosecond, 1, eatDegreesPerSec,
     1e6},
    {"DegreePerMillisecondInRadians", ectAngularVelocity, eatDegreesPerMillisecond, 1, eatRadiansPerSec,
     Pi / 180 * 1000},
    // Angular acceleration.
    {"SixtyRPMPerSecondIsTwoPiRadians", ectAngularAcceleration, eatRPMPerSec, 60, eatRadiansPerSec2, 2 * Pi},
    {"RevolutionPerSecondSquaredIs360Degrees", ectAngularAcceleration, eatRevPerSec2, 1, eatDegreesPerSec2,
     360},
    {"DegreePerSecondSquaredInRadians", ectAngularAcceleration, eatDegreesPerSec2, 180, eatRadiansPerSec2,
     Pi},
    // Velocity.
    {"KnotIsNauticalMilePerHour", ectVelocity, evtKnotsUS, 1, evtMetresPerSec, 1852.0 / 3600},
    {"UKKnotIs6080FeetPerHour", ectVelocity, evtKnotsUK, 1, evtFeetPerHr, 6080},
    {"UKKnotIs1853point184MetresPerHour", ectVelocity, evtKnotsUK, 1, evtMetresPerHr, 1853.184},
    {"MileAnHourIs0point44704MetresPerSecond", ectVelocity, evtMilesPerHr, 1, evtMetresPerSec, 0.44704},
    {"SixtyMilesAnHourIs88FeetPerSecond", ectVelocity, evtMPH, 60, evtFeetPerSec, 88},
    {"MilePerMinuteIs60MilesPerHour", ectVelocity, evtMilesPerMin, 1, evtMilesPerHr, 60},
    {"KilometreAnHourIsOneOver3point6", ectVelocity, evtKilometresPerHr, 3.6, evtMetresPerSec, 1},
    {"KPHIs1000MetresPerHour", ectVelocity, evtKPH, 1, evtMetresPerHr, 1000},
    {"KilometrePerMinuteIs60000MetresPerHour", ectVelocity, evtKilometresPerMin, 1, evtMetresPerHr, 60000},
    {"CentimetrePerMinuteIs600MillimetresPerHour", ectVelocity, evtCentimetresPerMin, 1, evtMillimetresPerHr,
     600},
    {"FootPerMinuteIs12InchesPerMinute", ectVelocity, evtFeetPerMin, 1, evtInchesPerMin, 12},
    {"InchPerHourIs25point4MillimetresPerHour", ectVelocity, evtInchesPerHr, 1, evtMillimetresPerHr, 25.4},
    {"YardPerMinuteIsThreeFeetPerMinute", ectVelocity, evtYardsPerMin, 1, evtFeetPerMin, 3},
    {"YardPerHourIs0point9144MetresPerHour", ectVelocity, evtYardsPerHr, 1, evtMetresPerHr, 0.9144},
    {"YardPerSecondIsThreeFeetPerSecond", ectVelocity, evtYardsPerSec, 1, evtFeetPerSec, 3},
    {"MilePerSecondIs1609point344Metres", ectVelocity, evtMilesPerSec, 1, evtMetresPerSec, 1609.344},
    {"MicronPerSecondIs0point001MillimetresPerSecond", ectVelocity, evtMicronsPerSec, 1000,
     evtMillimetresPerSec, 1},
    {"LightIs299792458MetresPerSecond", ectVelocity, evtSpeedOfLight, 1, evtKilometresPerSec, 299792.458},
    {"MachIs6145Over18MetresPerSecond", ectVelocity, evtMach, 18, evtMetresPerSec, 6145},
    // Acceleration.
    {"StandardGravityIs9point80665", ectAcceleration, eatGravity, 1, eatMetresPerSec2, 9.80665},
    {"StandardGravityIs980665Milligals", ectAcceleration, eatGravity, 1, eatMilligals, 980665},
    {"GalIsCentimetrePerSecondSquared", ectAcceleration, eatGalileos, 1, eatCentimetresPerSec2, 1},
    {"MilligalIs1000Microgals", ectAcceleration, eatMilligals, 1, eatMicrogals, 1000},
    {"FootPerSecondSquaredIs12Inches", ectAcceleration, eatFeetPerSec2, 1, eatInchesPerSec2, 12},
    {"YardPerSecondSquaredIsThreeFeet", ectAcceleration, eatYardsPerSec2, 1, eatFeetPerSec2, 3},
    {"MillimetrePerSecondSquaredIsTenthOfGal", ectAcceleration, eatMillimetresPerSec2, 10, eatGalileos, 1},
    {"LunarGravityIs1point62", ectAcceleration, eatGravityLuna, 1, eatMetresPerSec2, 1.62},
    // Liquid flow.
    {"USGallonPerMinute", ectFlowLiquid, eftGallonsUSPerMinute, 1, eftCubicMetresPerSecond,
     0.003785411784 / 60},
    {"USGallonPerSecondIs231CubicInches", ectFlowLiquid, eftGallonsUSPerSecond, 1, eftCubicInchesPerSecond,
     231},
    {"USGallonPerHourIs128FluidOunces", ectFlowLiquid, eftGallonsUSPerHour, 1, eftFluidOuncesUSPerHour, 128},
    {"UKGallonPerMinuteIs160FluidOunces", ectFlowLiquid, eftGallonsUKPerMinute, 1, eftFluidOuncesUKPerMinute,
     160},
    {"UKGallonPerDayIs4point54609LitresPerDay", ectFlowLiquid, eftGallonsUKPerDay, 1, eftLitresPerDay,
     4.54609},
    {"UKFluidOuncePerSecond", ectFlowLiquid, eftFluidOuncesUKPerSecond, 1, eftMillilitresPerSecond,
     28.4130625},
    {"USFluidOuncePerSecond", ectFlowLiquid, eftFluidOuncesUSPerSecond, 1, eftMillilitresPerSecond,
     29.5735295625},
    {"CusecIs28point316846592LitresPerSecond", ectFlowLiquid, eftCusec, 1, eftLitresPerSecond, 28.316846592},
    {"CubicFootPerMinuteIs1728CubicInches", ectFlowLiquid, eftCubicFeetPerMinute, 1, eftCubicInchesPerMinute,
     1728},
    {"CubicYardPerHourIs27CubicFeet", ectFlowLiquid, eftCubicYardsPerHour, 1, eftCubicFeetPerHour, 27},
    {"CubicYardPerSecondInCubicMetres", ectFlowLiquid, eftCubicYardsPerSecond, 1, eftCubicMetresPerSecond,
     0.764554857984},
    {"AcreFootPerDayIs43560CubicFeet", ectFlowLiquid, eftAcreFeetPerDay, 24, eftCubicFeetPerHour, 43560},
    {"AcreFootIs12AcreInches", ectFlowLiquid, eftAcreFeetPerDay, 1, eftAcreInchesPerDay, 12},
    {"AcreFootPerYearIs365th", ectFlowLiquid, eftAcreFeetPerYear, 365, eftAcreFeetPerDay, 1},
    {"OilBarrelIs42USGallons", ectFlowLiquid, eftBarrelsOilPerDay, 1, eftGallonsUSPerDay, 42},
    {"USMegagallonPerYear", ectFlowLiquid, eftMegaGallonsUSPerYear, 365, eftGallonsUSPerDay, 1e6},
    {"UKMegagallonPerYear", ectFlowLiquid, eftMegaGallonsUKPerYear, 365, eftGallonsUKPerDay, 1e6},
    {"CubicMetrePerDayIs1000LitresPerDay", ectFlowLiquid, eftCubicMetresPerDay, 1, eftLitresPerDay, 1000},
    {"CubicMetrePerMinuteIs60PerHour", ectFlowLiquid, eftCubicMetresPerMinute, 1, eftCubicMetresPerHour, 60},
    {"KilolitrePerDayIsCubicMetrePerDay", ectFlowLiquid, eftKilolitresPerDay, 1, eftCubicMetresPerDay, 1},
    {"KilolitrePerHourIs1000LitresPerHour", ectFlowLiquid, eftKilolitresPerHour, 1, eftLitresPerHour, 1000},
    {"KilolitrePerMinuteIs1000Litres", ectFlowLiquid, eftKilolitresPerMinute, 1, eftLitresPerMinute, 1000},
    {"CubicCentimetreIsMillilitre", ectFlowLiquid, eftCubicCentimetresPerHour, 1, eftMillilitresPerHour, 1},
    {"CubicCentimetrePerMinuteIsMillilitre", ectFlowLiquid, eftCubicCentimetresPerMinute, 1,
     eftMillilitresPerMinute, 1},
    {"MillilitreIs1000CubicMillimetres", ectFlowLiquid, eftMillilitresPerSecond, 1,
     eftCubicMillimetresPerSecond, 1000},
    {"CubicMillimetrePerMinuteIs60PerHour", ectFlowLiquid, eftCubicMillimetresPerMinute, 1,
     eftCubicMillimetresPerHour, 60},
    {"CubicCentimetrePerSecondIs1000CubicMillimetres", ectFlowLiquid, eftCubicCentimetresPerSecond, 1,
     eftCubicMillimetresPerSecond, 1000},
    // Mass flow.
    {"PoundPerSecondIs0point45359237Kilograms", ectFlowMass, eftPoundsPerSecond, 1, eftKilogramsPerSecond,
     0.45359237},
    {"PoundPerMinuteIs16OuncesPerMinute", ectFlowMass, eftPoundsPerMinute, 1, eftOuncesPerMinute, 16},
    {"PoundPerHourIs453point59237GramsPerHour", ectFlowMass, eftPoundsPerHour, 1, eftGramsPerHour, 453.59237},
    {"OuncePerSecondIs28point349523125Grams", ectFlowMass, eftOuncesPerSecond, 1, eftGramsPerSecond,
     28.349523125},
    {"OuncePerHourInKilograms", ectFlowMass, eftOuncesPerHour, 3600, eftKilogramsPerSecond, 0.028349523125},
    {"SlugIsG0OverFootPounds", ectFlowMass, eftSlugsPerSecond, 1, eftPoundsPerSecond, 9.80665 / 0.3048},
    {"SlugPerMinuteIs60SlugsPerHour", ectFlowMass, eftSlugsPerMinute, 1, eftSlugsPerHour, 60},
    {"KilogramPerMinuteIs60PerHour", ectFlowMass, eftKilogramsPerMinute, 1, eftKilogramsPerHour, 60},
    {"GramPerMinuteIs60PerHour", ectFlowMass, eftGramsPerMinute, 1, eftGramsPerHour, 60},
    // Fuel consumption: economies.
    {"MilePerUSGallon", ectFuelConsumption, eftMilesPerGallonUS, 1, eftKilometresPerLitre,
     MileKm / GallonUSLitres},
    {"MilePerUKGallon", ectFuelConsumption, eftMilesPerGallonUK, 1, eftKilometresPerLitre,
     MileKm / GallonUKLitres},
    {"MilePerLitre", ectFuelConsumption, eftMilesPerLitre, 1, eftKPL, MileKm},
    {"KilometrePerUKGallon", ectFuelConsumption, eftKilometresPerGallonUK, GallonUKLitres, eftKPL, 1},
    {"KilometrePerUSGallon", ectFuelConsumption, eftKilometresPerGallonUS, GallonUSLitres, eftKPL, 1},
    // Fuel consumption: the reciprocal per-distance units.
    {"FiveLitresPer100kmIs20kmPerLitre", ectFuelConsumption, eftLitresPer100Kilometres, 5,
     eftKilometresPerLitre, 20},
    {"MilePerUSGallonInLitresPer100km", ectFuelConsumption, eftMPGUS, 1, eftLitresPer100Kilometres,
     100 * GallonUSLitres / MileKm},
    {"TenLitresPer100MilesIs16km", ectFuelConsumption, eftLitresPer100Miles, 10, eftKilometresPerLitre,
     16.09344},
    {"UKGallonPer100kmIs100kmPerUKGallon", ectFuelConsumption, eftGallonsUKPer100Kilometres, 1,
     eftKilometresPerGallonUK, 100},
    {"USGallonPer100kmIs100kmPerUSGallon", ectFuelConsumption, eftGallonsUSPer100Kilometres, 1,
     eftKilometresPerGallonUS, 100},
    {"UKGallonPer100MilesIs100MilesPerUKGallon", ectFuelConsumption, eftGallonsUKPer100Miles, 1,
     eftMilesPerGallonUK, 100},
    {"USGallonPer100MilesIs100MilesPerUSGallon", ectFuelConsumption, eftGallonsUSPer100Miles, 1,
     eftMilesPerGallonUS, 100},
    {"TinyConsumptionIsHugeEconomy", ectFuelConsumption, eftLitresPer100Kilometres, 1e-200,
     eftKilometresPerLitre, 1e202},
    {"NegativeConsumptionStaysNegative", ectFuelConsumption, eftLitresPer100Kilometres, -4,
     eftKilometresPerLitre, -25},
};

class AngleMotionFlowFact : public testing::TestWithParam<TQORUnitFact> {};

TEST_P(AngleMotionFlowFact, ConvertsBothWays) {
    // The whole row goes to the shared checker from UnitFactTable.h.
    ExpectConvertsBothWays(GetParam());
}

// ValuesIn makes one case per Facts row, and UnitFactName supplies each case's name.
INSTANTIATE_TEST_SUITE_P(Tables, AngleMotionFlowFact, testing::ValuesIn(Facts), UnitFactName);

TEST(AngleMotionFlowFact, AliasesShareTheirFactorExactly) {
    // Each entry names two unit numbers in one category that must convert by the same factor.
    // ExpectSameFactor compares them one pair at a time.
    const TQORUnitAlias Aliases[] = {
        {ectAngleSize, eatBinaryDegrees, eatBinaryRadians},
        {ectAngularVelocity, eatRPM, eatRevPerMin},
        {ectVelocity, evtKPH, evtKilometresPerHr},
        {ectVelocity, evtMPH, evtMilesPerHr},
        {ectVelocity, evtMach, evtSpeedOfSound},
        {ectVelocity, evtMicronsPerMicrosecond, evtMetresPerSec},
        {ectFlowLiquid, eftCusec, eftCubicFeetPerSecond},
        {ectFlowLiquid, eftKilolitresPerSecond, eftCubicMetresPerSecond},
        {ectFlowLiquid, eftCubicCentimetresPerSecond, eftMillilitresPerSecond},
        {ectFuelConsumption, eftKPL, eftKilometresPerLitre},
        {ectFuelConsumption, eftMPGUK, eftMilesPerGallonUK},
        {ectFuelConsumption, eftMPGUS, eftMilesPerGallonUS},
    };
    for (const TQORUnitAlias& Alias : Aliases) {
        ExpectSameFactor(Alias);
    }
}

TEST(AngleMotionFlowFact, MendedTextsAndTypedMembers) {
    TQORFlowConversion Flow;
    // The expected text holds the superscript three as it is written in the source string.
    EXPECT_EQ(Flow.GetAbbrev(eftCubicMillimetresPerSecond), "mm³/s");
    Flow.SetFlow(2, eftLitresPerSecond);
    // Two litres per second is held as 0.002, so the flow object holds cubic metres per second.
    // Reading back in millilitres per second gives 2000.
    EXPECT_DOUBLE_EQ(Flow.Value(), 0.002);
    EXPECT_DOUBLE_EQ(Flow.GetFlow(eftMillilitresPerSecond), 2000);

    TQORAngleSizeConversion Angle;
    // The arc-minute abbreviation is two apostrophes. The degrees-and-minutes composite below
    // reuses that same text after the degree sign.
    EXPECT_EQ(Angle.GetAbbrev(eatArcMinutes), "''");
    EXPECT_EQ(Angle.GetUnit(eatDegreesMinutesSeconds), "Degrees / Minutes / Seconds");
    EXPECT_EQ(Angle.GetAbbrev(eatDegreesMinutes), "° / ''");
    Angle.SetAngleSize(90, eatDegrees);
    // The angle object holds radians, so 90° is held as π/2, which reads as exactly one quadrant.
    EXPECT_DOUBLE_EQ(Angle.Value(), Pi / 2);
    EXPECT_DOUBLE_EQ(Angle.GetAngleSize(eatQuadrants), 1);
    // A number beyond the simple units stores nothing and reads the held radians.
    Angle.SetUnitValue(5, 19);
    EXPECT_DOUBLE_EQ(Angle.Value(), Pi / 2);
    // Unit number 19 read back gives the held radians unchanged, whatever was passed to the set
    // before it.
    EXPECT_DOUBLE_EQ(Angle.GetUnitValue(19), Pi / 2);
}

// ---------------------------------------------------------------------------------------------------------
// Trigonometric and reciprocal rules away from their poles: value -> held -> value.

struct TRuleSamples {
    // One rule-based unit with sample values kept away from the points where its rule divides by
    // zero.
    const char* Name;
    TQORMeasurement Measurement;
    int Unit;
    std::vector<double> Values;
};

class RuleRoundTrip : public testing::TestWithParam<TRuleSamples> {};

TEST_P(RuleRoundTrip, ComesBackWithin1e14) {
    // A fresh conversion object for the category; each sample is set in Unit and read back in
    // Unit.
    const auto Conversion = QORCreateConversion(GetParam().Measurement);
    for (double Value : GetParam().Values) {
        SCOPED_TRACE(Value);
        Conversion->SetUnitValue(Value, GetParam().Unit);
        // The bound is |Value| * 1e-14, so the sample 0 must come back exactly.
        EXPECT_NEAR(Conversion->GetUnitValue(GetParam().Unit), Value, std::fabs(Value) * Tolerance);
    }
}

// The samples cover negatives, zero where the rule allows it, and extremes such as 1e-200 and
// 1e200 litres per 100 km. Those extremes hold economies of 1e202 and 1e-198 km/L, both inside the
// double range.
INSTANTIATE_TEST_SUITE_P(
    Rules, RuleRoundTrip,
    testing::Values(
        TRuleSamples{"Grade", ectAngleSize, eatGrade, {-900, -100, -3, 0, 0.01, 7.5, 100, 250, 1000}},
        TRuleSamples{"GradePerMil", ectAngleSize, eatGradePerMil, {-2000, -1, 0, 0.5, 42, 1000, 9999}},
        TRuleSamples{"RiseRatio", ectAngleSize, eatRiseRatio, {-8, -0.5, 0.1, 0.25, 1, 3, 1e6}},
        TRuleSamples{
            "LitresPer100km", ectFuelConsumption, eftLitresPer100Kilometres, {-7, 1e-200, 0.3, 5, 1e200}},
        TRuleSamples{"LitresPer100Miles", ectFuelConsumption, eftLitresPer100Miles, {1e-100, 8, 1e100}},
        TRuleSamples{"UKGallonsPer100km", ectFuelConsumption, eftGallonsUKPer100Kilometres, {0.02, 1.5}},
        TRuleSamples{"USGallonsPer100km", ectFuelConsumption, eftGallonsUSPer100Kilometres, {0.02, 1.5}},
        TRuleSamples{"UKGallonsPer100Miles", ectFuelConsumption, eftGallonsUKPer100Miles, {3, 1e-249}},
        TRuleSamples{"USGallonsPer100Miles", ectFuelConsumption, eftGallonsUSPer100Miles, {3, -2}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(RuleRoundTrip, AnglesInsideTheSlopeRangeComeBack) {
    TQORAngleSizeConversion Angle;
    // The degrees stop short of ±90°, where the fault table shows all three slope forms raising
    // division by zero.
    for (double Degrees : {-89.0, -60.0, -1.0, 0.001, 30.0, 45.0, 75.0, 89.9}) {
        SCOPED_TRACE(Degrees);
        for (TQORAngleSize Slope : {eatGrade, eatGradePerMil, eatRiseRatio}) {
            const double Back = Angle.Convert(Angle.Convert(Degrees, eatDegrees, Slope), Slope, eatDegrees);
            // Each check runs two conversions, and the bound of 1e-13 is ten times the single
            // round-trip bound.
            EXPECT_NEAR(Back, Degrees, std::fabs(Degrees) * 1e-13);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Faults: which error, and the held value left as it was.

struct TFault {
    // Each row either sets a value (SetUnit ≥ 0) or only reads one (SetUnit -1). Held is given in
    // the category's held unit, which is radians for angles.
    const char* Name;
    TQORMeasurement Measurement;
    double Held;  // held value before the operation
    int SetUnit;  // -1: no setting, only reading
    double Value; // set in SetUnit
    int ReadUnit; // -1: no reading
    const char* Message;
};

// The right-angle poles and every fuel row expect this text. The two rise-ratio rows at zero
// expect SZeroDivide instead.
const char* const DivisionByZero = "Division by Zero";

// The rows trace the poles of tan. At π/2, 3π/2 and -π/2 the grade and per-mil forms have no
// finite slope, and the rise ratio at a held π/2 faults as well. Setting a rise ratio of 0 faults,
// and so does reading a rise ratio at an angle of 0. For fuel, a per-distance value of 0, -0.0,
// 1e-300 or 4.9e-250 is refused when set. Reading a per-distance unit from an economy of 0 or
// 1e-260 faults too.
const TFault Faults[] = {
    {"RightAngleAsGrade", ectAngleSize, Pi / 2, -1, 0, eatGrade, DivisionByZero},
    {"RightAngleAsPerMil", ectAngleSize, Pi / 2, -1, 0, eatGradePerMil, DivisionByZero},
    {"RightAngleAsRiseRatio", ectAngleSize, Pi / 2, -1, 0, eatRiseRatio, DivisionByZero},
    {"ThreeRightAnglesAsGrade", ectAngleSize, 3 * Pi / 2, -1, 0, eatGrade, DivisionByZero},
    {"NegativeRightAngleAsGrade", ectAngleSize, -Pi / 2, -1, 0, eatGrade, DivisionByZero},
    {"SettingRiseRatioZero", ectAngleSize, 1, eatRiseRatio, 0, -1, SZeroDivide},
    {"ReadingRiseRatioOfNoAngle", ectAngleSize, 0, -1, 0, eatRiseRatio, SZeroDivide},
    {"SettingZeroLitresPer100km", ectFuelConsumption, 7, eftLitresPer100Kilometres, 0, -1, DivisionByZero},
    {"SettingTinyLitresPer100km", ectFuelConsumption, 7, eftLitresPer100Kilometres, 1e-300, -1,
     DivisionByZero},
    {"SettingJustBelowTheZeroThreshold", ectFuelConsumption, 7, eftLitresPer100Kilometres, 4.9e-250, -1,
     DivisionByZero},
    {"SettingZeroLitresPer100Miles", ectFuelConsumption, 7, eftLitresPer100Miles, 0, -1, DivisionByZero},
    {"SettingZeroUKGallonsPer100km", ectFuelConsumption, 7, eftGallonsUKPer100Kilometres, -0.0, -1,
     DivisionByZero},
    {"SettingZeroUSGallonsPer100km", ectFuelConsumption, 7, eftGallonsUSPer100Kilometres, 0, -1,
     DivisionByZero},
    {"SettingZeroUKGallonsPer100Miles", ectFuelConsumption, 7, eftGallonsUKPer100Miles, 0, -1,
     DivisionByZero},
    {"SettingZeroUSGallonsPer100Miles", ectFuelConsumption, 7, eftGallonsUSPer100Miles, 0, -1,
     DivisionByZero},
    {"ReadingConsumptionOfNoEconomy", ectFuelConsumption, 0, -1, 0, eftLitresPer100Kilometres,
     DivisionByZero},
    {"ReadingGallonsOfTinyEconomy", ectFuelConsumption, 1e-260, -1, 0, eftGallonsUSPer100Miles,
     DivisionByZero},
};

class RuleFault : public testing::TestWithParam<TFault> {};

TEST_P(RuleFault, RaisesItsErrorAndKeepsTheHeldValue) {
    const TFault& Fault = GetParam();
    const auto Conversion = QORCreateConversion(Fault.Measurement);
    // The held value is set directly, without a unit, so the read rows start from exactly Held.
    Conversion->SetValue(Fault.Held);
    // ADD_FAILURE records the failure and carries on. FAIL would return from the lambda and skip
    // the held-value check, which must hold whether or not the error was raised.
    const auto Expect = [&](const std::function<void()>& Operation) {
        try {
            Operation();
            ADD_FAILURE() << "no error";
        } catch (const EMathError& Error) {
            EXPECT_STREQ(Error.what(), Fault.Message);
        }
        EXPECT_EQ(Conversion->Value(), Fault.Held);
    };
    if (Fault.SetUnit >= 0) {
        // The setting path is checked twice: through the held value, and through ConvertUnits from
        // SetUnit to unit 0, which never touches the held value.
        Expect([&] { Conversion->SetUnitValue(Fault.Value, Fault.SetUnit); });
        Expect([&] { Conversion->ConvertUnits(Fault.Value, Fault.SetUnit, 0); });
    } else {
        Expect([&] { Conversion->GetUnitValue(Fault.ReadUnit); });
        // Converting Held from the table's held unit to ReadUnit must fail the same way as reading
        // it, and must also leave the object unchanged.
        Expect([&] { Conversion->ConvertUnits(Fault.Held, Conversion->Table().Held, Fault.ReadUnit); });
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, RuleFault, testing::ValuesIn(Faults),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(RuleFault, TheZeroThresholdItselfStillDivides) {
    TQORFuelConsumptionConversion Fuel;
    // 100 / 5e-250 = 2e251 km/L. The value 5e-250 is still accepted, while 4.9e-250 in the fault
    // table is refused.
    EXPECT_DOUBLE_EQ(Fuel.Convert(5e-250, eftLitresPer100Kilometres, eftKilometresPerLitre), 2e251);
    // Fresh object: the held economy is 0, so a per-distance reading has nothing to divide.
    EXPECT_THROW(Fuel.GetFuelConsumption(eftLitresPer100Kilometres), EMathError);
    // Miles per US gallon is an economy unit, so it scales the held 0 to 0 instead of dividing by
    // it.
    EXPECT_DOUBLE_EQ(Fuel.GetFuelConsumption(eftMilesPerGallonUS), 0);
}

TEST(RuleFault, ReachesTheCallerOfTheConverterWithTheValueKept) {
    TQORUnitConversion Converter;
    // ConversionClass gives the converter's own object for the category, so the value set here is
    // the one checked after the failed call.
    Converter.ConversionClass(ectFuelConsumption)->SetValue(12);
    EXPECT_THROW(
        Converter.DoConversion(ectFuelConsumption, eftKilometresPerLitre, eftLitresPer100Kilometres, 0),
        EMathError);
    EXPECT_EQ(Converter.ConversionClass(ectFuelConsumption)->Value(), 12);
    // 90° as a grade is the tan pole, so the angle category raises through the converter too.
    EXPECT_THROW(Converter.DoConversion(ectAngleSize, eatDegrees, eatGrade, 90), EMathError);
}

// ---------------------------------------------------------------------------------------------------------
// Degree entries and texts.

struct TDegreeEntry {
    // One entry text with the parts it must parse into.
    const char* Name;
    const char* Text;
    double Degrees;
    double Minutes;
    double Seconds;
};

class DegreeEntry : public testing::TestWithParam<TDegreeEntry> {
protected:
    // SetUp runs before each test, so every parse sees the same format record.
    void SetUp() override {
        // A fixed record, so the process locale plays no part.
        Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
        // The angle keeps the formatter's address. Members are destroyed in reverse order, so
        // Angle goes before Formatter and never outlives it.
        Angle.SetFormatter(&Formatter);
    }
    TQORFloatFormatter Formatter;
    TQORAngleSizeConversion Angle;
};

TEST_P(DegreeEntry, ReadsAsDegreesMinutesAndSeconds) {
    // The outputs start at -1, so a parser that leaves an output untouched fails the cases that
    // expect 0, such as Empty.
    double Degrees = -1;
    double Minutes = -1;
    double Seconds = -1;
    Angle.ParseDegreesMinutesAndSeconds(GetParam().Text, Degrees, Minutes, Seconds);
    EXPECT_DOUBLE_EQ(Degrees, GetParam().Degrees);
    EXPECT_NEAR(Minutes, GetParam().Minutes, 1e-9);
    EXPECT_NEAR(Seconds, GetParam().Seconds, 1e-9);
}

// 3690" is 3600 + 60 + 30, which carries to 1° 1' 30". A decimal 10.5 is 10° plus 0.5 * 60 = 30'.
// The negative decimal puts the sign on both parts, giving -10° and -30'. An empty text and a text
// with no number both read as zeros.
INSTANTIATE_TEST_SUITE_P(
    Entries, DegreeEntry,
    testing::Values(TDegreeEntry{"Marks", "10° 20' 30\"", 10, 20, 30},
                    TDegreeEntry{"Words", "10 deg 20 min", 10, 20, 0},
                    TDegreeEntry{"PluralWords", "10 degs 20 mins 30 secs", 10, 20, 30},
                    TDegreeEntry{"Letters", "10d 20m 30s", 10, 20, 30},
                    TDegreeEntry{"LettersCaseIgnored", "10D 20M 30S", 10, 20, 30},
                    TDegreeEntry{"Names", "10 Degrees 20 Minutes 30 Seconds", 10, 20, 30},
                    TDegreeEntry{"StoredMinuteAbbreviation", "10° 20''", 10, 20, 0},
                    TDegreeEntry{"DecimalDegrees", "10.5", 10, 30, 0},
                    TDegreeEntry{"PlainNumbers", "10 20 30", 10, 20, 30},
                    TDegreeEntry{"SecondsCarry", "0° 0' 3690\"", 1, 1, 30},
                    TDegreeEntry{"NegativeDecimal", "-10.5", -10, -30, 0}, TDegreeEntry{"Empty", "", 0, 0, 0},
                    TDegreeEntry{"NotANumber", "north", 0, 0, 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(DegreeEntry, TwoPartsReadMinutesBeforeDegrees) {
    double Degrees = -1;
    double Minutes = -1;
    // Letter marks are read as well: "d" for degrees and "m" for minutes.
    Angle.ParseDegreesAndMinutes("12d 30m", Degrees, Minutes);
    EXPECT_EQ(Degrees, 12);
    EXPECT_DOUBLE_EQ(Minutes, 30);
    Angle.ParseDegreesAndMinutes("12 deg 90 min", Degrees, Minutes);
    // 90 minutes carries one degree, leaving 12 + 1 = 13° and 30'.
    EXPECT_EQ(Degrees, 13);
    EXPECT_DOUBLE_EQ(Minutes, 30);
    Angle.ParseDegreesAndMinutes("12.25", Degrees, Minutes);
    EXPECT_EQ(Degrees, 12);
    // 0.25 of a degree is 0.25 * 60 = 15 minutes.
    EXPECT_DOUBLE_EQ(Minutes, 15);
}

TEST(DegreeText, WritesEachPartWithItsAbbreviation) {
    TQORAngleSizeConversion Angle;
    // 12.5 splits into 12° and 0.5 * 60 = 30 minutes, written with four decimals after the
    // two-apostrophe minute abbreviation.
    EXPECT_EQ(Angle.DoubleToDegreesMinutesStr(12.5), "12° 30.0000''");
    // 10.5125 gives 10°, then 0.5125 * 60 = 30.75', which splits into 30' and 0.75 * 60 = 45".
    EXPECT_EQ(Angle.DoubleToDegreesMinutesSecondsStr(10.5125), "10° 30'' 45.0000\"");
    // A last part that would show as a whole minute carries into the minutes.
    EXPECT_EQ(Angle.DoubleToDegreesMinutesSecondsStr(10 + 59.0 / 60 + 59.999999 / 3600), "11° 0'' 0.0000\"");
}

TEST(DegreeText, ConverterTreatsTheCompositesAsDegrees) {
    TQORUnitConversion Converter;
    // Unit numbers 19 and 20 convert as degrees here: 180 of unit 19 is π radians, and π/4 radians
    // is 45 of unit 20.
    EXPECT_DOUBLE_EQ(Converter.DoConversion(ectAngleSize, 19, eatRadians, 180), Pi);
    EXPECT_DOUBLE_EQ(Converter.DoConversion(ectAngleSize, eatRadians, 20, Pi / 4), 45);
    EXPECT_DOUBLE_EQ(Converter.DoConversion(ectAngleSize, 19, 20, 1.5), 1.5);
    // 45 of unit 20 is 45°, which has tan 1, a 100 % grade.
    EXPECT_DOUBLE_EQ(Converter.DoConversion(ectAngleSize, 20, eatGrade, 45), 100);
}

} // namespace
} // namespace qor
