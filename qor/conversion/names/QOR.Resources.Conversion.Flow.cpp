#include "QOR.Resources.Conversion.Flow.h"

#include "QOR.Conversion.Flow.h"

namespace qor {

// No translations are carried for this table: every language shows the English texts.
TQORFlowResources::TQORFlowResources() : TQORConversionResources(QORFlowUnits.Rows, {}) {}

} // namespace qor
