// Names of the mass flow units: the English texts of the mass flow table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORFlowMassResources : public TQORConversionResources {
public:
    TQORFlowMassResources();
};

} // namespace qor
