// Names of the force units: the English texts of the force table; other languages fall back to them.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORForceResources : public TQORConversionResources {
public:
    TQORForceResources();
};

} // namespace qor
