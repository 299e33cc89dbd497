/*
 * Mass unit names come only from the mass rows, untranslated.
 */
#include "QOR.Resources.Conversion.Mass.h"

#include "QOR.Conversion.Mass.h"

namespace qor {

TQORMassResources::TQORMassResources() : TQORConversionResources(QORMassUnits.Rows, {}) {}

} // namespace qor
