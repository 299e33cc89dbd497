// The wire-gauge page (module 10): American wire gauges from 1000 MCM down to gauge 40 with diameters,
// cross-sections and circular mils; the MCM sizes may be hidden ("Hide MCM", kept with the preferences).
#pragma once

#include "Module.ReferenceTable.h"

namespace revizu {

class TAWGForm : public TReferenceTablePage {
    Q_OBJECT

public:
    explicit TAWGForm(QWidget* Parent);

    QToolButton* HideMCMBtn = nullptr;

protected:
    qor::TQORReferenceTable BuildTable() const override;

private:
    void HideMCMBtnClick();
    // The caption that says what a click does.
    void UpdateHideMCMBtn();
};

} // namespace revizu
