// Composite entries with a status: a text counts only when every character of it was read, and every
// text a composite writer produces reads back to the value it was written from.
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Globals.h"
#include "QOR.Formatters.Components.h"
#include "QOR.Formatters.Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qor {
namespace {

// Unit numbers of the composite units used below.
constexpr int FeetInches = 104;
// These are whole-measurement unit numbers; TryParseComposite and ParseComposite take the
// composite's index instead.
constexpr int PoundsOunces = 68;
constexpr int StonesPoundsOunces = 70;
constexpr int DegreesMinutesSeconds = 20;
constexpr int HoursMinutes = 45;
constexpr int HoursMinutesSeconds = 46;
constexpr int DaysHoursMinutesSeconds = 47;

// A converter on a formatter with a fixed record, so the process locale plays no part.
class CompositeEntryFixture : public testing::Test {
protected:
    // The formatter is set before it is handed to the converter. Formatter is declared before
    // Converter, so it is destroyed after the converter that points to it.
    void SetUp() override {
        Formatter.FormatSettings()->SetFormatSettings(TFormatSettings{});
        Converter.SetFormatter(&Formatter);
    }
    TQORFormatter Formatter;
    TQORUnitConversion Converter;
};

struct TReadCase {
    const char* Name;
    TQORMeasurement Measurement;
    int Unit;
    const char* Text;
    double Value; // in the composite's first part
};

class ReadEntry : public CompositeEntryFixture, public testing::WithParamInterface<TReadCase> {};

// Value starts at -1 so a read that leaves it unchanged cannot pass by chance.
TEST_P(ReadEntry, ReadsEveryPartOfTheText) {
    double Value = -1;
    ASSERT_TRUE(
        Converter.TryCompositeStrToValue(GetParam().Measurement, GetParam().Unit, GetParam().Text, Value))
        << GetParam().Text;
    // The tolerance is relative, with a floor of 1e-12; for 10°20'30 (about 10.3417) it is about
    // 1.03e-11.
    EXPECT_NEAR(Value, GetParam().Value, 1e-12 * std::fmax(1, std::fabs(GetParam().Value)));
}

// Each expected value is in the first part. For example, 2 st 3 lb 4 is 2 + 3/14 + 4/224 stones,
// since a stone is 14 pounds or 224 ounces.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReadEntry,
    testing::Values(
        // A number after the last mark is the next smaller part, not thrown away.
        TReadCase{"SecondsAfterTheMinutesMark", ectAngleSize, DegreesMinutesSeconds, "10°20'30",
                  10 + 20 / 60.0 + 30 / 3600.0},
        TReadCase{"OuncesAfterThePounds", ectMass, StonesPoundsOunces, "2 st 3 lb 4",
                  2 + 3 / 14.0 + 4 / 224.0},
        TReadCase{"InchesAfterTheFeetMark", ectDistance, FeetInches, "5'6", 5.5},
        // Any run of blanks separates two numbers as one blank does.
        TReadCase{"DoubleBlankSeparates", ectDistance, FeetInches, "5  3", 5.25},
        TReadCase{"TabSeparates", ectDistance, FeetInches, "5\t3", 5.25},
        TReadCase{"BlankBeforeTheMark", ectDistance, FeetInches, "5 ' 3 \"", 5.25},
        TReadCase{"BlanksAround", ectDistance, FeetInches, "  5 ft 3 in  ", 5.25},
        TReadCase{"SingleNumberIsTheFirstPart", ectDistance, FeetInches, "5.5", 5.5},
        TReadCase{"InchesOnly", ectDistance, FeetInches, "18\"", 1.5},
        TReadCase{"NumberBeforeAMarkedSmallerPart", ectDistance, FeetInches, "5 3in", 5.25},
        TReadCase{"MarkedPartsInAnyOrder", ectDistance, FeetInches, "6\" 5'", 5.5},
        TReadCase{"NegativeSignsEveryPart", ectMass, PoundsOunces, "-1lb 8oz", -1.5},
        TReadCase{"NegativeBelowOne", ectMass, PoundsOunces, "-0lb 8oz", -0.5},
        TReadCase{"Exponent", ectDistance, FeetInches, "1.5e2 ft", 150},
        TReadCase{"FourPartsByLetters", ectTime, DaysHoursMinutesSeconds, "1d 2h 3m 4s",
                  1 + 2 / 24.0 + 3 / 1440.0 + 4 / 86400.0},
        TReadCase{"HoursAndMinutesAsWords", ectTime, HoursMinutes, "2 hrs 30 mins", 2.5},
        TReadCase{"PlainNumbersFillFromTheFirstPart", ectTime, HoursMinutesSeconds, "1 2", 1 + 2 / 60.0},
        // Singular names, which the unit names (plural) do not cover.
        TReadCase{"SingularTime", ectTime, HoursMinutesSeconds, "1 hour 2 minute 3 second",
                  1 + 2 / 60.0 + 3 / 3600.0},
        TReadCase{"SingularDay", ectTime, DaysHoursMinutesSeconds, "1 day 12 hours", 1.5},
        TReadCase{"SingularAngle", ectAngleSize, DegreesMinutesSeconds, "10 degree 20 minute 30 second",
                  10 + 20 / 60.0 + 30 / 3600.0},
        TReadCase{"SingularLength", ectDistance, FeetInches, "1 foot 6 inch", 1.5},
        TReadCase{"SingularMass", ectMass, StonesPoundsOunces, "1 stone 1 pound 1 ounce",
                  1 + 1 / 14.0 + 1 / 224.0},
        TReadCase{"PoundsAsLbs", ectMass, PoundsOunces, "2 lbs 8 oz", 2.5}),
    [](const auto& Info) { return std::string(Info.param.Name); });

struct TRejectCase {
    const char* Name;
    TQORMeasurement Measurement;
    int Unit;
    const char* Text;
};

class RejectEntry : public CompositeEntryFixture, public testing::WithParamInterface<TRejectCase> {};

// Both entry points must report failure and clear their output, even though the outputs start
// non-zero.
TEST_P(RejectEntry, FailsWithNoValue) {
    double Value = -1;
    EXPECT_FALSE(
        Converter.TryCompositeStrToValue(GetParam().Measurement, GetParam().Unit, GetParam().Text, Value));
    EXPECT_EQ(Value, 0);
    const TQORBaseConversion& Conversion = *Converter.ConversionClass(GetParam().Measurement);
    // The parts start at ones so the check below sees that failure zeroes every part.
    TQORCompositeParts Parts{1, 1, 1, 1};
    EXPECT_FALSE(Converter.TryParseComposite(
        GetParam().Measurement, GetParam().Unit - Conversion.NoSimpleUnits(), GetParam().Text, Parts));
    EXPECT_EQ(Parts, TQORCompositeParts{});
}

// In SumTooLargeToHold each part fits a double, but 1.79e308 feet plus 1e308/12 feet (about
// 0.083e308) exceeds double's largest value, about 1.797e308.
INSTANTIATE_TEST_SUITE_P(
    Entries, RejectEntry,
    testing::Values(TRejectCase{"ColonIsNoMark", ectTime, HoursMinutes, "1:30"},
                    TRejectCase{"TrailingWord", ectDistance, FeetInches, "5 ft 3 in tall"},
                    TRejectCase{"MorePartsThanTheUnitHas", ectDistance, FeetInches, "1 2 3"},
                    TRejectCase{"NumberAfterTheLastPart", ectDistance, FeetInches, "5 ft 3 in 2"},
                    TRejectCase{"PartTwice", ectDistance, FeetInches, "5' 6'"},
                    TRejectCase{"MarksWithoutNumbers", ectDistance, FeetInches, "'\""},
                    TRejectCase{"MarkBeforeItsNumber", ectDistance, FeetInches, "' 5"},
                    TRejectCase{"Empty", ectDistance, FeetInches, ""},
                    TRejectCase{"BlanksOnly", ectDistance, FeetInches, "  "},
                    TRejectCase{"NotANumber", ectMass, PoundsOunces, "heavy"},
                    TRejectCase{"SignWithoutNumber", ectDistance, FeetInches, "- 5 ft"},
                    TRejectCase{"BrokenNumber", ectDistance, FeetInches, "5-3 ft"},
                    TRejectCase{"TooLargeToHold", ectDistance, FeetInches, "1e309 ft"},
                    TRejectCase{"SumTooLargeToHold", ectDistance, FeetInches, "1.79e308' 1e308\""},
                    TRejectCase{"ForeignDecimalMark", ectDistance, FeetInches, "5;5"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Unit 0 and FeetInches + 1 are both refused as not composite, with Value cleared. A measurement
// outside the catalogue throws instead of returning false.
TEST_F(CompositeEntryFixture, ASimpleUnitTakesNoCompositeText) {
    double Value = -1;
    EXPECT_FALSE(Converter.TryCompositeStrToValue(ectDistance, 0, "5 6", Value));
    EXPECT_FALSE(Converter.TryCompositeStrToValue(ectDistance, FeetInches + 1, "5 6", Value));
    EXPECT_EQ(Value, 0);
    EXPECT_THROW(Converter.TryCompositeStrToValue(static_cast<TQORMeasurement>(QORMeasurementCount),
                                                  FeetInches, "5 6", Value),
                 Exception);
}

// ParseComposite gives no status: a failed text yields all-zero parts, and a good one yields each
// part on its own rather than summed into the first. HoursMinutes - 45 is composite index 0.
TEST_F(CompositeEntryFixture, TheUncheckedParseReadsAFailedEntryAsZero) {
    EXPECT_EQ(Converter.ParseComposite(ectTime, HoursMinutes - 45, "1:30"), TQORCompositeParts{});
    const TQORCompositeParts Parts = Converter.ParseComposite(ectAngleSize, 1, "10°20'30");
    EXPECT_EQ(Parts[0], 10);
    EXPECT_EQ(Parts[1], 20);
    EXPECT_NEAR(Parts[2], 30, 1e-9);
}

// Every composite unit of the catalogue, for values of either sign and several sizes, under the options
// that change how its parts are written: the text reads back within half a unit of its last shown digit.
TEST(CompositeWriters, WhatEachWriterWritesReadsBack) {
    // The options that change how a composite's parts are written, with the separators each option
    // set uses.
    struct TOptions {
        const char* Name;
        int Decimals;
        bool Trim;
        bool LeadingZeroes;
        bool Thousands;
        const char* Decimal;
        const char* Grouping;
    };
    // The last option set uses Arabic decimal and thousands separators, each two bytes in UTF-8,
    // so the reader must accept multi-byte marks.
    const TOptions Options[] = {
        {"Default", 4, false, false, false, ".", ","},
        {"Trimmed", 4, true, false, false, ".", ","},
        {"LeadingZeroes", 2, false, true, false, ".", ","},
        {"NoDecimals", 0, false, false, false, ".", ","},
        {"GroupedCommaDecimals", 3, false, false, true, ",", "."},
        {"MultiByteMarks", 6, true, true, true, "\u066b", "\u066c"},
    };
    // Zero, both signs, fractions, a value just under a whole number, a tiny value and a large
    // one.
    const double Values[] = {0,     0.5,       5.999999,   12.25, -1.5,
                             -0.25, 1234.5678, 987654.321, 1e-7,  123456789.125};
    // Each option set gets its own formatter and converter, so no setting carries over to the next
    // set.
    for (const TOptions& Option : Options) {
        TQORFormatter Formatter;
        TFormatSettings Settings;
        Settings.DecimalSeparator = Option.Decimal;
        Settings.ThousandSeparator = Option.Grouping;
        Formatter.FormatSettings()->SetFormatSettings(Settings);
        TQORFloatSection& Float = *Formatter.FloatSettings();
        Float.SetDecimalPlaces(static_cast<std::uint8_t>(Option.Decimals));
        Float.SetTrimTrailingZeroes(Option.Trim);
        Float.SetLeadingZeroes(Option.LeadingZeroes);
        Float.SetShowThousands(Option.Thousands);
        TQORUnitConversion Converter;
        Converter.SetFormatter(&Formatter);
        for (int M = 0; M < QORMeasurementCount; ++M) {
            const auto Measurement = static_cast<TQORMeasurement>(M);
            const TQORBaseConversion& Conversion = *Converter.ConversionClass(Measurement);
            // Only composite units are walked: their numbers run from NoSimpleUnits up to NoUnits.
            for (int Unit = Conversion.NoSimpleUnits(); Unit < Conversion.NoUnits(); ++Unit) {
                const TQORCompositeRow& Row =
                    Conversion.Table().Composites[static_cast<size_t>(Unit - Conversion.NoSimpleUnits())];
                // This counts how many last parts make one first part. For stones, pounds and
                // ounces it is 14 × 16 = 224.
                double LastPartsInFirst = 1;
                for (int I = 0; I + 1 < QORCompositePartCount(Row); ++I) {
                    LastPartsInFirst *= static_cast<double>(Row.Ratios[static_cast<size_t>(I)]);
                }
                for (const double Value : Values) {
                    const std::string Text = Converter.ValueToStr(Measurement, Unit, Value);
                    double Back = 0;
                    // ASSERT because a text that does not read back leaves nothing to compare.
                    ASSERT_TRUE(Converter.TryCompositeStrToValue(Measurement, Unit, Text, Back))
                        << Option.Name << ": " << Text;
                    // Half a unit of the last decimal shown in the last part, expressed in the
                    // first part. With 4 decimals and 224 it is 0.5e-4 / 224, about 2.2e-7.
                    const double LastDigit = 0.5 * std::pow(10.0, -Option.Decimals) / LastPartsInFirst;
                    EXPECT_NEAR(Back, Value, LastDigit + 1e-13 * std::fabs(Value))
                        << Option.Name << ": " << Text;
                }
            }
        }
    }
}

} // namespace
} // namespace qor
