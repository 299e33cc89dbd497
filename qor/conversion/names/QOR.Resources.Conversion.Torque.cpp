/*
 * Torque unit names come only from the torque rows, untranslated.
 */
#include "QOR.Resources.Conversion.Torque.h"

#include "QOR.Conversion.Torque.h"

namespace qor {

TQORTorqueResources::TQORTorqueResources() : TQORConversionResources(QORTorqueUnits.Rows, {}) {}

} // namespace qor
