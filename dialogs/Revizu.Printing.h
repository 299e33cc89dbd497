// The print engine of the conversion log: plain lines in one font, from the top and left margins down
// to the bottom margin, then on a new page. There is no right margin: a line runs to the right edge of
// the printable area, and one too long for it is wrapped there (at a blank where it can be), never cut.
#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace revizu {

// The printing preferences. Margins are in pixels of a 96-dpi page (1/96 inch, so the factory 50 is
// about 13 mm), converted at the printer's own resolution, so a margin is the same on every printer.
struct TPrintSettings {
    QString FontName = QStringLiteral("Arial");
    int FontSize = 10; // points
    int MarginTop = 50;
    int MarginBottom = 50;
    int MarginLeft = 50;
};

inline constexpr int MarginPixelsPerInch = 96;

// The paper the log prints on unless the user picks another in the print dialog: the default printer's,
// or the one a new print job starts with when no printer is installed.
QPageSize DefaultPrintPage();

struct TPrintResult {
    int Pages = 0;   // pages printed
    QString Error{}; // why nothing (or not everything) was printed; empty on success
};

// Prints Lines on Printer as it is set up (printer or PDF file). An empty list prints one empty page.
TPrintResult PrintLines(QPrinter& Printer, const QStringList& Lines, const TPrintSettings& Settings);

// What the user chose in the print dialog.
struct TPrintOutcome {
    bool Printed = false;
    QString PdfFile{}; // the file written, when the user printed to a PDF file
    QString Error{};
};

// Lets the user pick a printer or a PDF file (a PDF file in the documents folder when no printer is
// installed), then prints. Cancelling the dialog prints nothing and is no error.
TPrintOutcome PrintLinesWithDialog(const QStringList& Lines, const TPrintSettings& Settings,
                                   const QString& DocumentName, QWidget* Parent);

} // namespace revizu
