// The unit converter: conversions by unit number, composite mapping, language and formatter propagation,
// counts and lists.
#include "QOR.Conversion.Catalogue.h"
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Distance.h"
#include "QOR.Formatters.Components.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qor {
namespace {

// One conversion case: Value in unit number From must come back from DoConversion as Expected,
// within the few ulps EXPECT_DOUBLE_EQ allows; Name becomes the generated test name.
struct TConversionCase {
    const char* Name;
    TQORMeasurement Measurement;
    int From;
    int To;
    double Value;
    double Expected;
};

class ConverterCase : public testing::TestWithParam<TConversionCase> {};

// A fresh const converter for each case, so hidden units or a language left by another case cannot
// reach it.
TEST_P(ConverterCase, ConvertsByUnitNumber) {
    const TQORUnitConversion Converter;
    EXPECT_DOUBLE_EQ(
        Converter.DoConversion(GetParam().Measurement, GetParam().From, GetParam().To, GetParam().Value),
        GetParam().Expected);
}

// Names must be unique identifiers. Unit 500 lies past the distance units and is read as metres,
// so 1000 of it give 1 km. A measurement outside 0..QORMeasurementCount-1 makes DoConversion
// return 0, where ConversionClass and GetUnitList throw.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConverterCase,
    testing::Values(
        TConversionCase{"SameCompositeUnitUntouched", ectDistance, 104, 104, 5.5, 5.5},
        TConversionCase{"FeetInchesAreFeet", ectDistance, 104, 0, 1, 0.3048},
        TConversionCase{"FeetToFeetInchesIsFeetToFeet", ectDistance, edtFeet, 104, 2, 2},
        TConversionCase{"NumbersBeyondTheUnitsAreMetres", ectDistance, 500, edtKilometres, 1000, 1},
        TConversionCase{"KilometresToMiles", ectDistance, edtKilometres, edtMiles, 1.609344, 1},
        TConversionCase{"OutsideTheCatalogueGivesZero", static_cast<TQORMeasurement>(QORMeasurementCount), 0,
                        1, 5, 0},
        TConversionCase{"NegativeMeasurementGivesZero", static_cast<TQORMeasurement>(-1), 0, 1, 5, 0},
        TConversionCase{"DayInSeconds", ectTime, 47, 0, 1, 86400},
        TConversionCase{"StoneInPounds", ectMass, 70, 68, 1, 14}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// EXPECT_EQ demands the very same double, so even one rounding step through the unit's factor
// would fail.
TEST(UnitConversion, SameUnitReturnsTheValueWithoutArithmetic) {
    const TQORUnitConversion Converter;
    EXPECT_EQ(Converter.DoConversion(ectDistance, edtPlanckLengths, edtPlanckLengths, 1e300), 1e300);
}

// 1e308 km is 1e311 m, beyond the largest double (about 1.8e308), so the result must be raised as
// EOverflow, not returned as infinity.
TEST(UnitConversion, OverflowRaisesInsteadOfGivingInfinity) {
    const TQORUnitConversion Converter;
    EXPECT_THROW(Converter.DoConversion(ectDistance, edtKilometres, edtMetres, 1e308), EOverflow);
}

TEST(UnitConversion, InvalidMeasurementRaisesForItsObject) {
    const TQORUnitConversion Converter;
    EXPECT_THROW(Converter.ConversionClass(static_cast<TQORMeasurement>(QORMeasurementCount)), Exception);
    EXPECT_THROW(Converter.GetUnitList(static_cast<TQORMeasurement>(-1), true), Exception);
}

// GetNoUnits sums the simple and composite units of every catalogue row and ignores hidden flags.
// Hiding two distance units changes only GetNoHiddenUnits and the lists that leave hidden units
// out.
TEST(UnitConversion, CountsUnitsOfEveryMeasurementAndHiddenComposites) {
    TQORUnitConversion Converter;
    int Expected = 0;
    for (const TQORCatalogueRow& Row : QORCatalogue()) {
        Expected += Row.Simple + Row.Composite;
    }
    EXPECT_EQ(Converter.GetNoUnits(), Expected);
    Converter.ConversionClass(ectDistance)->SetHidden(104, true);
    Converter.ConversionClass(ectDistance)->SetHidden(3, true);
    EXPECT_EQ(Converter.GetNoUnits(), Expected);
    EXPECT_EQ(Converter.GetNoHiddenUnits(), 2);
    // 103 shown plus 2 hidden gives the 105 distance units that the list with hidden units
    // returns.
    EXPECT_EQ(Converter.GetUnitList(ectDistance, false).size(), 103u);
    EXPECT_EQ(Converter.GetAbbrevList(ectDistance, true, false).size(), 105u);
}

// Adding or removing a unit in any table must update this total.
TEST(UnitConversion, CompleteCatalogueHoldsAThousandAndTenUnits) {
    EXPECT_EQ(TQORUnitConversion().GetNoUnits(), 1040);
}

// The list has one entry per measurement, in measurement order, with Object holding the number.
// Names follow the converter's language unless a language is passed.
TEST(UnitConversion, ListsMeasurementsInOrderInItsLanguage) {
    TQORUnitConversion Converter;
    const TQORStringList List = Converter.GetMeasurementList();
    ASSERT_EQ(static_cast<int>(List.size()), Converter.GetNoMeasurements());
    for (int M = 0; M < Converter.GetNoMeasurements(); ++M) {
        EXPECT_EQ(List[static_cast<size_t>(M)].Object, M);
    }
    EXPECT_EQ(List[ectDistance].Text, "Distance (Length)");
    Converter.SetLanguage(elGerman);
    EXPECT_EQ(Converter.GetMeasurementName(ectDistance), "Abstand");
    EXPECT_EQ(Converter.GetMeasurementName(ectDistance, elEnglishInt), "Distance (Length)");
}

// The handler runs only on a real change: elEnglishInt is already the default, so setting it gives
// zero calls. It runs before the objects switch, since they still report elEnglishInt inside it,
// and it may replace the language through its reference.
TEST(UnitConversion, LanguageReachesEveryObjectAfterTheHandler) {
    TQORUnitConversion Converter;
    int Calls = 0;
    Converter.OnLanguageChange = [&](TObject* Sender, TQORLanguage& Language) {
        EXPECT_EQ(Sender, &Converter);
        EXPECT_EQ(Converter.ConversionClass(ectDistance)->Language(), elEnglishInt);
        ++Calls;
        Language = elEnglishUS;
    };
    Converter.SetLanguage(elEnglishInt);
    EXPECT_EQ(Calls, 0);
    Converter.SetLanguage(elGerman);
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(Converter.Language(), elEnglishUS);
    for (int M = 0; M < QORMeasurementCount; ++M) {
        EXPECT_EQ(Converter.ConversionClass(static_cast<TQORMeasurement>(M))->Language(), elEnglishUS);
    }
    // The US spelling shows that the replaced language, not German, reached the unit names.
    EXPECT_EQ(Converter.GetUnitList(ectDistance, true)[0].Text, "Meters");
}

// Each conversion object gets the formatter's float formatter, not the formatter itself. Freeing
// the formatter first must clear every one of these pointers.
TEST(UnitConversion, FormatterReachesEveryObjectAndIsReleasedWhenFreed) {
    TQORUnitConversion Converter;
    auto Formatter = std::make_unique<TQORFormatter>();
    Converter.SetFormatter(Formatter.get());
    EXPECT_EQ(Converter.Formatter(), Formatter.get());
    for (int M = 0; M < QORMeasurementCount; ++M) {
        EXPECT_EQ(Converter.ConversionClass(static_cast<TQORMeasurement>(M))->Formatter(),
                  Formatter->FloatSettings()->FloatFormatter());
    }
    Formatter.reset();
    EXPECT_EQ(Converter.Formatter(), nullptr);
    for (int M = 0; M < QORMeasurementCount; ++M) {
        EXPECT_EQ(Converter.ConversionClass(static_cast<TQORMeasurement>(M))->Formatter(), nullptr);
    }
}

// This is the reverse order of destruction to the test above.
TEST(UnitConversion, ConverterFreedBeforeItsFormatterLeavesItsList) {
    auto Formatter = std::make_unique<TQORFormatter>();
    const TQORFloatFormatter* Float = Formatter->FloatSettings()->FloatFormatter();
    auto Converter = std::make_unique<TQORUnitConversion>();
    Converter->SetFormatter(Formatter.get());
    // Only the addresses are kept, to look them up in the formatter's lists once the objects are gone.
    const TComponent* ConverterAddress = Converter.get();
    std::vector<const TQORBaseClass*> ConversionAddresses;
    for (int M = 0; M < QORMeasurementCount; ++M) {
        ConversionAddresses.push_back(Converter->ConversionClass(static_cast<TQORMeasurement>(M)));
    }
    // ASSERT comes first, so the checks after reset prove an unregistration rather than a
    // registration that never happened.
    ASSERT_TRUE(Formatter->IsRegistered(ConverterAddress));
    for (const TQORBaseClass* Conversion : ConversionAddresses) {
        ASSERT_TRUE(Float->IsRegistered(Conversion));
    }

    Converter.reset();
    EXPECT_FALSE(Formatter->IsRegistered(ConverterAddress));
    for (const TQORBaseClass* Conversion : ConversionAddresses) {
        EXPECT_FALSE(Float->IsRegistered(Conversion));
    }
    // A change notice and the formatter's own destroyed notice reach no freed object (the sanitizer build
    // would report the access).
    Formatter->FloatSettings()->SetDecimalPlaces(2);
    Formatter.reset();
}

} // namespace
} // namespace qor
