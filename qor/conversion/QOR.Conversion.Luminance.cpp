/*
 * Defines the luminance unit table, held in candelas per square metre, and its conversion class.
 * Each row's Factor is the cd/m² one unit makes, and the rows are checked while compiling.
 */
#include "QOR.Conversion.Luminance.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Luminance.h"

namespace qor {

namespace {

using namespace factors;

// A square centimetre is 1e-4 m², so 1/π cd/cm² is 10000/π ≈ 3183 cd/m², and a millilambert about
// 3.183.
constexpr long double Lambert = 10000 / Pi; // 1/π candela per square centimetre

// Nits equal cd/m², and stilbs equal cd/cm². Foot-lamberts are 1/π cd/ft², about 3.426 cd/m², and
// apostilbs are 1/π cd/m².
constexpr TQORUnitRow LuminanceRows[] = {
    {.Unit = eltCandelasPerSqM,
     .Name = "Candelas per Sq Metre",
     .USName = "Candelas per Sq Meter",
     .Abbrev = "cd/m²",
     .Factor = 1},
    {.Unit = eltCandelasPerSqCm,
     .Name = "Candelas per Sq Centimetre",
     .USName = "Candelas per Sq Centimeter",
     .Abbrev = "cd/cm²",
     .Factor = 10000},
    {.Unit = eltCandelasPerSqFt,
     .Name = "Candelas per Sq Foot",
     .Abbrev = "cd/ft²",
     .Factor = 1 / (Foot * Foot)},
    {.Unit = eltLamberts, .Name = "Lamberts", .Abbrev = "L", .Factor = Lambert},
    {.Unit = eltMillilamberts, .Name = "Millilamberts", .Abbrev = "mL", .Factor = Lambert / 1000},
    {.Unit = eltFootLamberts, .Name = "Foot-Lamberts", .Abbrev = "ft-L", .Factor = 1 / (Pi * Foot * Foot)},
    {.Unit = eltNits, .Name = "Nits", .Abbrev = "nit", .Factor = 1},
    {.Unit = eltStilbs, .Name = "Stilbs", .Abbrev = "sb", .Factor = 10000},
    {.Unit = eltApostilbs, .Name = "Apostilbs", .Abbrev = "asb", .Factor = 1 / Pi},
};
static_assert(QORUnitsDense(LuminanceRows));

} // namespace

// Luminous intensity per area, matching the held cd/m².
constinit const TQORUnitTable QORLuminanceUnits{.Rows = LuminanceRows,
                                                .Held = eltCandelasPerSqM,
                                                .Dimension =
                                                    dimensions::LuminousIntensity / dimensions::Area};

TQORLuminanceConversion::TQORLuminanceConversion()
    : TQORMeasurementConversion(QORLuminanceUnits, std::make_unique<TQORLuminanceResources>()) {}

} // namespace qor
