/*
 * Shows a read-only, row-selecting table built by BuildTable on a tool page, with copying to the
 * clipboard. A TFormatterWatch runs FillGrid again after every change notice of the default
 * formatter, and FillGrid keeps the selected row across the rebuild. MeasureColumns records the
 * width each column's text needs, and FitColumns turns those needs into column widths. Widths are
 * fitted again after a fill, a preferences change or a resize. The Copy button copies the selected
 * row, and AddCopyItem can add a menu whose items copy the row or a single cell of it, also shown
 * on right-click. An event filter colours the grid as focused or read-only as focus comes and
 * goes.
 */
#include "Module.ReferenceTable.h"

#include "General.DM.h"
#include "General.Grids.h"

#include "QOR.Formatters.Components.h"
#include "Revizu.Accessible.h"

#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace revizu {

// Calls OnChange after every change notice of the formatter it watches (as long as both live).
class TFormatterWatch : public qor::TComponent, public qor::IQORComponent {
public:
    // Registering is what makes the formatter's change notices reach ComponentChanged.
    TFormatterWatch(qor::TQORFormatter& Formatter, std::function<void()> OnChange)
        : FOnChange(std::move(OnChange)) {
        Formatter.RegisterForNotification(this);
    }

    // The notification links unlink themselves from whichever side goes first.
    void ComponentDestroyed(qor::TComponent*) override {}
    void ComponentChanged(qor::TComponent*) override { FOnChange(); }
    std::string Version() const override { return qor::QORLibraryVersion; }

private:
    std::function<void()> FOnChange;
};

namespace {

// Room beside the widest text of a column.
constexpr int CellPadding = 16;

} // namespace

TReferenceTablePage::TReferenceTablePage(QWidget* Parent, int HelpTopic, const QString& Caption,
                                         const QString& Picture, const QString& Hint, const char* Grid,
                                         QList<Qt::Alignment> Alignments)
    : TToolPage(Parent, HelpTopic, Caption, Picture, Hint), FAlignments(std::move(Alignments)) {
    CopyBtn = AddToolButton("CopyBtn", QStringLiteral("Copy"), QStringLiteral("Copy24"),
                            QStringLiteral("Copies the Selected Row<br>Shortcut: Ctrl-C"));
    connect(CopyBtn, &QToolButton::clicked, this, &TReferenceTablePage::CopyBtnClick);

    // One column is made for each alignment passed in, so the number of alignments fixes the
    // table's width.
    FGrid = new TFocusHonestView<QTableWidget>(this);
    FGrid->setObjectName(QString::fromLatin1(Grid));
    FGrid->setAccessibleName(Caption.trimmed());
    FGrid->setAccessibleDescription(Hint);
    FGrid->setColumnCount(int(FAlignments.size()));
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FGrid->horizontalHeader()->setHighlightSections(false);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setWordWrap(false);
    // The arrow keys move between cells; Tab leaves the table rather than trapping the focus in it.
    FGrid->setTabKeyNavigation(false);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid, &QWidget::customContextMenuRequested, this, &TReferenceTablePage::ShowCopyMenu);
    FGrid->installEventFilter(this);
    Body()->addWidget(FGrid);

    // Every change of the default formatter rebuilds the whole table, so its numbers follow the
    // current format.
    FFormatterWatch = std::make_unique<TFormatterWatch>(GeneralDM->DefFormatter(), [this] { FillGrid(); });
}

TReferenceTablePage::~TReferenceTablePage() {
    // The watch goes first, before anything else of the page is torn down.
    FFormatterWatch.reset();
}

void TReferenceTablePage::UpdatePreferences() {
    TToolPage::UpdatePreferences();
    ApplyGridPreferences(FGrid);
    if (FGrid->hasFocus())
        ColourGridFocused(FGrid);
    MeasureColumns();
    FitColumns();
}

int TReferenceTablePage::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> Ranges = FGrid->selectedRanges();
    // Single selection means the first range holds the only selected row. No selection gives -1.
    return Ranges.isEmpty() ? -1 : Ranges.front().topRow();
}

void TReferenceTablePage::SelectRow(int Row) {
    // Setting the current cell as well moves the keyboard position to the row, not just the
    // highlight.
    FGrid->setCurrentCell(Row, 0);
    FGrid->selectRow(Row);
}

void TReferenceTablePage::FillGrid() {
    const int Previous = SelectedRow();
    // The first-column label of the selected row is what identifies it after the rebuild. With no
    // selection, row 0 is read but never used, because the match below requires Previous >= 0.
    const std::string PreviousLabel = qor::QORTableCell(FTable, std::size_t(std::max(Previous, 0)), 0);
    FTable = BuildTable();

    QStringList Headers;
    for (const std::string& Header : FTable.Headers)
        Headers << QString::fromStdString(Header);
    FGrid->setHorizontalHeaderLabels(Headers);
    const int Rows = int(FTable.Rows.size());
    FGrid->setRowCount(Rows);
    int Selected = -1;
    for (int Row = 0; Row < Rows; ++Row) {
        for (int Column = 0; Column < FGrid->columnCount(); ++Column) {
            const QString Text =
                QString::fromStdString(qor::QORTableCell(FTable, size_t(Row), size_t(Column)));
            QTableWidgetItem* Item = FGrid->item(Row, Column);
            // Items are made once and then reused, so flags and alignment are set only when a cell
            // is first created.
            if (Item == nullptr) {
                Item = new QTableWidgetItem;
                Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                Item->setTextAlignment(FAlignments[Column] | Qt::AlignVCenter);
                FGrid->setItem(Row, Column, Item);
            }
            Item->setText(Text);
        }
        if (Selected < 0 && Previous >= 0 && !PreviousLabel.empty() &&
            qor::QORTableCell(FTable, size_t(Row), 0) == PreviousLabel)
            Selected = Row;
    }
    // With no label match, the same index is kept within the new row count. Example: row 5 was
    // selected and the new table has 3 rows, so clamp(5, 0, 2) selects row 2.
    if (Selected < 0)
        Selected = std::clamp(Previous, 0, Rows - 1);
    SelectRow(Selected);
    MeasureColumns();
    FitColumns();
}

void TReferenceTablePage::AddCopyItem(const char* Name, const QString& Caption, int Column) {
    // The menu is made on the first item. From then on the Copy button is split: a click copies
    // the row and the arrow opens the menu.
    if (CopyPM == nullptr) {
        CopyPM = new QMenu(this);
        CopyPM->setObjectName(QStringLiteral("CopyPM"));
        CopyBtn->setMenu(CopyPM);
        CopyBtn->setPopupMode(QToolButton::MenuButtonPopup);
    }
    QAction* Item = CopyPM->addAction(Caption);
    Item->setObjectName(QString::fromLatin1(Name));
    // A negative column makes the item copy the whole row, like the button.
    if (Column < 0)
        connect(Item, &QAction::triggered, this, &TReferenceTablePage::CopyBtnClick);
    else
        connect(Item, &QAction::triggered, this, [this, Column] { CopyCell(Column); });
}

void TReferenceTablePage::CopyBtnClick() {
    const int Row = SelectedRow();
    if (Row >= 0)
        PlaceOnClipboard(RowText(Row));
}

void TReferenceTablePage::CopyCell(int Column) {
    const int Row = SelectedRow();
    if (Row >= 0)
        PlaceOnClipboard(qor::QORTableCell(FTable, size_t(Row), size_t(Column)));
}

void TReferenceTablePage::PlaceOnClipboard(const std::string& Text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
}

void TReferenceTablePage::ShowCopyMenu(const QPoint& Position) {
    // Without a copy menu, right-click shows nothing.
    if (CopyPM == nullptr)
        return;
    const int Row = FGrid->rowAt(Position.y());
    // Right-clicking a row selects it, so the copy acts on the row under the pointer. Below the
    // last row, rowAt gives -1 and the selection stays.
    if (Row >= 0)
        SelectRow(Row);
    CopyPM->popup(FGrid->viewport()->mapToGlobal(Position));
}

void TReferenceTablePage::MeasureColumns() {
    const QFontMetrics Metrics(FGrid->font());
    const QFontMetrics HeaderMetrics(FGrid->horizontalHeader()->font());
    FNeeds.assign(size_t(FGrid->columnCount()), 0);
    for (int Column = 0; Column < FGrid->columnCount(); ++Column) {
        // This relies on every header item and cell existing, as FillGrid makes them. Example: a
        // header of 60 px and a widest cell of 90 px give a need of 106.
        int Need = HeaderMetrics.horizontalAdvance(FGrid->horizontalHeaderItem(Column)->text());
        for (int Row = 0; Row < FGrid->rowCount(); ++Row)
            Need = std::max(Need, Metrics.horizontalAdvance(FGrid->item(Row, Column)->text()));
        FNeeds[size_t(Column)] = Need + CellPadding;
    }
}

void TReferenceTablePage::FitColumns() {
    // Before the first measuring, as on a resize that comes before any fill, there are no needs to
    // fit.
    if (FNeeds.size() != size_t(FGrid->columnCount()))
        return;
    // The first column never gets less than its text needs, whatever its set width.
    FGrid->setColumnWidth(0, std::max(FResizeColumns ? FirstColumnWidth : ColumnWidth, FNeeds[0]));
    const int Others = FGrid->columnCount() - 1;
    if (Others <= 0)
        return;
    if (!FResizeColumns) {
        for (int Column = 1; Column <= Others; ++Column)
            FGrid->setColumnWidth(Column, std::max(ColumnWidth, FNeeds[size_t(Column)]));
        return;
    }
    // One pixel of grid line is counted per column when the grid lines show.
    const int GridLines = FGrid->showGrid() ? FGrid->columnCount() : 0;
    int Room = width() - FGrid->columnWidth(0) - GridLines -
               style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FGrid) - 2 * FGrid->frameWidth();
    // The columns share the room equally, up to MaxColumnWidth each. No text is cut short, though: a
    // column whose text needs more than its share (the paper dimensions, a large font) takes what it
    // needs, and the others share what is left; when even that is too little the grid scrolls sideways.
    std::vector<bool> Wide(size_t(Others) + 1, false);
    int Sharing = Others;
    // Each pass takes out every column that needs more than the current share, then shares again
    // among the rest, until no column is taken out. Example: Room 300, three columns needing 150,
    // 40 and 50, and a MaxColumnWidth of 200 or more. The first share is 100 and takes out the 150
    // column, leaving Room 150 for two. The next share is 75 and takes out none.
    for (bool Changed = true; Changed && Sharing > 0;) {
        Changed = false;
        const int Share = std::min(Room / Sharing, MaxColumnWidth);
        for (int Column = 1; Column <= Others; ++Column) {
            if (!Wide[size_t(Column)] && FNeeds[size_t(Column)] > Share) {
                Wide[size_t(Column)] = true;
                Room -= FNeeds[size_t(Column)];
                --Sharing;
                Changed = true;
            }
        }
    }
    // In the example the widths come out as 150, 75 and 75. When every column is wide, each simply
    // gets its need.
    const int Share = Sharing > 0 ? std::min(Room / Sharing, MaxColumnWidth) : 0;
    for (int Column = 1; Column <= Others; ++Column)
        FGrid->setColumnWidth(Column, std::max(Share, FNeeds[size_t(Column)]));
}

void TReferenceTablePage::resizeEvent(QResizeEvent* Event) {
    TToolPage::resizeEvent(Event);
    // Only the widths are fitted again on a resize; the needs do not depend on the page size.
    FitColumns();
}

bool TReferenceTablePage::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FGrid) {
        if (Event->type() == QEvent::FocusIn)
            ColourGridFocused(FGrid);
        else if (Event->type() == QEvent::FocusOut)
            ColourGridReadOnly(FGrid);
    }
    // The event is always passed on; the filter only recolours and never consumes it.
    return TToolPage::eventFilter(Watched, Event);
}

} // namespace revizu
