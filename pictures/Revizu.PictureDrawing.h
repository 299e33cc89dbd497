// How a picture is drawn into an image: shared by the program and the build tool that draws its pictures
// ahead, so that the pictures made when the program is built are the ones it would draw itself.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>

namespace revizu {

// A transparent premultiplied image of Drawn with the picture scaled into it.
inline QImage DrawPicture(QSvgRenderer& Renderer, const QSize& Drawn) {
    QImage Image(Drawn, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Renderer.render(&Painter);
    Painter.end();
    return Image;
}

} // namespace revizu
