// The printing preference page (module 4): the printer font and size and the three margins in printer
// pixels. The values are used at the next print.
#pragma once

#include "Module.Preferences.Page.h"

class QFontComboBox;
class QLabel;

namespace qor {
class TQORIntEdit;
class TQORSpinEdit;
} // namespace qor

namespace revizu {

class TPrefPrintingForm : public TPrefPage {
    Q_OBJECT

public:
    explicit TPrefPrintingForm(QWidget* Parent);

    void UpdateChanges() override;

    QFontComboBox* PrinterFCB = nullptr;
    qor::TQORSpinEdit* PrinterFontSizeSE = nullptr;
    qor::TQORIntEdit* MarginTop = nullptr;
    qor::TQORIntEdit* MarginBottom = nullptr;
    qor::TQORIntEdit* MarginLeft = nullptr;
    QLabel* BasicPrintingLbl = nullptr;

protected:
    void FactoryBtnClick() override;
};

} // namespace revizu
