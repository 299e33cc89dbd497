/*
 * Lists the four angular acceleration units, each factor giving radians per second squared per
 * unit, and ties them to the held unit and the dimension angle over time squared.
 */
#include "QOR.Conversion.AngularAcceleration.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.AngularAcceleration.h"

namespace qor {

namespace {

using namespace factors;

// RPM per second is Turn / Minute: one revolution per minute gained each second is one turn over
// Minute seconds, per second.
constexpr TQORUnitRow AngularAccelerationRows[] = {
    {.Unit = eatRadiansPerSec2, .Name = "Radians per Second Squared", .Abbrev = "rad/s²", .Factor = 1},
    {.Unit = eatDegreesPerSec2, .Name = "Degrees per Second Squared", .Abbrev = "°/s²", .Factor = Degree},
    {.Unit = eatRevPerSec2, .Name = "Revolutions per Second Squared", .Abbrev = "rps²", .Factor = Turn},
    {.Unit = eatRPMPerSec, .Name = "RPM per Second", .Abbrev = "rpm/s", .Factor = Turn / Minute},
};
static_assert(QORUnitsDense(AngularAccelerationRows));

} // namespace

// constinit forces constant initialisation, so the table is ready before any dynamic static
// initialiser runs.
constinit const TQORUnitTable QORAngularAccelerationUnits{.Rows = AngularAccelerationRows,
                                                          .Held = eatRadiansPerSec2,
                                                          .Dimension = dimensions::Angle /
                                                                       (dimensions::Time * dimensions::Time)};

TQORAngularAccelerationConversion::TQORAngularAccelerationConversion()
    : TQORMeasurementConversion(QORAngularAccelerationUnits,
                                std::make_unique<TQORAngularAccelerationResources>()) {}

} // namespace qor
