// Measures of circles and spheres from their radius and back. Each function takes and returns a double
// and computes in extended precision. Those that take a length, a perimeter, a volume or a surface reject a
// negative argument with the math error "Length must not be Negative"; the two radius-from-area routines
// do not check, so a negative area fails as the square root of a negative number (invalid operation).
#pragma once

namespace qor {

double CircleArea(double Radius);
double CircleRadiusFromArea(double Area);
double SemicircleArea(double Radius);
double SemicircleRadiusFromArea(double Area);
double CircleCircumference(double Radius);
double CircleRadiusFromCircumference(double Circumference);
double SemicirclePerimeter(double Radius);
double SemicircleRadiusFromPerimeter(double Perimeter);
double SphereVolume(double Radius);
double SphereRadiusFromVolume(double Volume);
double HemisphereVolume(double Radius);
double HemisphereRadiusFromVolume(double Volume);
double SphereSurfaceArea(double Radius);
double SphereRadiusFromSurfaceArea(double SurfaceArea);
// Curved surface plus the base circle.
double HemisphereSurfaceArea(double Radius);
double HemisphereRadiusFromSurfaceArea(double SurfaceArea);

} // namespace qor
