// Bounds of numeric edits: the range test, the handler that may replace a value, clamping and the
// message naming the limit.
#include "QOR.Classes.Bounds.h"
#include "QOR.Formatters.Components.h"
#include "QOR.Formatters.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace qor {
namespace {

// The limit is written straight after the trailing space of each prefix.
const std::string Above = "Your entered Value is above the acceptable limit of ";
const std::string Below = "Your entered Value is below the acceptable limit of ";

struct TIntegerCase {
    const char* Name;
    int Value;
    bool Force;
    bool Raise;
    int Stored;
    bool InRange;
    std::string Error;
};

// The rows rely on default limits 0 and 100. InRange judges the value as entered, so 150 clamped
// to 100 is still false; Error stays empty whenever Raise is false, and without Force an
// out-of-range value is returned unchanged.
const TIntegerCase IntegerCases[] = {
    {"in_range", 50, true, true, 50, true, ""},
    {"limits_are_in_range", 100, true, true, 100, true, ""},
    {"above_is_clamped_to_upper", 150, true, false, 100, false, ""},
    {"below_is_clamped_to_lower", -5, true, false, 0, false, ""},
    {"without_force_the_value_stays", 150, false, false, 150, false, ""},
    {"clamped_and_the_error_names_the_upper_limit", 150, true, true, 100, false, Above + "100"},
    {"clamped_and_the_error_names_the_lower_limit", -5, true, true, 0, false, Below + "0"},
    {"error_without_clamping", 101, false, true, 101, false, Above + "100"},
};

void PrintTo(const TIntegerCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class IntegerBounds : public ::testing::TestWithParam<TIntegerCase> {};

TEST_P(IntegerBounds, CheckClampsAndChoosesTheMessageFromTheValueAsEntered) {
    const TIntegerCase& Case = GetParam();
    TQORIntegerBounds Bounds;
    Bounds.SetForceBounds(Case.Force);
    Bounds.SetUseException(Case.Raise);
    // Check reports the outcome in the result rather than raising, even with UseException set.
    const TQORBoundsResult<int> Result = Bounds.Check(Case.Value);
    EXPECT_EQ(Result.Value, Case.Stored);
    EXPECT_EQ(Result.InRange, Case.InRange);
    EXPECT_EQ(Result.Error, Case.Error);
}

INSTANTIATE_TEST_SUITE_P(Bounds, IntegerBounds, ::testing::ValuesIn(IntegerCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Bounds, InBoundsStoresTheClampedValueBeforeRaising) {
    TQORIntegerBounds Bounds;
    Bounds.SetUseException(true);
    int Value = 150;
    try {
        // InBounds clamps the caller's variable before it raises EMathError, so the clamped 100
        // survives the throw.
        Bounds.InBounds(Value);
        FAIL() << "no error raised";
    } catch (const EMathError& Error) {
        EXPECT_EQ(Error.what(), Above + "100");
    }
    EXPECT_EQ(Value, 100);
    Value = 7;
    // A value in range returns true and is left alone.
    EXPECT_TRUE(Bounds.InBounds(Value));
    EXPECT_EQ(Value, 7);
}

TEST(Bounds, LimitsGivenInReverseOrderStillMakeARange) {
    TQORIntegerBounds Bounds;
    Bounds.SetLower(100);
    Bounds.SetUpper(0);
    // Limits set as 100 then 0 still give the range 0 to 100, and 150 is clamped to 100.
    EXPECT_TRUE(Bounds.IsInRange(50));
    EXPECT_EQ(Bounds.Check(150).Value, 100) << "clamped to the nearer limit";
    TQORDoubleBounds Doubles;
    Doubles.SetLower(1);
    Doubles.SetUpper(-1);
    EXPECT_TRUE(Doubles.IsInRange(0.5L));
    // For doubles, 1 and -1 make the range -1 to 1, so -3 is clamped to -1.
    EXPECT_EQ(Doubles.Check(-3).Value, -1);
}

TEST(Bounds, AHandlerCanReplaceTheValueWhichIsTestedAgain) {
    TQORIntegerBounds Bounds;
    Bounds.SetUseException(true);
    TQORVariant Seen;
    // The handler runs only for an out-of-range value; it receives the entered value as a 64-bit
    // integer and may overwrite it.
    Bounds.OnBoundsError = [&Seen](TObject*, TQORVariant& Value) {
        Seen = Value;
        Value = std::int64_t{42};
    };
    const TQORBoundsResult<int> Accepted = Bounds.Check(150);
    EXPECT_EQ(Seen, TQORVariant(std::int64_t{150}));
    // The replacement 42 is checked again, found in range, and accepted without error.
    EXPECT_EQ(Accepted.Value, 42);
    EXPECT_TRUE(Accepted.InRange);
    EXPECT_EQ(Accepted.Error, "");

    // A replacement still out of range decides the message and is clamped.
    Bounds.OnBoundsError = [](TObject*, TQORVariant& Value) { Value = -7.6L; };
    const TQORBoundsResult<int> Replaced = Bounds.Check(150);
    // -7.6 is below 0, so the message names the lower limit and the value is clamped to 0.
    EXPECT_EQ(Replaced.Value, 0);
    EXPECT_EQ(Replaced.Error, Below + "0");

    // Anything that is not a usable number leaves the value as entered.
    for (const TQORVariant& Left : {TQORVariant(std::string("12")), TQORVariant(),
                                    TQORVariant(std::int64_t{1} << 40), TQORVariant(1e300L)}) {
        Bounds.OnBoundsError = [&Left](TObject*, TQORVariant& Value) { Value = Left; };
        // index() names the variant's alternative when a row fails.
        EXPECT_EQ(Bounds.Check(150).Error, Above + "100") << Left.index();
    }
}

TEST(Bounds, ActiveChangesFireOnChange) {
    TQORDoubleBounds Bounds;
    int Changes = 0;
    Bounds.OnChange = [&Changes](TObject*) { ++Changes; };
    EXPECT_FALSE(Bounds.Active());
    // Defaults: inactive, clamping on, no error raised.
    EXPECT_TRUE(Bounds.ForceBounds());
    EXPECT_FALSE(Bounds.UseException());
    Bounds.SetActive(true);
    Bounds.SetActive(true);
    Bounds.SetLower(5);
    // Only a real change of Active fires OnChange, so the second SetActive(true) adds nothing, and
    // SetLower does not fire it here.
    EXPECT_EQ(Changes, 1);
}

TEST(Bounds, DoubleRangeTestUsesThePrecision) {
    TQORDoubleBounds Bounds;
    EXPECT_DOUBLE_EQ(Bounds.Precision(), 1e-13);
    // The precision is relative to the limit: 100 × (1 + 5e-14) is 5e-12 over, more than 1e-13 in
    // absolute terms, yet in range.
    EXPECT_TRUE(Bounds.IsInRange(100.0L * (1 + 5e-14L)));
    EXPECT_FALSE(Bounds.IsInRange(100.001L));
    Bounds.SetPrecision(1e-4);
    // 100.001 is 1e-5 of the limit over, inside a precision of 1e-4 though 0.001 exceeds 1e-4 in
    // absolute terms.
    EXPECT_TRUE(Bounds.IsInRange(100.001L));
    // A value in range comes back unrounded.
    EXPECT_EQ(Bounds.Check(1.0L / 3).Value, 1.0L / 3) << "a value in range keeps its full precision";
}

TEST(Bounds, DoubleLimitsArePlainWithFourDecimalsOrWrittenByTheFormatter) {
    TQORDoubleBounds Bounds;
    Bounds.SetUseException(true);
    Bounds.SetUpper(1234.5);
    // Without a formatter the limit has four decimals and the process's own decimal separator,
    // read here rather than assumed.
    const std::string Point = ProcessFormatSettings().DecimalSeparator;
    EXPECT_EQ(Bounds.Check(2000).Error, Above + "1234" + Point + "5000");

    auto Formatter = std::make_unique<TQORFormatter>();
    TFormatSettings Settings = ProcessFormatSettings();
    Settings.DecimalSeparator = ",";
    Settings.ThousandSeparator = ".";
    Formatter->FormatSettings()->SetFormatSettings(Settings);
    Formatter->FloatSettings()->SetDecimalPlaces(2);
    Formatter->FloatSettings()->SetShowThousands(true);
    Bounds.SetFormatter(Formatter.get());
    // Two decimals with "." for thousands and "," for decimals write 1234.5 as 1.234,50.
    EXPECT_EQ(Bounds.Check(2000).Error, Above + "1.234,50");
    // With the float settings inactive the plain four-decimal form returns.
    Formatter->FloatSettings()->SetActive(false);
    EXPECT_EQ(Bounds.Check(2000).Error, Above + "1234" + Point + "5000");
    Formatter.reset();
    // Bounds clears its formatter when the formatter is destroyed, so it holds no pointer to a
    // freed object.
    EXPECT_EQ(Bounds.Formatter(), nullptr) << "a formatter that goes away is dropped";
}

TEST(Bounds, IntegerLimitsAreWrittenByTheFormattersIntegerSettings) {
    TQORIntegerBounds Bounds;
    Bounds.SetUseException(true);
    Bounds.SetUpper(5000);
    TQORFormatter Formatter;
    TFormatSettings Settings = ProcessFormatSettings();
    Settings.ThousandSeparator = "'";
    Formatter.FormatSettings()->SetFormatSettings(Settings);
    // Integer bounds use the integer settings, so thousands shown with an apostrophe give 5'000.
    Formatter.IntegerSettings()->SetShowThousands(true);
    Bounds.SetFormatter(&Formatter);
    EXPECT_EQ(Bounds.Check(9000).Error, Above + "5'000");
    Formatter.IntegerSettings()->SetActive(false);
    // With the integer settings inactive the limit is written plainly.
    EXPECT_EQ(Bounds.Check(9000).Error, Above + "5000");
}

} // namespace
} // namespace qor
