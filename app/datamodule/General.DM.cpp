/*
 * Builds and owns the components the whole program shares, wires them to the settings store, and
 * turns store faults into warnings that are each shown once. The constructor creates the
 * components and registers the object as GeneralDM; LoadPreferences fills them from the store, and
 * SavePreferences and CloseStore write them back. Colours and the tool-tip look are read through
 * the current application palette, so UpdateStyle must run before they are taken. Warnings go to
 * OnWarning or OnNotice when set, otherwise to a dialog in the look the preferences ask for.
 */
#include "General.DM.h"

#include "General.Components.h"
#include "General.Help.h"
#include "General.Hints.h"
#include "General.QuickFind.h"
#include "General.Style.h"
#include "General.UpdateCheck.h"
#include "QOR.Conversion.Components.h"
#include "QOR.Conversion.Currency.h"
#include "QOR.Formatters.Components.h"
#include "QOR.VCL.Calculators.h"
#include "QOR.VCL.Edits.Palette.h"
#include "QOR.VCL.StoreCtrls.h"
#include "QOR.VCL.UICtrls.h"
#include "Revizu.MsgDlg.h"
#include "Revizu.Rates.h"

#include <QApplication>
#include <QTimer>

#include <iostream>

namespace revizu {

TGeneralDM* GeneralDM = nullptr;

namespace {

QString FromStd(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

TGeneralDM::TGeneralDM(const TRevizuLocations& Locations)
    : FLocations(Locations), FFormatter(std::make_unique<qor::TQORFormatter>()),
      FConverter(std::make_unique<qor::TQORUnitConversion>()), FUICtrl(std::make_unique<qor::TQORUICtrl>()),
      FCalculator(std::make_unique<qor::TQORCalculator>()), FStore(std::make_unique<qor::TQORStoreCtrl>()) {
    // The holders passed here carry a null Secrets, since the keyring slot is set only later by
    // SetSecretStore.
    SetUpSharedComponents(Holders());
    // The kept exchange rates are read by the first currency conversion, not at start-up; a kept file that
    // cannot be used counts as none.
    qor::QORCurrencyConversion(*FConverter).SetRatesLoader([] { return LoadCachedRates().Rates; });
    CreateConfigFolder(FLocations);
    FStore->SetIniFile(FLocations.StoreFile);
    FStore->OnWriteError = [this](qor::TObject*, const std::string& Message) { ReportStoreError(Message); };
    DownloadFolder = FLocations.ConfigFolder;
    FHttpGet = std::make_unique<TUpdateCheck>(QString::fromStdString(DownloadFolder));
    CommentAuthor = FLocations.ConfigName;

    // The application owns the style; the palettes of the window styles go over it.
    QApplication::setStyle(new TRevizuStyle);
    FHintCtrl = std::make_unique<THintCtrl>();
    FHelp = std::make_unique<THelpCtrl>();
    // Set last, so that GeneralDM does not lead to this object before its members exist.
    GeneralDM = this;
}

TQuantityReaders& TGeneralDM::Quantities() {
    if (FQuantities == nullptr)
        FQuantities = std::make_unique<TQuantityReaders>(*FConverter, *FCalculator);
    return *FQuantities;
}

TGeneralDM::~TGeneralDM() {
    // Cleared only when it points here, so a data module registered later stays registered.
    if (GeneralDM == this)
        GeneralDM = nullptr;
    // The store goes before the components it was loading into; a write failure it meets now reaches
    // ReportStoreError.
    FStore.reset();
}

void TGeneralDM::SetSecretStore(std::unique_ptr<TRevizuSecretStore> Value) {
    FSecrets = std::move(Value);
}

TPreferenceHolders TGeneralDM::Holders() {
    return {.Values = &Preferences,
            .Store = FStore.get(),
            .Converter = FConverter.get(),
            .Formatter = FFormatter.get(),
            .UICtrl = FUICtrl.get(),
            .Calculator = FCalculator.get(),
            .Secrets = FSecrets.get()};
}

void TGeneralDM::LoadPreferences() {
    revizu::LoadPreferences(Holders());
    const QString File = HtmlEscaped(FromStd(FLocations.StoreFile));
    QString Text;
    // Only one fault is told, in this order: a file that cannot be used, one set aside as
    // unreadable, then one that cannot be written.
    if (!FStore->LoadError().empty()) {
        Text =
            QStringLiteral(
                "The preferences file<br>%1<br>cannot be used: %2.<br><br>The program runs with its default "
                "preferences and leaves that file as it is, so changes made now will not be kept.")
                .arg(File, HtmlEscaped(FromStd(FStore->LoadError())));
    } else if (!FStore->SetAsideFile().empty()) {
        Text = QStringLiteral(
                   "The preferences file<br>%1<br>held nothing the program could read, so it starts with "
                   "its default preferences.<br><br>That file is kept, as<br>%2")
                   .arg(File, HtmlEscaped(FromStd(FStore->SetAsideFile())));
    } else if (const std::string Refusal = FStore->WriteRefusal(); !Refusal.empty()) {
        Text = QStringLiteral(
                   "The preferences file<br>%1<br>cannot be written: %2.<br><br>Your preferences are read "
                   "from it and it is left as it is, so changes made now will not be kept.")
                   .arg(File, HtmlEscaped(FromStd(Refusal)));
        // Kept so that ReportStoreError stays quiet when the same refusal comes back inside a
        // write failure at exit.
        FToldStoreRefusal = Refusal;
    }
    if (Text.isEmpty())
        return;
    // Once the window in front has come up, rather than before anything is on screen.
    QTimer::singleShot(0, qApp, [Text] {
        // The data module may be gone by the time the queued warning runs.
        if (GeneralDM != nullptr)
            GeneralDM->Warn(Text);
    });
}

void TGeneralDM::SavePreferences() {
    revizu::SavePreferences(Holders());
}

void TGeneralDM::ReadKeptSecrets() {
    revizu::ReadKeptSecrets(Holders());
}

void TGeneralDM::UseConversion(const TRecentConversion& Pair) {
    Preferences.Recents.Use(Pair);
    SaveRecentConversions(Holders());
}

void TGeneralDM::CloseStore() {
    try {
        // A failure thrown while closing is reported in the same way as a write error the store
        // signals itself.
        FStore->ForceCloseStorage();
    } catch (const std::exception& Error) {
        ReportStoreError(Error.what());
    }
}

// For example, with "read-only file system" told at start, any failure message containing those
// words is dropped; a new message replaces the remembered one, so faults that alternate are each
// told again.
void TGeneralDM::ReportStoreError(const std::string& Message) {
    // The store tries again when it is destroyed; the user hears of one fault once.
    if (Message == FReportedStoreError ||
        (!FToldStoreRefusal.empty() && Message.find(FToldStoreRefusal) != std::string::npos))
        return;
    FReportedStoreError = Message;
    // With no application object no dialog can be shown, so the message goes to the error stream.
    if (QApplication::instance() == nullptr) {
        std::cerr << "Your preferences could not be saved: " << Message << '\n';
        return;
    }
    Warn(QStringLiteral("Your preferences could not be saved.<br>%1").arg(HtmlEscaped(FromStd(Message))));
}

void TGeneralDM::UpdateStyle() {
    // The palette is set before UpdateHints, which resolves the tool tips' system colour codes
    // against it.
    QApplication::setPalette(StylePalette(ChosenStyle(Preferences.WindowStyle)));
    UpdateHints();
}

void TGeneralDM::UpdateHints() {
    const QPalette Palette = QApplication::palette();
    const TToolTipLook& Look = Preferences.ToolTip;
    // Any non-zero Hint State turns tool tips on.
    FHintCtrl->SetEnabled(Preferences.HintState != 0);
    FHintCtrl->SetPauses(Preferences.HintPause, Preferences.HintHidePause, Preferences.HintShortPause);
    FHintCtrl->SetLook(qor::QORQColor(Look.Color, Palette), qor::QORQColor(Look.FontColor, Palette),
                       FromStd(Look.Font), Look.FontSize);
}

QPalette TGeneralDM::BarPalette() const {
    return revizu::BarPalette(ChosenStyle(Preferences.WindowStyle));
}

QColor TGeneralDM::ReadOnlyColor() const {
    // These follow the current application palette, so a colour stored as a system colour changes
    // with the window style.
    return qor::QORFieldColor(FUICtrl->ColorSettings()->ReadOnlyColor(), QApplication::palette());
}

QColor TGeneralDM::FocusColor() const {
    return qor::QORFieldColor(FUICtrl->ColorSettings()->FocusColor(), QApplication::palette());
}

QColor TGeneralDM::HotColor() const {
    return qor::QORFieldColor(FUICtrl->ColorSettings()->HotColor(), QApplication::palette());
}

TRevizuLook TGeneralDM::Look() const {
    return {.FontName = FromStd(Preferences.Font),
            .FontSize = Preferences.FontSize,
            .ReadOnlyColor = ReadOnlyColor(),
            .ShowHints = Preferences.HintState != 0};
}

void TGeneralDM::Warn(const QString& Text) {
    // A set callback takes the place of the dialog; the dialog is not shown as well.
    if (OnWarning) {
        OnWarning(Text);
        return;
    }
    ShowWarningMessage(Text, Look());
}

void TGeneralDM::Notify(const QString& Header, const QString& Text) {
    if (OnNotice) {
        OnNotice(Header, Text);
        return;
    }
    ShowWarningMessage(Header, Text, Look());
}

} // namespace revizu
