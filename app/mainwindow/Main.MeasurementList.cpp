/*
 * Shows the main window's measurements as a list widget whose items each keep their measurement
 * number under a data role, and announces a user's choice with MeasurementChosen. Fill and
 * SelectRow raise FFilling around their own selection changes, so the currentRowChanged handler
 * stays silent for them. Mouse moves over the viewport go through ItemFromPoint, and PointerMoved
 * writes the item under the pointer into the hint panel's tool tip; Leave puts back PanelHint. The
 * focus handlers call UpdateColours after the base class, so hasFocus already gives the new state.
 */
#include "Main.MeasurementList.h"

#include "General.DM.h"
#include "General.Style.h"

#include <QMouseEvent>
#include <QToolTip>

namespace revizu {

namespace {

// The data role on each item that holds its measurement number; SelectedMeasurement and
// RowOfMeasurement read it back with toInt.
constexpr int MeasurementRole = Qt::UserRole;
const char* const ChooseHint = "Click to Choose Measurement";

} // namespace

TMeasurementList::TMeasurementList() {
    setObjectName(QStringLiteral("MeasurementsLB"));
    setAccessibleName(QStringLiteral("Measurements"));
    setFrameShape(QFrame::NoFrame);
    // One line each: the list lays out without measuring every item.
    setUniformItemSizes(true);
    viewport()->setMouseTracking(true);
    // Row is -1 when no item is current, for example right after clear(); that case is not
    // announced.
    connect(this, &QListWidget::currentRowChanged, this, [this](int Row) {
        if (!FFilling && Row >= 0)
            Q_EMIT MeasurementChosen(SelectedMeasurement());
    });
}

void TMeasurementList::Fill(const qor::TQORStringList& Measurements) {
    // The row index is kept, not the measurement: after a refill, row 2 is selected again even if
    // it now holds another entry.
    const int Row = currentRow();
    FFilling = true;
    // Repainting stays off while the items are rebuilt and is turned back on once after the last
    // one.
    setUpdatesEnabled(false);
    clear();
    for (const qor::TQORListEntry& Entry : Measurements) {
        auto* Item = new QListWidgetItem(QString::fromStdString(Entry.Text), this);
        Item->setData(MeasurementRole, Entry.Object);
    }
    setCurrentRow(Row);
    setUpdatesEnabled(true);
    FFilling = false;
}

void TMeasurementList::SelectRow(int Row) {
    FFilling = true;
    setCurrentRow(Row);
    FFilling = false;
}

int TMeasurementList::SelectedMeasurement() const {
    const QListWidgetItem* Item = currentItem();
    return Item != nullptr ? Item->data(MeasurementRole).toInt() : 0;
}

int TMeasurementList::RowOfMeasurement(int Measurement) const {
    // A linear scan that returns the first row whose stored number matches.
    for (int Row = 0; Row < count(); ++Row) {
        if (item(Row)->data(MeasurementRole).toInt() == Measurement)
            return Row;
    }
    return -1;
}

void TMeasurementList::UpdateColours() {
    QPalette Colours = palette();
    SetFieldColor(Colours, hasFocus() ? GeneralDM->FocusColor() : GeneralDM->ReadOnlyColor());
    setPalette(Colours);
}

void TMeasurementList::focusInEvent(QFocusEvent* Event) {
    QListWidget::focusInEvent(Event);
    UpdateColours();
}

void TMeasurementList::focusOutEvent(QFocusEvent* Event) {
    QListWidget::focusOutEvent(Event);
    UpdateColours();
}

bool TMeasurementList::viewportEvent(QEvent* Event) {
    // MouseMove comes in with no button held only because mouse tracking was turned on in the
    // constructor.
    if (Event->type() == QEvent::MouseMove)
        PointerMoved(static_cast<QMouseEvent*>(Event)->position().toPoint());
    else if (Event->type() == QEvent::Leave && FHintPanel != nullptr)
        FHintPanel->setToolTip(QString::fromUtf8(PanelHint));
    return QListWidget::viewportEvent(Event);
}

// With 5 items, a point in the viewport below the last item gives an invalid index and so row 4. A
// point outside the viewport gives 5, which is count() and means no item. An empty list gives 0,
// which is also count().
int TMeasurementList::ItemFromPoint(const QPoint& Pos) const {
    if (!viewport()->rect().contains(Pos) || count() == 0)
        return count();
    const QModelIndex Under = indexAt(Pos);
    return Under.isValid() ? Under.row() : count() - 1;
}

void TMeasurementList::PointerMoved(const QPoint& Pos) {
    // FOldIndex is the item under the pointer at the previous move; a change hides the shown tip.
    const int Index = ItemFromPoint(Pos);
    // A tip for another item comes up anew rather than keeping the old text.
    if (Index != FOldIndex)
        QToolTip::hideText();
    FOldIndex = Index;
    if (FHintPanel == nullptr)
        return;
    // The item text is HTML-escaped because the tip is rich text wrapped in <b>. An index equal to
    // count() falls back to the generic choose hint.
    FHintPanel->setToolTip(
        Index < count()
            ? QStringLiteral("Click to choose: <b>%1</b>").arg(item(Index)->text().toHtmlEscaped())
            : QString::fromUtf8(ChooseHint));
}

} // namespace revizu
