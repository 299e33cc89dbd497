// The metric prefixes: symbols, factors and the order of the table.
#include "QOR.Tools.MetricPrefixes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace qor {
namespace {

// Looks a row up by its full name, e.g. "deka / deca" with spaces and slash, as the table spells
// it.
const TQORMetricPrefix& Prefix(std::string_view Name) {
    const auto Prefixes = QORMetricPrefixes();
    return *std::find_if(Prefixes.begin(), Prefixes.end(), [&](const auto& P) { return P.Name == Name; });
}

TEST(MetricPrefixes, NamesSymbolsAndFactors) {
    struct TCase {
        std::string_view Name;
        std::string_view Symbol;
        double Factor;
        std::string_view Magnitude;
    };
    const TCase Cases[] = {
        {"kilo", "k", 1000, "10 ^ 3"},     {"micro", "\u00b5", 1e-6, "10 ^ -6"},
        {"milli", "m", 0.001, "10 ^ -3"},  {"deka / deca", "da", 10, "10 ^ 1"},
        {"quetta", "Q", 1e30, "10 ^ 30"},  {"ronna", "R", 1e27, "10 ^ 27"},
        {"ronto", "r", 1e-27, "10 ^ -27"}, {"quecto", "q", 1e-30, "10 ^ -30"},
    };
    for (const TCase& Case : Cases) {
        const TQORMetricPrefix& Row = Prefix(Case.Name);
        EXPECT_EQ(Row.Symbol, Case.Symbol) << Case.Name;
        EXPECT_EQ(Row.Factor, Case.Factor) << Case.Name;
        EXPECT_EQ(QORPrefixMagnitude(Row), Case.Magnitude) << Case.Name;
    }
}

TEST(MetricPrefixes, EveryFactorIsTheNearestDoubleToItsPowerOfTen) {
    for (const TQORMetricPrefix& Row : QORMetricPrefixes()) {
        char Text[16];
        // Formats e.g. "1e-27"; strtod rounds that decimal to the nearest double, so the factor
        // must equal it exactly, which a product of repeated tens or pow need not give.
        std::snprintf(Text, sizeof Text, "1e%d", Row.Exponent);
        EXPECT_EQ(Row.Factor, std::strtod(Text, nullptr)) << Row.Name;
    }
}

TEST(MetricPrefixes, LargestFirstWithTheUnityRowInTheMiddle) {
    const auto Prefixes = QORMetricPrefixes();
    // 25 rows: twelve prefixes above unity, the unity row at index 12, twelve below.
    ASSERT_EQ(Prefixes.size(), 25u);
    EXPECT_EQ(Prefixes.front().Name, "quetta");
    EXPECT_EQ(Prefixes.back().Name, "quecto");
    // The comparator makes is_sorted demand exponents that fall from each row to the next.
    EXPECT_TRUE(std::is_sorted(Prefixes.begin(), Prefixes.end(),
                               [](const auto& A, const auto& B) { return A.Exponent > B.Exponent; }));
    const TQORMetricPrefix& Unity = Prefixes[12];
    EXPECT_EQ(Unity.Exponent, 0);
    EXPECT_TRUE(Unity.Name.empty());
    EXPECT_TRUE(Unity.Symbol.empty());
    EXPECT_EQ(Unity.Factor, 1);
    // The unity row's magnitude is written as "0", not "10 ^ 0".
    EXPECT_EQ(QORPrefixMagnitude(Unity), "0");
}

} // namespace
} // namespace qor
