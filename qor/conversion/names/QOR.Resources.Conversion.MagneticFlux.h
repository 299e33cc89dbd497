// Names of the magnetic flux units: the English texts of the magnetic flux table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORMagneticFluxResources : public TQORConversionResources {
public:
    TQORMagneticFluxResources();
};

} // namespace qor
