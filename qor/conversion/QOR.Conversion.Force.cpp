/*
 * Defines the force unit table and the conversion class that uses it. Each row gives a unit's
 * name, an optional US spelling and abbreviation, and a Factor equal to the newtons one unit
 * makes, so kilonewtons have 1000 and dynes 1e-5. The rows run in the same order as TQORForce and
 * are checked by the static_assert while compiling. They are then published as QORForceUnits, with
 * newtons held and the force dimension. The constructor hands that table and a new resources
 * object to TQORMeasurementConversion.
 */
#include "QOR.Conversion.Force.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Force.h"

namespace qor {

namespace {

using namespace factors;

// Several units share a factor: newtons and joules per metre, kilograms force and kiloponds, grams
// force and ponds, and kilopounds and kips force. Grams force and tonnes force scale
// StandardGravity by 0.001 and 1000, so 1000 gf and 1 kgf give the same newtons.
constexpr TQORUnitRow ForceRows[] = {
    {.Unit = eftNewtons, .Name = "Newtons", .Abbrev = "N", .Factor = 1},
    {.Unit = eftMillinewtons, .Name = "Millinewtons", .Abbrev = "mN", .Factor = 0.001L},
    {.Unit = eftMicronewtons, .Name = "Micronewtons", .Abbrev = "µN", .Factor = 1e-6L},
    {.Unit = eftNanonewtons, .Name = "Nanonewtons", .Abbrev = "nN", .Factor = 1e-9L},
    {.Unit = eftKilonewtons, .Name = "Kilonewtons", .Abbrev = "kN", .Factor = 1000},
    {.Unit = eftMeganewtons, .Name = "Meganewtons", .Abbrev = "MN", .Factor = 1e6L},
    {.Unit = eftGiganewtons, .Name = "Giganewtons", .Abbrev = "GN", .Factor = 1e9L},
    {.Unit = eftDynes, .Name = "Dynes", .Abbrev = "dyn", .Factor = 1e-5L},
    {.Unit = eftPoundals, .Name = "Poundals", .Abbrev = "pdl", .Factor = Poundal},
    {.Unit = eftKilogramsForce, .Name = "Kilograms Force", .Abbrev = "kgf", .Factor = StandardGravity},
    {.Unit = eftKiloponds, .Name = "Kiloponds", .Abbrev = "kp", .Factor = StandardGravity},
    {.Unit = eftGramsForce, .Name = "Grams Force", .Abbrev = "gf", .Factor = StandardGravity * 0.001L},
    {.Unit = eftTonnesForce, .Name = "Tonnes Force", .Abbrev = "tf", .Factor = StandardGravity * 1000},
    {.Unit = eftPoundsForce, .Name = "Pounds Force", .Abbrev = "lbf", .Factor = PoundForce},
    {.Unit = eftOuncesForce, .Name = "Ounces Force", .Abbrev = "ozf", .Factor = OunceForce},
    {.Unit = eftTonsForce, .Name = "Tons (Long) Force", .Abbrev = "tnf", .Factor = LongTonForce},
    {.Unit = eftShortTonsForce, .Name = "Tons (Short) Force", .Abbrev = "tnf", .Factor = ShortTonForce},
    {.Unit = eftKilopoundsForce, .Name = "Kilopounds Force", .Abbrev = "kipf", .Factor = PoundForce * 1000},
    {.Unit = eftKipsForce, .Name = "Kips Force", .Abbrev = "kipf", .Factor = PoundForce * 1000},
    {.Unit = eftJoulesPerMetre,
     .Name = "Joules per Metre",
     .USName = "Joules per Meter",
     .Abbrev = "j/m",
     .Factor = 1},
    {.Unit = eftCrinals, .Name = "Crinals", .Factor = 0.1L},
    {.Unit = eftAUForce,
     .Name = "Atomic Units of Force",
     .Abbrev = "au",
     .Factor = 8.23872336e-8L}, // CODATA 2014
    {.Unit = eftFunals, .Name = "Funals", .Abbrev = "sn", .Factor = 1000},
    {.Unit = eftSthenes, .Name = "Sthènes", .Abbrev = "sn", .Factor = 1000},
    {.Unit = eftPiconewtons, .Name = "Piconewtons", .Abbrev = "pN", .Factor = 1e-12L},
    {.Unit = eftPonds, .Name = "Ponds", .Abbrev = "p", .Factor = StandardGravity * 0.001L},
    {.Unit = eftJoulesPerCentimetre,
     .Name = "Joules per Centimetre",
     .USName = "Joules per Centimeter",
     .Abbrev = "j/cm",
     .Factor = 100},
    // No US name of its own: both English languages show the international spelling.
    {.Unit = eftJoulesPerKilometre, .Name = "Joules per Kilometre", .Abbrev = "j/km", .Factor = 0.001L},
};
// Evaluated at compile time, so a table that fails QORUnitsDense stops the build.
static_assert(QORUnitsDense(ForceRows));

} // namespace

// constinit fixes the table at compile time, so conversion objects made during other files' static
// initialisation see it filled in.
constinit const TQORUnitTable QORForceUnits{
    .Rows = ForceRows, .Held = eftNewtons, .Dimension = dimensions::Force};

TQORForceConversion::TQORForceConversion()
    : TQORMeasurementConversion(QORForceUnits, std::make_unique<TQORForceResources>()) {}

} // namespace qor
