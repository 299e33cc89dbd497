// The conversion object: held value, change notices, hidden units, lists and the value rules, on the
// distance class.
#include "QOR.Conversion.Distance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace qor {
namespace {

class DistanceObject : public testing::Test {
protected:
    // Each test gets a fresh distance object, with no change handler until CountChanges installs
    // one.
    TQORDistanceConversion Distance;
    int Changes = 0;
    // Installs a handler that checks the sender is this object and counts the notices. Tests call
    // it after any setup whose notices should not be counted.
    void CountChanges() {
        Distance.OnChange = [this](TObject* Sender) {
            EXPECT_EQ(Sender, &Distance);
            ++Changes;
        };
    }
};

TEST_F(DistanceObject, StartsEmptyWithEveryUnitShown) {
    EXPECT_EQ(Distance.Value(), 0);
    EXPECT_EQ(Distance.Language(), elEnglishInt);
    EXPECT_EQ(Distance.Formatter(), nullptr);
    // One character per unit, all '0', so the distance class has 105 units and none hidden.
    EXPECT_EQ(Distance.GetHiddenStatusAsStr(), std::string(105, '0'));
    EXPECT_EQ(Distance.NoHiddenUnits(), 0);
}

struct THiddenCase {
    // One status string, the prefix it must read back as, and the number of units it hides.
    const char* Name;
    const char* Status;
    std::string Expected; // hidden units as read back, first characters only
    int Hidden;
};

class HiddenStatus : public testing::TestWithParam<THiddenCase> {};

// Only '1' hides a unit; any other character, and any position past the end of the string, shows
// it. So "12x1" reads back as "1001" with 2 units hidden.
TEST_P(HiddenStatus, ReadsOnlyOnesAsHidden) {
    TQORDistanceConversion Distance;
    Distance.SetHiddenStatusAsStr(std::string(105, '1')); // a previous state the string must clear
    Distance.SetHiddenStatusAsStr(GetParam().Status);
    const std::string Status = Distance.GetHiddenStatusAsStr();
    ASSERT_EQ(Status.size(), 105u);
    EXPECT_EQ(Status.substr(0, GetParam().Expected.size()), GetParam().Expected);
    EXPECT_EQ(Distance.NoHiddenUnits(), GetParam().Hidden);
}

INSTANTIATE_TEST_SUITE_P(Strings, HiddenStatus,
                         testing::Values(THiddenCase{"OneHidesOnlyTheFirstUnit", "1", "10", 1},
                                         THiddenCase{"EmptyShowsAll", "", "0000", 0},
                                         THiddenCase{"AlternateHidesOneAndThree", "0101", "0101", 2},
                                         THiddenCase{"OtherCharactersShow", "12x1", "1001", 2}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(DistanceObject, HiddenBitsOutsideTheUnitsAreIgnored) {
    // Only the first 105 characters map to units, so 200 ones hide exactly 105.
    Distance.SetHiddenStatusAsStr(std::string(200, '1'));
    EXPECT_EQ(Distance.NoHiddenUnits(), 105);
    Distance.SetHidden(105, true);
    // Indices 105 and -1 fall outside the 105 units, so setting them does nothing and reading them
    // gives false. Index 104 is the last valid unit.
    Distance.SetHidden(-1, true);
    EXPECT_FALSE(Distance.GetHidden(105));
    EXPECT_FALSE(Distance.GetHidden(-1));
    EXPECT_TRUE(Distance.GetHidden(104));
}

TEST_F(DistanceObject, ListsCarryUnitNumbersAndSkipHiddenUnits) {
    Distance.SetHidden(5, true);
    // With false the list leaves out hidden units; with true it lists all 105.
    const TQORStringList Shown = Distance.UnitList(false);
    const TQORStringList All = Distance.UnitList(true);
    ASSERT_EQ(All.size(), 105u);
    ASSERT_EQ(Shown.size(), 104u);
    EXPECT_EQ(All[5].Text, "Micrometres");
    // Hiding unit 5 drops Micrometres, so the next shown entry is Nanometres. Its Object field
    // still carries its own unit number rather than the list position.
    EXPECT_EQ(Shown[5].Text, "Nanometres");
    EXPECT_EQ(Shown[5].Object, edtNanometres);
    EXPECT_EQ(Shown.back().Text, "Feet / Inches");
    EXPECT_EQ(Shown.back().Object, 104);
    const TQORStringList Abbrevs = Distance.AbbrevList(false, false);
    ASSERT_EQ(Abbrevs.size(), Shown.size());
    // The abbreviation list must line up with the name list entry for entry, matched by unit
    // number.
    for (size_t I = 0; I < Shown.size(); ++I) {
        EXPECT_EQ(Abbrevs[I].Object, Shown[I].Object);
    }
    EXPECT_EQ(Abbrevs.back().Text, "ft / in");
}

TEST_F(DistanceObject, AbbrevListSubstitutesNamesOnlyWhenAsked) {
    // Mils has an empty abbreviation. With the second flag set, the list falls back to the unit's
    // name; units that have an abbreviation, such as feet, keep it.
    EXPECT_EQ(Distance.AbbrevList(false, false)[edtMils].Text, "");
    EXPECT_EQ(Distance.AbbrevList(false, true)[edtMils].Text, "Mils");
    EXPECT_EQ(Distance.AbbrevList(false, true)[edtFeet].Text, "ft");
}

TEST_F(DistanceObject, NameEventsReplaceTextsAndReachCompositeParts) {
    Distance.OnGetUnitName = [](TObject*, TQORDistance Unit, std::string& Value) {
        if (Unit == edtFeet) {
            Value = "Foot";
        }
    };
    Distance.OnGetAbbrev = [](TObject*, TQORDistance Unit, std::string& Value) {
        if (Unit == edtInches) {
            Value = "\"";
        }
    };
    EXPECT_EQ(Distance.GetUnit(edtFeet), "Foot");
    // The composite feet-and-inches texts are built from their parts, so each handler's change
    // also reaches the composite, in both the name and the abbreviation.
    EXPECT_EQ(Distance.GetUnit(edtFeetInches), "Foot / Inches");
    EXPECT_EQ(Distance.GetAbbrev(edtFeetInches), "ft / \"");
    EXPECT_EQ(Distance.GetUnit(edtMetres), "Metres");
}

TEST_F(DistanceObject, LanguageChangeLetsTheHandlerRedirect) {
    int Calls = 0;
    Distance.OnLanguageChange = [&Calls](TObject*, TQORLanguage& Language) {
        ++Calls;
        if (Language == elGerman) {
            Language = elEnglishUS;
        }
    };
    Distance.SetLanguage(elEnglishInt);
    // Setting the language it already has does not call the handler.
    EXPECT_EQ(Calls, 0);
    Distance.SetLanguage(elGerman);
    EXPECT_EQ(Calls, 1);
    // The handler may rewrite the language, and the object stores the rewritten one. US English
    // then spells the unit "Meters".
    EXPECT_EQ(Distance.Language(), elEnglishUS);
    EXPECT_EQ(Distance.GetUnit(edtMetres), "Meters");
}

TEST_F(DistanceObject, ValueWithinToleranceIsNotStored) {
    CountChanges();
    Distance.SetValue(1);
    EXPECT_EQ(Changes, 1);
    // 1 + 1e-15 is within the stored-value tolerance of 1, so nothing is stored and no notice is
    // sent. A move to 0 is stored and notified.
    Distance.SetValue(1 + 1e-15);
    EXPECT_EQ(Distance.Value(), 1);
    EXPECT_EQ(Changes, 1);
    Distance.SetValue(0);
    EXPECT_EQ(Changes, 2);
}

TEST_F(DistanceObject, SetNotifiesTwiceAndUnitsBeyondTheTableStoreNothing) {
    CountChanges();
    Distance.SetDistance(1, edtKilometres);
    EXPECT_EQ(Distance.Value(), 1000);
    // A single SetDistance sends two change notices.
    EXPECT_EQ(Changes, 2);
    // Unit 104 is the feet-and-inches composite in the list above. Setting it stores nothing and
    // sends no notice, and reading it returns the held metres.
    Distance.SetDistance(5, static_cast<TQORDistance>(104));
    EXPECT_EQ(Distance.Value(), 1000);
    EXPECT_EQ(Distance.GetDistance(static_cast<TQORDistance>(104)), 1000);
    EXPECT_EQ(Changes, 2);
}

TEST_F(DistanceObject, ConvertLeavesTheHeldValueAndSendsNoNotice) {
    Distance.SetDistance(7, edtMetres);
    CountChanges();
    // Convert works from its arguments alone: 1 mile is 1.609344 km, while the held 7 m and the
    // notice count stay unchanged.
    EXPECT_DOUBLE_EQ(Distance.Convert(1, edtMiles, edtKilometres), 1.609344);
    EXPECT_EQ(Distance.Value(), 7);
    EXPECT_EQ(Changes, 0);
}

TEST_F(DistanceObject, ConvertDoesNotDependOnTheHeldValue) {
    // A held value within the tolerance of the new one must not leak into the result.
    Distance.SetDistance(1609.344 * (1 + 5e-14), edtMetres);
    // Exact equality: the result must be the factor itself, 1609.344.
    EXPECT_EQ(Distance.Convert(1, edtMiles, edtMetres), 1609.344);
}

TEST_F(DistanceObject, NonFiniteResultsRaiseThePlatformFaults) {
    // 1e308 km is 1e311 m, past the double range. The set raises EOverflow and the held value
    // stays 0.
    EXPECT_THROW(Distance.SetDistance(1e308, edtKilometres), EOverflow);
    EXPECT_EQ(Distance.Value(), 0);
    try {
        Distance.Convert(1e308, edtKilometres, edtMetres);
        FAIL() << "no overflow";
    } catch (const EOverflow& Error) {
        EXPECT_STREQ(Error.what(), "Floating point overflow");
    }
    // A NaN input raises EInvalidOp instead of passing through.
    EXPECT_THROW(Distance.Convert(std::numeric_limits<double>::quiet_NaN(), edtFeet, edtMetres), EInvalidOp);
    Distance.SetDistance(1e300, edtMetres);
    // Reading 1e300 m in a unit as small as the Planck length gives a result past the double
    // range, so the read overflows.
    EXPECT_THROW(Distance.GetDistance(edtPlanckLengths), EOverflow);
}

TEST(CompositeRoutines, NormaliseCarriesAndKeepsSigns) {
    double Feet = 5;
    double Inches = 18;
    // 18 inches carries one foot at 12 inches a foot: 5 ft 18 in becomes 6 ft 6 in.
    TQORBaseConversion::NormaliseTwoParts(Feet, Inches, 12);
    EXPECT_EQ(Feet, 6);
    EXPECT_EQ(Inches, 6);
    Feet = -1.5;
    Inches = 0;
    // -1.5 ft becomes -1 ft and -6 in, and both parts keep the minus sign.
    TQORBaseConversion::NormaliseTwoParts(Feet, Inches, 12);
    EXPECT_EQ(Feet, -1);
    EXPECT_EQ(Inches, -6);
    double D = 1;
    double H = 25;
    double M = 61;
    double S = 30;
    // 61 minutes carries one hour, and 25 + 1 = 26 hours carries one day, leaving 2 d 2 h 1 m. The
    // seconds come back within 1e-6 of 30.
    TQORBaseConversion::NormaliseFourParts(D, H, M, S, 24, 60, 60);
    EXPECT_EQ(D, 2);
    EXPECT_EQ(H, 2);
    EXPECT_EQ(M, 1);
    EXPECT_NEAR(S, 30, 1e-6);
}

} // namespace
} // namespace qor
