// Names of the angular acceleration units: the English texts of the angular acceleration table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORAngularAccelerationResources : public TQORConversionResources {
public:
    TQORAngularAccelerationResources();
};

} // namespace qor
