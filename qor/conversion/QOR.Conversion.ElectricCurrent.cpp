/*
 * Defines the electric-current unit table and the conversion class that hands it, with a new
 * resources object, to TQORMeasurementConversion. Each row gives a unit's name, abbreviation and
 * size in amperes, the held unit. The electrostatic rows reuse the shared Statcoulomb factor, and
 * the three electromagnetic names share the local Abampere value.
 */
#include "QOR.Conversion.ElectricCurrent.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.ElectricCurrent.h"

namespace qor {

namespace {

using namespace factors;

constexpr long double Abampere = 10; // CGS electromagnetic unit of current (the biot)

// Factor is amperes per unit: 1 kA is 1000 A. Coulombs per minute are 1 / Minute A, so 60 C/min is
// one ampere when Minute is 60 seconds. The statampere takes the statcoulomb's factor because it
// is one statcoulomb per second. Rows follow the enumerator order.
constexpr TQORUnitRow ElectricCurrentRows[] = {
    {.Unit = ectAmps, .Name = "Amperes", .Abbrev = "A", .Factor = 1},
    {.Unit = ectKiloamps, .Name = "Kiloamperes", .Abbrev = "kA", .Factor = 1000},
    {.Unit = ectMegaamps, .Name = "Megaamperes", .Abbrev = "MA", .Factor = 1000000},
    {.Unit = ectMilliamps, .Name = "Milliamperes", .Abbrev = "mA", .Factor = 0.001L},
    {.Unit = ectMicroamps, .Name = "Microamperes", .Abbrev = "µA", .Factor = 1e-6L},
    {.Unit = ectNanoamps, .Name = "Nanoamperes", .Abbrev = "nA", .Factor = 1e-9L},
    {.Unit = ectAbamps, .Name = "Abamperes", .Abbrev = "abA", .Factor = Abampere},
    {.Unit = ectBiots, .Name = "Biots", .Abbrev = "Bi", .Factor = Abampere},
    {.Unit = ectEMUCurrent, .Name = "Electromagnetic Unit of Current", .Abbrev = "emu", .Factor = Abampere},
    {.Unit = ectStatamps, .Name = "Statamperes", .Abbrev = "statA", .Factor = Statcoulomb},
    {.Unit = ectESUCurrent, .Name = "Electrostatic Unit of Current", .Abbrev = "esu", .Factor = Statcoulomb},
    {.Unit = ectCoulombsPerSecond, .Name = "Coulombs per Second", .Abbrev = "C/s", .Factor = 1},
    {.Unit = ectCoulombsperMinute, .Name = "Coulombs per Minute", .Abbrev = "C/min", .Factor = 1 / Minute},
    {.Unit = ectCoulombsperHour, .Name = "Coulombs per Hour", .Abbrev = "C/h", .Factor = 1 / Hour},
    {.Unit = ectGilberts,
     .Name = "Gilberts",
     .Abbrev = "Gb",
     .Factor = Gilbert}, // magnetomotive force, in ampere-turns
};
// The build fails when QORUnitsDense rejects the rows, so table edits are checked at compile time.
static_assert(QORUnitsDense(ElectricCurrentRows));

} // namespace

// constinit guarantees the table is filled before any dynamic initialisation in other files reads
// it. Held is amperes, the factor-1 row, and Dimension marks these units as current.
constinit const TQORUnitTable QORElectricCurrentUnits{
    .Rows = ElectricCurrentRows, .Held = ectAmps, .Dimension = dimensions::Current};

// The shared table is referenced by the base, and each object makes its own resources object.
TQORElectricCurrentConversion::TQORElectricCurrentConversion()
    : TQORMeasurementConversion(QORElectricCurrentUnits, std::make_unique<TQORElectricCurrentResources>()) {}

} // namespace qor
