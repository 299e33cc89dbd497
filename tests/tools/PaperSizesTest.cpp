// Paper sizes against their standards, and the shape of the table.
#include "QOR.Tools.PaperSizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace qor {
namespace {

// Throws out_of_range with the missing name, so a misspelt size fails the test with that name.
const TQORPaperSize& Size(std::string_view Name) {
    const auto Sizes = QORPaperSizes();
    const auto Found =
        std::find_if(Sizes.begin(), Sizes.end(), [&](const auto& S) { return S.Name == Name; });
    if (Found == Sizes.end()) {
        throw std::out_of_range(std::string(Name));
    }
    return *Found;
}

void ExpectNear(double Value, double Expected) {
    // The bound is relative, e.g. about 3e-12 for 297, enough for last-bit rounding in unit
    // conversions and nothing more; an expected 0 allows no difference.
    EXPECT_NEAR(Value, Expected, std::fabs(Expected) * 1e-14);
}

TEST(PaperSizes, A4AndLetterMatchTheirStandards) {
    const TQORPaperRow A4 = QORPaperRow(Size("A4"));
    ExpectNear(A4.WidthMm, 210);
    ExpectNear(A4.HeightMm, 297);
    ExpectNear(A4.WidthIn, 210 / 25.4);
    ExpectNear(A4.HeightIn, 297 / 25.4);
    // 210 × 297 = 62370 mm², which is 0.06237 m² and 62370 / 645.16 in², 645.16 being 25.4².
    ExpectNear(A4.AreaMm2, 62370);
    ExpectNear(A4.AreaM2, 0.06237);
    ExpectNear(A4.AreaIn2, 62370 / 645.16);
    EXPECT_NEAR(A4.AreaIn2, 96.6737, 5e-5);

    const TQORPaperRow Letter = QORPaperRow(Size("Letter"));
    // Letter is defined in inches: 8.5 × 25.4 = 215.9 mm, 11 × 25.4 = 279.4 mm, 93.5 in² × 645.16
    // = 60322.46 mm².
    ExpectNear(Letter.WidthIn, 8.5);
    ExpectNear(Letter.HeightIn, 11);
    ExpectNear(Letter.WidthMm, 215.9);
    ExpectNear(Letter.HeightMm, 279.4);
    ExpectNear(Letter.AreaIn2, 93.5);
    ExpectNear(Letter.AreaMm2, 60322.46);
    ExpectNear(Letter.AreaM2, 0.06032246);
}

TEST(PaperSizes, SeriesHalveFromOneSquareMetre) {
    // A0 is a square metre to within the rounding to whole millimetres; each next size halves it.
    EXPECT_NEAR(QORPaperRow(Size("A0")).AreaM2, 1, 0.001);
    // B0's short side is exactly 1000 mm; a tolerance of 0 makes this an exact check.
    EXPECT_NEAR(QORPaperRow(Size("B0")).WidthMm, 1000, 0);
    for (const char* Series : {"A", "B", "C"}) {
        for (int N = 1; N <= 10; ++N) {
            const std::string Larger = Series + std::to_string(N - 1);
            const std::string Smaller = Series + std::to_string(N);
            // The smaller size's long side is the larger's short side rounded down, e.g. A3's
            // short side becomes A4's 297 mm; N from 1 to 10 walks each series from size 0 to 10.
            EXPECT_EQ(Size(Smaller).Second, std::floor(Size(Larger).First)) << Smaller;
        }
    }
}

TEST(PaperSizes, ArchitecturalSizesDoubleFromArchA) {
    // Inches, as the architectural standard defines them.
    const struct {
        const char* Name;
        double Short;
        double Long;
    } Standard[] = {{"Arch A", 9, 12},  {"Arch B", 12, 18}, {"Arch C", 18, 24},
                    {"Arch D", 24, 36}, {"Arch E", 36, 48}, {"Arch E1", 30, 42}};
    // Each listed size is checked in inches and, through 25.4 mm per inch, in millimetres; Arch E1
    // (30 × 42) is checked here but lies outside the doubling chain below.
    for (const auto& Row : Standard) {
        const TQORPaperRow Paper = QORPaperRow(Size(Row.Name));
        ExpectNear(Paper.WidthIn, Row.Short);
        ExpectNear(Paper.HeightIn, Row.Long);
        ExpectNear(Paper.WidthMm, Row.Short * 25.4);
    }
    // From A to E each size is the one before with its short side doubled.
    for (const char Letter : {'B', 'C', 'D', 'E'}) {
        const TQORPaperSize& Larger = Size(std::string("Arch ") + Letter);
        const TQORPaperSize& Smaller = Size(std::string("Arch ") + static_cast<char>(Letter - 1));
        EXPECT_EQ(Larger.First, Smaller.Second) << Larger.Name;
        EXPECT_EQ(Larger.Second, 2 * Smaller.First) << Larger.Name;
    }
}

TEST(PaperSizes, DimensionsStayInTheirStoredOrder) {
    // Envelope 10 is stored long side first, so its width 9.5 exceeds its height 4.125;
    // QORPaperRow does not swap them.
    const TQORPaperRow Envelope = QORPaperRow(Size("Env 10"));
    ExpectNear(Envelope.WidthIn, 9.5);
    ExpectNear(Envelope.HeightIn, 4.125);
    ExpectNear(QORPaperRow(Size("Env 6 1/4")).WidthIn, 6);
}

TEST(PaperSizes, NinetyNineSizesInTenGroups) {
    const auto Sizes = QORPaperSizes();
    ASSERT_EQ(Sizes.size(), 99u);
    // Sizes per group 1 to 10; they add up to 99.
    const int Expected[] = {13, 6, 11, 11, 6, 6, 6, 13, 12, 15};
    for (int Group = 1; Group <= 10; ++Group) {
        EXPECT_EQ(std::count_if(Sizes.begin(), Sizes.end(), [&](const auto& S) { return S.Group == Group; }),
                  Expected[Group - 1])
            << Group;
    }
    // Groups that never decrease keep each group in one run of rows.
    EXPECT_TRUE(std::is_sorted(Sizes.begin(), Sizes.end(),
                               [](const auto& A, const auto& B) { return A.Group < B.Group; }));
    std::set<std::string_view> Names;
    for (const TQORPaperSize& S : Sizes) {
        // insert's second is false on a repeated name, so every name is unique.
        EXPECT_TRUE(Names.insert(S.Name).second) << S.Name;
        EXPECT_GT(S.First, 0);
        EXPECT_GT(S.Second, 0);
    }
    EXPECT_EQ(Sizes.back().Name, "Willow");
    // QORPaperRows gives one row for each size.
    EXPECT_EQ(QORPaperRows().size(), 99u);
}

} // namespace
} // namespace qor
