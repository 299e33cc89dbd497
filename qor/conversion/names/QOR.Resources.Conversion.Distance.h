// Names of the distance units: the English texts of the distance table plus translations.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORDistanceResources : public TQORConversionResources {
public:
    TQORDistanceResources();
};

} // namespace qor
