/*
 * Luminous flux unit names come only from the luminous flux rows, untranslated.
 */
#include "QOR.Resources.Conversion.LuminousFlux.h"

#include "QOR.Conversion.LuminousFlux.h"

namespace qor {

TQORLuminousFluxResources::TQORLuminousFluxResources()
    : TQORConversionResources(QORLuminousFluxUnits.Rows, {}) {}

} // namespace qor
