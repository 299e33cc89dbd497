// Names of the illumination units: the English texts of the illumination table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORIlluminationResources : public TQORConversionResources {
public:
    TQORIlluminationResources();
};

} // namespace qor
