// Names of the volume units: the English texts of the volume table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORVolumeResources : public TQORConversionResources {
public:
    TQORVolumeResources();
};

} // namespace qor
