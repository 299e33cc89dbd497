/*
 * Radiation dose unit names come only from the radiation dose rows, untranslated.
 */
#include "QOR.Resources.Conversion.RadiationDose.h"

#include "QOR.Conversion.RadiationDose.h"

namespace qor {

TQORRadiationDoseResources::TQORRadiationDoseResources()
    : TQORConversionResources(QORRadiationDoseUnits.Rows, {}) {}

} // namespace qor
