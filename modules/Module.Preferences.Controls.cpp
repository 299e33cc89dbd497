/*
 * Small builders shared by the preferences pages. TRadioGroup is a group box of radio buttons that
 * reports the chosen item by its index. The colour picker is a row with a caption above a colour
 * combo, and a "..." button that opens the combo's own dialog. The note and caption helpers make
 * wrapped labels and caption-over-control boxes. Each caption label is made the buddy of its
 * control, so the caption's shortcut moves the focus to that control.
 */
#include "Module.Preferences.Controls.h"

#include "General.DM.h"
#include "QOR.VCL.ComboBoxes.h"
#include "QOR.VCL.StoreCtrls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace revizu {

TRadioGroup::TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent)
    : QGroupBox(Caption, Parent), FButtons(new QButtonGroup(this)) {
    auto* Layout = new QVBoxLayout(this);
    Layout->setSpacing(2);
    for (int Index = 0; Index < Items.size(); ++Index) {
        auto* Button = new QRadioButton(Items[Index], this);
        // Each button's id is its item index, which ItemIndex and SetItemIndex rely on.
        FButtons->addButton(Button, Index);
        Layout->addWidget(Button);
    }
    // The group takes the focus as its checked item does.
    if (!Items.isEmpty())
        setFocusProxy(FButtons->button(0));
    // Arrow keys within the group click the item they move to, so they choose too.
    connect(FButtons, &QButtonGroup::idClicked, this, [this](int Index) {
        // The focus proxy follows the clicked item, so moving into the group lands on the chosen
        // one.
        setFocusProxy(FButtons->button(Index));
        Q_EMIT ItemChanged(Index);
    });
}

// The result is -1 while no item is checked, as just after construction, which checks none.
int TRadioGroup::ItemIndex() const {
    return FButtons->checkedId();
}

void TRadioGroup::SetItemIndex(int Index) {
    // An index with no button does nothing. Checking from code never emits ItemChanged, which
    // comes only from idClicked.
    if (QAbstractButton* Button = FButtons->button(Index)) {
        const QSignalBlocker Blocker(FButtons);
        Button->setChecked(true);
        setFocusProxy(Button);
    }
}

TColorPicker NewColorPicker(QWidget* Parent, const char* ComboName, const char* ButtonName) {
    TColorPicker Picker;
    Picker.Row = new QWidget(Parent);
    // The caption starts empty; the caller gives it its text.
    Picker.Label = new QLabel(Picker.Row);
    Picker.Combo = new qor::TQORColorComboBox(Picker.Row);
    Picker.Combo->setObjectName(QString::fromLatin1(ComboName));
    Picker.Combo->SetUICtrl(&GeneralDM->DefUICtrl());
    Picker.Combo->SetStoreCtrl(&GeneralDM->StoreCtrl());
    Picker.Combo->setMinimumContentsLength(18);
    Picker.Label->setBuddy(Picker.Combo);
    Picker.PickBtn = new QToolButton(Picker.Row);
    Picker.PickBtn->setObjectName(QString::fromLatin1(ButtonName));
    Picker.PickBtn->setText(QStringLiteral("..."));
    qor::TQORColorComboBox* Combo = Picker.Combo;
    // Combo is the connection's context, so the connection ends when the combo is destroyed.
    QObject::connect(Picker.PickBtn, &QToolButton::clicked, Combo, [Combo] { Combo->ExecuteDialog(); });
    auto* Layout = new QGridLayout(Picker.Row);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setHorizontalSpacing(2);
    Layout->setVerticalSpacing(2);
    Layout->addWidget(Picker.Label, 0, 0, 1, 2);
    Layout->addWidget(Picker.Combo, 1, 0);
    Layout->addWidget(Picker.PickBtn, 1, 1);
    // As high as its combo box at any font, and as wide as its caption.
    Picker.PickBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return Picker;
}

// The replacement is case-sensitive, so "colour" stays as it is. For example, "Colour Scheme" with
// US true gives "Color Scheme".
QString SpelledForLanguage(const QString& International, bool US) {
    if (!US)
        return International;
    // A copy is needed because replace changes the string it works on.
    QString Text = International;
    return Text.replace(QStringLiteral("Colour"), QStringLiteral("Color"));
}

QLabel* NewNote(const char* Name, const QString& Text, QWidget* Parent) {
    auto* Note = new QLabel(Text, Parent);
    Note->setObjectName(QString::fromLatin1(Name));
    Note->setWordWrap(true);
    QSizePolicy Policy = Note->sizePolicy();
    // An ignored horizontal policy lets the wrapping label take the width the layout gives it,
    // instead of widening the layout to fit its whole text on one line.
    Policy.setHorizontalPolicy(QSizePolicy::Ignored);
    Note->setSizePolicy(Policy);
    return Note;
}

QWidget* Captioned(QLabel* Caption, QWidget* Control, QWidget* Parent) {
    // Both widgets are moved into the new box, with the caption stacked above the control.
    auto* Box = new QWidget(Parent);
    Caption->setParent(Box);
    Control->setParent(Box);
    Caption->setBuddy(Control);
    auto* Layout = new QVBoxLayout(Box);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(2);
    Layout->addWidget(Caption);
    Layout->addWidget(Control);
    return Box;
}

} // namespace revizu
