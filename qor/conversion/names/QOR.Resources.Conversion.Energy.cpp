/*
 * Builds the energy unit names from the energy table's rows, with no translation rows.
 */
#include "QOR.Resources.Conversion.Energy.h"

#include "QOR.Conversion.Energy.h"

namespace qor {

TQOREnergyResources::TQOREnergyResources() : TQORConversionResources(QOREnergyUnits.Rows, {}) {}

} // namespace qor
