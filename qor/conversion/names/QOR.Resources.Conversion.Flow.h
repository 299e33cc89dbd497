// Names of the liquid flow units: the English texts of the liquid flow table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORFlowResources : public TQORConversionResources {
public:
    TQORFlowResources();
};

} // namespace qor
