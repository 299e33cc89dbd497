/*
 * Builds the density unit names from that table's rows, with no translation rows.
 */
#include "QOR.Resources.Conversion.Density.h"

#include "QOR.Conversion.Density.h"

namespace qor {

TQORDensityResources::TQORDensityResources() : TQORConversionResources(QORDensityUnits.Rows, {}) {}

} // namespace qor
