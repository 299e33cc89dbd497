/*
 * Checks the math helpers in both double and long double forms through typed tests. They cover
 * exact and near results, the EMathError texts for invalid input, EOverflow for results too large,
 * and tolerant ceil, floor and range checks. Each check is a named row whose call is wrapped in a
 * std::function; ExpectValues or ExpectMathErrors runs it with SCOPED_TRACE, so a failure names
 * its row. Untyped tests cover the angle factors, the string helpers and ScrambleText.
 */
#include "QOR.Math.Globals.h"
#include "QOR.Resources.Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>

using namespace qor;

namespace {

// Both profiles run every row: the Double form and the Extended form must agree on these cases.
template <typename T> class MathGlobalsForms : public ::testing::Test {};
using Forms = ::testing::Types<double, long double>;
// Each TYPED_TEST body runs twice, once with TypeParam as double and once as long double.
TYPED_TEST_SUITE(MathGlobalsForms, Forms);

// Call returns long double, so both forms fit the same row type; a double result widens without
// loss.
struct ValueRow {
    const char* Name;
    std::function<long double()> Call;
    long double Expected;
};

// Half the zero threshold of the profile: counts as zero.
template <typename T> T BelowZeroThreshold() {
    if constexpr (std::is_same_v<T, double>) {
        return TDoubleProfile::ZeroThreshold / 2;
    } else {
        return TExtendedProfile::ZeroThreshold / 2;
    }
}

// A RelTol of 0 demands exact equality. Otherwise the allowed error is |Expected|×RelTol: 2 with
// 1e-14 allows 2e-14. The comparison is done in double, and a row expecting 0 with a nonzero
// RelTol would need an exact match.
void ExpectValues(std::initializer_list<ValueRow> Rows, long double RelTol) {
    for (const ValueRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        const long double Got = Row.Call();
        if (RelTol == 0) {
            EXPECT_EQ(Got, Row.Expected);
        } else {
            EXPECT_NEAR(static_cast<double>(Got), static_cast<double>(Row.Expected),
                        static_cast<double>(std::fabs(Row.Expected) * RelTol));
        }
    }
}

struct ErrorRow {
    const char* Name;
    std::function<void()> Call;
    const char* Message;
};

// A row passes only if its call throws EMathError with exactly that text. No throw records a
// failure and moves on to the next row; any other exception type escapes and fails the whole test.
void ExpectMathErrors(std::initializer_list<ErrorRow> Rows) {
    for (const ErrorRow& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        try {
            Row.Call();
            ADD_FAILURE() << "no math error";
        } catch (const EMathError& E) {
            EXPECT_STREQ(E.what(), Row.Message);
        }
    }
}

} // namespace

// Integral exponents let negative bases work: (-2)^3 = -8 and 2^-2 = 0.25. IntPower takes the
// exponent first, so IntPower(-3, 2) is 2^-3 = 0.125, and IntPower(INT_MIN, 1) is 1.
TYPED_TEST(MathGlobalsForms, ExactResultsOfPowersAndRoots) {
    using T = TypeParam;
    ExpectValues(
        {
            {"Power(2, 10) takes the integer path", [] { return Power(T(2), 10); }, 1024},
            {"Power with exponent 0", [] { return Power(T(-5), 0); }, 1},
            {"Power of 0 to a positive exponent", [] { return Power(T(0), 2.5); }, 0},
            {"Power of 1 to any exponent", [] { return Power(T(1), 1e300); }, 1},
            {"Power of a negative base to an integral exponent", [] { return Power(T(-2), 3); }, -8},
            {"Power with a negative integral exponent", [] { return Power(T(2), -2); }, 0.25},
            {"IntPower(-3, 2): exponent first", [] { return IntPower(-3, T(2)); }, 0.125},
            {"IntPower of -1 to an odd exponent", [] { return IntPower(7, T(-1)); }, -1},
            {"IntPower of -1 to an even exponent", [] { return IntPower(-8, T(-1)); }, 1},
            {"IntPower of 0 to a positive exponent", [] { return IntPower(3, T(0)); }, 0},
            {"IntPower with exponent 0 and base 0", [] { return IntPower(0, T(0)); }, 1},
            {"IntPower with the smallest int exponent", [] { return IntPower(INT_MIN, T(1)); }, 1},
            {"Pow2 of 0", [] { return Pow2(T(0)); }, 1},
            {"Pow2 of an integer", [] { return Pow2(T(-3)); }, 0.125},
            {"CubeRoot(-8)", [] { return CubeRoot(T(-8)); }, -2},
            {"CubeRoot(27)", [] { return CubeRoot(T(27)); }, 3},
            {"CubeRoot of a value below the zero threshold", [] { return CubeRoot(BelowZeroThreshold<T>()); },
             0},
            {"Log2 of a power of two", [] { return Log2(T(1024)); }, 10},
            {"Log10 of a power of ten", [] { return Log10(T(1e5)); }, 5},
            {"CubeRoot(125)", [] { return CubeRoot(T(125)); }, 5},
            {"CubeRoot(1000)", [] { return CubeRoot(T(1000)); }, 10},
            {"TanTol(0)", [] { return TanTol(T(0)); }, 0},
        },
        0);
}

// The relative tolerance is 1e-14: sqrt(10) ≈ 3.162 allows about 3.2e-14, which covers the
// rounding of 1/3 in Power(8, 1/3).
TYPED_TEST(MathGlobalsForms, NonIntegralPowersAndTangents) {
    using T = TypeParam;
    const long double Tol = 1e-14L;
    ExpectValues(
        {
            {"Power(8, 1/3)", [] { return Power(T(8), T(1) / 3); }, 2},
            {"Power(10, 0.5)", [] { return Power(T(10), 0.5); }, std::sqrt(10.0L)},
            {"Pow2(0.5)", [] { return Pow2(T(0.5)); }, std::sqrt(2.0L)},
            {"CubeRoot(2)", [] { return CubeRoot(T(2)); }, 1.2599210498948731648L},
            {"TanTol(pi/4)", [] { return TanTol(T(QORPi / 4)); }, 1},
            {"TanTol(-pi/3)", [] { return TanTol(T(-QORPi / 3)); }, -std::sqrt(3.0L)},
        },
        Tol);
}

// A negative base to the non-integral exponent 1/3 is refused, and so is an integral exponent as
// large as 1e10. Log and CubeRoot reject NaN. TanTol at odd multiples of pi/2 reports division by
// zero even though pi/2 is inexact. 1e19 exceeds int64's about 9.22e18.
TYPED_TEST(MathGlobalsForms, FailuresAreMathErrorsWithTheirTexts) {
    using T = TypeParam;
    ExpectMathErrors({
        {"Power(0, -1)", [] { Power(T(0), -1); }, "Cannot Raise 0 to a Negative Power"},
        {"Power(-8, 1/3)", [] { Power(T(-8), T(1) / 3); }, "Invalid XtoY"},
        {"Power of a negative base to a huge integral exponent", [] { Power(T(-2), 1e10); }, "Invalid XtoY"},
        {"IntPower(-1, 0)", [] { IntPower(-1, T(0)); }, "Cannot Raise 0 to a Negative Power"},
        {"Log2(0)", [] { Log2(T(0)); }, "Value must be > 0"},
        {"Log2 of a negative value", [] { Log2(T(-4)); }, "Value must be > 0"},
        {"Log10 below the zero threshold", [] { Log10(BelowZeroThreshold<T>()); }, "Value must be > 0"},
        {"Log10 of NaN", [] { Log10(std::numeric_limits<T>::quiet_NaN()); }, "Value must be > 0"},
        {"CubeRoot of NaN", [] { CubeRoot(std::numeric_limits<T>::quiet_NaN()); }, "Invalid XtoY"},
        {"TanTol(pi/2)", [] { TanTol(T(QORPi / 2)); }, "Division by Zero"},
        {"TanTol(-3pi/2)", [] { TanTol(T(-3 * QORPi / 2)); }, "Division by Zero"},
        {"CeilTol of NaN", [] { CeilTol(std::numeric_limits<T>::quiet_NaN()); }, "Invalid Value"},
        {"CeilTol beyond 64 bits", [] { CeilTol(T(1e19L)); }, "Operation would cause an Int64 overflow"},
        {"FloorTol beyond 64 bits", [] { FloorTol(T(-1e19L)); }, "Operation would cause an Int64 overflow"},
    });
}

// max/4 to the power 2.5 overflows, as does IntPower(3, Huge), which is Huge cubed, and 2 to the
// power one million exceeds both forms' ranges.
TYPED_TEST(MathGlobalsForms, OverflowRaisesTheFloatingPointOverflow) {
    using T = TypeParam;
    const T Huge = std::numeric_limits<T>::max() / 4;
    EXPECT_THROW(Power(Huge, 2.5), EOverflow);
    EXPECT_THROW(IntPower(3, Huge), EOverflow);
    EXPECT_THROW(Pow2(T(1e6)), EOverflow);
}

// nextafter(3, 0) is the nearest value below 3, yet both CeilTol and FloorTol give 3; the same
// holds next to -3. Real fractions round normally: -2.5 gives a ceiling of -2 and a floor of -3.
TYPED_TEST(MathGlobalsForms, CeilAndFloorIgnoreRepresentationErrors) {
    using T = TypeParam;
    const T JustBelowThree = std::nextafter(T(3), T(0));
    const T JustAboveMinusThree = std::nextafter(T(-3), T(0));
    struct Row {
        const char* Name;
        T X;
        std::int64_t Ceil;
        std::int64_t Floor;
    };
    const Row Rows[] = {
        {"integer", 3, 3, 3},
        {"just below an integer", JustBelowThree, 3, 3},
        {"just above a negative integer", JustAboveMinusThree, -3, -3},
        {"positive fraction", T(2.5), 3, 2},
        {"negative fraction", T(-2.5), -2, -3},
        {"zero", 0, 0, 0},
        {"small positive", T(0.1), 1, 0},
        {"small negative", T(-0.1), 0, -1},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        EXPECT_EQ(CeilTol(R.X), R.Ceil);
        EXPECT_EQ(FloorTol(R.X), R.Floor);
    }
}

TYPED_TEST(MathGlobalsForms, FloatInRangeTakesItsBoundsInEitherOrder) {
    using T = TypeParam;
    // P is the relative tolerance, set for each form's precision. 5×(1 + P/2) lies half a
    // tolerance past the upper bound and is still accepted.
    const T P = std::is_same_v<T, double> ? T(1e-13) : T(1e-17L);
    struct Row {
        const char* Name;
        T Upper;
        T Lower;
        T Value;
        bool Expected;
    };
    const Row Rows[] = {
        {"inside, bounds in order", 5, 1, 3, true},
        {"inside, bounds reversed", 1, 5, 3, true},
        {"on the lower bound", 5, 1, 1, true},
        {"on the upper bound, reversed", 1, 5, 5, true},
        {"just past the bound within the tolerance", 5, 1, 5 * (1 + P / 2), true},
        {"below the range", 5, 1, T(0.5), false},
        {"above the range, reversed", 1, 5, 6, false},
        {"negative range", -1, -5, -3, true},
        {"equal bounds", 2, 2, 2, true},
        {"equal bounds, value elsewhere", 2, 2, 3, false},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        EXPECT_EQ(FloatInRange(P, R.Upper, R.Lower, R.Value), R.Expected);
    }
}

// The arguments are precision, upper, lower, value; swapping the bounds gives the same answer.
TEST(MathGlobals, FloatInRangeExample) {
    EXPECT_TRUE(FloatInRange(1e-13, 1, 5, 3));
    EXPECT_TRUE(FloatInRange(1e-13, 5, 1, 3));
}

// Each factor times its inverse is 1 within 1e-15, and a full turn in each unit maps to 2π: 360 ×
// DegToRad, 400 × GradToRad, and so on.
TEST(MathGlobals, AngleFactorsAreInverseAndMatchPi) {
    struct Row {
        const char* Name;
        long double Forward;
        long double Back;
        long double PerTurn;
    };
    const Row Rows[] = {
        {"degrees", DegToRad, RadToDeg, 360},
        {"gradians", GradToRad, RadToGrad, 400},
        {"binary degrees", BinDegToRad, RadToBinDeg, 256},
        {"compass points", PointsToRad, RadToPoints, 32},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        EXPECT_NEAR(static_cast<double>(R.Forward * R.Back), 1.0, 1e-15);
        EXPECT_NEAR(static_cast<double>(R.Forward * R.PerTurn), static_cast<double>(2 * QORPi), 1e-15);
    }
}

// StripThousands removes every copy of a separator, even a two-byte one, then trims blanks; with
// an empty separator it only trims. StripPercent drops each '%' without trimming, so "%12.5 %"
// keeps its inner blank. LeftStr and RightStr clamp their count: below zero gives "", past the
// length gives the whole text. RestStr with a negative count drops nothing.
TEST(MathGlobals, TextRoutines) {
    struct Row {
        const char* Name;
        std::string Got;
        std::string Expected;
    };
    const Row Rows[] = {
        {"StripChar removes every occurrence", StripChar("a-b--c-", '-'), "abc"},
        {"StripChar without the character", StripChar("abc", 'x'), "abc"},
        {"StripThousands removes separators and trims", StripThousands("  1,234,567.5 ", ","), "1234567.5"},
        {"StripThousands with a two-byte separator",
         StripThousands("1\xC2\xA0"
                        "000",
                        "\xC2\xA0"),
         "1000"},
        {"StripThousands with an empty separator trims only", StripThousands("\t1,0 ", ""), "1,0"},
        {"StripThousands of blanks only", StripThousands("   ", "."), ""},
        {"StripPercent", StripPercent("%12.5 %"), "12.5 "},
        {"LeftStr", LeftStr("abcdef", 2), "ab"},
        {"LeftStr longer than the text", LeftStr("abc", 10), "abc"},
        {"LeftStr of a negative count", LeftStr("abc", -1), ""},
        {"RightStr", RightStr("abcdef", 2), "ef"},
        {"RightStr longer than the text", RightStr("abc", 10), "abc"},
        {"RightStr of zero", RightStr("abc", 0), ""},
        {"RestStr", RestStr("abcdef", 2), "cdef"},
        {"RestStr past the end", RestStr("abc", 5), ""},
        {"RestStr of a negative count", RestStr("abc", -2), "abc"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        EXPECT_EQ(R.Got, R.Expected);
    }
}

// Scrambling keeps the length, and scrambling again with the same key restores the text, for every
// one of the 256 byte values.
TEST(MathGlobals, ScrambleTextRoundTripsAndLeavesTextAloneWithoutKey) {
    std::string AllBytes;
    for (int C = 0; C < 256; ++C) {
        AllBytes.push_back(static_cast<char>(C));
    }
    const std::string Texts[] = {"", "secret password", AllBytes, "pass"};
    for (const std::string& Text : Texts) {
        SCOPED_TRACE(Text.size());
        const std::string Scrambled = ScrambleText(Text, "pass");
        EXPECT_EQ(Scrambled.size(), Text.size());
        EXPECT_EQ(ScrambleText(Scrambled, "pass"), Text);
        EXPECT_EQ(ScrambleText(Text, ""), Text);
    }
    // Even a one-character key changes the text.
    EXPECT_NE(ScrambleText("secret password", "k"), "secret password");
    // The key cycles: "ab" XOR "ab" gives zeros, and so does "abab".
    EXPECT_EQ(ScrambleText("abab", "ab"), std::string(4, '\0'));
}
