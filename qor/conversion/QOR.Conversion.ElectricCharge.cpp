/*
 * Defines the electric-charge unit table and the conversion class built on it. Each row gives a
 * unit's name, abbreviation and size in coulombs. The table and a newly made resources object are
 * handed to TQORMeasurementConversion. Factors come from the shared constants in factors and from
 * a few local ones, so units of one size use one value: abcoulomb and emu share one, and
 * statcoulomb, esu and franklin share another.
 */
#include "QOR.Conversion.ElectricCharge.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.ElectricCharge.h"

namespace qor {

namespace {

using namespace factors;

constexpr long double Abcoulomb = 10;                        // CGS electromagnetic unit of charge
constexpr long double Avogadro = 6.022140857e23L;            // per mole, CODATA 2014
constexpr long double Faraday = ElementaryCharge * Avogadro; // the charge of one mole of electrons

// Factor is the unit's size in coulombs: 1 kC is 1000 C and 1 µC is 1e-6 C. The ampere-time rows
// scale by the seconds in Minute and Hour, so 1 mAh is Hour / 1000 C. Coulomb, ampere second and
// farad volt all take factor 1 because they name one size. Rows are listed in the enumerators'
// order.
constexpr TQORUnitRow ElectricChargeRows[] = {
    {.Unit = eetCoulombs, .Name = "Coulombs", .Abbrev = "C", .Factor = 1},
    {.Unit = eetKilocoulombs, .Name = "Kilocoulombs", .Abbrev = "kC", .Factor = 1000},
    {.Unit = eetMegacoulombs, .Name = "Megacoulombs", .Abbrev = "MC", .Factor = 1000000},
    {.Unit = eetMillicoulombs, .Name = "Millicoulombs", .Abbrev = "mC", .Factor = 0.001L},
    {.Unit = eetMicrocoulombs, .Name = "Microcoulombs", .Abbrev = "µC", .Factor = 1e-6L},
    {.Unit = eetAbcoulombs, .Name = "Abcoulombs", .Abbrev = "abC", .Factor = Abcoulomb},
    {.Unit = eetEMUCharge, .Name = "Electromagnetic Unit of Charge", .Abbrev = "emu", .Factor = Abcoulomb},
    {.Unit = eetStatcoulombs, .Name = "Statcoulombs", .Abbrev = "statC", .Factor = Statcoulomb},
    {.Unit = eetESUCharge, .Name = "Electrostatic Unit of Charge", .Abbrev = "esu", .Factor = Statcoulomb},
    {.Unit = eetFranklins, .Name = "Franklins", .Abbrev = "Fr", .Factor = Statcoulomb},
    {.Unit = eetAmpSeconds, .Name = "Ampere Seconds", .Abbrev = "As", .Factor = 1},
    {.Unit = eetAmpMinutes, .Name = "Ampere Minutes", .Abbrev = "Am", .Factor = Minute},
    {.Unit = eetAmpHours, .Name = "Ampere Hours", .Abbrev = "Ah", .Factor = Hour},
    {.Unit = eetMilliampSeconds, .Name = "Milliamp Seconds (mAs)", .Abbrev = "mAs", .Factor = 0.001L},
    {.Unit = eetMilliampHours, .Name = "Milliamp Hours (mAh)", .Abbrev = "mAh", .Factor = Hour / 1000},
    {.Unit = eetElementaryCharges, .Name = "Elementary Charges", .Abbrev = "e", .Factor = ElementaryCharge},
    {.Unit = eetFaradays, .Name = "Faradays", .Abbrev = "F", .Factor = Faraday},
    {.Unit = eetFaradVolts, .Name = "Farad Volts", .Abbrev = "FV", .Factor = 1},
};
// The build stops when QORUnitsDense rejects these rows, so an edit to the table is caught at
// compile time rather than at first use.
static_assert(QORUnitsDense(ElectricChargeRows));

} // namespace

// constinit makes the table constant-initialised, so code running during other files' static
// initialisation already sees it filled. Held names coulombs, the row with factor 1.
constinit const TQORUnitTable QORElectricChargeUnits{
    .Rows = ElectricChargeRows, .Held = eetCoulombs, .Dimension = dimensions::Charge};

// Each conversion object gets a resources object of its own, made here and passed to the base by
// unique_ptr.
TQORElectricChargeConversion::TQORElectricChargeConversion()
    : TQORMeasurementConversion(QORElectricChargeUnits, std::make_unique<TQORElectricChargeResources>()) {}

} // namespace qor
