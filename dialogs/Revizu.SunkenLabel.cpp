#include "Revizu.SunkenLabel.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace revizu {

namespace {

// A header too long for its room (a large font, a narrow window) is set smaller first, down to this share of
// its size, and only then cut short.
constexpr qreal SmallestShare = 0.6;

QFont FittedFont(QFont Font, const QString& Text, int Width) {
    // A font sized in pixels keeps its size: it has no point size to shrink.
    const qreal Smallest = Font.pointSizeF() * SmallestShare;
    while (Font.pointSizeF() > Smallest && QFontMetrics(Font).horizontalAdvance(Text) > Width)
        Font.setPointSizeF(std::max(Smallest, Font.pointSizeF() - 1));
    return Font;
}

} // namespace

void TSunkenLabel::paintEvent(QPaintEvent* /*Event*/) {
    QPainter Painter(this);
    const QRect Area = contentsRect();
    const int Flags = static_cast<int>(alignment()) | Qt::TextSingleLine;
    const QFont Font = FittedFont(font(), text(), Area.width() - 1);
    const QString Shown = QFontMetrics(Font).elidedText(text(), Qt::ElideRight, Area.width() - 1);
    Painter.setFont(Font);
    Painter.setPen(palette().color(QPalette::Light));
    Painter.drawText(Area.translated(1, 1), Flags, Shown);
    Painter.setPen(palette().color(foregroundRole()));
    Painter.drawText(Area, Flags, Shown);
}

} // namespace revizu
