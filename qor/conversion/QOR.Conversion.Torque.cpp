/*
 * Builds the torque unit table, one row per TQORTorque enumerator in enum order. Each row gives
 * the unit's names, abbreviation and the newton metres in one of that unit. The table is handed
 * with the torque resources to the measurement conversion base.
 */
#include "QOR.Conversion.Torque.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Torque.h"

namespace qor {

namespace {

using namespace factors;

// Gravitational rows count a kilogram-force as StandardGravity newtons: a gram centimetre is
// StandardGravity × 0.001 × 0.01 = StandardGravity × 1e-5, and a tonne metre StandardGravity ×
// 1000.
constexpr TQORUnitRow TorqueRows[] = {
    {.Unit = ettNewtonMetres,
     .Name = "Newton Metres",
     .USName = "Newton Meters",
     .Abbrev = "N m",
     .Factor = 1},
    {.Unit = ettNewtonCentimetres,
     .Name = "Newton Centimetres",
     .USName = "Newton Centimeters",
     .Abbrev = "N cm",
     .Factor = 0.01L},
    {.Unit = ettNewtonMicrons, .Name = "Newton Microns", .Abbrev = "N µ", .Factor = 1e-6L},
    {.Unit = ettNanonewtonMetres,
     .Name = "Nanonewton Metres",
     .USName = "Nanonewton Meters",
     .Abbrev = "nN m",
     .Factor = 1e-9L},
    {.Unit = ettNanonewtonMicrons, .Name = "Nanonewton Microns", .Abbrev = "nN µ", .Factor = 1e-15L},
    {.Unit = ettDyneCentimetres,
     .Name = "Dyne Centimetres",
     .USName = "Dyne Centimeters",
     .Abbrev = "dyn cm",
     .Factor = 1e-7L},
    {.Unit = ettKilogramMetres,
     .Name = "Kilogram Metres",
     .USName = "Kilogram Meters",
     .Abbrev = "kg m",
     .Factor = StandardGravity},
    {.Unit = ettGramCentimetres,
     .Name = "Gram Centimetres",
     .USName = "Gram Centimeters",
     .Abbrev = "g cm",
     .Factor = StandardGravity * 1e-5L},
    {.Unit = ettTonneMetres,
     .Name = "Tonne Metres",
     .USName = "Tonne Meters",
     .Abbrev = "t m",
     .Factor = StandardGravity * 1000},
    {.Unit = ettPoundFeet, .Name = "Pound Feet", .Abbrev = "lb ft", .Factor = PoundForce * Foot},
    {.Unit = ettPoundInches, .Name = "Pound Inches", .Abbrev = "lb in", .Factor = PoundForce * Inch},
    {.Unit = ettOunceInches, .Name = "Ounce Inches", .Abbrev = "oz in", .Factor = OunceForce * Inch},
    {.Unit = ettPoundalFeet, .Name = "Poundal Feet", .Abbrev = "pdl ft", .Factor = Poundal * Foot},
    {.Unit = ettTonFeet, .Name = "Ton (Long) Feet", .Abbrev = "tn ft", .Factor = LongTonForce * Foot},
    {.Unit = ettShortTonFeet, .Name = "Ton (Short) Feet", .Abbrev = "tn ft", .Factor = ShortTonForce * Foot},
};
// The build fails if QORUnitsDense rejects the rows, which keeps them in step with the
// enumerators.
static_assert(QORUnitsDense(TorqueRows));

} // namespace

// constinit fixes the table at compile time, so it is ready before any dynamic initialiser builds
// a conversion; its dimension is force times length.
constinit const TQORUnitTable QORTorqueUnits{
    .Rows = TorqueRows, .Held = ettNewtonMetres, .Dimension = dimensions::Force * dimensions::Length};

TQORTorqueConversion::TQORTorqueConversion()
    : TQORMeasurementConversion(QORTorqueUnits, std::make_unique<TQORTorqueResources>()) {}

} // namespace qor
