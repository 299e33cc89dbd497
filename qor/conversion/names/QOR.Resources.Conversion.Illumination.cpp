/*
 * Illumination unit names come only from the illumination rows, with no translations.
 */
#include "QOR.Resources.Conversion.Illumination.h"

#include "QOR.Conversion.Illumination.h"

namespace qor {

TQORIlluminationResources::TQORIlluminationResources()
    : TQORConversionResources(QORIlluminationUnits.Rows, {}) {}

} // namespace qor
