/*
 * Time unit names come only from the time rows, untranslated.
 */
#include "QOR.Resources.Conversion.Time.h"

#include "QOR.Conversion.Time.h"

namespace qor {

TQORTimeResources::TQORTimeResources() : TQORConversionResources(QORTimeUnits.Rows, {}) {}

} // namespace qor
