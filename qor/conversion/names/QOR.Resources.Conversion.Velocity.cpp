#include "QOR.Resources.Conversion.Velocity.h"

#include "QOR.Conversion.Velocity.h"

namespace qor {

// No translations are carried for this table: every language shows the English texts.
TQORVelocityResources::TQORVelocityResources() : TQORConversionResources(QORVelocityUnits.Rows, {}) {}

} // namespace qor
