// Names of the area units: the English texts of the area table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORAreaResources : public TQORConversionResources {
public:
    TQORAreaResources();
};

} // namespace qor
