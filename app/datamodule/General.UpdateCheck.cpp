#include "General.UpdateCheck.h"

#include "General.DM.h"
#include "General.UpdateRules.h"
#include "Revizu.MsgDlg.h"
#include "Revizu.Product.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

#include <algorithm>

#ifndef REVIZU_UPDATE_URL
#define REVIZU_UPDATE_URL ""
#endif

namespace revizu {

namespace {

// A server's reason phrase is shown only this long.
constexpr qsizetype MaxReasonLength = 80;

bool IsLoopback(const QUrl& Address) {
    const QString Host = Address.host();
    if (Host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress Numeric(Host);
    return !Numeric.isNull() && Numeric.isLoopback();
}

// HTTPS, or plain HTTP on this machine only (a test's own server).
bool UsableAddress(const QUrl& Address) {
    if (!Address.isValid() || Address.host().isEmpty())
        return false;
    const QString Scheme = Address.scheme().toLower();
    return Scheme == QLatin1String("https") || (Scheme == QLatin1String("http") && IsLoopback(Address));
}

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

TUpdateCheck::TUpdateCheck(const QString& DownloadFolder, QObject* Parent)
    : QObject(Parent), FDownloadFolder(DownloadFolder), FAddress(BuildAddress()),
      FManager(new QNetworkAccessManager(this)) {
    FTimer.setSingleShot(true);
    connect(&FTimer, &QTimer::timeout, this, &TUpdateCheck::TimedOut);
}

TUpdateCheck::~TUpdateCheck() {
    if (FReply != nullptr) {
        FReply->disconnect(this);
        FReply->abort();
    }
}

QUrl TUpdateCheck::BuildAddress() {
    return QUrl(QString::fromUtf8(REVIZU_UPDATE_URL));
}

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
    if (Running())
        return;
    if (FAddress.isEmpty() || !UsableAddress(FAddress)) {
        const TUpdateResult Result{
            .Status = usNoAddress,
            .WebSiteVersion = {},
            .Message = FAddress.isEmpty() ? UpdateMessage(usNoAddress, {})
                                          : QStringLiteral("The update address of this build is not a "
                                                           "secure (HTTPS) address, so it is not used.")};
        QMetaObject::invokeMethod(
            this, [this, Result] { Q_EMIT Finished(Result); }, Qt::QueuedConnection);
        return;
    }
    const QNetworkProxy Proxy = ProxyOf(Prefs);
    // "Browser Default": the desktop's proxy settings, which here are the proxy environment variables.
    QNetworkProxyFactory::setUseSystemConfiguration(Proxy.type() == QNetworkProxy::DefaultProxy);
    FManager->setProxy(Proxy);
    QNetworkRequest Request(FAddress);
    Request.setHeader(QNetworkRequest::UserAgentHeader, UpdateUserAgent());
    Request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    Request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    FAnswer.clear();
    FTooLarge = false;
    FTimedOut = false;
    FReply = FManager->get(Request);
    connect(FReply, &QNetworkReply::readyRead, this, &TUpdateCheck::ReadAnswer);
    connect(FReply, &QNetworkReply::finished, this, &TUpdateCheck::ReplyFinished);
    FTimer.start(FTimeout);
}

void TUpdateCheck::ReadAnswer() {
    if (FReply == nullptr || FTooLarge)
        return;
    const qint64 Room = static_cast<qint64>(MaxVersionFileSize) - FAnswer.size();
    FAnswer += FReply->read(Room + 1);
    if (FAnswer.size() > static_cast<qsizetype>(MaxVersionFileSize)) {
        FTooLarge = true;
        FAnswer.clear();
        FReply->abort();
    }
}

void TUpdateCheck::TimedOut() {
    if (FReply == nullptr)
        return;
    FTimedOut = true;
    FReply->abort();
}

void TUpdateCheck::ReplyFinished() {
    FTimer.stop();
    ReadAnswer();
    const bool Error = FReply->error() != QNetworkReply::NoError;
    const TUpdateResult Result = FTooLarge || FTimedOut || Error ? ResultOfError() : ResultOfAnswer();
    Finish(Result);
}

void TUpdateCheck::Finish(const TUpdateResult& Result) {
    if (FReply != nullptr) {
        FReply->deleteLater();
        FReply = nullptr;
    }
    Q_EMIT Finished(Result);
}

TUpdateResult TUpdateCheck::ResultOfAnswer() const {
    KeepAnswer();
    const std::optional<TRevizuVersion> Version =
        VersionOfAnswer(std::string_view(FAnswer.constData(), static_cast<size_t>(FAnswer.size())));
    if (!Version)
        return Failed(QStringLiteral("The web site's answer is not a version number."));
    const QString Text = QString::fromStdString(Version->Text());
    const std::strong_ordering Order = *Version <=> OwnVersion();
    const TUpdateStatus Status = Order > 0 ? usNewer : Order < 0 ? usOlder : usSame;
    return {.Status = Status, .WebSiteVersion = Text, .Message = UpdateMessage(Status, Text)};
}

TUpdateResult TUpdateCheck::ResultOfError() const {
    if (FTooLarge)
        return Failed(QStringLiteral("The web site's answer is too large to be a version file."));
    if (FTimedOut) {
        const int Seconds = std::max(1, (FTimeout + 999) / 1000);
        return Failed(Seconds == 1
                          ? QStringLiteral("The web site did not answer within a second.")
                          : QStringLiteral("The web site did not answer within %1 seconds.").arg(Seconds));
    }
    switch (FReply->error()) {
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return Failed(QStringLiteral("The proxy refused the connection."));
    case QNetworkReply::ProxyNotFoundError:
        return Failed(QStringLiteral("The proxy server was not found."));
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return Failed(QStringLiteral("The proxy did not accept the user name and password."));
    case QNetworkReply::ProxyTimeoutError:
        return Failed(QStringLiteral("The proxy did not answer in time."));
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
        return Failed(QStringLiteral("The web site could not be reached: there is no network connection, or "
                                     "the server is not there."));
    case QNetworkReply::SslHandshakeFailedError:
        return Failed(QStringLiteral("The web site's secure connection could not be trusted."));
    default:
        break;
    }
    const int Status = FReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (Status >= 400) {
        const QString Reason =
            QString::fromLatin1(FReply->attribute(QNetworkRequest::HttpReasonPhraseAttribute)
                                    .toByteArray()
                                    .left(MaxReasonLength));
        return Failed(
            QStringLiteral("The web site answered with an error: %1 %2.").arg(Status).arg(Reason).trimmed());
    }
    return Failed(QStringLiteral("The check failed: %1.").arg(FReply->errorString()));
}

void TUpdateCheck::KeepAnswer() const {
    if (FDownloadFolder.isEmpty())
        return;
    QSaveFile File(QDir(FDownloadFolder).filePath(QString::fromLatin1(VersionFileName)));
    if (!File.open(QIODevice::WriteOnly))
        return;
    // Read only by the user, like the store beside it.
    File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    File.write(FAnswer);
    File.commit();
}

TRevizuDate LocalToday() {
    const QDate Today = QDate::currentDate();
    return TRevizuDate(std::chrono::year{Today.year()},
                       std::chrono::month{static_cast<unsigned>(Today.month())},
                       std::chrono::day{static_cast<unsigned>(Today.day())});
}

bool StartWeeklyUpdateCheck(const TRevizuDate& Today) {
    TRevizuPreferences& Prefs = GeneralDM->Preferences;
    TUpdateCheck& Check = GeneralDM->HttpGet();
    if (!UpdateCheckDue(Prefs.UpdateCheck, Prefs.LastUpdate, Today) || Check.Running())
        return false;
    auto* Context = new QObject(&Check);
    QObject::connect(&Check, &TUpdateCheck::Finished, Context, [Context, Today](const TUpdateResult& Result) {
        Context->deleteLater();
        if (GeneralDM == nullptr || !Result.Answered())
            return;
        GeneralDM->Preferences.LastUpdate = Today;
        if (Result.Status == usNewer)
            GeneralDM->Notify(QStringLiteral("Information"), HtmlEscaped(Result.Message));
    });
    if (Prefs.UseProxy && !Prefs.BrowserDefault)
        GeneralDM->ReadKeptSecrets();
    Check.Start(Prefs);
    return true;
}

} // namespace revizu
