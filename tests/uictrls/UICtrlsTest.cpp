// The shared UI settings: defaults, change notices and batches, and the colours and keys a control takes
// from them.
#include "QOR.VCL.UICtrls.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace qor {
namespace {

// Counts the ComponentChanged calls it receives as a listener registered with the UI control.
class TListener : public TQORBaseComponent {
public:
    void ComponentChanged(TComponent*) override { ++Changes; }
    int Changes = 0;
};

class UICtrlTest : public ::testing::Test {
protected:
    // Registering the listener and hooking OnChange before each test lets the tests count notices
    // and events separately, both starting at zero.
    UICtrlTest() {
        UICtrl.RegisterForNotification(&Listener);
        UICtrl.OnChange = [this](TObject*) { ++Events; };
    }
    TQORUICtrl UICtrl;
    TListener Listener;
    int Events = 0;
};

// The colour defaults are the stored integers from ColorsTest: focus 14745599, hot 13959039 and
// read-only 16777200. The positive font colour 0x800000 is navy and the negative one, 255, is red.
TEST_F(UICtrlTest, StartsWithTheDocumentedDefaults) {
    const TQORInputOptions& Input = UICtrl.InputSettings()->Options();
    EXPECT_TRUE(Input.AllowKbdNull);
    EXPECT_TRUE(Input.AllowThousandsSeparators);
    EXPECT_FALSE(Input.EnterAsTab || Input.EnterDoesExit || Input.EscAsUndo || Input.ArrowsAsTab ||
                 Input.AutoThousands || Input.NegativeToggle);
    EXPECT_TRUE(Input.NumPadDecimal);
    const TQORColorSettings& Colors = *UICtrl.ColorSettings();
    EXPECT_EQ(Colors.NormalColor(), clWindow);
    EXPECT_EQ(Colors.FocusColor().Value(), 14745599);
    EXPECT_EQ(Colors.HotColor().Value(), 13959039);
    EXPECT_EQ(Colors.ReadOnlyColor().Value(), 16777200);
    EXPECT_EQ(Colors.DisabledColor(), clBtnFace);
    EXPECT_EQ(Colors.NormalFontColor(), clWindowText);
    EXPECT_EQ(Colors.PositiveFontColor().Value(), 0x800000);
    EXPECT_EQ(Colors.NegativeFontColor().Value(), 255);
    EXPECT_FALSE(Colors.ShowHotTracking());
    EXPECT_FALSE(Colors.ShowSignDifference());
    EXPECT_TRUE(UICtrl.InputSettings()->Active());
    EXPECT_TRUE(UICtrl.ColorSettings()->Active());
}

TEST_F(UICtrlTest, EachEffectiveChangeSendsOneNoticeAndOneEvent) {
    UICtrl.ColorSettings()->SetReadOnlyColor(clYellow);
    UICtrl.InputSettings()->SetEnterDoesExit(true);
    EXPECT_EQ(Listener.Changes, 2);
    EXPECT_EQ(Events, 2);
    // Writing the current value again changes nothing, so no further notice is sent.
    UICtrl.ColorSettings()->SetReadOnlyColor(clYellow);
    UICtrl.InputSettings()->SetEnterDoesExit(true);
    EXPECT_EQ(Listener.Changes, 2) << "writing the current value";
}

// While the section is inactive, a change is stored without a notice; only switching Active on or
// off notifies.
TEST_F(UICtrlTest, AnInactiveSectionReportsOnlyItsActivation) {
    UICtrl.ColorSettings()->SetActive(false);
    EXPECT_EQ(Listener.Changes, 1);
    UICtrl.ColorSettings()->SetHotColor(clRed);
    EXPECT_EQ(Listener.Changes, 1);
    EXPECT_EQ(UICtrl.ColorSettings()->HotColor(), clRed) << "the value is kept all the same";
    UICtrl.ColorSettings()->SetActive(true);
    EXPECT_EQ(Listener.Changes, 2);
}

// BeginUpdate calls nest. Changes made inside are held and sent as one notice and one event when
// the outermost EndUpdate is reached. An unmatched EndUpdate is ignored. TQORUICtrlUpdate brackets
// its scope the same way, and a batch with no effective change sends nothing.
TEST_F(UICtrlTest, ABatchGathersItsChangesIntoOneNoticeAtTheOutermostEnd) {
    UICtrl.BeginUpdate();
    UICtrl.ColorSettings()->SetReadOnlyColor(clAqua);
    UICtrl.BeginUpdate();
    UICtrl.ColorSettings()->SetFocusColor(clLime);
    UICtrl.EndUpdate();
    UICtrl.ColorSettings()->SetHotColor(clSilver);
    EXPECT_EQ(Listener.Changes, 0);
    UICtrl.EndUpdate();
    EXPECT_EQ(Listener.Changes, 1);
    EXPECT_EQ(Events, 1);
    UICtrl.EndUpdate();
    EXPECT_FALSE(UICtrl.Updating()) << "an extra EndUpdate does nothing";
    {
        TQORUICtrlUpdate Batch(&UICtrl);
        UICtrl.ColorSettings()->SetHotColor(clSilver);
    }
    EXPECT_EQ(Listener.Changes, 1) << "a batch without a change sends nothing";
}

TEST_F(UICtrlTest, ResetRestoresEverySectionWithOneNotice) {
    UICtrl.InputSettings()->SetEscAsUndo(true);
    UICtrl.ColorSettings()->SetShowHotTracking(true);
    UICtrl.ColorListSettings()->SetShowHTMLColors(true);
    UICtrl.CalcDlgSettings()->SetDisplayFont({.Name = "Arial", .Pixels = 12, .Bold = true});
    // Zeroed so that the notices from the setup calls above are not counted.
    Listener.Changes = 0;
    UICtrl.Reset();
    EXPECT_EQ(Listener.Changes, 1);
    EXPECT_EQ(UICtrl.InputSettings()->Options(), TQORInputOptions{});
    EXPECT_EQ(UICtrl.ColorSettings()->Options(), TQORColorOptions{});
    EXPECT_FALSE(UICtrl.ColorListSettings()->ShowHTMLColors());
    EXPECT_EQ(UICtrl.CalcDlgSettings()->DisplayFont(), TQORCalcDlgSettings::DefaultDisplayFont);
}

// ---------------------------------------------------------------------------------------------------------

constexpr TColor Own = TColor::FromHexRGB(0x010101);
// Each state has its own distinct colour, so the expected result shows which rule produced it.
constexpr TColor Disabled = TColor::FromHexRGB(0x0000DD);
constexpr TColor ReadOnly = TColor::FromHexRGB(0x0000AA);
constexpr TColor Focus = TColor::FromHexRGB(0x0000FF);
constexpr TColor Hot = TColor::FromHexRGB(0x00FF00);
constexpr TColor Normal = TColor::FromHexRGB(0xFFFFFF);

// Defaulted fields let most rows override only HotTracking, ReadOnlyColor or NormalColor.
struct TBackgroundCase {
    const char* Name;
    TQORControlState State;
    TColor Expected;
    bool HotTracking = true;
    TColor ReadOnlyColor = ReadOnly;
    TColor NormalColor = Normal;
};

// Precedence runs disabled, then read-only, then focused, then hot (only with hot tracking), then
// normal. clNone skips a rule, and clDefault takes that rule's listed default: 16777200 for
// read-only and clWindow for normal. A normal colour of clNone leaves the control's own colour.
const TBackgroundCase BackgroundCases[] = {
    {"plain", {}, Normal},
    {"disabled_wins_over_everything", {.Enabled = false, .ReadOnly = true, .Focused = true}, Disabled},
    {"read_only_even_when_focused", {.ReadOnly = true, .Focused = true, .MouseOver = true}, ReadOnly},
    {"focused_before_hot", {.Focused = true, .MouseOver = true}, Focus},
    {"hot_under_the_mouse", {.MouseOver = true}, Hot},
    {"no_hot_colour_without_hot_tracking", {.MouseOver = true}, Normal, false},
    {"no_colour_passes_to_the_next_rule", {.ReadOnly = true, .Focused = true}, Focus, true, clNone},
    {"default_colour_is_the_listed_default", {.ReadOnly = true}, TColor(16777200), true, clDefault},
    {"default_normal_colour_is_the_window_colour", {}, clWindow, true, ReadOnly, clDefault},
    {"no_normal_colour_leaves_the_controls_own", {}, Own, true, ReadOnly, clNone},
};

void PrintTo(const TBackgroundCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class ControlBackground : public ::testing::TestWithParam<TBackgroundCase> {};

TEST_P(ControlBackground, FollowsTheStateInOrder) {
    const TBackgroundCase& Case = GetParam();
    // A fresh UI control per case, so one row's colours do not leak into another.
    TQORUICtrl UICtrl;
    TQORColorSettings& Colors = *UICtrl.ColorSettings();
    Colors.SetDisabledColor(Disabled);
    Colors.SetReadOnlyColor(Case.ReadOnlyColor);
    Colors.SetFocusColor(Focus);
    Colors.SetHotColor(Hot);
    Colors.SetNormalColor(Case.NormalColor);
    Colors.SetShowHotTracking(Case.HotTracking);
    EXPECT_EQ(ControlBackgroundColor(&UICtrl, Case.State, Own), Case.Expected);
}

INSTANTIATE_TEST_SUITE_P(UICtrls, ControlBackground, ::testing::ValuesIn(BackgroundCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// With no UI control, or with its colour section off, the control keeps its own colour. Once the
// section is active, read-only gives the 16777200 default.
TEST(ControlColors, WithoutActiveColourSettingsTheControlKeepsItsOwnColours) {
    const TQORControlState ReadOnlyState{.ReadOnly = true};
    EXPECT_EQ(ControlBackgroundColor(nullptr, ReadOnlyState, Own), Own);
    EXPECT_EQ(ControlFontColor(nullptr, -1, Own), Own);
    TQORUICtrl UICtrl;
    UICtrl.ColorSettings()->SetActive(false);
    EXPECT_EQ(ControlBackgroundColor(&UICtrl, ReadOnlyState, Own), Own);
    UICtrl.ColorSettings()->SetActive(true);
    EXPECT_EQ(ControlBackgroundColor(&UICtrl, ReadOnlyState, Own).Value(), 16777200);
}

// With sign difference on, a negative value is red, a positive one navy and zero the normal font
// colour. A clNone negative colour falls back to the normal font colour, and a clNone normal
// colour leaves the control's own.
TEST(ControlColors, FontColourShowsTheSignOnlyWithSignDifference) {
    TQORUICtrl UICtrl;
    EXPECT_EQ(ControlFontColor(&UICtrl, -1, Own), clWindowText);
    UICtrl.ColorSettings()->SetShowSignDifference(true);
    EXPECT_EQ(ControlFontColor(&UICtrl, -1, Own), clRed);
    EXPECT_EQ(ControlFontColor(&UICtrl, 1, Own), clNavy);
    EXPECT_EQ(ControlFontColor(&UICtrl, 0, Own), clWindowText);
    UICtrl.ColorSettings()->SetNegativeFontColor(clNone);
    EXPECT_EQ(ControlFontColor(&UICtrl, -1, Own), clWindowText) << "no colour falls back to the normal one";
    UICtrl.ColorSettings()->SetNormalFontColor(clNone);
    EXPECT_EQ(ControlFontColor(&UICtrl, -1, Own), Own);
}

// With no UI control, or with the input section off, the default options apply but with
// AllowThousandsSeparators off. A NegativeToggle set while the section is off is kept and takes
// effect once the section is active again.
TEST(ControlInput, WithoutActiveInputSettingsTheDefaultsApplyButNoThousandsSeparator) {
    TQORInputOptions Expected;
    Expected.AllowThousandsSeparators = false;
    EXPECT_EQ(ControlInputOptions(nullptr), Expected);
    TQORUICtrl UICtrl;
    UICtrl.InputSettings()->SetNegativeToggle(true);
    UICtrl.InputSettings()->SetActive(false);
    EXPECT_EQ(ControlInputOptions(&UICtrl), Expected);
    UICtrl.InputSettings()->SetActive(true);
    EXPECT_TRUE(ControlInputOptions(&UICtrl).NegativeToggle);
    EXPECT_TRUE(ControlInputOptions(&UICtrl).AllowThousandsSeparators);
}

} // namespace
} // namespace qor
