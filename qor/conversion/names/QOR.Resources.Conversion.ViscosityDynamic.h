// Names of the dynamic viscosity units: the English texts of the dynamic viscosity table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORViscosityDynamicResources : public TQORConversionResources {
public:
    TQORViscosityDynamicResources();
};

} // namespace qor
