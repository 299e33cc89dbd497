// Names of the angle units: the English texts of the angle table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORAngleSizeResources : public TQORConversionResources {
public:
    TQORAngleSizeResources();
};

} // namespace qor
