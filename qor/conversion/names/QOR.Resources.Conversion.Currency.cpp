/*
 * Builds the currency names from the currency table's rows, with no translation rows.
 */
#include "QOR.Resources.Conversion.Currency.h"

#include "QOR.Conversion.Currency.h"

namespace qor {

TQORCurrencyResources::TQORCurrencyResources() : TQORConversionResources(QORCurrencyUnits.Rows, {}) {}

} // namespace qor
