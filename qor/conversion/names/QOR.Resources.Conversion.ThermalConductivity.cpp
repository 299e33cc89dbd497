/*
 * Thermal conductivity unit names come only from its unit rows, with no translations.
 */
#include "QOR.Resources.Conversion.ThermalConductivity.h"

#include "QOR.Conversion.ThermalConductivity.h"

namespace qor {

TQORThermalConductivityResources::TQORThermalConductivityResources()
    : TQORConversionResources(QORThermalConductivityUnits.Rows, {}) {}

} // namespace qor
