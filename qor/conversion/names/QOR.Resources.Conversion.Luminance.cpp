/*
 * Luminance unit names come only from the luminance rows, untranslated.
 */
#include "QOR.Resources.Conversion.Luminance.h"

#include "QOR.Conversion.Luminance.h"

namespace qor {

TQORLuminanceResources::TQORLuminanceResources() : TQORConversionResources(QORLuminanceUnits.Rows, {}) {}

} // namespace qor
