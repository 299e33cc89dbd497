// The preferences in a store file: the first run, a file written by hand, the orders of the declaration,
// values that cannot be used, Restore after Save, the presets, the proxy password and the hidden units.
#include "PreferencesFixture.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <sstream>
#include <vector>

namespace revizu::test {
namespace {

using namespace qor;
using qor::test::ModeOf;
using qor::test::ReadFile;

// The "Defaults" keys in the order of the store file.
const std::vector<std::string> SaveOrder = {"Language",
                                            "Hint State",
                                            "Hint Pause",
                                            "Hint Hide Pause",
                                            "Hint Short Pause",
                                            "Modules Collapsed",
                                            "Hide MCM",
                                            "Show Abbrev",
                                            "Window State",
                                            "Window Left",
                                            "Window Top",
                                            "Window Width",
                                            "Window Height",
                                            "Window Style",
                                            "Font",
                                            "FontSize",
                                            "NavBar Splitter",
                                            "FavBar Splitter",
                                            "Read Only Color",
                                            "On Focus Color",
                                            "Hot Color",
                                            "Measurements Index",
                                            "From List Index",
                                            "To List Index",
                                            "Decimal Places",
                                            "Use Radians",
                                            "Trim Trailing Zeroes",
                                            "Leading Zeroes",
                                            "Show Thousands",
                                            "Lakh Formatting",
                                            "Prefix Functions",
                                            "Precedence",
                                            "SciMax",
                                            "SciMin",
                                            "DMS Leading Zeroes",
                                            "Printer Font",
                                            "Printer FontSize",
                                            "Margin Top",
                                            "Margin Bottom",
                                            "Margin Left",
                                            "Hide Log",
                                            "Log Lines",
                                            "Update Check",
                                            "Last Update",
                                            "Browser Default",
                                            "UseProxy",
                                            "Proxy Name",
                                            "Proxy User",
                                            "Proxy Password",
                                            "Proxy Port",
                                            "Update Rates Daily",
                                            "Rates Address"};

// The order of loading differs only in where "Decimal Places" stands: after the display options.
std::vector<std::string> LoadOrder() {
    // Starts from a copy of the saving order, so the two orders can differ only in the one key
    // moved below.
    std::vector<std::string> Keys = SaveOrder;
    // std::erase removes every element equal to the text, so the key cannot appear twice after the
    // insert.
    std::erase(Keys, "Decimal Places");
    // The iterator after "Lakh Formatting" puts "Decimal Places" between it and "Prefix
    // Functions"; in the saving order the key sits between "To List Index" and "Use Radians",
    // which become neighbours here.
    Keys.insert(std::find(Keys.begin(), Keys.end(), "Lakh Formatting") + 1, "Decimal Places");
    return Keys;
}

// Adding, removing or moving a key in the declaration breaks this test until SaveOrder, and the
// golden store files, follow it.
TEST(PreferenceDeclaration, ListsEveryKeyInTheOrdersOfSavingAndLoading) {
    std::vector<std::string> Saved;
    for (const TPreferenceRow& Row : PreferenceDeclaration()) {
        Saved.emplace_back(Row.Key);
    }
    EXPECT_EQ(Saved, SaveOrder);
    std::vector<std::string> Loaded;
    // The loading order holds pointers to the declaration's own rows, so each key appears in both
    // lists with the same text.
    for (const TPreferenceRow* Row : PreferenceLoadOrder()) {
        Loaded.emplace_back(Row->Key);
    }
    EXPECT_EQ(Loaded, LoadOrder());
}

// A fresh TRevizuPreferences must already hold the defaults, since a first run saves whatever the
// holders contain when the file has no key.
TEST(PreferenceDeclaration, VariablesStartAtTheirDefaultsWithTheFactoryFont) {
    TRevizuPreferences Values;
    EXPECT_EQ(Values.HintPause, 500);
    EXPECT_TRUE(Values.ShowAbbrev);
    EXPECT_EQ(Values.PrinterFont, "Arial");
    EXPECT_EQ(Values.LastUpdate, RevizuZeroDate);
    EXPECT_EQ(Values.ProxyPort, 8080);
    EXPECT_EQ(Values.Font, Values.FactoryFont);
    EXPECT_EQ(Values.ToolTip, FactoryToolTipLook);
    // SetFactoryFont moves Font, FontSize and FactoryFontSize together, so the current font stays
    // equal to the factory one until the user picks another.
    SetFactoryFont(Values, "Noto Sans", 10);
    EXPECT_EQ(Values.Font, "Noto Sans");
    EXPECT_EQ(Values.FontSize, 10);
    EXPECT_EQ(Values.FactoryFontSize, 10);
}

// No store file exists in the new temporary folder, so loading reads nothing and the save writes
// every holder's starting value; the text must match first-run.config byte for byte, so the
// factory font is fixed first to keep the Font and FontSize lines known.
TEST_F(PreferencesTest, AFirstRunWritesEveryKeyWithItsDefaultAndEveryMeasurementShown) {
    SetFactoryFont(Values, "Noto Sans", 9);
    LoadPreferences(Holders());
    EXPECT_EQ(SaveAndClose(), Golden("first-run.config"));
}

// The hand-written file is read, spot-checked in the holders, then written to a separate file that
// must equal the input exactly, so any change to how a value is written needs the golden file
// changed as well.
TEST_F(PreferencesTest, AStoreWrittenByHandReadsIntoEveryHolderAndBackExactly) {
    StoreFileHolds(Golden("every-key.config"));
    LoadPreferences(Holders());
    EXPECT_EQ(Values.Language, 1);
    EXPECT_EQ(Values.WindowLeft, -1280);
    EXPECT_EQ(Values.Font, "DejaVu Sans");
    EXPECT_EQ(UICtrl.ColorSettings()->ReadOnlyColor(), clSilver);
    EXPECT_EQ(UICtrl.ColorSettings()->FocusColor(), clInfoBk);
    EXPECT_EQ(UICtrl.ColorSettings()->HotColor(), clYellow);
    EXPECT_EQ(Formatter.FloatSettings()->DecimalPlaces(), 7);
    EXPECT_EQ(Calculator.DecimalPlaces(), 7) << "the calculator takes the formatter's decimal places";
    EXPECT_TRUE(Formatter.FloatSettings()->LeadingZeroes());
    EXPECT_FALSE(Calculator.PrefixFunctions());
    EXPECT_DOUBLE_EQ(Formatter.FloatSettings()->SciMin(), 1e-12);
    EXPECT_EQ(Values.LastUpdate, TRevizuDate(std::chrono::year{2024} / 2 / 29));
    EXPECT_EQ(Values.ProxyPassword, "HELLOWORLD");
    // Custom colours are read into the store component, not into Values, which is why SavedText
    // copies them into its second store before saving.
    EXPECT_EQ(Store.CustomColors(), (std::vector<std::string>{"FFEEDD", "AABBCC"}));
    EXPECT_TRUE(Converter.ConversionClass(ectDistance)->GetHidden(1));
    EXPECT_FALSE(Converter.ConversionClass(ectDistance)->GetHidden(2));
    EXPECT_TRUE(Converter.ConversionClass(ectMagneticFieldStrength)->GetHidden(0));
    EXPECT_TRUE(Values.RatesDaily);
    EXPECT_EQ(Values.RatesAddress, "https://rates.example.org/daily.xml");
    EXPECT_TRUE(Converter.ConversionClass(ectCurrency)->GetHidden(1));
    EXPECT_FALSE(Converter.ConversionClass(ectCurrency)->GetHidden(0));
    // SavedText saves through a second store to a new file, so the comparison sees what the saver
    // writes rather than the file that was loaded.
    EXPECT_EQ(SavedText(), Golden("every-key.config"));
}

// A key absent from the file leaves its holder untouched, whether the value lives in Values or in
// a component such as the formatter.
TEST_F(PreferencesTest, AMissingKeyKeepsTheHoldersValue) {
    StoreFileHolds("[Defaults]\nHint Pause=900\n");
    Values.HintHidePause = 3333;
    Formatter.FloatSettings()->SetDecimalPlaces(6);
    LoadPreferences(Holders());
    EXPECT_EQ(Values.HintPause, 900);
    EXPECT_EQ(Values.HintHidePause, 3333);
    EXPECT_EQ(Formatter.FloatSettings()->DecimalPlaces(), 6);
}

// Name labels the test, Stored is the text placed after "Key=" in a one-line Defaults section, and
// Saved is the text the same key must hold after the next save.
struct TStoredCase {
    const char* Name;
    const char* Key;
    const char* Stored;
    const char* Saved;
};

// What a stored text that cannot be used turns into: the value the holder had (its default in a first
// run), except where the rules say otherwise.
const TStoredCase StoredCases[] = {
    {"garbage_integer", "Hint Pause", "soon", "500"},
    {"integer_beyond_32_bits", "Window Left", "99999999999", "0"},
    {"hexadecimal_integer", "Window Left", "0x1F", "31"},
    {"negative_pause", "Hint Pause", "-1", "500"},
    {"pause_above_the_page_range", "Hint Hide Pause", "50001", "2500"},
    {"language_other_than_the_two_englishes", "Language", "2", "0"},
    {"style_beyond_follow_the_desktop", "Window Style", "13", "0"},
    {"dark_style_kept", "Window Style", "11", "11"},
    {"follow_the_desktop_kept", "Window Style", "12", "12"},
    {"empty_font_name", "Font", "", "Noto Sans"},
    {"font_size_zero", "FontSize", "0", "9"},
    {"decimal_places_beyond_a_byte", "Decimal Places", "260", "4"},
    {"negative_decimal_places", "Decimal Places", "-1", "4"},
    {"window_state_keeps_its_low_byte", "Window State", "258", "2"},
    {"negative_window_state", "Window State", "-1", "255"},
    {"garbage_boolean", "Show Abbrev", "yes", "1"},
    {"any_nonzero_integer_is_true", "Hide Log", "7", "1"},
    {"lakh_formatting_on", "Lakh Formatting", "1", "1"},
    {"garbage_prefix_functions_is_true", "Prefix Functions", "maybe", "1"},
    {"garbage_precedence_is_true", "Precedence", "", "1"},
    {"garbage_real", "SciMax", "lots", "1000000000"},
    {"negative_real", "SciMin", "-0.5", "0.0000001"},
    {"real_too_large", "SciMax", "1e999", "1000000000"},
    {"no_colour_at_all", "Read Only Color", "305419896", "16777200"},
    {"unused_system_colour_index", "Hot Color", "-16777191", "13959039"},
    {"system_colour", "Hot Color", "-16777201", "-16777201"},
    {"colour_none", "Hot Color", "536870911", "536870911"},
    {"impossible_date", "Last Update", "20230229", "18991230"},
    {"date_with_dashes", "Last Update", "2023-1-01", "18991230"},
    {"year_zero", "Last Update", "00000101", "18991230"},
    {"port_beyond_the_range", "Proxy Port", "70000", "8080"},
    {"negative_margin", "Margin Left", "-10", "50"},
};

// Google Test finds this overload by argument lookup and prints a case by its name in failure
// messages instead of its raw bytes.
void PrintTo(const TStoredCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class StoredValues : public PreferencesTest, public ::testing::WithParamInterface<TStoredCase> {};

// Each case loads a file holding one key, then saves and reads that key back; for example "Hint
// Pause=soon" cannot be read, so the holder keeps 500 and the save writes "500", while "Window
// Left=0x1F" is read as hexadecimal and saved as "31".
TEST_P(StoredValues, ThatCannotBeUsedGiveTheDefault) {
    const TStoredCase& Case = GetParam();
    // Fixes the factory font so the empty-name and zero-size cases fall back to a known font and
    // size of 9.
    SetFactoryFont(Values, "Noto Sans", 9);
    // The calculator's two options fall back to true, not to the current value.
    Calculator.SetPrefixFunctions(false);
    // Both are set to false before loading, so a case that saves "1" shows that the fallback was
    // true and not the value held.
    Calculator.SetPrecedence(false);
    // For the first case the file text is "[Defaults]\nHint Pause=soon\n".
    StoreFileHolds(std::string("[Defaults]\n") + Case.Key + "=" + Case.Stored + "\n");
    LoadPreferences(Holders());
    // SavedValue saves into the same store and reads the key back from the store's copy, without
    // closing the file.
    EXPECT_EQ(SavedValue(Case.Key), Case.Saved);
}

// The generator turns each case's Name into the test name, so names must stay unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Preferences, StoredValues, ::testing::ValuesIn(StoredCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Loading a second time acts as Restore: the 71 set by hand gives way to the file's 70, and after
// a save of 72 a later load gives 72, even though the file on disk still holds 70 until the store
// is closed.
TEST_F(PreferencesTest, RestoreGivesTheFilesValuesThenThoseOfTheLastSave) {
    StoreFileHolds("[Defaults]\nMargin Top=70\n");
    LoadPreferences(Holders());
    Values.MarginTop = 71;
    LoadPreferences(Holders());
    EXPECT_EQ(Values.MarginTop, 70);
    Values.MarginTop = 72;
    SavePreferences(Holders());
    Values.MarginTop = 73;
    LoadPreferences(Holders());
    EXPECT_EQ(Values.MarginTop, 72);
    EXPECT_EQ(ReadFile(Path), "[Defaults]\nMargin Top=70\n") << "the file is written when the store closes";
}

// ---------------------------------------------------------------------------------------------------------

// The value under Key in the "Defaults" section of a store file's text.
std::string ValueIn(const std::string& Text, const std::string& Key) {
    // Scans the text line by line and takes the first line that begins with "Key=", without
    // checking which section the line is in.
    std::istringstream Lines(Text);
    std::string Line;
    while (std::getline(Lines, Line)) {
        if (Line.starts_with(Key + "=")) {
            // For the line "Margin Top=70" and Key "Margin Top" this gives "70".
            return Line.substr(Key.size() + 1);
        }
    }
    // Gives the same text that SavedValue uses for a missing key.
    return "<absent>";
}

class PresetTest : public PreferencesTest, public ::testing::WithParamInterface<TPreferencePage> {};

// Every key is loaded with a non-default value, one page is reset to the factory preset, and each
// declared key must then hold its first-run text if its row belongs to that page and its every-key
// text otherwise.
TEST_P(PresetTest, ResetsThePagesPreferencesAndNoOthers) {
    const TPreferencePage Page = GetParam();
    // Uses the font that first-run.config was written with, so the font rows of a reset page
    // compare equal.
    SetFactoryFont(Values, "Noto Sans", 9);
    StoreFileHolds(Golden("every-key.config"));
    LoadPreferences(Holders());
    // The tool-tip look is not one of the declared keys, so it is set apart here and checked
    // separately after the preset.
    Values.ToolTip = {clRed, clBlue, "Serif", 20};
    ApplyPreferencePreset(Holders(), Page, psFactory);
    const std::string Saved = SavedText();
    const std::string Defaults = Golden("first-run.config");
    const std::string Loaded = Golden("every-key.config");
    for (const TPreferenceRow& Row : PreferenceDeclaration()) {
        EXPECT_EQ(ValueIn(Saved, Row.Key), ValueIn(Row.Page == Page ? Defaults : Loaded, Row.Key)) << Row.Key;
    }
    // Holds exactly when the page is the tool-tip page: only that preset may bring back the
    // factory look.
    EXPECT_EQ(Values.ToolTip == FactoryToolTipLook, Page == pgToolTips);
}

// Indexed directly by the page's value, so the names must follow the order of the page
// enumerators.
std::string PageName(const ::testing::TestParamInfo<TPreferencePage>& Info) {
    static const char* const Names[] = {"none", "user_interface", "tool_tips", "printing", "updates"};
    return Names[Info.param];
}

INSTANTIATE_TEST_SUITE_P(Preferences, PresetTest,
                         ::testing::Values(pgUserInterface, pgToolTips, pgPrinting, pgUpdates), PageName);

// Counts the change notifications it receives, so a test can tell how many times the controls
// would repaint.
class TChangeCounter : public TQORBaseComponent {
public:
    void ComponentChanged(TComponent*) override { ++Changes; }
    int Changes = 0;
};

// Resetting the user-interface page changes several colours, but the registered component must be
// notified once, not once per setting.
TEST_F(PreferencesTest, TheUserInterfaceFactoryRepaintsTheControlsOnce) {
    StoreFileHolds(Golden("every-key.config"));
    LoadPreferences(Holders());
    TChangeCounter Controls;
    UICtrl.RegisterForNotification(&Controls);
    ApplyPreferencePreset(Holders(), pgUserInterface, psFactory);
    EXPECT_EQ(Controls.Changes, 1);
    // Equal to the Read Only Color text that the first of the colour cases saves as the default.
    EXPECT_EQ(UICtrl.ColorSettings()->ReadOnlyColor().Value(), 16777200);
}

// The conservative preset for tool tips sets the pause back to its default of 500 and sets the
// conservative look.
TEST_F(PreferencesTest, ConservativeToolTipsChangeOnlyTheirLook) {
    Values.HintPause = 9000;
    ApplyPreferencePreset(Holders(), pgToolTips, psConservative);
    EXPECT_EQ(Values.HintPause, 500);
    EXPECT_EQ(Values.ToolTip, ConservativeToolTipLook);
    EXPECT_EQ(Values.ToolTip.Color, clBtnFace);
    EXPECT_EQ(Values.ToolTip.Font, "Arial");
    // The printing preset runs second, so any change it made to the tool-tip look would show in
    // the next check.
    ApplyPreferencePreset(Holders(), pgPrinting, psConservative);
    EXPECT_EQ(Values.ToolTip, ConservativeToolTipLook) << "the printing preset leaves the tool tips alone";
}

// ---------------------------------------------------------------------------------------------------------

TEST_F(PreferencesTest, APasswordIsStoredScrambledAndComesBackPlain) {
    // The text in the store differs from the plain password, and loading it again gives the plain
    // password back.
    Values.ProxyPassword = "HELLOWORLD";
    EXPECT_EQ(SavedValue("Proxy Password"), "qr~a~odgfe");
    Values.ProxyPassword.clear();
    LoadPreferences(Holders());
    EXPECT_EQ(Values.ProxyPassword, "HELLOWORLD");
}

// The password is saved and the file closed, then read through a new store and new Values, so the
// result comes from the disk and not from a buffered copy.
TEST_F(PreferencesTest, APasswordWhoseScrambledFormHasLineBreaksAndZerosSurvivesTheFile) {
    // "9" and "=" meet the key's "9" and "7": a zero character and a line break.
    Values.ProxyPassword = std::string("9=Secret 1") + '\x7f';
    SaveAndClose();
    TRevizuPreferences Fresh;
    TQORStoreCtrl Again;
    Again.SetStorageType(stBufferedIniFile);
    Again.SetIniFile(Path);
    // Holders points at the fixture's Values, so Values is replaced by Fresh to make sure the
    // password comes from the file.
    TPreferenceHolders Reading = Holders(&Again);
    Reading.Values = &Fresh;
    LoadPreferences(Reading);
    EXPECT_EQ(Fresh.ProxyPassword, Values.ProxyPassword);
}

// With a keyring the file's key is saved empty and the password goes to the keyring; loading does
// not fetch it, and ReadKeptSecrets brings it into Values.
TEST_F(PreferencesTest, WithAKeyringThePasswordLeavesTheFile) {
    TFakeKeyring Keyring;
    Secrets = &Keyring;
    Values.ProxyPassword = "HELLOWORLD";
    EXPECT_EQ(SavedValue("Proxy Password"), "");
    EXPECT_EQ(Keyring.Secrets["Proxy Password"], "HELLOWORLD");
    Values.ProxyPassword.clear();
    LoadPreferences(Holders());
    EXPECT_EQ(Values.ProxyPassword, "") << "left in the keyring until it is needed";
    ReadKeptSecrets(Holders());
    EXPECT_EQ(Values.ProxyPassword, "HELLOWORLD");
}

// A run that only loads and saves never calls ReadSecret, and its save leaves the keyring's value
// alone instead of writing the empty password held in Values.
TEST_F(PreferencesTest, APasswordInTheKeyringIsNeitherAskedForNorChangedByARunThatNeverNeedsIt) {
    TFakeKeyring Keyring;
    Keyring.Secrets["Proxy Password"] = "HELLOWORLD";
    Secrets = &Keyring;
    LoadPreferences(Holders());
    EXPECT_EQ(ValueIn(SaveAndClose(), "Proxy Password"), "");
    EXPECT_EQ(Keyring.Reads, 0);
    EXPECT_EQ(Keyring.Secrets["Proxy Password"], "HELLOWORLD");
    // Once read, it is the program's to change.
    ReadKeptSecrets(Holders());
    // The second call must not ask the keyring again.
    ReadKeptSecrets(Holders());
    EXPECT_EQ(Keyring.Reads, 1) << "asked once";
    Values.ProxyPassword = "changed";
    // Once the password has been read, a save writes the value held in Values to the keyring.
    SavePreferences(Holders());
    EXPECT_EQ(Keyring.Secrets["Proxy Password"], "changed");
}

// Text left in the file wins over the keyring's value; the next save empties the file's key and
// writes the file's password to the keyring.
TEST_F(PreferencesTest, AKeyringTakesOverAPasswordLeftInTheFile) {
    TFakeKeyring Keyring;
    Keyring.Secrets["Proxy Password"] = "older";
    Secrets = &Keyring;
    StoreFileHolds("[Defaults]\nProxy Password=qr~a~odgfe\n");
    LoadPreferences(Holders());
    EXPECT_EQ(Values.ProxyPassword, "HELLOWORLD") << "the file's text is newer than the keyring's";
    EXPECT_EQ(SavedValue("Proxy Password"), "");
    EXPECT_EQ(Keyring.Secrets["Proxy Password"], "HELLOWORLD");
}

// The move happens while loading: the keyring gets the password and the store's copy is emptied
// before any save, so the file on disk is empty as well once the store closes.
TEST_F(PreferencesTest, AScrambledPasswordIsMovedIntoTheKeyringWhenItIsRead) {
    TFakeKeyring Keyring;
    Secrets = &Keyring;
    StoreFileHolds("[Defaults]\nProxy Password=qr~a~odgfe\n");
    LoadPreferences(Holders());
    EXPECT_EQ(Keyring.Secrets["Proxy Password"], "HELLOWORLD") << "moved before any save";
    Store.SetIniSection(DefaultsSection);
    EXPECT_EQ(Store.ReadString("Proxy Password", "absent"), "") << "and gone from the file's copy";
    Store.ForceCloseStorage();
    EXPECT_EQ(ValueIn(ReadFile(Path), "Proxy Password"), "");
}

// With the keyring out of reach WriteSecret returns false, so the scrambled text stays in the
// file, whose mode is 0600, read and write for the owner only.
TEST_F(PreferencesTest, AKeyringOutOfReachLeavesThePasswordInTheOwnerOnlyFile) {
    TFakeKeyring Keyring;
    Keyring.Reachable = false;
    Secrets = &Keyring;
    Values.ProxyPassword = "HELLOWORLD";
    SaveAndClose();
    EXPECT_EQ(ValueIn(ReadFile(Path), "Proxy Password"), "qr~a~odgfe");
    EXPECT_EQ(ModeOf(Path), 0600u);
}

// ---------------------------------------------------------------------------------------------------------

TEST_F(PreferencesTest, HiddenUnitsAreStoredUnderTheEnglishNamesInAnyLanguage) {
    Converter.SetLanguage(elGerman);
    // ASSERT stops the test here, since the checks below depend on the names being German.
    ASSERT_EQ(Converter.GetMeasurementName(ectDistance), "Abstand");
    // Hides the unit with index 2.
    Converter.ConversionClass(ectDistance)->SetHidden(2, true);
    const std::string Saved = SaveAndClose();
    // The key uses the English name, and the value holds one character per unit with '1' for a
    // hidden unit, so hiding unit 2 puts a '1' in the third place.
    EXPECT_NE(Saved.find("\nDistance (Length)=001000"), std::string::npos);
    EXPECT_EQ(Saved.find("Abstand"), std::string::npos);
}

// An empty "Mass=" and the missing Area key both leave the flags set earlier; "Time=01" hides unit
// 1 of Time.
TEST_F(PreferencesTest, AnEmptyOrAbsentHiddenKeyLeavesTheUnitsAsTheyAre) {
    Converter.ConversionClass(ectMass)->SetHidden(0, true);
    Converter.ConversionClass(ectArea)->SetHidden(0, true);
    StoreFileHolds("[Hidden]\nMass=\nTime=01\n");
    LoadPreferences(Holders());
    EXPECT_TRUE(Converter.ConversionClass(ectMass)->GetHidden(0));
    EXPECT_TRUE(Converter.ConversionClass(ectArea)->GetHidden(0));
    EXPECT_TRUE(Converter.ConversionClass(ectTime)->GetHidden(1));
}

// Loading with only Values given, or saving with no holders at all, throws std::invalid_argument.
TEST(Preferences, MissingHoldersAreReportedNotFollowed) {
    TRevizuPreferences Values;
    EXPECT_THROW(LoadPreferences({.Values = &Values}), std::invalid_argument);
    EXPECT_THROW(SavePreferences({}), std::invalid_argument);
}

} // namespace
} // namespace revizu::test
