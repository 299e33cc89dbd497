// The shell's rules without a window: module groups and the module each panel shows, the sorted
// measurement list, stored indexes, the locations of the files, the help topics and what a measurement's
// topic lists, and the desktop program's command line.
#include "General.CommandLine.h"
#include "General.DS.h"
#include "General.HelpTopics.h"
#include "General.Locations.h"
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Temperature.h"
#include "store/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <set>

namespace revizu::test {
namespace {

using namespace qor;

// Each group starts with a fixed panel module; Shown records the module as the group's panel
// module and as the current one, so each group keeps the last module it showed.
TEST(ModuleState, EachPanelShowsTheModuleItsGroupShowedLast) {
    TModuleState State;
    EXPECT_EQ(State.PanelModule(mgTools), modAWG);
    EXPECT_EQ(State.PanelModule(mgSetup), modPrefUI);
    EXPECT_EQ(State.PanelModule(mgInfo), modInfo);
    EXPECT_EQ(State.PanelModule(mgMeasurements), modConversions);
    State.Shown(modPaperSizes);
    State.Shown(modPrefPrinting);
    State.Shown(modWhatsNew);
    State.Shown(modConversions);
    EXPECT_EQ(State.Current(), modConversions);
    EXPECT_EQ(State.PanelModule(mgTools), modPaperSizes);
    EXPECT_EQ(State.PanelModule(mgSetup), modPrefPrinting);
    EXPECT_EQ(State.PanelModule(mgInfo), modWhatsNew);
}

TEST(ModuleState, ModulesBelongToTheGroupsOfTheirLists) {
    for (const int Module : {modInfo, modWhatsNew})
        EXPECT_EQ(GroupOfModule(Module), mgInfo) << Module;
    for (const int Module : {modPrefUI, modPrefHints, modPrefPrinting, modPrefUpdates})
        EXPECT_EQ(GroupOfModule(Module), mgSetup) << Module;
    for (const int Module : {modAWG, modPrefixes, modPaperSizes, modCircleCalc, modSphereCalc})
        EXPECT_EQ(GroupOfModule(Module), mgTools) << Module;
    EXPECT_EQ(GroupOfModule(modConversions), mgMeasurements);
}

// The list holds one entry per measurement, with the measurement number in Object and its name in
// Text, sorted without regard to case.
TEST(MeasurementList, HoldsEveryMeasurementOnceSortedWithoutRegardToCase) {
    TQORUnitConversion Converter;
    const TQORStringList List = SortedMeasurementList(Converter);
    ASSERT_EQ(List.size(), size_t{QORMeasurementCount});
    std::set<int> Numbers;
    for (const TQORListEntry& Entry : List) {
        Numbers.insert(Entry.Object);
        EXPECT_EQ(Entry.Text, Converter.GetMeasurementName(static_cast<TQORMeasurement>(Entry.Object)));
    }
    EXPECT_EQ(Numbers.size(), size_t{QORMeasurementCount});
    EXPECT_EQ(List.front().Text, "Acceleration");
    EXPECT_EQ(List.back().Text, "Volume");

    // Sorting ignoring case puts "Alpha" and "alpha" first, in their input order (2 then 3), then
    // "beta" and "Gamma".
    TQORStringList Mixed = {{"beta", 1}, {"Alpha", 2}, {"alpha", 3}, {"Gamma", 4}};
    SortByTextIgnoringCase(Mixed);
    EXPECT_EQ(Mixed[0].Object, 2) << "equal texts keep their order";
    EXPECT_EQ(Mixed[1].Object, 3);
    EXPECT_EQ(Mixed[2].Object, 1);
    EXPECT_EQ(Mixed[3].Object, 4);
}

// Lowers the ASCII letters A to Z and leaves every other byte as it is.
std::string Lower(std::string Text) {
    for (char& C : Text)
        C = C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
    return Text;
}

// Switching the language changes the names, so the list must come out sorted by the US names.
TEST(MeasurementList, ASwitchToUSEnglishSortsTheUSNames) {
    TQORUnitConversion Converter;
    Converter.SetLanguage(elEnglishUS);
    const TQORStringList List = SortedMeasurementList(Converter);
    EXPECT_TRUE(std::is_sorted(List.begin(), List.end(), [](const TQORListEntry& A, const TQORListEntry& B) {
        return Lower(A.Text) < Lower(B.Text);
    }));
}

// UsableIndex keeps an index from 0 to Count minus 1 and gives 0 for anything else; with 38
// entries, 38 and -1 both give 0, and a count of 0 gives 0.
TEST(StoredIndex, OutsideTheListGivesTheFirstEntry) {
    EXPECT_EQ(UsableIndex(0, 38), 0);
    EXPECT_EQ(UsableIndex(37, 38), 37);
    EXPECT_EQ(UsableIndex(38, 38), 0);
    EXPECT_EQ(UsableIndex(-1, 38), 0);
    EXPECT_EQ(UsableIndex(0, 0), 0);
}

// ---------------------------------------------------------------------------------------------------------

struct TLocationCase {
    // Program, Config, User and Portable are the inputs to RevizuLocations; ConfigFolder and
    // StoreFile are the expected results.
    const char* Name;
    const char* Program;
    const char* Config;
    const char* User;
    bool Portable;
    const char* ConfigFolder;
    const char* StoreFile;
};

// In these cases the store file sits in a subfolder of the configuration folder and is named after
// the login name; with no login name a default name is used, with no configuration folder the
// program folder is used, and portable mode uses the program folder with a fixed file name.
const TLocationCase LocationCases[] = {
    {"user_configuration_folder", "/opt/rr", "/home/ann/.config", "ann", false,
     "/home/ann/.config/RidezuriRor/", "/home/ann/.config/RidezuriRor/ann.config"},
    {"trailing_separators_kept_single", "/opt/rr/", "/home/ann/.config/", "ann", false,
     "/home/ann/.config/RidezuriRor/", "/home/ann/.config/RidezuriRor/ann.config"},
    {"no_login_name", "/opt/rr", "/home/x/.config", "", false, "/home/x/.config/RidezuriRor/",
     "/home/x/.config/RidezuriRor/Revizu.config"},
    {"no_configuration_folder", "/opt/rr", "", "ann", false, "/opt/rr/", "/opt/rr/ann.config"},
    {"portable", "/media/stick/rr", "/home/ann/.config", "ann", true, "/media/stick/rr/",
     "/media/stick/rr/revizu.config"},
};

// Prints a case by its name in failure messages.
void PrintTo(const TLocationCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class Locations : public ::testing::TestWithParam<TLocationCase> {};

// Besides the two paths, the program folder must end in one separator in every case.
TEST_P(Locations, FollowTheUserAndTheMode) {
    const TLocationCase& Case = GetParam();
    const TRevizuLocations Result = RevizuLocations(Case.Program, Case.Config, Case.User, Case.Portable);
    EXPECT_EQ(Result.ConfigFolder, Case.ConfigFolder);
    EXPECT_EQ(Result.StoreFile, Case.StoreFile);
    EXPECT_EQ(Result.ProgramFolder.back(), '/');
    EXPECT_EQ(Result.Portable, Case.Portable);
}

INSTANTIATE_TEST_SUITE_P(Shell, Locations, ::testing::ValuesIn(LocationCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// CreateConfigFolder creates the folder with owner-only access when its parent exists, and creates
// nothing when the parent is missing, as with "a/b" here.
TEST(LocationsOnDisk, TheConfigurationFolderIsCreatedPrivateAndOneLevelOnly) {
    qor::test::TTempFolder Folder;
    const TRevizuLocations Here = RevizuLocations(Folder / "prog", Folder.Path().string(), "ann", false);
    CreateConfigFolder(Here);
    EXPECT_TRUE(std::filesystem::is_directory(Here.ConfigFolder));
    // Masking with perms::all drops the set-id and sticky bits before the comparison.
    EXPECT_EQ(std::filesystem::status(Here.ConfigFolder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    const TRevizuLocations Deeper = RevizuLocations(Folder / "prog", Folder / "a/b", "ann", false);
    CreateConfigFolder(Deeper);
    EXPECT_FALSE(std::filesystem::exists(Deeper.ConfigFolder)) << "the store creates deeper folders itself";
}

// FindBesideProgram looks in the program folder first, then in the data folder, and gives an empty
// path when neither holds the file.
TEST(LocationsOnDisk, AFileBesideTheProgramWinsOverTheDataFolder) {
    qor::test::TTempFolder Folder;
    std::filesystem::create_directories(Folder / "prog");
    std::filesystem::create_directories(Folder / "share");
    const TRevizuLocations Here = RevizuLocations(Folder / "prog", "", "ann", false);
    EXPECT_EQ(FindBesideProgram(Here, Folder / "share", "notes.txt"), "");
    qor::test::WriteFile(Folder / "share/notes.txt", "shared");
    EXPECT_EQ(FindBesideProgram(Here, Folder / "share", "notes.txt"), Folder / "share/notes.txt");
    qor::test::WriteFile(Folder / "prog/notes.txt", "beside");
    EXPECT_EQ(FindBesideProgram(Here, Folder / "share", "notes.txt"), Folder / "prog/notes.txt");
}

// A relative data folder is joined to the program folder, so "bin" and "../share/ror" lead to
// share/ror.
TEST(LocationsOnDisk, ARelativeDataFolderIsTakenFromTheProgramFolder) {
    qor::test::TTempFolder Folder;
    std::filesystem::create_directories(Folder / "bin");
    std::filesystem::create_directories(Folder / "share/ror");
    qor::test::WriteFile(Folder / "share/ror/notes.txt", "installed");
    const TRevizuLocations Here = RevizuLocations(Folder / "bin", "", "ann", false);
    EXPECT_EQ(FindBesideProgram(Here, "../share/ror", "notes.txt"), Folder / "share/ror/notes.txt");
}

// ---------------------------------------------------------------------------------------------------------

TEST(HelpTopics, EachMeasurementHasATopicOfItsOwn) {
    EXPECT_EQ(MeasurementHelpTopic(ectTemperature), 50000);
    EXPECT_EQ(MeasurementHelpTopic(ectDistance), 50100);
    EXPECT_EQ(MeasurementHelpTopic(ectTime), 25800);
    EXPECT_EQ(MeasurementHelpTopic(ectThermalConductivity), 44050);
    EXPECT_EQ(MeasurementHelpTopic(ectMagneticFieldStrength), 45100);
    std::set<int> Topics;
    // Each measurement must have a topic, the topic must lead back to the same measurement, no two
    // may share one, and none may be one of the written topics.
    for (int M = 0; M < QORMeasurementCount; ++M) {
        const int Topic = MeasurementHelpTopic(static_cast<TQORMeasurement>(M));
        EXPECT_NE(Topic, htNone) << M;
        EXPECT_EQ(MeasurementOfHelpTopic(Topic), M);
        Topics.insert(Topic);
    }
    EXPECT_EQ(Topics.size(), size_t{QORMeasurementCount}) << "no two measurements share a topic";
    for (const THelpTopic Topic : WrittenHelpTopics())
        EXPECT_FALSE(Topics.contains(Topic)) << Topic;
    // htNone maps back to -1, and a measurement number one past the last gives htNone.
    EXPECT_EQ(MeasurementOfHelpTopic(htNone), -1);
    EXPECT_EQ(MeasurementHelpTopic(static_cast<TQORMeasurement>(QORMeasurementCount)), htNone);
}

// Gives the first unit row with this name, or nothing when no row has it.
std::optional<TUnitHelpRow> RowNamed(const TMeasurementHelp& Help, const std::string& Name) {
    for (const TUnitHelpRow& Row : Help.Units) {
        if (Row.Name == Name)
            return Row;
    }
    return std::nullopt;
}

// Hidden units are still listed; Size is one unit expressed in the held unit, written with
// thousands separators, and the composite last row names its parts instead.
TEST(HelpTopics, AMeasurementsTopicListsEveryUnitWithItsSizeInTheHeldUnit) {
    TQORUnitConversion Converter;
    Converter.ConversionClass(ectDistance)->SetHidden(edtFeet, true);
    const TMeasurementHelp Distance = MeasurementHelp(Converter, ectDistance);
    EXPECT_EQ(Distance.Name, "Distance (Length)");
    EXPECT_EQ(Distance.HeldUnit, "Metres");
    EXPECT_EQ(Distance.Units.size(), size_t(Converter.ConversionClass(ectDistance)->NoUnits()))
        << "hidden units too";
    const auto Feet = RowNamed(Distance, "Feet");
    ASSERT_TRUE(Feet);
    EXPECT_EQ(Feet->Abbrev, "ft");
    EXPECT_EQ(Feet->Size, "0.3048");
    EXPECT_EQ(RowNamed(Distance, "Miles")->Size, "1,609.344");
    const TUnitHelpRow& Composite = Distance.Units.back();
    EXPECT_TRUE(Composite.Composite);
    EXPECT_EQ(Composite.Size, "Feet + Inches");

    const TMeasurementHelp Temperature = MeasurementHelp(Converter, ectTemperature);
    const auto Celsius =
        RowNamed(Temperature, Converter.ConversionClass(ectTemperature)->UnitName(ettCelsius));
    ASSERT_TRUE(Celsius);
    EXPECT_TRUE(Celsius->Scale);
    // For a scale unit Size gives the held-unit value of one unit: 1 Celsius is 274.15 kelvin.
    EXPECT_EQ(Celsius->Size, "274.15");
    EXPECT_FALSE(Temperature.Units.front().Scale) << "kelvin is the held unit itself";
}

// The held unit's name follows the converter's language.
TEST(HelpTopics, AMeasurementsTopicFollowsTheLanguage) {
    TQORUnitConversion Converter;
    Converter.SetLanguage(elEnglishUS);
    EXPECT_EQ(MeasurementHelp(Converter, ectDistance).HeldUnit, "Meters");
}

// ---------------------------------------------------------------------------------------------------------

struct TArgumentsCase {
    // Error holds a part of the expected message, or is empty when no error is expected;
    // Calculator defaults to false, so most cases leave it out.
    const char* Name;
    std::vector<std::string> Arguments;
    const char* Screenshot;
    int Module;
    bool Platform;
    const char* Error; // a part of the message; "" for none
    bool Calculator = false;
};

const TArgumentsCase ArgumentsCases[] = {
    {"none", {}, "", 0, false, ""},
    {"screenshot", {"--screenshot", "a.png"}, "a.png", 0, false, ""},
    {"screenshot_of_a_module", {"--screenshot", "a.png", "--module", "12"}, "a.png", 12, false, ""},
    {"qt_options_pass",
     {"-platform", "offscreen", "-reverse", "--screenshot", "b.png"},
     "b.png",
     0,
     true,
     ""},
    {"screenshot_without_file", {"--screenshot"}, "", 0, false, "--screenshot needs"},
    {"module_without_number",
     {"--screenshot", "a.png", "--module", "x"},
     "a.png",
     0,
     false,
     "--module needs"},
    {"module_alone", {"--module", "10"}, "", 10, false, "--module goes with --screenshot"},
    {"screenshot_with_the_calculator",
     {"--calculator", "--screenshot", "c.png"},
     "c.png",
     0,
     false,
     "",
     true},
    {"calculator_alone", {"--calculator"}, "", 0, false, "--calculator goes with --screenshot"},
    {"unknown_option", {"--frobnicate"}, "", 0, false, "unknown argument: --frobnicate"},
    {"stray_word", {"convert"}, "", 0, false, "unknown argument: convert"},
    {"rates_address_without_the_update",
     {"--url", "https://mirror.example/r.xml"},
     "",
     0,
     false,
     "--url and --timeout go with --update-rates"},
    {"rates_timeout_of_no_seconds", {"--update-rates", "--timeout", "0"}, "", 0, false, "--timeout needs"},
    {"rates_timeout_of_a_word", {"--update-rates", "--timeout", "ten"}, "", 0, false, "--timeout needs"},
    {"rates_update_with_a_screenshot",
     {"--update-rates", "--screenshot", "a.png"},
     "a.png",
     0,
     false,
     "--update-rates does not go with --screenshot"},
};

void PrintTo(const TArgumentsCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class CommandLine : public ::testing::TestWithParam<TArgumentsCase> {};

// When no error is expected every parsed field is compared; otherwise only the message is checked,
// so the other fields of an error case are not tested.
TEST_P(CommandLine, IsReadOrRefused) {
    const TArgumentsCase& Case = GetParam();
    const TStartOptions Options = ParseStartOptions(Case.Arguments);
    // Checks for an empty Error text by its first character.
    if (*Case.Error == '\0') {
        EXPECT_EQ(Options.Error, "");
        EXPECT_EQ(Options.Screenshot, Case.Screenshot);
        EXPECT_EQ(Options.Module, Case.Module);
        EXPECT_EQ(Options.PlatformGiven, Case.Platform);
        EXPECT_EQ(Options.Calculator, Case.Calculator);
    } else {
        EXPECT_NE(Options.Error.find(Case.Error), std::string::npos) << Options.Error;
    }
}

INSTANTIATE_TEST_SUITE_P(Shell, CommandLine, ::testing::ValuesIn(ArgumentsCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The address and the time-out are accepted only together with --update-rates, and no screenshot
// is set.
TEST(RatesCommandLine, TheUpdateTakesItsAddressAndTimeOut) {
    const TStartOptions Options =
        ParseStartOptions({"--update-rates", "--url", "https://mirror.example/r.xml", "--timeout", "30"});
    EXPECT_EQ(Options.Error, "");
    EXPECT_TRUE(Options.UpdateRates);
    EXPECT_EQ(Options.RatesAddress, "https://mirror.example/r.xml");
    EXPECT_EQ(Options.RatesTimeout, 30);
    EXPECT_TRUE(Options.Screenshot.empty());
}

// The message names both programs with the arguments a user can run them with, and the usage text
// mentions --module N.
TEST(CommandLineHelp, TheNoDisplayMessageShowsTheScreenshotAndTheCommandLineProgram) {
    const std::string Message = NoDisplayMessage("/opt/rr/ridezuri-ror", "/opt/rr/ridezuri");
    EXPECT_NE(Message.find("no display"), std::string::npos);
    EXPECT_NE(Message.find("/opt/rr/ridezuri-ror --screenshot"), std::string::npos);
    EXPECT_NE(Message.find("/opt/rr/ridezuri convert"), std::string::npos);
    EXPECT_NE(StartUsage().find("--module N"), std::string::npos);
}

// CompanionCommand looks beside the program first, then in the cli folder of the build, and gives
// just the command name when neither holds it.
TEST(CommandLineHelp, TheCommandLineProgramIsFoundBesideTheProgramOrInTheBuild) {
    qor::test::TTempFolder Folder;
    const std::filesystem::path Program = Folder / "build/app/mainwindow";
    std::filesystem::create_directories(Program);
    std::filesystem::create_directories(Folder / "build/cli");
    EXPECT_EQ(CompanionCommand(Program), "ridezuri");
    qor::test::WriteFile(Folder / "build/cli/ridezuri", "");
    EXPECT_EQ(CompanionCommand(Program), Folder / "build/cli/ridezuri");
    qor::test::WriteFile(Program / "ridezuri", "");
    EXPECT_EQ(CompanionCommand(Program), Program / "ridezuri");
}

} // namespace
} // namespace revizu::test
