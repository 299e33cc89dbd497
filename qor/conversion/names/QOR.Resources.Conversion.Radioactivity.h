// Names of the radioactivity units: the English texts of the radioactivity table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORRadioactivityResources : public TQORConversionResources {
public:
    TQORRadioactivityResources();
};

} // namespace qor
