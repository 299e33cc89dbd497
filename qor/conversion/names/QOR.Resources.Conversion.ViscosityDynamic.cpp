/*
 * Dynamic viscosity unit names come only from the dynamic viscosity rows, untranslated.
 */
#include "QOR.Resources.Conversion.ViscosityDynamic.h"

#include "QOR.Conversion.ViscosityDynamic.h"

namespace qor {

TQORViscosityDynamicResources::TQORViscosityDynamicResources()
    : TQORConversionResources(QORViscosityDynamicUnits.Rows, {}) {}

} // namespace qor
