// Names of the mass units: the English texts of the mass table; other languages fall back to them.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORMassResources : public TQORConversionResources {
public:
    TQORMassResources();
};

} // namespace qor
