/*
 * Checks the program's picture lookup. Each name the windows ask for must give an icon whose
 * pixmaps at 16, 24 and 35 pixels are exactly square and are not nearly empty. Unknown names, an
 * empty name, a path and a name in other letter case must give nothing. The list of names must
 * hold the two lists below and nothing else. Each picture must match a QIcon made straight from
 * its SVG resource, in every mode and at several sizes. One test also draws all the pictures on a
 * single sheet and saves it.
 */
#include "QtTestSupport.h"
#include "Revizu.Pictures.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace revizu;

namespace {

// The pictures the windows ask for: the data module's named pictures, then the tool-bar, menu and
// navigation pictures of the pages, the page illustrations and the program's icon.
const QStringList NamedPictures = {
    QStringLiteral("PrefUI24"),     QStringLiteral("Info32"),         QStringLiteral("Warning32"),
    QStringLiteral("Error32"),      QStringLiteral("Question32"),     QStringLiteral("Comment24"),
    QStringLiteral("Export24"),     QStringLiteral("Resources24"),    QStringLiteral("Entries24"),
    QStringLiteral("Print24"),      QStringLiteral("CalendarPref24"), QStringLiteral("Note24"),
    QStringLiteral("Info24"),       QStringLiteral("WhatsNew24"),     QStringLiteral("UIPref"),
    QStringLiteral("CircleCalc24"), QStringLiteral("MetricPrefix24"), QStringLiteral("SphereCalc24"),
    QStringLiteral("WireGauge24"),  QStringLiteral("PrintPref24"),    QStringLiteral("UpdatePref24"),
    QStringLiteral("SigFig24"),     QStringLiteral("UnitHelp"),       QStringLiteral("About24"),
    QStringLiteral("Help24"),       QStringLiteral("A4Paper24"),
};
// Together with NamedPictures, these names must be everything RevizuPictureNames lists. A new
// picture therefore needs its name in one of the two lists: 26 + 26 = 52 names for now.
const QStringList PagePictures = {
    QStringLiteral("Copy24"),         QStringLiteral("Paste24"),      QStringLiteral("Clear24"),
    QStringLiteral("Save24"),         QStringLiteral("Restore24"),    QStringLiteral("Factory24"),
    QStringLiteral("Conservative24"), QStringLiteral("Log24"),        QStringLiteral("Delete24"),
    QStringLiteral("Show24"),         QStringLiteral("Hide24"),       QStringLiteral("Swap24"),
    QStringLiteral("Calculator24"),   QStringLiteral("ResetScale24"), QStringLiteral("SIUnit24"),
    QStringLiteral("Search24"),       QStringLiteral("Abbrev24"),     QStringLiteral("EditList24"),
    QStringLiteral("Ok24"),           QStringLiteral("Cancel24"),     QStringLiteral("SelectAll24"),
    QStringLiteral("Web24"),          QStringLiteral("HintPref24"),   QStringLiteral("CircleDiagram"),
    QStringLiteral("SphereDiagram"),  QStringLiteral("AppIcon"),
};

// The share of the picture's pixels that are drawn (not transparent).
double Covered(const QImage& Image) {
    // The image is converted so that every format's alpha is read the same way. Any alpha above
    // zero counts as drawn. For a 24 × 24 picture, the 0.08 limit used below means more than 46 of
    // its 576 pixels must be drawn.
    const QImage Argb = Image.convertToFormat(QImage::Format_ARGB32);
    qsizetype Drawn = 0;
    for (int Y = 0; Y < Argb.height(); ++Y)
        for (int X = 0; X < Argb.width(); ++X)
            Drawn += qAlpha(Argb.pixel(X, Y)) > 0;
    return double(Drawn) / double(Argb.width() * Argb.height());
}

// Every picture at its own size, enlarged when small, and at 16 pixels as menus and disabled buttons show
// it, named, on one sheet.
QImage ContactSheet(const QStringList& Names) {
    // Each row holds six cells, and the count of rows is rounded up. For example, 52 names give
    // (52 + 5) / 6 = 9 rows, so the sheet is 1080 × 1350 pixels.
    constexpr int Columns = 6;
    const QSize Cell(180, 150);
    const int Rows = int((Names.size() + Columns - 1) / Columns);
    QImage Sheet(Cell.width() * Columns, Cell.height() * Rows, QImage::Format_ARGB32);
    Sheet.fill(Qt::white);
    QPainter Painter(&Sheet);
    Painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    for (qsizetype I = 0; I < Names.size(); ++I) {
        const QPoint Corner(int(I % Columns) * Cell.width(), int(I / Columns) * Cell.height());
        const QIcon Icon = RevizuPicture(Names[I]);
        // The picture's own size is capped at 96. A picture narrower than 48 is also drawn first
        // at 64, so it is easy to see.
        const QSize Own = RevizuPictureSize(Names[I]).boundedTo(QSize(96, 96));
        QList<QSize> Sizes{Own, QSize(16, 16)};
        if (Own.width() < 48)
            Sizes.prepend(QSize(64, 64));
        QPoint At = Corner + QPoint(6, 6);
        // The sizes are drawn left to right with 6 pixels between them. The disabled 16-pixel
        // picture follows, 20 pixels lower, and the name sits below the first, tallest drawing.
        for (const QSize& Size : Sizes) {
            Painter.drawPixmap(At, Icon.pixmap(Size));
            At.rx() += Size.width() + 6;
        }
        Painter.drawPixmap(At + QPoint(0, 20), Icon.pixmap(QSize(16, 16), QIcon::Disabled));
        Painter.setPen(Qt::darkGray);
        Painter.drawText(QRect(Corner + QPoint(6, Sizes.first().height() + 10), QSize(Cell.width() - 8, 16)),
                         Qt::AlignLeft, Names[I]);
    }
    return Sheet;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPictureTheWindowsNameIsThere_data();
    void everyPictureTheWindowsNameIsThere();
    void anUnknownNameGivesNoPicture_data();
    void anUnknownNameGivesNoPicture();
    void everyPictureIsListedAndDrawsSomething();
    void aPictureDrawsAsQtsOwnSvgIconInEveryMode_data();
    void aPictureDrawsAsQtsOwnSvgIconInEveryMode();
};

// There is one row for each name, and each row is named after its picture.
void PicturesTest::everyPictureTheWindowsNameIsThere_data() {
    QTest::addColumn<QString>("Name");
    for (const QString& Name : NamedPictures + PagePictures)
        QTest::newRow(qPrintable(Name)) << Name;
}

void PicturesTest::everyPictureTheWindowsNameIsThere() {
    QFETCH(QString, Name);
    QVERIFY(!RevizuPicture(Name).isNull());
    // 35 is included along with the usual 16 and 24. At each size the pixmap must be exactly that
    // size and more than 8% drawn.
    for (int Size : {16, 24, 35}) {
        const QPixmap Drawn = RevizuPixmap(Name, Size);
        QCOMPARE(Drawn.size(), QSize(Size, Size));
        QVERIFY2(Covered(Drawn.toImage()) > 0.08, "the picture is (nearly) empty");
    }
}

void PicturesTest::anUnknownNameGivesNoPicture_data() {
    QTest::addColumn<QString>("Name");
    // None of these may resolve. A relative path to a known picture fails, and so does a known
    // name in lower case.
    QTest::newRow("unknown") << QStringLiteral("Nothing24");
    QTest::newRow("empty") << QString();
    QTest::newRow("another folder") << QStringLiteral("../pictures/Info32");
    QTest::newRow("case differs") << QStringLiteral("info32");
}

void PicturesTest::anUnknownNameGivesNoPicture() {
    QFETCH(QString, Name);
    QVERIFY(RevizuPicture(Name).isNull());
    QVERIFY(RevizuPixmap(Name, 24).isNull());
}

void PicturesTest::everyPictureIsListedAndDrawsSomething() {
    const QStringList Names = RevizuPictureNames();
    for (const QString& Name : NamedPictures + PagePictures)
        QVERIFY2(Names.contains(Name), qPrintable(Name));
    // The size check, together with the contains checks above, makes the listed names exactly the
    // two lists, provided neither list holds a duplicate.
    QCOMPARE(Names.size(), NamedPictures.size() + PagePictures.size());
    QVERIFY(test::SaveRender(ContactSheet(Names), QStringLiteral("Pictures")));
}

void PicturesTest::aPictureDrawsAsQtsOwnSvgIconInEveryMode_data() {
    QTest::addColumn<QString>("Name");
    // The rows come from RevizuPictureNames itself, so every listed picture is compared, including
    // any the two lists do not name.
    for (const QString& Name : RevizuPictureNames())
        QTest::newRow(qPrintable(Name)) << Name;
}

// The pictures are read when first drawn, not when made, and the build draws the usual sizes beforehand;
// what they draw is what Qt's SVG icons draw.
void PicturesTest::aPictureDrawsAsQtsOwnSvgIconInEveryMode() {
    QFETCH(QString, Name);
    const QIcon Own = RevizuPicture(Name);
    // Qt's own SVG icon engine loads the reference straight from the resource, so it is the icon
    // the program's pictures must equal.
    const QIcon Reference(QStringLiteral(":/pictures/%1.svg").arg(Name));
    QVERIFY(!Reference.isNull());
    // Each mode and size is compared three ways: the size Qt reports, the pixmap it gives, and the
    // icon painted centred into a white image. The size 35 × 20 is not square.
    for (const QIcon::Mode Mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        for (const QSize& Size :
             {QSize(16, 16), QSize(20, 20), QSize(24, 24), QSize(35, 20), QSize(18, 18)}) {
            QCOMPARE(Own.actualSize(Size, Mode), Reference.actualSize(Size, Mode));
            QCOMPARE(Own.pixmap(Size, Mode).toImage(), Reference.pixmap(Size, Mode).toImage());
            QImage OwnPainted(Size, QImage::Format_ARGB32_Premultiplied);
            QImage ReferencePainted(Size, QImage::Format_ARGB32_Premultiplied);
            // The two icons run through the same painting code, so any difference comes from the
            // icons themselves and not from how they are drawn.
            for (auto [Icon, Image] :
                 {std::pair{&Own, &OwnPainted}, std::pair{&Reference, &ReferencePainted}}) {
                Image->fill(Qt::white);
                QPainter Painter(Image);
                Icon->paint(&Painter, QRect(QPoint(), Size), Qt::AlignCenter, Mode);
            }
            QCOMPARE(OwnPainted, ReferencePainted);
        }
    }
}

REVIZU_TEST_CLASS(PicturesTest);

#include "PicturesTest.moc"
