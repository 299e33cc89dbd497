// Names of the thermal conductivity units: the English texts of the thermal conductivity table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORThermalConductivityResources : public TQORConversionResources {
public:
    TQORThermalConductivityResources();
};

} // namespace qor
