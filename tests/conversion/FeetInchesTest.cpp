// The composite feet-and-inches unit: reading entries and writing lengths, with and without a formatter.
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Formatters.Components.h"
#include "QOR.Formatters.Numeric.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

// One row of the entry table: Name becomes the test instance's name, Text is what is typed, and
// Feet and Inches are the parts expected after the entry is normalised.
struct TEntry {
    const char* Name;
    const char* Text;
    double Feet;
    double Inches;
};

class FeetInchesEntry : public testing::TestWithParam<TEntry> {};

// Parses each row's text with a formatter holding default settings, then compares the two parts it
// writes back.
TEST_P(FeetInchesEntry, ReadsAsWholeFeetAndInches) {
    // A fixed record, so the process locale plays no part.
    TQORFloatFormatter Formatter;
    Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
    TQORDistanceConversion Distance;
    Distance.SetFormatter(&Formatter);
    // Both parts start at -1 rather than 0, so rows such as Empty and NotANumber, which expect 0
    // and 0, only pass if the parser writes zeros itself rather than leaving the outputs
    // untouched.
    double Feet = -1;
    double Inches = -1;
    Distance.ParseFeetAndInches(GetParam().Text, Feet, Inches);
    EXPECT_DOUBLE_EQ(Feet, GetParam().Feet);
    // Feet must match exactly but inches only to within 1e-12, because the inches come back out of
    // a total in feet, as with 5.5 giving 5 and 0.5 × 12 = 6.
    EXPECT_NEAR(Inches, GetParam().Inches, 1e-12);
}

// Worked rows: "5.5" reads as 5 ft 6 in; "18\"" carries 18 in into 1 ft 6 in; "-1.5" gives -1 and
// -6, so both parts carry the sign; text with no number ("", "abc", bare marks) yields 0 and 0.
INSTANTIATE_TEST_SUITE_P(
    Entries, FeetInchesEntry,
    testing::Values(TEntry{"Abbreviations", "5 ft 3 in", 5, 3},
                    TEntry{"AbbreviationsJoined", "5ft 3in", 5, 3}, TEntry{"Names", "5 feet 3 inches", 5, 3},
                    TEntry{"CaseIgnored", "5 FT 3 IN", 5, 3}, TEntry{"DecimalFeet", "5.5", 5, 6},
                    TEntry{"InchesOnlyCarry", "18\"", 1, 6}, TEntry{"FeetMarkOnly", "5'", 5, 0},
                    TEntry{"InchesAfterFeetMark", "5'6", 5, 6}, TEntry{"TwoPlainNumbers", "5 6", 5, 6},
                    TEntry{"DoubleSpaceSeparatesLikeOne", "5  3", 5, 3},
                    TEntry{"ThousandsSeparatorRemoved", "1,234 ft", 1234, 0},
                    TEntry{"NegativeFeet", "-1.5", -1, -6}, TEntry{"Empty", "", 0, 0},
                    TEntry{"NotANumber", "abc", 0, 0}, TEntry{"MarksWithoutNumbers", "'\"", 0, 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Swaps the separators from the default record, so "1.000" must read as one thousand feet and
// "2,5" as two and a half inches.
TEST(FeetInches, ReadsWithTheFormattersSeparators) {
    TQORFloatFormatter Formatter;
    TFormatSettings Settings;
    Settings.DecimalSeparator = ",";
    Settings.ThousandSeparator = ".";
    Formatter.CustomSettings()->SetFormatSettings(Settings);
    TQORDistanceConversion Distance;
    Distance.SetFormatter(&Formatter);
    double Feet = 0;
    double Inches = 0;
    Distance.ParseFeetAndInches("1.000 ft 2,5 in", Feet, Inches);
    EXPECT_EQ(Feet, 1000);
    EXPECT_NEAR(Inches, 2.5, 1e-9); // normalising passes through 1000 + 2.5 / 12
}

// A handler that clears every abbreviation it is asked for; two plain numbers must still read as
// feet then inches, so an empty abbreviation is not allowed to end the reading.
TEST(FeetInches, AnEmptyAbbreviationDoesNotStopReading) {
    TQORDistanceConversion Distance;
    Distance.OnGetAbbrev = [](TObject*, TQORDistance, std::string& Value) { Value.clear(); };
    double Feet = 0;
    double Inches = 0;
    Distance.ParseFeetAndInches("5 6", Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6);
}

// With no formatter set, the writer uses the process's decimal separator and four decimals for
// inches. 5.999999 ft is 71.999988 in, which rounds to 72.0000 and carries into 6ft 0.0000in,
// while 5.99999 ft leaves 11.99988 in, written as 11.9999. In "-1ft 6.0000in" only the feet carry
// the sign.
TEST(FeetInches, WritesWithProcessSettingsAndCarriesARoundedTwelve) {
    const std::string Point = ProcessFormatSettings().DecimalSeparator;
    TQORDistanceConversion Distance;
    EXPECT_EQ(Distance.DoubleToFeetInchesStr(5.999999), "6ft 0" + Point + "0000in");
    EXPECT_EQ(Distance.DoubleToFeetInchesStr(5.99999), "5ft 11" + Point + "9999in");
    EXPECT_EQ(Distance.DoubleToFeetInchesStr(-1.5), "-1ft 6" + Point + "0000in");
}

// Two decimal places give "6.00in"; turning on trimming then drops the ".00" entirely.
TEST(FeetInches, WritesWithTheFormattersOptions) {
    TQORFloatFormatter Formatter;
    Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
    Formatter.SetDecimalPlaces(2);
    TQORDistanceConversion Distance;
    Distance.SetFormatter(&Formatter);
    EXPECT_EQ(Distance.DoubleToFeetInchesStr(5.5), "5ft 6.00in");
    Formatter.SetTrimTrailingZeroes(true);
    EXPECT_EQ(Distance.DoubleToFeetInchesStr(5.5), "5ft 6in");
}

// The general converter forwards both reading and writing to the distance class. The formatter's
// settings are replaced after SetFormatter and still take effect, and this formatter writes four
// decimals.
TEST(FeetInches, ReachedThroughTheConverter) {
    TQORUnitConversion Converter;
    double Feet = 0;
    double Inches = 0;
    Converter.ParseFeetAndInches("5'6", Feet, Inches);
    EXPECT_EQ(Feet, 5);
    EXPECT_EQ(Inches, 6);
    TQORFormatter Formatter;
    Converter.SetFormatter(&Formatter);
    Formatter.FormatSettings()->SetFormatSettings(TFormatSettings{});
    EXPECT_EQ(Converter.DoubleToFeetInchesStr(5.5), "5ft 6.0000in");
}

} // namespace
} // namespace qor
