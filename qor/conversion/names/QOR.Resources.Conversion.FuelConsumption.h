// Names of the fuel consumption units: the English texts of the fuel consumption table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORFuelConsumptionResources : public TQORConversionResources {
public:
    TQORFuelConsumptionResources();
};

} // namespace qor
