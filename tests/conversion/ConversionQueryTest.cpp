// Conversions typed as one text ("5 ft in cm", "100 C in F", "60 mph * 2 h in km"): how the text divides,
// which readings it has and in what order, and why a text has none.
#include "QOR.Conversion.AngleSize.h"
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.ElectricCharge.h"
#include "QOR.Conversion.Energy.h"
#include "QOR.Conversion.Query.h"
#include "QOR.Conversion.Temperature.h"
#include "QOR.Conversion.Volume.h"
#include "QOR.Formatters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qor {
namespace {

// Members are initialized in declaration order, and each later member is built from earlier ones:
// Matcher from Converter, Reader from Converter, Matcher and Settings, and Conversions from
// Reader. Reordering the declarations would hand a member an object that has not been constructed
// yet.
class ConversionQuery : public testing::Test {
protected:
    // This body runs after every member exists, and it is the only setting the fixture assigns,
    // for every test in it.
    ConversionQuery() { Settings.ThousandSeparator = ","; }

    // Every test reads through the one Conversions object, so options set on Reader apply to each
    // later Read in the same test, as the ambiguity test relies on.
    TQORConversionQuery Read(std::string_view Text) const { return Conversions.Read(Text); }

    TQORUnitConversion Converter;
    TQORUnitMatcher Matcher{Converter};
    TFormatSettings Settings;
    TQORQuantityReader Reader{Converter, Matcher, Settings};
    TQORConversionReader Conversions{Reader};
};

// Describes one text that must give exactly one reading. Result is compared as a ratio, so it is
// expressed in the unit named by To.
struct TReadingCase {
    const char* Text;
    TQORUnitRef To;
    long double Result;
    const char* Quantity; // the quantity's text as the reading keeps it
};

TEST_F(ConversionQuery, ReadsAQuantityAndItsTarget) {
    const TReadingCase Cases[] = {
        {"5 ft in cm", {ectDistance, edtCentimetres}, 152.4L, "5"},
        {"5ft in cm", {ectDistance, edtCentimetres}, 152.4L, "5"},
        {"5ft to cm", {ectDistance, edtCentimetres}, 152.4L, "5"},
        {"5 ft -> cm", {ectDistance, edtCentimetres}, 152.4L, "5"},
        {"5'10\" in cm", {ectDistance, edtCentimetres}, 177.8L, "5'10\""},
        {"5 ft 3 in in cm", {ectDistance, edtCentimetres}, 160.02L, "5 ft 3 in"},
        {"5 in in cm", {ectDistance, edtCentimetres}, 12.7L, "5"},
        {"2 square feet square metres", {ectArea, 0}, 2 * 0.3048L * 0.3048L, "2"},
        {"100 °C in °F", {ectTemperature, ettFahrenheit}, 212, "100"},
        {"60 mph * 2 h in km", {ectDistance, edtKilometres}, 193.12128L, "60 mph * 2 h"},
        {"1 ft*lbf in J", {ectEnergy, eetJoules}, 0.3048L * 0.45359237L * 9.80665L, "1 ft*lbf"},
        {"1 h 36 min in min", {ectTime, 0}, 96, "1 h 36 min"},
    };
    for (const TReadingCase& Case : Cases) {
        const TQORConversionQuery Query = Read(Case.Text);
        // ASSERT leaves the whole test at the first text that does not give exactly one reading,
        // so the cases after it are not reached in that run.
        ASSERT_EQ(Query.Readings.size(), 1u) << Case.Text << ": " << Query.Error.Message;
        const TQORConversionReading& Reading = Query.Readings.front();
        // The target is left unchecked only for {ectTime, 0}. {ectArea, 0} has another
        // measurement, so it is compared exactly like every other case.
        if (Case.To.Unit != 0 || Case.To.Measurement != ectTime) {
            EXPECT_EQ(Reading.To, Case.To) << Case.Text;
        }
        // Comparing the ratio with 1 makes the tolerance relative. For 5 ft the expected 152.4 cm
        // allows about 1.5e-10 cm either way, whatever the size of the result.
        EXPECT_NEAR(static_cast<double>(Reading.Result / Case.Result), 1.0, 1e-12) << Case.Text;
        // A quantity in one unit keeps only its number ("5" for "5 ft"). A quantity of several
        // parts or a product keeps its whole text, units included.
        EXPECT_EQ(Reading.Quantity, Case.Quantity) << Case.Text;
    }
}

TEST_F(ConversionQuery, OffersEveryReadingOfAPairTheLikelierFirst) {
    // C and F are the symbols of Celsius and Fahrenheit without their degree sign, and the catalogue's
    // abbreviations of the coulomb and the faraday.
    const TQORConversionQuery Query = Read("100 C in F");
    // Both pairs fit, so both readings come back, and the temperature reading is first. Only the
    // units of the charge reading are checked, not its Result.
    ASSERT_EQ(Query.Readings.size(), 2u) << Query.Error.Message;
    EXPECT_EQ(Query.Readings[0].From, (TQORUnitRef{ectTemperature, ettCelsius}));
    EXPECT_EQ(Query.Readings[0].To, (TQORUnitRef{ectTemperature, ettFahrenheit}));
    EXPECT_NEAR(static_cast<double>(Query.Readings[0].Result), 212, 1e-12);
    EXPECT_EQ(Query.Readings[1].From, (TQORUnitRef{ectElectricCharge, eetCoulombs}));
    EXPECT_EQ(Query.Readings[1].To, (TQORUnitRef{ectElectricCharge, eetFaradays}));
}

TEST_F(ConversionQuery, AsksWhichUnitAnAmbiguousNameMeansAndTakesTheChoice) {
    const TQORConversionQuery Query = Read("1 gal in l");
    // An ambiguous name yields no reading at all. Instead, Error names the word and lists the
    // units it may mean.
    ASSERT_TRUE(Query.Readings.empty());
    EXPECT_EQ(Query.Error.Status, ersAmbiguousUnit);
    EXPECT_EQ(Query.Error.Name, "gal");
    ASSERT_EQ(Query.Error.Candidates.size(), 4u);
    const TQORNameChoice Choice{.Name = "gal", .Unit = Query.Error.Candidates[1]}; // Gallons (US)
    // The span does not own Choice. Choice lives until the end of the test, so it is still valid
    // for the second Read.
    Reader.SetOptions({.Choices = std::span(&Choice, 1)});
    const TQORConversionQuery Chosen = Read("1 gal in l");
    ASSERT_EQ(Chosen.Readings.size(), 1u) << Chosen.Error.Message;
    // One US gallon is exactly 3.785411784 litres, so this passes only if the candidate at index 1
    // is the US gallon.
    EXPECT_NEAR(static_cast<double>(Chosen.Readings.front().Result), 3.785411784, 1e-12);
}

TEST_F(ConversionQuery, TakesTheReciprocalOnlyForAQuotient) {
    // A speed of 12 km/h takes 1/12 h per km, and 60/12 = 5 min per km. Reciprocal records that
    // the value was inverted.
    const TQORConversionQuery Pace = Read("12 km/h in min/km");
    ASSERT_EQ(Pace.Readings.size(), 1u) << Pace.Error.Message;
    EXPECT_TRUE(Pace.Readings.front().Reciprocal);
    EXPECT_NEAR(static_cast<double>(Pace.Readings.front().Result), 5, 1e-12);
    // The becquerel has the dimension 1/s, but it is a single unit rather than a quotient, so
    // seconds are not offered as its reciprocal.
    EXPECT_TRUE(Read("4 Bq in s").Readings.empty());
}

TEST_F(ConversionQuery, SaysWhyATextHasNoReading) {
    const struct {
        const char* Text;
        TQORReadStatus Status;
        const char* Message;
    } Cases[] = {
        {"5 ft in kg", ersDimensions, "cannot convert 5 ft (length) to kg (mass)"},
        {"1 rpm in m/s", ersDimensions, "cannot convert 1 rpm (angular velocity) to m/s (velocity)"},
        {"1 bit in m", ersDimensions, "cannot convert 1 bit (information) to m (length)"},
        {"5 fot in cm", ersUnknownUnit, "no unit is called \"fot\": did you mean ft?"},
        {"5 ft", ersSyntax, "a conversion needs a quantity and what to convert it into"},
        // Inches and centimetres fit: what does not read is the value.
        {"3 5/2 in cm", ersSyntax, "two numbers side by side: \"3 5\""},
    };
    for (const auto& Case : Cases) {
        const TQORConversionQuery Query = Read(Case.Text);
        EXPECT_TRUE(Query.Readings.empty()) << Case.Text;
        EXPECT_EQ(Query.Error.Status, Case.Status) << Case.Text << ": " << Query.Error.Message;
        EXPECT_EQ(Query.Error.Message, Case.Message) << Case.Text;
    }
}

} // namespace
} // namespace qor
