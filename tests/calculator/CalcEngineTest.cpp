/*
 * Checks the calculator engine's settings, display formatting, events, tape, memory, angle modes
 * and value input by calling its methods directly as well as through keys. CalcEngine mixes the
 * shared TCalcFixture into a gtest fixture, so each test gets a fresh Engine tied to the fixture's
 * Formatter and can call Press with key text. Changing the Formatter changes the Engine's display,
 * as the grouping tests show. A few tests build a bare TQORCalcEngine instead, to see its
 * behaviour with no formatter attached.
 */
#include "CalcFixture.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace qor::test {
namespace {

class CalcEngine : public testing::Test, public TCalcFixture {};

TEST_F(CalcEngine, StartsInItsDefaultState) {
    // A bare engine, not the fixture's, so the defaults are seen before any formatter is attached.
    TQORCalcEngine Fresh;
    EXPECT_EQ(4, Fresh.DecimalPlaces());
    EXPECT_EQ(amRadians, Fresh.AngleMode());
    EXPECT_TRUE(Fresh.Precedence());
    EXPECT_TRUE(Fresh.PrefixFunctions());
    EXPECT_FALSE(Fresh.BinaryPercent());
    EXPECT_FALSE(Fresh.IgnoreError());
    EXPECT_EQ(26, Fresh.MaxDisplayLength());
    EXPECT_EQ("0", Fresh.GetDisplayStr());
    EXPECT_EQ(0, Fresh.HistoryLength());
    EXPECT_EQ(-1, Fresh.HistoryPosition());
    EXPECT_EQ(nullptr, Fresh.Formatter());
}

// The pages' decimals spins, the calculator's and the command line share one bound: a stored 100 from an
// older calculator is held to it.
TEST_F(CalcEngine, KeepsItsDecimalsToTheBoundOfEveryPage) {
    constexpr int Most = TQORFloatFormatter::MaxDecimalPlaces;
    TQORCalcEngine Engine;
    // Values past MaxDecimalPlaces are clamped to it rather than refused; 255 is the largest value
    // a uint8_t holds.
    for (const int Asked : {0, Most, Most + 1, 100, 255}) {
        Engine.SetDecimalPlaces(static_cast<std::uint8_t>(Asked));
        EXPECT_EQ(Engine.DecimalPlaces(), std::min(Asked, Most)) << Asked;
    }
}

TEST_F(CalcEngine, WithoutAFormatterWritesPlainValuesOfTheProcessSettings) {
    TQORCalcEngine Plain;
    Plain.InputValue(1234.5L);
    // With no formatter, the display equals FloatToPlainStr using the process format settings and
    // the default four places.
    EXPECT_EQ(FloatToPlainStr(ProcessFormatSettings(), 4, TQORFloatOptions{}, 1234.5L),
              Plain.GetDisplayStr());
}

TEST_F(CalcEngine, DisplayGroupsDigitsWhenTheFormatterShowsThousands) {
    Formatter.SetShowThousands(true);
    Press("1 2 3 4 5 6 7");
    EXPECT_EQ("1,234,567", Engine.GetDisplayStr());
    // Grouping is chosen when the display is drawn: switching to Lakh formatting regroups 1234567
    // as 12,34,567 without new keys.
    Formatter.SetLakhFormatting(true);
    EXPECT_EQ("12,34,567", Engine.GetDisplayStr());
    Formatter.SetShowThousands(false);
    // An entry typed with grouping off is still grouped when shown later, trailing point and sign
    // included.
    Press("AC 1 2 3 4 +/- .");
    Formatter.SetShowThousands(true);
    EXPECT_EQ("-1,234.", Engine.GetDisplayStr());
}

TEST_F(CalcEngine, ExponentDigitsAreNotGrouped) {
    Formatter.SetShowThousands(true);
    Press("1 E 1 2 3 4");
    EXPECT_EQ("1E1234", Engine.GetDisplayStr());
    // Only the mantissa is grouped, so 12345 with exponent -1234 shows as 12,345E-1234.
    Press("C 1 2 3 4 5 E 1 2 3 4 +/-");
    EXPECT_EQ("12,345E-1234", Engine.GetDisplayStr());
    Press("C 1 2 3 4 . 5 E 1 0 0 0");
    EXPECT_EQ("1,234.5E1000", Engine.GetDisplayStr());
    Engine.SetDecimalPlaces(0);
    // A computed value, not a typed entry, goes through the formatter's ExtendedToStr instead.
    Engine.InputValue(1e300L);
    EXPECT_EQ(Formatter.ExtendedToStr(1e300L, 0), Engine.GetDisplayStr());
}

TEST_F(CalcEngine, TapeLinesKeepTheTextTheyHadWhenWritten) {
    Press("1234 + 1 =");
    Formatter.SetShowThousands(true);
    Formatter.SetTrimTrailingZeroes(true);
    Engine.SetDecimalPlaces(2);
    // Each tape line is fixed as text when written, so the first sum keeps four decimals and no
    // grouping, while lines after the format change show 1,000 and 2,235.
    Press("+ 1000 =");
    EXPECT_EQ(
        (std::vector<std::string>{"1234.0000", "+", "1.0000", "=", "1235.0000", "+", "1,000", "=", "2,235"}),
        Engine.History());
}

TEST_F(CalcEngine, EventsReportTheirChanges) {
    std::vector<std::string> Seen;
    const auto Log = [&](const char* Name) { return [&Seen, Name](TObject*) { Seen.emplace_back(Name); }; };
    Engine.OnSetToggles = Log("set");
    Engine.OnClearToggles = Log("clear");
    Engine.OnMemoryChange = Log("memory");
    Engine.OnAngleModeChange = Log("angle");
    Engine.OnDecimalPlacesChange = Log("decimals");
    Press("inv 5");
    Press("M+ angle");
    Engine.SetDecimalPlaces(2);
    // Setting the same decimal places again fires no second decimals event, and the memory text
    // follows the new places as 5.00.
    Engine.SetDecimalPlaces(2);
    EXPECT_EQ((std::vector<std::string>{"set", "clear", "memory", "angle", "decimals"}), Seen);
    EXPECT_EQ("5.00", Engine.GetDisplayStr());
    EXPECT_EQ("5.00", Engine.GetMemoryContents());
}

TEST_F(CalcEngine, LanguageChangeEventMaySubstituteTheLanguage) {
    // The handler gets the language by reference and may swap it; the engine keeps whatever it
    // leaves there.
    Engine.OnLanguageChange = [](TObject*, TQORLanguage& Language) {
        if (Language == elSpanish) {
            Language = elGerman;
        }
    };
    Engine.SetLanguage(elSpanish);
    EXPECT_EQ(elGerman, Engine.Language());
}

TEST_F(CalcEngine, ErrorsSpeakTheEngineLanguage) {
    Engine.SetLanguage(elSpanish);
    Press("5 / 0 =");
    EXPECT_EQ("¡Error!", Engine.GetDisplayStr());
    // The math texts carry no Spanish and fall back to English.
    EXPECT_EQ("Division by Zero", Engine.LastError());
}

TEST_F(CalcEngine, MemorySurvivesClearingAndCanBeShownOnTheTape) {
    Engine.SetMemoryHistory(true);
    Press("7 M+ AC C");
    EXPECT_DOUBLE_EQ(7, static_cast<double>(Engine.Memory()));
    Press("MR");
    EXPECT_EQ((std::vector<std::string>{"MR", "[M: 7.0000 ]"}), Engine.History());
    Press("MC");
    EXPECT_DOUBLE_EQ(0, static_cast<double>(Engine.Memory()));
}

TEST_F(CalcEngine, AngleModeCyclesThroughGradiansOnlyInGradMode) {
    // Without grad mode, angle toggles between degrees and radians only, so two presses return to
    // radians; each toggle writes the mode's short name to the tape.
    Press("angle angle");
    EXPECT_EQ(amRadians, Engine.AngleMode());
    Engine.SetGradMode(true);
    Press("angle");
    EXPECT_EQ(amGradiants, Engine.AngleMode());
    EXPECT_EQ("gra", Engine.GetAngleModeStr());
    EXPECT_EQ((std::vector<std::string>{"deg", "rad", "gra"}), Engine.History());
}

TEST_F(CalcEngine, VariablesOutsideTheTenAreIgnored) {
    // Only the ten slots are kept: a set outside them is dropped and a get outside them reads 0.
    Engine.SetVariable(9, 3);
    Engine.SetVariable(10, 4);
    Engine.SetVariable(-1, 5);
    EXPECT_DOUBLE_EQ(3, static_cast<double>(Engine.GetVariable(9)));
    EXPECT_DOUBLE_EQ(0, static_cast<double>(Engine.GetVariable(10)));
    EXPECT_DOUBLE_EQ(0, static_cast<double>(Engine.GetVariable(-1)));
}

TEST_F(CalcEngine, APrefixFunctionKeepsItsMeaningWhenTheTogglesChange) {
    // Inv typed after the argument does not turn the pending sine into an arcsine.
    Press("sin 0.5 inv =");
    EXPECT_NEAR(0.479425538604203, static_cast<double>(Engine.AsFloat()), 1e-15);
}

TEST_F(CalcEngine, EveryOperationIsAKeyAndAnyOtherNumberDoesNothing) {
    // Every value below QORCalcOpCount is a key that runs without throwing; values from the count
    // up leave the entry untouched.
    for (int Op = 0; Op < QORCalcOpCount; ++Op) {
        EXPECT_NO_THROW(Engine.Perform(static_cast<TQORCalcOp>(Op))) << Op;
    }
    Press("AC 7");
    Engine.Perform(static_cast<TQORCalcOp>(QORCalcOpCount));
    Engine.Perform(static_cast<TQORCalcOp>(255));
    EXPECT_EQ("7", Engine.GetDisplayStr());
    EXPECT_EQ(TQORCalcOp::Digit7, QORDigitOp(7));
}

TEST_F(CalcEngine, InputValueAndStringReadTheirText) {
    // InputString reads a bracketed negative with grouping, so (1,234.5) becomes -1234.5, and
    // writes no tape line, unlike InputValue below.
    Engine.InputString("(1,234.5)");
    EXPECT_EQ("-1234.5000", Engine.GetDisplayStr());
    // No number, or one out of shape, changes nothing rather than giving a 0 nobody typed.
    for (const char* Text : {"abc", "1,5", "5 3", "1.5.2"}) {
        Engine.InputString(Text);
        EXPECT_EQ("-1234.5000", Engine.GetDisplayStr()) << Text;
        EXPECT_EQ(-1234.5L, Engine.AsFloat()) << Text;
    }
    EXPECT_EQ(0, Engine.HistoryLength());
    // 4933 nines is a number past the long double range, so it ends in the overflow error.
    Engine.InputString(std::string(4933, '9'));
    EXPECT_EQ("Error!", Engine.GetDisplayStr());
    EXPECT_EQ(SOverflow, Engine.LastError());
    Engine.ClearHistory();
    Engine.InputValue(2.5L);
    EXPECT_EQ((std::vector<std::string>{"2.5000"}), Engine.History());
    Engine.InputValue(std::numeric_limits<long double>::infinity());
    EXPECT_EQ(SOverflow, Engine.LastError());
}

TEST_F(CalcEngine, DestroyedFormatterIsLetGo) {
    auto Own = std::make_unique<TQORFloatFormatter>();
    Engine.SetFormatter(Own.get());
    // The engine notices that the formatter was destroyed, drops its pointer and falls back to
    // plain output.
    Own.reset();
    EXPECT_EQ(nullptr, Engine.Formatter());
    Engine.InputValue(1);
    EXPECT_FALSE(Engine.GetDisplayStr().empty());
}

TEST_F(CalcEngine, RandomNumbersLieInTheUnitInterval) {
    // Each rnd press must give a value in [0, 1).
    for (int I = 0; I < 100; ++I) {
        Press("rnd");
        EXPECT_GE(Engine.AsFloat(), 0);
        EXPECT_LT(Engine.AsFloat(), 1);
    }
}

} // namespace
} // namespace qor::test
