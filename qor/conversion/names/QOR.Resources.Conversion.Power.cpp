/*
 * Power unit names come only from the power rows, untranslated.
 */
#include "QOR.Resources.Conversion.Power.h"

#include "QOR.Conversion.Power.h"

namespace qor {

TQORPowerResources::TQORPowerResources() : TQORConversionResources(QORPowerUnits.Rows, {}) {}

} // namespace qor
