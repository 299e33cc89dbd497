/*
 * Builds the area unit names from the area table's rows, with no translation rows.
 */
#include "QOR.Resources.Conversion.Area.h"

#include "QOR.Conversion.Area.h"

namespace qor {

TQORAreaResources::TQORAreaResources() : TQORConversionResources(QORAreaUnits.Rows, {}) {}

} // namespace qor
