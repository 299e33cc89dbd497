/*
 * Radiation absorption unit names come only from its unit rows, with no translations.
 */
#include "QOR.Resources.Conversion.RadiationAbsorption.h"

#include "QOR.Conversion.RadiationAbsorption.h"

namespace qor {

TQORRadiationAbsorptionResources::TQORRadiationAbsorptionResources()
    : TQORConversionResources(QORRadiationAbsorptionUnits.Rows, {}) {}

} // namespace qor
