/*
 * Tests the calculator component: its defaults, how its value, options and events pass through to
 * its engine, and how it saves and loads its settings. It also checks that links to a formatter, a
 * store control and a UI settings object are cleared when those objects are destroyed. The
 * CalculatorStore fixture gives each test its own temporary folder, named after the test. It
 * points an INI store control at the "Main" section of calc.config in that folder and deletes the
 * folder before and after the test.
 */
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.StoreCtrls.h"
#include "QOR.VCL.UICtrls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace qor {
namespace {

TEST(CalculatorComponent, StartsWithItsDefaults) {
    TQORCalculator Calculator;
    EXPECT_TRUE(Calculator.Precedence());
    EXPECT_TRUE(Calculator.PrefixFunctions());
    EXPECT_TRUE(Calculator.Radians());
    EXPECT_TRUE(Calculator.LoadMemoryAtStart());
    EXPECT_FALSE(Calculator.BinaryPercent());
    EXPECT_EQ(4, Calculator.DecimalPlaces());
    EXPECT_EQ(0, Calculator.Value());
    EXPECT_EQ(0, Calculator.Memory());
    EXPECT_EQ("Defaults", Calculator.StoreSection());
    EXPECT_EQ("Arial", Calculator.DisplayFont());
    EXPECT_EQ(poScreenCenter, Calculator.Position());
    EXPECT_EQ("Calculator", Calculator.Title());
    EXPECT_EQ(QORDefaultLanguage(), Calculator.Language());
}

TEST(CalculatorComponent, ValueIsTheEntryInProgressElseTheResult) {
    TQORCalculator Calculator;
    TQORCalcEngine& Engine = *Calculator.CalcEngine();
    Engine.AllClear();
    // SetValue puts 12.5 into the engine as the first operand of the addition that follows.
    Calculator.SetValue(12.5L);
    Engine.DoAdd();
    Engine.InputDigit(2);
    // While a second operand is being typed, Value reports that entry (2), not the pending 12.5.
    // After equals, AsFloat gives 12.5 + 2 = 14.5.
    EXPECT_DOUBLE_EQ(2, static_cast<double>(Calculator.Value()));
    Engine.DoEquals();
    EXPECT_DOUBLE_EQ(14.5, static_cast<double>(Calculator.AsFloat()));
}

TEST(CalculatorComponent, OptionsAndEventsAreTheEngines) {
    TQORCalculator Calculator;
    Calculator.SetRadians(false);
    // The component's Radians flag appears in the engine as its angle mode.
    EXPECT_EQ(amDegrees, Calculator.CalcEngine()->AngleMode());
    int Errors = 0;
    Calculator.OnError() = [&](TObject*) { ++Errors; };
    // Division by zero returns 0 and fires the handler set on the component exactly once.
    EXPECT_EQ(0, Calculator.EvaluateStr("1/0"));
    EXPECT_EQ(1, Errors);
    Calculator.SetVariable(3, 4);
    // In degrees with var3 = 4, sin(4 * 7.5) = sin(30) = 0.5. This shows that variables set on the
    // component reach the engine.
    EXPECT_DOUBLE_EQ(0.5, static_cast<double>(Calculator.EvaluateStr("sin(var3*7.5)")));
}

TEST(CalculatorComponent, FormatterLinkHandsTheEngineItsFloatFormatterUntilItGoes) {
    TQORCalculator Calculator;
    auto Formatter = std::make_unique<TQORFormatter>();
    Calculator.SetFormatter(Formatter.get());
    // The engine receives the formatter's float formatter, not the formatter object itself.
    EXPECT_EQ(Formatter->FloatFormatter(), Calculator.CalcEngine()->Formatter());
    // Destroying the formatter must clear both the component's link and the engine's link, or they
    // would point to freed memory.
    Formatter.reset();
    EXPECT_EQ(nullptr, Calculator.Formatter());
    EXPECT_EQ(nullptr, Calculator.CalcEngine()->Formatter());
}

class CalculatorStore : public testing::Test {
protected:
    CalculatorStore() {
        // Adding the test name to the folder gives each test in the fixture a directory of its
        // own.
        Folder = std::filesystem::temp_directory_path() /
                 ("calc-store-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removing the folder before creating it clears files left behind by an earlier run.
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Store.SetStorageType(stIniFile);
        Store.SetIniFile((Folder / "calc.config").string());
        Store.SetIniSection("Main");
    }
    ~CalculatorStore() override { std::filesystem::remove_all(Folder); }

    std::string ReadFile() const {
        std::ifstream In(Folder / "calc.config");
        // Reads the whole file into one string. If the file does not exist, the stream fails and
        // the string is empty.
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }

    std::filesystem::path Folder;
    TQORStoreCtrl Store;
};

TEST_F(CalculatorStore, SavedSettingsLoadIntoAnotherCalculator) {
    TQORCalculator Saved;
    Saved.SetStoreCtrl(&Store);
    Saved.SetRadians(false);
    Saved.SetDecimalPlaces(7);
    Saved.SetMemory(1.0L / 3);
    Saved.SetPrefixFunctions(false);
    Saved.SetPrecedence(false);
    Saved.SetPosition(poDesktopCenter);
    Saved.SetStayOnTop(true);
    Saved.SetOperatorSameLine(true);
    Saved.SetBinaryPercent(true);
    Saved.SetDisplayFont("Tahoma");
    Saved.SaveToStore();
    // The store keeps its "Main" section, but the settings are written under [Defaults], the
    // component's StoreSection.
    EXPECT_EQ("Main", Store.IniSection());
    EXPECT_NE(std::string::npos, ReadFile().find("[Defaults]"));

    TQORCalculator Loaded;
    Loaded.SetStoreCtrl(&Store);
    Loaded.LoadFromStore();
    EXPECT_FALSE(Loaded.Radians());
    EXPECT_EQ(7, Loaded.DecimalPlaces());
    // The tolerance is smaller than the gap between doubles near one third. So the stored memory
    // must convert back to the same double.
    EXPECT_NEAR(static_cast<double>(1.0L / 3), static_cast<double>(Loaded.Memory()), 1e-17);
    EXPECT_FALSE(Loaded.PrefixFunctions());
    EXPECT_FALSE(Loaded.Precedence());
    EXPECT_EQ(poDesktopCenter, Loaded.Position());
    EXPECT_TRUE(Loaded.StayOnTop());
    EXPECT_TRUE(Loaded.OperatorSameLine());
    EXPECT_TRUE(Loaded.BinaryPercent());
    EXPECT_EQ("Tahoma", Loaded.DisplayFont());
    EXPECT_EQ("Main", Store.IniSection());
}

TEST_F(CalculatorStore, SavingWritesEachKeyOnceInItsOrder) {
    TQORCalculator Saved;
    Saved.SetStoreCtrl(&Store);
    Saved.SaveToStore();
    std::vector<std::string> Keys;
    std::istringstream Lines(ReadFile());
    // Only lines containing '=' count, so section headers are skipped. The key is the text before
    // the first '='.
    for (std::string Line; std::getline(Lines, Line);) {
        if (const std::size_t Equals = Line.find('='); Equals != std::string::npos) {
            Keys.push_back(Line.substr(0, Equals));
        }
    }
    // Exactly these eleven keys, each written once and in this order. A repeated, missing or extra
    // key fails the test.
    EXPECT_EQ((std::vector<std::string>{"Radians", "Decimal Places", "Use Memory", "Memory",
                                        "Prefix Functions", "Precedence", "Position", "Stay On Top",
                                        "Operator Same Line", "Binary Percent", "Display Font"}),
              Keys);
}

TEST_F(CalculatorStore, MemoryIsLoadedOnlyWhenAsked) {
    TQORCalculator Saved;
    Saved.SetStoreCtrl(&Store);
    Saved.SetMemory(5);
    Saved.SetLoadMemoryAtStart(false);
    Saved.SaveToStore();
    TQORCalculator Loaded;
    Loaded.SetMemory(9);
    Loaded.SetStoreCtrl(&Store);
    // With LoadMemoryAtStart off, loading sets memory to 0. It keeps neither the saved 5 nor the 9
    // the calculator already held.
    Loaded.LoadFromStore();
    EXPECT_FALSE(Loaded.LoadMemoryAtStart());
    EXPECT_EQ(0, Loaded.Memory());
}

TEST_F(CalculatorStore, ValuesOutOfRangeKeepTheCurrentSetting) {
    // Writes out-of-range values directly into the Defaults section that the component reads.
    Store.SetIniSection("Defaults");
    Store.WriteInteger("Decimal Places", 999);
    Store.WriteInteger("Position", 42);
    Store.WriteString("Memory", "garbage");
    // The store's file is closed before the component uses the same store.
    Store.CloseStorage();
    TQORCalculator Loaded;
    Loaded.SetStoreCtrl(&Store);
    Loaded.SetMemory(3);
    Loaded.LoadFromStore();
    // Decimal places of 999 and a position of 42 are rejected, so the defaults 4 and
    // poScreenCenter remain. The unreadable memory leaves the 3 set before loading.
    EXPECT_EQ(4, Loaded.DecimalPlaces());
    EXPECT_EQ(poScreenCenter, Loaded.Position());
    EXPECT_EQ(3, Loaded.Memory());
}

TEST_F(CalculatorStore, NothingHappensWithoutAStorageType) {
    // With stNone, saving and loading do nothing, and no file is created.
    Store.SetStorageType(stNone);
    TQORCalculator Calculator;
    Calculator.SetStoreCtrl(&Store);
    Calculator.SaveToStore();
    Calculator.LoadFromStore();
    EXPECT_FALSE(std::filesystem::exists(Folder / "calc.config"));
    TQORCalculator Unlinked;
    // Saving with no store control linked must also be harmless.
    Unlinked.SaveToStore();
}

TEST(CalculatorComponent, DestroyedStoreAndUISettingsAreUnlinked) {
    TQORCalculator Calculator;
    auto Store = std::make_unique<TQORStoreCtrl>();
    auto UICtrl = std::make_unique<TQORUICtrl>();
    Calculator.SetStoreCtrl(Store.get());
    Calculator.SetUICtrl(UICtrl.get());
    // Linking the UI control registers the calculator with it.
    EXPECT_TRUE(UICtrl->IsRegistered(&Calculator));
    Store.reset();
    UICtrl.reset();
    EXPECT_EQ(nullptr, Calculator.StoreCtrl());
    EXPECT_EQ(nullptr, Calculator.UICtrl());
    // LoadFromStore must cope with the null link left after the store is destroyed.
    Calculator.LoadFromStore();
}

} // namespace
} // namespace qor
