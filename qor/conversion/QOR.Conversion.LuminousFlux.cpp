/*
 * Defines the luminous-flux unit table, held in lumens, and its conversion class. Each Factor is
 * the lumens one unit makes, and the constructor passes the table and a new resources object to
 * the shared base.
 */
#include "QOR.Conversion.LuminousFlux.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.LuminousFlux.h"

namespace qor {

namespace {

using namespace factors;

// A one-candela source radiating over the whole sphere of 4π steradians gives 4π ≈ 12.566 lumens,
// which is the factor of spherical candle power.
constexpr TQORUnitRow LuminousFluxRows[] = {
    {.Unit = eltLumens, .Name = "Lumens", .Abbrev = "lm", .Factor = 1},
    {.Unit = eltMillilumens, .Name = "Millilumens", .Abbrev = "mlm", .Factor = 0.001L},
    {.Unit = eltKilolumens, .Name = "Kilolumens", .Abbrev = "klm", .Factor = 1000},
    {.Unit = eltCandelaSteradians, .Name = "Candela Steradians", .Abbrev = "cd sr", .Factor = 1},
    {.Unit = eltCandlepowerSpherical, .Name = "Candle Power (Spherical)", .Abbrev = "cp", .Factor = 4 * Pi},
};
static_assert(QORUnitsDense(LuminousFluxRows));

} // namespace

constinit const TQORUnitTable QORLuminousFluxUnits{.Rows = LuminousFluxRows,
                                                   .Held = eltLumens,
                                                   .Dimension = dimensions::LuminousIntensity *
                                                                dimensions::SolidAngle};

TQORLuminousFluxConversion::TQORLuminousFluxConversion()
    : TQORMeasurementConversion(QORLuminousFluxUnits, std::make_unique<TQORLuminousFluxResources>()) {}

} // namespace qor
