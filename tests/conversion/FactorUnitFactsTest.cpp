// The plain-factor tables of electricity, magnetism, light, radiation, viscosity, thermal conductivity,
// quantity, computer storage and data rate, checked against outside facts and along definition chains.
#include "QOR.Conversion.ComputerStorage.h"
#include "QOR.Conversion.DataRate.h"
#include "QOR.Conversion.ElectricCharge.h"
#include "QOR.Conversion.ElectricCurrent.h"
#include "QOR.Conversion.Illumination.h"
#include "QOR.Conversion.Luminance.h"
#include "QOR.Conversion.LuminousFlux.h"
#include "QOR.Conversion.LuminousIntensity.h"
#include "QOR.Conversion.MagneticFieldStrength.h"
#include "QOR.Conversion.MagneticFlux.h"
#include "QOR.Conversion.MagneticFluxDensity.h"
#include "QOR.Conversion.Quantity.h"
#include "QOR.Conversion.RadiationAbsorption.h"
#include "QOR.Conversion.RadiationDose.h"
#include "QOR.Conversion.Radioactivity.h"
#include "QOR.Conversion.ThermalConductivity.h"
#include "QOR.Conversion.ViscosityDynamic.h"
#include "QOR.Conversion.ViscosityKinematic.h"
#include "UnitFactTable.h"

#include <gtest/gtest.h>

#include <numbers>

namespace qor {
namespace {

// Pi and SqFoot are double, so every fact computed from them, such as 4π gilberts or 1/SqFoot lux,
// is rounded to double before the comparison.
constexpr double Pi = std::numbers::pi;
// This is 0.3048² exactly, since a foot is 0.3048 m. So one lumen per square foot is 1/0.09290304,
// about 10.7639 lux.
constexpr double SqFoot = 0.09290304; // m²

// Each fact states that an amount of one unit equals an amount of another. After the measurement
// come the first unit, its amount, the second unit and its amount, as in 4π gilberts for 10
// amperes or 13 dozen for 12 baker's dozens. An amount other than 1 on the left keeps the right
// side exact: 100 microrads make 1 microgray, so one microrad is 10 nanograys. Many rows pair two
// units where neither is the held unit, such as gibibytes and mebibytes, so definition chains are
// checked as well as direct factors.
const TQORUnitFact Facts[] = {
    // Electric charge: the CGS units and the charge of a mole of electrons.
    {"CoulombIs2997924580Statcoulombs", ectElectricCharge, eetCoulombs, 1, eetStatcoulombs, 2997924580},
    {"CoulombIs2997924580ESUOfCharge", ectElectricCharge, eetCoulombs, 1, eetESUCharge, 2997924580},
    {"CoulombIs2997924580Franklins", ectElectricCharge, eetCoulombs, 1, eetFranklins, 2997924580},
    {"AbcoulombIsTenCoulombs", ectElectricCharge, eetAbcoulombs, 1, eetCoulombs, 10},
    {"AmpereHourIs3600Coulombs", ectElectricCharge, eetAmpHours, 1, eetCoulombs, 3600},
    {"AmpereHourIs60AmpereMinutes", ectElectricCharge, eetAmpHours, 1, eetAmpMinutes, 60},
    {"MilliampHourIs3point6Coulombs", ectElectricCharge, eetMilliampHours, 1, eetCoulombs, 3.6},
    {"FaradayIsAMoleOfElementaryCharges", ectElectricCharge, eetFaradays, 1, eetElementaryCharges,
     6.022140857e23},
    // Electric current.
    {"AmpereIs2997924580Statamperes", ectElectricCurrent, ectAmps, 1, ectStatamps, 2997924580},
    {"AbampereIsTenAmperes", ectElectricCurrent, ectAbamps, 1, ectAmps, 10},
    {"AmpereIs3600CoulombsPerHour", ectElectricCurrent, ectAmps, 1, ectCoulombsperHour, 3600},
    {"CoulombPerMinuteIsSixtyCoulombsPerHour", ectElectricCurrent, ectCoulombsperMinute, 1,
     ectCoulombsperHour, 60},
    {"FourPiGilbertsAreTenAmpereTurns", ectElectricCurrent, ectGilberts, 4 * Pi, ectAmps, 10},
    // Magnetism.
    {"WeberIs1e8Maxwells", ectMagneticFlux, emtWebers, 1, emtMaxwells, 1e8},
    {"MegalineIsAMillionLines", ectMagneticFlux, emtMegalines, 1, emtLines, 1e6},
    {"KilolineIs1e-5Webers", ectMagneticFlux, emtKilolines, 1, emtWebers, 1e-5},
    {"TeslaIs10000Gauss", ectMagneticFluxDensity, emtTeslas, 1, emtGauss, 10000},
    {"GammaIsANanotesla", ectMagneticFluxDensity, emtGammas, 1, emtNanoteslas, 1},
    {"GaussIs6point4516MaxwellsPerSqInch", ectMagneticFluxDensity, emtGauss, 1, emtMaxwellsPerSqIn, 6.4516},
    {"WeberPerSqCmIs10000Teslas", ectMagneticFluxDensity, emtWebersPerSqCm, 1, emtTeslas, 10000},
    {"OerstedIs1000Over4PiAmperesPerMetre", ectMagneticFieldStrength, emtOersteds, 1, emtAmperesPerMetre,
     1000 / (4 * Pi)},
    {"OerstedIsAGilbertPerCentimetre", ectMagneticFieldStrength, emtOersteds, 1, emtGilbertsPerCentimetre, 1},
    {"AmperePerCentimetreIs100AmperesPerMetre", ectMagneticFieldStrength, emtAmperesPerCentimetre, 1,
     emtAmperesPerMetre, 100},
    // Light.
    {"FootCandleIsALumenPerSquareFoot", ectIllumination, eitFootCandles, 1, eitLux, 1 / SqFoot},
    {"LumenPerSqFootIsAFootCandle", ectIllumination, eitLumensPerSqFt, 1, eitFootCandles, 1},
    {"NoonSunIs10000FootCandles", ectIllumination, eitNoonSun, 1, eitFootCandles, 10000},
    {"PhotIs10000Lux", ectIllumination, eitPhots, 1, eitLux, 10000},
    {"PhotIsALumenPerSqCentimetre", ectIllumination, eitPhots, 1, eitLumensPerSqCm, 1},
    {"MilliphotIsTenLux", ectIllumination, eitMilliPhots, 1, eitLux, 10},
    {"NoxIsAMillilux", ectIllumination, eitNox, 1, eitMillilux, 1},
    {"ViolleIsTwentyDecimalBougies", ectLuminousIntensity, eltViolle, 1, eltBougies, 20},
    {"CarcelIs9point74Candelas", ectLuminousIntensity, eltCarcels, 1, eltCandelas, 9.74},
    {"LambertIs10000OverPiNits", ectLuminance, eltLamberts, 1, eltNits, 10000 / Pi},
    {"LambertIsAThousandMillilamberts", ectLuminance, eltLamberts, 1, eltMillilamberts, 1000},
    {"FootLambertIsOneOverPiCandelaPerSqFoot", ectLuminance, eltFootLamberts, Pi, eltCandelasPerSqFt, 1},
    {"PiApostilbsAreANit", ectLuminance, eltApostilbs, Pi, eltNits, 1},
    {"StilbIs10000Nits", ectLuminance, eltStilbs, 1, eltNits, 10000},
    {"LambertIs10000Apostilbs", ectLuminance, eltLamberts, 1, eltApostilbs, 10000},
    {"SphericalCandlePowerIsFourPiLumens", ectLuminousFlux, eltCandlepowerSpherical, 1, eltLumens, 4 * Pi},
    // Radiation.
    {"CurieIs3point7e10Becquerels", ectRadioactivity, ertCuries, 1, ertBecquerels, 3.7e10},
    {"RutherfordIsAMegabecquerel", ectRadioactivity, ertRutherfords, 1, ertMegabecquerels, 1},
    {"MillicurieIs37Megabecquerels", ectRadioactivity, ertMillicuries, 1, ertMegabecquerels, 37},
    {"MicrocurieIs37Kilobecquerels", ectRadioactivity, ertMicrocuries, 1, ertKilobecquerels, 37},
    {"CurieIs37Gigabecquerels", ectRadioactivity, ertCuries, 1, ertGigabecquerels, 37},
    {"GrayIs100Rads", ectRadiationAbsorption, ertGrays, 1, ertRads, 100},
    {"RadIs10Milligrays", ectRadiationAbsorption, ertRads, 1, ertMilligrays, 10},
    {"MicroradIsTenNanograys", ectRadiationAbsorption, ertMicrorads, 100, ertMicrograys, 1},
    {"SievertIs100Rems", ectRadiationDose, ertSieverts, 1, ertRems, 100},
    {"MilliremIs10Microsieverts", ectRadiationDose, ertMillirems, 1, ertMicrosieverts, 10},
    {"MicroremIsTenNanosieverts", ectRadiationDose, ertMicrorems, 100, ertMicrosieverts, 1},
    // Viscosity.
    {"PoiseIsATenthOfAPascalSecond", ectViscosityDynamic, evtPoise, 1, evtPascalSecs, 0.1},
    {"CentipoiseIsAMillipascalSecond", ectViscosityDynamic, evtCentipoise, 1, evtPascalSecs, 0.001},
    {"KilogramForceSecondPerSqMetreIsG0", ectViscosityDynamic, evtKGSecsPerSqM, 1, evtPascalSecs, 9.80665},
    {"GramForceSecondPerSqCmIs98point0665PascalSeconds", ectViscosityDynamic, evtGSecsPerSqCM, 1,
     evtPascalSecs, 98.0665},
    {"ReynIsAPoundForcePerSquareInchSecond", ectViscosityDynamic, evtReynolds, 1, evtPascalSecs,
     0.45359237 * 9.80665 / (0.0254 * 0.0254)},
    {"ReynIs144PoundSecondsPerSqFoot", ectViscosityDynamic, evtReynolds, 1, evtLbSecsPerSqFt, 144},
    {"StokesIs1e-4SqMetresPerSecond", ectViscosityKinematic, evtStokes, 1, evtSqMetresPerSec, 1e-4},
    {"CentistokesIsASqMillimetrePerSecond", ectViscosityKinematic, evtCentistokes, 1, evtSqMetresPerSec,
     1e-6},
    {"SqFootPerSecondIs929point0304Stokes", ectViscosityKinematic, evtSqFeetPerSec, 1, evtStokes, 929.0304},
    // Thermal conductivity: a Fahrenheit degree is 5/9 kelvin.
    {"WattPerFootFahrenheitIs1point8Over0point3048", ectThermalConductivity, etcWattsPerFootFahrenheit, 1,
     etcWattsperMetreKelvin, 1.8 / 0.3048},
    {"WattPerInchFahrenheitIsTwelvePerFoot", ectThermalConductivity, etcWattsPerInchFahrenheit, 1,
     etcWattsPerFootFahrenheit, 12},
    {"ITCaloriePerSecondCmCelsiusIs418point68", ectThermalConductivity,
     etcCaloriesITPerSecondPerCentimetreCelsius, 1, etcWattsperMetreKelvin, 418.68},
    {"ThermochemicalKilocalorieIsAThousandCalories", ectThermalConductivity,
     etcKilocaloriesThPerSecondPerCentimetreCelsius, 1, etcCaloriesThPerSecondPerCentimetreCelsius, 1000},
    {"KilowattPerCmCelsiusIs100000WattsPerMetreKelvin", ectThermalConductivity,
     etcKilowattsPerCentimetreCelsius, 1, etcWattsperMetreKelvin, 100000},
    // Quantity.
    {"GrossIsTwelveDozen", ectQuantity, eqtGross, 1, eqtDozens, 12},
    {"GreatGrossIsTwelveGross", ectQuantity, eqtGreatGross, 1, eqtGross, 12},
    {"ThirteenDozenIsTwelveBakersDozens", ectQuantity, eqtDozens, 13, eqtDozensBakers, 12},
    {"LakhIsAHundredThousand", ectQuantity, eqtLakh, 1, eqtUnits, 100000},
    {"CroreIsAHundredLakh", ectQuantity, eqtCrore, 1, eqtLakh, 100},
    {"MyriadIsTenThousand", ectQuantity, eqtMyriads, 1, eqtThousands, 10},
    {"QuadrillionIsAThousandTrillions", ectQuantity, eqtQuadrillions, 1, eqtTrillions, 1000},
    {"ScoreIsTwentyUnits", ectQuantity, eqtScores, 1, eqtUnits, 20},
    // Computer storage: "(2)" multiples are binary, "(10)" decimal.
    {"KibibyteIs1024Bytes", ectComputerStorage, ectKibiBytes, 1, ectBytes, 1024},
    {"BinaryKilobyteIs1024Bytes", ectComputerStorage, ectKiloBytes, 1, ectBytes, 1024},
    {"DecimalKilobyteIs1000Bytes", ectComputerStorage, ectKiloBytes10, 1, ectBytes, 1000},
    {"ByteIsEightBits", ectComputerStorage, ectBytes, 1, ectBits, 8},
    {"ByteIsTwoNibbles", ectComputerStorage, ectBytes, 1, ectNibbles, 2},
    {"BlockIs512Bytes", ectComputerStorage, ectBlocks, 1, ectBytes, 512},
    {"ExbibyteIsTwoToTheSixtyBytes", ectComputerStorage, ectExbiBytes, 1, ectBytes, 0x1p60},
    {"BinaryExabyteIsAnExbibyte", ectComputerStorage, ectExaBytes, 1, ectExbiBytes, 1},
    {"GibibyteIs1024Mebibytes", ectComputerStorage, ectGibiBytes, 1, ectMebiBytes, 1024},
    {"MebibitIs131072Bytes", ectComputerStorage, ectMebibits, 1, ectBytes, 131072},
    {"TebibyteIsEightTebibits", ectComputerStorage, ectTebiBytes, 1, ectTebibits, 8},
    {"DecimalGigabitIs125DecimalMegabytes", ectComputerStorage, ectGigabits10, 1, ectMegaBytes10, 125},
    {"DecimalExabyteIs1e18Bytes", ectComputerStorage, ectExaBytes10, 1, ectBytes, 1e18},
    {"AudioMinuteIs10584000Bytes", ectComputerStorage, ectAudioMinutes, 1, ectBytes, 10584000},
    {"SeventyFourAudioMinutesAre783216000Bytes", ectComputerStorage, ectAudioMinutes, 74, ectBytes,
     783216000},
    // Data rate: the kilo to tera multiples are binary.
    {"KilobitPerSecondIs1024BitsPerSecond", ectDataRate, edtKilobitsPS, 1, edtBitsPS, 1024},
    {"BaudIsABitPerSecond", ectDataRate, edtBaud, 1, edtBitsPS, 1},
    {"BytePerSecondIsEightBitsPerSecond", ectDataRate, edtBytesPS, 1, edtBitsPS, 8},
    {"MegabytePerSecondIsEightMegabitsPerSecond", ectDataRate, edtMegabytesPS, 1, edtMegabitsPS, 8},
    {"TerabitPerSecondIsTwoToTheFortyBitsPerSecond", ectDataRate, edtTerabitsPS, 1, edtBitsPS, 0x1p40},
    {"SixtyBitsPerMinuteIsABitPerSecond", ectDataRate, edtBitsPM, 60, edtBitsPS, 1},
    {"KilobitPerMinuteIsSixtyKilobitsPerHour", ectDataRate, edtKilobitsPM, 1, edtKilobitsPH, 60},
    {"GigabytePerHourIs8192MegabitsPerHour", ectDataRate, edtGigabytesPH, 1, edtMegabitsPH, 8192},
    {"TerabytePerMinuteIsTwoToTheFortyThreeBitsPerMinute", ectDataRate, edtTerabytesPM, 1, edtBitsPM, 0x1p43},
    {"BytePerHourIsEightBitsPer3600Seconds", ectDataRate, edtBytesPH, 3600, edtBitsPS, 8},
};

// The fixture has no state of its own, because each fact carries its measurement. Several rows use
// derived numbers. A reyn is 0.45359237 × 9.80665 / 0.0254², about 6894.76 Pa·s. An oersted is
// 1000/(4π), about 79.577 A/m. A lambert is 10000/π, about 3183.1 nits.
class FactorUnitFact : public testing::TestWithParam<TQORUnitFact> {};

// The whole row is handed to ExpectConvertsBothWays from UnitFactTable.h. The storage and rate
// rows separate binary from decimal prefixes. One terabyte per minute is 2^40 bytes × 8 = 2^43
// bits per minute. One gigabyte per hour is 1024 megabytes × 8 = 8192 megabits per hour. A decimal
// gigabit is 1e9/8 bytes, which is 125 decimal megabytes.
TEST_P(FactorUnitFact, ConvertsBothWays) {
    ExpectConvertsBothWays(GetParam());
}

// Google Test requires the names that UnitFactName produces to be unique and made of letters,
// digits and underscores. The thermal rows rest on a Fahrenheit degree being 5/9 kelvin. So 1 W
// per foot per °F is 1.8/0.3048, about 5.9055 W/(m·K), and the per-inch unit is twelve times the
// per-foot one.
INSTANTIATE_TEST_SUITE_P(Tables, FactorUnitFact, testing::ValuesIn(Facts), UnitFactName);

// Units that are the same quantity under another name, including those equal to the held unit (the first).
TEST(FactorUnitFact, AliasesShareTheirFactorExactly) {
    // Each row gives a measurement and two units whose factors must be equal, not merely close.
    // For example, the kilobyte here matches the kibibyte at 1024 bytes, while the decimal
    // kilobyte of 1000 bytes is kept out of this list.
    const TQORUnitAlias Aliases[] = {
        {ectElectricCharge, eetAmpSeconds, eetCoulombs},
        {ectElectricCharge, eetFaradVolts, eetCoulombs},
        {ectElectricCharge, eetStatcoulombs, eetESUCharge},
        {ectElectricCharge, eetStatcoulombs, eetFranklins},
        {ectElectricCharge, eetAbcoulombs, eetEMUCharge},
        {ectElectricCurrent, ectCoulombsPerSecond, ectAmps},
        {ectElectricCurrent, ectAbamps, ectBiots},
        {ectElectricCurrent, ectAbamps, ectEMUCurrent},
        {ectElectricCurrent, ectStatamps, ectESUCurrent},
        {ectMagneticFlux, emtJoulesPerAmp, emtWebers},
        {ectMagneticFlux, emtVoltSeconds, emtWebers},
        {ectMagneticFlux, emtMaxwells, emtLines},
        {ectMagneticFluxDensity, emtWebersPerSqM, emtTeslas},
        {ectMagneticFluxDensity, emtMaxwellsPerSqIn, emtLinesPerSqIn},
        {ectMagneticFieldStrength, emtOersteds, emtGilbertsPerCentimetre},
        {ectIllumination, eitLumensPerSqM, eitLux},
        {ectIllumination, eitMetreCandles, eitLux},
        {ectIllumination, eitFootCandles, eitLumensPerSqFt},
        {ectLuminousIntensity, eltLumensPerSteradian, eltCandelas},
        {ectLuminance, eltNits, eltCandelasPerSqM},
        {ectLuminance, eltStilbs, eltCandelasPerSqCm},
        {ectLuminousFlux, eltCandelaSteradians, eltLumens},
        {ectViscosityDynamic, evtPoiseuille, evtPascalSecs},
        {ectViscosityDynamic, evtPoise, evtDyneSecsPerSqCm},
        {ectViscosityDynamic, evtLbSecsPerSqInch, evtPSISecs},
        {ectViscosityDynamic, evtLbSecsPerSqInch, evtReynolds},
        {ectViscosityKinematic, evtStokes, evtSqCentimetresPerSec},
        {ectQuantity, eqtSmallGross, eqtGreatHundreds},
        {ectQuantity, eqtPairs, eqtCouples},
        {ectQuantity, eqtTriples, eqtTrebles},
        {ectComputerStorage, ectOctets, ectBytes},
        {ectComputerStorage, ectKiloBytes, ectKibiBytes},
        {ectComputerStorage, ectPetabits, ectPebibits},
        {ectDataRate, edtBaud, edtBitsPS},
    };
    for (const TQORUnitAlias& Alias : Aliases) {
        // Each alias is handed in turn to ExpectSameFactor from UnitFactTable.h.
        ExpectSameFactor(Alias);
    }
}

// A typed setter takes a value in a named unit and stores it in the held unit, which Value()
// returns. A typed getter converts that stored value into the unit asked for.
TEST(FactorUnitFact, TypedMembersStoreInTheHeldUnit) {
    TQORComputerStorageConversion Storage;
    Storage.SetComputerStorage(1, ectBytes);
    // One byte reads back as exactly 8 bits.
    EXPECT_EQ(Storage.GetComputerStorage(ectBits), 8);
    Storage.SetComputerStorage(2, ectAudioMinutes);
    // The second Set replaces the first value, giving 2 × 10584000 = 21168000. Value() reports
    // bytes, so the byte is the held unit of storage.
    EXPECT_EQ(Storage.Value(), 21168000);

    TQORRadioactivityConversion Radioactivity;
    Radioactivity.SetRadioactivity(1, ertCuries);
    // One curie is held as 3.7e10 becquerels, compared exactly.
    EXPECT_EQ(Radioactivity.Value(), 3.7e10);
    // Read back in millicuries, the same stored value gives 1000.
    EXPECT_EQ(Radioactivity.GetRadioactivity(ertMillicuries), 1000);

    TQORDataRateConversion DataRate;
    DataRate.SetDataRate(1, edtKilobitsPS);
    // The kilo prefix is binary here, so 1 kbit/s is held as 1024 bit/s.
    EXPECT_EQ(DataRate.Value(), 1024);
    // Convert works only on its arguments: 1 MB/s is 8 × 1024 × 1024 = 8388608 bit/s.
    EXPECT_EQ(DataRate.Convert(1, edtMegabytesPS, edtBitsPS), 8388608);
    // The value set by SetDataRate is unchanged by the Convert call.
    EXPECT_EQ(DataRate.Value(), 1024);
}

TEST(FactorUnitFact, NamesKeepTheirOwnEnglishVariants) {
    TQORIlluminationConversion Illumination;
    Illumination.SetLanguage(elEnglishUS);
    // Under US English, the "-metre" spellings become "-meter", while "Foot-Candles" keeps its
    // hyphen.
    EXPECT_EQ(Illumination.GetUnit(eitLumensPerSqCm), "Lumens per Square Centimeter");
    EXPECT_EQ(Illumination.GetUnit(eitFootCandles), "Foot-Candles");
    // Noon sun has no abbreviation, so GetAbbrev returns an empty string for it.
    EXPECT_EQ(Illumination.GetAbbrev(eitNoonSun), "");
    TQORMagneticFieldStrengthConversion FieldStrength;
    // The language is set on each conversion object, so FieldStrength needs its own call.
    FieldStrength.SetLanguage(elEnglishUS);
    EXPECT_EQ(FieldStrength.GetUnit(emtAmperesPerMetre), "Amperes per Meter");
    // The abbreviation stays A/m under US English, while the name's spelling changes.
    EXPECT_EQ(FieldStrength.GetAbbrev(emtAmperesPerMetre), "A/m");
}

} // namespace
} // namespace qor
