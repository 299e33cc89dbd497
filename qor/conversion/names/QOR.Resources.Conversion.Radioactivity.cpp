/*
 * Radioactivity unit names come only from the radioactivity rows, with no translations.
 */
#include "QOR.Resources.Conversion.Radioactivity.h"

#include "QOR.Conversion.Radioactivity.h"

namespace qor {

TQORRadioactivityResources::TQORRadioactivityResources()
    : TQORConversionResources(QORRadioactivityUnits.Rows, {}) {}

} // namespace qor
