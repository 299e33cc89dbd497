// Names of the data rate units: the English texts of the data rate table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORDataRateResources : public TQORConversionResources {
public:
    TQORDataRateResources();
};

} // namespace qor
