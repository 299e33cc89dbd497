/*
 * Builds the printing preference page: a font family box with a size edit, three margin edits
 * bounded by the default paper, and a note. Each control writes its field of
 * GeneralDM->Preferences directly. The font family is written on change, the size on exit or
 * click, and a margin on exit. None of them sends PreferencesChanged. UpdateChanges fills the
 * controls back from the preferences after construction and after the preset. Both preset buttons
 * end in FactoryBtnClick, the Conservative one through the base class's ConservativeBtnClick.
 */
#include "Module.Preferences.Printing.h"

#include "General.DM.h"
#include "Module.Preferences.Controls.h"
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.SpinEdits.h"
#include "Revizu.Printing.h"

#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace revizu {

namespace {

// Fixed width in pixels of the font size edit and of each margin edit.
constexpr int MarginEditWidth = 80;

} // namespace

TPrefPrintingForm::TPrefPrintingForm(QWidget* Parent)
    : TPrefPage(Parent, QStringLiteral("  Customize Printing"), QStringLiteral("PrintPref24"), true) {
    TRevizuPreferences& Prefs = GeneralDM->Preferences;
    auto* Body = new QWidget(this);
    auto* FontLbl = new QLabel(QStringLiteral("Printer Font"), Body);
    PrinterFCB = new QFontComboBox(Body);
    PrinterFCB->setObjectName(QStringLiteral("PrinterFCB"));
    FontLbl->setBuddy(PrinterFCB);
    // Only the family is stored, and the size has its own edit.
    connect(PrinterFCB, &QFontComboBox::currentFontChanged, this,
            [&Prefs](const QFont& Font) { Prefs.PrinterFont = Font.family().toStdString(); });
    PrinterFontSizeSE = new qor::TQORSpinEdit(Body);
    PrinterFontSizeSE->setObjectName(QStringLiteral("PrinterFontSizeSE"));
    PrinterFontSizeSE->setAccessibleName(QStringLiteral("Printer Font Size"));
    PrinterFontSizeSE->SetMinValue(0);
    PrinterFontSizeSE->SetMaxValue(100);
    PrinterFontSizeSE->setFixedWidth(MarginEditWidth);
    // The size is written when the edit is left or clicked, not on every keystroke.
    const auto WriteSize = [this, &Prefs] { Prefs.PrinterFontSize = PrinterFontSizeSE->Value(); };
    connect(PrinterFontSizeSE, &qor::TQORSpinEdit::OnExit, this, WriteSize);
    connect(PrinterFontSizeSE, &qor::TQORSpinEdit::OnClick, this, WriteSize);
    auto* FontRow = new QHBoxLayout;
    FontRow->setSpacing(2);
    FontRow->addWidget(PrinterFCB);
    FontRow->addWidget(PrinterFontSizeSE);

    auto* Margins = new QFormLayout;
    Margins->setSpacing(6);
    Margins->setLabelAlignment(Qt::AlignRight);
    // A margin is in pixels of 1/96 inch and is at most the page it runs along, on the paper the log
    // prints on by default; whether the margins together leave room is the print's own check.
    const QPageSize Paper = DefaultPrintPage();
    // Paper size in pixels at MarginPixelsPerInch. An A4 sheet at 96 per inch, for instance, comes
    // to about 794 by 1123.
    const QSize PaperPixels = Paper.sizePixels(MarginPixelsPerInch);
    // One entry per margin. Edit is a reference to the member pointer, so the loop can store each
    // new edit in MarginTop, MarginBottom or MarginLeft. Preference is the field that the edit
    // writes on exit.
    const struct {
        qor::TQORIntEdit*& Edit;
        const char* Name;
        const char* Caption;
        const char* Hint;
        int TRevizuPreferences::*Preference;
        const char* Side;
        // Only the left margin runs across the width, while top and bottom run along the height.
        bool Across; // bound by the page's width rather than its height
    } Rows[] = {
        {MarginTop, "MarginTop",
         "Print Margin Top:", "<b>Margin</b> at the <b>Top</b><br>of the printed page in pixels.",
         &TRevizuPreferences::MarginTop, "top", false},
        {MarginBottom, "MarginBottom",
         "Print Margin Bottom:", "<b>Margin</b> at the <b>Bottom</b><br>of the printed page in pixels.",
         &TRevizuPreferences::MarginBottom, "bottom", false},
        {MarginLeft, "MarginLeft",
         "Print Margin Left:", "<b>Margin</b> at the <b>Left</b><br>of the printed page in pixels.",
         &TRevizuPreferences::MarginLeft, "left", true},
    };
    for (const auto& Row : Rows) {
        auto* Edit = new qor::TQORIntEdit(Body);
        Edit->setObjectName(QString::fromLatin1(Row.Name));
        Edit->SetFormatter(&GeneralDM->DefFormatter());
        Edit->SetUICtrl(&GeneralDM->DefUICtrl());
        Edit->SetAllowNegatives(false);
        Edit->setFixedWidth(MarginEditWidth);
        // On that A4 sheet the left margin may reach 794, and the top and bottom margins may reach
        // 1123.
        const int Limit = Row.Across ? PaperPixels.width() : PaperPixels.height();
        qor::TQORIntegerBounds& Bounds = *Edit->BoundsChecking();
        Bounds.SetLower(0);
        Bounds.SetUpper(Limit);
        // With bounds forced, a value past the limit is set to the limit, which the warning below
        // reports. The lower bound of 0 matches the ban on negatives.
        Bounds.SetForceBounds(true);
        Bounds.SetActive(true);
        // The limit is formatted with the program's own formatter, so its digits read like the
        // edit's own.
        const QString LimitText = QString::fromStdString(GeneralDM->DefFormatter().IntToStr(Limit));
        // Told after the focus has moved on, as the edits tell their own errors.
        const QString Warning =
            QStringLiteral(
                "The %1 margin cannot be larger than the page: at most %2 pixels, the %3 of %4 paper. "
                "The margin is now %2.")
                .arg(QString::fromLatin1(Row.Side), LimitText,
                     Row.Across ? QStringLiteral("width") : QStringLiteral("height"), Paper.name());
        // The timer is bound to Edit, so a warning still queued when the edit is destroyed is
        // dropped. The text is escaped so that the paper name shows as plain text.
        Edit->SetOnBoundsError([Edit, Warning](qor::TObject*, qor::TQORVariant&) {
            QTimer::singleShot(0, Edit, [Warning] { GeneralDM->Warn(Warning.toHtmlEscaped()); });
        });
        // The hint states the same limit, so the bound is visible before it is hit.
        SetHint(Edit, QString::fromLatin1(Row.Hint) + QStringLiteral("<br>At most %1 pixels on %2 paper.")
                                                          .arg(LimitText, Paper.name().toHtmlEscaped()));
        Margins->addRow(QString::fromLatin1(Row.Caption), Edit);
        connect(Edit, &qor::TQORIntEdit::OnExit, this,
                [Edit, &Prefs, Member = Row.Preference] { Prefs.*Member = Edit->AsInteger(); });
        // This fills the page's member through the reference held in the row.
        Row.Edit = Edit;
    }
    BasicPrintingLbl = NewNote(
        "BasicPrintingLbl",
        QStringLiteral("Only a basic printing engine is included, for more sophisticed printing we recommend "
                       "that you copy and paste the Log into MS Word or some other Editor."),
        Body);

    auto* Layout = new QVBoxLayout(Body);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(6);
    Layout->addWidget(FontLbl);
    Layout->addLayout(FontRow);
    Layout->addLayout(Margins);
    Layout->addSpacing(6);
    Layout->addWidget(BasicPrintingLbl);
    PlaceBody(Body);

    // The edits must exist before UpdatePreferences reapplies hints and UpdateChanges fills them.
    UpdatePreferences();
    UpdateChanges();
}

void TPrefPrintingForm::UpdateChanges() {
    const TRevizuPreferences& Prefs = GeneralDM->Preferences;
    {
        const QSignalBlocker Blocker(PrinterFCB);
        PrinterFCB->setCurrentFont(QFont(QString::fromStdString(Prefs.PrinterFont)));
    }
    PrinterFontSizeSE->SetValue(Prefs.PrinterFontSize);
    MarginTop->SetAsInteger(Prefs.MarginTop);
    MarginBottom->SetAsInteger(Prefs.MarginBottom);
    MarginLeft->SetAsInteger(Prefs.MarginLeft);
}

void TPrefPrintingForm::FactoryBtnClick() {
    // Factory and Conservative are the same here.
    ApplyPreferencePreset(GeneralDM->Holders(), pgPrinting, psFactory);
    UpdateChanges();
}

} // namespace revizu
