/*
 * Temperature unit names come only from the temperature rows, with no translations.
 */
#include "QOR.Resources.Conversion.Temperature.h"

#include "QOR.Conversion.Temperature.h"

namespace qor {

TQORTemperatureResources::TQORTemperatureResources()
    : TQORConversionResources(QORTemperatureUnits.Rows, {}) {}

} // namespace qor
