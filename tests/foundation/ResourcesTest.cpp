/*
 * Checks the shared text tables and the nullable values of the foundation layer. A parameterized
 * suite checks each of four shared tables. Every id from 0 up to the table's count must have a
 * non-empty English International text, and ids beyond that count must have none. Table-driven
 * rows then check single lookups by language, including the fallback to English International when
 * a language has no entry of its own. Further tests check that US colour names differ only in
 * spelling, that an OnGetName handler on a shared table can replace a result, and how Nullable
 * values read their null marker.
 */
#include "QOR.Nullables.h"
#include "QOR.Resources.Calendar.h"
#include "QOR.Resources.Colors.h"
#include "QOR.Resources.Globals.h"
#include "QOR.Resources.Math.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using namespace qor;

namespace {

// Count is one past the highest id of the table. Table is a reference, so the table returned by
// each accessor must outlive the parameter values.
struct TableShape {
    const char* Name;
    const TQORTextTable& Table;
    int Count;
};

// Each shared table: its English International texts are dense from 0 and none is empty.
class SharedTables : public ::testing::TestWithParam<TableShape> {};

// Ids 0 to Count-1 must each give text. At Count, English International and German both give empty
// text; German does because its fallback finds nothing either.
TEST_P(SharedTables, EveryIdHasAnEnglishInternationalText) {
    const TableShape& Shape = GetParam();
    for (int Id = 0; Id < Shape.Count; ++Id) {
        EXPECT_FALSE(Shape.Table.GetName(elEnglishInt, Id).empty()) << Id;
    }
    EXPECT_EQ(Shape.Table.GetName(elEnglishInt, Shape.Count), "");
    EXPECT_EQ(Shape.Table.GetName(elGerman, Shape.Count), "");
    EXPECT_THROW(Shape.Table.GetName(elUSER, -1), Exception); // not an id of any table
}

// Each count is the table's last enum value plus one. The name generator turns Name into the
// test's suffix, so a failure names the table.
INSTANTIATE_TEST_SUITE_P(Foundation, SharedTables,
                         ::testing::Values(TableShape{"Global", GlobalStrings(), egtCustomFormat + 1},
                                           TableShape{"Math", MathStrings(), emtVectorTooSmall + 1},
                                           TableShape{"Calendar", CalendarStrings(), ectYomKippur + 1},
                                           TableShape{"Colour", ColorNames(), ecthYellowGreen + 1}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Get wraps the lookup in a function, so each row is evaluated inside the loop. Name is streamed
// with any failure to say which row broke.
struct TextRow {
    const char* Name;
    std::function<std::string()> Get;
    const char* Expected;
};

} // namespace

// Rows without a language use the overload that reads English International. Rows marked "falls
// back" name a language with no entry of its own and expect the English International text.
TEST(SharedTexts, LookupsByLanguageWithFallback) {
    const TextRow Rows[] = {
        {"global 0 international", [] { return GetGlobalString(egtColor); }, "colour"},
        {"global 0 US", [] { return GetGlobalString(elEnglishUS, egtColor); }, "color"},
        {"global 1 US", [] { return GetGlobalString(elEnglishUS, egtColors); }, "colors"},
        {"global 4 US falls back", [] { return GetGlobalString(elEnglishUS, egtFieldIsNull); },
         "Field is Null"},
        {"global 78", [] { return GetGlobalString(egtCustomFormat); },
         "Format can only be changed for FormatType = edfCustom"},
        {"global user language falls back", [] { return GetGlobalString(elUSER, egtYesterday); },
         "Yesterday"},
        {"math 54 in German falls back", [] { return GetMathString(elGerman, emtLengthNotNeg); },
         "Length must not be Negative"},
        {"math 59 keeps the literal line break", [] { return GetMathString(emtMatrixMult); },
         "Number of Columns in X does not equal' + #13 + 'the Number of Rows in Y"},
        {"calendar 0", [] { return GetCalendarString(ectCalCancel); }, "Cancel"},
        {"calendar keeps doubled apostrophes", [] { return GetCalendarString(ectMuslimMonth2_11); },
         "Dhu ''l-Qa`da"},
        {"calendar 90", [] { return GetCalendarString(elFrench, ectStPatricksDay); }, "St Patrick's Day"},
        {"calendar 95", [] { return GetCalendarString(ectYomKippur); }, "Yom Kippur"},
        {"colour 0", [] { return GetColorName(ectAqua); }, "Aqua"},
        {"colour 4 US", [] { return GetColorName(elEnglishUS, ectGrey); }, "Gray"},
        {"colour 86", [] { return GetColorName(ectCustomColor); }, "Custom Colour ..."},
        {"colour 86 US", [] { return GetColorName(elEnglishUS, ectCustomColor); }, "Custom Color ..."},
        {"colour 87", [] { return GetColorName(ecthAliceBlue); }, "Alice Blue (HTML)"},
        {"colour 137 US", [] { return GetColorName(elEnglishUS, ecthGrey); }, "Gray (HTML)"},
        {"colour 226 US falls back", [] { return GetColorName(elEnglishUS, ecthYellowGreen); },
         "Yellow Green (HTML)"},
    };
    // Each row runs on its own, so one wrong text does not hide the others.
    for (const TextRow& Row : Rows) {
        EXPECT_EQ(Row.Get(), Row.Expected) << Row.Name;
    }
}

// For each colour id with its own US entry, the US text must equal the International one after the
// first Grey becomes Gray and the first Colour becomes Color. For example, Custom Colour ...
// becomes Custom Color .... Exactly 13 ids have such an entry.
TEST(SharedTexts, EnglishUSColourNamesDifferOnlyInSpelling) {
    int Own = 0;
    for (int Id = 0; Id <= ecthYellowGreen; ++Id) {
        // Ids without their own US entry are skipped, since their US lookup falls back to the
        // International text and would match trivially.
        if (!ColorNames().Strings().Contains(Id, elEnglishUS)) {
            continue;
        }
        ++Own;
        std::string British = ColorNames().GetName(elEnglishInt, Id);
        for (auto [From, To] : {std::pair{"Grey", "Gray"}, std::pair{"Colour", "Color"}}) {
            if (auto At = British.find(From); At != std::string::npos) {
                British.replace(At, std::string(From).size(), To);
            }
        }
        EXPECT_EQ(ColorNames().GetName(elEnglishUS, Id), British) << Id;
    }
    EXPECT_EQ(Own, 13);
}

// The handler is set on a fresh table instance and receives the found text by reference. So German
// Yes becomes Ja, while German No keeps its English fallback.
TEST(SharedTexts, OnGetNameOfASharedTableMayReplaceTheText) {
    TQORGlobalStrings Table;
    Table.OnGetName = [](TObject*, TQORLanguage Language, int Id, std::string& Value) {
        if (Language == elGerman && Id == egtYes) {
            Value = "Ja";
        }
    };
    EXPECT_EQ(Table.GetName(elGerman, egtYes), "Ja");
    EXPECT_EQ(Table.GetName(elGerman, egtNo), "No");
}

TEST(Nullable, ReadingANullValueRaisesFieldIsNull) {
    NullableInteger Fresh;
    EXPECT_TRUE(Fresh.IsNull());
    // The inner catch checks the message and then rethrows, so EXPECT_THROW still sees the
    // Exception.
    EXPECT_THROW(
        {
            try {
                (void)Fresh.Value();
            } catch (const Exception& E) {
                EXPECT_STREQ(E.what(), "Field is Null");
                throw;
            }
        },
        Exception);
}

// A value counts as present only while FNull holds exactly N. SetNull changes only the marker, so
// 42 survives a round trip through null. A lower-case n already counts as null.
TEST(Nullable, MarkerDecidesAndSettingNullKeepsTheValue) {
    NullableInteger Value(42);
    EXPECT_FALSE(Value.IsNull());
    EXPECT_EQ(Value.FNull, "N");
    EXPECT_EQ(Value.Value(), 42);

    Value.SetNull(true);
    EXPECT_TRUE(Value.IsNull());
    EXPECT_EQ(Value.FValue, 42);
    EXPECT_THROW((void)Value.Value(), Exception);

    Value.SetNull(false);
    EXPECT_EQ(Value.Value(), 42);

    // Any marker other than "N" is null.
    Value.FNull = "n";
    EXPECT_TRUE(Value.IsNull());

    NullableString Text;
    Text.SetValue("abc");
    EXPECT_EQ(Text.Value(), "abc");
}
