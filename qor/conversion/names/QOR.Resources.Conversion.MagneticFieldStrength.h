// Names of the magnetic field strength units: the English texts of the magnetic field strength table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORMagneticFieldStrengthResources : public TQORConversionResources {
public:
    TQORMagneticFieldStrengthResources();
};

} // namespace qor
