/*
 * Builds the updates preference page and keeps its controls and GeneralDM->Preferences in step.
 * Check boxes write their preference as soon as they toggle, and the text and port edits write
 * theirs when the edit is left. UpdateChanges copies the preferences back into the controls with
 * the check boxes' signals blocked, and UpdateProxyDisplay then enables the proxy controls to
 * match. The Check Website button starts the shared TUpdateCheck and stays disabled until its
 * Finished signal reaches UpdateVersionCheckLbl, which shows the result and enables the button
 * again.
 */
#include "Module.Preferences.Updates.h"

#include "General.DM.h"
#include "General.UpdateCheck.h"
#include "Module.Preferences.Controls.h"
#include "QOR.Conversion.Rates.h"
#include "QOR.VCL.Edits.Numeric.h"
#include "Revizu.Product.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace revizu {

namespace {

// Points added to the program font for the check result label in UpdatePagePreferences.
constexpr int ResultExtraPoints = 2;
// Port set by FactoryBtnClick; the proxy name, user and password are left as they are.
constexpr int FactoryPort = 8080;

QCheckBox* NewCheckBox(const char* Name, const QString& Caption, QWidget* Parent) {
    auto* Box = new QCheckBox(Caption, Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    return Box;
}

// Every edit on the page shares the program's default formatter and UI controller, so it formats
// like the program's other edits.
template <typename TEdit> TEdit* NewEdit(const char* Name, QWidget* Parent) {
    auto* Edit = new TEdit(Parent);
    Edit->setObjectName(QString::fromLatin1(Name));
    Edit->SetFormatter(&GeneralDM->DefFormatter());
    Edit->SetUICtrl(&GeneralDM->DefUICtrl());
    return Edit;
}

// QString::toStdString gives UTF-8, which is how the preferences hold these texts.
std::string Std(const QString& Text) {
    return Text.toStdString();
}

} // namespace

TPrefUpdatesForm::TPrefUpdatesForm(QWidget* Parent)
    : TPrefPage(Parent, QStringLiteral("  Customize Updates"), QStringLiteral("UpdatePref24"), true) {
    // Prefs stays bound to the program's preferences for the page's life, so each handler below
    // writes straight into them.
    TRevizuPreferences& Prefs = GeneralDM->Preferences;
    auto* Body = new QWidget(this);
    UpdateCheckCB = NewCheckBox(
        "UpdateCheckCB", QStringLiteral("Use the Internet to check for Newer Version each Week?"), Body);
    UseBrowserCB =
        NewCheckBox("UseBrowserCB", QStringLiteral("Use Browser Settings (Default Behaviour)"), Body);
    UseProxyCB = NewCheckBox("UseProxyCB", QStringLiteral("Use Proxy"), Body);
    RatesDailyCB = NewCheckBox("RatesDailyCB", QStringLiteral("Update exchange rates daily"), Body);
    SetHint(RatesDailyCB, QStringLiteral("If checked, rates older than a day<br>are downloaded when "
                                         "<b>Currency</b> is shown."));
    connect(RatesDailyCB, &QCheckBox::toggled, this, [&Prefs](bool On) { Prefs.RatesDaily = On; });
    RatesAddress = NewEdit<qor::TQOREdit>("RatesAddress", Body);
    // The placeholder shows the default rates address while the edit is empty.
    RatesAddress->setPlaceholderText(QString::fromLatin1(qor::QORReferenceRatesAddress));
    SetHint(RatesAddress, QStringLiteral("Where the <b>exchange rates</b> are downloaded from.<br>Empty: the "
                                         "central bank's address."));
    connect(RatesAddress, &qor::TQOREdit::OnExit, this,
            [this, &Prefs] { Prefs.RatesAddress = Std(RatesAddress->Text().trimmed()); });
    SetHint(UpdateCheckCB,
            QStringLiteral("If checked, once a week<br>the program will check to see<br>if there is "
                           "a <b>new version</b>."));
    SetHint(UseBrowserCB,
            QStringLiteral("Use the <b>Proxy Settings</b><br>as set in your <b>default browser</b>."));
    SetHint(UseProxyCB,
            QStringLiteral("hen Checked will use the <b>Proxy</b><br>settings below.<br>Otherwise "
                           "will assume <b>direct connection</b>."));
    connect(UpdateCheckCB, &QCheckBox::toggled, this, [&Prefs](bool On) { Prefs.UpdateCheck = On; });
    // Both proxy boxes update the enabled state as well as their preference, because each one
    // decides which other controls can be used.
    connect(UseBrowserCB, &QCheckBox::toggled, this, [this, &Prefs](bool On) {
        Prefs.BrowserDefault = On;
        UpdateProxyDisplay();
    });
    connect(UseProxyCB, &QCheckBox::toggled, this, [this, &Prefs](bool On) {
        Prefs.UseProxy = On;
        UpdateProxyDisplay();
    });

    ProxyName = NewEdit<qor::TQOREdit>("ProxyName", Body);
    ProxyPort = NewEdit<qor::TQORIntEdit>("ProxyPort", Body);
    ProxyPort->SetAllowNegatives(false);
    ProxyPort->setAlignment(Qt::AlignCenter);
    ProxyUser = NewEdit<qor::TQOREdit>("ProxyUser", Body);
    ProxyPassword = NewEdit<qor::TQOREdit>("ProxyPassword", Body);
    ProxyPassword->SetPasswordChar(QLatin1Char('*'));
    SetHint(ProxyName, QStringLiteral("Name of the <b>Proxy Server</b><br>or the <b>IP Address</b>."));
    SetHint(ProxyPort,
            QStringLiteral("<b>Port</b> to use for the <b>Proxy Server</b>.<br>Must be able to get "
                           "through<br>your Firewall."));
    SetHint(ProxyUser, QStringLiteral("<b>User Name</b> to use<br>for the <b>Proxy Server</b>."));
    SetHint(ProxyPassword, QStringLiteral("<b>Password</b> to use<br>for the <b>Proxy Server</b>."));
    connect(ProxyName, &qor::TQOREdit::OnExit, this,
            [this, &Prefs] { Prefs.ProxyName = Std(ProxyName->Text()); });
    connect(ProxyUser, &qor::TQOREdit::OnExit, this,
            [this, &Prefs] { Prefs.ProxyUser = Std(ProxyUser->Text()); });
    connect(ProxyPassword, &qor::TQOREdit::OnExit, this,
            [this, &Prefs] { Prefs.ProxyPassword = Std(ProxyPassword->Text()); });
    connect(ProxyPort, &qor::TQORIntEdit::OnExit, this, [this, &Prefs] {
        // A port is 1 to 65535; anything else brings back the one held.
        if (ProxyPort->AsInteger() < 1 || ProxyPort->AsInteger() > 65535)
            ProxyPort->SetAsInteger(Prefs.ProxyPort);
        // Example: typing 70000 and leaving brings back the held port, say 8080, and that port is
        // stored again; typing 3128 stores 3128.
        Prefs.ProxyPort = ProxyPort->AsInteger();
    });
    PasswordKeptLbl = NewNote("PasswordKeptLbl", QString(), Body);

    DivLine = new QFrame(Body);
    DivLine->setObjectName(QStringLiteral("DivLine"));
    DivLine->setFrameShape(QFrame::HLine);
    DivLine->setFrameShadow(QFrame::Sunken);
    CurrentVersion = NewEdit<qor::TQOREdit>("CurrentVersion", Body);
    CurrentVersion->SetReadOnly(true);
    WebSiteVersion = NewEdit<qor::TQOREdit>("WebSiteVersion", Body);
    WebSiteVersion->SetReadOnly(true);
    CheckWebsiteBtn = new QPushButton(QStringLiteral("Check Website"), Body);
    CheckWebsiteBtn->setObjectName(QStringLiteral("CheckWebsiteBtn"));
    CheckWebsiteBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(CheckWebsiteBtn, &QPushButton::clicked, this, &TPrefUpdatesForm::CheckWebsiteBtnClick);
    VersionCheckLbl = new QLabel(Body);
    VersionCheckLbl->setObjectName(QStringLiteral("VersionCheckLbl"));
    // What a check reports may quote the server: never markup.
    VersionCheckLbl->setTextFormat(Qt::PlainText);
    VersionCheckLbl->setWordWrap(true);
    // A check started anywhere in the program ends here too, because the page listens to the
    // shared checker and not only to its own button.
    connect(&GeneralDM->HttpGet(), &TUpdateCheck::Finished, this, &TPrefUpdatesForm::UpdateVersionCheckLbl);

    auto* Form = new QFormLayout;
    Form->setSpacing(6);
    Form->setLabelAlignment(Qt::AlignRight);
    Form->addRow(QStringLiteral("Rates Address:"), RatesAddress);
    Form->addRow(QStringLiteral("Proxy Name:"), ProxyName);
    Form->addRow(QStringLiteral("Port:"), ProxyPort);
    Form->addRow(QStringLiteral("Username:"), ProxyUser);
    Form->addRow(QStringLiteral("Password:"), ProxyPassword);
    Form->addRow(QString(), PasswordKeptLbl);
    Form->addRow(DivLine);
    Form->addRow(QStringLiteral("Current Version:"), CurrentVersion);
    Form->addRow(QStringLiteral("WebSite Version:"), WebSiteVersion);
    Form->addRow(QString(), CheckWebsiteBtn);
    Form->addRow(VersionCheckLbl);
    auto* Layout = new QVBoxLayout(Body);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(6);
    // The four check boxes sit above the form, in this order.
    for (QCheckBox* Box : {UpdateCheckCB, RatesDailyCB, UseBrowserCB, UseProxyCB})
        Layout->addWidget(Box);
    Layout->addLayout(Form);
    PlaceBody(Body);

    // The order matters here: the preferences are filled into the controls, the proxy controls are
    // enabled to match, and the keyring note is set. Only then is the result label cleared, so a
    // new page shows no stale check result.
    UpdatePreferences();
    UpdateChanges();
    UpdateProxyDisplay();
    UpdatePasswordKept();
    VersionCheckLbl->clear();
}

void TPrefUpdatesForm::UpdateChanges() {
    // The kept secrets are read before Prefs is copied into the controls below.
    GeneralDM->ReadKeptSecrets();
    const TRevizuPreferences& Prefs = GeneralDM->Preferences;
    CurrentVersion->SetText(ProductTitleWithVersion());
    VersionCheckLbl->clear();
    for (auto [Box, On] :
         {std::pair{UpdateCheckCB, Prefs.UpdateCheck}, std::pair{RatesDailyCB, Prefs.RatesDaily},
          std::pair{UseBrowserCB, Prefs.BrowserDefault}, std::pair{UseProxyCB, Prefs.UseProxy}}) {
        // Blocking each box's signals keeps setChecked from running the toggled handlers, which
        // would write the same value back and update the proxy display once per box. That update
        // is done a single time at the end.
        const QSignalBlocker Blocker(Box);
        Box->setChecked(On);
    }
    RatesAddress->SetText(QString::fromStdString(Prefs.RatesAddress));
    ProxyName->SetText(QString::fromStdString(Prefs.ProxyName));
    ProxyUser->SetText(QString::fromStdString(Prefs.ProxyUser));
    ProxyPassword->SetText(QString::fromStdString(Prefs.ProxyPassword));
    ProxyPort->SetAsInteger(Prefs.ProxyPort);
    UpdateProxyDisplay();
}

void TPrefUpdatesForm::UpdateProxyDisplay() {
    // Example: with the browser box checked, the proxy box and all four proxy edits are disabled
    // whatever the proxy box holds. With it unchecked and the proxy box unchecked, only the proxy
    // box is enabled.
    const bool Explicit = !UseBrowserCB->isChecked();
    UseProxyCB->setEnabled(Explicit);
    const bool Proxy = Explicit && UseProxyCB->isChecked();
    for (QWidget* Edit : {static_cast<QWidget*>(ProxyName), static_cast<QWidget*>(ProxyPort),
                          static_cast<QWidget*>(ProxyUser), static_cast<QWidget*>(ProxyPassword)})
        Edit->setEnabled(Proxy);
}

void TPrefUpdatesForm::UpdatePasswordKept() {
    TRevizuSecretStore* Keyring = GeneralDM->SecretStore();
    // With no secret store, or one that is not available, the note is shown. When a keyring
    // answers, the note is emptied and hidden.
    const bool InKeyring = Keyring != nullptr && Keyring->Available();
    PasswordKeptLbl->setText(
        InKeyring
            ? QString()
            : QStringLiteral("No keyring answers on this desktop: the password is kept in your preferences "
                             "file, which only you can read."));
    PasswordKeptLbl->setVisible(!InKeyring);
}

void TPrefUpdatesForm::UpdateVersionCheckLbl(const TUpdateResult& Result) {
    WebSiteVersion->SetText(Result.WebSiteVersion);
    VersionCheckLbl->setText(Result.Message);
    // The button was disabled when the check started, and this enables it again.
    CheckWebsiteBtn->setEnabled(true);
}

void TPrefUpdatesForm::UpdatePagePreferences() {
    QFont ResultFont = GeneralDM->Font(ResultExtraPoints);
    ResultFont.setBold(true);
    VersionCheckLbl->setFont(ResultFont);
}

void TPrefUpdatesForm::FactoryBtnClick() {
    // Factory and Conservative are the same: browser settings, no weekly check, no daily rates, the bank's
    // address, port 8080; then every
    // control into its preference.
    TRevizuPreferences& Prefs = GeneralDM->Preferences;
    // These setChecked calls are not blocked, so the toggled handlers also run: UseBrowserCB's
    // writes BrowserDefault and updates the proxy display.
    UseBrowserCB->setChecked(true);
    UpdateCheckCB->setChecked(false);
    RatesDailyCB->setChecked(false);
    RatesAddress->SetText(QString());
    ProxyPort->SetAsInteger(FactoryPort);
    // Every control is copied into its preference here, including the ones not reset above. Text
    // still being typed in a proxy edit, whose OnExit has not yet fired, is stored as well.
    Prefs.UpdateCheck = UpdateCheckCB->isChecked();
    Prefs.RatesDaily = RatesDailyCB->isChecked();
    Prefs.RatesAddress = Std(RatesAddress->Text());
    Prefs.BrowserDefault = UseBrowserCB->isChecked();
    Prefs.UseProxy = UseProxyCB->isChecked();
    Prefs.ProxyName = Std(ProxyName->Text());
    Prefs.ProxyUser = Std(ProxyUser->Text());
    Prefs.ProxyPassword = Std(ProxyPassword->Text());
    Prefs.ProxyPort = ProxyPort->AsInteger();
    UpdatePreferences();
    UpdateProxyDisplay();
}

void TPrefUpdatesForm::CheckWebsiteBtnClick() {
    TUpdateCheck& Check = GeneralDM->HttpGet();
    // A click while a check is running does nothing. The button is normally disabled then anyway.
    if (Check.Running())
        return;
    WebSiteVersion->SetText(QString());
    VersionCheckLbl->setText(QStringLiteral("Checking the web site..."));
    CheckWebsiteBtn->setEnabled(false);
    // The check reads the current preferences, so the proxy settings on the page apply to it. Its
    // result arrives through Finished.
    Check.Start(GeneralDM->Preferences);
}

} // namespace revizu
