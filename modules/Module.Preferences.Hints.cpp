/*
 * Builds the tool-tip preference page and keeps its controls and the preferences in step in both
 * directions. The constructor makes the check box, three pause edits, two colour pickers and the
 * font box. It wires each one to a handler that writes its value into GeneralDM->Preferences at
 * once and then calls ApplyHints, which has GeneralDM->UpdateHints refresh the tips. UpdateChanges
 * goes the other way and fills every control from the preferences. It runs at the end of
 * construction and again after a preset. Both preset buttons go through ApplyPreset.
 */
#include "Module.Preferences.Hints.h"

#include "General.DM.h"
#include "QOR.VCL.ComboBoxes.h"
#include "QOR.VCL.SpinEdits.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>

namespace revizu {

namespace {

// Makes one pause edit for 0 to Max milliseconds, stepping by 50 and paging by 500. From 1000, for
// example, one step gives 1050 and one page step gives 1500.
qor::TQORSpinEdit* NewPauseEdit(const char* Name, int Max, QWidget* Parent) {
    auto* Edit = new qor::TQORSpinEdit(Parent);
    Edit->setObjectName(QString::fromLatin1(Name));
    Edit->SetMinValue(0);
    Edit->SetMaxValue(Max);
    Edit->SetStep(50);
    Edit->SetPageStep(500);
    return Edit;
}

} // namespace

TPrefHintsForm::TPrefHintsForm(QWidget* Parent)
    : TPrefPage(Parent, QStringLiteral("  Customize Tool Tips (Hints)"), QStringLiteral("HintPref24"), true) {
    auto* Body = new QWidget(this);
    ShowHintCB = new QCheckBox(QStringLiteral("Show Tool Tips (Hints)"), Body);
    ShowHintCB->setObjectName(QStringLiteral("ShowHintCB"));
    connect(ShowHintCB, &QCheckBox::toggled, this, &TPrefHintsForm::ShowHintCBChange);

    // The hide pause may run to 50000, five times the limit of the other two.
    PauseSE = NewPauseEdit("PauseSE", 10000, Body);
    HidePauseSE = NewPauseEdit("HidePauseSE", 50000, Body);
    ShortPauseSE = NewPauseEdit("ShortPauseSE", 10000, Body);
    auto* Pauses = new QHBoxLayout;
    Pauses->setSpacing(12);
    // Each edit is placed under its caption. Leaving an edit or clicking it runs PausesChange,
    // which reads all three edits, so a change to any one of them writes the whole set.
    for (auto [Edit, Caption] : {std::pair{PauseSE, "Pause (ms)"}, std::pair{HidePauseSE, "Hide Pause (ms)"},
                                 std::pair{ShortPauseSE, "Short Pause (ms)"}}) {
        Pauses->addWidget(Captioned(new QLabel(QString::fromLatin1(Caption)), Edit, Body));
        connect(Edit, &qor::TQORSpinEdit::OnExit, this, &TPrefHintsForm::PausesChange);
        connect(Edit, &qor::TQORSpinEdit::OnClick, this, &TPrefHintsForm::PausesChange);
    }
    Pauses->addStretch(1);

    HintCCB = NewColorPicker(Body, "HintCCB", "PickHintColourBtn");
    HintFontCCB = NewColorPicker(Body, "HintFontCCB", "PickHintFontColourBtn");
    // Each colour writes its own field and refreshes the tips at once. Unlike the check box, it
    // sends no PreferencesChanged.
    connect(HintCCB.Combo, &qor::TQORColorComboBox::OnChange, this, [this] {
        GeneralDM->Preferences.ToolTip.Color = HintCCB.Combo->Selected();
        ApplyHints();
    });
    connect(HintFontCCB.Combo, &qor::TQORColorComboBox::OnChange, this, [this] {
        GeneralDM->Preferences.ToolTip.FontColor = HintFontCCB.Combo->Selected();
        ApplyHints();
    });
    HintFontLbl = new QLabel(QStringLiteral("Tool Tip Font"), Body);
    HintFCB = new QFontComboBox(Body);
    HintFCB->setObjectName(QStringLiteral("HintFCB"));
    HintFontLbl->setBuddy(HintFCB);
    // Only the family is stored. The tip font size stays as the presets set it.
    connect(HintFCB, &QFontComboBox::currentFontChanged, this, [this](const QFont& Font) {
        GeneralDM->Preferences.ToolTip.Font = Font.family().toStdString();
        ApplyHints();
    });
    HintFontSizeSE = new qor::TQORSpinEdit(Body);
    HintFontSizeSE->setObjectName(QStringLiteral("HintFontSizeSE"));
    HintFontSizeSE->SetMinValue(1);
    HintFontSizeSE->SetMaxValue(100);
    // Kept hidden, but UpdateChanges still fills it from ToolTip.FontSize.
    HintFontSizeSE->setVisible(false);

    auto* Layout = new QGridLayout(Body);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setVerticalSpacing(6);
    Layout->addWidget(ShowHintCB, 0, 0);
    Layout->addLayout(Pauses, 1, 0);
    // Left alignment keeps each picker row at its own width instead of stretching it across the
    // column.
    Layout->addWidget(HintCCB.Row, 2, 0, Qt::AlignLeft);
    Layout->addWidget(HintFontCCB.Row, 3, 0, Qt::AlignLeft);
    Layout->addWidget(HintFontLbl, 4, 0);
    Layout->addWidget(HintFCB, 5, 0, Qt::AlignLeft);
    PlaceBody(Body);

    // UpdatePreferences runs UpdateLanguage, which writes into HintCCB and HintFontCCB. Both calls
    // must therefore come after every control exists.
    UpdatePreferences();
    UpdateChanges();
}

void TPrefHintsForm::UpdateChanges() {
    const TRevizuPreferences& Prefs = GeneralDM->Preferences;
    {
        // Blocked so that filling the box from the preferences does not run ShowHintCBChange,
        // which would write HintState back and send PreferencesChanged in the middle of an update.
        const QSignalBlocker Blocker(ShowHintCB);
        ShowHintCB->setChecked(Prefs.HintState != 0);
    }
    PauseSE->SetValue(Prefs.HintPause);
    HidePauseSE->SetValue(Prefs.HintHidePause);
    ShortPauseSE->SetValue(Prefs.HintShortPause);
    HintCCB.Combo->SetSelected(Prefs.ToolTip.Color);
    HintFontCCB.Combo->SetSelected(Prefs.ToolTip.FontColor);
    {
        // Blocked so that setting the font does not fire the handler that rewrites ToolTip.Font
        // and refreshes every tip.
        const QSignalBlocker Blocker(HintFCB);
        HintFCB->setCurrentFont(QFont(QString::fromStdString(Prefs.ToolTip.Font)));
    }
    HintFontSizeSE->SetValue(Prefs.ToolTip.FontSize);
}

void TPrefHintsForm::UpdateLanguage() {
    // Texts are given in International spelling. ShowColorPickerTexts turns "Colour" into "Color"
    // when Language is US.
    ShowColorPickerTexts({
        {HintCCB, "Tool Tip Colour", "Background Colour of Tool Tips (Hints)."},
        {HintFontCCB, "Tool Tip Font Colour", "Font Colour of Tool Tips (Hints)."},
    });
}

void TPrefHintsForm::ShowHintCBChange(bool Checked) {
    // Stored as 1 or 0. UpdateChanges treats any non-zero value as on.
    GeneralDM->Preferences.HintState = Checked ? 1 : 0;
    ApplyHints();
    // Every window shows or drops its hints.
    Q_EMIT PreferencesChanged();
}

void TPrefHintsForm::PausesChange() {
    TRevizuPreferences& Prefs = GeneralDM->Preferences;
    Prefs.HintPause = PauseSE->Value();
    Prefs.HintHidePause = HidePauseSE->Value();
    Prefs.HintShortPause = ShortPauseSE->Value();
    ApplyHints();
}

void TPrefHintsForm::FactoryBtnClick() {
    ApplyPreset(psFactory);
}

void TPrefHintsForm::ConservativeBtnClick() {
    ApplyPreset(psConservative);
}

// The preset writes the tool-tip group of preferences, UpdateChanges shows them in the controls,
// and ApplyHints pushes them to the tips. PreferencesChanged then lets the other windows follow.
void TPrefHintsForm::ApplyPreset(TPreferencePreset Preset) {
    ApplyPreferencePreset(GeneralDM->Holders(), pgToolTips, Preset);
    UpdateChanges();
    ApplyHints();
    Q_EMIT PreferencesChanged();
}

void TPrefHintsForm::ApplyHints() {
    GeneralDM->UpdateHints();
}

} // namespace revizu
