#include "QOR.Math.Geometry.h"

#include "QOR.Classes.h"
#include "QOR.Math.Globals.h"
#include "QOR.Resources.Math.h"

#include <cmath>

namespace qor {

namespace {
constexpr long double TwoPi = 2 * QORPi;
constexpr long double PiPlusTwo = QORPi + 2;
constexpr long double FourThirdsPi = 4 * QORPi / 3;
constexpr long double TwoThirdsPi = 2 * QORPi / 3;
constexpr long double FourPi = 4 * QORPi;
constexpr long double ThreePi = 3 * QORPi;

// Returns the argument widened to long double; a negative one raises emtLengthNotNeg before
// anything is computed.
long double NotNegative(double Length) {
    if (Length < 0) {
        RaiseMathError(emtLengthNotNeg);
    }
    return Length;
}

// The result leaves extended precision: a value beyond the double range overflows there.
double ToDouble(long double Value) {
    // The inner check covers the extended result and the outer one the narrowed double. Where long
    // double is wider than double, CircleArea(1e200) gives about 3.14e400, which is finite before
    // narrowing and out of range after.
    return CheckFloat(static_cast<double>(CheckFloat(Value)));
}

// The square root of a negative number is the platform's invalid operation.
long double Root(long double Value) {
    return CheckFloat(std::sqrt(Value));
}
} // namespace

double CircleArea(double Radius) {
    // Radius 2 gives 4 * pi, about 12.566.
    const long double R = NotNegative(Radius);
    return ToDouble(R * R * QORPi);
}

double CircleRadiusFromArea(double Area) {
    return ToDouble(Root(static_cast<long double>(Area) / QORPi));
}

double SemicircleArea(double Radius) {
    const long double R = NotNegative(Radius);
    return ToDouble(R * R * QORPi * 0.5L);
}

double SemicircleRadiusFromArea(double Area) {
    // Inverse of pi r^2 / 2: an area of 2 * pi gives r^2 = 4, so a radius of 2.
    return ToDouble(Root(static_cast<long double>(Area) * 2 / QORPi));
}

double CircleCircumference(double Radius) {
    return ToDouble(NotNegative(Radius) * TwoPi);
}

double CircleRadiusFromCircumference(double Circumference) {
    return ToDouble(NotNegative(Circumference) / TwoPi);
}

double SemicirclePerimeter(double Radius) {
    // Arc pi * r plus the diameter 2 * r, hence the factor pi + 2; radius 1 gives about 5.1416.
    return ToDouble(NotNegative(Radius) * PiPlusTwo);
}

double SemicircleRadiusFromPerimeter(double Perimeter) {
    return ToDouble(NotNegative(Perimeter) / PiPlusTwo);
}

double SphereVolume(double Radius) {
    const long double R = NotNegative(Radius);
    // 4/3 * pi * r^3; radius 3 gives 36 * pi, about 113.1.
    return ToDouble(R * (R * R * FourThirdsPi));
}

double SphereRadiusFromVolume(double Volume) {
    // r = cbrt(3V / (4 * pi)); 0.75 / pi is that 3/4 factor.
    return ToDouble(CubeRoot(NotNegative(Volume) * 0.75L / QORPi));
}

double HemisphereVolume(double Radius) {
    const long double R = NotNegative(Radius);
    return ToDouble(R * (R * R * TwoThirdsPi));
}

double HemisphereRadiusFromVolume(double Volume) {
    // The volume is 2/3 * pi * r^3, so the inverse factor is 3/2.
    return ToDouble(CubeRoot(NotNegative(Volume) * 1.5L / QORPi));
}

double SphereSurfaceArea(double Radius) {
    const long double R = NotNegative(Radius);
    return ToDouble(R * R * FourPi);
}

double SphereRadiusFromSurfaceArea(double SurfaceArea) {
    return ToDouble(Root(NotNegative(SurfaceArea) * 0.25L / QORPi));
}

double HemisphereSurfaceArea(double Radius) {
    const long double R = NotNegative(Radius);
    // 2 * pi * r^2 of curved surface plus pi * r^2 of base; radius 1 gives about 9.42.
    return ToDouble(R * R * ThreePi);
}

double HemisphereRadiusFromSurfaceArea(double SurfaceArea) {
    return ToDouble(Root(NotNegative(SurfaceArea) / ThreePi));
}

} // namespace qor
