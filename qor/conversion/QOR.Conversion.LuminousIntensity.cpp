/*
 * Defines the luminous-intensity unit table, held in candelas, and its conversion class. Each
 * Factor is the candelas one unit makes, written here as literals rather than shared constants.
 */
#include "QOR.Conversion.LuminousIntensity.h"

#include "QOR.Resources.Conversion.LuminousIntensity.h"

namespace qor {

namespace {

constexpr long double Violle = 20.17L; // the light of a square centimetre of platinum at its melting point

// Candelas and lumens per steradian share factor 1. A decimal bougie is a twentieth of a violle,
// 20.17 / 20 ≈ 1.0085 cd, and one carcel is 9.74 cd.
constexpr TQORUnitRow LuminousIntensityRows[] = {
    {.Unit = eltCandelas, .Name = "Candelas", .Abbrev = "cd", .Factor = 1},
    {.Unit = eltMillicandelas, .Name = "Millicandelas", .Abbrev = "mcd", .Factor = 0.001L},
    {.Unit = eltKilocandelas, .Name = "Kilocandelas", .Abbrev = "kcd", .Factor = 1000},
    {.Unit = eltCandles,
     .Name = "Candles (International)",
     .Abbrev = "c",
     .Factor = 1.01937L}, // the international candle (1909), as measured against the candela
    {.Unit = eltHefnerUnits, .Name = "Hefner Units", .Abbrev = "HK", .Factor = 0.903L},
    {.Unit = eltViolle, .Name = "Violle", .Factor = Violle},
    {.Unit = eltLumensPerSteradian, .Name = "Lumens per Steradian", .Abbrev = "lm/sr", .Factor = 1},
    {.Unit = eltBougies, .Name = "Bougies (Decimal)", .Factor = Violle / 20},
    {.Unit = eltCarcels, .Name = "Carcels", .Factor = 9.74L},
};
static_assert(QORUnitsDense(LuminousIntensityRows));

} // namespace

// Held in candelas, whose dimension is taken directly, with no derivation.
constinit const TQORUnitTable QORLuminousIntensityUnits{
    .Rows = LuminousIntensityRows, .Held = eltCandelas, .Dimension = dimensions::LuminousIntensity};

TQORLuminousIntensityConversion::TQORLuminousIntensityConversion()
    : TQORMeasurementConversion(QORLuminousIntensityUnits,
                                std::make_unique<TQORLuminousIntensityResources>()) {}

} // namespace qor
