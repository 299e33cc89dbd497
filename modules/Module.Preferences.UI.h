// The user-interface preference page (module 2): window style, language, the colours of the edit
// controls, the UI font, digit grouping, the calculator options and the scientific range, with sample
// edits that show the colours. Every control changes the running program at once.
#pragma once

#include "Module.Preferences.Controls.h"
#include "Module.Preferences.Page.h"

class QCheckBox;
class QFontComboBox;
class QFrame;

namespace qor {
class TQOREdit;
class TQORFloatEdit;
class TQORSpinEdit;
} // namespace qor

namespace revizu {

class TPrefUIForm : public TPrefPage {
    Q_OBJECT

public:
    explicit TPrefUIForm(QWidget* Parent);

    void UpdateChanges() override;
    void UpdateLanguage() override;
    // The thousands choice that the formatter's two switches stand for.
    void UpdateThousands();

    TRadioGroup* StyleRG = nullptr;
    TRadioGroup* LanguageRG = nullptr;
    TColorPicker ROCCB;
    TColorPicker FocusCCB;
    TColorPicker HotCCB;
    QLabel* DefaultFontLbl = nullptr;
    QFontComboBox* DefaultFCB = nullptr;
    qor::TQORSpinEdit* DefSizeSE = nullptr;
    TRadioGroup* ThousandsRG = nullptr;
    QCheckBox* TrimTrailingCB = nullptr;
    QCheckBox* PrefixFnCB = nullptr;
    QCheckBox* PrecedenceCB = nullptr;
    QCheckBox* LeadingZeroesCB = nullptr;
    qor::TQORFloatEdit* MinValue = nullptr;
    qor::TQORFloatEdit* MaxValue = nullptr;
    QFrame* SampleBevel = nullptr;
    QLabel* SampleLbl = nullptr;
    qor::TQOREdit* NormalEdit = nullptr;
    qor::TQORFloatEdit* ReadOnlyEdit = nullptr;

protected:
    void UpdatePagePreferences() override;
    void FactoryBtnClick() override;

private:
    QWidget* BuildLeftColumn(QWidget* Parent);
    QWidget* BuildMiddleColumn(QWidget* Parent);
    QWidget* BuildSample(QWidget* Parent);
    void StyleRGChange(int Index);
    void LanguageRGChange(int Index);
    void ThousandsRGChange(int Index);
    void DefSizeSEChange();
    // A display preference changed: the whole program shows it.
    void Announce();
};

} // namespace revizu
