// Every measurement, every pair of its unit numbers (composites included), through the converter: a few
// values convert to a finite number or raise one of the documented numeric errors, and the held value of
// the measurement's object is never disturbed.
#include "ExampleRates.h"
#include "QOR.Conversion.Catalogue.h"
#include "QOR.Conversion.Components.h"
#include "QOR.Resources.Math.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>

namespace qor {
namespace {

// The errors a unit rule may raise: the guarded divisions' math error, and the platform's faults for a
// plain division by zero (the rise ratio of 0) and for a result beyond double.
bool DocumentedError(const std::string& Message) {
    static const std::set<std::string> Messages = {GetMathString(emtDivideByZero), SZeroDivide, SOverflow};
    return Messages.contains(Message);
}

std::string MeasurementName(const testing::TestParamInfo<TQORMeasurement>& Info) {
    std::string Name;
    for (char C : QORCatalogue()[static_cast<size_t>(Info.param)].Name) {
        if (std::isalnum(static_cast<unsigned char>(C))) {
            Name += C;
        }
    }
    return Name;
}

class EveryUnitPair : public testing::TestWithParam<TQORMeasurement> {
protected:
    void SetUp() override { QORCurrencyConversion(Converter).SetRates(test::EveryCurrencyRates()); }
    TQORUnitConversion Converter;
};

TEST_P(EveryUnitPair, ConvertsToAFiniteNumberOrADocumentedErrorWithTheHeldValueKept) {
    const TQORMeasurement Measurement = GetParam();
    TQORBaseConversion& Conversion = *Converter.ConversionClass(Measurement);
    constexpr double Held = 0.75;
    Conversion.SetValue(Held);
    int Faults = 0;
    const auto Report = [&](int From, int To, double Value, const std::string& What) {
        if (++Faults <= 10) { // the first few are enough to find the row
            ADD_FAILURE() << Conversion.UnitName(From) << " -> " << Conversion.UnitName(To) << " of " << Value
                          << ": " << What;
        }
    };
    for (int From = 0; From < Conversion.NoUnits(); ++From) {
        for (int To = 0; To < Conversion.NoUnits(); ++To) {
            for (double Value : {1.0, -2.5, 1234.5678, 0.0}) {
                try {
                    const double Result = Converter.DoConversion(Measurement, From, To, Value);
                    if (!std::isfinite(Result)) {
                        Report(From, To, Value, "not finite");
                    }
                } catch (const EMathError& Error) {
                    if (!DocumentedError(Error.what())) {
                        Report(From, To, Value, std::string("undocumented error ") + Error.what());
                    }
                }
                if (Conversion.Value() != Held) {
                    Report(From, To, Value, "held value changed");
                    Conversion.SetValue(Held);
                }
            }
        }
    }
    EXPECT_EQ(Faults, 0);
}

std::vector<TQORMeasurement> AllMeasurements() {
    std::vector<TQORMeasurement> All;
    for (int M = 0; M < QORMeasurementCount; ++M) {
        All.push_back(static_cast<TQORMeasurement>(M));
    }
    return All;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryUnitPair, testing::ValuesIn(AllMeasurements()), MeasurementName);

TEST(CatalogueTotals, ThirtyNineMeasurementsOf1030SimpleAnd10CompositeUnits) {
    TQORUnitConversion Converter;
    int Simple = 0;
    int Composite = 0;
    for (int M = 0; M < Converter.GetNoMeasurements(); ++M) {
        const TQORBaseConversion& Conversion = *Converter.ConversionClass(static_cast<TQORMeasurement>(M));
        Simple += Conversion.NoSimpleUnits();
        Composite += Conversion.NoUnits() - Conversion.NoSimpleUnits();
    }
    EXPECT_EQ(Converter.GetNoMeasurements(), 39);
    EXPECT_EQ(Simple, 1030);
    EXPECT_EQ(Composite, 10);
    EXPECT_EQ(Converter.GetNoUnits(), 1040);
}

} // namespace
} // namespace qor
