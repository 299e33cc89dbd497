/*
 * Implements the picture-and-caption navigation list. Each item keeps its own name under a user
 * data role, so callers find its row by name rather than by caption. A click, or a plain Enter on
 * the current row, raises ItemClick with that row. Moving with the arrow keys or calling SelectRow
 * only changes the current row and raises nothing.
 */
#include "Main.PolyList.h"

#include <QKeyEvent>

namespace revizu {

namespace {

// The name sits under the first user role, apart from the caption shown under the display role.
constexpr int NameRole = Qt::UserRole;

} // namespace

TPolyList::TPolyList(const QString& Name, QWidget* Parent) : TFocusHonestView<QListWidget>(Parent) {
    setObjectName(Name);
    setIconSize(QSize(PictureSide, PictureSide));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    // itemClicked gives the item; the signal passes its row instead, which the main window matches
    // against item names.
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* Item) { Q_EMIT ItemClick(row(Item)); });
}

void TPolyList::keyPressEvent(QKeyEvent* Event) {
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that modifier is masked out. Any other modifier,
    // such as Ctrl+Enter, goes to the base class. With no current row (-1) nothing is emitted.
    if (Enter && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && currentRow() >= 0) {
        Q_EMIT ItemClick(currentRow());
        return;
    }
    QListWidget::keyPressEvent(Event);
}

void TPolyList::AddItem(const QString& Name, const QString& Caption, const QString& Hint,
                        const QIcon& Picture) {
    // Giving the list as parent appends the item, so rows follow the order of the AddItem calls.
    auto* Item = new QListWidgetItem(Picture, Caption, this);
    Item->setData(NameRole, Name);
    Item->setToolTip(Hint);
    // Width 0 leaves the width to the view; with uniform item sizes every row is ItemHeight (40)
    // tall.
    Item->setSizeHint(QSize(0, ItemHeight));
}

int TPolyList::RowOf(const QString& Name) const {
    // A linear scan: with duplicate names the first row wins.
    for (int Row = 0; Row < count(); ++Row) {
        if (item(Row)->data(NameRole).toString() == Name)
            return Row;
    }
    return -1;
}

void TPolyList::SelectRow(int Row) {
    setCurrentRow(Row);
}

} // namespace revizu
