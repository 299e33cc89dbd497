/*
 * Downloads the reference rates through THttpGet and turns every outcome into a
 * TRatesUpdateResult. Start checks the address and hands THttpGet the update check's proxy, user
 * agent and limits. THttpGet's Finished reaches Done, which passes a good body to
 * KeepReferenceRates or words the failure with FailureText. FTimeout, set by Start, lets that
 * wording name the time-out in seconds.
 */
#include "General.RatesUpdate.h"

#include "General.UpdateCheck.h"
#include "QOR.Conversion.Rates.h"
#include "Revizu.Rates.h"

#include <algorithm>
#include <string_view>

namespace revizu {

namespace {

// A result with Kept false and no Rates; RatesFailureMessage frames the reason.
TRatesUpdateResult Failed(const QString& Reason) {
    return {.Message = QString::fromStdString(RatesFailureMessage(Reason.toStdString()))};
}

} // namespace

TRatesUpdate::TRatesUpdate(QObject* Parent) : QObject(Parent), FGet(new THttpGet(this)) {
    connect(FGet, &THttpGet::Finished, this, &TRatesUpdate::Done);
}

// A blank or all-space "Rates Address" falls back to the bank's address.
QUrl TRatesUpdate::AddressOf(const TRevizuPreferences& Prefs) {
    const QString Own = QString::fromStdString(Prefs.RatesAddress).trimmed();
    return QUrl(Own.isEmpty() ? QString::fromLatin1(qor::QORReferenceRatesAddress) : Own);
}

void TRatesUpdate::Start(const TRevizuPreferences& Prefs, const QUrl& Address, int Timeout) {
    // Returns without a Finished of its own; the running download's Finished reports.
    if (Running())
        return;
    if (!THttpGet::UsableAddress(Address)) {
        const TRatesUpdateResult Result = Failed(
            QStringLiteral("The rates address, %1, is not a secure (HTTPS) address, so it is not used.")
                .arg(Address.toDisplayString()));
        // Queued, so even a refused address is reported from the event loop after Start has
        // returned, as a real download would be.
        QMetaObject::invokeMethod(
            this, [this, Result] { Q_EMIT Finished(Result); }, Qt::QueuedConnection);
        return;
    }
    FTimeout = Timeout;
    // MaxBytes is the rates file's own limit, counted over every head and body, redirects
    // included.
    FGet->Start({.Address = Address,
                 .Proxy = TUpdateCheck::ProxyOf(Prefs),
                 .UserAgent = UpdateUserAgent(),
                 .Timeout = Timeout,
                 .MaxBytes = qor::QORMaxRatesFileSize,
                 .MaxHeadBytes = MaxHeadBytes,
                 .MaxRedirects = MaxRedirects});
}

void TRatesUpdate::Done(const THttpResult& Download) {
    if (!Download.Ok()) {
        Q_EMIT Finished(Failed(FailureText(Download)));
        return;
    }
    // Hands over the body without copying it, with this machine's date.
    const TRatesKeeping Keeping = KeepReferenceRates(
        std::string_view(Download.Body.constData(), static_cast<std::size_t>(Download.Body.size())),
        LocalDate());
    Q_EMIT Finished(
        {.Kept = Keeping.Kept, .Rates = Keeping.Rates, .Message = QString::fromStdString(Keeping.Message)});
}

QString TRatesUpdate::FailureText(const THttpResult& Download) const {
    switch (Download.Failure) {
    // hfNone and hfOther fall through to the general sentence with the system's Detail.
    case hfNone:
        break;
    case hfTooLarge:
        return QStringLiteral("The answer is too large to be a reference rates file.");
    case hfTimedOut: {
        // Rounds up to whole seconds, at least one: 15000 gives 15, 1500 gives 2, 0 gives 1
        // ("within a second").
        const int Seconds = std::max(1, (FTimeout + 999) / 1000);
        return Seconds == 1 ? QStringLiteral("The server did not answer within a second.")
                            : QStringLiteral("The server did not answer within %1 seconds.").arg(Seconds);
    }
    case hfInsecureAddress:
        return QStringLiteral("The server sent the download on to an address that is not secure (HTTPS), so "
                              "it was not followed.");
    case hfTooManyRedirects:
        return QStringLiteral("The server sent more than %1 redirects.").arg(MaxRedirects);
    case hfProxyRefused:
        return QStringLiteral("The proxy refused the connection.");
    case hfProxyNotFound:
        return QStringLiteral("The proxy server was not found.");
    case hfProxyAuthentication:
        return QStringLiteral("The proxy did not accept the user name and password.");
    case hfProxyTimedOut:
        return QStringLiteral("The proxy did not answer in time.");
    case hfNotReached:
        return QStringLiteral("The server could not be reached: there is no network connection, or the "
                              "server is not there.");
    case hfUntrusted:
        return QStringLiteral("The server's secure connection could not be trusted.");
    case hfNotHttp:
        return QStringLiteral("The answer is not a web server's answer.");
    case hfCutShort:
        return QStringLiteral("The answer broke off before it was complete.");
    case hfHttpStatus:
        return QStringLiteral("The server answered with an error: %1 %2")
                   .arg(Download.Status)
                   .arg(Download.Reason)
                   .trimmed() +
               u'.';
    case hfOther:
        break;
    }
    return QStringLiteral("The download failed: %1.").arg(Download.Detail);
}

} // namespace revizu
