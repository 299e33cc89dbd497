// Names of the luminance units: the English texts of the luminance table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORLuminanceResources : public TQORConversionResources {
public:
    TQORLuminanceResources();
};

} // namespace qor
