// The band at the top of dialogs and pages that carries a picture and a header: a light tint of the
// style's highlight colour, so it follows whatever style and colours are in use.
#pragma once

#include <QColor>

class QWidget;

namespace revizu {

// Base with Share (0 to 1) of Tinge mixed in, channel by channel.
QColor MixedColor(const QColor& Base, const QColor& Tinge, double Share);

void PaintHeaderBand(QWidget* Band);

} // namespace revizu
