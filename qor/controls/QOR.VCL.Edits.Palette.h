// The colours of the library's settings on this desktop: an RGB colour as it is, a system colour as the
// role of the widget palette it stands for.
#pragma once

#include "QOR.Colors.h"

#include <QColor>
#include <QPalette>

namespace qor {

// The colour Color shows as, with system colours taken from Palette; invalid for clNone and clDefault,
// which the rules resolve before a colour reaches a widget.
QColor QORQColor(TColor Color, const QPalette& Palette);

} // namespace qor
