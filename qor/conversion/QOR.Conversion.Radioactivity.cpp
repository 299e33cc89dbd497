/*
 * Lists the units of activity, with each row's Factor giving becquerels per unit, and passes the
 * table, held in becquerels, with its resources to the generic measurement conversion.
 */
#include "QOR.Conversion.Radioactivity.h"

#include "QOR.Resources.Conversion.Radioactivity.h"

namespace qor {

namespace {

constexpr long double Curie = 37000000000; // the activity of about a gram of radium-226, fixed in 1950

// Curie rows divide the Curie constant, so a microcurie is 37000000000 / 1000000 = 37000 Bq. A
// rutherford is 1000000 Bq, the same as a megabecquerel.
constexpr TQORUnitRow RadioactivityRows[] = {
    {.Unit = ertBecquerels, .Name = "Becquerels", .Abbrev = "Bq", .Factor = 1},
    {.Unit = ertKilobecquerels, .Name = "Kilobecquerels", .Abbrev = "kBq", .Factor = 1000},
    {.Unit = ertMegabecquerels, .Name = "Megabecquerels", .Abbrev = "MBq", .Factor = 1000000},
    {.Unit = ertGigabecquerels, .Name = "Gigabecquerels", .Abbrev = "GBq", .Factor = 1000000000},
    {.Unit = ertCuries, .Name = "Curies", .Abbrev = "Ci", .Factor = Curie},
    {.Unit = ertMillicuries, .Name = "Millicuries", .Abbrev = "mCi", .Factor = Curie / 1000},
    {.Unit = ertMicrocuries, .Name = "Microcuries", .Abbrev = "μCi", .Factor = Curie / 1000000},
    {.Unit = ertRutherfords, .Name = "Rutherfords", .Abbrev = "Rd", .Factor = 1000000},
};
static_assert(QORUnitsDense(RadioactivityRows));

} // namespace

// A becquerel is one per second, hence None / Time.
constinit const TQORUnitTable QORRadioactivityUnits{
    .Rows = RadioactivityRows, .Held = ertBecquerels, .Dimension = dimensions::None / dimensions::Time};

TQORRadioactivityConversion::TQORRadioactivityConversion()
    : TQORMeasurementConversion(QORRadioactivityUnits, std::make_unique<TQORRadioactivityResources>()) {}

} // namespace qor
