// Names of the power units: the English texts of the power table; other languages fall back to them.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORPowerResources : public TQORConversionResources {
public:
    TQORPowerResources();
};

} // namespace qor
