// The data module's shared components as the application sets them up at creation: their links, the
// settings the application gives them, and every preference at its default. Standard library only; the
// data module owns the components and calls this once.
#pragma once

#include "General.Preferences.h"

namespace revizu {

// Everything but the store's file, which the data module sets from the configuration folder.
void SetUpSharedComponents(const TPreferenceHolders& Holders);

} // namespace revizu
