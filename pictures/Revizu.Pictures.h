// The program's named pictures ("Info32", "Warning32", "Print24", ...), drawn as SVG and built into the
// program. Every window that shows a picture asks for it here by name; an SVG scales to any size, so
// one picture serves tool bars, menus, navigation items and dialog headers.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace revizu {

// The picture called Name, or a null icon when there is none: a page then simply shows no picture.
QIcon RevizuPicture(const QString& Name);
// The picture called Name drawn Size × Size pixels (at the screen's pixel ratio); null when unknown.
QPixmap RevizuPixmap(const QString& Name, int Size);
// The size the picture is drawn for (24 × 24 for "Print24"), or an invalid size when unknown.
QSize RevizuPictureSize(const QString& Name);
// Every picture name, sorted.
QStringList RevizuPictureNames();

} // namespace revizu
