/*
 * Quantity unit names come only from the quantity rows, untranslated.
 */
#include "QOR.Resources.Conversion.Quantity.h"

#include "QOR.Conversion.Quantity.h"

namespace qor {

TQORQuantityResources::TQORQuantityResources() : TQORConversionResources(QORQuantityUnits.Rows, {}) {}

} // namespace qor
