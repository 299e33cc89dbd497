/*
 * Defines the magnetic field strength unit table, held in amperes per metre, and its conversion
 * class. Each Factor is the A/m one unit makes, and the gilbert-based units are scaled from the
 * shared Gilbert constant.
 */
#include "QOR.Conversion.MagneticFieldStrength.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.MagneticFieldStrength.h"

namespace qor {

namespace {

using namespace factors;

// A centimetre is a hundredth of a metre, so one gilbert per centimetre is 100 gilberts per metre;
// oersteds and gilberts per centimetre therefore share a factor.
constexpr long double Oersted = 100 * Gilbert; // one gilbert per centimetre

// Amperes per centimetre work the same way: 1 A/cm is 100 A/m.
constexpr TQORUnitRow MagneticFieldStrengthRows[] = {
    {.Unit = emtAmperesPerMetre,
     .Name = "Amperes per Metre",
     .USName = "Amperes per Meter",
     .Abbrev = "A/m",
     .Factor = 1},
    {.Unit = emtOersteds, .Name = "Oersteds", .Abbrev = "Oe", .Factor = Oersted},
    {.Unit = emtGilbertsPerMetre,
     .Name = "Gilberts per Metre",
     .USName = "Gilberts per Meter",
     .Abbrev = "Gb/m",
     .Factor = Gilbert},
    {.Unit = emtGilbertsPerCentimetre,
     .Name = "Gilberts per Centimetre",
     .USName = "Gilberts per Centimeter",
     .Abbrev = "Gb/cm",
     .Factor = 100 * Gilbert},
    {.Unit = emtAmperesPerCentimetre,
     .Name = "Amperes per Centimetre",
     .USName = "Amperes per Centimeter",
     .Abbrev = "A/cm",
     .Factor = 100},
};
static_assert(QORUnitsDense(MagneticFieldStrengthRows));

} // namespace

// Current over length, matching the held A/m.
constinit const TQORUnitTable QORMagneticFieldStrengthUnits{.Rows = MagneticFieldStrengthRows,
                                                            .Held = emtAmperesPerMetre,
                                                            .Dimension =
                                                                dimensions::Current / dimensions::Length};

TQORMagneticFieldStrengthConversion::TQORMagneticFieldStrengthConversion()
    : TQORMeasurementConversion(QORMagneticFieldStrengthUnits,
                                std::make_unique<TQORMagneticFieldStrengthResources>()) {}

} // namespace qor
