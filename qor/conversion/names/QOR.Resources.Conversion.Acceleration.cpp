#include "QOR.Resources.Conversion.Acceleration.h"

#include "QOR.Conversion.Acceleration.h"

namespace qor {

// No translations are carried for this table: every language shows the English texts.
TQORAccelerationResources::TQORAccelerationResources()
    : TQORConversionResources(QORAccelerationUnits.Rows, {}) {}

} // namespace qor
