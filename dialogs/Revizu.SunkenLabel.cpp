#include "Revizu.SunkenLabel.h"

#include <QPainter>

namespace revizu {

void TSunkenLabel::paintEvent(QPaintEvent* /*Event*/) {
    QPainter Painter(this);
    const QRect Area = contentsRect();
    const int Flags = static_cast<int>(alignment()) | Qt::TextSingleLine;
    const QString Shown = fontMetrics().elidedText(text(), Qt::ElideRight, Area.width() - 1);
    Painter.setFont(font());
    Painter.setPen(palette().color(QPalette::Light));
    Painter.drawText(Area.translated(1, 1), Flags, Shown);
    Painter.setPen(palette().color(foregroundRole()));
    Painter.drawText(Area, Flags, Shown);
}

} // namespace revizu
