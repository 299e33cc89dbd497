/*
 * Sets up the counting units, from single units to quadrillions, as one compile-time table and
 * ties it to the quantity conversion class. Each row gives a unit's display name, an optional
 * abbreviation and its size in single units, the unit values are held in. The checked table
 * becomes QORQuantityUnits, and each TQORQuantityConversion is built on it.
 */
#include "QOR.Conversion.Quantity.h"

#include "QOR.Resources.Conversion.Quantity.h"

namespace qor {

namespace {

// Factor is how many single units one of the row's unit counts: 3 gross is 3 × 144 = 432 units,
// which is 432 / 12 = 36 dozens.
constexpr TQORUnitRow QuantityRows[] = {
    {.Unit = eqtUnits, .Name = "Units", .Factor = 1},
    {.Unit = eqtPairs, .Name = "Pairs", .Factor = 2},
    {.Unit = eqtCouples, .Name = "Couples", .Abbrev = "cpl", .Factor = 2},
    {.Unit = eqtDozens, .Name = "Dozens", .Abbrev = "doz", .Factor = 12},
    {.Unit = eqtDozensBakers, .Name = "Dozens (Baker's)", .Abbrev = "doz", .Factor = 13},
    {.Unit = eqtDozensMetric, .Name = "Dozens (Metric)", .Abbrev = "doz", .Factor = 10},
    {.Unit = eqtScores, .Name = "Scores", .Factor = 20},
    {.Unit = eqtGross, .Name = "Gross", .Abbrev = "gr", .Factor = 144},
    {.Unit = eqtGreatGross, .Name = "Great Gross", .Factor = 1728},
    {.Unit = eqtBraces, .Name = "Braces", .Factor = 2},
    {.Unit = eqtDoubles, .Name = "Doubles", .Abbrev = "dbl", .Factor = 2},
    {.Unit = eqtTriples, .Name = "Triples", .Abbrev = "tpl", .Factor = 3},
    {.Unit = eqtTrebles, .Name = "Trebles", .Abbrev = "trb", .Factor = 3},
    {.Unit = eqtCenturiesQty, .Name = "Centuries", .Abbrev = "c", .Factor = 100},
    {.Unit = eqtHalfCenturies, .Name = "Half Centuries", .Factor = 50},
    {.Unit = eqtSmallGross, .Name = "Small Gross", .Factor = 120},
    {.Unit = eqtGreatHundreds, .Name = "Great Hundreds", .Factor = 120},
    {.Unit = eqtHundreds, .Name = "Hundreds", .Factor = 100},
    {.Unit = eqtThousands, .Name = "Thousands", .Factor = 1000},
    {.Unit = eqtMillions, .Name = "Millions", .Factor = 1000000},
    {.Unit = eqtBillions, .Name = "Billions", .Factor = 1000000000},
    {.Unit = eqtTrillions, .Name = "Trillions", .Factor = 1000000000000},
    {.Unit = eqtQuadrillions, .Name = "Quadrillions", .Factor = 1000000000000000},
    {.Unit = eqtLakh, .Name = "Lakh", .Factor = 100000},
    {.Unit = eqtCrore, .Name = "Crore", .Abbrev = "cr", .Factor = 10000000},
    {.Unit = eqtMyriads, .Name = "Myriads", .Factor = 10000},
};
// Evaluated at compile time: the build stops if QORUnitsDense rejects the rows.
static_assert(QORUnitsDense(QuantityRows));

} // namespace

// constinit makes the table constant-initialized; Dimension None marks counts as dimensionless.
constinit const TQORUnitTable QORQuantityUnits{
    .Rows = QuantityRows, .Held = eqtUnits, .Dimension = dimensions::None};

// The base takes ownership of the new resources object through the unique_ptr.
TQORQuantityConversion::TQORQuantityConversion()
    : TQORMeasurementConversion(QORQuantityUnits, std::make_unique<TQORQuantityResources>()) {}

} // namespace qor
