/*
 * Builds the mass flow catalogue, listing each unit with its name, symbol and factor to kilograms
 * per second. The rows are checked at compile time and then wrapped in a table that holds values
 * in kg/s with the dimension mass over time. The TQORFlowMassConversion constructor hands that
 * table, together with its own resources object, to the generic measurement conversion.
 */
#include "QOR.Conversion.FlowMass.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.FlowMass.h"

namespace qor {

namespace {

using namespace factors;

// A factor is the number of kilograms per second in one of the unit. Per-minute and per-hour rows
// divide the per-second factor by Minute or Hour, so if Minute is 60 seconds, 120 g/min becomes
// 120 × 0.001 / 60 = 0.002 kg/s.
constexpr TQORUnitRow FlowMassRows[] = {
    {.Unit = eftKilogramsPerSecond, .Name = "Kilograms per Second", .Abbrev = "kg/s", .Factor = 1},
    {.Unit = eftKilogramsPerMinute, .Name = "Kilograms per Minute", .Abbrev = "kg/min", .Factor = 1 / Minute},
    {.Unit = eftKilogramsPerHour, .Name = "Kilograms per Hour", .Abbrev = "kg/h", .Factor = 1 / Hour},
    {.Unit = eftGramsPerSecond, .Name = "Grams per Second", .Abbrev = "g/s", .Factor = 0.001L},
    {.Unit = eftGramsPerMinute, .Name = "Grams per Minute", .Abbrev = "g/min", .Factor = 0.001L / Minute},
    {.Unit = eftGramsPerHour, .Name = "Grams per Hour", .Abbrev = "g/h", .Factor = 0.001L / Hour},
    {.Unit = eftPoundsPerSecond, .Name = "Pounds per Second", .Abbrev = "lb/s", .Factor = Pound},
    {.Unit = eftPoundsPerMinute, .Name = "Pounds per Minute", .Abbrev = "lb/min", .Factor = Pound / Minute},
    {.Unit = eftPoundsPerHour, .Name = "Pounds per Hour", .Abbrev = "lb/h", .Factor = Pound / Hour},
    {.Unit = eftOuncesPerSecond, .Name = "Ounces per Second", .Abbrev = "oz/s", .Factor = Ounce},
    {.Unit = eftOuncesPerMinute, .Name = "Ounces per Minute", .Abbrev = "oz/min", .Factor = Ounce / Minute},
    {.Unit = eftOuncesPerHour, .Name = "Ounces per Hour", .Abbrev = "oz/h", .Factor = Ounce / Hour},
    {.Unit = eftSlugsPerSecond, .Name = "Slugs per Second", .Abbrev = "slug/s", .Factor = Slug},
    {.Unit = eftSlugsPerMinute, .Name = "Slugs per Minute", .Abbrev = "slug/min", .Factor = Slug / Minute},
    {.Unit = eftSlugsPerHour, .Name = "Slugs per Hour", .Abbrev = "slug/h", .Factor = Slug / Hour},
};
// The row list must pass QORUnitsDense at compile time, or the build stops.
static_assert(QORUnitsDense(FlowMassRows));

} // namespace

// constinit makes the table initialised at compile time. Held names the factor-1 row, kilograms
// per second, as the unit values are kept in.
constinit const TQORUnitTable QORFlowMassUnits{
    .Rows = FlowMassRows, .Held = eftKilogramsPerSecond, .Dimension = dimensions::Mass / dimensions::Time};

// make_unique gives the base sole ownership of the resources object that goes with the table.
TQORFlowMassConversion::TQORFlowMassConversion()
    : TQORMeasurementConversion(QORFlowMassUnits, std::make_unique<TQORFlowMassResources>()) {}

} // namespace qor
