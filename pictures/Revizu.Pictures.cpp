#include "Revizu.Pictures.h"

#include "Revizu.PictureDrawing.h"

#include "Revizu.PicturesDrawn.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <cstring>
#include <memory>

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

// The drawing of Name that the build made for a Side × Side square; with Side 0 any of them.
const TDrawnPicture* FindDrawn(const QByteArray& Name, int Side) {
    const std::span<const TDrawnPicture> All = DrawnPictures();
    const auto Found =
        std::lower_bound(All.begin(), All.end(), Side, [&Name](const TDrawnPicture& Row, int Key) {
            const int Order = std::strcmp(Row.Name, Name.constData());
            return Order < 0 || (Order == 0 && Row.Side < Key);
        });
    if (Found == All.end() || Name != Found->Name || (Side != 0 && Found->Side != Side))
        return nullptr;
    return &*Found;
}

// A picture read only when it is first drawn or measured. Qt's own SVG icons parse their file as soon as
// they are made, to check it: the windows make dozens of icons at start-up, most of them on pages and
// panels not shown yet, and the pictures are known good (they are built in and tested). Drawn as Qt's SVG
// icons draw: scaled into the size asked for keeping their shape, and other modes than Normal through the
// style (greyed when disabled, tinted when selected). At the sizes the windows use most the build has
// drawn it already (render_pictures), the same way.
class TPictureEngine : public QIconEngine {
public:
    TPictureEngine(const QString& Name, QString Path) : FName(Name.toUtf8()), FPath(std::move(Path)) {}

    void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State State) override {
        const qreal Ratio = Painter->device() != nullptr ? Painter->device()->devicePixelRatio() : 1.0;
        QPixmap Drawn = pixmap(Rect.size() * Ratio, Mode, State);
        Drawn.setDevicePixelRatio(Ratio);
        Painter->drawPixmap(Rect, Drawn);
    }

    QSize actualSize(const QSize& Size, QIcon::Mode, QIcon::State) override {
        const TDrawnPicture* Any = FindDrawn(FName, 0);
        const QSize Own = Any != nullptr ? QSize(Any->OwnWidth, Any->OwnHeight) : Renderer().defaultSize();
        return Own.isEmpty() ? QSize() : Own.scaled(Size, Qt::KeepAspectRatio);
    }

    // One picture serves both states.
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State) override {
        const QSize Drawn = actualSize(Size, Mode, QIcon::Off);
        if (Drawn.isEmpty())
            return {};
        // The tint of a selected picture follows the palette it was drawn with.
        const QString Key = QStringLiteral("revizu:%1:%2x%3:%4:%5")
                                .arg(FPath)
                                .arg(Drawn.width())
                                .arg(Drawn.height())
                                .arg(int(Mode))
                                .arg(Mode == QIcon::Normal ? 0 : QGuiApplication::palette().cacheKey());
        QPixmap Cached;
        if (QPixmapCache::find(Key, &Cached))
            return Cached;
        QPixmap Result = QPixmap::fromImage(Draw(Drawn));
        if (Mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
            QStyleOption Option;
            Option.palette = QGuiApplication::palette();
            const QPixmap Styled = QApplication::style()->generatedIconPixmap(Mode, Result, &Option);
            if (!Styled.isNull())
                Result = Styled;
        }
        QPixmapCache::insert(Key, Result);
        return Result;
    }

    QString key() const override { return QStringLiteral("RevizuPicture"); }
    QIconEngine* clone() const override { return new TPictureEngine(*this); }
    // The file was found when the icon was made.
    bool isNull() override { return false; }

private:
    TPictureEngine(const TPictureEngine&) = default;

    // The picture drawn into exactly Drawn: the build's drawing when it made one of that size.
    QImage Draw(const QSize& Drawn) {
        const TDrawnPicture* Made = FindDrawn(FName, std::max(Drawn.width(), Drawn.height()));
        if (Made != nullptr && Made->Width == Drawn.width() && Made->Height == Drawn.height())
            return QImage(Made->Pixels, Made->Width, Made->Height, Made->Width * 4,
                          QImage::Format_ARGB32_Premultiplied);
        return DrawPicture(Renderer(), Drawn);
    }

    QSvgRenderer& Renderer() {
        if (!FRenderer)
            FRenderer = std::make_shared<QSvgRenderer>(FPath);
        return *FRenderer;
    }

    QByteArray FName;
    QString FPath;
    // Shared by the copies Qt makes of an icon; read on first use.
    std::shared_ptr<QSvgRenderer> FRenderer;
};

} // namespace

QIcon RevizuPicture(const QString& Name) {
    QString Path = PicturePath(Name);
    return Path.isEmpty() ? QIcon() : QIcon(new TPictureEngine(Name, std::move(Path)));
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
