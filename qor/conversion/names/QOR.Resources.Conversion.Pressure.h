// Names of the pressure units: the English texts of the pressure table; other languages fall back to them.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORPressureResources : public TQORConversionResources {
public:
    TQORPressureResources();
};

} // namespace qor
