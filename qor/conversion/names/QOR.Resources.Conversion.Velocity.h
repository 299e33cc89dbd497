// Names of the velocity units: the English texts of the velocity table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORVelocityResources : public TQORConversionResources {
public:
    TQORVelocityResources();
};

} // namespace qor
