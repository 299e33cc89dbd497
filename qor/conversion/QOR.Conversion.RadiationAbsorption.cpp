/*
 * Lists the units of absorbed dose, with each row's Factor giving grays per unit, and passes the
 * table, held in grays, with its resources to the generic measurement conversion.
 */
#include "QOR.Conversion.RadiationAbsorption.h"

#include "QOR.Resources.Conversion.RadiationAbsorption.h"

namespace qor {

namespace {

constexpr long double Rad = 0.01L; // 100 erg per gram

// Rad rows scale the Rad constant, so a millirad is 0.01 / 1000 = 1e-5 Gy. Rows stand in the
// enum's order.
constexpr TQORUnitRow RadiationAbsorptionRows[] = {
    {.Unit = ertGrays, .Name = "Grays", .Abbrev = "Gy", .Factor = 1},
    {.Unit = ertMilligrays, .Name = "Milligrays", .Abbrev = "mGy", .Factor = 0.001L},
    {.Unit = ertMicrograys, .Name = "Micrograys", .Abbrev = "μGy", .Factor = 1e-6L},
    {.Unit = ertRads, .Name = "Rads", .Abbrev = "rad", .Factor = Rad},
    {.Unit = ertMillirads, .Name = "Millirads", .Abbrev = "mrad", .Factor = Rad / 1000},
    {.Unit = ertMicrorads, .Name = "Microrads", .Abbrev = "μrad", .Factor = Rad / 1000000},
};
static_assert(QORUnitsDense(RadiationAbsorptionRows));

} // namespace

// A gray is a joule per kilogram, hence Energy / Mass.
constinit const TQORUnitTable QORRadiationAbsorptionUnits{
    .Rows = RadiationAbsorptionRows, .Held = ertGrays, .Dimension = dimensions::Energy / dimensions::Mass};

TQORRadiationAbsorptionConversion::TQORRadiationAbsorptionConversion()
    : TQORMeasurementConversion(QORRadiationAbsorptionUnits,
                                std::make_unique<TQORRadiationAbsorptionResources>()) {}

} // namespace qor
