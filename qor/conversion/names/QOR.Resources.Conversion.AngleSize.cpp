#include "QOR.Resources.Conversion.AngleSize.h"

#include "QOR.Conversion.AngleSize.h"

namespace qor {

// No translations are carried for this table: every language shows the English texts.
TQORAngleSizeResources::TQORAngleSizeResources() : TQORConversionResources(QORAngleSizeUnits.Rows, {}) {}

} // namespace qor
