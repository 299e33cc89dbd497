// Mass, force, pressure, density, energy, power and torque: conversions against outside facts and along
// definition chains, units that share a factor, and the values mended from the usual published tables.
#include "QOR.Conversion.Density.h"
#include "QOR.Conversion.Energy.h"
#include "QOR.Conversion.Force.h"
#include "QOR.Conversion.Mass.h"
#include "QOR.Conversion.Power.h"
#include "QOR.Conversion.Pressure.h"
#include "QOR.Conversion.Torque.h"
#include "UnitFactTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace qor {
namespace {

// Used as a relative bound by multiplying it by the expected value, except where the expected
// value is 1.
constexpr double Tolerance = 1e-14;

const TQORUnitFact Facts[] = {
    // Mass: international pound (1959) and the avoirdupois, troy and apothecaries' chains.
    {"PoundIs0point45359237Kilograms", ectMass, emtPounds, 1, emtKilograms, 0.45359237},
    {"PoundIsSixteenOunces", ectMass, emtPounds, 1, emtOunces, 16},
    {"OunceIsSixteenDrams", ectMass, emtOunces, 1, emtDrams, 16},
    {"PoundIs7000Grains", ectMass, emtPounds, 1, emtGrains, 7000},
    {"StoneIsFourteenPounds", ectMass, emtStones, 1, emtPounds, 14},
    {"QuarterIsTwoStones", ectMass, emtQuarters, 1, emtStones, 2},
    {"LongHundredweightIs112Pounds", ectMass, emtHundredWeights, 1, emtPounds, 112},
    {"LongTonIsTwentyHundredweights", ectMass, emtTons, 1, emtHundredWeights, 20},
    {"ShortTonIs2000Pounds", ectMass, emtShortTons, 1, emtPounds, 2000},
    {"ShortQuarterIsQuarterShortTon", ectMass, emtShortTons, 1, emtShortQuarters, 80},
    {"TroyOunceIs31point1034768Grams", ectMass, emtTroyOunces, 1, emtGrams, 31.1034768},
    {"TroyPoundIsTwelveTroyOunces", ectMass, emtTroyPounds, 1, emtTroyOunces, 12},
    {"TroyOunceIsTwentyPennyweights", ectMass, emtTroyOunces, 1, emtPennyweights, 20},
    {"ScrupleIsTwentyGrains", ectMass, emtScruples, 1, emtGrains, 20},
    {"TolaIs180Grains", ectMass, emtTolas, 1, emtGrains, 180},
    {"CaratIs200Milligrams", ectMass, emtCarats, 1, emtMilligrams, 200},
    {"CaratIsHundredPoints", ectMass, emtCarats, 1, emtMassPoints, 100},
    {"MetricGrainIsQuarterCarat", ectMass, emtCarats, 1, emtMetricGrains, 4},
    {"SlugIsPoundTimesGravityOverFoot", ectMass, emtSlugs, 1, emtPounds, 9.80665 / 0.3048},
    {"ChineseTaelIsSixteenthOfFourThirdsPound", ectMass, emtTaelsChina, 16, emtPounds, 4.0 / 3},
    {"JapaneseTaelIsTenMomme", ectMass, emtTaelsJap, 1, emtMomme, 10},
    {"BerkovetsIsTenPoods", ectMass, emtBerkovets, 1, emtPood, 10},
    {"PoodIsFortyFunts", ectMass, emtPood, 1, emtFunt, 40},
    {"FuntIs96Zolotniks", ectMass, emtFunt, 1, emtZolotnik, 96},
    {"ZolotnikIs96Dolyas", ectMass, emtZolotnik, 1, emtDolya, 96},
    {"ZentnerIsHundredPfund", ectMass, emtZentners, 1, emtPfund, 100},
    {"DanIsHundredJin", ectMass, emtDanMass1930, 1, emtJinMass1930, 100},
    {"JinIsSixteenLiang", ectMass, emtJinMass1930, 1, emtLiangMass1930, 16},
    {"GolfBallIs1point62Ounces", ectMass, emtGolfBallMasses, 1, emtOunces, 1.62},
    {"PicogramIs1e-15Kilograms", ectMass, emtPicograms, 1, emtKilograms, 1e-15},
    // Force.
    {"KilogramForceIs9point80665Newtons", ectForce, eftKilogramsForce, 1, eftNewtons, 9.80665},
    {"PoundForceIs4point4482216152605Newtons", ectForce, eftPoundsForce, 1, eftNewtons, 4.4482216152605},
    {"PoundalIsPoundFootPerSecondSquared", ectForce, eftPoundals, 1, eftNewtons, 0.45359237 * 0.3048},
    {"PoundForceIsSixteenOuncesForce", ectForce, eftPoundsForce, 1, eftOuncesForce, 16},
    {"LongTonForceIs2240PoundsForce", ectForce, eftTonsForce, 1, eftPoundsForce, 2240},
    {"ShortTonForceIs2000PoundsForce", ectForce, eftShortTonsForce, 1, eftPoundsForce, 2000},
    {"KipForceIs1000PoundsForce", ectForce, eftKipsForce, 1, eftPoundsForce, 1000},
    {"TonneForceIs1000KilogramsForce", ectForce, eftTonnesForce, 1, eftKilogramsForce, 1000},
    {"DyneIs1e-5Newtons", ectForce, eftDynes, 1, eftNewtons, 1e-5},
    {"SthèneIsKilonewton", ectForce, eftSthenes, 1, eftKilonewtons, 1},
    {"JoulePerCentimetreIs100Newtons", ectForce, eftJoulesPerCentimetre, 1, eftNewtons, 100},
    // Pressure.
    {"AtmosphereIs101325Pascals", ectPressure, eptAtmospheres, 1, eptPascals, 101325},
    {"AtmosphereIs760Torr", ectPressure, eptAtmospheres, 1, eptTorrs, 760},
    {"InchOfMercuryIs25point4Millimetres", ectPressure, eptInchesOfMercury0C, 1, eptMillimetresOfMercury0C,
     25.4},
    {"FootOfMercuryIsTwelveInches", ectPressure, eptFeetOfMercury0C, 1, eptInchesOfMercury0C, 12},
    {"BarIs1e5Pascals", ectPressure, eptBars, 1, eptPascals, 1e5},
    {"PSIIs6894point757293168361Pascals", ectPressure, eptPSI, 1, eptPascals, 6894.757293168361},
    {"PSIIs144PoundsPerSqFoot", ectPressure, eptPoundsPerSqInch, 1, eptPoundsPerSqFoot, 144},
    {"PoundPerSqFootIsNinePerSqYard", ectPressure, eptPoundsPerSqFoot, 1, eptPoundsPerSqYard, 9},
    {"ShortTonPerSqInchIs2000PSI", ectPressure, eptShortTonsPerSqInch, 1, eptPSI, 2000},
    {"LongTonPerSqFootIs2240PoundsPerSqFoot", ectPressure, eptTonsPerSqFoot, 1, eptPoundsPerSqFoot, 2240},
    {"PoundPerSqFootIsSixteenOunces", ectPressure, eptPoundsPerSqFoot, 1, eptOuncesPerSqFoot, 16},
    {"TechnicalAtmosphereIsKilogramPerSqCm", ectPressure, eptAtmospheresTechnical, 1, eptPascals, 98066.5},
    {"MetreOfWaterIs9806point65Pascals", ectPressure, eptMetresOfWater4C, 1, eptPascals, 9806.65},
    {"FootOfWaterIsTwelveInches", ectPressure, eptFeetOfWater4C, 1, eptInchesOfWater4C, 12},
    {"MetreOfSeaWaterIs1025KgPerCuMetre", ectPressure, eptMetresOfSeaWater, 1, eptPascals, 10051.81625},
    {"FootOfSeaWaterIsAFootOfIt", ectPressure, eptFeetOfSeaWater, 1, eptMetresOfSeaWater, 0.3048},
    {"BaryeIsDynePerSqCentimetre", ectPressure, eptBaryes, 1, eptDynesPerSqCentimetre, 1},
    {"NanonewtonPerSqMicronIsKilopascal", ectPressure, eptNanonewtonsPerSqMicron, 1, eptKilopascals, 1},
    // Density.
    {"GramPerCuCentimetreIs1000KgPerCuMetre", ectDensity, edtGramsPerCuCentimetre, 1, edtKilogramsPerCuMetre,
     1000},
    {"PoundPerCuFootIs16point018463373960138", ectDensity, edtPoundsPerCuFoot, 1, edtKilogramsPerCuMetre,
     16.018463373960138},
    {"PoundPerCuInchIs1728PerCuFoot", ectDensity, edtPoundsPerCuInch, 1, edtPoundsPerCuFoot, 1728},
    {"PoundPerCuFootIsSixteenOunces", ectDensity, edtPoundsPerCuFoot, 1, edtOuncesPerCuFoot, 16},
    {"PoundPerUSGallonIs231CubicInches", ectDensity, edtPoundsPerUSGallon, 1, edtPoundsPerCuInch, 1.0 / 231},
    {"PoundPerUKGallonIs4point54609Litres", ectDensity, edtPoundsPerUKGallon, 4.54609, edtKilogramsPerLitre,
     0.45359237},
    {"MilligramPerDecilitreIsTenPerLitre", ectDensity, edtMilligramsPerDecilitre, 1, edtMilligramsPerLitre,
     10},
    {"GlucoseMillimolePerLitreIs18MgPerDl", ectDensity, edtPlasmaticGlucose, 1, edtMilligramsPerDecilitre,
     18},
    // Energy.
    {"CalorieITIs4point1868Joules", ectEnergy, eetCaloriesIT, 1, eetJoules, 4.1868},
    {"CalorieThIs4point184Joules", ectEnergy, eetCaloriesTh, 1, eetJoules, 4.184},
    {"KilowattHourIs3point6Megajoules", ectEnergy, eetKilowattHours, 1, eetMegajoules, 3.6},
    {"BtuITIs1055point05585262Joules", ectEnergy, eetBritishThermalUnitsIT, 1, eetJoules, 1055.05585262},
    {"BtuThIsCalorieThPoundOfWaterDegreeF", ectEnergy, eetBritishThermalUnitsTh, 1, eetCaloriesTh,
     453.59237 * 5 / 9},
    {"ThermIs100000Btu", ectEnergy, eetThermsIT, 1, eetBritishThermalUnitsIT, 100000},
    {"ThermieIsMegacalorie15C", ectEnergy, eetThermies, 1, eetCalories15C, 1e6},
    {"FootPoundIs1point3558179483314Joules", ectEnergy, eetFootPounds, 1, eetJoules, 1.3558179483314004},
    {"FootPoundalIsPoundalFoot", ectEnergy, eetFootPoundals, 1, eetJoules, 0.138254954376 * 0.3048},
    {"ElectronVoltIsCODATA2014", ectEnergy, eetElectronVolts, 1, eetJoules, 1.6021766208e-19},
    {"GigaElectronVoltIs1e9", ectEnergy, eetGigaElectronVolts, 1, eetElectronVolts, 1e9},
    {"WattYearIsGregorianYearOfSeconds", ectEnergy, eetWattYears, 1, eetJoules, 31556952},
    {"HorsepowerHourIs2684519point537696173Joules", ectEnergy, eetHorsepowerHours, 1, eetJoules,
     2684519.537696173},
    {"ErgIs1e-7Joules", ectEnergy, eetErgs, 1, eetJoules, 1e-7},
    // Power.
    {"MechanicalHorsepowerIs745point69987158227Watts", ectPower, eptHorsepower, 1, eptWatts, 745.69987158227},
    {"MechanicalHorsepowerIs550FootPoundsPerSecond", ectPower, eptHorsepower, 1, eptFootPoundsPerSecond, 550},
    {"MetricHorsepowerIs75KilogramMetresPerSecond", ectPower, eptHorsepowerMetric, 1,
     eptKilogramMetresPerSecond, 75},
    {"KilocalorieITPerHourIs1point163Watts", ectPower, eptKilocaloriesITPerHour, 1, eptWatts, 1.163},
    {"BtuITPerHourIs0point29307107017222Watts", ectPower, eptBTUsITPerHour, 1, eptWatts, 0.2930710701722222},
    {"BtuPerSecondIsSixtyPerMinute", ectPower, eptBTUs39FPerSecond, 1, eptBTUs39FPerMinute, 60},
    {"CaloriePerMinuteIsSixtyPerHour", ectPower, eptCaloriesThPerMinute, 1, eptCaloriesThPerHour, 60},
    {"TonOfRefrigerationIs12000BtuITPerHour", ectPower, eptRefTons, 1, eptBTUsITPerHour, 12000},
    {"JoulePerHourIs1Over3600Watt", ectPower, eptWatts, 1, eptJoulesPerHour, 3600},
    // Torque.
    {"PoundFootIs1point3558179483314NewtonMetres", ectTorque, ettPoundFeet, 1, ettNewtonMetres,
     1.3558179483314},
    {"PoundFootIsTwelvePoundInches", ectTorque, ettPoundFeet, 1, ettPoundInches, 12},
    {"PoundInchIsSixteenOunceInches", ectTorque, ettPoundInches, 1, ettOunceInches, 16},
    {"LongTonFootIs2240PoundFeet", ectTorque, ettTonFeet, 1, ettPoundFeet, 2240},
    {"ShortTonFootIs2000PoundFeet", ectTorque, ettShortTonFeet, 1, ettPoundFeet, 2000},
    {"KilogramMetreIs9point80665NewtonMetres", ectTorque, ettKilogramMetres, 1, ettNewtonMetres, 9.80665},
    {"TonneMetreIs1e8GramCentimetres", ectTorque, ettTonneMetres, 1, ettGramCentimetres, 1e8},
    {"DyneCentimetreIs1e-7NewtonMetres", ectTorque, ettDyneCentimetres, 1, ettNewtonMetres, 1e-7},
    {"NanonewtonMicronIs1e-15NewtonMetres", ectTorque, ettNanonewtonMicrons, 1, ettNewtonMetres, 1e-15},
};

// Each fact in the table becomes its own test instance, named by UnitFactName.
class MechanicsFact : public testing::TestWithParam<TQORUnitFact> {};

// The whole check for a fact is left to ExpectConvertsBothWays.
TEST_P(MechanicsFact, ConvertsBothWays) {
    ExpectConvertsBothWays(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Tables, MechanicsFact, testing::ValuesIn(Facts), UnitFactName);

// Each pair names one unit twice, and the test's name requires the two table factors to be exactly
// equal rather than merely close.
TEST(MechanicsUnits, UnitsUnderSeveralNamesShareOneFactorExactly) {
    const TQORUnitAlias Aliases[] = {
        {ectMass, emtKilopounds, emtKips},
        {ectMass, emtQuintals, emtCentners},
        {ectMass, emtQuintalsMetric, emtCentnersMetric},
        {ectMass, emtLibrasMetric, emtKilograms},
        {ectMass, emtRomanPounds, emtLibras},
        {ectForce, eftKilogramsForce, eftKiloponds},
        {ectForce, eftGramsForce, eftPonds},
        {ectForce, eftFunals, eftSthenes},
        {ectForce, eftJoulesPerMetre, eftNewtons},
        {ectPressure, eptTorrs, eptMillimetresOfMercury0C},
        {ectPressure, eptNewtonsPerSqMetre, eptPascals},
        {ectPressure, eptPoundsPerSqInch, eptPSI},
        {ectPressure, eptFeetOfHead, eptFeetOfWater4C},
        {ectPressure, eptMetresOfHead, eptMetresOfWater4C},
        {ectDensity, edtGramsPerLitre, edtKilogramsPerCuMetre},
        {ectDensity, edtPPM, edtMilligramsPerLitre},
        {ectEnergy, eetNewtonMetresEnergy, eetJoules},
        {ectEnergy, eetWattSeconds, eetJoules},
        {ectPower, eptJoulesPerSecond, eptWatts},
        {ectPower, eptPferdestarke, eptHorsepowerMetric},
        {ectPower, eptChevalVapeur, eptHorsepowerMetric},
    };
    for (const TQORUnitAlias& Alias : Aliases) {
        ExpectSameFactor(Alias);
    }
}

// The foot-pound and the foot-poundal must hold exactly the same factor in the torque table as in
// the energy table, with rows indexed by each table's own unit enumerator.
TEST(MechanicsUnits, TorqueAndEnergyShareTheFootPound) {
    EXPECT_EQ(QORCreateConversion(ectTorque)->Table().Rows[ettPoundFeet].Factor,
              QORCreateConversion(ectEnergy)->Table().Rows[eetFootPounds].Factor);
    EXPECT_EQ(QORCreateConversion(ectTorque)->Table().Rows[ettPoundalFeet].Factor,
              QORCreateConversion(ectEnergy)->Table().Rows[eetFootPoundals].Factor);
}

// Compared with EXPECT_EQ, so 746 must come out with no rounding at all.
TEST(MechanicsUnits, ElectricalHorsepowerIsExactly746Watts) {
    TQORPowerConversion Power;
    Power.SetPower(1, eptHorsepowerElectrical);
    EXPECT_EQ(Power.GetPower(eptWatts), 746);
}

// Values that the usual published tables get wrong, with the fact that shows the right one.
TEST(MechanicsUnits, RussianLotIsThreeZolotniks) {
    // 0.01279725 kg is three zolotniks. A funt of 96 zolotniks is therefore 32 lots, which the
    // last check confirms.
    TQORMassConversion Mass;
    Mass.SetMass(1, emtLot);
    EXPECT_NEAR(Mass.GetMass(emtKilograms), 0.01279725, 0.01279725 * Tolerance);
    EXPECT_NEAR(Mass.GetMass(emtZolotnik), 3, 3 * Tolerance);
    // The expected value here is 1, so the absolute Tolerance is already the relative one.
    EXPECT_NEAR(Mass.Convert(32, emtLot, emtFunt), 1, Tolerance); // a funt is 32 lots
}

TEST(MechanicsUnits, VenusMassAgreesWithVenusDensity) {
    TQORMassConversion Mass;
    // The mass factor must be exactly 4.8675e24 kg, with no tolerance.
    EXPECT_EQ(Mass.Convert(1, emtVenusMasses, emtKilograms), 4.8675e24);
    // Mean density from the mass and the mean radius of 6051.8 km: 5243 kg/m³ to the table's four digits
    // (the transposed 4.8765e24 would give 5252).
    const double Radius = 6051800;
    // Mean density is the mass over the sphere's volume, 4/3 π r³, with the radius in metres.
    const double Density = 4.8675e24 / (4.0 / 3 * std::numbers::pi * Radius * Radius * Radius);
    TQORDensityConversion Venus;
    // This density, expressed in Venus densities, must come out as 1 to within 1e-4.
    EXPECT_NEAR(Venus.Convert(Density, edtKilogramsPerCuMetre, edtVenusDensities), 1, 1e-4);
}

TEST(MechanicsUnits, FootOfAirIsTheWeightOfAFootOfAir) {
    TQORPressureConversion Pressure;
    // The expected pressures carry eight significant figures and are checked relative to their own
    // size.
    EXPECT_NEAR(Pressure.Convert(1, eptFeetOfAir0C, eptPascals), 3.8640888, 3.8640888 * Tolerance);
    EXPECT_NEAR(Pressure.Convert(1, eptFeetOfAir15C, eptPascals), 3.6622931, 3.6622931 * Tolerance);
    // Air at 0 °C is about 1.29 kg/m³: a foot of it weighs about 3.86 Pa, not its reciprocal.
    EXPECT_NEAR(Pressure.Convert(1, eptFeetOfAir0C, eptPascals), 1.2922 * 9.80665 * 0.3048, 0.01);
    // A foot of air at 0 °C is worth more than one foot of air at 15 °C.
    EXPECT_GT(Pressure.Convert(1, eptFeetOfAir0C, eptFeetOfAir15C), 1); // colder air is denser
}

TEST(MechanicsUnits, AbbreviationsDoNotBorrowOtherUnitsSymbols) {
    // The abbreviations must match these exact strings.
    EXPECT_EQ(TQORMassConversion().GetAbbrev(emtNanograms), "ng");
    EXPECT_EQ(TQORPressureConversion().GetAbbrev(eptMillimetresOfWater4C), "mmH2O");
}

// Mass has 71 units counted together, composites included. A composite's name and abbreviation
// join its parts' names with " / ", and the plain index 69 reaches the stones-and-pounds
// composite.
TEST(MechanicsUnits, MassCompositesNameAndCountTheirParts) {
    TQORMassConversion Mass;
    EXPECT_EQ(Mass.NoUnits(), 71);
    EXPECT_EQ(Mass.GetUnit(emtStonesPoundsOunces), "Stones / Pounds / Ounces");
    EXPECT_EQ(Mass.GetAbbrev(emtPoundsOunces), "lb / oz");
    EXPECT_EQ(Mass.UnitName(69), "Stones / Pounds");
}

// Switching each class to US English changes unit names to US spelling. A unit with no US name of
// its own keeps the default spelling, as "Joules per Kilometre" shows.
TEST(MechanicsUnits, UnitsCarryTheirUSSpelling) {
    TQORPressureConversion Pressure;
    TQORForceConversion Force;
    Pressure.SetLanguage(elEnglishUS);
    Force.SetLanguage(elEnglishUS);
    EXPECT_EQ(Pressure.GetUnit(eptMetresOfHead), "Meters of Head");
    EXPECT_EQ(Force.GetUnit(eftJoulesPerCentimetre), "Joules per Centimeter");
    EXPECT_EQ(Force.GetUnit(eftJoulesPerKilometre), "Joules per Kilometre"); // no US name of its own
}

} // namespace
} // namespace qor
