// The information page (module 1): the product, its release, and the folders the program uses, with a
// button that opens the configuration folder in the desktop's file manager.
#pragma once

#include "General.ModulePage.h"

class QFrame;
class QLabel;
class QPushButton;

namespace revizu {

class TSplashForm : public TModulePage {
    Q_OBJECT

public:
    explicit TSplashForm(QWidget* Parent);

    void UpdatePreferences() override;

    QFrame* HeaderPanel = nullptr;
    QLabel* HeaderLbl = nullptr;
    QLabel* AppDataLbl = nullptr;
    QLabel* ReleaseLbl = nullptr;
    QLabel* RightsLbl = nullptr;
    QLabel* ExeLbl = nullptr;
    QLabel* DataLbl = nullptr;
    QPushButton* GotoBtn = nullptr;

private:
    void GotoBtnClick();
};

} // namespace revizu
