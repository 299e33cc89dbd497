// Integrity of every registered measurement table, walked from the catalogue: adding a measurement adds
// its cases here by itself.
#include "ExampleRates.h"
#include "QOR.Conversion.Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace qor {
namespace {

// Relative tolerance for the round-trip test, about 45 times double's epsilon; it is always
// multiplied by a per-value Scale, never used alone.
constexpr double RoundTripTolerance = 1e-14;

// Test names may hold only letters, digits and underscores, so every other character of the
// catalogue name is dropped; a name like "Fuel (US)" would become "FuelUS". Two rows whose names
// differ only in dropped characters would get the same name, which gtest rejects.
std::string MeasurementTestName(const testing::TestParamInfo<TQORCatalogueRow>& Info) {
    std::string Name;
    for (char C : Info.param.Name) {
        // The cast keeps bytes of multi-byte UTF-8 text from reaching isalnum as negative values,
        // which is undefined.
        if (std::isalnum(static_cast<unsigned char>(C))) {
            Name += C;
        }
    }
    return Name;
}

// Each catalogue row gets a fresh conversion object from SetUp, so a language or value set by one
// test never reaches another.
class RegisteredMeasurement : public testing::TestWithParam<TQORCatalogueRow> {
protected:
    void SetUp() override {
        Conversion = QORCreateConversion(GetParam().Measurement);
        // Currencies are sized by a day's rates: the tests give them some.
        if (GetParam().Measurement == ectCurrency) {
            // The downcast relies on QORCreateConversion returning a TQORCurrencyConversion for
            // ectCurrency.
            static_cast<TQORCurrencyConversion&>(*Conversion).SetRates(test::EveryCurrencyRates());
        }
    }
    std::unique_ptr<TQORBaseConversion> Conversion;
};

TEST_P(RegisteredMeasurement, HasTheCatalogueCountsAndDenseUnitNumbers) {
    const TQORUnitTable& Table = Conversion->Table();
    EXPECT_EQ(static_cast<int>(Table.Rows.size()), GetParam().Simple);
    EXPECT_EQ(static_cast<int>(Table.Composites.size()), GetParam().Composite);
    EXPECT_EQ(Conversion->NoUnits(), GetParam().Simple + GetParam().Composite);
    EXPECT_TRUE(QORUnitsDense(Table.Rows));
    EXPECT_TRUE(QORUnitsDense(Table.Composites));
    // ASSERT rather than EXPECT, because the next lines index Rows with Held and must not run when
    // it is out of range.
    ASSERT_GE(Table.Held, 0);
    ASSERT_LT(Table.Held, GetParam().Simple);
    const TQORUnitRow& Held = Table.Rows[static_cast<size_t>(Table.Held)];
    EXPECT_EQ(Held.Factor, 1.0L);
    EXPECT_EQ(Held.Rule, nullptr);
}

// The language is switched to US and back inside the loop, so UnitName is read in both languages
// for every row. A row with an empty USName must show its international name in US English.
TEST_P(RegisteredMeasurement, NamesAreUniqueAndPresentInBothEnglishLanguages) {
    std::set<std::string> International;
    std::set<std::string> US;
    for (const TQORUnitRow& Row : Conversion->Table().Rows) {
        SCOPED_TRACE(Row.Name);
        EXPECT_FALSE(Row.Name.empty());
        EXPECT_TRUE(International.insert(std::string(Row.Name)).second) << "duplicate name";
        Conversion->SetLanguage(elEnglishUS);
        const std::string USName = Conversion->UnitName(Row.Unit);
        EXPECT_EQ(USName, Row.USName.empty() ? Row.Name : Row.USName);
        EXPECT_TRUE(US.insert(USName).second) << "duplicate US name";
        Conversion->SetLanguage(elEnglishInt);
        EXPECT_EQ(Conversion->UnitName(Row.Unit), Row.Name);
        EXPECT_EQ(Conversion->UnitAbbrev(Row.Unit), Row.Abbrev);
    }
}

// Each value is set in the row's unit and then read back through the held value, checking that
// each unit's way in and way out undo each other.
TEST_P(RegisteredMeasurement, EveryUnitRoundTripsThroughTheHeldValue) {
    for (const TQORUnitRow& Row : Conversion->Table().Rows) {
        for (double Value : {1.0, -2.5, 1234.5678}) {
            SCOPED_TRACE(std::string(Row.Name) + " " + std::to_string(Value));
            Conversion->SetUnitValue(Value, Row.Unit);
            // The held value is a double: an affine scale near its zero (1 °C held as 274.15 K) can only be
            // as precise as the held value read in the unit.
            const long double Factor = Row.Factor == QORDataFactor
                                           ? Conversion->ConvertUnits(1, Row.Unit, Conversion->Table().Held)
                                           : Row.Factor;
            // Scale is the larger of the value and the held value read in the row's unit. For
            // example, with Value 1 and a held value of 274.15 units, the tolerance is 274.15e-14,
            // about 2.7e-12.
            const double Scale =
                std::max(std::fabs(Value), std::fabs(Conversion->Value() / static_cast<double>(Factor)));
            EXPECT_NEAR(Conversion->GetUnitValue(Row.Unit), Value, Scale * RoundTripTolerance);
            // Converting a unit to itself must also return the value within the same tolerance.
            EXPECT_NEAR(Conversion->ConvertUnits(Value, Row.Unit, Row.Unit), Value,
                        Scale * RoundTripTolerance);
        }
    }
}

// A composite's name is its parts' names joined by " / ", and its simple unit is its first part.
TEST_P(RegisteredMeasurement, CompositesNameTheirPartsJoined) {
    const TQORUnitTable& Table = Conversion->Table();
    for (const TQORCompositeRow& Composite : Table.Composites) {
        // Composite unit numbers follow all the simple ones. With 100 simple rows, a composite
        // whose Unit is 4 is number 104.
        const int Number = static_cast<int>(Table.Rows.size()) + Composite.Unit;
        std::string Expected;
        for (int I = 0; I < QORCompositePartCount(Composite); ++I) {
            Expected += (I > 0 ? " / " : "") + Conversion->UnitName(Composite.Parts[static_cast<size_t>(I)]);
        }
        EXPECT_EQ(Conversion->UnitName(Number), Expected);
        EXPECT_EQ(Conversion->SimpleUnitFor(Number), Composite.Parts[0]);
    }
}

// One instance per catalogue row, so a newly registered measurement is tested without listing it
// here.
INSTANTIATE_TEST_SUITE_P(Catalogue, RegisteredMeasurement, testing::ValuesIn(QORCatalogue()),
                         MeasurementTestName);

TEST(Catalogue, ListsTheThirtyNineMeasurementsInOrder) {
    ASSERT_EQ(static_cast<int>(QORCatalogue().size()), QORMeasurementCount);
    int Simple = 0;
    int Composite = 0;
    for (int I = 0; I < QORMeasurementCount; ++I) {
        // The position in the catalogue must equal the measurement number, so QORCatalogue()[M] is
        // the row for M.
        EXPECT_EQ(QORCatalogue()[static_cast<size_t>(I)].Measurement, I);
        Simple += QORCatalogue()[static_cast<size_t>(I)].Simple;
        Composite += QORCatalogue()[static_cast<size_t>(I)].Composite;
    }
    EXPECT_EQ(Simple, 1030);
    EXPECT_EQ(Composite, 10);
}

} // namespace
} // namespace qor
