// The one reader of typed numbers: every character is read or the whole text is an error, and a number
// too large for its type is an overflow, never a 0 with success.
#include "QOR.Formatters.NumberReader.h"
#include "QOR.Formatters.Numeric.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace qor {
namespace {

using enum TQORNumberStatus;

// Value is compared only when Status is Ok; for any other status the read value is expected to be
// 0.
struct TReadRow {
    const char* Name;
    std::string Text;
    TQORNumberRules Rules;
    TQORNumberStatus Status;
    long double Value; // when Ok
};

// Designated initializers switch on a single rule and leave all other rules at their defaults.
constexpr TQORNumberRules Lakh{.Lakh = true};
constexpr TQORNumberRules Fractions{.Fractions = true};

// Notes on the expected results: lakh rules still accept western groups of three, and the sign of
// a mixed number applies to the whole. An improper fraction is accepted alone but not as the
// fractional part of a mixed number. Blank-only text is Empty rather than Invalid, and a value too
// small to hold, such as 1e-5000, reads as zero with success.
const TReadRow ReadRows[] = {
    {"Grouped", "12,345.5", {}, Ok, 12345.5L},
    {"GroupedMillions", "-1,234,567", {}, Ok, -1234567},
    {"GroupedInBrackets", "(1,234.5)", {}, Ok, -1234.5L},
    {"LakhWhenOn", "12,34,567.5", Lakh, Ok, 1234567.5L},
    {"ThreesWhenLakhIsOn", "1,234,567", Lakh, Ok, 1234567},
    {"LakhShortest", "1,00,000", Lakh, Ok, 100000},
    {"MixedNumber", "3 1/2", Fractions, Ok, 3.5L},
    {"MixedNumberSignAppliesToTheWhole", "-1 1/2", Fractions, Ok, -1.5L},
    {"MixedNumberManyBlanks", " 2  \t3/8 ", Fractions, Ok, 2.375L},
    {"MixedNumberGroupedWhole", "1,000 1/4", Fractions, Ok, 1000.25L},
    {"FractionAlone", "3/8", Fractions, Ok, 0.375L},
    {"ImproperFractionAlone", "5/2", Fractions, Ok, 2.5L},
    {"TinyIsZero", "1e-5000", {}, Ok, 0},
    // Grouping marks only between groups of the integer part.
    {"MarkBetweenTwoDigits", "1,5", {}, Invalid, 0},
    {"MarkAfterFourDigits", "1,2345", {}, Invalid, 0},
    {"MarkAfterFourLeadingDigits", "1234,567", {}, Invalid, 0},
    {"LakhWhenOff", "12,34,567", {}, Invalid, 0},
    {"LakhGroupsOfTwoAtTheEnd", "1,23,45", Lakh, Invalid, 0},
    {"MixedThreesAndTwos", "1,234,56,789", Lakh, Invalid, 0},
    {"MarkInTheFraction", "1.234,5", {}, Invalid, 0},
    {"MarkInTheExponent", "1e1,000", {}, Invalid, 0},
    {"MarkAtTheEnd", "1,", {}, Invalid, 0},
    {"MarkAtTheStart", ",123", {}, Invalid, 0},
    {"TwoMarks", "1,,234", {}, Invalid, 0},
    // One decimal mark, one number.
    {"SecondDecimalMark", "1.5.2", {}, Invalid, 0},
    {"TwoDecimalMarksTogether", "1..5", {}, Invalid, 0},
    {"DecimalMarkInTheExponent", "1e5.5", {}, Invalid, 0},
    {"TwoNumbers", "5 3", {}, Invalid, 0},
    {"TwoNumbersWithFractionsOn", "5 3", Fractions, Invalid, 0},
    {"MixedNumberWhenFractionsAreOff", "3 1/2", {}, Invalid, 0},
    {"ImproperFractionInAMixedNumber", "3 5/2", Fractions, Invalid, 0},
    {"DecimalBeforeAFraction", "1.5 1/2", Fractions, Invalid, 0},
    {"DecimalInAFraction", "1 1/2.5", Fractions, Invalid, 0},
    {"ZeroDenominator", "1/0", Fractions, Invalid, 0},
    {"MixedWithoutABlank", "1 1/2/3", Fractions, Invalid, 0},
    {"Empty", "  ", {}, Empty, 0},
    // Every number beyond the range is an overflow, with or without an exponent.
    {"DigitsBeyondExtended", std::string(4933, '9'), {}, Overflow, 0},
    {"ManyDigitsBeyondExtended", std::string(20000, '9'), {}, Overflow, 0},
    {"GroupedBeyondExtended",
     "1" +
         [] {
             // Builds "1" followed by 1700 groups of ",000", a number of 5101 digits, so that
             // grouped digits count toward the overflow just as bare ones do.
             std::string Groups;
             for (int I = 0; I < 1700; ++I) {
                 Groups += ",000";
             }
             return Groups;
         }(),
     {},
     Overflow,
     0},
    {"DigitsWithDecimalsBeyondExtended", std::string(4933, '9') + ".5", {}, Overflow, 0},
    {"NegativeBeyondExtended", "-" + std::string(5000, '1'), {}, Overflow, 0},
    {"ExponentBeyondExtended", "1e5000", {}, Overflow, 0},
    {"BracketedBeyondExtended", "(2e4932)", {}, Overflow, 0},
    {"MixedNumberBeyondExtended", std::string(5000, '1') + " 1/2", Fractions, Overflow, 0},
};

class NumberReaderTest : public ::testing::TestWithParam<TReadRow> {};

TEST_P(NumberReaderTest, ReadsTheWholeTextOrSaysWhyNot) {
    const TReadRow& Row = GetParam();
    // Every row reads with the neutral record, so "," groups and "." marks the decimals.
    const TQORNumberRead<long double> Read = QORReadNumber(TFormatSettings{}, Row.Text, Row.Rules);
    EXPECT_EQ(Read.Status, Row.Status);
    EXPECT_EQ(Read.Value, Row.Status == Ok ? Row.Value : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberReaderTest, ::testing::ValuesIn(ReadRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Double has its own range: what Extended holds may still be an overflow there.
TEST(NumberReaderTest, DoubleOverflowsAtItsOwnRange) {
    const TFormatSettings S;
    // 1e400 overflows double, while the Extended reader below returns it as a value. 309 nines
    // overflow and 308 nines do not, and the largest double text reads back exactly.
    EXPECT_EQ(QORReadDouble(S, "1e400").Status, Overflow);
    EXPECT_EQ(QORReadDouble(S, std::string(309, '9')).Status, Overflow);
    EXPECT_EQ(QORReadDouble(S, std::string(400, '1') + " 1/2", Fractions).Status, Overflow);
    EXPECT_EQ(QORReadDouble(S, std::string(308, '9')).Status, Ok);
    EXPECT_EQ(QORReadDouble(S, "1.7976931348623157e308").Value, DBL_MAX);
    EXPECT_EQ(QORReadNumber(S, "1e400").Value, 1e400L);
    // Rounded once, to double, not through Extended.
    EXPECT_EQ(QORReadDouble(S, "0.1").Value, 0.1);
}

// The record decides the marks: with "." as the grouping mark, "1.5" puts a group of one digit
// after a mark, and "1,5,2" has a second decimal mark.
TEST(NumberReaderTest, ReadsTheSeparatorsOfTheRecord) {
    TFormatSettings Comma;
    Comma.DecimalSeparator = ",";
    Comma.ThousandSeparator = ".";
    EXPECT_EQ(QORReadNumber(Comma, "1.234,5").Value, 1234.5L);
    EXPECT_EQ(QORReadNumber(Comma, "1.5").Status, Invalid) << "a grouping mark between two digits";
    EXPECT_EQ(QORReadNumber(Comma, "1,5,2").Status, Invalid);
    TFormatSettings Blank;
    Blank.DecimalSeparator = ",";
    Blank.ThousandSeparator = "\u202f"; // narrow no-break space
    EXPECT_EQ(QORReadNumber(Blank, "1\u202f234\u202f567,25").Value, 1234567.25L);
    // A group of two digits after the mark is rejected without the lakh rule.
    EXPECT_EQ(QORReadNumber(Blank, "12\u202f34").Status, Invalid);
}

// Length is how many characters of the number were scanned from the start, Sound says whether that
// run is well formed, and Whole is true in the rows whose scanned run has no decimal mark or
// exponent.
struct TLiteralRow {
    const char* Name;
    const char* Text;
    std::size_t Length;
    bool Sound;
    bool Whole;
};

// A run that is not sound is quoted whole, up to the operator: "1.5.2" has length 5 and "1,5" has
// length 3.
const TLiteralRow LiteralRows[] = {
    {"EndsAtAnOperator", "12,345.5+1", 8, true, false},
    {"WholeNumber", "1,234*2", 5, true, true},
    {"ExponentWithItsSign", "2e-3*1", 4, true, false},
    {"ExponentMarkWithoutDigits", "2e+x", 1, true, true},
    {"MarkNotBeforeADigitEndsIt", "5, 3", 1, true, true},
    {"QuotesTheWholeRunOfASecondMark", "1.5.2+3", 5, false, false},
    {"QuotesTheWholeRunOfAMisplacedMark", "1,5+3", 3, false, true},
    {"NoDigits", ".+1", 0, true, false},
    {"DecimalMarkFirst", ".5", 2, true, false},
};

class NumberLiteralTest : public ::testing::TestWithParam<TLiteralRow> {};

TEST_P(NumberLiteralTest, ScansTheNumberAtTheStart) {
    const TLiteralRow& Row = GetParam();
    const TQORNumberLiteral Literal = QORScanNumberLiteral(TFormatSettings{}, Row.Text);
    EXPECT_EQ(Literal.Length, Row.Length);
    EXPECT_EQ(Literal.Sound, Row.Sound);
    // With nothing scanned, Whole is left unchecked.
    if (Row.Length > 0) {
        EXPECT_EQ(Literal.Whole, Row.Whole);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberLiteralTest, ::testing::ValuesIn(LiteralRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The scan returns the length of a proper fraction at the start and 0 otherwise: a numerator not
// below the denominator, a zero denominator, or a decimal mark or exponent in either part gives 0.
// "1/2+1" stops at the operator, after 3 characters.
TEST(NumberReaderTest, ProperFractionsOnly) {
    const TFormatSettings S;
    EXPECT_EQ(QORScanProperFraction(S, "1/2+1"), 3u);
    EXPECT_EQ(QORScanProperFraction(S, "15/16"), 5u);
    EXPECT_EQ(QORScanProperFraction(S, "3/2"), 0u);
    EXPECT_EQ(QORScanProperFraction(S, "2/2"), 0u);
    EXPECT_EQ(QORScanProperFraction(S, "1/0"), 0u);
    EXPECT_EQ(QORScanProperFraction(S, "1/2.5"), 0u);
    EXPECT_EQ(QORScanProperFraction(S, "1/2e3"), 0u);
    EXPECT_EQ(QORScanProperFraction(S, "1.5/2"), 0u);
}

// The formatter reads what it writes, in the lakh style too.
TEST(NumberReaderTest, FormatterReadsItsOwnGroupedText) {
    // The formatter writes lakh text and reads it back under the same option. With the option off,
    // that text is Invalid, and an oversized number is reported as Overflow through ReadExtended.
    TQORFloatFormatter Formatter;
    Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
    Formatter.SetLakhFormatting(true);
    const std::string Text = Formatter.ExtendedToStr(1234567.25L);
    ASSERT_EQ(Text, "12,34,567.2500");
    EXPECT_EQ(Formatter.ReadExtended(Text).Value, 1234567.25L);
    EXPECT_EQ(Formatter.StrToDouble("12,34,567"), 1234567);
    Formatter.SetLakhFormatting(false);
    EXPECT_EQ(Formatter.ReadExtended("12,34,567").Status, Invalid);
    EXPECT_EQ(Formatter.ReadExtended(std::string(4933, '9')).Status, Overflow);
}

} // namespace
} // namespace qor
