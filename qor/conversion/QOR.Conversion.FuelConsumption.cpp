/*
 * Defines the fuel-consumption unit table, held in kilometres per litre, and its conversion class.
 * Distance-per-volume rows scale by Factor, the kilometres per litre one unit makes.
 * Volume-per-distance rows carry the Reciprocal rule, whose single function divides Factor by the
 * value in both directions. So 5 litres per 100 km gives 100 / 5 = 20 km/l, and 20 km/l goes back
 * as 100 / 20 = 5. HeldInSI records the held unit in metres per cubic metre.
 */
#include "QOR.Conversion.FuelConsumption.h"

#include "QOR.Conversion.Constants.h"
#include "QOR.Math.Globals.h"
#include "QOR.Resources.Conversion.FuelConsumption.h"
#include "QOR.Resources.Math.h"

#include <cmath>

namespace qor {

namespace {

using namespace factors;

// Per-distance units are reciprocal to the held economy: held = Factor / x and x = Factor / held, the same
// division both ways. Below the Double profile's zero the quotient would be no economy at all, so the
// division is refused rather than left to overflow.
long double GuardedReciprocal(const TQORUnitRow& Row, long double Value) {
    // Both directions pass through this check, so a zero in a per-100 unit and a held economy of
    // zero are both refused.
    if (std::fabs(Value) < TDoubleProfile::ZeroThreshold) {
        RaiseMathError(emtDivideByZero);
    }
    return Row.Factor / Value;
}
// One rule object serves every reciprocal row, and both of its directions point at the same
// function.
constexpr TQORUnitRule Reciprocal{.ToBase = GuardedReciprocal, .FromBase = GuardedReciprocal};

// Kilometres per mile, with Mile in metres; one mile per litre is then about 1.609 km/l.
constexpr long double MileInKm = Mile / 1000;
// The held economy in the coherent unit of distance per volume, m/m³.
constexpr long double KilometrePerLitre = 1000 / Litre;
// Litres per gallon, so miles per gallon scale as MileInKm / GallonUKInLitres: one UK mpg is about
// 1.609 / 4.546 ≈ 0.354 km/l.
constexpr long double GallonUKInLitres = GallonUK / Litre;
constexpr long double GallonUSInLitres = GallonUS / Litre;

// The KPL and MPG rows repeat the factors of the rows written out in full, kilometres per litre
// and miles per gallon.
constexpr TQORUnitRow FuelConsumptionRows[] = {
    {.Unit = eftKilometresPerLitre,
     .Name = "Kilometres per Litre",
     .USName = "Kilometers per Liter",
     .Abbrev = "kpl",
     .Factor = 1},
    {.Unit = eftKPL, .Name = "KPL", .Abbrev = "kpl", .Factor = 1},
    {.Unit = eftLitresPer100Kilometres,
     .Name = "Litres per 100 Kilometres",
     .USName = "Liters per 100 Kilometers",
     .Abbrev = "lp100k",
     .Factor = 100,
     .Rule = &Reciprocal},
    {.Unit = eftMilesPerLitre,
     .Name = "Miles per Litre",
     .USName = "Miles per Liter",
     .Abbrev = "mpl",
     .Factor = MileInKm},
    {.Unit = eftMilesPerGallonUK,
     .Name = "Miles per Gallon (UK)",
     .Abbrev = "mpg",
     .Factor = MileInKm / GallonUKInLitres},
    {.Unit = eftMilesPerGallonUS,
     .Name = "Miles per Gallon (US)",
     .Abbrev = "mpg",
     .Factor = MileInKm / GallonUSInLitres},
    {.Unit = eftMPGUK, .Name = "MPG (UK)", .Abbrev = "mpg", .Factor = MileInKm / GallonUKInLitres},
    {.Unit = eftMPGUS, .Name = "MPG (US)", .Abbrev = "mpg", .Factor = MileInKm / GallonUSInLitres},
    {.Unit = eftLitresPer100Miles,
     .Name = "Litres per 100 Miles",
     .Abbrev = "lp100M",
     .Factor = 100 * MileInKm,
     .Rule = &Reciprocal},
    {.Unit = eftGallonsUKPer100Kilometres,
     .Name = "Gallons (UK) per 100 Kilometres",
     .USName = "Gallons (UK) per 100 Kilometers",
     .Abbrev = "GP100k",
     .Factor = 100 / GallonUKInLitres,
     .Rule = &Reciprocal},
    {.Unit = eftGallonsUSPer100Kilometres,
     .Name = "Gallons (US) per 100 Kilometres",
     .USName = "Gallons (US) per 100 Kilometers",
     .Abbrev = "GP100k",
     .Factor = 100 / GallonUSInLitres,
     .Rule = &Reciprocal},
    {.Unit = eftGallonsUKPer100Miles,
     .Name = "Gallons (UK) per 100 Miles",
     .Abbrev = "GP100M",
     .Factor = 100 * MileInKm / GallonUKInLitres,
     .Rule = &Reciprocal},
    {.Unit = eftGallonsUSPer100Miles,
     .Name = "Gallons (US) per 100 Miles",
     .Abbrev = "GP100M",
     .Factor = 100 * MileInKm / GallonUSInLitres,
     .Rule = &Reciprocal},
    {.Unit = eftKilometresPerGallonUK,
     .Name = "Kilometres per Gallon (UK)",
     .USName = "Kilometers per Gallon (UK)",
     .Abbrev = "kpg",
     .Factor = 1 / GallonUKInLitres},
    {.Unit = eftKilometresPerGallonUS,
     .Name = "Kilometres per Gallon (US)",
     .USName = "Kilometers per Gallon (US)",
     .Abbrev = "kpg",
     .Factor = 1 / GallonUSInLitres},
};
static_assert(QORUnitsDense(FuelConsumptionRows));

} // namespace

// The dimension is length over volume for the whole table, reciprocal rows included, because it
// describes the held km/l.
constinit const TQORUnitTable QORFuelConsumptionUnits{.Rows = FuelConsumptionRows,
                                                      .Held = eftKilometresPerLitre,
                                                      .Dimension = dimensions::Length / dimensions::Volume,
                                                      .HeldInSI = KilometrePerLitre};

TQORFuelConsumptionConversion::TQORFuelConsumptionConversion()
    : TQORMeasurementConversion(QORFuelConsumptionUnits, std::make_unique<TQORFuelConsumptionResources>()) {}

} // namespace qor
