// Names of the density units: the English texts of the density table; other languages fall back to them.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORDensityResources : public TQORConversionResources {
public:
    TQORDensityResources();
};

} // namespace qor
