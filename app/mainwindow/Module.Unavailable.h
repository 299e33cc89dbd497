// Stands in for a page that is not part of this build: its navigation item leads here.
#pragma once

#include "General.ModulePage.h"

class QLabel;

namespace revizu {

class TUnavailablePage : public TModulePage {
    Q_OBJECT

public:
    TUnavailablePage(QWidget* Parent, const QString& Caption);

    void UpdatePreferences() override;

private:
    QLabel* FLabel;
};

} // namespace revizu
