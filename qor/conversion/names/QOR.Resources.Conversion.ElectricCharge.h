// Names of the electric charge units: the English texts of the electric charge table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORElectricChargeResources : public TQORConversionResources {
public:
    TQORElectricChargeResources();
};

} // namespace qor
