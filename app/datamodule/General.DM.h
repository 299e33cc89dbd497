// The data module: the one object that holds what the whole application shares from start-up to
// shutdown: the converter, the number formatter, the UI settings of the controls, the calculator, the
// settings store with the preferences, the tool-tip control, the help, the slot of the keyring, the update
// check's HTTP client, the settings of the log's save dialog, and the window style. Reached everywhere as
// GeneralDM.
#pragma once

#include "General.Locations.h"
#include "General.Preferences.h"
#include "Revizu.Look.h"

#include <QColor>
#include <QPalette>
#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace qor {
class TQORCalculator;
class TQORFormatter;
class TQORStoreCtrl;
class TQORUICtrl;
class TQORUnitConversion;
} // namespace qor

namespace revizu {

class THelpCtrl;
class THintCtrl;
class TQuantityReaders;
class TUpdateCheck;

// The save dialog of the conversion log.
struct TSaveDialogSettings {
    QString DefaultSuffix = QStringLiteral("txt");
    QString FileName = QStringLiteral("zoroduvi-var.txt");
    QString Filter = QStringLiteral("Text File (*.txt)");
    QString InitialFolder; // set by the main window: SaveStartFolder()
    bool ConfirmOverwrite = true;
};

class TGeneralDM {
public:
    // Creates the shared components with the application's settings, and the configuration folder when it
    // is missing; the store reads the store file at the first preference load. Sets GeneralDM.
    explicit TGeneralDM(const TRevizuLocations& Locations);
    ~TGeneralDM();
    TGeneralDM(const TGeneralDM&) = delete;
    TGeneralDM& operator=(const TGeneralDM&) = delete;

    qor::TQORUnitConversion& Converter() const { return *FConverter; }
    qor::TQORFormatter& DefFormatter() const { return *FFormatter; }
    qor::TQORUICtrl& DefUICtrl() const { return *FUICtrl; }
    qor::TQORCalculator& QORCalculator() const { return *FCalculator; }
    // The readers of quantities with units over the converter and the calculator, shared by the quick
    // search and the from field; built at first use.
    TQuantityReaders& Quantities();
    qor::TQORStoreCtrl& StoreCtrl() const { return *FStore; }
    THintCtrl& HintCtrl() const { return *FHintCtrl; }
    THelpCtrl& Help() const { return *FHelp; }
    const TRevizuLocations& Locations() const { return FLocations; }

    // The preference variables, read directly by every page.
    TRevizuPreferences Preferences;
    TSaveDialogSettings SaveDialog;
    std::string DownloadFolder; // of the HTTP client: the configuration folder
    std::string CommentAuthor;  // the author of log comments: the configuration name

    TRevizuSecretStore* SecretStore() const { return FSecrets.get(); }
    void SetSecretStore(std::unique_ptr<TRevizuSecretStore> Value);
    // The update check's web request, saving into DownloadFolder.
    TUpdateCheck& HttpGet() const { return *FHttpGet; }

    TPreferenceHolders Holders();
    // Every preference from the store; a store file that exists but cannot be read is reported (the
    // program then runs on defaults and leaves the file alone).
    void LoadPreferences();
    void SavePreferences();
    // The proxy password from the keyring, where the load left it; asked once, by what uses it.
    void ReadKeptSecrets();
    // Puts Pair first among the recent conversions, and into the store at once: Restore on a preference
    // page, which reads the store again, keeps it.
    void UseConversion(const TRecentConversion& Pair);
    // Writes the store file now (once, at shutdown); a failure is reported, never passed over.
    void CloseStore();

    // The palette of "Window Style" for the whole application, over Fusion; then the tool tips, whose
    // colours may be system colours of that palette.
    void UpdateStyle();
    // The pauses and the look of the tool tips, and the "Hint State" switch.
    void UpdateHints();
    // The navigation bar's palette in the current style.
    QPalette BarPalette() const;

    // The colour preferences as the current palette shows them.
    QColor ReadOnlyColor() const;
    QColor FocusColor() const;
    QColor HotColor() const;
    // What the display preferences ask of a window (font, read-only colour, hints).
    TRevizuLook Look() const;
    // The UI font, ExtraPoints larger.
    QFont Font(int ExtraPoints = 0) const { return Look().Font(ExtraPoints); }

    // Tells the user about a fault that needs only an acknowledgement (Text is HTML: outside text must be
    // escaped). By default the warning dialog; OnWarning replaces it (a run without a screen writes to
    // the error stream, a test records it).
    void Warn(const QString& Text);
    std::function<void(const QString& Text)> OnWarning;
    // Tells the user that something was done (a warning dialog under Header; Text is HTML). OnNotice
    // replaces the dialog as OnWarning does.
    void Notify(const QString& Header, const QString& Text);
    std::function<void(const QString& Header, const QString& Text)> OnNotice;

private:
    void ReportStoreError(const std::string& Message);

    TRevizuLocations FLocations;
    std::unique_ptr<qor::TQORFormatter> FFormatter;
    std::unique_ptr<qor::TQORUnitConversion> FConverter;
    std::unique_ptr<qor::TQORUICtrl> FUICtrl;
    std::unique_ptr<qor::TQORCalculator> FCalculator;
    std::unique_ptr<TQuantityReaders> FQuantities;
    std::unique_ptr<qor::TQORStoreCtrl> FStore;
    std::unique_ptr<TRevizuSecretStore> FSecrets;
    std::unique_ptr<TUpdateCheck> FHttpGet;
    std::unique_ptr<THintCtrl> FHintCtrl;
    std::unique_ptr<THelpCtrl> FHelp;
    std::string FReportedStoreError;
    // Why the store file may not be written, told at start-up: the refused write at exit is not told again.
    std::string FToldStoreRefusal;
};

// The data module of the running application, or null before it is created and after it is destroyed.
extern TGeneralDM* GeneralDM;

} // namespace revizu
