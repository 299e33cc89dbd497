/*
 * Shows one measurement's units as a check list in which a tick hides that unit in the converter
 * straight away, so closing the dialog has nothing left to save. BuildList fills the list from the
 * converter's hidden flags. ItemChanged writes each single tick back, and SetAll writes every unit
 * and then rebuilds. FBuilding is raised while the code itself sets check states, so those changes
 * are not written back. Unit 0 can be unticked but not ticked.
 */
#include "Dlg.Hidden.h"

#include "Dlg.Common.h"
#include "General.Conversions.h"
#include "General.DM.h"
#include "General.Help.h"
#include "Revizu.CheckList.h"

#include "QOR.Conversion.Components.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace revizu {

namespace {

constexpr QSize ClientSize(526, 472);

QString FromStd(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

THiddenForm::THiddenForm(QWidget* Parent, qor::TQORMeasurement Measurement)
    : QDialog(Parent), FMeasurement(Measurement) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Hidden Units for ") +
                   FromStd(GeneralDM->Converter().GetMeasurementName(Measurement)));
    SetHelpTopic(this, HelpTopic);
    setFont(GeneralDM->Font());
    resize(ClientSize);

    // The structured binding takes TDialogToolBar's three fields in their declared order: bar,
    // layout, then the Help button.
    const auto [Bar, BarLayout, Help] = AddDialogToolBar(this);
    HelpBtn = Help;
    ClearBtn =
        AddDialogButton(Bar, BarLayout, "ClearBtn", QStringLiteral("Clear All"), QStringLiteral("Clear24"),
                        QStringLiteral("<b>Uncheck</b> all units.<br>ShortCut: [Alt-L]"));
    ExitBtn = AddDialogButton(Bar, BarLayout, "ExitBtn", QStringLiteral("Done"), QStringLiteral("Ok24"),
                              QStringLiteral("Exit and apply changes.<br>ShortCut: [Enter]"));
    SelectAllBtn = AddDialogButton(
        Bar, BarLayout, "SelectAllBtn", QStringLiteral("Select All"), QStringLiteral("SelectAll24"),
        QStringLiteral("<b>Check</b> all units (except the primary SI Unit.<br>ShortCut: [Alt-A]"));
    // The stretch after the last button keeps all the buttons packed at the left of the bar.
    BarLayout->addStretch(1);

    LB = new TCheckList(this);
    LB->setObjectName(QStringLiteral("LB"));
    LB->setAccessibleName(QStringLiteral("Hidden Units"));
    LB->setFont(GeneralDM->Font());
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(Bar);
    Layout->addWidget(LB, 1);

    // The dialog's own keys: the button takes the focus, then acts; the key goes no further.
    const auto Press = [this](QToolButton* Button) {
        Button->setFocus(Qt::ShortcutFocusReason);
        Button->click();
    };
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_A), this), &QShortcut::activated, this,
            [=, this] { Press(SelectAllBtn); });
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), this), &QShortcut::activated, this,
            [=, this] { Press(ClearBtn); });
    connect(HelpBtn, &QToolButton::clicked, this, [this] { GeneralDM->Help().ShowTopic(HelpTopic); });
    connect(ClearBtn, &QToolButton::clicked, this, [this] { SetAll(false); });
    connect(SelectAllBtn, &QToolButton::clicked, this, [this] { SetAll(true); });
    connect(ExitBtn, &QToolButton::clicked, this, &QDialog::accept);
    connect(LB, &QListWidget::itemChanged, this, &THiddenForm::ItemChanged);
    // The hook is a child of the dialog, so Enter presses Done only while this dialog exists.
    new TEnterHook(this, ExitBtn);
    BuildList();
}

void THiddenForm::BuildList() {
    // FBuilding stays raised through the whole fill, because setCheckState on each new item emits
    // itemChanged, and ItemChanged would otherwise write every flag back to the converter.
    FBuilding = true;
    // Painting is off while the list is cleared and refilled, and it is turned back on only after
    // the last row is in.
    LB->setUpdatesEnabled(false);
    LB->clear();
    const qor::TQORBaseConversion* Conversion = GeneralDM->Converter().ConversionClass(FMeasurement);
    // In the order of the unit grids, case ignored.
    for (const qor::TQORUnitListRow& Row : LoadUnitRows(GeneralDM->Converter(), FMeasurement, true).Rows) {
        auto* Item = new QListWidgetItem(FromStd(Row.Name), LB);
        // The unit number is stored in the item's user data, and ItemChanged and SetAll read it
        // back from there, because rows follow name order and not unit number.
        Item->setData(Qt::UserRole, Row.Unit);
        Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        Item->setCheckState(Conversion->GetHidden(Row.Unit) ? Qt::Checked : Qt::Unchecked);
        // Unit 0 is the primary SI unit; it is shown bold so it stands out as the one that cannot
        // be hidden.
        if (Row.Unit == 0) {
            QFont Bold = LB->font();
            Bold.setBold(true);
            Item->setFont(Bold);
        }
    }
    LB->setUpdatesEnabled(true);
    FBuilding = false;
}

void THiddenForm::ItemChanged(QListWidgetItem* Item) {
    if (FBuilding) {
        return;
    }
    const int Unit = Item->data(Qt::UserRole).toInt();
    const bool Hidden = Item->checkState() == Qt::Checked;
    // A tick on unit 0 is undone in place with FBuilding raised, so the undo is not handled as a
    // new change. Nothing reaches the converter, and the user gets a warning.
    if (Hidden && Unit == 0) {
        FBuilding = true;
        Item->setCheckState(Qt::Unchecked);
        FBuilding = false;
        GeneralDM->Warn(QStringLiteral("Cannot Hide the SI Unit"));
        return;
    }
    GeneralDM->Converter().ConversionClass(FMeasurement)->SetHidden(Unit, Hidden);
}

void THiddenForm::SetAll(bool Hidden) {
    qor::TQORBaseConversion* Conversion = GeneralDM->Converter().ConversionClass(FMeasurement);
    for (int Row = 0; Row < LB->count(); ++Row) {
        const int Unit = LB->item(Row)->data(Qt::UserRole).toInt();
        // Clearing unhides every unit, unit 0 included. Selecting hides every unit except unit 0.
        if (!Hidden || Unit != 0) {
            Conversion->SetHidden(Unit, Hidden);
        }
    }
    // The list is rebuilt so the ticks show what the converter now holds. SetHidden was called
    // directly, not through the items, so no itemChanged signal fired.
    BuildList();
}

bool EditHiddenUnits(qor::TQORMeasurement Measurement, QWidget* Parent) {
    // When no parent is given, the active window becomes the parent.
    THiddenForm Form(Parent ? Parent : QApplication::activeWindow(), Measurement);
    // Only Done (accept) gives true. Closing from the title bar gives Rejected, yet every tick has
    // already been applied.
    return Form.exec() == QDialog::Accepted;
}

} // namespace revizu
