// The formatter component: sections redirect to their formatters, change handlers fire events and notices,
// and every formatter takes the record of the format-settings section at the moment of the call.
#include "QOR.Formatters.Components.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qor {
namespace {

// A component that records the change notices it receives.
class TListener : public TQORBaseComponent {
public:
    // Each change notice the formatter sends raises this count by one, so tests compare it against
    // zero or against a count taken just before the step under test.
    void ComponentChanged(TComponent*) override { ++Changes; }
    int Changes = 0;
};

// Each test gets a fresh formatter with the listener registered and all four handlers installed,
// and each handler appends only its own name, so the order in which events fire can be compared as
// a plain vector.
class FormatterComponentTest : public ::testing::Test {
protected:
    FormatterComponentTest() {
        Formatter.RegisterForNotification(&Listener);
        Formatter.OnChange = [this](TObject*) { Events.push_back("Change"); };
        Formatter.OnFormatSettingsChange = [this](TObject*) { Events.push_back("FormatSettings"); };
        Formatter.OnFloatSettingsChange = [this](TObject*) { Events.push_back("FloatSettings"); };
        Formatter.OnIntegerSettingsChange = [this](TObject*) { Events.push_back("IntegerSettings"); };
    }
    TQORFormatter Formatter;
    TListener Listener;
    std::vector<std::string> Events;
};

// The float section starts at four decimal places, so writing 4 leaves the value unchanged and
// neither an event nor a notice follows.
TEST_F(FormatterComponentTest, WritingTheCurrentValueFiresNothing) {
    Formatter.FloatSettings()->SetDecimalPlaces(4);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Listener.Changes, 0);
}

// A real change fires the section's own event before the general Change event and sends one
// notice, and the new value reaches the float formatter at once.
TEST_F(FormatterComponentTest, OptionChangeFiresSectionEventThenChange) {
    Formatter.FloatSettings()->SetDecimalPlaces(2);
    EXPECT_EQ(Events, (std::vector<std::string>{"FloatSettings", "Change"}));
    EXPECT_EQ(Listener.Changes, 1);
    EXPECT_EQ(Formatter.FloatFormatter()->DecimalPlaces(), 2);
}

// Turning on lakh formatting also turns on ShowThousands, both in the section and in the float
// formatter, while the integer formatter keeps its own setting. The section's IntegerFormatter
// accessor returns the float formatter itself.
TEST_F(FormatterComponentTest, FloatSectionOptionsActOnTheFloatFormatter) {
    Formatter.FloatSettings()->SetLakhFormatting(true);
    EXPECT_TRUE(Formatter.FloatSettings()->ShowThousands());
    EXPECT_TRUE(Formatter.FloatFormatter()->ShowThousands());
    EXPECT_FALSE(Formatter.IntegerFormatter()->ShowThousands());
    EXPECT_EQ(Formatter.FloatSettings()->IntegerFormatter(), Formatter.FloatFormatter());
}

// While UseRegional is on, a separator write is dropped: the regional text stays and nothing
// fires. Only after UseRegional is switched off does the same write take effect.
TEST_F(FormatterComponentTest, SeparatorWriteNeedsUseRegionalOffThenReachesEveryFormatter) {
    TQORFormatSettingsSection* Settings = Formatter.FormatSettings();
    const std::string Regional = Settings->DecimalSeparator();
    Settings->SetDecimalSeparator("#");
    EXPECT_EQ(Settings->DecimalSeparator(), Regional);
    EXPECT_TRUE(Events.empty());

    Settings->SetUseRegional(false);
    // Switching UseRegional off fires events of its own, so they are cleared and the notice count
    // is taken here to isolate the separator write.
    Events.clear();
    const int NoticesBefore = Listener.Changes;
    Settings->SetDecimalSeparator("#");
    // The copied record fires each numeric section's handler (integer, float, currency, percent, date)
    // before the format-settings events.
    EXPECT_EQ(Events, (std::vector<std::string>{"IntegerSettings", "Change", "FloatSettings", "Change",
                                                "Change", "Change", "Change", "FormatSettings", "Change"}));
    // The formatter's four default decimals give "1#5000", and the reader accepts the same mark.
    EXPECT_EQ(Formatter.DoubleToStr(1.5), "1#5000");
    EXPECT_EQ(Formatter.StrToExtended("2#5"), 2.5L);
    EXPECT_EQ(Formatter.FloatSettings()->CustomSettings().DecimalSeparator, "#");
    EXPECT_EQ(Formatter.DateSettings()->CustomSettings().DecimalSeparator, "#");
    // Six notices: one for each of the five numeric sections that receive the record, plus one for
    // the format-settings section. Currency, percent and date have no handler in the fixture, so
    // each adds only "Change".
    EXPECT_EQ(Listener.Changes - NoticesBefore, 6);
}

// While loading, events and notices are held back, yet the formatters already read the current
// section record: "," and "." with grouping give "1.234,5000". Loaded then sends exactly one
// notice and no events.
TEST_F(FormatterComponentTest, FormattersUseTheSectionRecordEvenWhileQuiet) {
    Formatter.BeginLoading();
    TFormatSettings Custom;
    Custom.DecimalSeparator = ",";
    Custom.ThousandSeparator = ".";
    Formatter.FormatSettings()->SetFormatSettings(Custom);
    Formatter.FloatSettings()->SetShowThousands(true);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Listener.Changes, 0);
    EXPECT_EQ(Formatter.DoubleToStr(1234.5), "1.234,5000");
    EXPECT_EQ(Formatter.FormatSettingsRecord(), Custom);
    Formatter.Loaded();
    EXPECT_EQ(Listener.Changes, 1);
    EXPECT_TRUE(Events.empty());
}

// Switching the section off may fire on its own, so events are cleared and the notice count is
// taken afterwards.
TEST_F(FormatterComponentTest, InactiveSectionFiresNothing) {
    Formatter.FloatSettings()->SetActive(false);
    Events.clear();
    const int NoticesBefore = Listener.Changes;
    Formatter.FloatSettings()->SetTrimTrailingZeroes(true);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Listener.Changes, NoticesBefore);
    // The trim option still reaches the formatter while the section is silent: the text is "2",
    // not "2.0000".
    EXPECT_EQ(Formatter.DoubleToStr(2), "2");
}

// Resetting every option of the section fires a single section event and one Change, even though
// two options return to their defaults.
TEST_F(FormatterComponentTest, SectionResetRestoresTheFormatterAndFires) {
    Formatter.FloatSettings()->SetDecimalPlaces(7);
    Formatter.FloatSettings()->SetSciMax(5);
    Events.clear();
    Formatter.FloatSettings()->SetAllDefaults(true);
    EXPECT_EQ(Formatter.FloatSettings()->DecimalPlaces(), 4);
    EXPECT_FALSE(Formatter.FloatSettings()->SciMaxStored());
    EXPECT_EQ(Events, (std::vector<std::string>{"FloatSettings", "Change"}));
}

// A bound that differs from the current one only by 1e-5 counts as unchanged and fires nothing.
TEST_F(FormatterComponentTest, SciBoundWithinToleranceFiresNothing) {
    Formatter.FloatSettings()->SetSciMax(1e9 + 1e-5);
    EXPECT_TRUE(Events.empty());
    // A negative bound is stored as its magnitude, so -2e9 reads back as 2e9 and is marked as
    // stored.
    Formatter.FloatSettings()->SetSciMax(-2e9);
    EXPECT_EQ(Formatter.FloatSettings()->SciMax(), 2e9);
    EXPECT_TRUE(Formatter.FloatSettings()->SciMaxStored());
}

// The percent section starts at two decimals and changes only the percent formatter; the float
// section keeps its four.
TEST_F(FormatterComponentTest, PercentSectionKeepsItsOwnDecimals) {
    EXPECT_EQ(Formatter.PercentSettings()->DecimalPlaces(), 2);
    Formatter.PercentSettings()->SetDecimalPlaces(3);
    EXPECT_EQ(Formatter.PercentFormatter()->DecimalPlaces(), 3);
    EXPECT_EQ(Formatter.FloatSettings()->DecimalPlaces(), 4);
}

// The null text is marked as stored only once it differs from the default, and the new text
// reaches the null formatter.
TEST_F(FormatterComponentTest, NullSectionStoresOnlyAChangedText) {
    EXPECT_FALSE(Formatter.NullSettings()->NullStrStored());
    Formatter.NullSettings()->SetNullStr("-");
    EXPECT_TRUE(Formatter.NullSettings()->NullStrStored());
    EXPECT_EQ(Formatter.NullFormatter()->NullStr(), "-");
}

// The watcher outlives the formatter's block, so it is still alive when the formatter's destructor
// tells registered components of its destruction.
TEST(FormatterComponentLifetimeTest, ListenersHearOfTheDestruction) {
    struct TWatcher : TQORBaseComponent {
        void ComponentDestroyed(TComponent*) override { Destroyed = true; }
        bool Destroyed = false;
    } Watcher;
    {
        TQORFormatter Formatter;
        Formatter.RegisterForNotification(&Watcher);
    }
    EXPECT_TRUE(Watcher.Destroyed);
}

} // namespace
} // namespace qor
