// Language-keyed unit and measurement names: fallback to English International, US spellings,
// translations.
#include "QOR.Conversion.Distance.h"
#include "QOR.Resources.Conversion.Distance.h"
#include "QOR.Resources.Conversion.Measurement.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct TNameCase {
    const char* Name;
    TQORLanguage Language;
    int Unit;
    const char* Expected;
};

class DistanceName : public testing::TestWithParam<TNameCase> {};

// The rows show two outcomes. Where a language has no text for a unit, as with German yards or any
// Swedish unit, the English International name comes back. An id that names no unit gives an empty
// string in both English variants tried, not a fallback.
TEST_P(DistanceName, FallsBackToEnglishInternational) {
    const TQORDistanceResources Names;
    EXPECT_EQ(Names.GetName(GetParam().Language, GetParam().Unit), GetParam().Expected);
}

// The lambda turns each row's Name into the test's suffix, so every new row needs a distinct name
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lookups, DistanceName,
                         testing::Values(TNameCase{"USFeetFallsBack", elEnglishUS, edtFeet, "Feet"},
                                         TNameCase{"USMetresAreMeters", elEnglishUS, edtMetres, "Meters"},
                                         TNameCase{"GermanFeet", elGerman, edtFeet, "Fuss"},
                                         TNameCase{"SpanishMiles", elSpanish, edtMiles, "Millas"},
                                         TNameCase{"ChineseMetres", elChineseSimplified, edtMetres, "米"},
                                         TNameCase{"GermanYardsFallBack", elGerman, edtYards, "Yards"},
                                         TNameCase{"SwedishHasNoTexts", elSwedish, edtMiles, "Miles"},
                                         TNameCase{"UnknownIdIsEmpty", elEnglishInt, 999, ""},
                                         TNameCase{"UnknownIdIsEmptyInUS", elEnglishUS, 999, ""}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Abbreviations ignore the language: German feet stay "ft" and US metres stay "m". Mils have no
// abbreviation in any of the three languages, so the lookup yields an empty string rather than a
// fallback.
TEST(NameTables, AbbreviationsHaveNoTranslations) {
    const TQORDistanceResources Names;
    EXPECT_EQ(Names.GetAbbrev(elGerman, edtFeet), "ft");
    EXPECT_EQ(Names.GetAbbrev(elEnglishUS, edtMetres), "m");
    for (TQORLanguage Language : {elEnglishInt, elEnglishUS, elGerman}) {
        EXPECT_EQ(Names.GetAbbrev(Language, edtMils), "");
    }
}

// A table built from local rows shows that an empty translation text counts as absent: the German
// row's "" is passed over and the row's own name "Metres" is returned.
TEST(NameTables, AnEmptyTranslationFallsBack) {
    const TQORUnitRow Rows[] = {{.Unit = 0, .Name = "Metres", .Abbrev = "m"}};
    const TQORNameRow Translations[] = {{.Language = elGerman, .Id = 0, .Text = ""}};
    const TQORConversionResources Names(Rows, Translations);
    EXPECT_EQ(Names.GetName(elGerman, 0), "Metres");
}

// Measurement names are keyed by measurement type rather than unit id, with the same language
// lookup. Mass has no abbreviation, so it reads as empty.
TEST(NameTables, MeasurementNamesComeFromTheCatalogue) {
    const TQORMeasurementResources Names;
    EXPECT_EQ(Names.GetName(elEnglishInt, ectDistance), "Distance (Length)");
    EXPECT_EQ(Names.GetName(elEnglishUS, ectIllumination), "Illumination (Brightness)");
    EXPECT_EQ(Names.GetName(elGerman, ectDistance), "Abstand");
    EXPECT_EQ(Names.GetName(elBrazPort, ectTime), "Hora");
    EXPECT_EQ(Names.GetName(elGerman, ectMass), "Mass");
    EXPECT_EQ(Names.GetAbbrev(elEnglishInt, ectMagneticFlux), "Φ");
    EXPECT_EQ(Names.GetAbbrev(elEnglishInt, ectMass), "");
}

} // namespace
} // namespace qor
