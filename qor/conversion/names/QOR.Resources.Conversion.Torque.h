// Names of the torque units: the English texts of the torque table; other languages fall back to them.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORTorqueResources : public TQORConversionResources {
public:
    TQORTorqueResources();
};

} // namespace qor
