// Names of the radiation dose units: the English texts of the radiation dose table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORRadiationDoseResources : public TQORConversionResources {
public:
    TQORRadiationDoseResources();
};

} // namespace qor
