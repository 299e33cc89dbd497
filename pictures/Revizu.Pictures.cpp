#include "Revizu.Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QSvgRenderer>

// The pictures are compiled into a static library: naming the resource's initialiser here keeps the linker
// from dropping it, and registers the pictures before their first use. Q_INIT_RESOURCE must be called
// outside any namespace.
static void InitPictureResources() {
    static const bool Registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)Registered;
}

namespace revizu {

namespace {

const QString PictureFolder = QStringLiteral(":/pictures/");
const QString PictureSuffix = QStringLiteral(".svg");

QString PicturePath(const QString& Name) {
    InitPictureResources();
    QString Path = PictureFolder + Name + PictureSuffix;
    // A name is a plain word: nothing that would reach into another folder of the resources.
    if (Name.isEmpty() || Name.contains(QLatin1Char('/')) || !QFileInfo::exists(Path))
        return {};
    return Path;
}

} // namespace

QIcon RevizuPicture(const QString& Name) {
    const QString Path = PicturePath(Name);
    return Path.isEmpty() ? QIcon() : QIcon(Path);
}

QPixmap RevizuPixmap(const QString& Name, int Size) {
    return RevizuPicture(Name).pixmap(QSize(Size, Size));
}

QSize RevizuPictureSize(const QString& Name) {
    const QString Path = PicturePath(Name);
    return Path.isEmpty() ? QSize() : QSvgRenderer(Path).defaultSize();
}

QStringList RevizuPictureNames() {
    InitPictureResources();
    QStringList Names;
    for (const QFileInfo& File :
         QDir(PictureFolder).entryInfoList({QLatin1Char('*') + PictureSuffix}, QDir::Files))
        Names << File.completeBaseName();
    Names.sort();
    return Names;
}

} // namespace revizu
