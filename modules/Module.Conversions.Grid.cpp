/*
 * Serves one sorted list of unit rows to table views and shows it in a grid that selects one whole
 * row at a time. SetUnits replaces the rows with a full model reset. data() answers from the row:
 * text, alignment, a font, a tooltip and HiddenRole, which the delegate reads to grey the text of
 * hidden units. The grid forwards current-row changes as RowSelected and printable keys as
 * CharTyped, and recolours itself when it gains or loses the focus. Until SetFont is called, the
 * model's normal and bold fonts are default QFont values.
 */
#include "Module.Conversions.Grid.h"

#include "General.Grids.h"
#include "QOR.VCL.Edits.Palette.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace revizu {

namespace {

// Draws a hidden unit's text greyed, as far as it still reads on the grid's colours of the moment (the
// read-only or focus colour the user chose); selected, it is drawn as every selected row.
class THiddenUnitDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only the Active and Inactive groups are changed, so the grey stays when the window loses the
    // focus. The Disabled group keeps its own text colour.
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
        QStyledItemDelegate::initStyleOption(Option, Index);
        if (!Index.data(TUnitGridModel::HiddenRole).toBool())
            return;
        for (const auto Group : {QPalette::Active, QPalette::Inactive})
            Option->palette.setColor(Group, QPalette::Text,
                                     qor::MutedText(Option->palette.color(Group, QPalette::Text),
                                                    Option->palette.color(Group, QPalette::Base)));
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The model

TUnitGridModel::TUnitGridModel(QObject* Parent) : QAbstractTableModel(Parent) {}

// Views drop their selection and current index on a reset, so a caller that wants a row selected
// must select it again afterwards.
void TUnitGridModel::SetUnits(TUnitRows Units) {
    beginResetModel();
    FUnits = std::move(Units);
    endResetModel();
}

// A Row of -1 (what SelectedRow gives with no current row) or one past the end returns -1 rather
// than indexing FUnits.
int TUnitGridModel::UnitAt(int Row) const {
    return Row >= 0 && Row < rowCount() ? FUnits.Rows[static_cast<std::size_t>(Row)].Unit : -1;
}

// FBold starts as a copy of the font, so it keeps the family and size and only gains weight. Views
// re-query FontRole for every cell, which is not needed when there are no rows.
void TUnitGridModel::SetFont(const QFont& Font) {
    FFont = Font;
    FBold = Font;
    FBold.setBold(true);
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, UnitColumnCount - 1), {Qt::FontRole});
}

// A valid parent has no children, so the rows stay a flat table.
int TUnitGridModel::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : static_cast<int>(FUnits.Rows.size());
}

int TUnitGridModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : UnitColumnCount;
}

QVariant TUnitGridModel::data(const QModelIndex& Index, int Role) const {
    // This guards against an index that is older than the last SetUnits.
    if (!Index.isValid() || Index.row() >= rowCount())
        return {};
    const qor::TQORUnitListRow& Row = FUnits.Rows[static_cast<std::size_t>(Index.row())];
    switch (Role) {
    case Qt::DisplayRole:
        // The unit number goes out as an int, not through UnitCellText.
        if (Index.column() == ucID)
            return Row.Unit;
        return QString::fromStdString(UnitCellText(Row, Index.column()));
    case Qt::TextAlignmentRole:
        // For example, the name column gives AlignLeft | AlignVCenter and the abbreviation column
        // gives AlignRight | AlignVCenter.
        return QVariant::fromValue(Qt::AlignVCenter |
                                   (Index.column() == ucName ? Qt::AlignLeft : Qt::AlignRight));
    case Qt::FontRole: {
        if (!Row.Hidden)
            return Row.Name == FUnits.SIUnit ? QVariant(FBold) : QVariant();
        // Greyed alone would say it by colour only.
        QFont Font = Row.Name == FUnits.SIUnit ? FBold : FFont;
        Font.setItalic(true);
        return Font;
    }
    case Qt::ToolTipRole:
        return Row.Hidden ? QVariant(QString::fromLatin1(HiddenTip)) : QVariant();
    case HiddenRole:
        return Row.Hidden;
    default:
        return {};
    }
}

QVariant TUnitGridModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    // Other roles and vertical headers are left to the base class. A section outside the title
    // table gets no title.
    if (Role != Qt::DisplayRole || Orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(Section, Orientation, Role);
    static const char* const Titles[UnitColumnCount] = {"Name", "Abbrev", "ID"};
    return Section >= 0 && Section < UnitColumnCount ? QString::fromLatin1(Titles[Section]) : QVariant();
}

// ---------------------------------------------------------------------------------------------------------
// The grid

TUnitGrid::TUnitGrid(QWidget* Parent, const char* Name, TUnitGridModel* Model)
    : TFocusHonestView<QTableView>(Parent) {
    setObjectName(QString::fromLatin1(Name));
    // Hidden before the model comes: a shown header is measured (its font loaded) at every change of
    // columns, for nothing here.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The model comes before the connect below, because setModel creates the selection model it
    // uses. Another setModel would replace that selection model and drop the connection.
    setModel(Model);
    // The delegate is parented to the grid, which deletes it.
    setItemDelegate(new THiddenUnitDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Per-item scrolling makes the scroll bar's value a row number, which TopRow and SetTopRow
    // rely on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setShowGrid(false);
    setTabKeyNavigation(false);
    // Fixed sections keep every row at defaultSectionSize, the height FullyVisibleRows divides by.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The unit number is searched but never seen.
    setColumnHidden(ucID, true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& Current) { Q_EMIT RowSelected(Current.isValid() ? Current.row() : -1); });
}

int TUnitGrid::SelectedRow() const {
    const QModelIndex Current = currentIndex();
    return Current.isValid() ? Current.row() : -1;
}

void TUnitGrid::SelectRow(int Row) {
    // A row the grid does not have leaves the selection as it is.
    if (Row < 0 || Row >= model()->rowCount())
        return;
    const QModelIndex Index = model()->index(Row, ucName);
    // This is measured before setCurrentIndex, which can itself scroll. A row only partly inside
    // the viewport counts as out of view and is centred.
    const bool InView = viewport()->rect().contains(visualRect(Index));
    setCurrentIndex(Index);
    // A row brought into view from afar is shown amid its neighbours, not at the edge.
    if (!InView)
        scrollTo(Index, QAbstractItemView::PositionAtCenter);
}

int TUnitGrid::TopRow() const {
    // With per-item scrolling a value of 12 means row 12 is the first row shown.
    return verticalScrollBar()->value();
}

void TUnitGrid::SetTopRow(int Row) {
    verticalScrollBar()->setValue(Row);
}

int TUnitGrid::FullyVisibleRows() const {
    const int RowHeight = verticalHeader()->defaultSectionSize();
    // A partly shown last row is not counted. For example, a 200-pixel viewport with 24-pixel rows
    // gives 8.
    return RowHeight > 0 ? viewport()->height() / RowHeight : 0;
}

void TUnitGrid::SetColumnWidths(int Name, int Abbrev) {
    setColumnWidth(ucName, Name);
    setColumnWidth(ucAbbrev, Abbrev);
    // A width of zero or less hides the abbreviation column; the ID column stays hidden whatever
    // is passed.
    setColumnHidden(ucAbbrev, Abbrev <= 0);
}

void TUnitGrid::focusInEvent(QFocusEvent* Event) {
    ColourGridFocused(this);
    QTableView::focusInEvent(Event);
}

void TUnitGrid::focusOutEvent(QFocusEvent* Event) {
    ColourGridReadOnly(this);
    QTableView::focusOutEvent(Event);
}

void TUnitGrid::keyPressEvent(QKeyEvent* Event) {
    const QString Text = Event->text();
    const bool Command =
        (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    // Typing "a" emits CharTyped("a") and skips the view's own keyboard search. Ctrl+C, arrows
    // (empty text), Tab (code 9) and Delete (0x7F) go to the table. A character outside the Basic
    // Multilingual Plane has a size of 2 and also goes to the table.
    if (!Command && Text.size() == 1 && Text.front().unicode() >= 32 && Text.front() != QChar(0x7F)) {
        Q_EMIT CharTyped(Text);
        Event->accept();
        return;
    }
    QTableView::keyPressEvent(Event);
}

} // namespace revizu
