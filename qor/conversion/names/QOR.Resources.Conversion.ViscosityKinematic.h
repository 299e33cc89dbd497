// Names of the kinematic viscosity units: the English texts of the kinematic viscosity table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORViscosityKinematicResources : public TQORConversionResources {
public:
    TQORViscosityKinematicResources();
};

} // namespace qor
