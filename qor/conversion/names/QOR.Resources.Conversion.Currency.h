// Names of the currencies: the English texts of the currency table.
#pragma once

#include "QOR.Resources.Conversion.h"

namespace qor {

class TQORCurrencyResources : public TQORConversionResources {
public:
    TQORCurrencyResources();
};

} // namespace qor
