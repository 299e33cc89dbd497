// The read-only reference pages (wire gauges, paper sizes, metric prefixes): one grid over a table of the
// core, the Copy button for the selected row, and a pop-up menu of copy items. The table is built again
// whenever the number formatter changes, so its numbers always follow the user's number preferences.
#pragma once

#include "Module.ToolPage.h"

#include "QOR.Tools.ReferenceTables.h"

#include <QList>

#include <memory>
#include <vector>

class QMenu;
class QTableWidget;

namespace revizu {

class TFormatterWatch;

class TReferenceTablePage : public TToolPage {
    Q_OBJECT

public:
    ~TReferenceTablePage() override;

    void UpdatePreferences() override;

    // The table as the grid shows it.
    const qor::TQORReferenceTable& Table() const { return FTable; }
    // The selected row of the table; -1 for none.
    int SelectedRow() const;
    void SelectRow(int Row);

    QToolButton* CopyBtn = nullptr;
    // Null on a page without copy items.
    QMenu* CopyPM = nullptr;

protected:
    static constexpr int FirstColumnWidth = 104;
    static constexpr int ColumnWidth = 135;
    static constexpr int MaxColumnWidth = 150;

    // Grid: the grid's name. Alignments: one per column.
    TReferenceTablePage(QWidget* Parent, int HelpTopic, const QString& Caption, const QString& Picture,
                        const QString& Hint, const char* Grid, QList<Qt::Alignment> Alignments);

    virtual qor::TQORReferenceTable BuildTable() const = 0;
    // What Copy puts on the clipboard for Row.
    virtual std::string RowText(int Row) const { return qor::QORHeadedRowText(FTable, std::size_t(Row)); }

    // Rebuilds the table and shows it; the selection stays on the row with the same first cell.
    void FillGrid();
    // Adds the menu's item Name that copies the selected row's cell of Column (-1: the whole row).
    void AddCopyItem(const char* Name, const QString& Caption, int Column);
    // Columns after the first share the room the window leaves them, up to MaxColumnWidth each; off,
    // every column keeps ColumnWidth. Either way a column is never narrower than its widest text.
    void SetResizeColumns(bool Value) { FResizeColumns = Value; }

    QTableWidget* Grid() const { return FGrid; }

    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CopyBtnClick();
    void CopyCell(int Column);
    void PlaceOnClipboard(const std::string& Text);
    void ShowCopyMenu(const QPoint& Position);
    // The width each column's widest text (or header) needs.
    void MeasureColumns();
    void FitColumns();

    QTableWidget* FGrid = nullptr;
    QList<Qt::Alignment> FAlignments;
    std::vector<int> FNeeds;
    qor::TQORReferenceTable FTable;
    bool FResizeColumns = true;
    std::unique_ptr<TFormatterWatch> FFormatterWatch;
};

} // namespace revizu
