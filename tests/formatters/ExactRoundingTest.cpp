// The fixed text against a plain reference: the exact decimal expansion of the binary value, cut at the
// d-th decimal or the profile's last significant digit, rounded up when the next digit is 5 or more (half
// away from zero, ties included). Random values, short decimals typed by people, and exact binary ties.
#include "QOR.Formatters.Numeric.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace qor {
namespace {

// Exact expansion: enough decimals for every fraction bit of the magnitudes used here.
template <typename T> std::string Reference(T Magnitude, int Decimals, int SigDigits) {
    std::string Buffer(2000, '\0');
    const auto End = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Magnitude,
                                   std::chars_format::fixed, std::is_same_v<T, double> ? 1100 : 400)
                         .ptr;
    std::string Text(Buffer.data(), End);
    const size_t Point = Text.find('.');
    std::string Digits = Text.substr(0, Point) + Text.substr(Point + 1);
    const int IntegerDigits = static_cast<int>(Point);
    const size_t FirstSig = Digits.find_first_not_of('0');
    // Digits kept: up to the d-th decimal, and no more than SigDigits significant ones.
    int Keep = IntegerDigits + Decimals;
    if (FirstSig != std::string::npos) {
        Keep = std::min(Keep, static_cast<int>(FirstSig) + SigDigits);
    }
    const bool Up = Digits[static_cast<size_t>(Keep)] >= '5';
    Digits.resize(static_cast<size_t>(Keep));
    Digits.insert(0, "0");
    if (Up) {
        int I = static_cast<int>(Digits.size()) - 1;
        while (Digits[static_cast<size_t>(I)] == '9') {
            Digits[static_cast<size_t>(I--)] = '0';
        }
        ++Digits[static_cast<size_t>(I)];
    }
    Digits.append(static_cast<size_t>(IntegerDigits + Decimals + 1) - Digits.size(), '0');
    std::string Integer = Digits.substr(0, static_cast<size_t>(IntegerDigits) + 1);
    Integer.erase(0, std::min(Integer.find_first_not_of('0'), Integer.size() - 1));
    return Decimals > 0 ? Integer + "." + Digits.substr(static_cast<size_t>(IntegerDigits) + 1) : Integer;
}

template <typename T> void ExpectMatchesReference(T Value, int Decimals, int SigDigits) {
    const std::string Text = FloatToPlainStr(TFormatSettings{}, Decimals, {}, Value);
    ASSERT_EQ(Text, Reference(Value, Decimals, SigDigits))
        << "value " << static_cast<double>(Value) << " decimals " << Decimals;
}

template <typename T> void CheckProfile(int SigDigits, T MaxMagnitude) {
    std::mt19937_64 Random(20240611);
    std::uniform_real_distribution<double> Exponent(-6, std::log10(static_cast<double>(MaxMagnitude)));
    std::uniform_int_distribution<int> Decimals(0, 12);
    std::uniform_int_distribution<int> Short(1, 999999);
    for (int I = 0; I < 20000; ++I) {
        // A random magnitude, a short decimal as typed, and a dyadic value that sits exactly on a tie.
        const T Random1 = static_cast<T>(std::pow(10.0L, static_cast<long double>(Exponent(Random)))) *
                          static_cast<T>(1 + (Random() % 1000) / 997.0);
        const T Typed = static_cast<T>(Short(Random)) / static_cast<T>(std::pow(10, 1 + Random() % 6));
        const T Tie = static_cast<T>(Short(Random)) / static_cast<T>(1 << (1 + Random() % 10));
        const int D = Decimals(Random);
        ExpectMatchesReference(Random1, D, SigDigits);
        ExpectMatchesReference(Typed, D, SigDigits);
        ExpectMatchesReference(Tie, D, SigDigits);
    }
}

TEST(ExactRoundingTest, DoubleProfileMatchesTheExactExpansion) {
    CheckProfile<double>(15, 1e14);
}

TEST(ExactRoundingTest, ExtendedProfileMatchesTheExactExpansion) {
    CheckProfile<long double>(18, 1e17L);
}

} // namespace
} // namespace qor
