// The README's pictures, drawn by the program itself (--screenshot) as it draws them for a user, but on a
// configuration folder of the test's own, in the neutral locale and the tests' font, into renders/readme/ of
// this build folder: each is the window's size, shows something, and shows the page asked for as this test
// draws that page itself. scripts/readme-pictures.sh copies them into docs/pictures/.
#include "Main.NavBar.h"
#include "ProgramRun.h"
#include "QtTestSupport.h"
#include "ShellFixture.h"

#include <QImage>

using namespace revizu;
using namespace revizu::test;

namespace {

// Where two pictures of the same size differ: the part that holds every differing pixel, and their share.
struct TDifference {
    QRect Part;
    double Share = 0;
};

TDifference Difference(const QImage& Picture, const QImage& Other) {
    const QImage A = Picture.convertToFormat(QImage::Format_RGB32);
    const QImage B = Other.convertToFormat(QImage::Format_RGB32);
    TDifference Result;
    qint64 Differing = 0;
    for (int Y = 0; Y < A.height(); ++Y) {
        const auto* RowA = reinterpret_cast<const QRgb*>(A.constScanLine(Y));
        const auto* RowB = reinterpret_cast<const QRgb*>(B.constScanLine(Y));
        for (int X = 0; X < A.width(); ++X) {
            if (RowA[X] != RowB[X]) {
                ++Differing;
                Result.Part |= QRect(X, Y, 1, 1);
            }
        }
    }
    Result.Share = double(Differing) / (double(A.width()) * A.height());
    return Result;
}

QString Describe(const TDifference& Difference) {
    const QRect& Part = Difference.Part;
    return QStringLiteral("%1% of the pixels differ, within %2x%3 at (%4, %5)")
        .arg(Difference.Share * 100, 0, 'f', 3)
        .arg(Part.width())
        .arg(Part.height())
        .arg(Part.x())
        .arg(Part.y());
}

} // namespace

class ReadmePicturesTest : public TShellTestCase {
    Q_OBJECT

private Q_SLOTS:
    void eachPictureShowsThePageAskedFor_data();
    void eachPictureShowsThePageAskedFor();
};

void ReadmePicturesTest::eachPictureShowsThePageAskedFor_data() {
    QTest::addColumn<QString>("Name");
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<int>("Module");
    QTest::addColumn<bool>("Calculator");
    QTest::newRow("the conversions page") << "conversions" << QStringList{"--module", "50"} << 50 << false;
    QTest::newRow("the calculator over the window, which opens on the conversions page")
        << "calculator" << QStringList{"--calculator"} << 50 << true;
    QTest::newRow("the wire gauges") << "wire-gauges" << QStringList{"--module", "10"} << 10 << false;
}

void ReadmePicturesTest::eachPictureShowsThePageAskedFor() {
    QFETCH(QString, Name);
    QFETCH(QStringList, Arguments);
    QFETCH(int, Module);
    QFETCH(bool, Calculator);
    // The program takes the desktop's font; the tests' font keeps the pictures the same on every machine.
    const QByteArray Store =
        QStringLiteral("[Defaults]\nFont=%1\nFontSize=%2\n").arg(TestFontFamily).arg(TestFontPoints).toUtf8();
    const QImage Picture = ProgramScreenshot(Arguments, Store);
    QCOMPARE(Picture.size(), TMainForm::DesignSize);
    QVERIFY2(SaveRender(Picture, QStringLiteral("readme/") + Name), "the picture shows nothing");

    TMainForm& Main = F->Start();
    Main.ShowModule(Module);
    QApplication::processEvents();
    const TDifference FromPage = Difference(Picture, Main.grab().toImage());
    if (!Calculator) {
        // The same page pixel for pixel, but for a text cursor that may have blinked meanwhile.
        QVERIFY2(FromPage.Share < 0.001, qPrintable(Describe(FromPage)));
        return;
    }
    // The page shows around a window drawn over it: its edges and the navigation bar are untouched.
    const QRect Inside = Picture.rect().adjusted(Main.MainNB->width(), 8, -8, -8);
    QVERIFY2(Inside.contains(FromPage.Part), qPrintable(Describe(FromPage)));
    QVERIFY2(FromPage.Share > 0.1, qPrintable(Describe(FromPage)));
}

REVIZU_TEST_CLASS(ReadmePicturesTest);
#include "ReadmePicturesTest.moc"
