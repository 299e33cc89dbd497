// The tool-tip preference page (module 3): whether tool tips show, their three pauses, and their colours
// and font, applied to every tool tip of the program at once. The look of the tips is not stored: it
// starts each run as the factory preset.
#pragma once

#include "General.Preferences.h"
#include "Module.Preferences.Controls.h"
#include "Module.Preferences.Page.h"

class QCheckBox;
class QFontComboBox;

namespace qor {
class TQORSpinEdit;
}

namespace revizu {

class TPrefHintsForm : public TPrefPage {
    Q_OBJECT

public:
    explicit TPrefHintsForm(QWidget* Parent);

    void UpdateChanges() override;
    void UpdateLanguage() override;

    QCheckBox* ShowHintCB = nullptr;
    qor::TQORSpinEdit* PauseSE = nullptr;
    qor::TQORSpinEdit* HidePauseSE = nullptr;
    qor::TQORSpinEdit* ShortPauseSE = nullptr;
    TColorPicker HintCCB;
    TColorPicker HintFontCCB;
    QLabel* HintFontLbl = nullptr;
    QFontComboBox* HintFCB = nullptr;
    qor::TQORSpinEdit* HintFontSizeSE = nullptr; // hidden: the size comes only from the presets

protected:
    void FactoryBtnClick() override;
    void ConservativeBtnClick() override;

private:
    void ShowHintCBChange(bool Checked);
    void PausesChange();
    void ApplyPreset(TPreferencePreset Preset);
    // The tool tips of the whole program take the page's values.
    void ApplyHints();
};

} // namespace revizu
