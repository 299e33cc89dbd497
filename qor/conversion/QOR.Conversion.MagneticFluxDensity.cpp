/*
 * Defines the magnetic flux density unit table, whose factors give each unit's size in teslas, and
 * the conversion class built on it. Its Dimension is flux divided by area. The class passes the
 * table and its resources object to the generic measurement conversion, which performs every
 * conversion through the factors.
 */
#include "QOR.Conversion.MagneticFluxDensity.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.MagneticFluxDensity.h"

namespace qor {

namespace {

using namespace factors;

// Used only by the gauss row: 5 G reads as 5 × 1e-4 = 0.0005 T.
constexpr long double Gauss = 1e-4L; // one maxwell per square centimetre

// Webers per square metre equals the tesla, with factor 1. Webers per square centimetre is 1 Wb
// over 0.0001 m², hence 10000. The per-square-inch rows divide the maxwell by the square of the
// inch factor, and lines per square inch share that size.
constexpr TQORUnitRow MagneticFluxDensityRows[] = {
    {.Unit = emtTeslas, .Name = "Teslas", .Abbrev = "T", .Factor = 1},
    {.Unit = emtMilliteslas, .Name = "Milliteslas", .Abbrev = "mT", .Factor = 0.001L},
    {.Unit = emtMicroteslas, .Name = "Microteslas", .Abbrev = "µT", .Factor = 1e-6L},
    {.Unit = emtNanoteslas, .Name = "Nanoteslas", .Abbrev = "nT", .Factor = 1e-9L},
    {.Unit = emtGauss, .Name = "Gauss", .Abbrev = "G", .Factor = Gauss},
    {.Unit = emtGammas, .Name = "Gammas", .Abbrev = "γ", .Factor = 1e-9L},
    {.Unit = emtWebersPerSqM, .Name = "Webers Per Square Metre", .Abbrev = "Wb/m²", .Factor = 1},
    {.Unit = emtWebersPerSqCm, .Name = "Webers Per Square Centimetre", .Abbrev = "Wb/cm²", .Factor = 10000},
    {.Unit = emtMaxwellsPerSqIn,
     .Name = "Maxwells Per Square Inch",
     .Abbrev = "Mx/in²",
     .Factor = Maxwell / (Inch * Inch)},
    {.Unit = emtLinesPerSqIn,
     .Name = "Lines Per Square Inch",
     .Abbrev = "li/in²",
     .Factor = Maxwell / (Inch * Inch)},
};
static_assert(QORUnitsDense(MagneticFluxDensityRows));

} // namespace

// Rows are read as Rows[Unit], so the rows keep the enum's order.
constinit const TQORUnitTable QORMagneticFluxDensityUnits{.Rows = MagneticFluxDensityRows,
                                                          .Held = emtTeslas,
                                                          .Dimension =
                                                              dimensions::MagneticFlux / dimensions::Area};

TQORMagneticFluxDensityConversion::TQORMagneticFluxDensityConversion()
    : TQORMeasurementConversion(QORMagneticFluxDensityUnits,
                                std::make_unique<TQORMagneticFluxDensityResources>()) {}

} // namespace qor
