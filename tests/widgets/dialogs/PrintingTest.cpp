/*
 * Prints through PrintLines into PDF files and checks the output with the poppler command-line
 * tools pdftotext and pdfinfo, run as child processes. PdfPrinter points a high-resolution printer
 * at an A4 PDF in the shared folder; EarlierFile puts a file the user chose into a folder of its
 * own, so tests can see that nothing else was written beside it. The expected page count is worked
 * out independently from page height, margins and font line spacing. A failed print must leave the
 * chosen file untouched, and a successful print over it must keep its permissions.
 */
#include "QtTestSupport.h"
#include "Revizu.Printing.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace revizu;

namespace {

// The text poppler reads from the PDF file, or nothing when it cannot.
QString PdfText(const QString& Path) {
    QProcess Process;
    // -layout keeps the page's line layout, and "-" sends the text to standard output rather than
    // a file.
    Process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Path, QStringLiteral("-")});
    // A timeout after 30 seconds or a nonzero exit gives an empty string, which callers check.
    if (!Process.waitForFinished(30000) || Process.exitCode() != 0)
        return {};
    return QString::fromUtf8(Process.readAllStandardOutput());
}

int PdfPages(const QString& Path) {
    QProcess Process;
    Process.start(QStringLiteral("pdfinfo"), {Path});
    // Gives -1 on timeout or when no "Pages:" line appears.
    if (!Process.waitForFinished(30000))
        return -1;
    for (const QString& Line : QString::fromUtf8(Process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (Line.startsWith(QLatin1String("Pages:")))
            return Line.mid(6).trimmed().toInt();
    }
    return -1;
}

bool FileStartsWithPdf(const QString& Path) {
    QFile File(Path);
    // The read runs only after a successful open, and the first four bytes must be the PDF
    // signature.
    return File.open(QIODevice::ReadOnly) && File.read(4) == "%PDF";
}

QString WithoutBlanks(QString Text) {
    // Removes every whitespace character, so texts compare equal regardless of wrap points and the
    // spacing pdftotext adds.
    Text.remove(QRegularExpression(QStringLiteral("\\s")));
    return Text;
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void twoHundredLinesFillTheExpectedPagesAndEveryLineIsPrinted();
    void aLongLineIsWrappedNotCut();
    void marginsThatLeaveNoRoomAreReportedAndTheChosenFileKept_data();
    void marginsThatLeaveNoRoomAreReportedAndTheChosenFileKept();
    void aPrintReplacesTheChosenFileKeepingItsPermissions();

private:
    // Sets PDF output to Name in Folder on A4 paper; tests that print over a chosen file replace
    // the file name afterwards.
    void PdfPrinter(QPrinter& Printer, const QString& Name);
    // A file the user chose to print over, alone in a folder of its own.
    QString EarlierFile(QTemporaryDir& Own, const QByteArray& Content);
    QTemporaryDir Folder;
};

void PrintingTest::init() {
    QVERIFY(Folder.isValid());
}

void PrintingTest::PdfPrinter(QPrinter& Printer, const QString& Name) {
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(Folder.filePath(Name));
    Printer.setPageSize(QPageSize(QPageSize::A4));
}

QString PrintingTest::EarlierFile(QTemporaryDir& Own, const QByteArray& Content) {
    const QString Chosen = Own.filePath(QStringLiteral("earlier.pdf"));
    QFile Earlier(Chosen);
    if (!Earlier.open(QIODevice::WriteOnly) || Earlier.write(Content) != Content.size())
        return {};
    return Chosen;
}

void PrintingTest::twoHundredLinesFillTheExpectedPagesAndEveryLineIsPrinted() {
    QStringList Lines;
    for (int I = 1; I <= 200; ++I)
        Lines << QStringLiteral("%1 Metres = %2 Feet").arg(I).arg(I * 3.28084, 0, 'f', 4);
    QPrinter Printer(QPrinter::HighResolution);
    PdfPrinter(Printer, QStringLiteral("log.pdf"));
    const TPrintSettings Settings{.FontName = QStringLiteral("DejaVu Sans"), .FontSize = 10};
    const TPrintResult Result = PrintLines(Printer, Lines, Settings);
    QCOMPARE(Result.Error, QString());

    // The lines one page holds between the margins, each margin 50/96 inch at the printer's resolution.
    const int Resolution = Printer.resolution();
    const double PageHeight = Printer.pageLayout().fullRectPixels(Resolution).height();
    // lround makes each margin a whole number of device pixels, doubled for top and bottom: at a
    // resolution of 1200, lround(625.0) * 2 gives 1250.
    const double Margins = std::lround(50.0 * Resolution / 96) * 2;
    QFont Font(Settings.FontName);
    Font.setPointSize(10);
    const double LineHeight = QFontMetricsF(Font, &Printer).lineSpacing();
    // Truncated, because only whole lines fit on a page.
    const int PerPage = static_cast<int>((PageHeight - Margins) / LineHeight);
    // Rounds up: with 60 lines per page, (200 + 59) / 60 gives 4 pages.
    const int Expected = (200 + PerPage - 1) / PerPage;
    // Ensures the lines really span more than one page.
    QVERIFY(Expected > 1);
    QCOMPARE(Result.Pages, Expected);
    QCOMPARE(PdfPages(Printer.outputFileName()), Expected);

    const QString Text = PdfText(Printer.outputFileName());
    QVERIFY2(!Text.isEmpty(), "pdftotext read nothing");
    // Each printed line on a line of its own; a page's first line follows the form feed.
    QStringList Printed;
    // Blank layout lines become empty after trimming and are removed, so only printed lines are
    // compared.
    for (const QString& Line : Text.split(QRegularExpression(QStringLiteral("[\\n\\f]")), Qt::SkipEmptyParts))
        Printed << Line.trimmed();
    Printed.removeAll(QString());
    QCOMPARE(Printed, Lines);
    // The test expects one form feed per page in the pdftotext output.
    QCOMPARE(Text.count(QLatin1Char('\f')), Expected);
    // Kept beside the renders for a person to look at.
    if (const QByteArray Renders = qgetenv("REVIZU_RENDER_DIR"); !Renders.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(Renders));
        const QString Copy = QDir(QString::fromLocal8Bit(Renders)).filePath(QStringLiteral("PrintedLog.pdf"));
        QFile::remove(Copy);
        QVERIFY(QFile::copy(Printer.outputFileName(), Copy));
    }
}

void PrintingTest::aLongLineIsWrappedNotCut() {
    QString Long;
    for (int I = 0; I < 40; ++I)
        Long += QStringLiteral("word%1 ").arg(I);
    // 400 characters with no blank, so the line can only be kept whole by breaking inside it.
    const QString NoBlanks = QString(400, QLatin1Char('x')) + QStringLiteral("END");
    QPrinter Printer(QPrinter::HighResolution);
    PdfPrinter(Printer, QStringLiteral("long.pdf"));
    // Three input lines in order: the forty words, the unbroken run, then "after".
    const TPrintResult Result = PrintLines(Printer, {Long.trimmed(), NoBlanks, QStringLiteral("after")},
                                           {.FontName = QStringLiteral("DejaVu Sans"), .FontSize = 12});
    QCOMPARE(Result.Error, QString());
    QCOMPARE(Result.Pages, 1);
    const QString Text = PdfText(Printer.outputFileName());
    // Comparing without blanks ignores where lines broke, so this proves no characters were
    // dropped, not even from the line with no blank.
    QVERIFY(WithoutBlanks(Text).contains(WithoutBlanks(Long) + NoBlanks + QStringLiteral("after")));
    // Wrapped at a blank: each word whole on its own printed line.
    QVERIFY(Text.contains(QStringLiteral("word39")));
    // More than five text lines from three input lines shows that wrapping happened.
    QVERIFY(Text.split(QLatin1Char('\n')).size() > 5);
}

// Rows where no line can fit: top and bottom margins of 600 each, a left margin of 900, the
// largest int in every margin, and a font of 1000 points.
void PrintingTest::marginsThatLeaveNoRoomAreReportedAndTheChosenFileKept_data() {
    QTest::addColumn<int>("Top");
    QTest::addColumn<int>("Bottom");
    QTest::addColumn<int>("Left");
    QTest::addColumn<int>("FontSize");
    QTest::newRow("top and bottom meet") << 600 << 600 << 50 << 10;
    QTest::newRow("a left margin past the page") << 50 << 50 << 900 << 10;
    QTest::newRow("the largest margins") << 2147483647 << 2147483647 << 2147483647 << 10;
    QTest::newRow("a font taller than the page") << 50 << 50 << 50 << 1000;
}

void PrintingTest::marginsThatLeaveNoRoomAreReportedAndTheChosenFileKept() {
    QFETCH(int, Top);
    QFETCH(int, Bottom);
    QFETCH(int, Left);
    QFETCH(int, FontSize);
    QTemporaryDir Own;
    const QByteArray Content = "an earlier file the user chose to print over\n";
    const QString Chosen = EarlierFile(Own, Content);
    QVERIFY(!Chosen.isEmpty());
    QPrinter Printer(QPrinter::HighResolution);
    PdfPrinter(Printer, QStringLiteral("unused.pdf"));
    // Output goes to the chosen file, which PrintLines must leave as it was when it reports an
    // error.
    Printer.setOutputFileName(Chosen);
    const TPrintResult Result = PrintLines(Printer, {QStringLiteral("x")},
                                           {.FontName = QStringLiteral("DejaVu Sans"),
                                            .FontSize = FontSize,
                                            .MarginTop = Top,
                                            .MarginBottom = Bottom,
                                            .MarginLeft = Left});
    // A refused print reports zero pages and this exact message.
    QCOMPARE(Result.Pages, 0);
    QCOMPARE(Result.Error, QStringLiteral("The print margins leave no room for a line on the page."));
    QFile Earlier(Chosen);
    QVERIFY(Earlier.open(QIODevice::ReadOnly));
    QCOMPARE(Earlier.readAll(), Content);
    // Listing files including hidden ones shows no temporary or partial file was left beside the
    // chosen one.
    QCOMPARE(QDir(Own.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("earlier.pdf")});
    // The printer's output file name must still be the chosen path after the failure.
    QCOMPARE(Printer.outputFileName(), Chosen);
}

void PrintingTest::aPrintReplacesTheChosenFileKeepingItsPermissions() {
    QTemporaryDir Own;
    const QString Chosen = EarlierFile(Own, "an earlier file");
    QVERIFY(!Chosen.isEmpty());
    // Owner read and write plus group read.
    const QFileDevice::Permissions Shared =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(Chosen, Shared));
    QPrinter Printer(QPrinter::HighResolution);
    PdfPrinter(Printer, QStringLiteral("unused.pdf"));
    Printer.setOutputFileName(Chosen);
    // Prints with default settings.
    const TPrintResult Result = PrintLines(Printer, {QStringLiteral("printed again")}, {});
    QCOMPARE(Result.Error, QString());
    QCOMPARE(Printer.outputFileName(), Chosen);
    QVERIFY(FileStartsWithPdf(Chosen));
    QVERIFY(PdfText(Chosen).contains(QStringLiteral("printed again")));
    // The User flags describe the current user's access, so they are masked out and only the owner
    // and group bits are compared with Shared.
    QCOMPARE(QFile::permissions(Chosen) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), Shared);
    // Only the chosen file remains, so replacing it left no extra file behind.
    QCOMPARE(QDir(Own.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("earlier.pdf")});
}

REVIZU_TEST_CLASS(PrintingTest);
#include "PrintingTest.moc"
