/*
 * Builds the electric current unit names from that table's rows, with no translation rows.
 */
#include "QOR.Resources.Conversion.ElectricCurrent.h"

#include "QOR.Conversion.ElectricCurrent.h"

namespace qor {

TQORElectricCurrentResources::TQORElectricCurrentResources()
    : TQORConversionResources(QORElectricCurrentUnits.Rows, {}) {}

} // namespace qor
