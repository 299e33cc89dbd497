/*
 * Fills the circle page from one stored radius. Each entry in Fields turns its own kind of value
 * into a radius, and ShowAllValues derives every field back from that radius. Entries from index
 * FirstGroup onward are the semicircle ones, laid out under the Semicircle group's labels.
 * Whatever the user types, it is first turned into a radius, and then every field, including the
 * one typed into, is rewritten from it.
 */
#include "Module.CircleCalc.h"

#include "General.HelpTopics.h"

#include "QOR.Math.Geometry.h"
#include "QOR.Math.Globals.h"

namespace revizu {

namespace {

const TGeometryField Fields[] = {
    {"Radius", "Radius:", "Value of the Circle's Radius.", RadiusFromRadius},
    {"Diameter", "Diameter:", "Value of the Circle's Diameter.", RadiusFromDiameter},
    {"Circumference", "Circumference:", "Value of the Circle's Circumference (or Perimeter).",
     qor::CircleRadiusFromCircumference},
    {"Area", "Area:", "Area of the Circle.",
     [](double Area) { return qor::CircleRadiusFromArea(NotNegativeArea(Area)); }},
    {"SCircumference", "Circumference:", "Circumference of the Semicircle including the Diameter.",
     qor::SemicircleRadiusFromPerimeter},
    // The arc alone is half the circumference.
    {"SCircumference2", "Circumference:", "Circumference of the Semicircle excluding the Diameter.",
     [](double Arc) { return double(Arc / qor::QORPi); }},
    {"SArea", "Area:", "Area of the Semicircle.",
     [](double Area) { return qor::SemicircleRadiusFromArea(NotNegativeArea(Area)); }},
};
// Index 4 is SCircumference, the first semicircle field, so the three circle fields and the radius
// come before the group.
constexpr int FirstGroup = 4;

const TGeometryGroup Semicircle{"SemicircleLbl",     "Semicircle",      "InclDiameterLbl",
                                "Includes Diameter", "ExclDiameterLbl", "Excludes Diameter"};

} // namespace

TCircleCalcForm::TCircleCalcForm(QWidget* Parent)
    : TGeometryPage(Parent, htGeometry, QStringLiteral("Circle Calculator"), QStringLiteral("CircleCalc24"),
                    QStringLiteral("Circle-based Calculations"), Fields, FirstGroup, Semicircle,
                    QStringLiteral("CircleDiagram")) {
    UpdatePreferences();
    ShowAllValues();
}

void TCircleCalcForm::ShowAllValues() {
    const double R = FRadiusValue;
    SetValue("Radius", R);
    // For example, a radius of 2 gives a diameter of 4.
    SetValue("Diameter", 2 * R);
    SetValue("Circumference", qor::CircleCircumference(R));
    SetValue("Area", qor::CircleArea(R));
    SetValue("SCircumference", qor::SemicirclePerimeter(R));
    SetValue("SArea", qor::SemicircleArea(R));
    // Read back from the fields, which hold the values in full.
    SetValue("SCircumference2", Value("SCircumference") - Value("Diameter"));
}

} // namespace revizu
