// The settings object, the option writes of the formatters (one notice per effective write) and the
// composite texts of DoubleToStrings.
#include "QOR.Formatters.Numeric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qor {
namespace {

// Counts the change notices of the formatter it listens to.
class TNoticeCounter : public TQORBaseClass {
public:
    // Each notice increments the count, which the tests compare with the number of writes that
    // really changed something.
    void ObjectChanged(TQORBaseClass*) override { ++Changes; }
    int Changes = 0;
};

// The fixed record keeps results independent of the machine's locale. The counter is registered
// after that write, so the setup's own notice is not counted and each case starts at zero.
class FormatterOptionsTest : public ::testing::Test {
protected:
    FormatterOptionsTest() {
        Formatter.CustomSettings()->SetFormatSettings(TFormatSettings{});
        Formatter.RegisterForNotification(&Counter);
    }
    // Members are destroyed in reverse order, so Counter goes before Formatter. ClassesTest shows
    // that a listener dying first removes itself from its notifier's list.
    TQORFloatFormatter Formatter;
    TNoticeCounter Counter;
};

// One bound for every decimals spin, the calculator and the command line: a setting beyond it (an older
// store's 100 from the calculator) is held to it, so nothing shows more places than a spin offers.
TEST(DecimalPlacesBound, TheFormatterKeepsToIt) {
    // Requests pass through uint8_t, so 255 is the largest a caller can ask for. Each request
    // reads back as min(Asked, Most): 100 reads back as Most. The streamed Asked names the failing
    // value.
    constexpr int Most = TQORFloatFormatter::MaxDecimalPlaces;
    TQORFloatFormatter Formatter;
    for (const int Asked : {0, Most, Most + 1, 100, 255}) {
        Formatter.SetDecimalPlaces(static_cast<std::uint8_t>(Asked));
        EXPECT_EQ(Formatter.DecimalPlaces(), std::min(Asked, Most)) << Asked;
    }
}

// A fresh float formatter has 4 places, a scientific range of 1e9 down to 1e-7, and regional
// settings equal to the process record.
TEST_F(FormatterOptionsTest, ConstructionGivesTheDefaults) {
    TQORFloatFormatter Fresh;
    EXPECT_TRUE(Fresh.UsingDefaults());
    EXPECT_EQ(Fresh.DecimalPlaces(), 4);
    EXPECT_EQ(Fresh.SciMax(), 1e9);
    EXPECT_EQ(Fresh.SciMin(), 1e-7);
    EXPECT_TRUE(Fresh.CustomSettings()->UseRegional());
    EXPECT_EQ(Fresh.CustomSettings()->FormatSettings(), ProcessFormatSettings());
}

// A write applied to the fixture's formatter, with the number of change notices it must send; 0
// means the write matched the current value.
struct TOptionRow {
    const char* Name;
    std::function<void(TQORFloatFormatter&)> Write;
    int Notices;
};

// Writes equal to the defaults (4 places, SciRange off) send nothing. Repeating a new value sends
// one notice. A SciMax within tolerance of 1e9 counts as unchanged. -5e8 is stored as 5e8, which
// differs, so it sends one. Lakh also turns thousands on, still in one notice.
const TOptionRow OptionRows[] = {
    {"SameDecimalPlaces", [](TQORFloatFormatter& F) { F.SetDecimalPlaces(4); }, 0},
    {"NewDecimalPlaces", [](TQORFloatFormatter& F) { F.SetDecimalPlaces(2); }, 1},
    {"SameBoolean", [](TQORFloatFormatter& F) { F.SetSciRange(false); }, 0},
    {"NewBooleanTwice",
     [](TQORFloatFormatter& F) {
         F.SetTrimTrailingZeroes(true);
         F.SetTrimTrailingZeroes(true);
     },
     1},
    {"SciMaxWithinTolerance", [](TQORFloatFormatter& F) { F.SetSciMax(1e9 + 1e-5); }, 0},
    {"SciMaxNegativeStoresMagnitude", [](TQORFloatFormatter& F) { F.SetSciMax(-5e8); }, 1},
    {"SciMinNewBound", [](TQORFloatFormatter& F) { F.SetSciMin(1e-3); }, 1},
    {"LakhAlsoSwitchesThousandsInOneNotice", [](TQORFloatFormatter& F) { F.SetLakhFormatting(true); }, 1},
    {"BlankWhenZero", [](TQORFloatFormatter& F) { F.SetBlankWhenZero(true); }, 1},
};

// Each row gets a new fixture, so it starts from the default formatter and a zero count.
class FormatterOptionWriteTest : public FormatterOptionsTest,
                                 public ::testing::WithParamInterface<TOptionRow> {};

TEST_P(FormatterOptionWriteTest, SendsOneNoticePerEffectiveWrite) {
    GetParam().Write(Formatter);
    EXPECT_EQ(Counter.Changes, GetParam().Notices);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatterOptionWriteTest, ::testing::ValuesIn(OptionRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// After -5e8 is stored as 5e8, setting 1e9 changes the value. The following 1e9 + 1e-5 is within
// tolerance, so SciMax stays exactly 1e9 rather than taking the nearby value.
TEST_F(FormatterOptionsTest, SciBoundsStoreTheMagnitude) {
    Formatter.SetSciMax(-5e8);
    EXPECT_EQ(Formatter.SciMax(), 5e8);
    Formatter.SetSciMax(1e9);
    Formatter.SetSciMax(1e9 + 1e-5);
    EXPECT_EQ(Formatter.SciMax(), 1e9);
}

// Lakh grouping needs thousands grouping. Turning lakh on switches thousands on; turning thousands
// off switches lakh off. Each linked pair counts as one notice, so two writes give 2.
TEST_F(FormatterOptionsTest, ThousandsAndLakhAreLinked) {
    Formatter.SetLakhFormatting(true);
    EXPECT_TRUE(Formatter.ShowThousands());
    Formatter.SetShowThousands(false);
    EXPECT_FALSE(Formatter.LakhFormatting());
    EXPECT_EQ(Counter.Changes, 2);
}

// Writing the process record changes nothing, as
// DifferentRecordSwitchesRegionalOffEqualOneChangesNothing shows. The four option writes make
// UsingDefaults false, and Reset alone must make it true again.
TEST_F(FormatterOptionsTest, ResetRestoresTheDefaults) {
    Formatter.SetDecimalPlaces(9);
    Formatter.SetSciMin(0.5);
    Formatter.SetLakhFormatting(true);
    Formatter.SetBlankWhenZero(true);
    Formatter.CustomSettings()->SetFormatSettings(ProcessFormatSettings());
    EXPECT_FALSE(Formatter.UsingDefaults());
    Formatter.Reset();
    EXPECT_TRUE(Formatter.UsingDefaults());
}

// The null text defaults to "<empty>". BlankWhenNull replaces it with "", and Reset turns the
// blank option back off.
TEST(NullFormatterTest, BlankWhenNullHidesTheText) {
    TQORNullFormatter Null;
    EXPECT_EQ(Null.NullStr(), "<empty>");
    Null.SetBlankWhenNull(true);
    EXPECT_EQ(Null.NullStr(), "");
    Null.Reset();
    EXPECT_EQ(Null.NullStr(), "<empty>");
}

// Percent defaults to 2 places with the symbol shown, and currency shows its symbol. Any change
// makes UsingDefaults false until Reset.
TEST(SettingsOnlyFormattersTest, ResetToTheirDefaults) {
    TQORPercentFormatter Percent;
    EXPECT_EQ(Percent.DecimalPlaces(), 2);
    EXPECT_TRUE(Percent.ShowPercentSymbol());
    Percent.SetDecimalPlaces(4);
    EXPECT_FALSE(Percent.UsingDefaults());
    TQORCurrencyFormatter Currency;
    EXPECT_TRUE(Currency.ShowCurrencySymbol());
    Currency.SetShowCurrencySymbol(false);
    EXPECT_FALSE(Currency.UsingDefaults());
    Currency.Reset();
    EXPECT_TRUE(Currency.UsingDefaults());
}

// ---------------------------------------------------------------------------------------------------------

TEST(FormatSettingsTest, FieldWritesNeedUseRegionalOff) {
    // While UseRegional is on, field writes are ignored and reads follow the process record.
    // Turning it off allows edits. Turning it back on discards them and returns the process
    // record.
    TQORFormatSettings Settings;
    const std::string Regional = Settings.DecimalSeparator();
    Settings.SetDecimalSeparator("#");
    EXPECT_EQ(Settings.DecimalSeparator(), Regional);
    Settings.SetUseRegional(false);
    Settings.SetDecimalSeparator("#");
    EXPECT_EQ(Settings.DecimalSeparator(), "#");
    Settings.SetUseRegional(true);
    EXPECT_EQ(Settings.FormatSettings(), ProcessFormatSettings());
}

// A record equal to the process one leaves UseRegional on. One that differs only in its grouping
// mark switches it off, and its fields become the ones read back.
TEST(FormatSettingsTest, DifferentRecordSwitchesRegionalOffEqualOneChangesNothing) {
    TQORFormatSettings Settings;
    Settings.SetFormatSettings(ProcessFormatSettings());
    EXPECT_TRUE(Settings.UseRegional());
    TFormatSettings Custom;
    Custom.ThousandSeparator = "'";
    Settings.SetFormatSettings(Custom);
    EXPECT_FALSE(Settings.UseRegional());
    EXPECT_EQ(Settings.ThousandSeparator(), "'");
}

// The record holds currency formats as plain integers. Codes outside the enums (7, 16) read back
// as cfUnknown and ncfUnknown rather than being cast, while the typed setter still stores a valid
// value.
TEST(FormatSettingsTest, OutOfRangeCurrencyFormatsReadAsUnknown) {
    TQORFormatSettings Settings;
    TFormatSettings Custom;
    Custom.CurrencyFormat = 7;
    Custom.NegCurrFormat = 16;
    Settings.SetFormatSettings(Custom);
    EXPECT_EQ(Settings.CurrencyFormat(), cfUnknown);
    EXPECT_EQ(Settings.NegCurrencyFormat(), ncfUnknown);
    Settings.SetCurrencyFormat(cfValueSpaceSymbol);
    EXPECT_EQ(Settings.CurrencyFormat(), cfValueSpaceSymbol);
}

// An unknown locale name is ignored: regional stays on, the name reads empty and the record is
// unchanged. A known name loads that locale's fields, including month names, and switches regional
// off. An empty name returns to regional.
TEST(FormatSettingsTest, LocaleNameAppliesKnownLocalesOnly) {
    TQORFormatSettings Settings;
    Settings.SetLocaleName("no_SUCH.locale-name");
    EXPECT_TRUE(Settings.UseRegional());
    EXPECT_EQ(Settings.LocaleName(), "");
    EXPECT_EQ(Settings.FormatSettings(), ProcessFormatSettings());

    // The POSIX locale exists everywhere: a full stop for decimals.
    Settings.SetLocaleName("POSIX");
    EXPECT_FALSE(Settings.UseRegional());
    EXPECT_EQ(Settings.LocaleName(), "POSIX");
    EXPECT_EQ(Settings.DecimalSeparator(), ".");
    EXPECT_FALSE(Settings.ThousandSeparator().empty());
    EXPECT_EQ(Settings.FormatSettings().LongMonthNames[0], "January");

    Settings.SetLocaleName("");
    EXPECT_TRUE(Settings.UseRegional());
}

// The process record has non-empty, distinct separators. Each call returns the same object, as the
// address check shows, so callers may keep a reference to it.
TEST(FormatSettingsTest, ProcessSettingsAreUsable) {
    const TFormatSettings& S = ProcessFormatSettings();
    EXPECT_FALSE(S.DecimalSeparator.empty());
    EXPECT_FALSE(S.ThousandSeparator.empty());
    EXPECT_NE(S.DecimalSeparator, S.ThousandSeparator);
    EXPECT_EQ(&S, &ProcessFormatSettings());
}

// ---------------------------------------------------------------------------------------------------------

struct TPartsRow {
    // The value's whole part is the first text. The fraction times each factor in turn gives the
    // next parts, and only the last part carries decimals.
    const char* Name;
    double Value;
    std::vector<double> Factors;
    TQORPartsOptions Options;
    std::vector<std::string> Expected;
};

// 5.5 by 12 gives 5 and 0.5×12 = 6. 1.0875 by 60, 60 gives 1, then 5.25 → 5, then 0.25×60 = 15.00.
// 5.999999 by 12 has a last part of 11.999988, which rounds to 12.00, equal to the factor, so it
// carries: 6 and 0.00. 1.9999999999 carries through both parts to 2, 0, 0.00. The leading-zero
// width is the factor's digit count: 60 pads to "05", 100 to "005".
const TPartsRow PartsRows[] = {
    {"LastPartRoundsToItsFactor", 5.999999, {12}, {.DecimalPlaces = 2}, {"6", "0.00"}},
    {"FeetAndInches", 5.5, {12}, {.DecimalPlaces = 4}, {"5", "6.0000"}},
    {"NegativeMarksFirstPartOnly", -5.5, {12}, {.DecimalPlaces = 1}, {"-5", "6.0"}},
    {"NegativeBelowOne", -0.25, {12}, {.DecimalPlaces = 0}, {"-0", "3"}},
    {"LeadingZeroesThreeParts",
     1.0875,
     {60, 60},
     {.LeadingZeroes = true, .DecimalPlaces = 2},
     {"1", "05", "15.00"}},
    {"CarryRunsUpThroughEveryPart", 1.9999999999, {60, 60}, {.DecimalPlaces = 2}, {"2", "0", "0.00"}},
    {"Trimmed", 2.5, {60, 60}, {.TrimTrailingZeroes = true, .DecimalPlaces = 2}, {"2", "30", "0"}},
    {"FourParts",
     1.5 + 1.0 / 48,
     {24, 60, 60},
     {.LeadingZeroes = true, .DecimalPlaces = 0},
     {"1", "12", "30", "00"}},
    {"LeadingZeroWidthOfHundred", 3.05, {100}, {.LeadingZeroes = true, .DecimalPlaces = 0}, {"3", "005"}},
    // A factor below 0.1 has a negative logarithm: no digits to pad to, not a width beyond any string.
    {"LeadingZeroesWithAFactorBelowATenth",
     1.5,
     {0.005},
     {.LeadingZeroes = true, .DecimalPlaces = 4},
     {"1", "0.0025"}},
};

class FloatToStringsTest : public ::testing::TestWithParam<TPartsRow> {};

TEST_P(FloatToStringsTest, SplitsAndCarries) {
    const TPartsRow& Row = GetParam();
    EXPECT_EQ(FloatToStrings(TFormatSettings{}, Row.Options, Row.Value, Row.Factors), Row.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatToStringsTest, ::testing::ValuesIn(PartsRows),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Two factors fill three output strings, using the formatter's DecimalPlaces and LeadingZeroes.
// The numbers match the LeadingZeroesThreeParts row: 1|05|15.00.
TEST_F(FormatterOptionsTest, DoubleToStringsUsesTheFormatterOptions) {
    Formatter.SetDecimalPlaces(2);
    Formatter.SetLeadingZeroes(true);
    std::string Str1 = "x", Str2 = "x", Str3 = "x";
    Formatter.DoubleToStrings(1.0875, 60, 60, Str1, Str2, Str3);
    EXPECT_EQ(Str1 + "|" + Str2 + "|" + Str3, "1|05|15.00");
}

// A zero factor raises EMathError with the same text Log10 gives for a non-positive value. The "x"
// seeds show that both outputs are already cleared when it throws.
TEST_F(FormatterOptionsTest, DoubleToStringsRejectsAFactorBelowTheThreshold) {
    Formatter.SetLeadingZeroes(true);
    std::string Str1 = "x", Str2 = "x";
    try {
        Formatter.DoubleToStrings(1.5, 0, Str1, Str2);
        FAIL() << "no math error";
    } catch (const EMathError& Error) {
        EXPECT_STREQ(Error.what(), "Value must be > 0");
    }
    EXPECT_EQ(Str1, "");
    EXPECT_EQ(Str2, "");
}

} // namespace
} // namespace qor
