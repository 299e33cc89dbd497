// Names of the measurements: the English names of the catalogue plus translations.
#pragma once

#include "QOR.Conversion.Globals.h"
#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORMeasurementResources : public TQORConversionResources {
public:
    TQORMeasurementResources();
};

} // namespace qor
