// Names of the angular velocity units: the English texts of the angular velocity table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORAngularVelocityResources : public TQORConversionResources {
public:
    TQORAngularVelocityResources();
};

} // namespace qor
