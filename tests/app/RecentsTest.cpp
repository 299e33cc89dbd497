// The recent conversions: the order of use with each pair once and at most ten, the stored text read
// back with whatever does not read skipped, section "Recent" in the store file, and the pairs the grids
// can show.
#include "General.Recents.h"
#include "PreferencesFixture.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Mass.h"

#include <gtest/gtest.h>

namespace revizu::test {
namespace {

using namespace qor;

constexpr TRecentConversion FeetToCentimetres{
    .Measurement = ectDistance, .FromUnit = edtFeet, .ToUnit = edtCentimetres};
constexpr TRecentConversion PoundsToKilograms{
    .Measurement = ectMass, .FromUnit = emtPounds, .ToUnit = emtKilograms};

// Using a pair again moves it to the front instead of adding it twice; then ten new pairs push out
// the two older ones, leaving the newest, with FromUnit 9, first and the oldest kept, with
// FromUnit 0, last.
TEST(RecentConversions, TheLastUsedComesFirstOnceAndTheOldestGoesBeyondTen) {
    TRecentConversions Recents;
    Recents.Use(FeetToCentimetres);
    Recents.Use(PoundsToKilograms);
    Recents.Use(FeetToCentimetres);
    EXPECT_EQ(Recents.Items(), (std::vector{FeetToCentimetres, PoundsToKilograms}));
    for (int Unit = 0; Unit < 10; ++Unit)
        Recents.Use({.Measurement = ectArea, .FromUnit = Unit, .ToUnit = 0});
    ASSERT_EQ(Recents.Items().size(), MaxRecentConversions);
    EXPECT_EQ(Recents.Items().front().FromUnit, 9);
    EXPECT_EQ(Recents.Items().back().FromUnit, 0);
}

class RecentsTest : public PreferencesTest {};

// A text reads only when its first field is a measurement's English name and both unit fields are
// digits only, within 0 to NoUnits minus 1.
TEST_F(RecentsTest, AStoredTextReadsOnlyWhenItNamesAMeasurementAndTwoOfItsUnits) {
    const int DistanceUnits = Converter.ConversionClass(ectDistance)->NoUnits();
    // The last index, which the cases call a composite unit, still reads; NoUnits itself is one
    // past the end.
    const int LastDistanceUnit = DistanceUnits - 1;
    const struct {
        const char* Name;
        std::string Text;
        std::optional<TRecentConversion> Read;
    } Cases[] = {
        {"as written", RecentConversionText(Converter, FeetToCentimetres), FeetToCentimetres},
        {"a composite unit", "Distance (Length),0," + std::to_string(LastDistanceUnit),
         TRecentConversion{.Measurement = ectDistance, .FromUnit = 0, .ToUnit = LastDistanceUnit}},
        {"an unknown measurement", "Nowhere,1,2", std::nullopt},
        {"a measurement in another language", "Abstand,1,2", std::nullopt},
        {"a unit past the last", "Distance (Length),0," + std::to_string(DistanceUnits), std::nullopt},
        {"a negative unit", "Distance (Length),-1,0", std::nullopt},
        {"a unit that is not a number", "Distance (Length),x,0", std::nullopt},
        {"a blank in the number", "Distance (Length),1, 2", std::nullopt},
        {"one unit only", "Distance (Length),1", std::nullopt},
        {"no units", "Distance (Length)", std::nullopt},
        {"an empty text", "", std::nullopt},
        {"separators only", ",,", std::nullopt},
    };
    // SCOPED_TRACE adds the case's name to any failure inside the loop.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(ReadRecentConversion(Converter, Case.Text), Case.Read);
    }
    // The written form is the English measurement name, a comma, the from-unit number, a comma and
    // the to-unit number.
    EXPECT_EQ(RecentConversionText(Converter, FeetToCentimetres),
              "Distance (Length)," + std::to_string(edtFeet) + "," + std::to_string(edtCentimetres));
}

// Entries that do not read, such as an unknown measurement or unit 9999, are skipped; the
// duplicate Item5 adds nothing, and Item11 is not in the result.
TEST_F(RecentsTest, TheStoreKeepsThemInOrderAndSkipsWhatDoesNotRead) {
    StoreFileHolds("[Recent]\n"
                   "Item1=" +
                   RecentConversionText(Converter, FeetToCentimetres) +
                   "\n"
                   "Item2=Nowhere,1,2\n"
                   "Item3=Mass,0,9999\n"
                   "Item4=" +
                   RecentConversionText(Converter, PoundsToKilograms) +
                   "\n"
                   "Item5=" +
                   RecentConversionText(Converter, FeetToCentimetres) +
                   "\n"
                   "Item11=Mass,0,1\n");
    LoadPreferences(Holders());
    EXPECT_EQ(Values.Recents.Items(), (std::vector{FeetToCentimetres, PoundsToKilograms}));

    // Saved as read, the bad entries gone; an empty list leaves no section behind.
    const std::string Saved = SaveAndClose();
    // Saving numbers the entries again from Item1 with no gaps, so the Mass pair that was Item4
    // becomes Item2.
    EXPECT_NE(Saved.find("[Recent]\nItem1=Distance (Length)," + std::to_string(edtFeet)), std::string::npos);
    EXPECT_NE(Saved.find("\nItem2=Mass,"), std::string::npos);
    EXPECT_EQ(Saved.find("Item3"), std::string::npos);
    EXPECT_EQ(Saved.find("Nowhere"), std::string::npos);
    Values.Recents.Clear();
    // After Clear, SavedText contains no Recent section at all.
    EXPECT_EQ(SavedText().find("[Recent]"), std::string::npos);
}

// ShownRecentConversions leaves out any pair with a hidden from-unit or to-unit and checks the
// flags on each call, so showing the unit again brings the pair back without changing the list.
TEST_F(RecentsTest, APairWithAHiddenUnitIsNotShownUntilTheUnitIsShownAgain) {
    Values.Recents.Use(FeetToCentimetres);
    Values.Recents.Use(PoundsToKilograms);
    Converter.ConversionClass(ectDistance)->SetHidden(edtCentimetres, true);
    EXPECT_EQ(ShownRecentConversions(Converter, Values.Recents), (std::vector{PoundsToKilograms}));
    Converter.ConversionClass(ectDistance)->SetHidden(edtCentimetres, false);
    EXPECT_EQ(ShownRecentConversions(Converter, Values.Recents).size(), 2u);
    // The caption is the from-unit, an arrow (U+2192), the to-unit, then the measurement name in
    // brackets.
    EXPECT_EQ(RecentConversionCaption(Converter, FeetToCentimetres),
              "Feet \u2192 Centimetres (Distance (Length))");
}

} // namespace
} // namespace revizu::test
