/*
 * Builds the velocity unit table, one row per TQORVelocity enumerator in enum order, and passes it
 * with the velocity resources to the measurement conversion base. Each row gives the unit's
 * British and US names, its abbreviation, and the metres per second in one of that unit. The
 * factors are built from shared constants such as Foot, Mile, Yard, Minute and Hour.
 */
#include "QOR.Conversion.Velocity.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Velocity.h"

namespace qor {

namespace {

using namespace factors;

// 6145 / 18 is about 341.39 metres per second, and both the speed of sound row and the Mach row
// use it, so one of either converts alike.
constexpr long double SpeedOfSound = 6145.0L / 18; // dry air at sea level, as the table has always had it

// A per-minute or per-hour row divides its per-second factor by Minute or Hour. KPH and MPH repeat
// the factors of km/h and mph under their own enumerators. Microns per microsecond is 1e-6 m over
// 1e-6 s, hence 1, and the escape velocities are plain metres per second.
constexpr TQORUnitRow VelocityRows[] = {
    {.Unit = evtMetresPerSec,
     .Name = "Metres per Second",
     .USName = "Meters per Second",
     .Abbrev = "m/s",
     .Factor = 1},
    {.Unit = evtMetresPerMin,
     .Name = "Metres per Minute",
     .USName = "Meters per Minute",
     .Abbrev = "m/min",
     .Factor = 1 / Minute},
    {.Unit = evtMetresPerHr,
     .Name = "Metres per Hour",
     .USName = "Meters per Hour",
     .Abbrev = "m/h",
     .Factor = 1 / Hour},
    {.Unit = evtCentimetresPerSec,
     .Name = "Centimetres per Second",
     .USName = "Centimeters per Second",
     .Abbrev = "cm/s",
     .Factor = 0.01L},
    {.Unit = evtCentimetresPerMin,
     .Name = "Centimetres per Minute",
     .USName = "Centimeters per Minute",
     .Abbrev = "cm/min",
     .Factor = 0.01L / Minute},
    {.Unit = evtCentimetresPerHr,
     .Name = "Centimetres per Hour",
     .USName = "Centimeters per Hour",
     .Abbrev = "cm/h",
     .Factor = 0.01L / Hour},
    {.Unit = evtMillimetresPerSec,
     .Name = "Millimetres per Second",
     .USName = "Millimeters per Second",
     .Abbrev = "mm/s",
     .Factor = 0.001L},
    {.Unit = evtMillimetresPerMin,
     .Name = "Millimetres per Minute",
     .USName = "Millimeters per Minute",
     .Abbrev = "mm/min",
     .Factor = 0.001L / Minute},
    {.Unit = evtMillimetresPerHr,
     .Name = "Millimetres per Hour",
     .USName = "Millimeters per Hour",
     .Abbrev = "mm/h",
     .Factor = 0.001L / Hour},
    {.Unit = evtMicronsPerSec, .Name = "Microns per Second", .Abbrev = "µ/s", .Factor = 1e-6L},
    {.Unit = evtMicronsPerMicrosecond, .Name = "Microns per Microsecond", .Abbrev = "µ/µs", .Factor = 1},
    {.Unit = evtKilometresPerSec,
     .Name = "Kilometres per Second",
     .USName = "Kilometers per Second",
     .Abbrev = "km/s",
     .Factor = 1000},
    {.Unit = evtKilometresPerMin,
     .Name = "Kilometres per Minute",
     .USName = "Kilometers per Minute",
     .Abbrev = "km/min",
     .Factor = 1000 / Minute},
    {.Unit = evtKilometresPerHr,
     .Name = "Kilometres per Hour",
     .USName = "Kilometers per Hour",
     .Abbrev = "km/h",
     .Factor = 1000 / Hour},
    {.Unit = evtKPH, .Name = "KPH", .Abbrev = "kph", .Factor = 1000 / Hour},
    {.Unit = evtFeetPerSec, .Name = "Feet per Second", .Abbrev = "fps", .Factor = Foot},
    {.Unit = evtFeetPerMin, .Name = "Feet per Minute", .Abbrev = "fpm", .Factor = Foot / Minute},
    {.Unit = evtFeetPerHr, .Name = "Feet per Hour", .Abbrev = "fph", .Factor = Foot / Hour},
    {.Unit = evtInchesPerSec, .Name = "Inches per Second", .Abbrev = "in/s", .Factor = Inch},
    {.Unit = evtInchesPerMin, .Name = "Inches per Minute", .Abbrev = "in/m", .Factor = Inch / Minute},
    {.Unit = evtInchesPerHr, .Name = "Inches per Hour", .Abbrev = "in/h", .Factor = Inch / Hour},
    {.Unit = evtMilesPerSec, .Name = "Miles per Second", .Abbrev = "mps", .Factor = Mile},
    {.Unit = evtMilesPerMin, .Name = "Miles per Minute", .Abbrev = "mpm", .Factor = Mile / Minute},
    {.Unit = evtMilesPerHr, .Name = "Miles per Hour", .Abbrev = "mph", .Factor = Mile / Hour},
    {.Unit = evtMPH, .Name = "MPH", .Abbrev = "mph", .Factor = Mile / Hour},
    // The UK knot is the Admiralty nautical mile (6080 ft) per hour, not 1853.7936 m per hour.
    {.Unit = evtKnotsUK, .Name = "Knots (UK)", .Abbrev = "kn", .Factor = NauticalMileUK / Hour},
    {.Unit = evtKnotsUS, .Name = "Knots (US)", .Abbrev = "kn", .Factor = NauticalMile / Hour},
    {.Unit = evtSpeedOfLight, .Name = "Speed of Light", .Abbrev = "c", .Factor = SpeedOfLight},
    {.Unit = evtSpeedOfSound, .Name = "Speed of Sound (Dry Air at Sea Level)", .Factor = SpeedOfSound},
    {.Unit = evtMach, .Name = "Mach", .Factor = SpeedOfSound},
    {.Unit = evtYardsPerSec, .Name = "Yards per Second", .Abbrev = "y/s", .Factor = Yard},
    {.Unit = evtYardsPerMin, .Name = "Yards per Minute", .Abbrev = "yd/min", .Factor = Yard / Minute},
    {.Unit = evtYardsPerHr, .Name = "Yards per Hour", .Abbrev = "yd/hr", .Factor = Yard / Hour},
    {.Unit = evtEscapeVelocity, .Name = "Escape Velocity", .Abbrev = "Ve", .Factor = 11186},
    {.Unit = evtEscapeVelocityLuna, .Name = "Escape Velocity (Luna)", .Factor = 2380},
    {.Unit = evtEscapeVelocityMars, .Name = "Escape Velocity (Mars)", .Factor = 5030},
    {.Unit = evtEscapeVelocityVenus, .Name = "Escape Velocity (Venus)", .Factor = 10360},
};
// QORUnitsDense is checked at compile time, so a row added out of step with TQORVelocity fails the
// build.
static_assert(QORUnitsDense(VelocityRows));

} // namespace

// Metres per second is held, the one unit whose factor is exactly 1.
constinit const TQORUnitTable QORVelocityUnits{
    .Rows = VelocityRows, .Held = evtMetresPerSec, .Dimension = dimensions::Velocity};

// The resources are passed as a unique_ptr, so the base class takes ownership of them.
TQORVelocityConversion::TQORVelocityConversion()
    : TQORMeasurementConversion(QORVelocityUnits, std::make_unique<TQORVelocityResources>()) {}

} // namespace qor
