// The unit matcher: what typed names, abbreviations and plain-keyboard spellings resolve to, when an answer
// is ambiguous, pairs of units, searches, measurements, and the division of typed words.
#include "QOR.Conversion.AngleSize.h"
#include "QOR.Conversion.Area.h"
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.ElectricCharge.h"
#include "QOR.Conversion.Energy.h"
#include "QOR.Conversion.LuminousFlux.h"
#include "QOR.Conversion.Mass.h"
#include "QOR.Conversion.Matcher.h"
#include "QOR.Conversion.Power.h"
#include "QOR.Conversion.Temperature.h"
#include "QOR.Conversion.Time.h"
#include "QOR.Conversion.Volume.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

class UnitMatcher : public testing::Test {
protected:
    TQORUnitConversion Converter;
    TQORUnitMatcher Matcher{Converter};
};

struct TFound {
    const char* Typed;
    TQORMeasurement Measurement;
    int Unit;
};

TEST_F(UnitMatcher, TypedTextsNameOneUnit) {
    const TFound Cases[] = {
        // Names and abbreviations as typed, in another case, in US spelling.
        {"Metres", ectDistance, edtMetres},
        {"METRES", ectDistance, edtMetres},
        {"Meters", ectDistance, edtMetres},
        {"MW", ectPower, eptMegawatts},
        {"mW", ectPower, eptMilliwatts},
        {"Feet / Inches", ectDistance, 104},
        {"ft/in", ectDistance, 104},
        // Exact abbreviations before plain-keyboard spellings: F is the faraday, not °F.
        {"F", ectElectricCharge, eetFaradays},
        {"C", ectElectricCharge, eetCoulombs},
        // Plain-keyboard spellings of abbreviations.
        {"m2", ectArea, eatSqMetres},
        {"m^2", ectArea, eatSqMetres},
        {"sq m", ectArea, eatSqMetres},
        {"ft2", ectArea, eatSqFeet},
        {"sqft", ectArea, eatSqFeet},
        {"cu ft", ectVolume, evtCubicFeet},
        {"m3", ectVolume, evtCubicMetres},
        {"deg", ectAngleSize, eatDegrees},
        {"degC", ectTemperature, ettCelsius},
        {"deg F", ectTemperature, ettFahrenheit},
        {"degf", ectTemperature, ettFahrenheit},
        {"um", ectDistance, edtMicrometres},
        {"us", ectTime, ettMicroseconds},
        {"micro s", ectTime, ettMicroseconds},
        {"\u03bcs", ectTime, ettMicroseconds}, // Greek mu for the micro sign
        // Names in the singular, with hyphens or blanks, irregular plurals.
        {"light-year", ectDistance, edtLightYears},
        {"light year", ectDistance, edtLightYears},
        {"lightyear", ectDistance, edtLightYears},
        {"foot", ectDistance, edtFeet},
        {"inch", ectDistance, edtInches},
        {"mile", ectDistance, edtMiles},
        {"square metre", ectArea, eatSqMetres},
        {"sq metres", ectArea, eatSqMetres},
        {"metre per second", ectVelocity, 0},
        // A shorter name does not swallow a longer one: "mil" is the abbreviation of mils.
        {"mil", ectDistance, edtMils},
        // A unique part of a name.
        {"astronomical", ectDistance, edtAstronomicalUnits},
        // Several units that share an abbreviation: the unqualified one, or the first when all are one size.
        {"ft", ectDistance, edtFeet},
        {"lb", ectMass, emtPounds},
        {"t", ectMass, emtTonnes},
        {"ly", ectDistance, edtLightYears},
        {"fm", ectDistance, edtFemtometres},
        // Any control character is a blank, around a text and inside a plain spelling.
        {"\fft\v", ectDistance, edtFeet},
        {"sq\tm", ectArea, eatSqMetres},
    };
    for (const TFound& Case : Cases) {
        const TQORUnitMatch Match = Matcher.Match(Case.Typed);
        ASSERT_EQ(Match.Status, emsFound) << Case.Typed;
        EXPECT_EQ(Match.Candidates, (std::vector<TQORUnitRef>{{Case.Measurement, Case.Unit}})) << Case.Typed;
    }
}

TEST_F(UnitMatcher, UnitsOfDifferentSizesAreNotGuessed) {
    struct TCase {
        const char* Typed;
        std::size_t Candidates;
    };
    const TCase Cases[] = {{"nmi", 4},     {"mpg", 4}, {"gal", 4},  {"lea", 3},
                           {"seconds", 2}, {"GB", 2},  {"cubit", 4}};
    for (const TCase& Case : Cases) {
        const TQORUnitMatch Match = Matcher.Match(Case.Typed);
        EXPECT_EQ(Match.Status, emsAmbiguous) << Case.Typed;
        EXPECT_EQ(Match.Candidates.size(), Case.Candidates) << Case.Typed;
    }
    EXPECT_EQ(Matcher.Match("nmi").Candidates.front(), (TQORUnitRef{ectDistance, edtNauticalMilesUK}));
}

TEST_F(UnitMatcher, TextsThatNameNothing) {
    for (const char* Typed : {"", "   ", "parsnips", "\xff\xfe", "m2m2"}) {
        const TQORUnitMatch Match = Matcher.Match(Typed);
        EXPECT_EQ(Match.Status, emsUnknown) << Typed;
        EXPECT_TRUE(Match.Candidates.empty()) << Typed;
    }
}

TEST_F(UnitMatcher, NamesAreEnglishWhateverTheConverterShows) {
    Converter.SetLanguage(elGerman);
    EXPECT_EQ(Matcher.Match("Metres").Candidates.front(), (TQORUnitRef{ectDistance, edtMetres}));
    EXPECT_EQ(Matcher.Match("Meilen").Status, emsUnknown);
}

TEST_F(UnitMatcher, PairsFindTheMeasurementOfBothUnits) {
    struct TCase {
        const char* From;
        const char* To;
        TQORPairProblem Problem;
        TQORUnitRef Expected[2];
    };
    const TCase Cases[] = {
        {"mi", "km", eppNone, {{ectDistance, edtMiles}, {ectDistance, edtKilometres}}},
        {"C", "F", eppNone, {{ectElectricCharge, eetCoulombs}, {ectElectricCharge, eetFaradays}}},
        {"degC", "degF", eppNone, {{ectTemperature, ettCelsius}, {ectTemperature, ettFahrenheit}}},
        {"°C", "K", eppNone, {{ectTemperature, ettCelsius}, {ectTemperature, ettKelvin}}},
        {"sq m", "ft2", eppNone, {{ectArea, eatSqMetres}, {ectArea, eatSqFeet}}},
        {"minutes", "hours", eppNone, {{ectTime, ettMinutes}, {ectTime, ettHours}}},
        {"seconds", "minutes", eppAmbiguousFrom, {}},
        {"nmi", "m", eppAmbiguousFrom, {}},
        {"m", "nmi", eppAmbiguousTo, {}},
        {"m", "kg", eppNoCommonMeasurement, {}},
        // A literal match keeps its measurement: "m" is not read as part of "Square Metres".
        {"m", "ft2", eppNoCommonMeasurement, {}},
        {"parsnips", "m", eppUnknownFrom, {}},
        {"m", "", eppUnknownTo, {}},
    };
    for (const TCase& Case : Cases) {
        const TQORPairMatch Pair = Matcher.MatchPair(Case.From, Case.To);
        EXPECT_EQ(Pair.Problem, Case.Problem) << Case.From << " " << Case.To;
        if (Case.Problem == eppNone) {
            EXPECT_EQ(Pair.From, Case.Expected[0]) << Case.From;
            EXPECT_EQ(Pair.To, Case.Expected[1]) << Case.To;
        }
    }
    const TQORPairMatch Nautical = Matcher.MatchPair("nmi", "m");
    EXPECT_EQ(Nautical.Candidates.size(), 4u);
    EXPECT_EQ(Nautical.From, Nautical.Candidates.front());
}

TEST_F(UnitMatcher, PairsThatFitSeveralMeasurementsGiveEveryReadingTheLikelierFirst) {
    // "C" and "F" are the symbols of Celsius and Fahrenheit typed without the degree sign, and the
    // abbreviations of the coulomb and the faraday: the symbols in general use come first.
    const std::vector<TQORPairMatch> Readings = Matcher.MatchPairs("C", "F");
    ASSERT_EQ(Readings.size(), 2u);
    EXPECT_EQ(Readings[0].From, (TQORUnitRef{ectTemperature, ettCelsius}));
    EXPECT_EQ(Readings[0].To, (TQORUnitRef{ectTemperature, ettFahrenheit}));
    EXPECT_EQ(Readings[1].From, (TQORUnitRef{ectElectricCharge, eetCoulombs}));
    EXPECT_EQ(Readings[1].To, (TQORUnitRef{ectElectricCharge, eetFaradays}));
    EXPECT_EQ(Matcher.MatchPairs("mi", "km").size(), 1u);
    EXPECT_EQ(Matcher.MatchPairs("gal", "l").front().Problem, eppAmbiguousFrom);
    EXPECT_TRUE(Matcher.MatchPairs("m", "kg").empty());
    EXPECT_TRUE(Matcher.MatchPairs("furl", "yd").empty()) << "parts of names are not readings";
}

TEST_F(UnitMatcher, InsideExpressionsSymbolsInGeneralUseKeepTheirMeaningAndCase) {
    const TFound Cases[] = {
        {"m", ectDistance, edtMetres},
        {"s", ectTime, ettSeconds},
        {"min", ectTime, ettMinutes},
        {"g", ectMass, emtGrams},
        {"L", ectVolume, evtLitres},
        {"MJ", ectEnergy, eetMegajoules},
        {"mJ", ectEnergy, eetMillijoules},
        {"mj", ectEnergy, eetMillijoules},
        {"rad", ectAngleSize, eatRadians},
        // Several words name a unit by its name, or by an abbreviation written with that blank.
        {"light year", ectDistance, edtLightYears},
        {"cd sr", ectLuminousFlux, eltCandelaSteradians},
    };
    for (const TFound& Case : Cases) {
        const TQORUnitMatch Match = Matcher.MatchInExpression(Case.Typed);
        ASSERT_EQ(Match.Status, emsFound) << Case.Typed;
        EXPECT_EQ(Match.Candidates.front(), (TQORUnitRef{Case.Measurement, Case.Unit})) << Case.Typed;
    }
    // Words side by side are not one abbreviation with the blank left out: "kW h" is not "kWh" (the
    // reader multiplies them), "m m" not millimetres.
    EXPECT_EQ(Matcher.MatchInExpression("kW h").Status, emsUnknown);
    EXPECT_EQ(Matcher.MatchInExpression("m m").Status, emsUnknown);
    EXPECT_EQ(Matcher.MatchInExpression("fl oz").Status, emsAmbiguous);
}

TEST_F(UnitMatcher, AQualifiedNameIsFoundWithoutItsQualifier) {
    const TQORUnitMatch Tons = Matcher.Match("ton");
    EXPECT_EQ(Tons.Status, emsAmbiguous);
    EXPECT_EQ(Tons.Candidates, (std::vector<TQORUnitRef>{{ectMass, emtTons}, {ectMass, emtShortTons}}));
}

TEST_F(UnitMatcher, SuggestsTheNearestNamesOfAnUnknownOne) {
    EXPECT_EQ(Matcher.Nearest("fot", 3), (std::vector<TQORUnitRef>{{ectDistance, edtFeet}}));
    EXPECT_EQ(Matcher.Nearest("kilometer", 3).front(), (TQORUnitRef{ectDistance, edtKilometres}));
    EXPECT_TRUE(Matcher.Nearest("parsnips", 3).empty());
}

TEST_F(UnitMatcher, AMeasurementRestrictsTheSearch) {
    Matcher.SetMeasurement(ectTime);
    const TQORPairMatch Pair = Matcher.MatchPair("seconds", "minutes");
    EXPECT_EQ(Pair.Problem, eppNone);
    EXPECT_EQ(Pair.From, (TQORUnitRef{ectTime, ettSeconds}));
    EXPECT_EQ(Matcher.MatchPair("m", "s").Problem, eppAmbiguousFrom); // months, in time
    EXPECT_EQ(Matcher.MatchPair("s", "ft").Problem, eppUnknownTo);
    EXPECT_EQ(Matcher.Match("ft").Status, emsUnknown);
    Matcher.SetMeasurement(std::nullopt);
    EXPECT_EQ(Matcher.Match("ft").Status, emsFound);
}

TEST_F(UnitMatcher, PartsOfNamesCountOnlyWhenAllowed) {
    EXPECT_EQ(Matcher.MatchPair("furl", "yd").Problem, eppNone);
    EXPECT_EQ(Matcher.MatchPair("furl", "yd", true).Problem, eppUnknownFrom);
    EXPECT_EQ(Matcher.MatchPair("furlong", "yd", true).Problem, eppNone);
}

TEST_F(UnitMatcher, SearchFindsPartsOfNamesAndAbbreviations) {
    const std::vector<TQORUnitRef> Found = Matcher.Search("FATHOM").value();
    ASSERT_EQ(Found.size(), 5u);
    EXPECT_EQ(Found.front(), (TQORUnitRef{ectDistance, edtFathoms}));
    EXPECT_EQ(Found.back().Measurement, ectVolume);
    EXPECT_TRUE(Matcher.Search("").value().empty());
    Matcher.SetMeasurement(ectArea);
    EXPECT_EQ(Matcher.Search("fathom").value().size(), 1u);
}

TEST_F(UnitMatcher, SearchMatchesWholeCharactersOnly) {
    // "é" is C3 A9: its first byte alone once found Réaumur, Rømer (C3 B8), Ångström (C3 85)...
    const std::vector<TQORUnitRef> Accented = Matcher.Search("é").value();
    EXPECT_EQ(Accented.front(), (TQORUnitRef{ectTemperature, ettReaumur}));
    EXPECT_TRUE(std::none_of(Accented.begin(), Accented.end(), [](TQORUnitRef Unit) {
        return Unit == TQORUnitRef{ectTemperature, ettRomer};
    }));
    for (const char* Broken : {"\xc3", "R\xc3", "\xa9", "\xc3\x28", "\xed\xa0\x80", "\xc0\xaf"}) {
        EXPECT_FALSE(Matcher.Search(Broken).has_value()) << "not UTF-8, not searched";
    }
}

// When case is ignored the millijoule's "mj" and the megajoule's "Mj" meet. The plain matcher keeps
// ignoring case: the catalogue writes many abbreviations in lower case ("kj", "j") and people type "KM",
// "Kg" or "MPH"; an abbreviation typed exactly as written still wins, and a text that only case would
// decide lists both units rather than guess one. Inside expressions the symbols keep their case instead
// (MatchInExpression: "MJ" is the megajoule, "mJ" the millijoule).
TEST_F(UnitMatcher, IgnoringCaseMillijoulesAndMegajoulesMeetAndAreNotGuessed) {
    EXPECT_EQ(Matcher.Match("mj").Candidates, (std::vector<TQORUnitRef>{{ectEnergy, eetMillijoules}}));
    EXPECT_EQ(Matcher.Match("Mj").Candidates, (std::vector<TQORUnitRef>{{ectEnergy, eetMegajoules}}));
    const TQORUnitMatch Either = Matcher.Match("MJ");
    EXPECT_EQ(Either.Status, emsAmbiguous);
    EXPECT_EQ(Either.Candidates,
              (std::vector<TQORUnitRef>{{ectEnergy, eetMillijoules}, {ectEnergy, eetMegajoules}}));
    EXPECT_EQ(Matcher.MatchInExpression("MJ").Candidates.front(), (TQORUnitRef{ectEnergy, eetMegajoules}));
    EXPECT_EQ(Matcher.MatchInExpression("mJ").Candidates.front(), (TQORUnitRef{ectEnergy, eetMillijoules}));
}

TEST_F(UnitMatcher, MeasurementsByNumberNameOrPart) {
    struct TCase {
        const char* Typed;
        TQORMatchStatus Status;
        std::size_t Candidates;
    };
    const TCase Cases[] = {{"12", emsFound, 1},        {"Flow (Liquid)", emsFound, 1},
                           {"flow", emsAmbiguous, 2},  {"distance", emsFound, 1},
                           {"39", emsUnknown, 0},      {"-1", emsUnknown, 0},
                           {"parsnips", emsUnknown, 0}};
    for (const TCase& Case : Cases) {
        const TQORMeasurementMatch Match = Matcher.MatchMeasurement(Case.Typed);
        EXPECT_EQ(Match.Status, Case.Status) << Case.Typed;
        EXPECT_EQ(Match.Candidates.size(), Case.Candidates) << Case.Typed;
    }
    EXPECT_EQ(Matcher.MatchMeasurement("12").Candidates.front(), ectFlowLiquid);
}

TEST_F(UnitMatcher, WordsDivideIntoValueAndUnits) {
    // A value reads when it has no letters, as an expression of numbers would.
    const TQORValueReads Reads = [](TQORUnitRef, std::string_view Value) {
        return std::none_of(Value.begin(), Value.end(),
                            [](char C) { return (C | 0x20) >= 'a' && (C | 0x20) <= 'z'; });
    };
    struct TCase {
        const char* Text;
        TQORSplitStatus Status;
        TQORConversionText Expected;
    };
    const TCase Cases[] = {
        {"5 ft in cm", essFound, {"5", "ft", "cm"}},
        {"5 in in cm", essFound, {"5", "in", "cm"}},
        {"5 ft to in", essFound, {"5", "ft", "in"}},
        {"2 square feet square metres", essFound, {"2", "square feet", "square metres"}},
        {"2 * 3 sq m -> ft2", essFound, {"2 * 3", "sq m", "ft2"}},
        // The words divide; that the unit is ambiguous is for the conversion to say.
        {"5 nautical miles km", essFound, {"5", "nautical miles", "km"}},
        // Three words are the three fields as they stand.
        {"5 parsnips turnips", essFound, {"5", "parsnips", "turnips"}},
        {"5 parsnips to turnips", essNone, {}},
        {"x ft in cm", essNone, {}},
        {"5 m", essNone, {}},
    };
    for (const TCase& Case : Cases) {
        const TQORConversionSplit Split = QORSplitConversion(Matcher, QORWords(Case.Text), Reads);
        EXPECT_EQ(Split.Status, Case.Status) << Case.Text;
        if (Case.Status == essFound) {
            EXPECT_EQ(Split.Text, Case.Expected) << Case.Text;
        }
    }
}

TEST_F(UnitMatcher, WordsThatReadInSeveralWaysAreReported) {
    // "m m" is millimetres (blanks are ignored), so "1 m m m" reads as 1 m in mm, 1 mm in m and "1 m" m in m.
    const TQORValueReads Any = [](TQORUnitRef, std::string_view) { return true; };
    const TQORConversionSplit Split = QORSplitConversion(Matcher, QORWords("1 m m m"), Any);
    EXPECT_EQ(Split.Status, essSeveral);
}

} // namespace
} // namespace qor
