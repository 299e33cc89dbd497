/*
 * Checks the geometry routines as pairs of a measure and the function that turns that measure back
 * into a radius. One parameterised table of radius cases drives a single test: it checks each
 * measure at radius 1 and at radius 3 against its power of the radius, then checks the round trip
 * for several radii. A second table runs each routine on -1 and compares the text of the
 * EMathError it raises. Separate tests pin the circle values at radius 1 to 8 decimals, a sphere
 * radius worked from its surface area, and overflow past the double range.
 */
#include "QOR.Classes.h"
#include "QOR.Math.Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace qor {
namespace {

constexpr double Pi = std::numbers::pi;

// The tolerance is relative, 1e-14 times |Expected|. For Expected 0 the bound is 0, so only an
// exact 0 passes; the round trip at R = 0 depends on this.
void ExpectClose(double Expected, double Actual) {
    EXPECT_NEAR(Expected, Actual, std::abs(Expected) * 1e-14) << "expected " << Expected;
}

// One measure with its inverse. UnitMeasure and Power together predict Measure(R) = UnitMeasure *
// R^Power; for a sphere volume that is 4π/3 * R^3.
struct TRadiusCase {
    const char* Name;
    double (*Measure)(double);
    double (*Radius)(double);
    double UnitMeasure; // the measure of radius 1
    int Power;          // of the radius in the measure
};

// The fixture holds no state; it only binds TRadiusCase as the parameter type.
class GeometryPair : public testing::TestWithParam<TRadiusCase> {};

TEST_P(GeometryPair, MeasureScalesWithItsPowerOfTheRadiusAndRoundTrips) {
    const TRadiusCase& Case = GetParam();
    ExpectClose(Case.UnitMeasure, Case.Measure(1));
    // For SphereVolume, UnitMeasure is 4π/3 and Power is 3, so Measure(3) must equal 4π/3 * 27 =
    // 36π.
    ExpectClose(Case.UnitMeasure * std::pow(3.0, Case.Power), Case.Measure(3));
    // The radii run from 0 up to 1e6. At 1e6 a sphere volume is about 4.19e18, far inside the
    // double range, and each radius must come back within 1e-14 of itself.
    for (double R : {0.0, 0.25, 1.0, 7.5, 1e6}) {
        ExpectClose(R, Case.Radius(Case.Measure(R)));
    }
}

// The name generator uses the Name field, so each case is reported as
// Geometry/GeometryPair.<test>/CircleArea and so on. The unit measures follow from the shapes. A
// semicircle's perimeter is the half arc π plus the diameter 2. A hemisphere's surface is the
// curved half 2π plus the flat disc π, giving 3π.
INSTANTIATE_TEST_SUITE_P(
    Geometry, GeometryPair,
    testing::Values(
        TRadiusCase{"CircleArea", CircleArea, CircleRadiusFromArea, Pi, 2},
        TRadiusCase{"SemicircleArea", SemicircleArea, SemicircleRadiusFromArea, Pi / 2, 2},
        TRadiusCase{"CircleCircumference", CircleCircumference, CircleRadiusFromCircumference, 2 * Pi, 1},
        TRadiusCase{"SemicirclePerimeter", SemicirclePerimeter, SemicircleRadiusFromPerimeter, Pi + 2, 1},
        TRadiusCase{"SphereVolume", SphereVolume, SphereRadiusFromVolume, 4 * Pi / 3, 3},
        TRadiusCase{"HemisphereVolume", HemisphereVolume, HemisphereRadiusFromVolume, 2 * Pi / 3, 3},
        TRadiusCase{"SphereSurfaceArea", SphereSurfaceArea, SphereRadiusFromSurfaceArea, 4 * Pi, 2},
        TRadiusCase{"HemisphereSurfaceArea", HemisphereSurfaceArea, HemisphereRadiusFromSurfaceArea, 3 * Pi,
                    2}),
    [](const testing::TestParamInfo<TRadiusCase>& Info) { return std::string(Info.param.Name); });

TEST(Geometry, CirclePageValuesOfRadiusOne) {
    // The circle page with 8 decimals: 6.28318531, 3.14159265, 5.14159265 and 1.57079633.
    EXPECT_NEAR(6.28318531, CircleCircumference(1), 5e-9);
    EXPECT_NEAR(3.14159265, CircleArea(1), 5e-9);
    EXPECT_NEAR(5.14159265, SemicirclePerimeter(1), 5e-9);
    // Taking away the diameter 2 leaves the half arc, which must match π to 8 decimals.
    EXPECT_NEAR(3.14159265, SemicirclePerimeter(1) - 2, 5e-9);
    EXPECT_NEAR(1.57079633, SemicircleArea(1), 5e-9);
}

TEST(Geometry, HalfTheSphereSurfaceGivesTheRadiusOfTheWholeSphere) {
    // A surface area of 4 gives 4πr² = 4, so r = sqrt(1/π), about 0.5642.
    ExpectClose(std::sqrt(1 / Pi), SphereRadiusFromSurfaceArea(2 * 2));
}

// A routine paired with the exact what() text it must raise on a negative argument.
struct TFailureCase {
    const char* Name;
    double (*Function)(double);
    const char* Message;
};

class GeometryFailure : public testing::TestWithParam<TFailureCase> {};

TEST_P(GeometryFailure, NegativeArgumentRaisesItsMessage) {
    try {
        // Any exception that is not an EMathError passes this catch and is reported by the test
        // framework. FAIL is reached only when the call returns normally.
        GetParam().Function(-1);
        FAIL() << "no error";
    } catch (const EMathError& Error) {
        EXPECT_STREQ(GetParam().Message, Error.what());
    }
}

// The text is compared with EXPECT_STREQ, so it must match character for character, including the
// capital N.
constexpr const char* NotNegative = "Length must not be Negative";

// Every routine in the pair table appears here, each under its own name. The two radius-from-area
// routines expect SInvalidOp instead of the shared text.
INSTANTIATE_TEST_SUITE_P(
    Geometry, GeometryFailure,
    testing::Values(TFailureCase{"CircleArea", CircleArea, NotNegative},
                    TFailureCase{"SemicircleArea", SemicircleArea, NotNegative},
                    TFailureCase{"CircleCircumference", CircleCircumference, NotNegative},
                    TFailureCase{"CircleRadiusFromCircumference", CircleRadiusFromCircumference, NotNegative},
                    TFailureCase{"SemicirclePerimeter", SemicirclePerimeter, NotNegative},
                    TFailureCase{"SemicircleRadiusFromPerimeter", SemicircleRadiusFromPerimeter, NotNegative},
                    TFailureCase{"SphereVolume", SphereVolume, NotNegative},
                    TFailureCase{"SphereRadiusFromVolume", SphereRadiusFromVolume, NotNegative},
                    TFailureCase{"HemisphereVolume", HemisphereVolume, NotNegative},
                    TFailureCase{"HemisphereRadiusFromVolume", HemisphereRadiusFromVolume, NotNegative},
                    TFailureCase{"SphereSurfaceArea", SphereSurfaceArea, NotNegative},
                    TFailureCase{"SphereRadiusFromSurfaceArea", SphereRadiusFromSurfaceArea, NotNegative},
                    TFailureCase{"HemisphereSurfaceArea", HemisphereSurfaceArea, NotNegative},
                    TFailureCase{"HemisphereRadiusFromSurfaceArea", HemisphereRadiusFromSurfaceArea,
                                 NotNegative},
                    // The two area routines do not check: the square root fails instead.
                    TFailureCase{"CircleRadiusFromArea", CircleRadiusFromArea, SInvalidOp},
                    TFailureCase{"SemicircleRadiusFromArea", SemicircleRadiusFromArea, SInvalidOp}),
    [](const testing::TestParamInfo<TFailureCase>& Info) { return std::string(Info.param.Name); });

TEST(Geometry, ResultBeyondTheDoubleRangeOverflows) {
    // 4π/3 * (1e200)^3 is about 4e600, well past the largest double of about 1.8e308. The routine
    // must raise EOverflow rather than return infinity.
    EXPECT_THROW(SphereVolume(1e200), EOverflow);
}

} // namespace
} // namespace qor
