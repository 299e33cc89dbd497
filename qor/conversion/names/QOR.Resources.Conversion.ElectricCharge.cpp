/*
 * Builds the electric charge unit names from that table's rows, with no translation rows.
 */
#include "QOR.Resources.Conversion.ElectricCharge.h"

#include "QOR.Conversion.ElectricCharge.h"

namespace qor {

TQORElectricChargeResources::TQORElectricChargeResources()
    : TQORConversionResources(QORElectricChargeUnits.Rows, {}) {}

} // namespace qor
