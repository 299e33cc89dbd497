// What the unit grids, Copy and the log take from the converter: unit rows in either language, composite
// units, unit texts, value texts and the conversion line.
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Mass.h"
#include "QOR.Formatters.Components.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

// Finds the row with number Unit by linear search. The unit must be present, because the result of
// find_if is dereferenced unchecked.
const TQORUnitListRow& RowOf(const std::vector<TQORUnitListRow>& Rows, int Unit) {
    return *std::find_if(Rows.begin(), Rows.end(),
                         [&](const TQORUnitListRow& Row) { return Row.Unit == Unit; });
}

// Rows in another language are built without switching: the converter and its distance object stay
// elEnglishInt and OnLanguageChange never runs. The next call without a language gives the
// international spelling again.
TEST(UnitListing, RowsInTheOtherLanguageLeaveTheConverterAsItWas) {
    TQORUnitConversion Converter;
    int LanguageChanges = 0;
    Converter.OnLanguageChange = [&](TObject*, TQORLanguage&) { ++LanguageChanges; };
    const auto US = Converter.GetUnitRows(ectDistance, true, elEnglishUS);
    EXPECT_EQ(RowOf(US, edtMetres).Name, "Meters");
    EXPECT_EQ(RowOf(US, edtFeet).Name, "Feet");
    EXPECT_EQ(Converter.Language(), elEnglishInt);
    EXPECT_EQ(Converter.ConversionClass(ectDistance)->Language(), elEnglishInt);
    EXPECT_EQ(LanguageChanges, 0);
    EXPECT_EQ(RowOf(Converter.GetUnitRows(ectDistance, true), edtMetres).Name, "Metres");
}

// Hiding feet takes one row out of the shown list (105 to 104), while the full list keeps it with
// Hidden set. The composite unit 104 has a row of its own with a name and an abbreviation.
TEST(UnitListing, RowsCarryNumberNameAbbreviationAndHiddenState) {
    TQORUnitConversion Converter;
    TQORBaseConversion& Distance = *Converter.ConversionClass(ectDistance);
    Distance.SetHidden(edtFeet, true);
    const auto Shown = Converter.GetUnitRows(ectDistance, false);
    const auto All = Converter.GetUnitRows(ectDistance, true);
    ASSERT_EQ(All.size(), 105u);
    ASSERT_EQ(Shown.size(), 104u);
    EXPECT_TRUE(
        std::none_of(Shown.begin(), Shown.end(), [](const auto& Row) { return Row.Unit == edtFeet; }));
    EXPECT_TRUE(RowOf(All, edtFeet).Hidden);
    EXPECT_FALSE(RowOf(All, edtMetres).Hidden);
    EXPECT_EQ(RowOf(All, edtMetres).Abbrev, "m");
    EXPECT_EQ(RowOf(All, 104).Name, "Feet / Inches");
    EXPECT_EQ(RowOf(All, 104).Abbrev, "ft / in");
    // The rows are the two lists of the catalogue side by side.
    const TQORStringList Names = Converter.GetUnitList(ectDistance, false);
    const TQORStringList Abbrevs = Converter.GetAbbrevList(ectDistance, false, false);
    // The lists are compared index by index, so the rows keep the order of GetUnitList and
    // GetAbbrevList and skip the same hidden units.
    for (std::size_t I = 0; I < Shown.size(); ++I) {
        EXPECT_EQ(Shown[I].Unit, Names[I].Object);
        EXPECT_EQ(Shown[I].Name, Names[I].Text);
        EXPECT_EQ(Shown[I].Abbrev, Abbrevs[I].Text);
    }
}

// IsComposite returns false rather than throwing for numbers outside the measurement. With 105
// distance units, 104 is the last and composite one, while 105 and -1 are no unit at all.
TEST(UnitListing, CompositeUnitsAreTheLastOfTheirMeasurement) {
    const TQORUnitConversion Converter;
    struct TCase {
        TQORMeasurement Measurement;
        int Unit;
        bool Composite;
    };
    const TCase Cases[] = {{ectDistance, 104, true}, {ectDistance, edtFeet, false}, {ectDistance, 105, false},
                           {ectDistance, -1, false}, {ectMass, 68, true},           {ectMass, 70, true},
                           {ectMass, 67, false},     {ectTime, 45, true},           {ectTime, 48, true},
                           {ectAngleSize, 20, true}, {ectTemperature, 7, false},    {ectArea, 59, false}};
    for (const TCase& Case : Cases) {
        EXPECT_EQ(Converter.IsComposite(Case.Measurement, Case.Unit), Case.Composite)
            << Case.Measurement << "/" << Case.Unit;
    }
}

// With utfAbbrev an empty abbreviation falls back to the name. The ASSERT makes sure chains really
// have none, so the fallback is what is tested.
TEST(UnitListing, UnitTextsNameAUnitWithoutAbbreviationByItsName) {
    const TQORUnitConversion Converter;
    EXPECT_EQ(Converter.UnitText(ectDistance, edtFeet, utfName), "Feet");
    EXPECT_EQ(Converter.UnitText(ectDistance, edtFeet, utfAbbrev), "ft");
    EXPECT_EQ(Converter.UnitText(ectDistance, 104, utfAbbrev), "ft / in");
    const int Chains = edtChains;
    ASSERT_TRUE(Converter.ConversionClass(ectDistance)->UnitAbbrev(Chains).empty());
    EXPECT_EQ(Converter.UnitText(ectDistance, Chains, utfAbbrev), "Chains");
}

// Simple units are formatted through the attached formatter's custom separators, so 1234.5 becomes
// 1,234.5000. Composite units go to DoubleToFeetInchesStr or DoubleToPoundsOuncesStr instead.
TEST(UnitListing, ValuesShowAsTheirUnitIsShown) {
    TQORFormatter Formatter;
    TFormatSettings Record = Formatter.FormatSettingsRecord();
    Record.DecimalSeparator = ".";
    Record.ThousandSeparator = ",";
    Formatter.FloatSettings()->SetCustomSettings(Record);
    Formatter.FloatSettings()->SetShowThousands(true);
    TQORUnitConversion Converter;
    Converter.SetFormatter(&Formatter);
    EXPECT_EQ(Converter.ValueToStr(ectDistance, edtFeet, 1234.5), "1,234.5000");
    EXPECT_EQ(Converter.ValueToStr(ectDistance, 104, 5.25), Converter.DoubleToFeetInchesStr(5.25));
    EXPECT_EQ(Converter.ValueToStr(ectMass, 68, 1.5), Converter.DoubleToPoundsOuncesStr(1.5));
}

// The fields, as the expected texts show, are: from text, from unit, to text, to unit, the two
// sides of the scale, a difference flag and the rates date. A scale other than 1:1 adds (Scale
// a:b), the flag adds difference after each unit, and a date adds the reference-rates note.
TEST(ConversionLine, NamesAbbreviationsScaleDifferenceAndRatesDate) {
    struct TCase {
        const char* Name;
        TQORConversionLine Line;
        const char* Expected;
    };
    const TCase Cases[] = {
        {"names", {"1.0000", "Feet", "0.3048", "Metres"}, "1.0000 Feet = 0.3048 Metres"},
        {"abbreviations", {"1.0000", "ft", "0.3048", "m"}, "1.0000 ft = 0.3048 m"},
        {"scale",
         {"1.0000", "Metres", "87.0000", "Metres", 1, 87},
         "1.0000 Metres = 87.0000 Metres (Scale 1:87)"},
        {"scale of the from side", {"1", "m", "0.5", "m", 2, 1}, "1 m = 0.5 m (Scale 2:1)"},
        {"composite texts",
         {"5ft 3.0000in", "Feet / Inches", "1.6002", "Metres"},
         "5ft 3.0000in Feet / Inches = 1.6002 Metres"},
        {"a difference",
         {"10.0000", "Celsius", "18.0000", "Fahrenheit", 1, 1, true},
         "10.0000 Celsius difference = 18.0000 Fahrenheit difference"},
        {"a difference at a scale",
         {"1", "K", "2", "°C", 1, 2, true},
         "1 K difference = 2 °C difference (Scale 1:2)"},
        {"date of the exchange rates",
         {"100.0000", "US Dollars", "95.2381", "Euros", 1, 1, false, "2026-12-11"},
         "100.0000 US Dollars = 95.2381 Euros (reference rates of 2026-12-11)"},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(QORConversionLine(Case.Line), Case.Expected) << Case.Name;
    }
    std::string Text = "log: ";
    // The line is appended after the existing text rather than replacing it.
    QORAppendConversionLine(Text, Cases[0].Line);
    EXPECT_EQ(Text, "log: 1.0000 Feet = 0.3048 Metres");
}

} // namespace
} // namespace qor
