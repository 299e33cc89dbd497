/*
 * Defines the angular velocity unit table and builds the conversion class on it. The table has
 * fourteen rows, one per TQORAngularVelocity value, each with a name, an abbreviation and a
 * Factor. Factors are measured against radians per second, whose row has Factor 1. The table is
 * published as QORAngularVelocityUnits with radians per second as the held unit and angle over
 * time as the dimension. The conversion constructor hands that shared table and a fresh resource
 * object to the TQORMeasurementConversion base.
 */
#include "QOR.Conversion.AngularVelocity.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.AngularVelocity.h"

namespace qor {

namespace {

using namespace factors;

// Per millisecond and per microsecond are 1000 and 1e6 times per second (the usual table has them the
// other way round).
constexpr TQORUnitRow AngularVelocityRows[] = {
    {.Unit = eatRadiansPerSec, .Name = "Radians per Second", .Abbrev = "rad/s", .Factor = 1},
    {.Unit = eatRadiansPerMin, .Name = "Radians per Minute", .Abbrev = "rad/min", .Factor = 1 / Minute},
    {.Unit = eatRadiansPerHr, .Name = "Radians per Hour", .Abbrev = "rad/h", .Factor = 1 / Hour},
    {.Unit = eatDegreesPerSec, .Name = "Degrees per Second", .Abbrev = "°/s", .Factor = Degree},
    {.Unit = eatDegreesPerMin, .Name = "Degrees per Minute", .Abbrev = "°/min", .Factor = Degree / Minute},
    {.Unit = eatDegreesPerHr, .Name = "Degrees per Hour", .Abbrev = "°/h", .Factor = Degree / Hour},
    {.Unit = eatRevPerSec, .Name = "Revolutions per Second", .Abbrev = "rps", .Factor = Turn},
    {.Unit = eatRevPerMin, .Name = "Revolutions per Minute", .Abbrev = "rpm", .Factor = Turn / Minute},
    {.Unit = eatRevPerHr, .Name = "Revolutions per Hour", .Abbrev = "rph", .Factor = Turn / Hour},
    {.Unit = eatRPM, .Name = "RPMs", .Abbrev = "rpm", .Factor = Turn / Minute},
    {.Unit = eatRadiansPerMillisecond, .Name = "Radians per Millisecond", .Abbrev = "rad/ms", .Factor = 1e3L},
    {.Unit = eatRadiansPerMicrosecond, .Name = "Radians per Microsecond", .Abbrev = "rad/µs", .Factor = 1e6L},
    {.Unit = eatDegreesPerMillisecond,
     .Name = "Degrees per Millisecond",
     .Abbrev = "°/ms",
     .Factor = Degree * 1e3L},
    {.Unit = eatDegreesPerMicrosecond,
     .Name = "Degrees per Microsecond",
     .Abbrev = "°/µs",
     .Factor = Degree * 1e6L},
};
// Rows follow the enumeration's order, so a row's position equals its Unit value; eatRevPerMin and
// eatRPM are separate units with the same factor and abbreviation.
static_assert(QORUnitsDense(AngularVelocityRows));

} // namespace

// constinit forces constant initialization, so conversion objects built during other static
// initialization already see the table filled in.
constinit const TQORUnitTable QORAngularVelocityUnits{
    .Rows = AngularVelocityRows, .Held = eatRadiansPerSec, .Dimension = dimensions::Angle / dimensions::Time};

// Every instance shares the one unit table but owns its own resources object.
TQORAngularVelocityConversion::TQORAngularVelocityConversion()
    : TQORMeasurementConversion(QORAngularVelocityUnits, std::make_unique<TQORAngularVelocityResources>()) {}

} // namespace qor
