// Reading numbers as people type them, and the integer texts. Every routine takes any text and answers
// with a value and a flag; none may throw.
#include "QOR.Formatters.Numeric.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace qor {
namespace {

// One row of the float table: the text to read, whether TolerantStrToFloat must accept it, and the
// value it must leave behind. Failing rows expect 0, so a failed read also overwrites the caller's
// output rather than keeping its old value.
struct TFloatRow {
    const char* Name;
    const char* Text;
    bool Ok;
    double Expected;
};

// Accepted forms come first: brackets or a trailing minus mean negative, a final percent sign is
// dropped, and a half-typed exponent such as "1.5e" is ignored. Rejected texts follow, down to
// overflowing exponents and raw bytes. Each Name becomes the instance's name, so it must be unique
// and a valid identifier.
const TFloatRow FloatRows[] = {
    {"Plain", "1234.5", true, 1234.5},
    {"BracketsAndGrouping", "(1,234.5)", true, -1234.5},
    {"PercentRemoved", "12%", true, 12},
    {"TrailingMinus", "5-", true, -5},
    // Two signs are no negative: reading "--5" as -5 gave the wrong sign.
    {"TwoLeadingMinusIsNoNumber", "--5", false, 0},
    {"SignsOnBothSides", "-5-", false, 0},
    {"MinusInsideBrackets", "(-5)", false, 0},
    {"DanglingExponentMark", "1.5e", true, 1.5},
    {"DanglingExponentPlus", "3e+", true, 3},
    // The sign of an exponent still being typed, not a minus after the number.
    {"DanglingExponentMinusIsTheExponentSign", "3e-", true, 3},
    {"Exponent", "1.5E3", true, 1500},
    {"NegativeExponent", "25e-1", true, 2.5},
    {"LeadingPlus", "+4", true, 4},
    {"BlanksAround", "  7.25 ", true, 7.25},
    {"NoIntegerDigits", ".5", true, 0.5},
    {"TrailingSeparator", "5.", true, 5},
    {"Letters", "abc", false, 0},
    {"Empty", "", false, 0},
    {"OnlyBlanks", "   ", false, 0},
    {"OnlyPercent", "%%", false, 0},
    {"OnlyMarks", "(-)", false, 0},
    {"TwoSeparators", "1.2.3", false, 0},
    {"TrailingLetters", "12abc", false, 0},
    {"InnerBlank", "1 2", false, 0},
    {"InfinityIsNoNumber", "inf", false, 0},
    {"NanIsNoNumber", "nan", false, 0},
    {"HexIsNoNumber", "0x10", false, 0},
    {"OverlongExponent", "1e99999999999999999999999", false, 0},
    {"OverlongNegativeExponentIsZero", "5e-99999999999999999999999", true, 0},
    {"UnmatchedBracketsAreNoNumber", "((12", false, 0},
    {"PercentOnlyAtTheEnd", "1%2", false, 0},
    {"BinaryBytes", "\x01\xff\x80", false, 0},
};

class TolerantStrToFloatTest : public ::testing::TestWithParam<TFloatRow> {};

// The output starts at -99, so a routine that left it untouched on failure would show -99 instead
// of the expected 0. Every Expected in the table is an exact binary fraction (1234.5, 7.25, 0.5,
// 2.5), so the long double read can equal the widened double; a row such as 0.1 could differ
// between the two forms.
TEST_P(TolerantStrToFloatTest, ReadsTheValueOrFails) {
    const TFloatRow& Row = GetParam();
    double Value = -99;
    EXPECT_EQ(TolerantStrToFloat(TFormatSettings{}, Row.Text, Value), Row.Ok);
    EXPECT_EQ(Value, Row.Expected);
    long double Extended = -99;
    EXPECT_EQ(TolerantStrToFloat(TFormatSettings{}, Row.Text, Extended), Row.Ok);
    EXPECT_EQ(Extended, static_cast<long double>(Row.Expected));
}

// The lambda names each instance after its row, e.g.
// Cases/TolerantStrToFloatTest.ReadsTheValueOrFails/Plain.
INSTANTIATE_TEST_SUITE_P(Cases, TolerantStrToFloatTest, ::testing::ValuesIn(FloatRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The separators come from the record passed in. With ',' for decimals and a multi-byte grouping
// mark, "-1 234,5" reads as -1234.5. A full stop is no longer a decimal separator, so "1.5" fails
// and zeroes Value. "2," is accepted with its trailing separator.
TEST(TolerantStrToFloatTest, UsesTheSeparatorsOfTheRecord) {
    TFormatSettings Settings;
    Settings.DecimalSeparator = ",";
    Settings.ThousandSeparator = "\u202f"; // narrow no-break space
    double Value = 0;
    EXPECT_TRUE(TolerantStrToFloat(Settings, "-1\u202f234,5", Value));
    EXPECT_EQ(Value, -1234.5);
    EXPECT_FALSE(TolerantStrToFloat(Settings, "1.5", Value));
    EXPECT_EQ(Value, 0);
    EXPECT_TRUE(TolerantStrToFloat(Settings, "2,", Value));
    EXPECT_EQ(Value, 2);
}

// Beyond the range of the profile a text fails; below it, it reads as zero.
TEST(TolerantStrToFloatTest, RangeFollowsTheProfile) {
    // The output type sets the range. For double, 1e400 overflows and fails, while -1e-400
    // underflows and succeeds as 0. The long double form is expected to accept 1e4000 and reject
    // 1e5000.
    const TFormatSettings S;
    double Value = 1;
    EXPECT_FALSE(TolerantStrToFloat(S, "1e400", Value));
    EXPECT_EQ(Value, 0);
    EXPECT_TRUE(TolerantStrToFloat(S, "-1e-400", Value));
    EXPECT_EQ(Value, 0);
    long double Extended = 0;
    // The result must equal the long double literal 0.1L, not a double 0.1 widened, so the
    // extended form has to parse at its own precision.
    EXPECT_TRUE(TolerantStrToFloat(S, "0.1", Extended));
    EXPECT_EQ(Extended, 0.1L);
    EXPECT_TRUE(TolerantStrToFloat(S, "1e4000", Extended));
    EXPECT_EQ(Extended, 1e4000L);
    EXPECT_FALSE(TolerantStrToFloat(S, "1e5000", Extended));
    EXPECT_EQ(Extended, 0);
    EXPECT_TRUE(TolerantStrToFloat(S, "1e-5000", Extended));
    EXPECT_EQ(Extended, 0);
}

// Oversized input fails or succeeds without throwing. 5000 nines overflow double. A fraction whose
// single 1 sits 5001 places down underflows to an accepted 0. With string_views, the view's length
// bounds the scan: "1" plus a trailing NUL reads as 1, but a NUL between digits makes the text
// fail.
TEST(TolerantStrToFloatTest, HugeTextFailsQuietly) {
    double Value = 1;
    EXPECT_FALSE(TolerantStrToFloat(TFormatSettings{}, std::string(100000, '('), Value));
    EXPECT_EQ(Value, 0);
    EXPECT_FALSE(TolerantStrToFloat(TFormatSettings{}, std::string(5000, '9'), Value));
    EXPECT_TRUE(TolerantStrToFloat(TFormatSettings{}, "0." + std::string(5000, '0') + "1", Value));
    EXPECT_EQ(Value, 0);
    EXPECT_TRUE(TolerantStrToFloat(TFormatSettings{}, std::string_view("1\0", 2), Value));
    EXPECT_EQ(Value, 1);
    EXPECT_FALSE(TolerantStrToFloat(TFormatSettings{},
                                    std::string_view("1\0"
                                                     "2",
                                                     3),
                                    Value));
}

// Unlike the float rows, failing int rows keep what was read so far or a clamp. "12abc" leaves 12,
// "1.5" leaves 1, and out-of-range texts leave INT_MAX or INT_MIN by their sign.
struct TIntRow {
    const char* Name;
    const char* Text;
    bool Ok;
    int Expected;
};

// Hex may be marked with "$", "x" or "0x"/"0X" and may carry a sign: "-$10" is -16. $FFFFFFFF is
// 4294967295, above INT_MAX, so it fails clamped to 2147483647 rather than wrapping to -1. The
// lowest int is written -2147483647 - 1 because -2147483648 negates a literal too large for int,
// which would narrow in this brace list.
const TIntRow IntRows[] = {
    {"Grouped", "1,234", true, 1234},
    {"Negative", "-42", true, -42},
    {"Plus", "+42", true, 42},
    {"TrailingLetters", "12abc", false, 12},
    {"HexDollar", "$1F", true, 31},
    {"HexX", "x1f", true, 31},
    {"Hex0x", "0X1F", true, 31},
    {"NegativeHex", "-$10", true, -16},
    {"HexPrefixOnly", "$", false, 0},
    {"AboveRange", "99999999999", false, 2147483647},
    {"BelowRange", "-99999999999", false, -2147483647 - 1},
    {"HexAboveRange", "$FFFFFFFF", false, 2147483647},
    {"BeyondSixtyFourBits", "123456789012345678901234567890", false, 2147483647},
    {"LowestInt", "-2147483648", true, -2147483647 - 1},
    {"Empty", "", false, 0},
    {"SignOnly", "-", false, 0},
    {"BlanksAround", " 7 ", true, 7},
    {"Decimal", "1.5", false, 1},
};

class TolerantStrToIntTest : public ::testing::TestWithParam<TIntRow> {};

// No row expects -99, so every row also shows that the output is written on failure.
TEST_P(TolerantStrToIntTest, ReadsAsFarAsItCan) {
    const TIntRow& Row = GetParam();
    int Value = -99;
    EXPECT_EQ(TolerantStrToInt(TFormatSettings{}, Row.Text, Value), Row.Ok);
    EXPECT_EQ(Value, Row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TolerantStrToIntTest, ::testing::ValuesIn(IntRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The options combine. Lakh grouping gives 3 then 2 digits ("12,34,567"). The plus sign is left
// off zero. INT_MIN is checked both plain and grouped. StrToInt returns the same clamped or
// partial values as TolerantStrToInt, without its flag.
TEST(IntegerFormatterTest, WritesWithItsOptions) {
    TQORIntegerFormatter Formatter;
    Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
    EXPECT_EQ(Formatter.IntToStr(1234567), "1234567");
    EXPECT_EQ(Formatter.IntToStr(INT_MIN), "-2147483648");
    Formatter.SetShowThousands(true);
    EXPECT_EQ(Formatter.IntToStr(-1234567), "-1,234,567");
    EXPECT_EQ(Formatter.IntToStr(INT_MIN), "-2,147,483,648");
    Formatter.SetLakhFormatting(true);
    Formatter.SetShowPlusSign(true);
    EXPECT_EQ(Formatter.IntToStr(1234567), "+12,34,567");
    EXPECT_EQ(Formatter.IntToStr(0), "0");
    Formatter.SetBlankWhenZero(true);
    EXPECT_EQ(Formatter.IntToStr(0), "");
    EXPECT_EQ(Formatter.StrToInt("99999999999"), 2147483647);
    EXPECT_EQ(Formatter.StrToInt("12abc"), 12);
}

// The free routines take their options as a designated-initialiser struct. INT64_MIN and INT64_MAX
// cover the full 64-bit range; lakh grouping keeps the last three digits together and pairs the
// rest: 92,23,37,20,36,85,47,75,807.
TEST(IntegerRoutinesTest, PlainAndGroupedOfTheWidestValues) {
    const TFormatSettings S;
    EXPECT_EQ(IntToPlainStr(S, {.ShowPlusSign = true}, 5), "+5");
    EXPECT_EQ(IntToPlainStr(S, {.BlankWhenZero = true}, 0), "");
    EXPECT_EQ(IntToGroupedStr(S, {}, INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(IntToGroupedStr(S, {.LakhFormatting = true}, INT64_MAX), "92,23,37,20,36,85,47,75,807");
}

} // namespace
} // namespace qor
