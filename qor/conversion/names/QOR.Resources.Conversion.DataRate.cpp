/*
 * Builds the data rate names from that table's rows, with no translation rows.
 */
#include "QOR.Resources.Conversion.DataRate.h"

#include "QOR.Conversion.DataRate.h"

namespace qor {

TQORDataRateResources::TQORDataRateResources() : TQORConversionResources(QORDataRateUnits.Rows, {}) {}

} // namespace qor
