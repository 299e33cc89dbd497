// Names of the energy units: the English texts of the energy table; other languages fall back to them.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQOREnergyResources : public TQORConversionResources {
public:
    TQOREnergyResources();
};

} // namespace qor
