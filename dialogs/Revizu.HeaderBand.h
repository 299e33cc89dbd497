// The band at the top of dialogs and pages that carries a picture and a header: a light tint of the
// style's highlight colour, so it follows whatever style and colours are in use.
#pragma once

#include <QColor>
#include <QMargins>

class QFont;
class QFrame;
class QLabel;
class QPixmap;
class QString;
class QWidget;

namespace revizu {

// Base with Share (0 to 1) of Tinge mixed in, channel by channel.
QColor MixedColor(const QColor& Base, const QColor& Tinge, double Share);

void PaintHeaderBand(QWidget* Band);

// A page's header band: its picture beside its caption, which is drawn sunken.
struct THeaderBand {
    QFrame* Panel = nullptr;
    QLabel* Caption = nullptr;
};
// Name: the panel's object name (the caption is "HeaderLbl"); Margins: between the band's edge and what it
// holds.
THeaderBand NewHeaderBand(QWidget* Parent, const char* Name, const QPixmap& Picture, const QString& Caption,
                          const QMargins& Margins);
// The band's tint from the style in use, and its caption in Font, bold.
void UpdateHeaderBand(const THeaderBand& Band, QFont Font);

} // namespace revizu
