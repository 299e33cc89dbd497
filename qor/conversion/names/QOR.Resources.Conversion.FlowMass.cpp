#include "QOR.Resources.Conversion.FlowMass.h"

#include "QOR.Conversion.FlowMass.h"

namespace qor {

// No translations are carried for this table: every language shows the English texts.
TQORFlowMassResources::TQORFlowMassResources() : TQORConversionResources(QORFlowMassUnits.Rows, {}) {}

} // namespace qor
