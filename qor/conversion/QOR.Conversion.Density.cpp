/*
 * Lists the density units with UK and US names, abbreviations and factors to kilograms per cubic
 * metre, wraps them in QORDensityUnits, and builds TQORDensityConversion on that table and a
 * density resource object. Besides the mass-over-volume units, the rows include blood glucose and
 * whole-planet densities as multiples of kg/m³.
 */
#include "QOR.Conversion.Density.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Density.h"

namespace qor {

namespace {

using namespace factors;

// A row's Factor is kg/m³ per unit: 1 g/cm³ is 1000 kg/m³, g/l with factor 1 equals the held unit,
// and one Earth density is 5514 kg/m³. Plasmatic glucose uses 0.18 because 1 mmol/l is 18 mg/dl
// and 18 × 0.01, the mg/dl factor, gives 0.18. Abbreviations repeat (lb/gal and oz/gal for both
// gallons), so the enum value, not the abbreviation, tells rows apart.
constexpr TQORUnitRow DensityRows[] = {
    {.Unit = edtKilogramsPerCuMetre,
     .Name = "Kilograms per Cubic Metre",
     .USName = "Kilograms per Cubic Meter",
     .Abbrev = "kg/m³",
     .Factor = 1},
    {.Unit = edtKilogramsPerCuCentimetre,
     .Name = "Kilograms per Cubic Centimetre",
     .USName = "Kilograms per Cubic Centimeter",
     .Abbrev = "kg/cm³",
     .Factor = 1e6L},
    {.Unit = edtGramsPerCuMetre,
     .Name = "Grams per Cubic Metre",
     .USName = "Grams per Cubic Meter",
     .Abbrev = "g/m³",
     .Factor = 0.001L},
    {.Unit = edtGramsPerCuCentimetre,
     .Name = "Grams per Cubic Centimetre",
     .USName = "Grams per Cubic Centimeter",
     .Abbrev = "g/cm³",
     .Factor = 1000},
    {.Unit = edtPicogramsPerCuMicron,
     .Name = "Picograms per Cubic Micron",
     .Abbrev = "pg/µ³",
     .Factor = 1000},
    {.Unit = edtKilogramsPerLitre,
     .Name = "Kilograms per Litre",
     .USName = "Kilograms per Liter",
     .Abbrev = "kg/l",
     .Factor = 1000},
    {.Unit = edtGramsPerLitre,
     .Name = "Grams per Litre",
     .USName = "Grams per Liter",
     .Abbrev = "g/l",
     .Factor = 1},
    {.Unit = edtMilligramsPerLitre,
     .Name = "Milligrams per Litre",
     .USName = "Milligrams per Liter",
     .Abbrev = "mg/l",
     .Factor = 0.001L},
    {.Unit = edtMilligramsPerDecilitre,
     .Name = "Milligrams per Decilitre",
     .USName = "Milligrams per Deciliter",
     .Abbrev = "mg/dl",
     .Factor = 0.01L},
    {.Unit = edtPPM, .Name = "ppm", .Abbrev = "ppm", .Factor = 0.001L}, // by mass, in water: 1 mg/l
    {.Unit = edtPoundsPerCuFoot,
     .Name = "Pounds per Cubic Foot",
     .Abbrev = "lb/ft³",
     .Factor = Pound / CubicFoot},
    {.Unit = edtPoundsPerCuInch,
     .Name = "Pounds per Cubic Inch",
     .Abbrev = "lb/in³",
     .Factor = Pound / CubicInch},
    {.Unit = edtOuncesPerCuFoot,
     .Name = "Ounces per Cubic Foot",
     .Abbrev = "oz/ft³",
     .Factor = Ounce / CubicFoot},
    {.Unit = edtOuncesPerCuInch,
     .Name = "Ounces per Cubic Inch",
     .Abbrev = "oz/in³",
     .Factor = Ounce / CubicInch},
    {.Unit = edtPoundsPerUSGallon,
     .Name = "Pounds per Gallon (US)",
     .Abbrev = "lb/gal",
     .Factor = Pound / GallonUS},
    {.Unit = edtPoundsPerUKGallon,
     .Name = "Pounds per Gallon (UK)",
     .Abbrev = "lb/gal",
     .Factor = Pound / GallonUK},
    {.Unit = edtOuncesPerUSGallon,
     .Name = "Ounces per Gallon (US)",
     .Abbrev = "oz/gal",
     .Factor = Ounce / GallonUS},
    {.Unit = edtOuncesPerUKGallon,
     .Name = "Ounces per Gallon (UK)",
     .Abbrev = "oz/gal",
     .Factor = Ounce / GallonUK},
    // Blood glucose: 1 mmol/l is 18 mg/dl.
    {.Unit = edtPlasmaticGlucose,
     .Name = "Plasmatic Glucose (mmol/l)",
     .Abbrev = "mmol/l (PG)",
     .Factor = 0.18L},
    {.Unit = edtEarthDensities, .Name = "Earth Densities", .Factor = 5514},
    {.Unit = edtLunaDensities, .Name = "Luna Densities", .Factor = 3344},
    {.Unit = edtMarsDensities, .Name = "Mars Densities", .Factor = 3933},
    {.Unit = edtVenusDensities, .Name = "Venus Densities", .Factor = 5243},
};
// Checked when compiling: a row table that fails QORUnitsDense does not build.
static_assert(QORUnitsDense(DensityRows));

} // namespace

// Constant-initialized, so other translation units can read it during static initialization. Held
// is kilograms per cubic metre, the row with factor 1, and the dimension is mass over volume.
constinit const TQORUnitTable QORDensityUnits{
    .Rows = DensityRows, .Held = edtKilogramsPerCuMetre, .Dimension = dimensions::Mass / dimensions::Volume};

// Hands the base class the shared table and a new TQORDensityResources; SetDensity and GetDensity
// in the header work through that base.
TQORDensityConversion::TQORDensityConversion()
    : TQORMeasurementConversion(QORDensityUnits, std::make_unique<TQORDensityResources>()) {}

} // namespace qor
