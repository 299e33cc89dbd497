/*
 * Volume unit names come only from the volume rows, untranslated.
 */
#include "QOR.Resources.Conversion.Volume.h"

#include "QOR.Conversion.Volume.h"

namespace qor {

TQORVolumeResources::TQORVolumeResources() : TQORConversionResources(QORVolumeUnits.Rows, {}) {}

} // namespace qor
