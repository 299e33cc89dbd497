/*
 * Runs one HTTP GET at a time over a raw socket: TLS for https, and plain TCP only for http to a
 * loopback host. Start queues the work on the event loop. Connect chooses the proxy, opens the
 * socket and sends the request once it is connected or encrypted. Incoming bytes pass through a
 * THttpAnswerReader, and AnswerEnded then retries with proxy credentials, follows a redirect by
 * connecting again, or reports the result. Finish aborts before emitting Finished, and FRunning
 * together with a generation counter makes late socket signals, timer ticks and stale queued calls
 * do nothing. FBudget carries the byte limit across redirects and retries.
 */
#include "General.HttpGet.h"

#include "General.HttpAnswer.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QSslSocket>
#include <QTcpSocket>

namespace revizu {

namespace {

// Bytes taken from the socket at a time; the socket itself buffers no more than this either.
constexpr qint64 ReadChunk = 16 * 1024;

bool IsSecure(const QUrl& Address) {
    return Address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

// Only the name localhost or a numeric loopback address counts; nothing is resolved here, so
// another name that points to loopback does not qualify.
bool IsLoopback(const QUrl& Address) {
    const QString Host = Address.host();
    if (Host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress Numeric(Host);
    return !Numeric.isNull() && Numeric.isLoopback();
}

bool IsRedirect(int Status) {
    // 304 and the other 3xx codes are not followed, and they end as an HTTP status failure.
    return Status == 301 || Status == 302 || Status == 303 || Status == 307 || Status == 308;
}

quint16 PortOf(const QUrl& Address) {
    // An address without a port makes port() return the default: 443 for https and 80 otherwise.
    return static_cast<quint16>(Address.port(IsSecure(Address) ? 443 : 80));
}

// The proxy asked for, or for DefaultProxy the one the desktop's settings name for this address.
QNetworkProxy ProxyFor(const QUrl& Address, const QNetworkProxy& Asked) {
    // An explicit proxy, including NoProxy, is used exactly as given.
    if (Asked.type() != QNetworkProxy::DefaultProxy)
        return Asked;
    const QList<QNetworkProxy> System =
        QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(Address));
    // When the system names no proxy, the connection is made directly.
    return System.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : System.first();
}

// "/path?query" for the server itself; the whole address for an HTTP proxy that fetches it.
QByteArray RequestTarget(const QUrl& Address, bool Absolute) {
    if (Absolute)
        return Address.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment).toEncoded();
    QByteArray Target = Address.path(QUrl::FullyEncoded).toLatin1();
    if (Target.isEmpty())
        Target = "/";
    if (Address.hasQuery())
        Target += '?' + Address.query(QUrl::FullyEncoded).toLatin1();
    return Target;
}

} // namespace

THttpGet::THttpGet(QObject* Parent) : QObject(Parent) {
    FTimer.setSingleShot(true);
    // The timer is started only in Start's queued step, so it limits the whole run, including
    // redirects and proxy retries.
    connect(&FTimer, &QTimer::timeout, this, [this] { Fail(hfTimedOut); });
}

THttpGet::~THttpGet() {
    DropSocket();
}

bool THttpGet::UsableAddress(const QUrl& Address) {
    // Allowed: https to any host, or http only to a loopback host.
    if (!Address.isValid() || Address.host().isEmpty())
        return false;
    return IsSecure(Address) ||
           (Address.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && IsLoopback(Address));
}

QString THttpGet::ReasonText(const QByteArray& Reason) {
    // Bytes that are not valid UTF-8 are read as Latin-1, so every byte still maps to a character.
    QString Text = Reason.isValidUtf8() ? QString::fromUtf8(Reason) : QString::fromLatin1(Reason);
    for (QChar& C : Text) {
        if (C.category() == QChar::Other_Control || C.category() == QChar::Separator_Line ||
            C.category() == QChar::Separator_Paragraph)
            C = QLatin1Char(' ');
    }
    // Collapses runs of whitespace, including the spaces put in for control characters, and trims
    // both ends.
    Text = Text.simplified();
    if (Text.size() > MaxReasonLength)
        Text.truncate(Text.at(MaxReasonLength - 1).isHighSurrogate() ? MaxReasonLength - 1 : MaxReasonLength);
    return Text;
}

void THttpGet::Start(const THttpRequest& Request) {
    // An earlier run is dropped silently, because Abort emits nothing.
    Abort();
    FRequest = Request;
    FAddress = Request.Address;
    FRedirects = 0;
    FBudget = Request.MaxBytes;
    FProxyCredentialsSent = false;
    FRunning = true;
    // Every Start and every Abort increases the generation, so this queued step runs only if
    // neither came in between.
    const int Generation = ++FGeneration;
    // Started from the event loop, so that Finished never comes before Start has returned.
    QMetaObject::invokeMethod(
        this,
        [this, Generation] {
            if (Generation != FGeneration || !FRunning)
                return;
            // The address is checked inside the queued step, so even a rejected address is
            // reported through Finished after Start returns.
            if (!UsableAddress(FAddress)) {
                Fail(hfInsecureAddress);
                return;
            }
            FTimer.start(FRequest.Timeout);
            Connect();
        },
        Qt::QueuedConnection);
}

void THttpGet::Abort() {
    ++FGeneration;
    FTimer.stop();
    DropSocket();
    FReader.reset();
    FRunning = false;
}

void THttpGet::Connect() {
    // Connect is also how a 407 retry or a redirect begins again, so any old socket is dropped
    // first.
    DropSocket();
    FProxy = ProxyFor(FAddress, FRequest.Proxy);
    const bool Secure = IsSecure(FAddress);
    // Plain HTTP goes to an HTTP proxy as a request for the whole address; HTTPS is tunnelled through it.
    FThroughHttpProxy = !Secure && FProxy.type() == QNetworkProxy::HttpProxy;
    QTcpSocket* Socket = Secure ? new QSslSocket(this) : new QTcpSocket(this);
    FSocket = Socket;
    Socket->setReadBufferSize(ReadChunk);
    // A tunnel offers the proxy's user and password itself, once, when the proxy asks for them.
    Socket->setProxy(FThroughHttpProxy ? QNetworkProxy(QNetworkProxy::NoProxy) : FProxy);
    connect(Socket, &QTcpSocket::readyRead, this, &THttpGet::ReadSocket);
    connect(Socket, &QTcpSocket::disconnected, this, &THttpGet::SocketClosed);
    connect(Socket, &QTcpSocket::errorOccurred, this, &THttpGet::SocketFailed);
    // Each connection gets a fresh reader, limited to whatever budget earlier attempts left.
    FReader = std::make_unique<THttpAnswerReader>(FRequest.MaxHeadBytes, FBudget);
    if (Secure) {
        auto* Tls = static_cast<QSslSocket*>(Socket);
        connect(Tls, &QSslSocket::encrypted, this, &THttpGet::SendRequest);
        // Over TLS the request is sent only after the handshake ends (encrypted), not when the TCP
        // connection opens.
        Tls->connectToHostEncrypted(FAddress.host(), PortOf(FAddress));
        return;
    }
    connect(Socket, &QTcpSocket::connected, this, &THttpGet::SendRequest);
    if (FThroughHttpProxy)
        Socket->connectToHost(FProxy.hostName(), FProxy.port());
    else
        Socket->connectToHost(FAddress.host(), PortOf(FAddress));
}

void THttpGet::SendRequest() {
    if (FSocket == nullptr)
        return;
    QByteArray Head = "GET " + RequestTarget(FAddress, FThroughHttpProxy) + " HTTP/1.1\r\n";
    Head +=
        "Host: " + FAddress.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
    if (!FRequest.UserAgent.isEmpty())
        Head += "User-Agent: " + FRequest.UserAgent + "\r\n";
    // The answer as it is stored: a body this client would have to unpack could pass its limit unseen.
    Head += "Accept-Encoding: identity\r\nConnection: close\r\n";
    // Credentials are sent only on the second attempt, after the proxy answered 407; the user and
    // password are joined with a colon and Base64-encoded.
    if (FThroughHttpProxy && FProxyCredentialsSent)
        Head += "Proxy-Authorization: Basic " +
                (FProxy.user() + u':' + FProxy.password()).toUtf8().toBase64() + "\r\n";
    Head += "\r\n";
    FSocket->write(Head);
}

void THttpGet::ReadSocket() {
    // Reading stops once the reader wants no more bytes, so anything after a finished or rejected
    // answer is left unread.
    while (FSocket != nullptr && FReader != nullptr && FReader->Status() == hrsMore &&
           FSocket->bytesAvailable() > 0) {
        const QByteArray Chunk = FSocket->read(ReadChunk);
        FReader->Read(std::string_view(Chunk.constData(), static_cast<std::size_t>(Chunk.size())));
    }
    if (FReader != nullptr && FReader->Status() != hrsMore)
        AnswerEnded();
}

void THttpGet::SocketClosed() {
    // After Finish has run, FRunning is false, so a late close does nothing.
    if (!FRunning || FReader == nullptr)
        return;
    ReadSocket();
    // The reader is told that the stream has ended, and AnswerEnded reports whatever status the
    // reader then holds.
    if (FReader != nullptr && FReader->Status() == hrsMore) {
        FReader->Close();
        AnswerEnded();
    }
}

void THttpGet::SocketFailed() {
    if (!FRunning || FSocket == nullptr)
        return;
    const QAbstractSocket::SocketError Error = FSocket->error();
    switch (Error) {
    // The request sends Connection: close, so a server closing the connection is handled as the
    // end of the stream and not as a failure.
    case QAbstractSocket::RemoteHostClosedError:
        SocketClosed();
        return;
    case QAbstractSocket::HostNotFoundError:
        // Through a plain HTTP proxy the socket connects to the proxy, so a name or refusal
        // failure is the proxy's.
        Fail(FThroughHttpProxy ? hfProxyNotFound : hfNotReached);
        return;
    case QAbstractSocket::ConnectionRefusedError:
        Fail(FThroughHttpProxy ? hfProxyRefused : hfNotReached);
        return;
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::TemporaryError:
        Fail(hfNotReached);
        return;
    case QAbstractSocket::ProxyConnectionRefusedError:
    case QAbstractSocket::ProxyConnectionClosedError:
    case QAbstractSocket::ProxyProtocolError:
        Fail(hfProxyRefused);
        return;
    case QAbstractSocket::ProxyNotFoundError:
        Fail(hfProxyNotFound);
        return;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        Fail(hfProxyAuthentication);
        return;
    case QAbstractSocket::ProxyConnectionTimeoutError:
        Fail(hfProxyTimedOut);
        return;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        // TLS failures carry Qt's error text as the detail.
        Fail(hfUntrusted, FSocket->errorString());
        return;
    default:
        Fail(hfOther, FSocket->errorString());
        return;
    }
}

void THttpGet::AnswerEnded() {
    const THttpAnswerReader& Reader = *FReader;
    // The budget is clamped so it cannot drop below zero; a budget of 1000 with 300 received
    // leaves 700 for a redirect or retry.
    FBudget -= std::min(FBudget, Reader.Received());
    switch (Reader.Status()) {
    case hrsMore:
        return;
    case hrsTooLarge:
        Fail(hfTooLarge);
        return;
    case hrsMalformed:
        Fail(hfNotHttp);
        return;
    case hrsCutShort:
        Fail(hfCutShort);
        return;
    case hrsDone:
        break;
    }
    const THttpHead& Head = Reader.Head();
    if (FThroughHttpProxy && Head.Status == 407) {
        // One retry with credentials is made, and only if a user is set; a second 407 fails.
        if (FProxyCredentialsSent || FProxy.user().isEmpty()) {
            Fail(hfProxyAuthentication);
            return;
        }
        FProxyCredentialsSent = true;
        Connect();
        return;
    }
    if (IsRedirect(Head.Status)) {
        // A redirect without a Location header falls through to the status check and fails as an
        // HTTP status.
        if (const auto Location = Head.Field("Location")) {
            FollowRedirect(FAddress.resolved(
                QUrl::fromEncoded(QByteArray(Location->data(), static_cast<qsizetype>(Location->size())))));
            return;
        }
    }
    if (Head.Status < 200 || Head.Status > 299) {
        Fail(hfHttpStatus);
        return;
    }
    THttpResult Result{.Failure = hfNone,
                       .Status = Head.Status,
                       .Reason = ReasonText(QByteArray::fromStdString(Head.Reason)),
                       .Body = QByteArray::fromStdString(Reader.Body()),
                       .Address = FAddress,
                       .Detail = {}};
    Finish(std::move(Result));
}

void THttpGet::FollowRedirect(const QUrl& Next) {
    // The count is increased before the comparison, so with MaxRedirects 3 the fourth redirect
    // fails.
    if (++FRedirects > FRequest.MaxRedirects) {
        Fail(hfTooManyRedirects);
        return;
    }
    if (!Next.isValid()) {
        Fail(hfNotHttp);
        return;
    }
    // A downgrade from https to http is refused even when the http target is loopback.
    if (!UsableAddress(Next) || (IsSecure(FAddress) && !IsSecure(Next))) {
        Fail(hfInsecureAddress);
        return;
    }
    FAddress = Next;
    Connect();
}

void THttpGet::Fail(THttpFailure Failure, const QString& Detail) {
    // After Finish, later failures from the timer or the socket are ignored.
    if (!FRunning)
        return;
    THttpResult Result{
        .Failure = Failure, .Status = 0, .Reason = {}, .Body = {}, .Address = FAddress, .Detail = Detail};
    // An answer that fails after its head was read still reports that head's status and reason.
    if (FReader != nullptr && FReader->HeadRead()) {
        Result.Status = FReader->Head().Status;
        Result.Reason = ReasonText(QByteArray::fromStdString(FReader->Head().Reason));
    }
    Finish(std::move(Result));
}

void THttpGet::Finish(THttpResult Result) {
    // Abort runs before the signal, so a receiver may call Start again from its slot without the
    // old run getting in the way.
    Abort();
    Q_EMIT Finished(Result);
}

void THttpGet::DropSocket() {
    if (FSocket == nullptr)
        return;
    QTcpSocket* Socket = FSocket;
    FSocket = nullptr;
    // Signals are cut before abort() so that abort's own disconnected or error signals do not come
    // back here; deleteLater is used because this may run inside one of the socket's own signals.
    Socket->disconnect(this);
    Socket->abort();
    Socket->deleteLater();
}

} // namespace revizu
