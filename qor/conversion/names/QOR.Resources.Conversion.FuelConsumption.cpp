#include "QOR.Resources.Conversion.FuelConsumption.h"

#include "QOR.Conversion.FuelConsumption.h"

namespace qor {

// No translations are carried for this table: every language shows the English texts.
TQORFuelConsumptionResources::TQORFuelConsumptionResources()
    : TQORConversionResources(QORFuelConsumptionUnits.Rows, {}) {}

} // namespace qor
