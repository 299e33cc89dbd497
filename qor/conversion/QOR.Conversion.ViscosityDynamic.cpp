/*
 * Builds the dynamic viscosity unit table, one row per enumerator in enum order. Each row gives
 * the pascal seconds in one of that unit, derived from force units over areas. The table is handed
 * with its resources to the measurement conversion base, with pressure times time as its
 * dimension.
 */
#include "QOR.Conversion.ViscosityDynamic.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.ViscosityDynamic.h"

namespace qor {

namespace {

using namespace factors;

// A dyne is 1e-5 N and a square centimetre 1e-4 m², so a dyne second per square centimetre is 1e-5
// / 1e-4 = 0.1 Pa·s.
constexpr long double Poise = 0.1L; // one dyne second per square centimetre

// Poiseuilles equal the held pascal seconds, so their factor is 1. Reynolds, PSI seconds and pound
// seconds per square inch all share PoundForce / (Inch × Inch).
constexpr TQORUnitRow ViscosityDynamicRows[] = {
    {.Unit = evtPascalSecs, .Name = "Pascal Seconds", .Abbrev = "Pa-s", .Factor = 1},
    {.Unit = evtPoiseuille, .Name = "Poiseuilles", .Abbrev = "Pl", .Factor = 1},
    {.Unit = evtPoise, .Name = "Poises", .Abbrev = "P", .Factor = Poise},
    {.Unit = evtCentipoise, .Name = "Centipoises", .Abbrev = "cP", .Factor = Poise / 100},
    {.Unit = evtKGSecsPerSqM,
     .Name = "Kilogram Seconds per Square Metre",
     .USName = "Kilogram Seconds per Square Meter",
     .Abbrev = "kgf-s/m²",
     .Factor = StandardGravity},
    {.Unit = evtGSecsPerSqCM,
     .Name = "Gram Seconds per Square Centimetre",
     .USName = "Gram Seconds per Square Centimeter",
     .Abbrev = "gf-s/cm²",
     .Factor = 10 * StandardGravity}, // a gram-force (g₀/1000 N) on a square centimetre
    {.Unit = evtDyneSecsPerSqCm,
     .Name = "Dyne Seconds per Square Centimetre",
     .USName = "Dyne Seconds per Square Centimeter",
     .Abbrev = "dyn-s/cm²",
     .Factor = Poise},
    {.Unit = evtLbSecsPerSqFt,
     .Name = "Pound Seconds per Square Foot",
     .Abbrev = "lbf-s/ft²",
     .Factor = PoundForce / (Foot * Foot)},
    {.Unit = evtLbSecsPerSqInch,
     .Name = "Pound Seconds per Square Inch",
     .Abbrev = "lbf-s/in²",
     .Factor = PoundForce / (Inch * Inch)},
    {.Unit = evtPSISecs, .Name = "PSI Seconds", .Abbrev = "psi-s", .Factor = PoundForce / (Inch * Inch)},
    {.Unit = evtReynolds, .Name = "Reynolds", .Abbrev = "reyn", .Factor = PoundForce / (Inch * Inch)},
};
static_assert(QORUnitsDense(ViscosityDynamicRows));

} // namespace

constinit const TQORUnitTable QORViscosityDynamicUnits{.Rows = ViscosityDynamicRows,
                                                       .Held = evtPascalSecs,
                                                       .Dimension = dimensions::Pressure * dimensions::Time};

TQORViscosityDynamicConversion::TQORViscosityDynamicConversion()
    : TQORMeasurementConversion(QORViscosityDynamicUnits, std::make_unique<TQORViscosityDynamicResources>()) {
}

} // namespace qor
