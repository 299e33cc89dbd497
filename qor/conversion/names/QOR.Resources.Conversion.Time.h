// Names of the time units: the English texts of the time table; other languages fall back to them.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORTimeResources : public TQORConversionResources {
public:
    TQORTimeResources();
};

} // namespace qor
