/*
 * Builds the computer storage unit names from that table's rows, with no translation rows.
 */
#include "QOR.Resources.Conversion.ComputerStorage.h"

#include "QOR.Conversion.ComputerStorage.h"

namespace qor {

TQORComputerStorageResources::TQORComputerStorageResources()
    : TQORConversionResources(QORComputerStorageUnits.Rows, {}) {}

} // namespace qor
