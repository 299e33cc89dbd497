// Names of the magnetic flux density units: the English texts of the magnetic flux density table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORMagneticFluxDensityResources : public TQORConversionResources {
public:
    TQORMagneticFluxDensityResources();
};

} // namespace qor
