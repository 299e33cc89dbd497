// Names of the acceleration units: the English texts of the acceleration table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORAccelerationResources : public TQORConversionResources {
public:
    TQORAccelerationResources();
};

} // namespace qor
