/*
 * Pressure unit names come only from the pressure rows, untranslated.
 */
#include "QOR.Resources.Conversion.Pressure.h"

#include "QOR.Conversion.Pressure.h"

namespace qor {

TQORPressureResources::TQORPressureResources() : TQORConversionResources(QORPressureUnits.Rows, {}) {}

} // namespace qor
