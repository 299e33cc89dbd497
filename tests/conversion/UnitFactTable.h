// Conversions checked against outside facts, as rows of a table: one fact, one named test case. Shared by
// the tests of the unit tables.
#pragma once

#include "QOR.Conversion.Catalogue.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

namespace qor {

// Value in unit From is Expected in unit To (unit numbers of the measurement).
struct TQORUnitFact {
    const char* Name;
    TQORMeasurement Measurement;
    int From;
    double Value;
    int To;
    double Expected;
};

// Both directions, to 1e-14 relative: tight enough to catch any wrong factor.
inline void ExpectConvertsBothWays(const TQORUnitFact& Fact) {
    constexpr double Tolerance = 1e-14;
    const auto Conversion = QORCreateConversion(Fact.Measurement);
    EXPECT_NEAR(Conversion->ConvertUnits(Fact.Value, Fact.From, Fact.To), Fact.Expected,
                std::fabs(Fact.Expected) * Tolerance);
    EXPECT_NEAR(Conversion->ConvertUnits(Fact.Expected, Fact.To, Fact.From), Fact.Value,
                std::fabs(Fact.Value) * Tolerance);
}

inline std::string UnitFactName(const testing::TestParamInfo<TQORUnitFact>& Info) {
    std::string Name = Info.param.Name;
    for (char& C : Name) {
        C = std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
    }
    return Name;
}

// Two units of a measurement that are one quantity under two names.
struct TQORUnitAlias {
    TQORMeasurement Measurement;
    int A;
    int B;
};

inline void ExpectSameFactor(const TQORUnitAlias& Alias) {
    const auto Conversion = QORCreateConversion(Alias.Measurement);
    EXPECT_EQ(Conversion->Table().Rows[static_cast<size_t>(Alias.A)].Factor,
              Conversion->Table().Rows[static_cast<size_t>(Alias.B)].Factor)
        << Conversion->UnitName(Alias.A) << " / " << Conversion->UnitName(Alias.B);
}

} // namespace qor
