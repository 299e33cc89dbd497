/*
 * Defines the illumination unit table, held in lux, and its conversion class. Each Factor is the
 * lux one unit makes. The static_assert checks the rows while compiling, and the constructor
 * passes the table and a new resources object to the shared base.
 */
#include "QOR.Conversion.Illumination.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Resources.Conversion.Illumination.h"

namespace qor {

namespace {

using namespace factors;

// With Foot in metres, this comes to about 10.764 lux per foot-candle.
constexpr long double FootCandle = 1 / (Foot * Foot); // one lumen per square foot

// Lux, lumens per square metre and metre-candles share factor 1. A phot is a lumen per square
// centimetre, or 10000 lux. Nox and millilux both make 0.001 lux, and noon sun comes to about
// 107,640 lux.
constexpr TQORUnitRow IlluminationRows[] = {
    {.Unit = eitLux, .Name = "Lux", .Abbrev = "lx", .Factor = 1},
    {.Unit = eitMillilux, .Name = "Millilux", .Abbrev = "mlx", .Factor = 0.001L},
    {.Unit = eitKilolux, .Name = "Kilolux", .Abbrev = "klx", .Factor = 1000},
    {.Unit = eitLumensPerSqM,
     .Name = "Lumens per Sq Metre",
     .USName = "Lumens per Sq Meter",
     .Abbrev = "lm/m²",
     .Factor = 1},
    {.Unit = eitLumensPerSqCm,
     .Name = "Lumens per Sq Centimetre",
     .USName = "Lumens per Square Centimeter",
     .Abbrev = "lm/cm²",
     .Factor = 10000},
    {.Unit = eitMetreCandles,
     .Name = "Metre-Candles",
     .USName = "Meter-Candles",
     .Abbrev = "mc",
     .Factor = 1},
    {.Unit = eitFootCandles, .Name = "Foot-Candles", .Abbrev = "ftc", .Factor = FootCandle},
    {.Unit = eitPhots, .Name = "Phots", .Abbrev = "ph", .Factor = 10000},
    {.Unit = eitMilliPhots, .Name = "MilliPhots", .Abbrev = "mph", .Factor = 10},
    {.Unit = eitNoonSun,
     .Name = "Noon-Day Sun Brightness",
     .Factor = 10000 * FootCandle}, // taken as 10000 foot-candles
    {.Unit = eitLumensPerSqFt, .Name = "Lumens per Sq Foot", .Abbrev = "lm/ft²", .Factor = FootCandle},
    {.Unit = eitNox, .Name = "Nox", .Factor = 0.001L},
};
static_assert(QORUnitsDense(IlluminationRows));

} // namespace

// Lumens per square metre, written out as candela times steradian over area.
constinit const TQORUnitTable QORIlluminationUnits{.Rows = IlluminationRows,
                                                   .Held = eitLux,
                                                   .Dimension = dimensions::LuminousIntensity *
                                                                dimensions::SolidAngle / dimensions::Area};

TQORIlluminationConversion::TQORIlluminationConversion()
    : TQORMeasurementConversion(QORIlluminationUnits, std::make_unique<TQORIlluminationResources>()) {}

} // namespace qor
