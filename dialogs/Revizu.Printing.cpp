#include "Revizu.Printing.h"

#include "Revizu.Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QTextLayout>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace revizu {

namespace {

int DevicePixels(int MarginPixels, int Resolution) {
    return static_cast<int>(
        std::lround(static_cast<double>(MarginPixels) * Resolution / MarginPixelsPerInch));
}

// The visual lines of one log line at Width, wrapped at a blank where there is one, else anywhere.
QStringList WrappedLines(const QString& Line, const QFont& Font, QPaintDevice* Device, qreal Width) {
    if (Line.isEmpty()) {
        return {QString()};
    }
    QTextLayout Layout(Line, Font, Device);
    QTextOption Option;
    Option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Layout.setTextOption(Option);
    QStringList Parts;
    Layout.beginLayout();
    for (QTextLine Part = Layout.createLine(); Part.isValid(); Part = Layout.createLine()) {
        Part.setLineWidth(Width);
        Parts << Line.mid(Part.textStart(), Part.textLength());
    }
    Layout.endLayout();
    return Parts;
}

} // namespace

namespace {

// A PDF file is first written beside the one chosen and put in its place only once it is whole: a print
// that fails leaves the chosen file as it was.
class TPdfReplacement {
public:
    explicit TPdfReplacement(QPrinter& Printer) : FPrinter(Printer), FTarget(Printer.outputFileName()) {
        if (Printer.outputFormat() != QPrinter::PdfFormat || FTarget.isEmpty())
            return;
        const QFileInfo Target(FTarget);
        // A folder that takes no new file: the file chosen is written directly, as before.
        for (int Attempt = 0; Attempt < 100 && FTemporary.isEmpty(); ++Attempt) {
            QFile File(Target.dir().filePath(
                QStringLiteral(".%1.%2.tmp")
                    .arg(Target.fileName())
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
            if (File.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                if (Target.exists())
                    File.setPermissions(QFile::permissions(FTarget));
                FTemporary = File.fileName();
            } else if (!File.exists()) {
                break;
            }
        }
        if (!FTemporary.isEmpty())
            Printer.setOutputFileName(FTemporary);
    }
    ~TPdfReplacement() {
        if (!FTemporary.isEmpty())
            QFile::remove(FTemporary);
        FPrinter.setOutputFileName(FTarget);
    }
    TPdfReplacement(const TPdfReplacement&) = delete;
    TPdfReplacement& operator=(const TPdfReplacement&) = delete;

    // Puts the file written in the place of the one chosen; the error when it could not.
    QString Commit() {
        if (FTemporary.isEmpty())
            return {};
        std::error_code Error;
        std::filesystem::rename(QFile::encodeName(FTemporary).toStdString(),
                                QFile::encodeName(FTarget).toStdString(), Error);
        if (Error)
            return QStringLiteral("The PDF file could not be written: %1.")
                .arg(QString::fromStdString(Error.message()));
        FTemporary.clear();
        return {};
    }

private:
    QPrinter& FPrinter;
    QString FTarget;
    QString FTemporary;
};

} // namespace

QPageSize DefaultPrintPage() {
    const QPrinter Printer(QPrinter::HighResolution);
    return Printer.pageLayout().pageSize();
}

TPrintResult PrintLines(QPrinter& Printer, const QStringList& Lines, const TPrintSettings& Settings) {
    Printer.setFullPage(false);
    Printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    const int Resolution = Printer.resolution();
    const QRect Page = Printer.pageLayout().paintRectPixels(Resolution);
    const int Top = DevicePixels(std::max(0, Settings.MarginTop), Resolution);
    const int Bottom = Page.height() - DevicePixels(std::max(0, Settings.MarginBottom), Resolution);
    const int Left = DevicePixels(std::max(0, Settings.MarginLeft), Resolution);
    QFont Font(Settings.FontName);
    Font.setPointSize(std::max(1, Settings.FontSize));
    const QFontMetricsF Metrics(Font, &Printer);
    const qreal LineHeight = Metrics.lineSpacing();
    const qreal Width = Page.width() - Left;
    // Margins that leave no room for one line or one character would never finish a page; found out
    // before the printer starts, so nothing is printed and no file is touched.
    if (Top + LineHeight > Bottom || Width < Metrics.maxWidth())
        return {0, QStringLiteral("The print margins leave no room for a line on the page.")};

    TPdfReplacement Pdf(Printer);
    QPainter Painter;
    if (!Painter.begin(&Printer)) {
        return {0, QStringLiteral("The printer could not be started.")};
    }
    Painter.setFont(Font);

    TPrintResult Result{.Pages = 1};
    qreal Y = Top;
    for (const QString& Line : Lines) {
        for (const QString& Part : WrappedLines(Line, Painter.font(), &Printer, Width)) {
            if (Y + LineHeight > Bottom) {
                if (!Printer.newPage()) {
                    Painter.end();
                    return {Result.Pages, QStringLiteral("The printer refused a new page.")};
                }
                ++Result.Pages;
                Y = Top;
            }
            Painter.drawText(QPointF(Left, Y + Metrics.ascent()), Part);
            Y += LineHeight;
        }
    }
    if (!Painter.end()) {
        return {Result.Pages, QStringLiteral("The printer did not finish the document.")};
    }
    if (const QString Error = Pdf.Commit(); !Error.isEmpty())
        return {0, Error};
    return Result;
}

TPrintOutcome PrintLinesWithDialog(const QStringList& Lines, const TPrintSettings& Settings,
                                   const QString& DocumentName, QWidget* Parent) {
    QPrinter Printer(QPrinter::HighResolution);
    Printer.setDocName(DocumentName);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // Nothing to print on: a PDF file the user can print later, named in the dialog.
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(SaveStartFolder() + DocumentName + QStringLiteral(".pdf"));
    }
    QPrintDialog Dialog(&Printer, Parent);
    Dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (Dialog.exec() != QDialog::Accepted) {
        return {};
    }
    const TPrintResult Result = PrintLines(Printer, Lines, Settings);
    TPrintOutcome Outcome{.Printed = Result.Error.isEmpty(), .Error = Result.Error};
    if (Printer.outputFormat() == QPrinter::PdfFormat) {
        Outcome.PdfFile = Printer.outputFileName();
    }
    return Outcome;
}

} // namespace revizu
