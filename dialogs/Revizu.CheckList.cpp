/*
 * Gives screen readers a check-box view of TCheckList's rows. The list's interface,
 * TCheckListFace, makes one TCheckItemFace per row on first request. It registers that interface
 * with Qt and keeps its id, so a row keeps one interface until the list's interface is destroyed.
 * Each item interface looks its item up again from list and row on every call, so a removed row or
 * deleted list reports invalid or empty. The first TCheckList installs the factory, and its
 * itemChanged hook announces ticks.
 */
#include "Revizu.CheckList.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace revizu {

namespace {

// One item of the list, by its row.
class TCheckItemFace : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The row is fixed: after rows are inserted or removed, the interface reads whatever item now
    // sits at that row.
    TCheckItemFace(QListWidget* List, int Row) : FList(List), FRow(Row) {}

    bool isValid() const override { return Item() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FList != nullptr ? FList->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FList); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text Kind) const override {
        const QListWidgetItem* Shown = Item();
        if (Shown == nullptr)
            return {};
        if (Kind == QAccessible::Name)
            return Shown->text();
        if (Kind == QAccessible::Description)
            return Shown->toolTip();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QListWidgetItem* Shown = Item();
        if (Shown == nullptr)
            return {};
        const QRect Local = FList->visualItemRect(Shown);
        // visualItemRect is in viewport coordinates, so its corner is mapped to the screen and its
        // size kept, as Qt expects screen rectangles here.
        return {FList->viewport()->mapToGlobal(Local.topLeft()), Local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State State;
        const QListWidgetItem* Shown = Item();
        if (Shown == nullptr) {
            State.invalid = true;
            return State;
        }
        State.focusable = true;
        State.selectable = true;
        State.checkable = true;
        State.checked = Shown->checkState() == Qt::Checked;
        State.selected = Shown->isSelected();
        State.focused = FList->hasFocus() && FList->currentItem() == Shown;
        // A row scrolled out of the viewport is reported invisible though it still exists.
        State.invisible = !FList->viewport()->rect().intersects(FList->visualItemRect(Shown));
        State.disabled = !(Shown->flags() & Qt::ItemIsEnabled);
        return State;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& Name) override {
        // Only the one toggle action is honoured; other names do nothing. The new check state
        // raises itemChanged, which the constructor's hook announces when the list has focus.
        if (QListWidgetItem* Shown = Item(); Shown != nullptr && Name == toggleAction())
            Shown->setCheckState(Shown->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    QStringList keyBindingsForAction(const QString& Name) const override {
        return Name == toggleAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }

private:
    QListWidgetItem* Item() const { return FList != nullptr ? FList->item(FRow) : nullptr; }

    QPointer<QListWidget> FList;
    int FRow;
};

// The list: its items as children, made when a reader first asks for them and kept for their rows.
class TCheckListFace : public QAccessibleWidget {
public:
    explicit TCheckListFace(QListWidget* List) : QAccessibleWidget(List, QAccessible::List) {}
    ~TCheckListFace() override {
        for (const QAccessible::Id Id : FItems)
            QAccessible::deleteAccessibleInterface(Id);
    }
    TCheckListFace(const TCheckListFace&) = delete;
    TCheckListFace& operator=(const TCheckListFace&) = delete;

    int childCount() const override { return List()->count(); }
    QAccessibleInterface* child(int Index) const override {
        if (Index < 0 || Index >= List()->count())
            return nullptr;
        // Interfaces are made for every row up to Index in order, so FItems[i] always belongs to
        // row i; asking first for row 5 registers rows 0 through 5.
        while (static_cast<int>(FItems.size()) <= Index)
            FItems.push_back(QAccessible::registerAccessibleInterface(
                new TCheckItemFace(List(), static_cast<int>(FItems.size()))));
        return QAccessible::accessibleInterface(FItems[static_cast<std::size_t>(Index)]);
    }
    // Only rows already made are searched, so an item never yet asked for gives -1.
    int indexOfChild(const QAccessibleInterface* Child) const override {
        for (std::size_t Index = 0; Index < FItems.size(); ++Index) {
            if (QAccessible::accessibleInterface(FItems[Index]) == Child)
                return static_cast<int>(Index);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        // Qt passes screen coordinates; itemAt wants viewport ones.
        const QListWidgetItem* Under = List()->itemAt(List()->viewport()->mapFromGlobal(QPoint(X, Y)));
        return Under != nullptr ? child(List()->row(Under)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return List()->hasFocus() ? child(List()->currentRow()) : nullptr;
    }

private:
    QListWidget* List() const { return static_cast<QListWidget*>(widget()); }

    // Mutable because the const override child fills it lazily.
    mutable std::vector<QAccessible::Id> FItems;
};

QAccessibleInterface* CheckListFactory(const QString& ClassName, QObject* Object) {
    // The exact class name is compared, so a subclass of TCheckList, which reports its own name,
    // gets Qt's default interface.
    if (ClassName == QLatin1String(TCheckList::staticMetaObject.className()) && Object->isWidgetType())
        return new TCheckListFace(static_cast<TCheckList*>(Object));
    return nullptr;
}

} // namespace

TCheckList::TCheckList(QWidget* Parent) : TFocusHonestView<QListWidget>(Parent) {
    // A function-local static is initialised once, so only the first list made installs the
    // factory.
    static const bool Installed = [] {
        QAccessible::installFactory(CheckListFactory);
        return true;
    }();
    Q_UNUSED(Installed);
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* Changed) {
        // A tick the user sets here is told; a list refilled (Select All, Clear All) is not, item by item.
        if (!QAccessible::isActive() || !hasFocus())
            return;
        // The state given names which states changed, not their values: checked set to true says
        // the tick changed either way, and the reader takes the new value from the item.
        QAccessible::State Tick;
        Tick.checked = true;
        QAccessibleStateChangeEvent Event(this, Tick);
        // Aims the event at the row's child interface rather than at the list.
        Event.setChild(row(Changed));
        QAccessible::updateAccessibility(&Event);
    });
}

} // namespace revizu
