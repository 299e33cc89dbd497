// Names of the luminous flux units: the English texts of the luminous flux table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORLuminousFluxResources : public TQORConversionResources {
public:
    TQORLuminousFluxResources();
};

} // namespace qor
