// Names of the computer storage units: the English texts of the computer storage table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORComputerStorageResources : public TQORConversionResources {
public:
    TQORComputerStorageResources();
};

} // namespace qor
