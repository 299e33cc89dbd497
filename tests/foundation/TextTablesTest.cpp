/*
 * Checks the text table on its own. It covers lookup with fallback to English International, how
 * an id and a language form one key, refusal of keys outside their range, the OnGetName hook, and
 * the English math error texts.
 */
#include "QOR.Resources.Math.h"
#include "QOR.TextTables.h"

#include <gtest/gtest.h>

using namespace qor;

// An empty German entry counts as absent, so German 10 falls back to Feet. Id 12 has no English
// text, so every language gives empty text for it.
TEST(TextTable, FallsBackToEnglishInternationalForAbsentOrEmptyEntries) {
    TQORTextTable Table;
    Table.Add(10, elEnglishInt, "Feet");
    Table.Add(11, elEnglishInt, "Metres");
    Table.Add(11, elEnglishUS, "Meters");
    Table.Add(10, elGerman, "");
    EXPECT_EQ(Table.GetName(elEnglishUS, 10), "Feet");
    EXPECT_EQ(Table.GetName(elEnglishUS, 11), "Meters");
    EXPECT_EQ(Table.GetName(elGerman, 10), "Feet");
    EXPECT_EQ(Table.GetName(elSwedish, 11), "Metres");
    EXPECT_EQ(Table.GetName(elEnglishInt, 12), "");
    EXPECT_EQ(Table.GetName(elGerman, 12), "");
}

// Adding the same id and language twice keeps a single entry, which holds the later text.
TEST(TextTable, KeyCombinesIdAndLanguageAndLastAddWins) {
    EXPECT_EQ(TextKey(10, elGerman), 8010);
    TQORTextTable Table;
    Table.Add(3, elEnglishInt, "first");
    Table.Add(3, elEnglishInt, "second");
    EXPECT_EQ(Table.GetName(elEnglishInt, 3), "second");
    EXPECT_EQ(Table.Strings().Size(), 1u);
}

// Each bad key must raise with the message shown, both on lookup and on Add. This way an
// out-of-range id or language never lands on another language's text.
TEST(TextTable, KeysOutsideTheirRangeRaiseInsteadOfNamingAnotherText) {
    struct TBadKey {
        int Id;
        int Language;
        const char* Message;
    };
    // Id 1000 in English would be id 0 in US English.
    const TBadKey Keys[] = {{1000, elEnglishInt, "List index out of bounds (1000)"},
                            {-1, elEnglishInt, "List index out of bounds (-1)"},
                            {5, QORLanguageCount, "List index out of bounds (15)"},
                            {5, -1, "List index out of bounds (-1)"}};
    TQORTextTable Table;
    Table.Add(0, elEnglishUS, "US zero");
    for (const TBadKey& Key : Keys) {
        // The cast lets the test pass languages outside the enum, such as -1 and QORLanguageCount.
        const auto Language = static_cast<TQORLanguage>(Key.Language);
        try {
            Table.GetName(Language, Key.Id);
            ADD_FAILURE() << Key.Message << ": no error";
        } catch (const Exception& Error) {
            EXPECT_STREQ(Error.what(), Key.Message);
        }
        EXPECT_THROW(Table.Add(Key.Id, Language, "x"), Exception) << Key.Message;
    }
    // English International id 0 stays empty. The US entry is not reachable through it, and no
    // refused Add left anything behind.
    EXPECT_EQ(Table.GetName(elEnglishInt, 0), "");
}

TEST(TextTable, OnGetNameMayReplaceTheResult) {
    TQORTextTable Table;
    Table.Add(1, elEnglishInt, "One");
    // Only French 1 is replaced; German 1 still falls back to One.
    Table.OnGetName = [](TObject*, TQORLanguage Language, int Id, std::string& Value) {
        if (Language == elFrench && Id == 1) {
            Value = "Un";
        }
    };
    EXPECT_EQ(Table.GetName(elFrench, 1), "Un");
    EXPECT_EQ(Table.GetName(elGerman, 1), "One");
}

// Math texts exist in English only, so German falls back to them. RaiseMathError throws an
// EMathError carrying the text of its id.
TEST(MathError, CarriesTheEnglishText) {
    EXPECT_EQ(GetMathString(emtLengthNotNeg), "Length must not be Negative");
    EXPECT_EQ(GetMathString(elGerman, emtLengthNotNeg), "Length must not be Negative");
    try {
        RaiseMathError(emtZeroToNegPower);
        FAIL() << "no exception";
    } catch (const EMathError& E) {
        EXPECT_STREQ(E.what(), "Cannot Raise 0 to a Negative Power");
    }
}
