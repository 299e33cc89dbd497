// The composite mass and time units: reading entries (names, abbreviations, fixed words, single letters,
// markers, plain numbers) and writing values as whole larger parts and the rest.
#include "QOR.Conversion.Globals.h"
#include "QOR.Conversion.Mass.h"
#include "QOR.Conversion.Time.h"
#include "QOR.Formatters.Numeric.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qor {
namespace {

// A composite entry of a mass or time composite (ordinal within the measurement) and its parts.
struct TCompositeEntry {
    // Composite is the composite's ordinal within its measurement, and Parts lists the expected
    // values from the largest unit down, with any parts not given left at zero.
    const char* Name;
    TQORMeasurement Measurement;
    int Composite;
    const char* Text;
    TQORCompositeParts Parts;
};

// Every entry goes through the class's own typed routine.
TQORCompositeParts ParseTyped(TQORMassConversion& Mass, TQORTimeConversion& Time,
                              const TCompositeEntry& Entry) {
    // P starts zeroed, and each parser fills only as many slots as its composite has parts. The
    // remaining slots stay 0 and match the zeros in shorter expected rows.
    TQORCompositeParts P{};
    const std::string_view S = Entry.Text;
    if (Entry.Measurement == ectMass) {
        // Any mass composite other than pounds-and-ounces or stones-and-pounds falls to the
        // three-part stones, pounds and ounces parser.
        switch (Entry.Composite) {
        case emtPoundsOunces:
            Mass.ParsePoundsAndOunces(S, P[0], P[1]);
            break;
        case emtStonesPounds:
            Mass.ParseStonesAndPounds(S, P[0], P[1]);
            break;
        default:
            Mass.ParseStonesPoundsAndOunces(S, P[0], P[1], P[2]);
        }
        return P;
    }
    // Time likewise sends any composite it does not name to the minutes-and-seconds parser.
    switch (Entry.Composite) {
    case ettHoursMinutes:
        Time.ParseHoursAndMinutes(S, P[0], P[1]);
        break;
    case ettHoursMinutesSeconds:
        Time.ParseHoursMinutesAndSeconds(S, P[0], P[1], P[2]);
        break;
    case ettDaysHoursMinutesSeconds:
        Time.ParseDaysHoursMinutesAndSeconds(S, P[0], P[1], P[2], P[3]);
        break;
    default:
        Time.ParseMinutesAndSeconds(S, P[0], P[1]);
    }
    return P;
}

// A mass and a time object sharing a formatter with a fixed record, so the process locale plays no part.
template <typename TParam> class CompositeFixture : public testing::TestWithParam<TParam> {
protected:
    // The fixed record is put in place before either object is handed the formatter, and both
    // objects then share that one formatter.
    void SetUp() override {
        Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
        Mass.SetFormatter(&Formatter);
        Time.SetFormatter(&Formatter);
    }
    // Formatter is declared before Mass and Time, so it is built before them and destroyed after
    // both objects that hold its address.
    TQORFloatFormatter Formatter;
    TQORMassConversion Mass;
    TQORTimeConversion Time;
};

class CompositeEntry : public CompositeFixture<TCompositeEntry> {};

TEST_P(CompositeEntry, ReadsAsNormalisedParts) {
    const TQORCompositeParts Parts = ParseTyped(Mass, Time, GetParam());
    // Every slot is checked, including the unused ones, so a parser that writes past its
    // composite's part count fails.
    for (size_t I = 0; I < Parts.size(); ++I) {
        // Normalising passes through the total in the first part's unit (86400 seconds in a day).
        EXPECT_NEAR(Parts[I], GetParam().Parts[I], 1e-10) << "part " << I;
    }
}

// Worked rows: "20 oz" carries into 1 lb 4 oz; "12 20" stones and pounds becomes 13 st 6 lb; "2.5"
// stones is 2 st 7 lb 0 oz; "90'" as minutes is 1 h 30; "3661\"" is 1 h 1 m 1 s; "90061 s" is
// 86400 + 3600 + 60 + 1, or 1 d 1 h 1 m 1 s. Mass markers run ? ' " from stones to ounces, and
// time markers run # ° ' " from days to seconds.
INSTANTIATE_TEST_SUITE_P(
    Entries, CompositeEntry,
    testing::Values(
        TCompositeEntry{"PoundsDecimal", ectMass, emtPoundsOunces, "1.5", {1, 8}},
        TCompositeEntry{"PoundsAbbreviations", ectMass, emtPoundsOunces, "5 lb 6 oz", {5, 6}},
        TCompositeEntry{"PoundsAbbreviationsJoined", ectMass, emtPoundsOunces, "5lb6oz", {5, 6}},
        TCompositeEntry{"PoundsNamesAnyCase", ectMass, emtPoundsOunces, "5 POUNDS 6 ounces", {5, 6}},
        TCompositeEntry{"PoundsMarkers", ectMass, emtPoundsOunces, "5'6\"", {5, 6}},
        TCompositeEntry{"OuncesOnlyCarry", ectMass, emtPoundsOunces, "20 oz", {1, 4}},
        TCompositeEntry{"PoundsNegative", ectMass, emtPoundsOunces, "-1.5", {-1, -8}},
        TCompositeEntry{"PoundsThousands", ectMass, emtPoundsOunces, "1,000 lb", {1000, 0}},
        TCompositeEntry{"PoundsEmpty", ectMass, emtPoundsOunces, "", {0, 0}},
        TCompositeEntry{"PoundsNotANumber", ectMass, emtPoundsOunces, "heavy", {0, 0}},
        TCompositeEntry{"StonesPlain", ectMass, emtStonesPounds, "12", {12, 0}},
        TCompositeEntry{"StonesTwoNumbersCarry", ectMass, emtStonesPounds, "12 20", {13, 6}},
        TCompositeEntry{"StonesAbbreviations", ectMass, emtStonesPounds, "10 st 3 lb", {10, 3}},
        TCompositeEntry{"StonesName", ectMass, emtStonesPounds, "3 Stones", {3, 0}},
        TCompositeEntry{
            "StonesPoundsOuncesAbbreviations", ectMass, emtStonesPoundsOunces, "10 st 3 lb 4 oz", {10, 3, 4}},
        TCompositeEntry{"StonesPoundsOuncesNames",
                        ectMass,
                        emtStonesPoundsOunces,
                        "10 stones 3 pounds 4 ounces",
                        {10, 3, 4}},
        TCompositeEntry{"StonesPoundsOuncesMarkers", ectMass, emtStonesPoundsOunces, "10?3'4\"", {10, 3, 4}},
        TCompositeEntry{"StonesPoundsOuncesPlain", ectMass, emtStonesPoundsOunces, "1 2 3", {1, 2, 3}},
        TCompositeEntry{"StonesPoundsOuncesDecimal", ectMass, emtStonesPoundsOunces, "2.5", {2, 7, 0}},
        TCompositeEntry{"HoursLetters", ectTime, ettHoursMinutes, "2h 30m", {2, 30}},
        TCompositeEntry{"HoursDecimal", ectTime, ettHoursMinutes, "2.5", {2, 30}},
        TCompositeEntry{"MinutesMarkOnlyCarry", ectTime, ettHoursMinutes, "90'", {1, 30}},
        TCompositeEntry{"HoursNames", ectTime, ettHoursMinutes, "2 Hours 30 Minutes", {2, 30}},
        TCompositeEntry{"HoursFixedWords", ectTime, ettHoursMinutes, "2 hrs 30 mins", {2, 30}},
        TCompositeEntry{"HoursAbbreviations", ectTime, ettHoursMinutes, "2 h 30 min", {2, 30}},
        TCompositeEntry{"HoursMinutesSecondsLetters", ectTime, ettHoursMinutesSeconds, "1h 2m 3s", {1, 2, 3}},
        TCompositeEntry{
            "HoursMinutesSecondsWords", ectTime, ettHoursMinutesSeconds, "1 hr 2 min 3 sec", {1, 2, 3}},
        TCompositeEntry{"HoursMinutesSecondsPlain", ectTime, ettHoursMinutesSeconds, "1 2 3", {1, 2, 3}},
        TCompositeEntry{"SecondsOnlyCarry", ectTime, ettHoursMinutesSeconds, "3661\"", {1, 1, 1}},
        TCompositeEntry{"DaysLetters", ectTime, ettDaysHoursMinutesSeconds, "1d 2h 3m 4s", {1, 2, 3, 4}},
        TCompositeEntry{"DaysNames",
                        ectTime,
                        ettDaysHoursMinutesSeconds,
                        "1 days 2 hours 3 minutes 4 seconds",
                        {1, 2, 3, 4}},
        TCompositeEntry{
            "DaysFixedWords", ectTime, ettDaysHoursMinutesSeconds, "1 day 2 hrs 3 mins 4 secs", {1, 2, 3, 4}},
        TCompositeEntry{"DaysMarkers", ectTime, ettDaysHoursMinutesSeconds, "1#2°3'4\"", {1, 2, 3, 4}},
        TCompositeEntry{"DaysDecimal", ectTime, ettDaysHoursMinutesSeconds, "1.5", {1, 12, 0, 0}},
        TCompositeEntry{"DaysSecondsOnlyCarry", ectTime, ettDaysHoursMinutesSeconds, "90061 s", {1, 1, 1, 1}},
        TCompositeEntry{"MinutesSecondsLetters", ectTime, ettMinutesSeconds, "2m 30s", {2, 30}},
        TCompositeEntry{"MinutesSecondsWords", ectTime, ettMinutesSeconds, "2 mins 30 secs", {2, 30}},
        TCompositeEntry{"MinutesSecondsCarry", ectTime, ettMinutesSeconds, "150\"", {2, 30}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A value written as parts, in the first part's unit.
struct TCompositeText {
    // Value is given in the first part's unit, and Text is the exact string expected from the
    // writer.
    const char* Name;
    TQORMeasurement Measurement;
    int Composite;
    double Value;
    const char* Text;
};

class CompositeText : public CompositeFixture<TCompositeText> {
protected:
    // Chooses the typed writer the same way ParseTyped chooses the typed parser, with the same
    // default branches for mass and time.
    std::string Write(double Value) const {
        const TCompositeText& Case = GetParam();
        if (Case.Measurement == ectMass) {
            switch (Case.Composite) {
            case emtPoundsOunces:
                return Mass.DoubleToPoundsOuncesStr(Value);
            case emtStonesPounds:
                return Mass.DoubleToStonesPoundsStr(Value);
            default:
                return Mass.DoubleToStonesPoundsOuncesStr(Value);
            }
        }
        switch (Case.Composite) {
        case ettHoursMinutes:
            return Time.DoubleToHoursMinutesStr(Value);
        case ettHoursMinutesSeconds:
            return Time.DoubleToHoursMinutesSecondsStr(Value);
        case ettDaysHoursMinutesSeconds:
            return Time.DoubleToDaysHoursMinutesSecondsStr(Value);
        default:
            return Time.DoubleToMinutesSecondsStr(Value);
        }
    }
    // Returns whichever object the row's measurement uses, as its base type, so the generic
    // ParseComposite and Table can be reached for both.
    const TQORBaseConversion& Conversion() const {
        return GetParam().Measurement == ectMass ? static_cast<const TQORBaseConversion&>(Mass) : Time;
    }
};

TEST_P(CompositeText, WritesEachPartWithItsAbbreviation) {
    EXPECT_EQ(Write(GetParam().Value), GetParam().Text);
}

// Reads the written text with the generic parser and rebuilds the total by dividing each part by
// the product of the earlier ratios. For stones, pounds and ounces that is 1, then 14, then 14 ×
// 16 = 224. The tolerance is half the last written decimal, 0.5e-4 in the last part's unit, scaled
// back into the first part's unit, plus 1e-12.
TEST_P(CompositeText, ReadsBackWhatItWrites) {
    const TQORCompositeParts Parts =
        Conversion().ParseComposite(GetParam().Composite, Write(GetParam().Value));
    // The composite's row in the class's table supplies the ratios between neighbouring parts and,
    // through QORCompositePartCount, how many parts there are.
    const TQORCompositeRow& Row = Conversion().Table().Composites[static_cast<size_t>(GetParam().Composite)];
    double Total = 0;
    double Scale = 1; // units of the current part in one unit of the first
    for (int I = 0; I < QORCompositePartCount(Row); ++I) {
        if (I > 0) {
            Scale *= static_cast<double>(Row.Ratios[static_cast<size_t>(I - 1)]);
        }
        Total += Parts[static_cast<size_t>(I)] / Scale;
    }
    // The last part is written to four decimals.
    EXPECT_NEAR(Total, GetParam().Value, 0.5e-4 / Scale + 1e-12);
}

// Worked rows: 12.5 st is 12 st 7 lb; -0.5 lb keeps its sign on a zero whole part as "-0lb
// 8.0000oz"; 59.99999 s rounds to 60.0000 at four decimals and carries into 3min 0.0000s.
INSTANTIATE_TEST_SUITE_P(
    Values, CompositeText,
    testing::Values(TCompositeText{"PoundsOunces", ectMass, emtPoundsOunces, 1.5, "1lb 8.0000oz"},
                    TCompositeText{"StonesPounds", ectMass, emtStonesPounds, 12.5, "12st 7.0000lb"},
                    TCompositeText{"StonesPoundsOunces", ectMass, emtStonesPoundsOunces,
                                   10 + 3.0 / 14 + 4.0 / 224, "10st 3lb 4.0000oz"},
                    TCompositeText{"NegativePounds", ectMass, emtPoundsOunces, -1.5, "-1lb 8.0000oz"},
                    TCompositeText{"NegativeBelowOnePound", ectMass, emtPoundsOunces, -0.5, "-0lb 8.0000oz"},
                    TCompositeText{"HoursMinutes", ectTime, ettHoursMinutes, 2.5, "2h 30.0000min"},
                    TCompositeText{"HoursMinutesSeconds", ectTime, ettHoursMinutesSeconds,
                                   1 + 2.0 / 60 + 3.0 / 3600, "1h 2min 3.0000s"},
                    TCompositeText{"DaysHoursMinutesSeconds", ectTime, ettDaysHoursMinutesSeconds,
                                   1 + 2.0 / 24 + 3.0 / 1440 + 4.0 / 86400, "1d 2h 3min 4.0000s"},
                    TCompositeText{"MinutesSeconds", ectTime, ettMinutesSeconds, 2.5, "2min 30.0000s"},
                    TCompositeText{"SecondsRoundingToSixtyCarry", ectTime, ettMinutesSeconds,
                                   2 + 59.99999 / 60, "3min 0.0000s"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// With trimming on, only the last part, the one written with decimals, changes: its ".0000" is
// dropped.
TEST(CompositeText, FollowsTheFormattersOptions) {
    TQORFloatFormatter Formatter;
    Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
    Formatter.SetTrimTrailingZeroes(true);
    TQORMassConversion Mass;
    TQORTimeConversion Time;
    Mass.SetFormatter(&Formatter);
    Time.SetFormatter(&Formatter);
    EXPECT_EQ(Mass.DoubleToStonesPoundsOuncesStr(10 + 3.0 / 14 + 4.0 / 224), "10st 3lb 4oz");
    EXPECT_EQ(Time.DoubleToHoursMinutesStr(2.5), "2h 30min");
    EXPECT_EQ(Time.DoubleToDaysHoursMinutesSecondsStr(1 + 2.0 / 24 + 3.0 / 1440 + 4.0 / 86400),
              "1d 2h 3min 4s");
}

} // namespace
} // namespace qor
