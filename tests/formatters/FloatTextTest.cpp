// Float texts: the formatter's decision between fixed and scientific form, exact rounding in both
// profiles, grouping, signs and the special values. Every case uses an explicit record, so the tests pass
// in any locale.
#include "QOR.Formatters.Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace qor {
namespace {

using TSetup = std::function<void(TQORFloatFormatter&)>;

// A formatter on the neutral record (full stop, comma), decimal places 4, every option off.
class FloatFormatterTest : public ::testing::Test {
protected:
    // The neutral record is written into the custom settings, so output does not depend on the
    // separators of the machine's locale.
    FloatFormatterTest() { Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{}); }
    TQORFloatFormatter Formatter;
};

// Each row is one parameterised case, and Name becomes the generated test name, so names must be
// unique and usable as identifiers.
struct TDoubleRow {
    const char* Name;
    TSetup Setup;
    double Value;
    int Decimals; // -1: the formatter's DecimalPlaces
    const char* Expected;
};

// Each setup lambda converts to TSetup and switches options on the fixture's fresh formatter
// before the row's value is written.
const auto Thousands = [](TQORFloatFormatter& F) { F.SetShowThousands(true); };
const auto Trim = [](TQORFloatFormatter& F) { F.SetTrimTrailingZeroes(true); };
const auto ThousandsTrim = [](TQORFloatFormatter& F) {
    F.SetShowThousands(true);
    F.SetTrimTrailingZeroes(true);
};
const auto Blank = [](TQORFloatFormatter& F) { F.SetBlankWhenZero(true); };
const auto Sci = [](TQORFloatFormatter& F) { F.SetSciRange(true); };
const auto SciTrim = [](TQORFloatFormatter& F) {
    F.SetSciRange(true);
    F.SetTrimTrailingZeroes(true);
};
const auto Lakh = [](TQORFloatFormatter& F) { F.SetLakhFormatting(true); };
const auto ThousandsBrackets = [](TQORFloatFormatter& F) {
    F.SetShowThousands(true);
    F.SetBracketsForNegative(true);
};
const auto Brackets = [](TQORFloatFormatter& F) { F.SetBracketsForNegative(true); };
const auto Plus = [](TQORFloatFormatter& F) { F.SetShowPlusSign(true); };
// None leaves every option at its default: four decimals, no grouping, no trimming.
const auto None = [](TQORFloatFormatter&) {};

const double Inf = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

const TDoubleRow DoubleRows[] = {
    {"Plain", None, 1234.5, -1, "1234.5000"},
    {"Grouped", Thousands, 1234.5, -1, "1,234.5000"},
    {"GroupedTrimmed", ThousandsTrim, 1234.5, -1, "1,234.5"},
    {"TrimmedWholeNumber", Trim, 2, -1, "2"},
    {"TrimKeepsIntegerZeros", Trim, 100, -1, "100"},
    {"HalfRoundsAwayFromZero", None, 2.5, 0, "3"},
    {"NegativeHalfRoundsAwayFromZero", None, -2.5, 0, "-3"},
    {"Zero", None, 0, -1, "0.0000"},
    {"ZeroTrimmed", Trim, 0, -1, "0"},
    {"ZeroBlank", Blank, 0, -1, ""},
    {"BelowZeroThresholdIsZero", None, 1e-300, -1, "0.0000"},
    {"NegativeZeroHasNoSign", None, -0.0, -1, "0.0000"},
    {"SignFollowsValueNotText", None, -0.00001, -1, "-0.0000"},
    {"SciAboveMax", Sci, 2e9, -1, "2.0000E+9"},
    {"SciMaxItselfStaysFixed", Sci, 1e9, -1, "1000000000.0000"},
    {"SciBelowMin", Sci, 5e-8, -1, "5.0000E-8"},
    {"SciBelowMinTrimmed", SciTrim, 5e-8, -1, "5E-8"},
    {"SciNeverForZero", Sci, 0, -1, "0.0000"},
    {"SciNegative", Sci, -1.23456e-8, -1, "-1.2346E-8"},
    {"TooManyIntegerDigitsGoesScientific", None, 1e20, -1, "1.0000E+20"},
    {"FifteenIntegerDigitsStayFixed", None, 123456789012345, -1, "123456789012345.0000"},
    {"RoundingUpToSixteenDigitsGoesScientific", None, 999999999999999.9, 0, "1.0E+15"},
    {"Lakh", Lakh, 1234567.891, 2, "12,34,567.89"},
    {"LakhSixDigits", Lakh, 123456, 0, "1,23,456"},
    {"BracketsGrouped", ThousandsBrackets, -1234, 2, "(1,234.00)"},
    {"PlusSign", Plus, 5, -1, "+5.0000"},
    {"PlusSignNotOnZero", Plus, 0, -1, "0.0000"},
    {"FifteenSignificantDigits", None, 0.1 + 0.2, 17, "0.30000000000000000"},
    {"DigitsBeyondProfileAreZero", None, 123456789.123456789, 10, "123456789.1234570000"},
    {"MoreThanEighteenDecimalsPadded", None, 0.1, 25, "0.1000000000000000000000000"},
    {"BinaryValueBelowDecimalTie", None, 2.675, 2, "2.67"},
    {"BinaryValueAboveDecimalTie", None, 2.665, 2, "2.67"},
    {"BinaryValueJustAboveTieFourDecimals", None, 1.23455, 4, "1.2346"},
    {"BinaryValueJustBelowTie", None, 1.005, 2, "1.00"},
    {"ExactBinaryTieRoundsAway", None, 0.125, 2, "0.13"},
    {"NegativeExactBinaryTieRoundsAway", None, -0.125, 2, "-0.13"},
    {"CarryIntoNewIntegerDigit", Thousands, 999999.99996, 4, "1,000,000.0000"},
    {"SmallValueRoundsUpToFirstDecimal", None, 0.00006, 4, "0.0001"},
    {"SmallValueRoundsDownToZero", None, 0.00004, 4, "0.0000"},
    {"NotANumberIsZero", None, NaN, -1, "0.0000"},
    {"Infinity", None, Inf, -1, "INF"},
    {"NegativeInfinity", None, -Inf, -1, "-INF"},
    {"NegativeInfinityBrackets", Brackets, -Inf, -1, "(INF)"},
};

// The fixture supplies the formatter on the neutral record, and the parameter interface supplies
// the row.
class DoubleToStrTest : public FloatFormatterTest, public ::testing::WithParamInterface<TDoubleRow> {};

TEST_P(DoubleToStrTest, WritesTheExpectedText) {
    const TDoubleRow& Row = GetParam();
    Row.Setup(Formatter);
    // A negative Decimals selects the overload without a count, so the formatter's DecimalPlaces
    // (four unless the setup changed it) applies.
    const std::string Text = Row.Decimals < 0
                                 ? Formatter.DoubleToStr(Row.Value)
                                 : Formatter.DoubleToStr(Row.Value, static_cast<uint8_t>(Row.Decimals));
    EXPECT_EQ(Text, Row.Expected);
}

// The name generator returns the row's Name, so a failure reports the row by name.
INSTANTIATE_TEST_SUITE_P(Cases, DoubleToStrTest, ::testing::ValuesIn(DoubleRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// In extended rows Decimals is always given explicitly; there is no -1 form.
struct TExtendedRow {
    const char* Name;
    TSetup Setup;
    long double Value;
    int Decimals;
    bool Sci; // ExtendedToSciStr instead of ExtendedToStr
    const char* Expected;
};

const long double LInf = std::numeric_limits<long double>::infinity();
const long double LNaN = std::numeric_limits<long double>::quiet_NaN();

// Notes on the expected texts: 0.1 widened from double shows its binary digits up to eighteen
// significant, then zeros, while 0.1L shows zeros. 1e18 has more than seventeen integer digits and
// goes scientific. 1e-300L is still a value in Extended. NaN is written with a minus sign, or in
// brackets. ExtendedToSciStr with the range off is always scientific, caps its digits at eighteen
// and keeps one decimal when asked for none.
const TExtendedRow ExtendedRows[] = {
    {"EighteenSignificantDigits", None, static_cast<long double>(0.1 + 0.2), 17, false,
     "0.30000000000000004"},
    {"DoubleValueDigitsBeyondProfileAreZero", None, static_cast<long double>(0.1), 20, false,
     "0.10000000000000000600"},
    {"ExtendedValue", None, 0.1L, 20, false, "0.10000000000000000000"},
    {"ExtendedBinaryValueBelowTie", None, 0.175L, 2, false, "0.17"},
    {"ExtendedBinaryValueAboveTie", None, 0.135L, 2, false, "0.14"},
    {"EighteenIntegerDigitsGoScientific", None, 1e18L, 2, false, "1.00E+18"},
    {"SeventeenIntegerDigitsStayFixed", None, 12345678901234567.0L, 1, false, "12345678901234567.0"},
    {"BelowDoubleThresholdStillAValue", None, 1e-300L, 4, true, "1.0000E-300"},
    {"BelowExtendedThresholdIsZero", None, 1e-3300L, 4, false, "0.0000"},
    {"NotANumberNegativeMark", None, LNaN, 4, false, "-NAN"},
    {"NotANumberBrackets", Brackets, LNaN, 4, false, "(NAN)"},
    {"Infinity", None, LInf, 4, false, "INF"},
    {"PlusInfinity", Plus, LInf, 4, false, "+INF"},
    {"SciWithRangeOffAlwaysScientific", None, 1234.5L, 4, true, "1.2345E+3"},
    {"SciOfZero", None, 0.0L, 4, true, "0.0000E+0"},
    {"SciOfZeroTrimmed", Trim, 0.0L, 4, true, "0E+0"},
    {"SciMantissaRoundsAway", None, -1.23456e-8L, 4, true, "-1.2346E-8"},
    {"SciMantissaCarry", None, 9.99996L, 3, true, "1.000E+1"},
    {"SciNoDecimalsKeepsOne", None, 2e9L, 0, true, "2.0E+9"},
    {"SciDigitsCappedAtEighteen", None, 1.0L / 3, 30, true, "3.33333333333333333E-1"},
    {"SciRangeInsideIsFixedWithoutBrackets",
     [](TQORFloatFormatter& F) {
         // With the range on and the value inside it, the fixed text drops both brackets and
         // grouping, giving "-1234.5" rather than "(1,234.5)".
         F.SetSciRange(true);
         F.SetBracketsForNegative(true);
         F.SetShowThousands(true);
     },
     -1234.5L, 1, true, "-1234.5"},
    {"SciRangeOutsideIsScientific", Sci, 5e10L, 2, true, "5.00E+10"},
    {"SciRangeZeroIsFixed", Sci, 0.0L, 2, true, "0.00"},
};

class ExtendedToStrTest : public FloatFormatterTest, public ::testing::WithParamInterface<TExtendedRow> {};

TEST_P(ExtendedToStrTest, WritesTheExpectedText) {
    const TExtendedRow& Row = GetParam();
    Row.Setup(Formatter);
    // Every Decimals value in the table, the largest being 30, fits in uint8_t.
    const auto Decimals = static_cast<uint8_t>(Row.Decimals);
    // Sci chooses between the two entry points; Decimals is passed to both.
    const std::string Text = Row.Sci ? Formatter.ExtendedToSciStr(Row.Value, Decimals)
                                     : Formatter.ExtendedToStr(Row.Value, Decimals);
    EXPECT_EQ(Text, Row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtendedToStrTest, ::testing::ValuesIn(ExtendedRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Separators are text: a no-break space for grouping and a comma for decimals, as many locales have.
TEST_F(FloatFormatterTest, MultiByteSeparatorsGroupAndReadBack) {
    // Both separators are multi-byte or differ from the neutral record, so grouping must insert
    // and read back the whole separator text rather than a single character.
    TFormatSettings Settings;
    Settings.ThousandSeparator = "\u00a0";
    Settings.DecimalSeparator = ",";
    Formatter.CustomSettings()->SetFormatSettings(Settings);
    Formatter.SetShowThousands(true);
    const std::string Text = Formatter.DoubleToStr(-1234567.25);
    EXPECT_EQ(Text, "-1\u00a0234\u00a0567,2500");
    // Reading the written text back with the same record gives the exact value, since 1234567.25
    // is a binary fraction.
    EXPECT_EQ(Formatter.StrToDouble(Text), -1234567.25);
}

// The handler runs on every call and edits the record by reference. Changing the captured
// character between calls changes the next text, and reading uses the same handler.
TEST_F(FloatFormatterTest, CustomFormattingHandlerSuppliesTheRecordOfEachCall) {
    char Separator = ';';
    Formatter.OnCustomFormatting = [&](TObject* Sender, TFormatSettings& Settings) {
        EXPECT_EQ(Sender, &Formatter);
        Settings.DecimalSeparator = std::string(1, Separator);
    };
    EXPECT_EQ(Formatter.DoubleToStr(1.5), "1;5000");
    Separator = '_';
    EXPECT_EQ(Formatter.DoubleToStr(1.5), "1_5000");
    EXPECT_EQ(Formatter.StrToDouble("2_25"), 2.25);
}

// GroupDigits works on a bare digit string: western style groups in threes from the right, while
// lakh keeps the last three and then groups in twos. An empty string stays empty.
TEST(GroupDigitsTest, WesternAndLakh) {
    struct TRow {
        const char* Digits;
        bool Lakh;
        const char* Expected;
    };
    const TRow Rows[] = {{"", false, ""},
                         {"123", false, "123"},
                         {"1234", false, "1,234"},
                         {"1234567", false, "1,234,567"},
                         {"123456", false, "123,456"},
                         {"123", true, "123"},
                         {"1234", true, "1,234"},
                         {"123456", true, "1,23,456"},
                         {"1234567", true, "12,34,567"},
                         {"123456789", true, "12,34,56,789"}};
    // The failure message names the digit string and the lakh flag, since the loop covers all rows
    // in one test.
    for (const TRow& Row : Rows) {
        EXPECT_EQ(GroupDigits(Row.Digits, ",", Row.Lakh), Row.Expected) << Row.Digits << " lakh " << Row.Lakh;
    }
}

} // namespace
} // namespace qor
