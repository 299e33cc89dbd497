// Dimensions of the measurements, checked against the definitions of their SI units, and the factor of
// every catalogue unit to the coherent SI unit of its dimension.
#include "QOR.Conversion.Catalogue.h"
#include "QOR.Conversion.Dimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace qor {
namespace {

// Exponents of the base quantities, written out per SI unit: length, mass, time, electric current,
// temperature, amount of substance, luminous intensity, plane angle, information.
struct TPowers {
    int L = 0;
    int M = 0;
    int T = 0;
    int I = 0;
    int Th = 0;
    int N = 0;
    int J = 0;
    int A = 0;
    int B = 0;
};

struct TMeasurementFact {
    TQORMeasurement Measurement;
    TPowers Powers;
    const char* SIUnit; // the catalogue's name of the coherent SI unit; empty where the catalogue has none
};

// From the SI brochure (9th edition) and IEC 80000-13 (the bit); solid angle is plane angle squared,
// since plane angle is a base quantity here.
constexpr TMeasurementFact Facts[] = {
    {ectTemperature, {.Th = 1}, "Kelvin"},
    {ectDistance, {.L = 1}, "Metres"},
    {ectMass, {.M = 1}, "Kilograms"},
    {ectArea, {.L = 2}, "Square Metres"},
    {ectVolume, {.L = 3}, "Cubic Metres"},
    {ectVelocity, {.L = 1, .T = -1}, "Metres per Second"},
    {ectAcceleration, {.L = 1, .T = -2}, "Metres per Second Squared"},
    {ectForce, {.L = 1, .M = 1, .T = -2}, "Newtons"},     // N = kg·m/s²
    {ectEnergy, {.L = 2, .M = 1, .T = -2}, "Joules"},     // J = N·m
    {ectPower, {.L = 2, .M = 1, .T = -3}, "Watts"},       // W = J/s
    {ectPressure, {.L = -1, .M = 1, .T = -2}, "Pascals"}, // Pa = N/m²
    {ectFuelConsumption, {.L = -2}, ""},                  // distance per volume
    {ectFlowLiquid, {.L = 3, .T = -1}, "Cubic Metres per Second"},
    {ectFlowMass, {.M = 1, .T = -1}, "Kilograms per Second"},
    {ectTorque, {.L = 2, .M = 1, .T = -2}, "Newton Metres"},
    {ectRadioactivity, {.T = -1}, "Becquerels"},          // Bq = 1/s
    {ectRadiationAbsorption, {.L = 2, .T = -2}, "Grays"}, // Gy = J/kg
    {ectRadiationDose, {.L = 2, .T = -2}, "Sieverts"},    // Sv = J/kg
    {ectAngleSize, {.A = 1}, "Radians"},
    {ectQuantity, {}, "Units"},                          // a count
    {ectIllumination, {.L = -2, .J = 1, .A = 2}, "Lux"}, // lx = cd·sr/m²
    {ectLuminousIntensity, {.J = 1}, "Candelas"},
    {ectLuminance, {.L = -2, .J = 1}, "Candelas per Sq Metre"},
    {ectLuminousFlux, {.J = 1, .A = 2}, "Lumens"}, // lm = cd·sr
    {ectAngularVelocity, {.T = -1, .A = 1}, "Radians per Second"},
    {ectAngularAcceleration, {.T = -2, .A = 1}, "Radians per Second Squared"},
    {ectDensity, {.L = -3, .M = 1}, "Kilograms per Cubic Metre"},
    {ectTime, {.T = 1}, "Seconds"},
    {ectComputerStorage, {.B = 1}, "Bits"},
    {ectDataRate, {.T = -1, .B = 1}, "Bits per Second"},
    {ectViscosityDynamic, {.L = -1, .M = 1, .T = -1}, "Pascal Seconds"}, // Pa·s
    {ectViscosityKinematic, {.L = 2, .T = -1}, "Square Metres per Second"},
    {ectElectricCharge, {.T = 1, .I = 1}, "Coulombs"}, // C = A·s
    {ectElectricCurrent, {.I = 1}, "Amperes"},
    {ectMagneticFlux, {.L = 2, .M = 1, .T = -2, .I = -1}, "Webers"}, // Wb = V·s
    {ectMagneticFluxDensity, {.M = 1, .T = -2, .I = -1}, "Teslas"},  // T = Wb/m²
    {ectThermalConductivity, {.L = 1, .M = 1, .T = -3, .Th = -1}, "Watts per Metre Kelvin"},
    {ectMagneticFieldStrength, {.L = -1, .I = 1}, "Amperes per Metre"},
};

std::string FactName(const testing::TestParamInfo<TMeasurementFact>& Info) {
    std::string Name;
    for (const char C : QORCatalogue()[static_cast<std::size_t>(Info.param.Measurement)].Name) {
        if (std::isalnum(static_cast<unsigned char>(C))) {
            Name += C;
        }
    }
    return Name;
}

class MeasurementDimension : public testing::TestWithParam<TMeasurementFact> {
protected:
    void SetUp() override { Conversion = QORCreateConversion(GetParam().Measurement); }
    const TQORUnitTable& Table() const { return Conversion->Table(); }
    std::unique_ptr<TQORBaseConversion> Conversion;
};

TEST_P(MeasurementDimension, IsTheDimensionOfItsSIUnit) {
    const TPowers& P = GetParam().Powers;
    const TQORDimension& D = Table().Dimension;
    EXPECT_EQ(D.Exponent(ebqLength), P.L);
    EXPECT_EQ(D.Exponent(ebqMass), P.M);
    EXPECT_EQ(D.Exponent(ebqTime), P.T);
    EXPECT_EQ(D.Exponent(ebqCurrent), P.I);
    EXPECT_EQ(D.Exponent(ebqTemperature), P.Th);
    EXPECT_EQ(D.Exponent(ebqAmount), P.N);
    EXPECT_EQ(D.Exponent(ebqLuminousIntensity), P.J);
    EXPECT_EQ(D.Exponent(ebqAngle), P.A);
    EXPECT_EQ(D.Exponent(ebqInformation), P.B);
}

TEST_P(MeasurementDimension, NamesItsCoherentSIUnitWithTheFactorOne) {
    const std::string SIUnit = GetParam().SIUnit;
    if (SIUnit.empty()) {
        GTEST_SKIP() << "the catalogue lists no unit of this dimension's coherent SI unit";
    }
    int Found = -1;
    for (const TQORUnitRow& Row : Table().Rows) {
        if (Row.Name == SIUnit) {
            Found = Row.Unit;
        }
    }
    ASSERT_GE(Found, 0) << SIUnit << " is not a unit of the measurement";
    EXPECT_NEAR(static_cast<double>(QORFactorInSI(Table(), Found)), 1.0, 1e-15);
    EXPECT_TRUE(QORHasPlainFactor(Table(), Found));
}

TEST_P(MeasurementDimension, GivesEveryUnitAFactorFromItsOwnRow) {
    const TQORUnitTable& T = Table();
    for (const TQORUnitRow& Row : T.Rows) {
        SCOPED_TRACE(Row.Name);
        const long double Factor = QORFactorInSI(T, Row.Unit);
        EXPECT_TRUE(std::isfinite(Factor));
        EXPECT_NE(Factor, 0);
        EXPECT_EQ(Factor, Row.Factor * T.HeldInSI);
        EXPECT_EQ(QORHasPlainFactor(T, Row.Unit), Row.Rule == nullptr);
    }
    // A composite unit converts by its first part.
    for (const TQORCompositeRow& Composite : T.Composites) {
        const int Unit = static_cast<int>(T.Rows.size()) + Composite.Unit;
        EXPECT_EQ(QORFactorInSI(T, Unit), QORFactorInSI(T, Composite.Parts[0]));
    }
    EXPECT_EQ(QORFactorInSI(T, Conversion->NoUnits()), 0);
    EXPECT_EQ(QORFactorInSI(T, -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Dimensions, MeasurementDimension, testing::ValuesIn(Facts), FactName);

TEST(Dimensions, EveryMeasurementHasItsFact) {
    std::set<int> Seen;
    for (const TMeasurementFact& Fact : Facts) {
        EXPECT_TRUE(Seen.insert(Fact.Measurement).second) << "twice: " << Fact.Measurement;
    }
    // Currencies have no dimension of the SI: their rates of the day compose with nothing.
    EXPECT_FALSE(Seen.contains(ectCurrency));
    EXPECT_EQ(static_cast<int>(Seen.size()) + 1, QORMeasurementCount);
}

TEST(Dimensions, CurrenciesAreNoPlainFactors) {
    const std::unique_ptr<TQORBaseConversion> Currency = QORCreateConversion(ectCurrency);
    for (const TQORUnitRow& Row : Currency->Table().Rows) {
        EXPECT_FALSE(QORHasPlainFactor(Currency->Table(), Row.Unit)) << Row.Name;
    }
}

TEST(Dimensions, HeldUnitsThatAreNotTheSIUnitScaleByTheirDefinition) {
    // A day is 86400 s, a byte 8 bits, a kilometre per litre 1000 m per 0.001 m³.
    const struct {
        TQORMeasurement Measurement;
        long double HeldInSI;
    } Cases[] = {{ectTime, 86400}, {ectComputerStorage, 8}, {ectFuelConsumption, 1e6L}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Measurement);
        const std::unique_ptr<TQORBaseConversion> Conversion = QORCreateConversion(Case.Measurement);
        EXPECT_NEAR(static_cast<double>(Conversion->Table().HeldInSI / Case.HeldInSI), 1.0, 1e-15);
    }
}

TEST(Dimensions, MeasurementsOfOneKindShareADimension) {
    const auto Dimension = [](TQORMeasurement M) { return QORCreateConversion(M)->Table().Dimension; };
    EXPECT_EQ(Dimension(ectEnergy), Dimension(ectTorque));
    EXPECT_EQ(Dimension(ectRadiationAbsorption), Dimension(ectRadiationDose));
    // What a converter must keep apart although the SI calls angles and counts of bits dimensionless.
    EXPECT_NE(Dimension(ectAngularVelocity), Dimension(ectRadioactivity));
    EXPECT_NE(Dimension(ectLuminousFlux), Dimension(ectLuminousIntensity));
    EXPECT_NE(Dimension(ectComputerStorage), Dimension(ectQuantity));
    EXPECT_NE(Dimension(ectAngleSize), Dimension(ectQuantity));
}

TEST(Dimensions, AreWrittenInWordsAndInSymbols) {
    using namespace dimensions;
    const struct {
        TQORDimension Dimension;
        const char* Words;
        const char* Symbols;
    } Cases[] = {
        {Length, "length", "m"},
        {Energy, "length²·mass/time²", "m²·kg/s²"},
        {None / Time, "1/time", "1/s"},
        {Power / (Length * Temperature), "length·mass/(time³·temperature)", "m·kg/(s³·K)"},
        {Information / Time, "information/time", "bit/s"},
        {None, "dimensionless", ""},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(QORDimensionWords(Case.Dimension), Case.Words);
        EXPECT_EQ(QORDimensionSymbols(Case.Dimension), Case.Symbols);
    }
}

TEST(Dimensions, RefusePowersBeyondTheirRange) {
    using namespace dimensions;
    TQORDimension Result = Length;
    EXPECT_TRUE(Area.TryPower(-3, Result));
    EXPECT_EQ(Result, None / (Volume * Volume));
    EXPECT_FALSE(Length.TryPower(TQORDimension::MaxExponent + 1, Result));
    EXPECT_EQ(Result, None / (Volume * Volume)) << "left as it was";
    TQORDimension High;
    ASSERT_TRUE(Length.TryPower(TQORDimension::MaxExponent, High));
    EXPECT_FALSE(High.TryCombine(Length, 1, Result));
    EXPECT_TRUE(High.TryCombine(Length, -1, Result));
}

} // namespace
} // namespace qor
