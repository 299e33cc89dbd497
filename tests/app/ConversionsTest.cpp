// The conversions page's rules without a screen: the sorted rows with their SI unit, the grid search
// cycling through the columns, the scrolling of a found row, the counter, and the conversion state with
// expressions, composite texts, rounding kept out of the value, scale, swaps and errors.
#include "General.Conversions.h"
#include "General.DS.h"
#include "General.QuickFind.h"
#include "PreferencesFixture.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.FuelConsumption.h"
#include "QOR.Conversion.Temperature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace revizu::test {

namespace {

using qor::ectDistance;

// Each test gets a fresh fixture, so unit hiding and formatter settings changed in one test do not
// reach the next. Converter, Calculator and Formatter come from PreferencesTest.
class ConversionsTest : public PreferencesTest {
protected:
    // The conversion state under test is built over the base's Converter and Calculator. Base
    // subobjects are constructed before members, so both exist when State is made.
    TConversionState State{Converter, Calculator};

    // Unit numbers here are distance units, so the distance measurement is set before the two
    // units.
    void Distance(int From, int To) {
        State.SetMeasurement(ectDistance);
        State.SetFromUnit(From);
        State.SetToUnit(To);
    }
    // Composite units are numbered after the simple ones: the class's count of simple units plus
    // the composite index gives the feet-and-inches unit.
    int FeetInches() const {
        return Converter.ConversionClass(ectDistance)->NoSimpleUnits() + qor::edtFeetInches;
    }
    // The page's typing: the text read, then converted.
    std::string Typed(std::string_view Text) {
        // Reading and converting are separate steps on the page. Returning ToText lets a test
        // compare exactly what the result field shows.
        State.ReadFromText(Text);
        State.Convert();
        return State.ToText();
    }
};

TEST_F(ConversionsTest, RowsAreSortedByNameAndTheFirstCatalogueUnitIsTheSIUnit) {
    const TUnitRows Units = LoadUnitRows(Converter, ectDistance, false);
    ASSERT_EQ(Units.Rows.size(), static_cast<std::size_t>(Converter.ConversionClass(ectDistance)->NoUnits()));
    // Each row must not sort before the row above it, case ignored, so equal neighbours pass.
    for (std::size_t I = 1; I < Units.Rows.size(); ++I)
        EXPECT_FALSE(LessIgnoringCase(Units.Rows[I].Name, Units.Rows[I - 1].Name)) << Units.Rows[I].Name;
    EXPECT_EQ(Units.SIUnit, "Metres");
    EXPECT_EQ(Units.Rows[static_cast<std::size_t>(Units.RowOfUnit(qor::edtMetres))].Name, "Metres");
    // A unit number the measurement does not have has no row and gives -1.
    EXPECT_EQ(Units.RowOfUnit(9999), -1);

    // Hiding metres drops its row from the list built with false, and the SI label falls back to
    // the first row the converter lists. Built with true, the SI unit is Metres again.
    Converter.ConversionClass(ectDistance)->SetHidden(qor::edtMetres, true);
    const TUnitRows Shown = LoadUnitRows(Converter, ectDistance, false);
    EXPECT_EQ(Shown.RowOfUnit(qor::edtMetres), -1);
    EXPECT_EQ(Shown.SIUnit, Converter.GetUnitRows(ectDistance, false).front().Name);
    EXPECT_EQ(LoadUnitRows(Converter, ectDistance, true).SIUnit, "Metres");
}

TEST_F(ConversionsTest, SearchRunsDownNameThenAbbrevThenIDAndCyclesBackToTheTop) {
    const std::vector<qor::TQORUnitListRow> Rows = {
        {.Unit = 0, .Name = "Metres", .Abbrev = "m"},
        {.Unit = 12, .Name = "Inches", .Abbrev = "in"},
        {.Unit = 3, .Name = "Square Inch", .Abbrev = "sq in"},
        {.Unit = 21, .Name = "Feet", .Abbrev = "ft2"},
    };
    TGridSearch Search;
    // Matching ignores case, so "inch" after "INCH" counts as the same search. It continues after
    // row 1 and finds "Square Inch" at row 2.
    EXPECT_EQ(Search.Next(Rows, "INCH"), (TGridCell{ucName, 1}));
    EXPECT_EQ(Search.Next(Rows, "inch"), (TGridCell{ucName, 2}));
    // After the last match comes one empty cell, then the next call starts again from the top at
    // row 1.
    EXPECT_EQ(Search.Next(Rows, "inch"), TGridCell{});
    EXPECT_EQ(Search.Next(Rows, "inch"), (TGridCell{ucName, 1}));
    // A digit: the abbreviation first, then the hidden unit numbers.
    EXPECT_EQ(Search.Next(Rows, "2"), (TGridCell{ucAbbrev, 3}));
    // Unit numbers 12 (row 1) and 21 (row 3) contain a 2. Units 0 and 3 do not.
    EXPECT_EQ(Search.Next(Rows, "2"), (TGridCell{ucID, 1}));
    EXPECT_EQ(Search.Next(Rows, "2"), (TGridCell{ucID, 3}));
    // An empty text finds nothing and leaves LastSearch at the previous text, "2".
    EXPECT_EQ(Search.Next(Rows, ""), TGridCell{});
    EXPECT_EQ(Search.LastSearch(), "2");
    EXPECT_EQ(Search.Next(Rows, "xyz"), TGridCell{});
}

TEST(ConversionsRules, AFoundRowIsScrolledIntoViewAsTheGridDoes) {
    struct TCase {
        const char* Name;
        int Row, Top, Visible, Count, Expected;
    };
    // Each case gives the found row, the current top row, the rows that fit, the row count and the
    // expected top row. For example, row 60 with 10 visible centres at 60 - 10/2 = 55. Row 3 under
    // top 40 would centre at -2 and is held to 0. Row 104 of 105 is held to 105 - 10 = 95, the
    // last full page.
    const TCase Cases[] = {
        {"fully visible, not last: no scrolling", 5, 0, 10, 105, 0},
        {"on the last whole line: two rows down", 9, 0, 10, 105, 2},
        {"below the view: centred, then two down at the bottom", 60, 0, 10, 105, 55},
        {"above the view: centred", 3, 40, 10, 105, 0},
        {"near the end: kept within the rows", 104, 0, 10, 105, 95},
        {"all rows fit: never moves", 9, 0, 20, 10, 0},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(SearchTopRow(Case.Row, Case.Top, Case.Visible, Case.Count), Case.Expected) << Case.Name;
}

TEST(ConversionsRules, TheCounterShowsHiddenUnitsOnlyWhenThereAreAny) {
    // The hidden count appears in parentheses only when it is not zero.
    EXPECT_EQ(UnitsCounterText(1010, 0, 38), "Units: 1010 in 38 Measurements");
    EXPECT_EQ(UnitsCounterText(1010, 2, 38), "Units: 1010 (2) in 38 Measurements");
}

TEST_F(ConversionsTest, AnExpressionConvertsItsValue) {
    Distance(qor::edtMetres, qor::edtMetres);
    // The expression is evaluated to 6 and shown with the formatter's four decimals. The from text
    // is then rewritten to that formatted value.
    EXPECT_EQ(Typed("2*3"), "6.0000");
    EXPECT_DOUBLE_EQ(State.FromValue(), 6);
    EXPECT_EQ(State.FromText(), "6.0000");
}

TEST_F(ConversionsTest, AQuantityWithItsUnitsConvertsInTheFromUnit) {
    TQuantityReaders Readers(Converter, Calculator);
    // State is handed the address of Readers, which is a local of this test and lives until the
    // test ends.
    State.SetQuantityReaders(&Readers);
    Distance(qor::edtMetres, qor::edtMetres);
    // 5 ft is 1.524 m and 30 cm is 0.30 m, giving 1.824 m.
    EXPECT_EQ(Typed("5 ft + 30 cm"), "1.8240");
    EXPECT_TRUE(State.FromNamesUnits());
    // 5 feet 10 inches is 70 inches, and 70 × 0.0254 = 1.778 m.
    EXPECT_EQ(Typed("5'10\""), "1.7780");
    // Another kind is an error, shown as every error of the field is.
    EXPECT_EQ(Typed("5 kg"), TConversionState::ErrorText);
    // A plain expression with no unit names clears FromNamesUnits again.
    EXPECT_EQ(Typed("2*3"), "6.0000");
    EXPECT_FALSE(State.FromNamesUnits());
    // One number in a scale of the measurement converts by the scale's rule; a composite unit takes the
    // quantity in its parts.
    State.SetMeasurement(qor::ectTemperature);
    State.SetFromUnit(qor::ettFahrenheit);
    State.SetToUnit(qor::ettKelvin);
    // "100 °C" is read into the from unit, so FromValue becomes 212 °F. Converting that to kelvin
    // gives 373.15.
    EXPECT_EQ(Typed("100 °C"), "373.1500");
    EXPECT_DOUBLE_EQ(State.FromValue(), 212);
    Distance(FeetInches(), qor::edtInches);
    // 1 m plus 2 in is about 39.37 + 2 = 41.37 in. The expected text is formatted by the converter
    // so the test does not fix the digits.
    EXPECT_EQ(Typed("1 m + 2 in"), Converter.ValueToStr(ectDistance, qor::edtInches, 1 / 0.0254 + 2));
}

TEST_F(ConversionsTest, AnUnreadableTextIsAnErrorAndKeepsTheValue) {
    Distance(qor::edtMetres, qor::edtFeet);
    // The unreadable text shows the error text, and FromValue stays at the 1 it held before.
    EXPECT_EQ(Typed("2*abc"), TConversionState::ErrorText);
    EXPECT_TRUE(State.Error());
    EXPECT_DOUBLE_EQ(State.FromValue(), 1);
    // A field of blanks shows no result rather than an error.
    EXPECT_EQ(Typed("  "), "");
    // After ValueShown, a fresh Convert reports no error.
    State.ValueShown();
    State.Convert();
    EXPECT_FALSE(State.Error());
}

TEST_F(ConversionsTest, RoundedTextsKeepTheExactValueAndSwappingBackGivesExactlyOne) {
    // With two decimals, 1 ft = 0.3048 m shows as "0.30" while the exact value stays behind the
    // text.
    Formatter.FloatSettings()->SetDecimalPlaces(2);
    Distance(qor::edtFeet, qor::edtMetres);
    State.SetFromValue(1);
    State.Convert();
    EXPECT_EQ(State.ToText(), "0.30");
    // The test sets the swapped units itself after SwapValues.
    State.SwapValues();
    State.SetFromUnit(qor::edtMetres);
    State.SetToUnit(qor::edtFeet);
    EXPECT_EQ(State.FromText(), "0.30");
    // The page reads its own text back: the value behind it stays.
    State.ReadFromText(State.FromText());
    State.Convert();
    // These are exact comparisons on purpose. Reading back the field's own text keeps 0.3048, so
    // converting back to feet gives exactly 1.
    EXPECT_EQ(State.FromValue(), 0.3048);
    EXPECT_EQ(State.ToValue(), 1.0);
    // Surrounding blanks still match the shown text, so the exact value is kept.
    EXPECT_EQ(Typed(" 0.30 "), "1.00");
    EXPECT_EQ(State.FromValue(), 0.3048);
    // Another text is the value typed, although it rounds alike.
    EXPECT_EQ(Typed("0.3"), "0.98");
}

TEST_F(ConversionsTest, FeetAndInchesAreReadAndShownInParts) {
    Distance(FeetInches(), qor::edtInches);
    // ValueToStr writes 5.5 in the from unit's own form, here feet and inches, which is the text
    // the page would show.
    const std::string FiveAndAHalf = State.ValueToStr(5.5);
    // 5.5 ft × 12 = 66 in.
    EXPECT_EQ(Typed(FiveAndAHalf), "66.0000");
    EXPECT_DOUBLE_EQ(State.FromValue(), 5.5);
    State.SetToUnit(FeetInches());
    State.Convert();
    EXPECT_EQ(State.ToText(), FiveAndAHalf);
    EXPECT_EQ(Typed("five feet"), TConversionState::ErrorText);
}

// The from field reads a number as meant or not at all: the value behind the field stays the last good one.
TEST_F(ConversionsTest, EveryTypedNumberReadsAsMeantOrIsAnError) {
    // A mixed number binds before the operator: "1 1/2*2" is 1.5 × 2 = 3, and "3 - 1 1/2" is 1.5.
    const struct {
        const char* Name;
        std::string Text;
        const char* Shown; // the inches shown, or the error
    } Cases[] = {
        {"mixed number alone", "1 1/2", "1.5000"},
        {"mixed number plus one", "1 1/2 + 1", "2.5000"},
        {"minus a mixed number", "3 - 1 1/2", "1.5000"},
        {"mixed number times two", "1 1/2*2", "3.0000"},
        {"negative mixed number", "-1 1/2", "-1.5000"},
        {"two numbers side by side", "5 3", TConversionState::ErrorText},
        {"second decimal mark", "1.5.2", TConversionState::ErrorText},
        {"grouping mark between two digits", "1,5", TConversionState::ErrorText},
        {"improper fraction after a whole number", "3 5/2", TConversionState::ErrorText},
        {"beyond double with an exponent", "1e400", TConversionState::ErrorText},
        {"beyond double in digits", std::string(400, '9'), TConversionState::ErrorText},
        {"beyond extended in digits", std::string(4933, '9'), TConversionState::ErrorText},
        {"grouped number", "12,345.5", "12,345.5000"},
    };
    Distance(qor::edtInches, qor::edtInches);
    // Each case starts from 7, so an error must leave FromValue at 7. Every outcome must be
    // finite, which covers 1e400 and the runs of 400 and 4933 nines that exceed double and
    // extended range.
    for (const auto& Case : Cases) {
        State.SetFromValue(7);
        EXPECT_EQ(Typed(Case.Text), Case.Shown) << Case.Name;
        if (State.Error()) {
            EXPECT_EQ(State.FromValue(), 7) << Case.Name;
        }
        EXPECT_TRUE(std::isfinite(State.FromValue())) << Case.Name;
    }
}

// Composite units keep their own reader, in which numbers side by side are the parts.
TEST_F(ConversionsTest, CompositePartsSideBySideStillRead) {
    Distance(FeetInches(), qor::edtInches);
    // In the composite unit, "5 3" is 5 ft 3 in = 63 in. The same text is an error in plain
    // inches.
    EXPECT_EQ(Typed("5 3"), "63.0000");
    EXPECT_EQ(Typed("5 ft 3 in"), "63.0000");
    // 5 ft 3 1/2 in = 60 + 3.5 = 63.5 in.
    EXPECT_EQ(Typed("5 ft 3 1/2 in"), "63.5000");
}

// Kept on purpose: while an expression is being typed its trailing operator waits for its operand, so
// "2*" reads as 2 and the result does not flash an error at every operator key. A finished "2*" converts
// the same; the tokenizer drops trailing operators before it reads.
TEST_F(ConversionsTest, ATrailingOperatorReadsAsTheValueBeforeIt) {
    Distance(qor::edtMetres, qor::edtMetres);
    EXPECT_EQ(Typed("2*"), "2.0000");
    // The trailing "+" is dropped, so 2*3 gives 6 and no error is set.
    EXPECT_EQ(Typed("2*3+"), "6.0000");
    EXPECT_FALSE(State.Error());
}

TEST_F(ConversionsTest, ScaleMultipliesByToOverFrom) {
    Distance(qor::edtMetres, qor::edtMetres);
    State.SetScaleFrom(1);
    // The scale multiplies by To/From, here 87/1.
    State.SetScaleTo(87);
    State.Convert();
    EXPECT_DOUBLE_EQ(State.ToValue(), 87);
    State.SetScaleFrom(0); // counts as 1, never a division by 0
    State.Convert();
    EXPECT_DOUBLE_EQ(State.ToValue(), 87);
    State.SwapValues();
    // The swap exchanges the stored sides, so the 0 typed earlier is kept as 0 on the to side. It
    // only counts as 1 when a conversion runs.
    EXPECT_EQ(State.ScaleFrom(), 87);
    EXPECT_EQ(State.ScaleTo(), 0);
}

// A scale field's text, as typed so far, gives its side the way leaving the field will.
TEST(ConversionsRules, AScaleSideIsAWholeNumberHeldToTheRange) {
    // The row "the largest" expects "100" to give MaxScale, so the test holds only while MaxScale
    // is 100, which fits the three digits ScaleDigits asserts.
    constexpr int Most = TConversionState::MaxScale;
    static_assert(TConversionState::ScaleDigits == 3, "the spins are as wide as the largest side");
    const struct {
        const char* Name;
        const char* Text;
        int Side;
    } Rows[] = {
        {"a side", "7", 7},
        {"between blanks", " 12\t", 12},
        {"the largest", "100", Most},
        {"too large", "250", Most},
        {"far too large", "99999999999", Most},
        {"zero", "0", TConversionState::MinScale},
        {"negative", "-3", TConversionState::MinScale},
        {"far too negative", "-99999999999", TConversionState::MinScale},
        {"empty keeps the side", "", 5},
        {"blanks keep the side", "  ", 5},
        {"a word keeps the side", "ab", 5},
        {"digits and more keep the side", "5x", 5},
        {"a decimal keeps the side", "2.5", 5},
        {"two numbers keep the side", "1 2", 5},
    };
    // 5 is the side before the text. Texts that are not a single whole number return it unchanged,
    // and out-of-range numbers, even ones past int, are clamped to MinScale or MaxScale.
    for (const auto& Row : Rows)
        EXPECT_EQ(TConversionState::ReadScale(Row.Text, 5), Row.Side) << Row.Name;
}

TEST_F(ConversionsTest, AFailingConversionShowsTheErrorAndKeepsTheLastResult) {
    State.SetMeasurement(qor::ectFuelConsumption);
    State.SetFromUnit(qor::eftLitresPer100Kilometres);
    State.SetToUnit(qor::eftMilesPerGallonUS);
    EXPECT_NE(Typed("5"), TConversionState::ErrorText);
    const double Last = State.ToValue();
    // Zero litres per 100 km has no miles-per-gallon value, so the conversion fails. The result
    // shows the error while ToValue keeps the value from "5".
    EXPECT_EQ(Typed("0"), TConversionState::ErrorText);
    EXPECT_EQ(State.ToValue(), Last);
}

TEST_F(ConversionsTest, TheResultAloneIsCopiedAsShownOrWithEveryDigit) {
    // Grouping is switched on so the shown copy can differ from the full-precision copy.
    Formatter.FloatSettings()->SetShowThousands(true);
    const int Metres = qor::edtMetres;
    const struct {
        const char* Name;
        int From;
        int To;
        const char* Typed;
        const char* Shown;
        const char* Full;
    } Cases[] = {
        {"a plain result", qor::edtFeet, Metres, "1", "0.3048", "0.3048"},
        {"digits beyond the decimals", Metres, Metres, "1/3", "0.3333", "0.333333333333333"},
        {"grouping only where shown", qor::edtFeet, qor::edtInches, "5280000", "63,360,000.0000", "63360000"},
        {"a tiny value in the scientific form", Metres, Metres, "0.000000001234", "1.2340E-9", "1.234E-9"},
        {"a huge value in the scientific form", Metres, Metres, "1.5*10^20", "1.5000E+20", "1.5E+20"},
        {"a negative value", Metres, Metres, "-2.5", "-2.5000", "-2.5"},
        {"a composite unit as shown", qor::edtInches, FeetInches(), "62.5", "", ""},
        {"an error copies nothing", Metres, Metres, "2*abc", "", ""},
        {"a blank field copies nothing", Metres, Metres, "", "", ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Distance(Case.From, Case.To);
        Typed(Case.Typed);
        // For a composite to-unit, the Shown and Full columns are unused. Both copies must equal
        // the composite text the field shows.
        if (State.ToIsComposite()) {
            EXPECT_FALSE(State.ToText().empty());
            EXPECT_EQ(State.ResultText(), State.ToText());
            EXPECT_EQ(State.FullPrecisionText(), State.ToText());
            continue;
        }
        EXPECT_EQ(State.ResultText(), Case.Shown);
        EXPECT_EQ(State.FullPrecisionText(), Case.Full);
    }
}

TEST_F(ConversionsTest, TheSpokenResultNamesItsUnitOrSaysTheError) {
    const struct {
        const char* Name;
        int From;
        int To;
        const char* Typed;
        const char* Spoken;
    } Cases[] = {
        {"a result with its unit's name", qor::edtFeet, qor::edtMetres, "12", "3.6576 Metres"},
        {"a composite unit in its parts", qor::edtInches, FeetInches(), "62.5", "5ft 2.5000in Feet / Inches"},
        {"an error as the field shows it", qor::edtFeet, qor::edtMetres, "2*abc",
         TConversionState::ErrorText},
        {"nothing for a blank field", qor::edtFeet, qor::edtMetres, "", ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Distance(Case.From, Case.To);
        Typed(Case.Typed);
        EXPECT_EQ(State.SpokenResult(), Case.Spoken);
    }
}

TEST_F(ConversionsTest, TheConversionLineIsWrittenOnlyForAResult) {
    const struct {
        const char* Name;
        qor::TQORMeasurement Measurement;
        int From;
        int To;
        bool Difference;
        const char* Typed;
        const char* Line;
    } Cases[] = {
        {"a result", ectDistance, qor::edtFeet, qor::edtMetres, false, "10", "10 Feet = 3.0480 Metres"},
        {"an error writes nothing", ectDistance, qor::edtFeet, qor::edtMetres, false, "2+*3", ""},
        {"a blank field writes nothing", ectDistance, qor::edtFeet, qor::edtMetres, false, " ", ""},
        {"a failed conversion writes nothing", qor::ectFuelConsumption, qor::eftLitresPer100Kilometres,
         qor::eftMilesPerGallonUS, false, "0", ""},
        {"a temperature difference says so", qor::ectTemperature, qor::ettCelsius, qor::ettFahrenheit, true,
         "10", "10 Celsius difference = 18.0000 Fahrenheit difference"},
        {"a difference of distances is their plain conversion", ectDistance, qor::edtFeet, qor::edtMetres,
         true, "10", "10 Feet = 3.0480 Metres"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Each case after a good conversion: what was last good never stands in for an error.
        Distance(qor::edtFeet, qor::edtMetres);
        State.SetDifference(false);
        Typed("1");
        State.SetMeasurement(Case.Measurement);
        State.SetFromUnit(Case.From);
        State.SetToUnit(Case.To);
        State.SetDifference(Case.Difference);
        Typed(Case.Typed);
        // The line starts with the text passed in, "10", not the formatted from text.
        EXPECT_EQ(State.ConversionLine(Case.Typed, qor::utfName), Case.Line);
        // HasResult must be true exactly when a line is written.
        EXPECT_EQ(State.HasResult(), *Case.Line != '\0');
    }
}

} // namespace

} // namespace revizu::test

namespace revizu::test {

namespace {

class QuickFindTest : public ConversionsTest {
protected:
    // Readers is declared after the base, so it is constructed after the Converter and Calculator
    // it uses.
    TQuantityReaders Readers{Converter, Calculator};
    // Choices carries the user's picks for names that fit several units. Empty means nothing has
    // been chosen.
    TQuickFind Find(std::string_view Text, std::span<const qor::TQORNameChoice> Choices = {}) {
        return QuickFind(Readers, Text, Choices);
    }
};

// Conversions read as the command line's convert reads them: a value against its unit, feet and inches
// with their marks, a value of several parts, arithmetic with units.
TEST_F(QuickFindTest, AConversionReadsAsTyped) {
    const struct {
        const char* Text;
        qor::TQORUnitRef To;
        const char* Answer;
    } Cases[] = {
        {"5 ft in cm", {ectDistance, qor::edtCentimetres}, "5 Feet = 152.4000 Centimetres"},
        {"5ft in cm", {ectDistance, qor::edtCentimetres}, "5 Feet = 152.4000 Centimetres"},
        {"5'10\" in cm", {ectDistance, qor::edtCentimetres}, "5'10\" = 177.8000 Centimetres"},
        {"5 ft 3 in in cm", {ectDistance, qor::edtCentimetres}, "5 ft 3 in = 160.0200 Centimetres"},
        {"60 mph * 2 h in km", {ectDistance, qor::edtKilometres}, "60 mph * 2 h = 193.1213 Kilometres"},
    };
    for (const auto& Case : Cases) {
        const TQuickFind Found = Find(Case.Text);
        // ASSERT stops at the first text that does not read as a conversion and prints QuickFind's
        // message.
        ASSERT_EQ(Found.Kind, qfConversion) << Case.Text << ": " << Found.Message;
        EXPECT_EQ(Found.Readings.front().To, Case.To) << Case.Text;
        EXPECT_EQ(QuickAnswerText(Converter, Found.Readings.front()), Case.Answer);
    }
    // Shown on the page: the first unit named, in the target's measurement, or its SI unit.
    EXPECT_EQ(Find("5 ft 3 in in cm").Readings.front().From, (qor::TQORUnitRef{ectDistance, qor::edtFeet}));
    EXPECT_EQ(Find("60 mph * 2 h in km").Readings.front().From,
              (qor::TQORUnitRef{ectDistance, qor::edtMetres}));
}

TEST_F(QuickFindTest, ANameOfSeveralUnitsOffersThemAndTakesTheOneChosen) {
    // Each of these names fits several units, so QuickFind asks for a choice instead of guessing.
    for (const char* Text : {"1 gal in l", "1 cup in ml", "1 ton in kg"}) {
        const TQuickFind Found = Find(Text);
        EXPECT_EQ(Found.Kind, qfChoose) << Text;
        EXPECT_GE(Found.Candidates.size(), 2U) << Text;
    }
    const TQuickFind Gallons = Find("1 gal in l");
    EXPECT_EQ(Gallons.Name, "gal");
    // This relies on candidate 1 being the US gallon in QuickFind's order.
    const qor::TQORNameChoice Choice{.Name = "gal", .Unit = Gallons.Candidates[1]};
    const TQuickFind Chosen = Find("1 gal in l", std::span(&Choice, 1));
    ASSERT_EQ(Chosen.Kind, qfConversion);
    EXPECT_EQ(QuickAnswerText(Converter, Chosen.Readings.front()), "1 Gallons (US) = 3.7854 Litres");
}

TEST_F(QuickFindTest, APairOfSeveralMeasurementsOffersEveryReadingTheLikelierFirst) {
    // C and F fit both temperature and electric charge, so both readings are returned with
    // temperature first. In the second reading, 100 C / 96,485 C per faraday ≈ 0.0010.
    const TQuickFind Found = Find("100 C in F");
    ASSERT_EQ(Found.Kind, qfReadings);
    ASSERT_EQ(Found.Readings.size(), 2U);
    EXPECT_EQ(QuickFindReadingText(Converter, Found.Readings[0]),
              "Temperature: 100 Celsius = 212.0000 Fahrenheit");
    EXPECT_EQ(QuickFindReadingText(Converter, Found.Readings[1]),
              "Electric Charge: 100 Coulombs = 0.0010 Faradays");
}

TEST_F(QuickFindTest, AConversionThatDoesNotReadSaysWhy) {
    const TQuickFind Found = Find("5 ft in kg");
    EXPECT_EQ(Found.Kind, qfRefused);
    EXPECT_EQ(Found.Message, "cannot convert 5 ft (length) to kg (mass)");
}

TEST_F(QuickFindTest, AUnitIsFoundInAnyMeasurementAndSeveralAreListed) {
    EXPECT_EQ(Find("furlong").Kind, qfUnit);
    EXPECT_EQ(Find("furlong").From, (qor::TQORUnitRef{ectDistance, qor::edtFurlongs}));
    EXPECT_EQ(QuickFindUnitText(Converter, Find("furlong").From), "Furlongs (Distance (Length))");
    const TQuickFind Nautical = Find("nmi");
    EXPECT_EQ(Nautical.Kind, qfCandidates);
    EXPECT_GE(Nautical.Candidates.size(), 2U);
    // A very short name may fit many units, but the list never exceeds QuickFindMaxCandidates.
    EXPECT_LE(Find("e").Candidates.size(), QuickFindMaxCandidates);
    EXPECT_EQ(Find("qqqq").Kind, qfNothing);
    EXPECT_EQ(Find("   ").Kind, qfNothing);
    // Names of several words are names, also where a word of them divides conversions.
    EXPECT_EQ(Find("nautical mile").Kind, qfCandidates);
    // "to" separates conversions, yet "Sun to Mars" is still read as a single unit name.
    EXPECT_EQ(Find("Sun to Mars").Kind, qfUnit);
}

} // namespace

} // namespace revizu::test
