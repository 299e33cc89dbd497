// The window styles the user chooses from ("Window Style"), as palettes over Qt's Fusion style, and the
// one mapping from the stored colours of the preferences (RGB values or system colour codes) to colours
// of the palette in use.
#pragma once

#include "QOR.Colors.h"

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace revizu {

// One window style: the colours of its palette, and of the navigation bar's headers and panel buttons.
struct TWindowStyle {
    const char* Caption;
    QRgb Window;
    QRgb WindowText;
    QRgb Base;
    QRgb AlternateBase;
    QRgb Text;
    QRgb Button;
    QRgb ButtonText;
    QRgb Highlight;
    QRgb HighlightedText;
    QRgb Bar;
    QRgb BarText;
};

// The captions of the styles in the order of their stored numbers, as the user-interface page lists them.
QStringList WindowStyleCaptions();
int WindowStyleCount();
// The style stored as Number; the factory style for a number outside the table.
const TWindowStyle& WindowStyle(int Number);

// The palette of a style for the whole application.
QPalette StylePalette(const TWindowStyle& Style);
// The palette of the navigation bar: its headers and panel buttons in the style's bar colours.
QPalette BarPalette(const TWindowStyle& Style);

// The background of the active panel's button on the navigation bar: the bar's colour tinted by its
// highlight.
QColor ActivePanelColor(const QPalette& Bar);
// Black or white, whichever reads better on Background.
QColor ReadableOn(const QColor& Background);
// The contrast of two colours as the accessibility guidelines of the web measure it (1 to 21; body text
// wants 4.5).
double ContrastRatio(const QColor& A, const QColor& B);

// A stored colour as Palette shows it: an RGB colour as it is, a system colour as its palette role, the
// markers clNone and clDefault (and anything else) as an invalid colour ("leave the widget's own").
QColor PaletteColor(qor::TColor Color, const QPalette& Palette);

// The same colour as Role of Palette, with an invalid colour leaving Role as it was.
void SetPaletteColor(QPalette& Palette, QPalette::ColorRole Role, const QColor& Color);

} // namespace revizu
