// Temperature intervals and inches written and read as binary fractions.
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Fractions.h"
#include "QOR.Conversion.Temperature.h"
#include "QOR.Formatters.Components.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

// One interval row: Value is measured in From's degrees and Expected is the same interval in To's
// degrees.
struct TInterval {
    const char* Name;
    double Value;
    TQORTemperature From;
    TQORTemperature To;
    double Expected;
};

class TemperatureInterval : public testing::TestWithParam<TInterval> {};

// Each interval is converted both ways, with a tolerance of 1e-13 of the expected size. Only the
// size of a degree matters here, because the scale offsets cancel in a difference.
TEST_P(TemperatureInterval, ConvertsBySizeOfDegreeAlone) {
    const TInterval& Row = GetParam();
    EXPECT_NEAR(TQORTemperatureConversion::ConvertDifference(Row.Value, Row.From, Row.To), Row.Expected,
                1e-13 * std::fabs(Row.Expected));
    // And back again.
    EXPECT_NEAR(TQORTemperatureConversion::ConvertDifference(Row.Expected, Row.To, Row.From), Row.Value,
                1e-13 * std::fabs(Row.Value));
}

// Worked rows: 10 Celsius degrees are 18 Fahrenheit degrees (9/5), 10 K are 8 Réaumur degrees
// (4/5), 40 °C are 21 Rømer degrees (21/40), and 100 °C are 33 Newton degrees.
INSTANTIATE_TEST_SUITE_P(
    Intervals, TemperatureInterval,
    testing::Values(TInterval{"CelsiusToFahrenheit", 10, ettCelsius, ettFahrenheit, 18},
                    TInterval{"CelsiusToKelvin", 10, ettCelsius, ettKelvin, 10},
                    TInterval{"FahrenheitToRankine", 9, ettFahrenheit, ettRankine, 9},
                    TInterval{"KelvinToReaumur", 10, ettKelvin, ettReaumur, 8},
                    TInterval{"CelsiusToRomer", 40, ettCelsius, ettRomer, 21},
                    TInterval{"CelsiusToNewton", 100, ettCelsius, ettNewton, 33},
                    // Delisle counts down as it warms: a rise of 10 °C is a fall of 15 °De.
                    TInterval{"CelsiusToDelisleReversed", 10, ettCelsius, ettDelisle, -15},
                    TInterval{"FahrenheitToDelisle", 18, ettFahrenheit, ettDelisle, -15}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Converts readings of 37 °C and 12 °C into each scale from ettKelvin to ettNewton and subtracts
// them. Their difference must match DoDifference on the 25-degree interval, since the offsets
// cancel. The loop relies on the scales between these two enumerators being numbered one after
// another.
TEST(TemperatureInterval, AgreesWithTheDifferenceOfTwoReadings) {
    TQORUnitConversion Converter;
    for (int To = ettKelvin; To <= ettNewton; ++To) {
        const double Readings = Converter.DoConversion(ectTemperature, ettCelsius, To, 37) -
                                Converter.DoConversion(ectTemperature, ettCelsius, To, 12);
        EXPECT_NEAR(Converter.DoDifference(ectTemperature, ettCelsius, To, 25), Readings, 1e-12) << To;
    }
    // Intervals of other measurements are their plain conversions.
    EXPECT_DOUBLE_EQ(Converter.DoDifference(ectDistance, edtFeet, edtInches, 2), 24);
    // A scale number outside the enumeration (99) gives 0 rather than a converted interval.
    EXPECT_EQ(TQORTemperatureConversion::ConvertDifference(1, static_cast<TQORTemperature>(99), ettKelvin),
              0);
}

// A fraction row: Value is in feet when FeetInches is set and in inches otherwise, and Denominator
// is the finest step written.
struct TFractionCase {
    const char* Name;
    double Value; // in the unit
    bool FeetInches;
    int Denominator;
    const char* Expected;
};

class InchFractionText : public testing::TestWithParam<TFractionCase> {};

TEST_P(InchFractionText, WritesTheNearestReducedFraction) {
    const TFractionCase& Row = GetParam();
    TQORUnitConversion Converter;
    // Composite units are numbered after the simple ones, so the feet-and-inches index is the
    // count of simple units plus edtFeetInches.
    const int Unit =
        Row.FeetInches ? Converter.ConversionClass(ectDistance)->NoSimpleUnits() + edtFeetInches : edtInches;
    EXPECT_EQ(Converter.ValueToFractionStr(ectDistance, Unit, Row.Value, Row.Denominator), Row.Expected);
}

// Worked rows: 1.6 m is 5.24934 ft, or 5 ft 2.99213 in; that is 191.496 sixty-fourths, which
// rounds to 191 (2 63/64) and gets the "≈" mark. 11.999 in at sixteenths is 191.98, which rounds
// to 192, giving 12 in and a carry into 1ft 0in. 0.05 in is 0.8 of a sixteenth and rounds up to
// 1/16, while 0.01 in is 0.16 and rounds to "≈0". 2.5 in at sixty-fourths is 160/64, reduced to
// 1/2.
INSTANTIATE_TEST_SUITE_P(
    Texts, InchFractionText,
    testing::Values(TFractionCase{"ExactEighths", 63.375 / 12, true, 64, "5ft 3 3/8in"},
                    TFractionCase{"RoundedSixtyFourths", 1.6 / 0.3048, true, 64, "≈5ft 2 63/64in"},
                    TFractionCase{"RoundsUpIntoTheNextFoot", 11.999 / 12, true, 16, "≈1ft 0in"},
                    TFractionCase{"NegativeSignsTheWhole", -63.5 / 12, true, 2, "-5ft 3 1/2in"},
                    TFractionCase{"SmallRoundsToOneStep", 0.05, false, 16, "≈1/16"},
                    TFractionCase{"BelowHalfAStepIsZero", 0.01, false, 16, "≈0"},
                    TFractionCase{"WholeInches", 3, false, 8, "3"},
                    TFractionCase{"HalvesReduced", 2.5, false, 64, "2 1/2"},
                    TFractionCase{"NegativeFraction", -0.75, false, 4, "-3/4"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Metres have no fraction form, and a denominator of 3 is refused, so both give exactly
// ValueToStr's text. A mass unit never reports inch fractions, even when given the inches
// enumerator.
TEST(InchFractionText, OtherUnitsAndDenominatorsAsUsual) {
    TQORUnitConversion Converter;
    EXPECT_EQ(Converter.ValueToFractionStr(ectDistance, edtMetres, 1.5, 8),
              Converter.ValueToStr(ectDistance, edtMetres, 1.5));
    EXPECT_EQ(Converter.ValueToFractionStr(ectDistance, edtInches, 1.5, 3),
              Converter.ValueToStr(ectDistance, edtInches, 1.5));
    EXPECT_FALSE(Converter.HasInchFractions(ectMass, edtInches));
}

// A mixed-number row: Reads says whether the text is accepted, and Value is the number expected
// when it is.
struct TMixedCase {
    const char* Name;
    const char* Text;
    bool Reads;
    double Value;
};

class MixedNumber : public testing::TestWithParam<TMixedCase> {};

TEST_P(MixedNumber, ReadsWholeAndFraction) {
    // Value is only checked on success, so these rows say nothing about what a refused read leaves
    // in it.
    double Value = -99;
    EXPECT_EQ(QORTryReadMixedNumber(GetParam().Text, Value), GetParam().Reads);
    if (GetParam().Reads) {
        EXPECT_DOUBLE_EQ(Value, GetParam().Value);
    }
}

// A fraction after a whole number must be proper (3 5/2 and 3 2/2 are refused), yet 5/2 alone
// reads as 2.5. The whole part must be an integer; a zero denominator, two plain numbers and
// trailing text are refused; a leading "≈" is skipped.
INSTANTIATE_TEST_SUITE_P(Texts, MixedNumber,
                         testing::Values(TMixedCase{"Mixed", "3 3/8", true, 3.375},
                                         TMixedCase{"FractionAlone", "3/8", true, 0.375},
                                         TMixedCase{"Negative", "-1 1/2", true, -1.5},
                                         TMixedCase{"RoundedMark", "≈ 2 63/64", true, 2 + 63.0 / 64},
                                         TMixedCase{"ZeroDenominator", "3 3/0", false, 0},
                                         TMixedCase{"DecimalWhole", "3.5 1/2", false, 0},
                                         TMixedCase{"TwoNumbers", "3 4", false, 0},
                                         TMixedCase{"ImproperFraction", "3 5/2", false, 0},
                                         TMixedCase{"WholeFraction", "3 2/2", false, 0},
                                         TMixedCase{"ImproperFractionAlone", "5/2", true, 2.5},
                                         TMixedCase{"Trailing", "3 3/8x", false, 0},
                                         TMixedCase{"Empty", "", false, 0}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Composite text reads back to a value in feet, for example "3/4in" gives 0.75 / 12 = 0.0625 ft.
// Bare numbers such as "5 3 3/8" are taken as feet, then inches with a fraction.
TEST(InchFractionEntry, CompositeReadsBackWhatTheWriterShows) {
    TQORFormatter Formatter;
    Formatter.FormatSettings()->SetFormatSettings(TFormatSettings{});
    TQORUnitConversion Converter;
    Converter.SetFormatter(&Formatter);
    const int FeetInches = Converter.ConversionClass(ectDistance)->NoSimpleUnits() + edtFeetInches;
    const struct {
        const char* Text;
        double Feet;
    } Rows[] = {{"5ft 3 3/8in", 63.375 / 12},
                {"≈5ft 2 63/64in", 5 + (2 + 63.0 / 64) / 12},
                {"-5ft 3 1/2in", -63.5 / 12},
                {"3/4in", 0.0625},
                {"5 3 3/8", 63.375 / 12}};
    for (const auto& Row : Rows) {
        double Feet = 0;
        EXPECT_TRUE(Converter.TryCompositeStrToValue(ectDistance, FeetInches, Row.Text, Feet)) << Row.Text;
        EXPECT_NEAR(Feet, Row.Feet, 1e-14) << Row.Text;
    }
    double Feet = 0;
    // A zero denominator and a second slash each make the whole composite read fail.
    EXPECT_FALSE(Converter.TryCompositeStrToValue(ectDistance, FeetInches, "5ft 3 3/0in", Feet));
    EXPECT_FALSE(Converter.TryCompositeStrToValue(ectDistance, FeetInches, "5ft 3/8/2in", Feet));
    // What the writer shows reads back to the same text.
    for (const double Value : {1.6 / 0.3048, 63.375 / 12, -0.3}) {
        const std::string Text = Converter.ValueToFractionStr(ectDistance, FeetInches, Value, 32);
        // ASSERT stops this pass when reading fails, so a stale Feet is never written out and
        // compared.
        ASSERT_TRUE(Converter.TryCompositeStrToValue(ectDistance, FeetInches, Text, Feet)) << Text;
        EXPECT_EQ(QORWithoutRoundedMark(Converter.ValueToFractionStr(ectDistance, FeetInches, Feet, 32)),
                  QORWithoutRoundedMark(Text));
    }
}

} // namespace
} // namespace qor
