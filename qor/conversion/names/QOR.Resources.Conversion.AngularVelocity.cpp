#include "QOR.Resources.Conversion.AngularVelocity.h"

#include "QOR.Conversion.AngularVelocity.h"

namespace qor {

// No translations are carried for this table: every language shows the English texts.
TQORAngularVelocityResources::TQORAngularVelocityResources()
    : TQORConversionResources(QORAngularVelocityUnits.Rows, {}) {}

} // namespace qor
