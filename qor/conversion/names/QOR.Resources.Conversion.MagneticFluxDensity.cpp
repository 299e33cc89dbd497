/*
 * Magnetic flux density unit names come only from its unit rows, with no translations.
 */
#include "QOR.Resources.Conversion.MagneticFluxDensity.h"

#include "QOR.Conversion.MagneticFluxDensity.h"

namespace qor {

TQORMagneticFluxDensityResources::TQORMagneticFluxDensityResources()
    : TQORConversionResources(QORMagneticFluxDensityUnits.Rows, {}) {}

} // namespace qor
