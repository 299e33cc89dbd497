/*
 * A sphere and hemisphere calculator page. Each row of Fields pairs a field with the function that
 * turns that field's value into a radius. The constructor hands the rows, the hemisphere label set
 * and the diagram's picture name to TGeometryPage. ShowAllValues then writes every field again
 * from the one radius in FRadiusValue.
 */
#include "Module.SphereCalc.h"

#include "General.HelpTopics.h"

#include "QOR.Math.Geometry.h"

namespace revizu {

namespace {

// Name, caption, hint and radius function for each field. The two hemisphere surface rows share
// the caption "Surface Area:" and differ only by their names.
const TGeometryField Fields[] = {
    {"Radius", "Radius:", "Value of the Sphere's Radius.", RadiusFromRadius},
    {"Diameter", "Diameter:", "Value of the Sphere's Diameter.", RadiusFromDiameter},
    {"Circumference", "Circumference:",
     "Value of the Circumference of the Sphere - cut the Sphere in half and take the Circumference of the "
     "Circle Surface.",
     qor::CircleRadiusFromCircumference},
    {"SurfaceArea", "Surface Area:", "Surface Area of the Sphere.", qor::SphereRadiusFromSurfaceArea},
    {"Volume", "Volume:", "Volume of the Sphere", qor::SphereRadiusFromVolume},
    {"HSurfaceArea", "Surface Area:", "Surface Area of the Hemisphere including the Circle Face.",
     qor::HemisphereRadiusFromSurfaceArea},
    // The curved surface alone is half the sphere's.
    {"HSurfaceArea2", "Surface Area:", "Surface Area of the Hemisphere excluding the Circle Face.",
     [](double Surface) { return qor::SphereRadiusFromSurfaceArea(2 * Surface); }},
    {"HVolume", "Volume:", "Volume of the Hemisphere.", qor::HemisphereRadiusFromVolume},
};
// Fields[5] is HSurfaceArea. The rows from there to the end (HSurfaceArea, HSurfaceArea2, HVolume)
// are the hemisphere's, and they go with the Hemisphere label set below.
constexpr int FirstGroup = 5;

// Three name/caption pairs: a heading for the hemisphere rows, and the two captions that tell its
// two surface areas apart.
const TGeometryGroup Hemisphere{"HemisphereLbl",        "Hemisphere",    "InclCircleLbl",
                                "Includes Circle Face", "ExclCircleLbl", "Excludes Circle Face"};

} // namespace

TSphereCalcForm::TSphereCalcForm(QWidget* Parent)
    : TGeometryPage(Parent, htGeometry, QStringLiteral("Sphere Calculator"), QStringLiteral("SphereCalc24"),
                    QStringLiteral("Sphere-based Calculations"), Fields, FirstGroup, Hemisphere,
                    QStringLiteral("SphereDiagram")) {
    // The page's fonts and settings are applied before the first values are written from
    // FRadiusValue.
    UpdatePreferences();
    ShowAllValues();
}

void TSphereCalcForm::ShowAllValues() {
    // Every field is derived from this single radius. For example, R = 2 writes 4 to Diameter, and
    // each other field comes from its qor function of R.
    const double R = FRadiusValue;
    SetValue("Radius", R);
    SetValue("Diameter", 2 * R);
    SetValue("Circumference", qor::CircleCircumference(R));
    SetValue("SurfaceArea", qor::SphereSurfaceArea(R));
    SetValue("Volume", qor::SphereVolume(R));
    SetValue("HSurfaceArea", qor::HemisphereSurfaceArea(R));
    // Read back from the field, which holds the value in full.
    SetValue("HSurfaceArea2", Value("SurfaceArea") / 2);
    SetValue("HVolume", qor::HemisphereVolume(R));
}

} // namespace revizu
