#include "QOR.Resources.Conversion.AngularAcceleration.h"

#include "QOR.Conversion.AngularAcceleration.h"

namespace qor {

// No translations are carried for this table: every language shows the English texts.
TQORAngularAccelerationResources::TQORAngularAccelerationResources()
    : TQORConversionResources(QORAngularAccelerationUnits.Rows, {}) {}

} // namespace qor
