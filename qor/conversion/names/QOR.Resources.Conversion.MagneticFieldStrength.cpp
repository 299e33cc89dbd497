/*
 * Magnetic field strength unit names come only from its unit rows, with no translations.
 */
#include "QOR.Resources.Conversion.MagneticFieldStrength.h"

#include "QOR.Conversion.MagneticFieldStrength.h"

namespace qor {

TQORMagneticFieldStrengthResources::TQORMagneticFieldStrengthResources()
    : TQORConversionResources(QORMagneticFieldStrengthUnits.Rows, {}) {}

} // namespace qor
