// Wire gauges against published values and the definitions they come from.
#include "QOR.Classes.h"
#include "QOR.Tools.WireGauges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace qor {
namespace {

// A value given to a number of decimals: the computed one must round to it. Exact values get a tight
// relative bound instead (Decimals < 0).
struct TGaugeFact {
    const char* Name;
    int Gauge;
    double TQORWireGauge::*Field;
    double Expected;
    int Decimals;
};

// Field is a pointer to member, so one list of facts can check any double field of a gauge row.
void ExpectFact(const TGaugeFact& Fact) {
    const TQORWireGauge Row = QORWireGauge(Fact.Gauge);
    const double Value = Row.*Fact.Field;
    const double Tolerance =
        Fact.Decimals < 0 ? std::fabs(Fact.Expected) * 1e-14 : 0.5 * std::pow(10.0, -Fact.Decimals);
    EXPECT_NEAR(Value, Fact.Expected, Tolerance) << Fact.Name;
}

// Selects the relative bound in ExpectFact.
constexpr int Exact = -1;

TEST(WireGauges, GaugesMatchPublishedValues) {
    constexpr double Pi = std::numbers::pi;
    // Gauge -3 is 0000, -6 is 250 MCM and -9 is 1000 MCM. Circular mils are the diameter in
    // thousandths of an inch squared: 460² = 211600, 5² = 25, 1000² = 1e6; 0000's area is π ×
    // 5.842² with the radius in mm, and a one-inch wire has π/4 in².
    const TGaugeFact Facts[] = {
        {"0000 is 0.46 in", -3, &TQORWireGauge::DiameterIn, 0.46, Exact},
        {"0000 is 11.684 mm", -3, &TQORWireGauge::DiameterMm, 11.684, Exact},
        {"0000 is 211600 CM", -3, &TQORWireGauge::AreaCmil, 211600, Exact},
        {"0000 in square millimetres", -3, &TQORWireGauge::AreaMm2, Pi * 5.842 * 5.842, Exact},
        {"0000 in square inches", -3, &TQORWireGauge::AreaIn2, 0.16619, 5},
        {"36 is 0.005 in", 36, &TQORWireGauge::DiameterIn, 0.005, Exact},
        {"36 is 25 CM", 36, &TQORWireGauge::AreaCmil, 25, Exact},
        {"10 in millimetres", 10, &TQORWireGauge::DiameterMm, 2.588187, 6},
        {"10 in inches", 10, &TQORWireGauge::DiameterIn, 0.101897, 6},
        {"10 in square millimetres", 10, &TQORWireGauge::AreaMm2, 5.261155, 6},
        {"10 in square inches", 10, &TQORWireGauge::AreaIn2, 0.008155, 6},
        {"10 in circular mils", 10, &TQORWireGauge::AreaCmil, 10383.02, 2},
        {"40 in millimetres", 40, &TQORWireGauge::DiameterMm, 0.07987109, 8},
        {"40 in inches", 40, &TQORWireGauge::DiameterIn, 0.00314453, 8},
        {"40 in square millimetres", 40, &TQORWireGauge::AreaMm2, 0.00501036, 8},
        {"40 in square inches", 40, &TQORWireGauge::AreaIn2, 0.00000777, 8},
        {"40 in circular mils", 40, &TQORWireGauge::AreaCmil, 9.8881, 4},
        {"1000 MCM is 1 in", -9, &TQORWireGauge::DiameterIn, 1, Exact},
        {"1000 MCM is 25.4 mm", -9, &TQORWireGauge::DiameterMm, 25.4, Exact},
        {"1000 MCM is a million CM", -9, &TQORWireGauge::AreaCmil, 1e6, Exact},
        {"1000 MCM in square millimetres", -9, &TQORWireGauge::AreaMm2, 506.7075, 4},
        {"1000 MCM in square inches", -9, &TQORWireGauge::AreaIn2, Pi / 4, Exact},
        {"250 MCM is half an inch", -6, &TQORWireGauge::DiameterIn, 0.5, Exact},
    };
    for (const TGaugeFact& Fact : Facts) {
        ExpectFact(Fact);
    }
}

TEST(WireGauges, SixGaugesQuarterTheArea) {
    // The ratio of 92^(1/39) per gauge makes six gauges a quarter of the area, to within a percent.
    for (int Gauge = QORFirstWireGauge; Gauge + 6 <= QORLastWireGauge; ++Gauge) {
        const double Ratio = QORWireGauge(Gauge).AreaCmil / QORWireGauge(Gauge + 6).AreaCmil;
        // Area goes with the square of the diameter, so six gauges give (92^(1/39))^12 =
        // 92^(12/39), about 4.02.
        EXPECT_NEAR(Ratio, std::pow(92.0, 12.0 / 39), 1e-12 * Ratio) << Gauge;
        EXPECT_NEAR(Ratio, 4, 0.04) << Gauge;
    }
}

TEST(WireGauges, LabelsAndOrder) {
    const auto WithMCM = QORWireGauges(true);
    const auto WithoutMCM = QORWireGauges(false);
    // Four MCM sizes, six sizes from 000000 to 0, and gauges 1 to 40.
    ASSERT_EQ(WithMCM.size(), 50u);
    ASSERT_EQ(WithoutMCM.size(), 46u);
    EXPECT_EQ(WithMCM.front().Label, "1000 MCM");
    EXPECT_EQ(WithMCM[3].Label, "250 MCM");
    EXPECT_EQ(WithMCM[4].Label, "000000 (6/0)");
    EXPECT_EQ(WithMCM[6].Label, "0000 (4/0)");
    EXPECT_EQ(WithMCM[9].Label, "0 (1/0)");
    EXPECT_EQ(WithMCM[10].Label, "1");
    EXPECT_EQ(WithMCM.back().Label, "40");
    EXPECT_EQ(WithoutMCM.front().Label, "000000 (6/0)");
    // The MCM sizes come first although 000000 is thicker than 250 MCM; each part on its own shrinks.
    for (std::size_t I = 1; I < WithMCM.size(); ++I) {
        // Index 4 is skipped: 000000 follows 250 MCM there and is thicker.
        if (I != 4) {
            EXPECT_LT(WithMCM[I].DiameterMm, WithMCM[I - 1].DiameterMm) << WithMCM[I].Label;
        }
    }
}

TEST(WireGauges, DecimalsFollowTheSize) {
    struct TCase {
        int Gauge;
        int Decimals;
        int CmilDecimals;
    };
    // Gauge -6 is 250 MCM and -5 is 000000: MCM sizes keep four decimals, from 000000 to 20 six,
    // and from 21 on eight, with four instead of two for circular mils.
    for (const TCase& Case : {TCase{-9, 4, 2}, TCase{-6, 4, 2}, TCase{-5, 6, 2}, TCase{20, 6, 2},
                              TCase{21, 8, 4}, TCase{40, 8, 4}}) {
        const TQORWireGauge Row = QORWireGauge(Case.Gauge);
        EXPECT_EQ(Row.Decimals, Case.Decimals) << Case.Gauge;
        EXPECT_EQ(Row.CmilDecimals, Case.CmilDecimals) << Case.Gauge;
    }
}

TEST(WireGauges, GaugesOutsideTheTableRaise) {
    // -10 lies below 1000 MCM (-9) and 41 past gauge 40.
    for (const int Gauge : {-10, 41}) {
        try {
            QORWireGauge(Gauge);
            // ADD_FAILURE, not FAIL, so the other gauge is still tried when one does not raise.
            ADD_FAILURE() << Gauge;
        } catch (const Exception& Error) {
            // The message carries the gauge as passed.
            EXPECT_EQ(std::string(Error.what()), "List index out of bounds (" + std::to_string(Gauge) + ")");
        }
    }
}

} // namespace
} // namespace qor
