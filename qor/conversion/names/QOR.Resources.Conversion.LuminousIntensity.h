// Names of the luminous intensity units: the English texts of the luminous intensity table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORLuminousIntensityResources : public TQORConversionResources {
public:
    TQORLuminousIntensityResources();
};

} // namespace qor
