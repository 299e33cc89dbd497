/*
 * Luminous intensity unit names come only from the luminous intensity rows, untranslated.
 */
#include "QOR.Resources.Conversion.LuminousIntensity.h"

#include "QOR.Conversion.LuminousIntensity.h"

namespace qor {

TQORLuminousIntensityResources::TQORLuminousIntensityResources()
    : TQORConversionResources(QORLuminousIntensityUnits.Rows, {}) {}

} // namespace qor
