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
    // The exact advance: a rounded one may pass a text the ellipsis then cuts short at its full size.
    while (Font.pointSizeF() > Smallest && QFontMetricsF(Font).horizontalAdvance(Text) > Width)
        Font.setPointSizeF(std::max(Smallest, Font.pointSizeF() - 1));
    return Font;
}

} // namespace

TFittedText FitText(const QFont& Font, const QString& Text, int Width) {
    const QFont Fitted = FittedFont(Font, Text, Width);
    return {Fitted, QFontMetrics(Fitted).elidedText(Text, Qt::ElideRight, std::max(Width, 0))};
}

void TSunkenLabel::paintEvent(QPaintEvent* /*Event*/) {
    QPainter Painter(this);
    const QRect Area = contentsRect();
    const int Flags = static_cast<int>(alignment()) | Qt::TextSingleLine;
    const TFittedText Shown = FitText(font(), text(), Area.width() - 1);
    Painter.setFont(Shown.Font);
    Painter.setPen(palette().color(QPalette::Light));
    Painter.drawText(Area.translated(1, 1), Flags, Shown.Text);
    Painter.setPen(palette().color(foregroundRole()));
    Painter.drawText(Area, Flags, Shown.Text);
}

} // namespace revizu
