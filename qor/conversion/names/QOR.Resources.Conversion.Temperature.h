// Names of the temperature units: the English texts of the temperature table; other languages fall back to
// them.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORTemperatureResources : public TQORConversionResources {
public:
    TQORTemperatureResources();
};

} // namespace qor
