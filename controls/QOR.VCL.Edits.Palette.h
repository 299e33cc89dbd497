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

// The background a field shows for Color. The factory colours of read-only, focused and hot fields are
// light tints made for light fields; on a palette with dark fields each keeps its hue as a dark tint, so a
// dark style stays dark and the states stay apart. Any other colour shows as it is.
QColor QORFieldColor(TColor Color, const QPalette& Palette);

// The contrast of two colours as the accessibility guidelines of the web measure it (1 to 21; body text
// wants 4.5).
double ContrastRatio(const QColor& A, const QColor& B);
// Black or white, whichever reads better on Background.
QColor ReadableOn(const QColor& Background);
// Text where it reads on Background, else black or white: a field coloured by the user's preferences stays
// legible in a style whose own text would vanish on it (a light field in the dark style).
QColor LegibleText(const QColor& Text, const QColor& Background);

} // namespace qor
