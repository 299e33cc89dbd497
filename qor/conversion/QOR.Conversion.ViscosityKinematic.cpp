/*
 * Builds the kinematic viscosity unit table: five rows in enum order, each giving square metres
 * per second per unit, with square metres per second as the held unit at factor 1. The table is
 * bound, together with its language resources, to TQORViscosityKinematicConversion, which inherits
 * all conversion, naming and parsing.
 */
#include "QOR.Conversion.ViscosityKinematic.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.ViscosityKinematic.h"

namespace qor {

namespace {

using namespace factors;

// Square centimetres per second and stokes share this factor. Centistokes take a hundredth of it,
// 1e-6 m²/s.
constexpr long double Stokes = 1e-4L; // one square centimetre per second

constexpr TQORUnitRow ViscosityKinematicRows[] = {
    {.Unit = evtSqMetresPerSec,
     .Name = "Square Metres per Second",
     .USName = "Square Meters per Second",
     .Abbrev = "m²/s",
     .Factor = 1},
    {.Unit = evtSqCentimetresPerSec,
     .Name = "Square Centimetres per Second",
     .Abbrev = "cm²/s",
     .Factor = Stokes},
    {.Unit = evtStokes, .Name = "Stokes", .Abbrev = "St", .Factor = Stokes},
    {.Unit = evtCentistokes, .Name = "Centistokes", .Abbrev = "cSt", .Factor = Stokes / 100},
    {.Unit = evtSqFeetPerSec, .Name = "Square Feet per Second", .Abbrev = "ft²/s", .Factor = Foot * Foot},
};
static_assert(QORUnitsDense(ViscosityKinematicRows));

} // namespace

// The dimension is area over time, matching the held unit. constinit makes the table a
// compile-time constant that other static initialisers can already use.
constinit const TQORUnitTable QORViscosityKinematicUnits{.Rows = ViscosityKinematicRows,
                                                         .Held = evtSqMetresPerSec,
                                                         .Dimension = dimensions::Area / dimensions::Time};

TQORViscosityKinematicConversion::TQORViscosityKinematicConversion()
    : TQORMeasurementConversion(QORViscosityKinematicUnits,
                                std::make_unique<TQORViscosityKinematicResources>()) {}

} // namespace qor
