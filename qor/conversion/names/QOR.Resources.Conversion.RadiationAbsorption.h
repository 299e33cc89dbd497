// Names of the radiation absorption units: the English texts of the radiation absorption table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORRadiationAbsorptionResources : public TQORConversionResources {
public:
    TQORRadiationAbsorptionResources();
};

} // namespace qor
