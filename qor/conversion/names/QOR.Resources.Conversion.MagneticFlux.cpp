/*
 * Magnetic flux unit names come only from the magnetic flux rows, untranslated.
 */
#include "QOR.Resources.Conversion.MagneticFlux.h"

#include "QOR.Conversion.MagneticFlux.h"

namespace qor {

TQORMagneticFluxResources::TQORMagneticFluxResources()
    : TQORConversionResources(QORMagneticFluxUnits.Rows, {}) {}

} // namespace qor
