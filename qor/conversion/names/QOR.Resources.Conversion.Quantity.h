// Names of the quantity units: the English texts of the quantity table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORQuantityResources : public TQORConversionResources {
public:
    TQORQuantityResources();
};

} // namespace qor
