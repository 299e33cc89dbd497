// Temperature (affine scales over the held kelvin, the class functions, the snap of tiny readings) and time
// (held in days although its lists begin with seconds).
#include "QOR.Conversion.Temperature.h"
#include "QOR.Conversion.Time.h"
#include "UnitFactTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace qor {
namespace {

// One temperature read on all eight scales, in unit order.
struct TTemperaturePoint {
    // Reading is indexed directly by the scale's enum value from ettKelvin to ettNewton, so the
    // column order must follow that enum.
    const char* Name;
    double Reading[8];
};

// Example: the ice point on Delisle is (100 − 0) × 3/2 = 150, and the boiling point on Newton is
// 100 × 33/100 = 33.
const TTemperaturePoint Points[] = {
    {"AbsoluteZero", {0, -273.15, -459.67, -218.52, 0, -135.90375, 559.725, -90.1395}},
    {"MinusForty", {233.15, -40, -40, -32, 419.67, -13.5, 210, -13.2}},
    {"IcePoint", {273.15, 0, 32, 0, 491.67, 7.5, 150, 0}},
    {"BoilingPoint", {373.15, 100, 212, 80, 671.67, 60, 0, 33}},
};

// The held kelvin is a double: readings carry a few ulps of 273.15 K.
constexpr double TemperatureTolerance = 1e-12;

class TemperaturePoint : public testing::TestWithParam<TTemperaturePoint> {};

// Covers all 64 ordered pairs, identities included, with an absolute tolerance of 1e-12 on every
// reading.
TEST_P(TemperaturePoint, ReadsTheSameOnEveryScaleFromEveryScale) {
    TQORTemperatureConversion Temperature;
    for (int From = ettKelvin; From <= ettNewton; ++From) {
        for (int To = ettKelvin; To <= ettNewton; ++To) {
            SCOPED_TRACE(Temperature.UnitName(From) + " to " + Temperature.UnitName(To));
            EXPECT_NEAR(Temperature.Convert(GetParam().Reading[From], static_cast<TQORTemperature>(From),
                                            static_cast<TQORTemperature>(To)),
                        GetParam().Reading[To], TemperatureTolerance);
        }
    }
}

// Each reading is stored first and then read back on every scale. A reading of exactly 0 on a
// non-kelvin scale shows the snap of tiny values to zero.
TEST_P(TemperaturePoint, ZeroReadingsAreExactlyZero) {
    TQORTemperatureConversion Temperature;
    for (int From = ettKelvin; From <= ettNewton; ++From) {
        Temperature.SetTemperature(GetParam().Reading[From], static_cast<TQORTemperature>(From));
        for (int To = ettKelvin; To <= ettNewton; ++To) {
            // Kelvin is never snapped: -273.15 °C is held as 2.3e-14 K.
            if (GetParam().Reading[To] == 0 && To != ettKelvin) {
                EXPECT_EQ(Temperature.GetTemperature(static_cast<TQORTemperature>(To)), 0)
                    << Temperature.UnitName(From) << " to " << Temperature.UnitName(To);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, TemperaturePoint, testing::ValuesIn(Points),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// An affine reading comes back to within the rounding of the held kelvin rather than of the reading: 1 °C
// is held as 274.15 K, whose last bit is worth 5.7e-14 °C.
TEST(Temperature, EveryScaleRoundTripsToThePrecisionOfTheHeldKelvin) {
    // Runs over every row of the table. The tolerance scales with the larger of the typed value
    // and the held kelvin expressed in that row's factor, so small values on offset scales are
    // judged by the kelvin's rounding. Converting a scale to itself goes through the same path and
    // must meet the same bound.
    TQORTemperatureConversion Temperature;
    for (const TQORUnitRow& Row : Temperature.Table().Rows) {
        for (double Value : {1.0, -2.5, 1234.5678}) {
            SCOPED_TRACE(std::string(Row.Name) + " " + std::to_string(Value));
            Temperature.SetUnitValue(Value, Row.Unit);
            const double HeldInScale = std::fabs(Temperature.Value() / static_cast<double>(Row.Factor));
            const double Tolerance = 1e-14 * std::max(std::fabs(Value), HeldInScale);
            EXPECT_NEAR(Temperature.GetUnitValue(Row.Unit), Value, Tolerance);
            EXPECT_NEAR(Temperature.Convert(Value, static_cast<TQORTemperature>(Row.Unit),
                                            static_cast<TQORTemperature>(Row.Unit)),
                        Value, Tolerance);
        }
    }
}

// Value() exposes the held kelvin. Reading 32 °F back as exactly 0 °C relies on the snap, while
// the kelvin still reads 273.15.
TEST(Temperature, HoldsKelvin) {
    TQORTemperatureConversion Temperature;
    Temperature.SetTemperature(0, ettCelsius);
    EXPECT_DOUBLE_EQ(Temperature.Value(), 273.15);
    Temperature.SetTemperature(32, ettFahrenheit);
    EXPECT_EQ(Temperature.GetTemperature(ettCelsius), 0);
    EXPECT_DOUBLE_EQ(Temperature.GetTemperature(ettKelvin), 273.15);
}

// These rows place the snap threshold between 1.8e-14 and 2e-13. 1e-14 K is kept on kelvin, but
// the same temperature in Rankine (1.8e-14) becomes 0. A Rankine reading of 2e-13, and a Celsius
// reading of 4e-13, are kept.
TEST(Temperature, SnapsOnlyTinyNonKelvinReadings) {
    TQORTemperatureConversion Temperature;
    Temperature.SetTemperature(1e-14, ettKelvin);
    EXPECT_EQ(Temperature.GetTemperature(ettKelvin), 1e-14);
    EXPECT_EQ(Temperature.GetTemperature(ettRankine), 0); // 1.8e-14 °Ra
    Temperature.SetTemperature(2e-13, ettRankine);
    EXPECT_NEAR(Temperature.GetTemperature(ettRankine), 2e-13, 1e-15); // not below the snap
    Temperature.SetValue(273.15 + 4e-13);
    EXPECT_NEAR(Temperature.GetTemperature(ettCelsius), 4e-13, 6e-14); // a real reading near 0 is kept
}

// Unit number 8 lies past the eight scales. Setting it leaves the held 300 K untouched, and
// reading it returns the held kelvin unchanged.
TEST(Temperature, UnitNumbersBeyondTheScalesStoreNothing) {
    TQORTemperatureConversion Temperature;
    Temperature.SetTemperature(300, ettKelvin);
    Temperature.SetUnitValue(5, 8);
    EXPECT_EQ(Temperature.Value(), 300);
    EXPECT_EQ(Temperature.GetUnitValue(8), 300);
}

// These are static and need no instance. Delisle runs backwards: 0 at boiling and 150 at the ice
// point. 98.6 °F gives (98.6 − 32) × 5/9 = 37 °C.
TEST(Temperature, ClassFunctionsNeedNoObject) {
    EXPECT_DOUBLE_EQ(TQORTemperatureConversion::CelsiusToFahrenheit(100), 212);
    EXPECT_DOUBLE_EQ(TQORTemperatureConversion::CelsiusToFahrenheit(-40), -40);
    EXPECT_DOUBLE_EQ(TQORTemperatureConversion::FahrenheitToCelsius(212), 100);
    EXPECT_DOUBLE_EQ(TQORTemperatureConversion::FahrenheitToCelsius(98.6), 37);
    EXPECT_DOUBLE_EQ(TQORTemperatureConversion::CelsiusToRomer(0), 7.5);
    EXPECT_DOUBLE_EQ(TQORTemperatureConversion::CelsiusToRomer(100), 60);
    EXPECT_DOUBLE_EQ(TQORTemperatureConversion::RomerToCelsius(60), 100);
    EXPECT_DOUBLE_EQ(TQORTemperatureConversion::CelsiusToDelisle(0), 150);
    EXPECT_DOUBLE_EQ(TQORTemperatureConversion::CelsiusToDelisle(-273.15), 559.725);
    EXPECT_DOUBLE_EQ(TQORTemperatureConversion::DelisleToCelsius(0), 100);
    EXPECT_DOUBLE_EQ(TQORTemperatureConversion::DelisleToCelsius(150), 0);
}

// Names and symbols come from the resources. Switching to US English still gives "Celsius".
TEST(Temperature, ScalesHaveTheirSymbols) {
    TQORTemperatureConversion Temperature;
    EXPECT_EQ(Temperature.GetUnit(ettReaumur), "Réaumur");
    EXPECT_EQ(Temperature.GetAbbrev(ettRomer), "°Rø");
    Temperature.SetLanguage(elEnglishUS);
    EXPECT_EQ(Temperature.GetUnit(ettCelsius), "Celsius");
}

// Each row states that one of a unit equals a count of another and is handed whole to
// ExpectConvertsBothWays. Example: a Julian century is 100 × 365.25 = 36525 days.
const TQORUnitFact TimeFacts[] = {
    {"JulianYearIs365point25Days", ectTime, ettYearsJulian, 1, ettDays, 365.25},
    {"GregorianYearIs365point2425Days", ectTime, ettYearsGregorian, 1, ettDays, 365.2425},
    {"JulianCenturyIs36525Days", ectTime, ettCenturiesJulian, 1, ettDays, 36525},
    {"GregorianDecadeIsTenYears", ectTime, ettDecadesGregorian, 1, ettYearsGregorian, 10},
    {"TropicalCenturyIsHundredYears", ectTime, ettCenturies, 1, ettYears, 100},
    {"DayIs1440Minutes", ectTime, ettDays, 1, ettMinutes, 1440},
    {"HourIs3600Seconds", ectTime, ettHours, 1, ettSeconds, 3600},
    {"WeekIs168Hours", ectTime, ettWeeks, 1, ettHours, 168},
    {"FortnightIsTwoWeeks", ectTime, ettFortnights, 1, ettWeeks, 2},
    {"MegasecondIsMillionSeconds", ectTime, ettMegaseconds, 1, ettSeconds, 1e6},
    {"SecondIsBillionNanoseconds", ectTime, ettSeconds, 1, ettNanoseconds, 1e9},
    {"FemtosecondIs1e-15Seconds", ectTime, ettFemtoseconds, 1, ettSeconds, 1e-15},
    {"SynodicMonthIs2551443Seconds", ectTime, ettMonths, 1, ettSeconds, 2551443},
    {"SiderealMonthIs2360592Seconds", ectTime, ettMonthsSidereal, 1, ettSeconds, 2360592},
    {"SiderealDayIs86164point0907Seconds", ectTime, ettDaysSidereal, 1, ettSeconds, 86164.0907},
    {"SolIs88775point244Seconds", ectTime, ettMarsDaysSolar, 1, ettSeconds, 88775.244},
    {"MarsSiderealDayIs88642point663Seconds", ectTime, ettMarsDaysSidereal, 1, ettSeconds, 88642.663},
};

class TimeFact : public testing::TestWithParam<TQORUnitFact> {};

TEST_P(TimeFact, ConvertsBothWays) {
    ExpectConvertsBothWays(GetParam());
}

// UnitFactName builds each case's name from its row.
INSTANTIATE_TEST_SUITE_P(Units, TimeFact, testing::ValuesIn(TimeFacts), UnitFactName);

// Time is held in days, so 86400 s stores 1. The table's Held unit is days even though the list
// offered to the user starts with seconds.
TEST(Time, HoldsDaysWhileListsBeginWithSeconds) {
    TQORTimeConversion Time;
    Time.SetTime(86400, ettSeconds);
    EXPECT_EQ(Time.Value(), 1);
    EXPECT_EQ(Time.Table().Held, ettDays);
    EXPECT_EQ(Time.UnitList(true).front().Text, "Seconds");
}

// NoUnits counts all 49 units, composite ones such as days/hours/minutes/seconds included.
// SimpleUnitFor maps the unit numbers shown to hours, days and minutes.
TEST(Time, KeepsTheStoredNamesAndCountsItsComposites) {
    TQORTimeConversion Time;
    EXPECT_EQ(Time.GetUnit(ettFemtoseconds), "Femtoesconds");
    EXPECT_EQ(Time.NoUnits(), 49);
    EXPECT_EQ(Time.GetUnit(ettDaysHoursMinutesSeconds), "Days / Hours / Minutes / Seconds");
    EXPECT_EQ(Time.GetAbbrev(ettHoursMinutes), "h / min");
    EXPECT_EQ(Time.SimpleUnitFor(45), ettHours);
    EXPECT_EQ(Time.SimpleUnitFor(47), ettDays);
    EXPECT_EQ(Time.SimpleUnitFor(48), ettMinutes);
}

} // namespace
} // namespace qor
