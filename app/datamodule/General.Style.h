// The window styles the user chooses from ("Window Style"), as palettes over Qt's Fusion style, and the
// one mapping from the stored colours of the preferences (RGB values or system colour codes) to colours
// of the palette in use.
#pragma once

#include "General.Preferences.h"
#include "QOR.VCL.Edits.Palette.h"
#include "Revizu.Look.h"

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

// The captions of the styles in the order of their stored numbers, as the user-interface page lists them,
// ending with the choice that follows the desktop.
QStringList WindowStyleCaptions();
// The number of styles with a palette of their own.
int WindowStyleCount();
// The style stored as Number; the factory style for a number outside the table.
const TWindowStyle& WindowStyle(int Number);
// The style that follows a desktop of this palette: the dark one on a dark desktop, else the factory one.
int FollowedStyle(const QPalette& Desktop);
// The desktop's palette as it was at start-up.
const QPalette& DesktopPalette();
// The style the stored Number stands for, following the desktop where it asks to.
const TWindowStyle& ChosenStyle(int Number);

// The palette of a style for the whole application.
QPalette StylePalette(const TWindowStyle& Style);
// The palette of the navigation bar: its headers and panel buttons in the style's bar colours.
QPalette BarPalette(const TWindowStyle& Style);

// The background of the active panel's button on the navigation bar: the bar's colour tinted by its
// highlight.
QColor ActivePanelColor(const QPalette& Bar);
using qor::ContrastRatio;
using qor::LegibleText;
using qor::ReadableOn;

// The same colour as Role of Palette, with an invalid colour leaving Role as it was.
void SetPaletteColor(QPalette& Palette, QPalette::ColorRole Role, const QColor& Color);

} // namespace revizu
