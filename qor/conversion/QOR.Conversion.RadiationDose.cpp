/*
 * Lists the units of dose equivalent, with each row's Factor giving sieverts per unit, and passes
 * the table, held in sieverts, with its resources to the generic measurement conversion.
 */
#include "QOR.Conversion.RadiationDose.h"

#include "QOR.Resources.Conversion.RadiationDose.h"

namespace qor {

namespace {

// One rem is 0.01 Sv, and the milli and micro rows divide it, so a millirem is 1e-5 Sv. Rows stand
// in the enum's order.
constexpr long double Rem = 0.01L;

constexpr TQORUnitRow RadiationDoseRows[] = {
    {.Unit = ertSieverts, .Name = "Sieverts", .Abbrev = "Sv", .Factor = 1},
    {.Unit = ertMillisieverts, .Name = "Millisieverts", .Abbrev = "mSv", .Factor = 0.001L},
    {.Unit = ertMicrosieverts, .Name = "Microsieverts", .Abbrev = "μSv", .Factor = 1e-6L},
    {.Unit = ertRems, .Name = "Rems", .Abbrev = "rem", .Factor = Rem},
    {.Unit = ertMillirems, .Name = "Millirems", .Abbrev = "mrem", .Factor = Rem / 1000},
    {.Unit = ertMicrorems, .Name = "Microrems", .Abbrev = "μrem", .Factor = Rem / 1000000},
};
static_assert(QORUnitsDense(RadiationDoseRows));

} // namespace

constinit const TQORUnitTable QORRadiationDoseUnits{
    .Rows = RadiationDoseRows, .Held = ertSieverts, .Dimension = dimensions::Energy / dimensions::Mass};

TQORRadiationDoseConversion::TQORRadiationDoseConversion()
    : TQORMeasurementConversion(QORRadiationDoseUnits, std::make_unique<TQORRadiationDoseResources>()) {}

} // namespace qor
