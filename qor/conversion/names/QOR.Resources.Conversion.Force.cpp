/*
 * Force unit names come only from the force rows, untranslated.
 */
#include "QOR.Resources.Conversion.Force.h"

#include "QOR.Conversion.Force.h"

namespace qor {

TQORForceResources::TQORForceResources() : TQORConversionResources(QORForceUnits.Rows, {}) {}

} // namespace qor
