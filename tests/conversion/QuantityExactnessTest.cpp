// Quantities with units converted into a target, against values worked out by hand from the units'
// definitions (the international yard and pound of 1959, standard gravity 9.80665 m/s², the IT calorie
// 4.1868 J, the US gallon of 231 cubic inches, ...), to 1e-12 relative. The factors compose in long double
// from the catalogue's own definitions, so every row also checks a chain of them.
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Query.h"
#include "QOR.Formatters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace qor {
namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
constexpr long double Inch = 0.0254L;
constexpr long double Foot = 12 * Inch;
constexpr long double Pound = 0.45359237L;
constexpr long double PoundForce = Pound * 9.80665L;

struct TExactCase {
    const char* Text;
    long double Expected;
};

// Measurement by measurement; the comment says how the value follows from the definitions.
constexpr TExactCase Cases[] = {
    // Distance
    {"5 ft + 3 in in cm", 160.02L}, // 63 in × 2.54 cm
    {"5'10\" in cm", 177.8L},       // 70 in × 2.54 cm
    {"1 mi in ft", 5280},           // the statute mile
    {"1 furlong in yd", 220},       // 1/8 mile
    {"3 yd 2 ft in in", 132},       // 108 + 24 in
    {"1 1/2 in in mm", 38.1L},      // 1.5 × 25.4 mm
    {"1 fathom in ft", 6},          // 1.8288 m
    // Area
    {"1 in^2 in cm^2", 6.4516L},            // 2.54²
    {"1 acre in m^2", 4046.8564224L},       // 4840 yd² × 0.9144²
    {"1 ha in acre", 1e4L / 4046.8564224L}, // 10 000 m²
    // Volume
    {"1 ft^3 in L", 28.316846592L},  // 0.3048³ m³ × 1000
    {"2 gallons (US) in in^3", 462}, // 231 in³ each
    {"1 L in cm^3", 1000},           // the litre of 1964
    // Velocity
    {"60 mph * 2 h in km", 193.12128L}, // 120 mi × 1.609344
    {"100 km/h in m/s", 1000.0L / 36},  // 100 000 m / 3600 s
    {"12 km/h in min/km", 5},           // the reciprocal: 60 min / 12 km
    // Acceleration
    {"1 ft/s^2 in m/s^2", 0.3048L},
    {"1 gravity in ft/s^2", 9.80665L / 0.3048L}, // standard gravity
    // Force
    {"1 lbf in N", PoundForce},         // pound × standard gravity
    {"2 kg * 9.80665 m/s^2 in kgf", 2}, // the kilogram-force
    {"1 dyn in N", 1e-5L},              // g·cm/s²
    // Energy
    {"1 ft*lbf in J", Foot* PoundForce},
    {"1 kW h in MJ", 3.6L}, // 1000 W × 3600 s
    {"1 erg in J", 1e-7L},  // dyn·cm
    {"1 Wh in J", 3600},
    // Power
    {"550 ft*lbf/s in W", 550 * Foot* PoundForce}, // the mechanical horsepower's definition
    {"1 J/min in W", 1.0L / 60},
    // Pressure
    {"1 lbf/in^2 in Pa", PoundForce / (Inch * Inch)}, // the psi
    {"1 psi in kPa", PoundForce / (Inch * Inch) / 1000},
    {"1 atm in Pa", 101325}, // the standard atmosphere
    {"1 bar in kPa", 100},
    // Time
    {"1 h 36 min in min", 96},
    {"12:30:15 in s", 45015}, // 12 × 3600 + 30 × 60 + 15
    {"2 weeks in h", 336},
    // Temperature
    {"100 °C in °F", 212}, // 100 × 9/5 + 32
    {"-40 °F in °C", -40},
    {"0 °C in K", 273.15L},
    // Angle
    {"180 deg in rad", Pi},
    {"10° 30' in deg", 10.5L}, // 30 arcminutes are half a degree
    // Angular velocity
    {"1 rpm in rad/s", 2 * Pi / 60}, // one turn a minute
    // Flow and density
    {"1 L/s in m^3/h", 3.6L}, // 0.001 m³ × 3600
    {"1 kg/L in g/cm^3", 1},
    {"1 lb/ft^3 in kg/m^3", Pound / (Foot * Foot * Foot)},
    // Torque
    {"1 N m in ft*lbf", 1 / (Foot * PoundForce)},
    // Mass
    {"2 st 3 lb 4 oz in kg", 500 * Pound / 16}, // (2 × 224 + 3 × 16 + 4) oz
    // Electric charge, computer storage, illumination
    {"1 A * 1 h in C", 3600}, // the ampere-hour
    {"1 GiB in MiB", 1024},
    {"1 B in bit", 8},
    {"3 lx * 2 m^2 in lm", 6}, // lux is lumen per m²
};

class QuantityExactness : public testing::TestWithParam<TExactCase> {
protected:
    QuantityExactness() { Settings.ThousandSeparator = ","; }

    TQORUnitConversion Converter;
    TQORUnitMatcher Matcher{Converter};
    TFormatSettings Settings;
    TQORQuantityReader Reader{Converter, Matcher, Settings};
    TQORConversionReader Conversions{Reader};
};

TEST_P(QuantityExactness, AgreesWithTheDefinitions) {
    const TQORConversionQuery Query = Conversions.Read(GetParam().Text);
    ASSERT_EQ(Query.Readings.size(), 1u) << Query.Error.Message;
    const long double Result = Query.Readings.front().Result;
    const long double Expected = GetParam().Expected;
    EXPECT_LE(std::fabs(Result - Expected), 1e-12L * std::fabs(Expected))
        << "got " << static_cast<double>(Result) << ", expected " << static_cast<double>(Expected);
}

std::string CaseName(const testing::TestParamInfo<TExactCase>& Info) {
    std::string Name;
    for (const char C : std::string_view(Info.param.Text)) {
        Name += std::isalnum(static_cast<unsigned char>(C)) ? C : '_';
    }
    return Name + "_" + std::to_string(Info.index);
}

INSTANTIATE_TEST_SUITE_P(Definitions, QuantityExactness, testing::ValuesIn(Cases), CaseName);

} // namespace
} // namespace qor
