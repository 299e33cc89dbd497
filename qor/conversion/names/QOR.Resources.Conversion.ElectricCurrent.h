// Names of the electric current units: the English texts of the electric current table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORElectricCurrentResources : public TQORConversionResources {
public:
    TQORElectricCurrentResources();
};

} // namespace qor
