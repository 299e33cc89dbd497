// The quantity reader: quantities typed with their units, read into SI values and dimensions, and the
// errors of texts that are not quantities.
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Conversion.Expression.h"
#include "QOR.Conversion.Temperature.h"
#include "QOR.Formatters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qor {
namespace {

using namespace dimensions;

// Members initialise in declaration order, and Matcher and Reader take references to members
// declared before them, so reordering these fields would hand them unconstructed objects. The
// comma separator lets "1,500 m" read as 1500.
class QuantityReader : public testing::Test {
protected:
    QuantityReader() { Settings.ThousandSeparator = ","; }

    TQORUnitConversion Converter;
    TQORUnitMatcher Matcher{Converter};
    TFormatSettings Settings;
    TQORQuantityReader Reader{Converter, Matcher, Settings};

    // The check divides Actual by Expected, so the tolerance is relative: 5 ft = 1.524 m must
    // match to about 1.5e-12 m. Every expected value passed here must be non-zero.
    static void ExpectValue(long double Expected, long double Actual, const std::string& Text) {
        EXPECT_NEAR(static_cast<double>(Actual / Expected), 1.0, 1e-12) << Text;
    }
};

// Value is compared in SI base units, and Dimension is compared exactly, so a right number with a
// wrong dimension still fails.
struct TQuantityCase {
    const char* Text;
    long double Value; // in SI units
    TQORDimension Dimension;
};

// Worked row: "2 st 3 lb 4 oz" is 2 × 224 + 3 × 16 + 4 = 500 oz, times the pound over 16. "1 kg/m
// s" reads as kg/(m·s), because juxtaposition binds before the slash.
TEST_F(QuantityReader, ReadsQuantitiesWithTheirUnits) {
    const TQuantityCase Cases[] = {
        // A number and a unit, with or without a blank.
        {"5 ft", 5 * 0.3048L, Length},
        {"5ft", 5 * 0.3048L, Length},
        {"2.5e3 m", 2500, Length},
        {"1,500 m", 1500, Length},
        // Parts side by side add up; ' and " are feet and inches.
        {"5 ft 3 in", 63 * 0.0254L, Length},
        {"5'10\"", 70 * 0.0254L, Length},
        {"1 h 36 min", 96 * 60, Time},
        {"2 st 3 lb 4 oz", (2 * 14 * 16 + 3 * 16 + 4) * 0.45359237L / 16, Mass},
        {"-5 ft 3 in", -63 * 0.0254L, Length},
        // Arithmetic.
        {"5 ft + 3 in", 63 * 0.0254L, Length},
        {"5 ft - 30 cm", 5 * 0.3048L - 0.3L, Length},
        {"60 mph * 2 h", 120 * 1609.344L, Length},
        {"3 m / 2 s", 1.5L, Velocity},
        {"(1 + 2) m", 3, Length},
        {"2 (3 ft)", 6 * 0.3048L, Length},
        {"10 m^2", 10, Area},
        {"10 m²", 10, Area},
        {"2 sq ft", 2 * 0.3048L * 0.3048L, Area},
        {"1 cu ft", 0.3048L * 0.3048L * 0.3048L, Volume},
        {"9.80665 m/s2", 9.80665L, Acceleration},
        {"1 kg m/s^2", 1, Force},
        // What sits side by side binds tighter than a division.
        {"1 kg/m s", 1, Mass / (Length * Time)},
        {"1 J per kg K", 1, Energy / (Mass * Temperature)},
        // Units side by side multiply; a bare unit is one of it.
        {"1 N m", 1, Energy},
        {"ft*lbf", 0.3048L * 0.45359237L * 9.80665L, Energy},
        {"1 kW h", 3.6e6L, Energy},
        {"furlong/fortnight", 201.168L / (14 * 86400), Velocity},
        // Numbers: fractions written without blanks, mixed numbers.
        {"3/8 in", 0.375L * 0.0254L, Length},
        {"1 1/2 in", 1.5L * 0.0254L, Length},
        {"2^10", 1024, None},
        {"2^0.5", std::sqrt(2.0L), None},
        {"pi rad", std::numbers::pi_v<long double>, Angle},
        // Times with colons.
        {"12:30:15", 12 * 3600 + 30 * 60 + 15, Time},
        {"1:30", 90 * 60, Time},
        {"1:30 + 15 min", 105 * 60, Time},
        // Degrees, minutes and seconds of arc.
        {"10° 30'", 10.5L * std::numbers::pi_v<long double> / 180, Angle},
        // Symbols in general use keep their case inside expressions.
        {"2 MJ", 2e6L, Energy},
        {"2 mJ", 2e-3L, Energy},
        {"1 min", 60, Time},
        {"1 s", 1, Time},
        {"1 m", 1, Length},
        {"1 g", 1e-3L, Mass},
        {"1 L", 1e-3L, Volume},
        // Names of several words, with their brackets.
        {"2 nautical miles (UK)", 2 * 6080 * 0.3048L, Length},
        {"1 light year", 9460730472580800, Length},
    };
    // ASSERT stops the whole test at the first row that fails to read, so later rows go unchecked
    // until that one passes. It also guards the dereference of Quantity below.
    for (const TQuantityCase& Case : Cases) {
        const TQORQuantityRead Read = Reader.Read(Case.Text);
        ASSERT_TRUE(Read.Ok()) << Case.Text << ": " << Read.Error.Message;
        ASSERT_TRUE(Read.Quantity) << Case.Text;
        ExpectValue(Case.Value, Read.Quantity->Value, Case.Text);
        EXPECT_EQ(Read.Quantity->Dimension, Case.Dimension)
            << Case.Text << ": " << QORDimensionWords(Read.Quantity->Dimension);
    }
}

// Status is the error class and Message is the exact text the reader must produce.
struct TErrorCase {
    const char* Text;
    TQORReadStatus Status;
    const char* Message;
};

// Messages are compared character for character, so any change in the reader's wording must be
// mirrored here. A refused text must also leave Quantity empty.
TEST_F(QuantityReader, RefusesWhatIsNotAQuantity) {
    const TErrorCase Cases[] = {
        {"5 ft + 3 kg", ersDimensions, "cannot add \"3 kg\" (mass) to \"5 ft\" (length)"},
        {"5 ft 3", ersSyntax, "\"3\" has no unit"},
        {"5 3 ft", ersSyntax, "two numbers side by side: \"5 3\""},
        {"5 fot", ersUnknownUnit, "no unit is called \"fot\": did you mean ft?"},
        {"1 gal + 2 l", ersAmbiguousUnit, "\"gal\" names 4 units of different sizes: choose one"},
        {"100 °C + 5 K", ersNotPlainFactor,
         "\"°C\" is a scale with its own zero: it stands only alone with one number (100 °C in °F); to "
         "calculate, use kelvin (K), or the Difference switch for temperature differences"},
        {"5 USD + 3 EUR", ersNotPlainFactor,
         "\"USD\" has a rate of the day: it stands only alone with one number (100 USD in EUR)"},
        {"5 m / 0", ersMath, "division by zero: \"0\" is 0"},
        {"5 m / (2 s - 2 s)", ersMath, "division by zero: \"(2 s - 2 s)\" is 0"},
        {"2 m^0.5", ersMath, "a unit's power must be a whole number: \"m^0.5\""},
        {"(5 m", ersSyntax, "a bracket is not closed"},
        {"5 m)", ersSyntax, "a bracket closes that was not opened"},
        {"5 m +", ersSyntax, "something is missing at the end"},
        {"1:75", ersSyntax, "in \"1:75\", a part after a colon is more than its larger part holds"},
        {"", ersSyntax, "nothing to read"},
    };
    // EXPECT rather than ASSERT is used here, so every failing row is reported in a single run.
    for (const TErrorCase& Case : Cases) {
        const TQORQuantityRead Read = Reader.Read(Case.Text);
        EXPECT_EQ(Read.Error.Status, Case.Status) << Case.Text << ": " << Read.Error.Message;
        EXPECT_EQ(Read.Error.Message, Case.Message) << Case.Text;
        EXPECT_FALSE(Read.Quantity) << Case.Text;
    }
}

// A scale with its own zero, read alone with one number, comes back in Whole as a unit and raw
// value, not as an SI Quantity. With the Intervals option the degrees become differences: 10 °C +
// 9 °F is 10 + 9 × 5/9 = 15 K.
TEST_F(QuantityReader, ReadsOneNumberInAUnitWithoutPlainFactorAsAWholeValue) {
    const TQORQuantityRead Read = Reader.Read("-40 °C");
    ASSERT_TRUE(Read.Ok()) << Read.Error.Message;
    ASSERT_TRUE(Read.Whole);
    EXPECT_EQ(Read.Whole->Unit, (TQORUnitRef{ectTemperature, ettCelsius}));
    EXPECT_EQ(Read.Whole->Value, -40);
    EXPECT_FALSE(Read.Quantity);
    // As a difference the degree is a plain factor.
    Reader.SetOptions({.Intervals = true});
    const TQORQuantityRead Interval = Reader.Read("10 °C + 9 °F");
    ASSERT_TRUE(Interval.Ok()) << Interval.Error.Message;
    ExpectValue(15, Interval.Quantity->Value, "10 °C + 9 °F");
}

// FirstUnit records the measurement of the first unit read, here velocity from mph, even though
// the product is a length. A text of bare numbers reports HasUnits as false.
TEST_F(QuantityReader, NamesTheFirstUnit) {
    const TQORQuantityRead Read = Reader.Read("60 mph * 2 h");
    ASSERT_TRUE(Read.FirstUnit);
    EXPECT_EQ(Read.FirstUnit->Measurement, ectVelocity);
    EXPECT_FALSE(Reader.Read("2 * 3").HasUnits);
}

} // namespace
} // namespace qor
