/*
 * Runs the update check. Start hands the build's address, the proxy the preferences ask for and
 * the size and redirect caps to THttpGet. Every finished download becomes one TUpdateResult:
 * ResultOfAnswer handles an answer and ResultOfFailure handles the kind of failure. An answer is
 * first kept as the version file in the download folder, and only then is its version compared
 * with the program's own. StartWeeklyUpdateCheck runs a check from the preferences, records the
 * date only when a version was read, and tells the user only of a newer one.
 */
#include "General.UpdateCheck.h"

#include "General.DM.h"
#include "General.UpdateRules.h"
#include "Revizu.MsgDlg.h"
#include "Revizu.Product.h"

#include <QDate>
#include <QDir>
#include <QSaveFile>

#include <algorithm>

#ifndef REVIZU_UPDATE_URL
// With no address given at build time, the address is empty and Start reports usNoAddress without
// downloading anything.
#define REVIZU_UPDATE_URL ""
#endif

namespace revizu {

namespace {

// A product version that does not parse compares as a default-constructed version.
TRevizuVersion OwnVersion() {
    return ParseVersion(ProductVersion).value_or(TRevizuVersion{});
}

TUpdateResult Failed(const QString& Message) {
    return {.Status = usFailed, .WebSiteVersion = {}, .Message = Message};
}

} // namespace

QByteArray UpdateUserAgent() {
    return QByteArray("RidezuriRor/") + ProductVersion;
}

// usFailed falls through to the general sentence.
QString UpdateMessage(TUpdateStatus Status, const QString& WebSiteVersion) {
    switch (Status) {
    case usNewer:
        return QStringLiteral("A newer version, %1, is available on the web site.").arg(WebSiteVersion);
    case usSame:
        return QStringLiteral("You have the latest version.");
    case usOlder:
        return QStringLiteral("This version is newer than the one on the web site (%1).").arg(WebSiteVersion);
    case usNoAddress:
        return QStringLiteral("This build has no update address, so it cannot look for a newer version.");
    case usFailed:
        break;
    }
    return QStringLiteral("The check failed.");
}

// The lambda connected here is the only path from a finished download to Finished, so each
// download yields exactly one result.
TUpdateCheck::TUpdateCheck(const QString& DownloadFolder, QObject* Parent)
    : QObject(Parent), FDownloadFolder(DownloadFolder), FAddress(BuildAddress()), FGet(new THttpGet(this)) {
    connect(FGet, &THttpGet::Finished, this, [this](const THttpResult& Result) {
        Q_EMIT Finished(Result.Ok() ? ResultOfAnswer(Result.Body) : ResultOfFailure(Result));
    });
}

TUpdateCheck::~TUpdateCheck() = default;

QUrl TUpdateCheck::BuildAddress() {
    return QUrl(QString::fromUtf8(REVIZU_UPDATE_URL));
}

// Browser Default takes precedence over UseProxy: with both set, the system's proxy configuration
// is used.
QNetworkProxy TUpdateCheck::ProxyOf(const TRevizuPreferences& Prefs) {
    if (Prefs.BrowserDefault)
        return QNetworkProxy(QNetworkProxy::DefaultProxy);
    if (!Prefs.UseProxy)
        return QNetworkProxy(QNetworkProxy::NoProxy);
    return QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(Prefs.ProxyName),
                         static_cast<quint16>(Prefs.ProxyPort), QString::fromStdString(Prefs.ProxyUser),
                         QString::fromStdString(Prefs.ProxyPassword));
}

void TUpdateCheck::Start(const TRevizuPreferences& Prefs) {
    // A call while a check runs is ignored. The running check's Finished is the one its caller
    // then receives.
    if (Running())
        return;
    // An address that is set but rejected by THttpGet::UsableAddress gets the message about HTTPS
    // rather than the no-address one.
    if (FAddress.isEmpty() || !THttpGet::UsableAddress(FAddress)) {
        const TUpdateResult Result{
            .Status = usNoAddress,
            .WebSiteVersion = {},
            .Message = FAddress.isEmpty() ? UpdateMessage(usNoAddress, {})
                                          : QStringLiteral("The update address of this build is not a "
                                                           "secure (HTTPS) address, so it is not used.")};
        // Queued, so Finished reaches connections made right after Start returns, just as a real
        // download would.
        QMetaObject::invokeMethod(
            this, [this, Result] { Q_EMIT Finished(Result); }, Qt::QueuedConnection);
        return;
    }
    FGet->Start({.Address = FAddress,
                 .Proxy = ProxyOf(Prefs),
                 .UserAgent = UpdateUserAgent(),
                 .Timeout = FTimeout,
                 .MaxBytes = MaxVersionFileSize,
                 .MaxHeadBytes = MaxVersionFileHeadSize,
                 .MaxRedirects = MaxVersionFileRedirects});
}

// The answer is kept before it is parsed, so even an answer that is no version number is on disk
// afterwards.
TUpdateResult TUpdateCheck::ResultOfAnswer(const QByteArray& Answer) const {
    KeepAnswer(Answer);
    const std::optional<TRevizuVersion> Version =
        VersionOfAnswer(std::string_view(Answer.constData(), static_cast<size_t>(Answer.size())));
    if (!Version)
        return Failed(QStringLiteral("The web site's answer is not a version number."));
    const QString Text = QString::fromStdString(Version->Text());
    const std::strong_ordering Order = *Version <=> OwnVersion();
    // A web-site version above the program's own gives usNewer, one below gives usOlder, and an
    // equal one gives usSame.
    const TUpdateStatus Status = Order > 0 ? usNewer : Order < 0 ? usOlder : usSame;
    return {.Status = Status, .WebSiteVersion = Text, .Message = UpdateMessage(Status, Text)};
}

TUpdateResult TUpdateCheck::ResultOfFailure(const THttpResult& Download) const {
    // hfNone and hfOther have no sentence of their own and end with the download's Detail text.
    switch (Download.Failure) {
    case hfNone:
        break;
    case hfTooLarge:
        return Failed(QStringLiteral("The web site's answer is too large to be a version file."));
    case hfTimedOut: {
        // Rounds up to whole seconds with at least one: 15000 ms gives 15, 1500 gives 2, and 0
        // gives 1, which takes the singular wording.
        const int Seconds = std::max(1, (FTimeout + 999) / 1000);
        return Failed(Seconds == 1
                          ? QStringLiteral("The web site did not answer within a second.")
                          : QStringLiteral("The web site did not answer within %1 seconds.").arg(Seconds));
    }
    case hfInsecureAddress:
        return Failed(QStringLiteral("The web site sent the check on to an address that is not secure "
                                     "(HTTPS), so it was not followed."));
    case hfTooManyRedirects:
        return Failed(QStringLiteral("The web site sent the check on too many times."));
    case hfProxyRefused:
        return Failed(QStringLiteral("The proxy refused the connection."));
    case hfProxyNotFound:
        return Failed(QStringLiteral("The proxy server was not found."));
    case hfProxyAuthentication:
        return Failed(QStringLiteral("The proxy did not accept the user name and password."));
    case hfProxyTimedOut:
        return Failed(QStringLiteral("The proxy did not answer in time."));
    case hfNotReached:
        return Failed(QStringLiteral("The web site could not be reached: there is no network connection, "
                                     "or the server is not there."));
    case hfUntrusted:
        return Failed(QStringLiteral("The web site's secure connection could not be trusted."));
    case hfNotHttp:
        return Failed(QStringLiteral("The web site's answer is not a web server's answer."));
    case hfCutShort:
        return Failed(QStringLiteral("The web site's answer broke off before it was complete."));
    case hfHttpStatus:
        // When Reason is empty, trimmed drops the trailing space before the full stop is added, so
        // a 404 with no reason reads "...an error: 404.".
        return Failed(QStringLiteral("The web site answered with an error: %1 %2")
                          .arg(Download.Status)
                          .arg(Download.Reason)
                          .trimmed() +
                      u'.');
    case hfOther:
        break;
    }
    return Failed(QStringLiteral("The check failed: %1.").arg(Download.Detail));
}

// Nothing is kept without a folder, and a file that cannot be opened is skipped silently.
// QSaveFile replaces the version file only on commit, so a failed write leaves the earlier copy in
// place.
void TUpdateCheck::KeepAnswer(const QByteArray& Answer) const {
    if (FDownloadFolder.isEmpty())
        return;
    QSaveFile File(QDir(FDownloadFolder).filePath(QString::fromLatin1(VersionFileName)));
    if (!File.open(QIODevice::WriteOnly))
        return;
    // Read only by the user, like the store beside it.
    File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    File.write(Answer);
    File.commit();
}

TRevizuDate LocalToday() {
    const QDate Today = QDate::currentDate();
    return TRevizuDate(std::chrono::year{Today.year()},
                       std::chrono::month{static_cast<unsigned>(Today.month())},
                       std::chrono::day{static_cast<unsigned>(Today.day())});
}

// False when no check is due or one is already running.
bool StartWeeklyUpdateCheck(const TRevizuDate& Today) {
    TRevizuPreferences& Prefs = GeneralDM->Preferences;
    TUpdateCheck& Check = GeneralDM->HttpGet();
    if (!UpdateCheckDue(Prefs.UpdateCheck, Prefs.LastUpdate, Today) || Check.Running())
        return false;
    // Context carries the connection, and its deletion after the first Finished disconnects the
    // lambda, so a later check started elsewhere does not write Last Update or notify again.
    auto* Context = new QObject(&Check);
    QObject::connect(&Check, &TUpdateCheck::Finished, Context, [Context, Today](const TUpdateResult& Result) {
        Context->deleteLater();
        // GeneralDM may be gone when the answer arrives. A failed check leaves Last Update alone,
        // so the check is due again next time.
        if (GeneralDM == nullptr || !Result.Answered())
            return;
        GeneralDM->Preferences.LastUpdate = Today;
        if (Result.Status == usNewer)
            GeneralDM->Notify(QStringLiteral("Information"), HtmlEscaped(Result.Message));
    });
    // The kept secrets hold the proxy's password, and they are read only when an explicit proxy
    // will be used.
    if (Prefs.UseProxy && !Prefs.BrowserDefault)
        GeneralDM->ReadKeptSecrets();
    Check.Start(Prefs);
    return true;
}

} // namespace revizu
