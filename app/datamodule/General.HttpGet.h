// Downloading one small file over HTTPS, within limits: the program's one HTTP client (the update check's
// version file and any other small download). It asks for the address, follows a few redirects and reads
// the answer through THttpAnswerReader, so the whole exchange (every answer's head and body, redirects
// included) stays within the bytes the caller allows. Plain HTTP is used only on this machine (a test's own
// server), a redirect never leads from HTTPS to anything less safe, and the answer is only ever bytes for
// the caller: nothing downloaded is run or opened.
#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <cstddef>
#include <memory>

class QTcpSocket;

namespace revizu {

class THttpAnswerReader;

struct THttpRequest {
    QUrl Address;
    // DefaultProxy: the desktop's settings (the proxy environment variables, http_proxy, https_proxy,
    // no_proxy); NoProxy; or an HTTP or SOCKS proxy with its user and password.
    QNetworkProxy Proxy{QNetworkProxy::DefaultProxy};
    QByteArray UserAgent;
    int Timeout = 15000;            // milliseconds, for the whole exchange
    std::size_t MaxBytes = 1 << 16; // everything received: every answer's head and body, redirects included
    std::size_t MaxHeadBytes = 8 * 1024; // the status line and header fields of one answer
    int MaxRedirects = 5;
};

enum THttpFailure {
    hfNone,
    hfInsecureAddress,     // neither HTTPS nor this machine, or a redirect from HTTPS to plain HTTP
    hfTooLarge,            // the exchange passed MaxBytes, or a head MaxHeadBytes
    hfTimedOut,            // no whole answer within the time-out
    hfNotReached,          // no network, no such host, or nothing listening
    hfProxyRefused,        // the proxy refused or dropped the connection
    hfProxyNotFound,       // no such proxy host
    hfProxyAuthentication, // the proxy wants a user and password it was not given
    hfProxyTimedOut,       // the proxy did not answer in time
    hfUntrusted,           // the secure connection could not be trusted
    hfTooManyRedirects,    // more redirects than MaxRedirects
    hfNotHttp,             // an answer that is not HTTP
    hfCutShort,            // the connection closed before the answer was whole
    hfHttpStatus,          // the server answered with an error status (Status and Reason say which)
    hfOther,               // anything else: Detail has the system's words
};

struct THttpResult {
    THttpFailure Failure = hfNone;
    int Status = 0;  // of the last answer, 0 when none came
    QString Reason;  // the last answer's reason phrase as plain text
    QByteArray Body; // the final answer's body; empty unless it succeeded
    QUrl Address;    // where the last answer came from
    QString Detail;  // the system's words for a failure without a kind of its own

    bool Ok() const { return Failure == hfNone; }
};

class THttpGet : public QObject {
    Q_OBJECT

public:
    // A reason phrase is shown only this long.
    static constexpr qsizetype MaxReasonLength = 80;

    explicit THttpGet(QObject* Parent = nullptr);
    ~THttpGet() override;

    // HTTPS, or plain HTTP on this machine only.
    static bool UsableAddress(const QUrl& Address);
    // A reason phrase as the user may read it: decoded once (UTF-8 when it is UTF-8, else each byte one
    // Latin-1 letter), control characters as blanks, at most MaxReasonLength characters.
    static QString ReasonText(const QByteArray& Reason);

    bool Running() const { return FRunning; }
    // Starts a download; Finished follows once, from the event loop, even when it cannot start. A download
    // already running is abandoned without its Finished.
    void Start(const THttpRequest& Request);
    // Ends a running download without its Finished.
    void Abort();

Q_SIGNALS:
    void Finished(const THttpResult& Result);

private:
    void Connect();
    void SendRequest();
    void ReadSocket();
    void SocketClosed();
    void SocketFailed();
    void AnswerEnded();
    void FollowRedirect(const QUrl& Next);
    void Fail(THttpFailure Failure, const QString& Detail = {});
    void Finish(THttpResult Result);
    void DropSocket();

    THttpRequest FRequest;
    QUrl FAddress;                  // of the request under way
    QNetworkProxy FProxy;           // the proxy for FAddress
    bool FThroughHttpProxy = false; // plain HTTP asked of an HTTP proxy, not tunnelled through it
    bool FProxyCredentialsSent = false;
    int FRedirects = 0;
    std::size_t FBudget = 0; // bytes the exchange may still receive
    bool FRunning = false;
    int FGeneration = 0; // of the download under way: a queued step of an abandoned one does nothing
    QPointer<QTcpSocket> FSocket;
    std::unique_ptr<THttpAnswerReader> FReader;
    QTimer FTimer;
};

} // namespace revizu
