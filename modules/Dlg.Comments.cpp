/*
 * Builds and runs the modal dialog that edits comment settings: a title and an author, each with
 * an include checkbox, a three-way time-stamp choice and a divider checkbox. EditComment
 * constructs the form, fills the controls through LoadSettings, runs it, and copies Settings()
 * back only when the dialog is accepted. UpdateEnabled keeps each line edit enabled only while its
 * checkbox is ticked, and is called after construction, loading and clearing as well as on every
 * toggle. The radio buttons' ids in the button group are the time-stamp values themselves, so
 * reading and writing the choice needs no mapping.
 */
#include "Dlg.Comments.h"

#include "Dlg.Common.h"
#include "General.DM.h"
#include "General.Help.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace revizu {

namespace {

// Gap is the vertical spacing between body controls, Inset the body's side and top margin,
// BodyWidth the body panel's minimum width.
constexpr int Gap = 2;
constexpr int Inset = 6;
constexpr int BodyWidth = 420;

// The index of each caption is both its radio button's id and the time-stamp value stored, so the
// order must match those values.
const char* const StampCaptions[] = {"No Time Stamp", "Date Only Time Stamp", "Full Time Stamp"};

} // namespace

TCommentForm::TCommentForm(QWidget* Parent) : QDialog(Parent) {
    // CustomizeWindowHint suppresses the default title-bar buttons, so the tool window shows only
    // a title and a close button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowTitle(QStringLiteral("Add Comment"));
    SetHelpTopic(this, HelpTopic);
    setFont(GeneralDM->Font());

    const auto [Bar, BarLayout, Help] = AddDialogToolBar(this);
    HelpBtn = Help;
    CancelBtn =
        AddDialogButton(Bar, BarLayout, "CancelBtn", QStringLiteral("Cancel"), QStringLiteral("Cancel24"),
                        QStringLiteral("Cancel Adding the Comment.<br>ShortCut: [Esc]"));
    ClearBtn =
        AddDialogButton(Bar, BarLayout, "ClearBtn", QStringLiteral("Clear All"), QStringLiteral("Clear24"),
                        QStringLiteral("<b>Clear</b> all Entries.<br>ShortCut: [Alt-L]"));
    ExitBtn = AddDialogButton(Bar, BarLayout, "ExitBtn", QStringLiteral("Add"), QStringLiteral("Ok24"),
                              QStringLiteral("Add Comment to Log.<br>ShortCut: [Enter]"));
    BarLayout->addStretch(1);

    BodyPanel = new QWidget(this);
    BodyPanel->setObjectName(QStringLiteral("BodyPanel"));
    TitleCB = new QCheckBox(QStringLiteral("Include Title?"), BodyPanel);
    TitleCB->setObjectName(QStringLiteral("TitleCB"));
    TitleCB->setToolTip(QStringLiteral("Include Title or Comment in the Log."));
    Title = new QLineEdit(BodyPanel);
    Title->setObjectName(QStringLiteral("Title"));
    Title->setToolTip(
        QStringLiteral("Add a Title or a Comment to the Line.<br>Can be left blank to add a blank line."));
    AuthorCB = new QCheckBox(QStringLiteral("Include Author?"), BodyPanel);
    AuthorCB->setObjectName(QStringLiteral("AuthorCB"));
    AuthorCB->setToolTip(QStringLiteral("Include Author in the Comment being posted to the Log."));
    Author = new QLineEdit(BodyPanel);
    Author->setObjectName(QStringLiteral("Author"));
    Author->setToolTip(QStringLiteral("The Current Author (can be edited)."));
    TimeStampRG = new QGroupBox(QStringLiteral("Time Stamp"), BodyPanel);
    TimeStampRG->setObjectName(QStringLiteral("TimeStampRG"));
    TimeStampRG->setToolTip(QStringLiteral("Type of Time Stamp, if any, to include in the Log."));
    TimeStampGroup = new QButtonGroup(this);
    auto* StampLayout = new QVBoxLayout(TimeStampRG);
    // Index becomes the button id, which TimeStamp returns and LoadSettings uses to pick the
    // checked button.
    for (int Index = 0; Index < 3; ++Index) {
        auto* Radio = new QRadioButton(QString::fromLatin1(StampCaptions[Index]), TimeStampRG);
        TimeStampGroup->addButton(Radio, Index);
        StampLayout->addWidget(Radio);
    }
    DividerCB = new QCheckBox(QStringLiteral("Include Divider?"), BodyPanel);
    DividerCB->setObjectName(QStringLiteral("DividerCB"));
    DividerCB->setToolTip(QStringLiteral("When Checked a Divider Line is included."));
    // The body's column: every control at the left inset, two pixels below the one before.
    auto* Body = new QVBoxLayout(BodyPanel);
    Body->setContentsMargins(Inset, Inset, Inset, 12);
    Body->setSpacing(Gap);
    for (QWidget* Control : {static_cast<QWidget*>(TitleCB), static_cast<QWidget*>(Title),
                             static_cast<QWidget*>(AuthorCB), static_cast<QWidget*>(Author),
                             static_cast<QWidget*>(TimeStampRG), static_cast<QWidget*>(DividerCB)}) {
        Body->addWidget(Control);
    }
    // The checkboxes take the line edit's preferred height so that every row in the column has the
    // same height.
    const int EditHeight = Title->sizeHint().height();
    for (QCheckBox* Box : {TitleCB, AuthorCB, DividerCB}) {
        Box->setFixedHeight(EditHeight);
    }
    BodyPanel->setMinimumWidth(BodyWidth);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(Bar);
    Layout->addWidget(BodyPanel);
    // The dialog is fixed to its layout's size hint and cannot be resized.
    Layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(TitleCB, &QCheckBox::toggled, this, &TCommentForm::UpdateEnabled);
    connect(AuthorCB, &QCheckBox::toggled, this, &TCommentForm::UpdateEnabled);
    connect(HelpBtn, &QToolButton::clicked, this, [] { GeneralDM->Help().ShowTopic(HelpTopic); });
    connect(CancelBtn, &QToolButton::clicked, this, &QDialog::reject);
    connect(ClearBtn, &QToolButton::clicked, this, &TCommentForm::ClearAll);
    connect(ExitBtn, &QToolButton::clicked, this, &QDialog::accept);
    // Focus moves to Clear before the click, as it would with a mouse click on the button.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), this), &QShortcut::activated, this, [this] {
        ClearBtn->setFocus(Qt::ShortcutFocusReason);
        ClearBtn->click();
    });
    // The hook gets the Add button, whose tooltip names Enter as its shortcut.
    new TEnterHook(this, ExitBtn);
    // No toggled signal has fired yet, so the edits are brought in line with the unchecked boxes
    // here.
    UpdateEnabled();
}

void TCommentForm::LoadSettings(const qor::TQORCommentSettings& Settings) {
    TitleCB->setChecked(Settings.IncludeTitle);
    Title->setText(QString::fromStdString(Settings.Title));
    AuthorCB->setChecked(Settings.IncludeAuthor);
    Author->setText(QString::fromStdString(Settings.Author));
    // A stored value outside 0 to 2, such as 5 or -1, falls back to 0, so button(Stamp) always
    // finds one of the three radio buttons.
    const int Stamp = (Settings.TimeStamp >= 0 && Settings.TimeStamp <= 2) ? Settings.TimeStamp : 0;
    TimeStampGroup->button(Stamp)->setChecked(true);
    DividerCB->setChecked(Settings.IncludeDivider);
    // setChecked emits toggled only when the state changes, so this call also covers a box that
    // already held the loaded value.
    UpdateEnabled();
}

qor::TQORCommentSettings TCommentForm::Settings() const {
    return {.IncludeTitle = TitleCB->isChecked(),
            .Title = Title->text().toStdString(),
            .IncludeAuthor = AuthorCB->isChecked(),
            .Author = Author->text().toStdString(),
            .TimeStamp = TimeStamp(),
            .IncludeDivider = DividerCB->isChecked()};
}

int TCommentForm::TimeStamp() const {
    const int Checked = TimeStampGroup->checkedId();
    // checkedId is -1 while no button in the group is checked; that case reports no time stamp.
    return Checked < 0 ? qor::etsNone : Checked;
}

void TCommentForm::ClearAll() {
    TitleCB->setChecked(false);
    AuthorCB->setChecked(false);
    Title->clear();
    Author->clear();
    TimeStampGroup->button(qor::etsNone)->setChecked(true);
    // Clearing leaves the divider on while every other option is off.
    DividerCB->setChecked(true);
    UpdateEnabled();
}

void TCommentForm::UpdateEnabled() {
    Title->setEnabled(TitleCB->isChecked());
    Author->setEnabled(AuthorCB->isChecked());
}

// The parent falls back to the active window. The form lives on the stack for the modal run; the
// caller's settings change only on accept, and the result says whether they did.
bool EditComment(qor::TQORCommentSettings& Settings, QWidget* Parent) {
    TCommentForm Form(Parent ? Parent : QApplication::activeWindow());
    Form.LoadSettings(Settings);
    if (Form.exec() != QDialog::Accepted) {
        return false;
    }
    Settings = Form.Settings();
    return true;
}

} // namespace revizu
