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

// The contrast of two colours as the accessibility guidelines of the web measure it (1 to 21).
double ContrastRatio(const QColor& A, const QColor& B);
// What text needs against its background, and what the frame of a check box or radio button needs against
// what surrounds it.
inline constexpr double TextContrast = 4.5;
inline constexpr double IndicatorContrast = 3.0;
// Black or white, whichever reads better on Background.
QColor ReadableOn(const QColor& Background);
// Text where it reads on Background, else black or white: a field coloured by the user's preferences stays
// legible in a style whose own text would vanish on it (a light field in the dark style), and so does a
// preset's pair of colours that does not read (white tips on a pale face).
QColor LegibleText(const QColor& Text, const QColor& Background);
// The colour nearest From on the way from From to Toward that has Ratio against Background; Toward when
// none has. From the background itself: the quietest colour that still stands out.
QColor LegibleMix(const QColor& From, const QColor& Toward, const QColor& Background, double Ratio);
// Text drawn greyed (a placeholder, a hidden unit): as near Background as it can be and still read.
QColor MutedText(const QColor& Text, const QColor& Background);
// Colour where it reads on Background as text, else the nearest shade of it towards black or white that
// does (a link keeps its hue).
QColor LegibleShade(const QColor& Colour, const QColor& Background);

} // namespace qor
