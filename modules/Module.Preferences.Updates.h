// The updates preference page (module 5): whether the program looks for a newer version once a week and
// fetches the exchange rates daily, where the rates come from, how it reaches the internet, and the
// program's version beside the one found on the web site.
#pragma once

#include "Module.Preferences.Page.h"

class QCheckBox;
class QFrame;
class QPushButton;

namespace qor {
class TQOREdit;
class TQORIntEdit;
} // namespace qor

namespace revizu {

struct TUpdateResult;

class TPrefUpdatesForm : public TPrefPage {
    Q_OBJECT

public:
    explicit TPrefUpdatesForm(QWidget* Parent);

    void UpdateChanges() override;
    // The proxy controls are enabled as the two proxy check boxes allow.
    void UpdateProxyDisplay();
    // Shows what a check found.
    void UpdateVersionCheckLbl(const TUpdateResult& Result);

    QCheckBox* UpdateCheckCB = nullptr;
    QCheckBox* UseBrowserCB = nullptr;
    QCheckBox* UseProxyCB = nullptr;
    QCheckBox* RatesDailyCB = nullptr;
    qor::TQOREdit* RatesAddress = nullptr; // empty: the central bank's address
    qor::TQOREdit* ProxyName = nullptr;
    qor::TQORIntEdit* ProxyPort = nullptr;
    qor::TQOREdit* ProxyUser = nullptr;
    qor::TQOREdit* ProxyPassword = nullptr;
    QLabel* PasswordKeptLbl = nullptr; // says where the password is kept when no keyring answers
    QFrame* DivLine = nullptr;
    qor::TQOREdit* CurrentVersion = nullptr;
    qor::TQOREdit* WebSiteVersion = nullptr;
    QPushButton* CheckWebsiteBtn = nullptr;
    QLabel* VersionCheckLbl = nullptr;

protected:
    void UpdatePagePreferences() override;
    void FactoryBtnClick() override;

private:
    void CheckWebsiteBtnClick();
    void UpdatePasswordKept();
};

} // namespace revizu
