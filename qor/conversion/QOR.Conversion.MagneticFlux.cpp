/*
 * Defines the magnetic flux unit table and the conversion class built on it. Each row gives a
 * unit's name, abbreviation and Factor, its size in webers, the held unit. The class hands the
 * table and a flux resources object to the generic measurement conversion, which does all the
 * converting.
 */
#include "QOR.Conversion.MagneticFlux.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.MagneticFlux.h"

namespace qor {

namespace {

using namespace factors;

// Joules per ampere and volt seconds carry factor 1, the weber's own size. Lines share the
// maxwell's factor, and kilolines and megalines scale it by 1000 and 1000000.
constexpr TQORUnitRow MagneticFluxRows[] = {
    {.Unit = emtWebers, .Name = "Webers", .Abbrev = "Wb", .Factor = 1},
    {.Unit = emtMilliwebers, .Name = "Milliwebers", .Abbrev = "mWb", .Factor = 0.001L},
    {.Unit = emtMicrowebers, .Name = "Microwebers", .Abbrev = "µWb", .Factor = 1e-6L},
    {.Unit = emtMaxwells, .Name = "Maxwells", .Abbrev = "Mx", .Factor = Maxwell},
    {.Unit = emtLines, .Name = "Lines", .Abbrev = "li", .Factor = Maxwell},
    {.Unit = emtKilolines, .Name = "Kilolines", .Abbrev = "kli", .Factor = 1000 * Maxwell},
    {.Unit = emtMegalines, .Name = "Megalines", .Abbrev = "Mli", .Factor = 1000000 * Maxwell},
    {.Unit = emtJoulesPerAmp, .Name = "Joules Per Ampere", .Abbrev = "j/amp", .Factor = 1},
    {.Unit = emtVoltSeconds, .Name = "Volt Seconds", .Abbrev = "v-s", .Factor = 1},
};
// Units are read back as Rows[Unit], so rows must keep the enum's order.
static_assert(QORUnitsDense(MagneticFluxRows));

} // namespace

constinit const TQORUnitTable QORMagneticFluxUnits{
    .Rows = MagneticFluxRows, .Held = emtWebers, .Dimension = dimensions::MagneticFlux};

TQORMagneticFluxConversion::TQORMagneticFluxConversion()
    : TQORMeasurementConversion(QORMagneticFluxUnits, std::make_unique<TQORMagneticFluxResources>()) {}

} // namespace qor
