// Public members that take a measurement number check it: a number outside the catalogue raises the
// converter's "List index out of bounds (n)" instead of reading beyond a table.
#include "QOR.Conversion.Catalogue.h"
#include "QOR.Conversion.Components.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qor {
namespace {

// One public member call that takes a measurement number; Name becomes the test name.
struct TIndexCase {
    const char* Name;
    std::function<void(const TQORUnitConversion&, TQORMeasurement)> Call;
};

class MeasurementOutOfBounds : public testing::TestWithParam<TIndexCase> {};

// Tries just below the range, just past the last measurement and far beyond. Reaching ADD_FAILURE
// means the call returned instead of throwing.
TEST_P(MeasurementOutOfBounds, RaisesTheListIndexError) {
    const TQORUnitConversion Converter;
    for (const int Measurement : {-1, QORMeasurementCount, 1000000}) {
        try {
            GetParam().Call(Converter, static_cast<TQORMeasurement>(Measurement));
            ADD_FAILURE() << Measurement << ": no error";
        } catch (const Exception& Error) {
            // The message carries the number as given, so -1 gives "List index out of bounds
            // (-1)".
            EXPECT_EQ(Error.what(), "List index out of bounds (" + std::to_string(Measurement) + ")");
        }
    }
}

// One case per checked member; adding a member that takes a measurement means adding a case here.
INSTANTIATE_TEST_SUITE_P(
    Members, MeasurementOutOfBounds,
    testing::Values(TIndexCase{"CreateConversion",
                               [](const TQORUnitConversion&, TQORMeasurement M) { QORCreateConversion(M); }},
                    TIndexCase{"MeasurementName", [](const TQORUnitConversion& C,
                                                     TQORMeasurement M) { C.GetMeasurementName(M); }},
                    TIndexCase{"MeasurementNameInLanguage",
                               [](const TQORUnitConversion& C, TQORMeasurement M) {
                                   C.GetMeasurementName(M, elEnglishUS);
                               }},
                    TIndexCase{"ConversionClass",
                               [](const TQORUnitConversion& C, TQORMeasurement M) { C.ConversionClass(M); }},
                    TIndexCase{"UnitRows", [](const TQORUnitConversion& C,
                                              TQORMeasurement M) { C.GetUnitRows(M, true); }},
                    TIndexCase{"CompositeValue",
                               [](const TQORUnitConversion& C, TQORMeasurement M) {
                                   double Value = 0;
                                   // The unit number and text are ones that parse for a valid
                                   // measurement, so the only thing wrong is the measurement.
                                   C.TryCompositeStrToValue(M, 104, "5 6", Value);
                               }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// DoConversion does not throw on a bad measurement; it returns 0.
TEST(MeasurementOutOfBounds, DoConversionGivesZero) {
    const TQORUnitConversion Converter;
    EXPECT_EQ(Converter.DoConversion(QORMeasurementCount, 0, 1, 5), 0);
    EXPECT_EQ(Converter.DoConversion(-1, 0, 1, 5), 0);
}

} // namespace
} // namespace qor
