// Fuel consumption: units held in kilometres per litre; the per-distance units are reciprocal.
#pragma once

#include "QOR.Conversion.h"

namespace qor {

// Follows FuelConsumptionRows row for row. The per-100 units are reciprocal, so a larger value
// there means fewer kilometres per litre held.
enum TQORFuelConsumption : int {
    eftKilometresPerLitre,
    eftKPL,
    eftLitresPer100Kilometres,
    eftMilesPerLitre,
    eftMilesPerGallonUK,
    eftMilesPerGallonUS,
    eftMPGUK,
    eftMPGUS,
    eftLitresPer100Miles,
    eftGallonsUKPer100Kilometres,
    eftGallonsUSPer100Kilometres,
    eftGallonsUKPer100Miles,
    eftGallonsUSPer100Miles,
    eftKilometresPerGallonUK,
    eftKilometresPerGallonUS,
};

extern const TQORUnitTable QORFuelConsumptionUnits;

class TQORFuelConsumptionConversion : public TQORMeasurementConversion<TQORFuelConsumption> {
public:
    TQORFuelConsumptionConversion();

    // For a per-100 unit, a Value whose magnitude is below the Double profile's zero threshold
    // meets the table's divide-by-zero check.
    void SetFuelConsumption(double Value, TQORFuelConsumption Unit) { SetUnitValue(Value, Unit); }
    double GetFuelConsumption(TQORFuelConsumption Unit) const { return GetUnitValue(Unit); }
};

} // namespace qor
