/*
 * Lists the acceleration units, each factor giving metres per second squared per unit, and packs
 * them with the held unit and the dimension into the table the conversion class is built from.
 */
#include "QOR.Conversion.Acceleration.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Acceleration.h"

namespace qor {

namespace {

using namespace factors;

// The gal rows derive from this: a milligal is 1e-5 m/s² and a microgal is 1e-8 m/s².
constexpr long double Gal = 0.01L; // 1 cm/s²

// Rows without USName or Abbrev leave those fields at their defaults. The planetary gravity rows
// give their surface gravity straight in m/s².
constexpr TQORUnitRow AccelerationRows[] = {
    {.Unit = eatMetresPerSec2,
     .Name = "Metres per Second Squared",
     .USName = "Meters per Second Squared",
     .Abbrev = "m/s²",
     .Factor = 1},
    {.Unit = eatCentimetresPerSec2,
     .Name = "Centimetres per Second Squared",
     .USName = "Centimeters per Second Squared",
     .Abbrev = "cm/s²",
     .Factor = 0.01L},
    {.Unit = eatMillimetresPerSec2,
     .Name = "Millimetres per Second Squared",
     .Abbrev = "mm/s²",
     .Factor = 0.001L},
    {.Unit = eatFeetPerSec2, .Name = "Feet per Second Squared", .Abbrev = "ft/s²", .Factor = Foot},
    {.Unit = eatInchesPerSec2, .Name = "Inches per Second Squared", .Abbrev = "in/s²", .Factor = Inch},
    {.Unit = eatGravity, .Name = "Gravity", .Abbrev = "g", .Factor = StandardGravity},
    {.Unit = eatGalileos, .Name = "Galileos", .Abbrev = "Gal", .Factor = Gal},
    {.Unit = eatMilligals, .Name = "Milligals", .Abbrev = "mGal", .Factor = Gal / 1000},
    {.Unit = eatMicrogals, .Name = "Microgals", .Abbrev = "µGal", .Factor = Gal / 1000000},
    {.Unit = eatYardsPerSec2, .Name = "Yards per Second Squared", .Abbrev = "yd/s²", .Factor = Yard},
    {.Unit = eatGravityLuna, .Name = "Gravity (Luna)", .Factor = 1.62L},
    {.Unit = eatGravityMars, .Name = "Gravity (Mars)", .Factor = 3.71L},
    {.Unit = eatGravityVenus, .Name = "Gravity (Venus)", .Factor = 8.87L},
};
static_assert(QORUnitsDense(AccelerationRows));

} // namespace

// constinit forces constant initialisation, so the table is ready before any dynamic static
// initialiser that might read it.
constinit const TQORUnitTable QORAccelerationUnits{
    .Rows = AccelerationRows, .Held = eatMetresPerSec2, .Dimension = dimensions::Acceleration};

TQORAccelerationConversion::TQORAccelerationConversion()
    : TQORMeasurementConversion(QORAccelerationUnits, std::make_unique<TQORAccelerationResources>()) {}

} // namespace qor
