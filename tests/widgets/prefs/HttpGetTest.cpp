// The program's HTTP client against servers the test runs on the loopback address: the limits of the whole
// exchange, redirects, answers that end badly, reason phrases as plain text, a secure connection with and
// without a certificate to trust, and a proxy in front of a secure address.
#include "General.HttpGet.h"
#include "LoopbackServer.h"
#include "QtTestSupport.h"

#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>

using namespace revizu;
using namespace revizu::test;

namespace {

// A certificate for 127.0.0.1 and localhost with its key, made for these tests alone (valid to 2126).
constexpr char TestCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBmzCCAUGgAwIBAgIUWLaT2b90dW0RmNMgLhkF40+LcqwwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxMzE2MzUwNFoYDzIxMjYxMTE5
MTYzNTA0WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAS0PQpyv5GkPFARHVJYqbvx9AFcCo4EGKHTTyRNi9DdtvndnwJwFTe/
CHxUzPEP906n2f7+vUVsl7jzOx82Spxto28wbTAdBgNVHQ4EFgQUCYJNZpaR2p5I
HR6PpQPm6cMHTEwwHwYDVR0jBBgwFoAUCYJNZpaR2p5IHR6PpQPm6cMHTEwwDwYD
VR0TAQH/BAUwAwEB/zAaBgNVHREEEzARhwR/AAABgglsb2NhbGhvc3QwCgYIKoZI
zj0EAwIDSAAwRQIhAOY9BxSiQXZ67hlxusgugMtTPKZ6ifFPeqv+IGqugGJXAiA0
DN7iFht7qZcySn0t7Mu2U4UJmqOYL9mEy2dhm8gA+Q==
-----END CERTIFICATE-----
)";
constexpr char TestKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgHEzpijWl8SOkybg8
D1gPeW6NVbj/9tVn//d0gHa6hl2hRANCAAS0PQpyv5GkPFARHVJYqbvx9AFcCo4E
GKHTTyRNi9DdtvndnwJwFTe/CHxUzPEP906n2f7+vUVsl7jzOx82Spxt
-----END PRIVATE KEY-----
)";

QSslCertificate Certificate() {
    return QSslCertificate(QByteArray(TestCertificate), QSsl::Pem);
}

// A secure server on the loopback address that answers every request with Answer.
class TSecureServer : public QSslServer {
public:
    explicit TSecureServer(const QByteArray& Answer) {
        QSslConfiguration Configuration = QSslConfiguration::defaultConfiguration();
        Configuration.setLocalCertificate(Certificate());
        Configuration.setPrivateKey(QSslKey(QByteArray(TestKey), QSsl::Ec, QSsl::Pem));
        setSslConfiguration(Configuration);
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::pendingConnectionAvailable, this, [this, Answer] {
            while (QTcpSocket* Socket = nextPendingConnection()) {
                Socket->setParent(this);
                connect(Socket, &QTcpSocket::readyRead, Socket, [Socket, Answer] {
                    if (Socket->readAll().contains("\r\n\r\n")) {
                        Socket->write(Answer);
                        Socket->disconnectFromHost();
                    }
                });
            }
        });
    }
    QUrl Url() const { return QUrl(QStringLiteral("https://127.0.0.1:%1/v.txt").arg(serverPort())); }
};

// A request with the limits the update check uses, straight to the address unless a proxy is given.
THttpRequest RequestFor(const QUrl& Address,
                        const QNetworkProxy& Proxy = QNetworkProxy(QNetworkProxy::NoProxy)) {
    return {.Address = Address,
            .Proxy = Proxy,
            .UserAgent = "Test/1",
            .Timeout = 10000,
            .MaxBytes = 64 * 1024,
            .MaxHeadBytes = 8 * 1024,
            .MaxRedirects = 5};
}

} // namespace

class HttpGetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void downloadsWithinItsLimits_data();
    void downloadsWithinItsLimits();
    void reasonPhrasesAreReadOnceAsPlainText_data();
    void reasonPhrasesAreReadOnceAsPlainText();
    void aSecureServerIsTrustedOnlyByItsCertificate();
    void aProxyInFrontOfASecureAddressWantsItsPassword();
    void finishedComesOnceAfterStartAndNeverAfterAbort();

private:
    THttpResult Download(const THttpRequest& Request);
};

THttpResult HttpGetTest::Download(const THttpRequest& Request) {
    THttpGet Get;
    QSignalSpy Finished(&Get, &THttpGet::Finished);
    Get.Start(Request);
    if (!Finished.wait(10000))
        return {
            .Failure = hfOther, .Status = 0, .Reason = {}, .Body = {}, .Address = {}, .Detail = "no answer"};
    return Finished.first().first().value<THttpResult>();
}

void HttpGetTest::downloadsWithinItsLimits_data() {
    QTest::addColumn<QByteArray>("First");  // the answer at /v.txt
    QTest::addColumn<QByteArray>("Others"); // the answer anywhere else
    QTest::addColumn<int>("Failure");
    QTest::addColumn<int>("Status");
    QTest::addColumn<QByteArray>("Body");
    const auto Moved = [](const QByteArray& Where, const QByteArray& Body = {}) {
        return HttpAnswer(302, "Found", Body, "Location: " + Where + "\r\n");
    };
    const QByteArray Ok = HttpAnswer(200, "OK", "9.4.2\n");
    QTest::newRow("an answer") << Ok << QByteArray() << int(hfNone) << 200 << QByteArray("9.4.2\n");
    QTest::newRow("chunks") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\n9.4\r\n"
                                          "3\r\n.2\n\r\n0\r\n\r\n")
                            << QByteArray() << int(hfNone) << 200 << QByteArray("9.4.2\n");
    QTest::newRow("a body up to the close") << QByteArray("HTTP/1.0 200 OK\r\n\r\n9.4.2\n") << QByteArray()
                                            << int(hfNone) << 200 << QByteArray("9.4.2\n");
    QTest::newRow("moved here") << Moved("/w.txt") << Ok << int(hfNone) << 200 << QByteArray("9.4.2\n");
    QTest::newRow("moved with a body")
        << Moved("w.txt", "see w.txt") << Ok << int(hfNone) << 200 << QByteArray("9.4.2\n");
    QTest::newRow("an error") << HttpAnswer(404, "Not Found", "gone") << QByteArray() << int(hfHttpStatus)
                              << 404 << QByteArray();
    QTest::newRow("a redirect without an address")
        << HttpAnswer(302, "Found", {}) << QByteArray() << int(hfHttpStatus) << 302 << QByteArray();

    QTest::newRow("a head past the limit")
        << HttpAnswer(200, "OK", "9.4.2\n", "X-Padding: " + QByteArray(9000, 'a') + "\r\n") << QByteArray()
        << int(hfTooLarge) << 0 << QByteArray();
    QTest::newRow("short fields past the head limit together")
        << HttpAnswer(200, "OK", "9.4.2\n",
                      QByteArray("X-Padding: aaaaaaaaaaaaaaaaaaaaaaaa\r\n").repeated(300))
        << QByteArray() << int(hfTooLarge) << 0 << QByteArray();
    QTest::newRow("a body past the limit") << HttpAnswer(200, "OK", QByteArray(70000, '9')) << QByteArray()
                                           << int(hfTooLarge) << 200 << QByteArray();
    QTest::newRow("redirects past the limit together")
        << Moved("/w.txt", QByteArray(40000, ' '))
        << HttpAnswer(200, "OK", "9.4.2\n" + QByteArray(30000, ' ')) << int(hfTooLarge) << 200
        << QByteArray();
    QTest::newRow("a chain of redirects past the limit together")
        << Moved("/w.txt", {}) << Moved("/x.txt", QByteArray(16000, ' ')) << int(hfTooLarge) << 302
        << QByteArray();
    QTest::newRow("a redirect loop") << Moved("/v.txt") << QByteArray() << int(hfTooManyRedirects) << 302
                                     << QByteArray();
    QTest::newRow("a redirect to another machine in plain HTTP")
        << Moved("http://192.0.2.1/v.txt") << QByteArray() << int(hfInsecureAddress) << 302 << QByteArray();
    QTest::newRow("an answer cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n9.4")
                                         << QByteArray() << int(hfCutShort) << 200 << QByteArray();
    QTest::newRow("not http") << QByteArray("220 mail.example ESMTP\r\n") << QByteArray() << int(hfNotHttp)
                              << 0 << QByteArray();
}

void HttpGetTest::downloadsWithinItsLimits() {
    QFETCH(QByteArray, First);
    QFETCH(QByteArray, Others);
    QFETCH(int, Failure);
    QFETCH(int, Status);
    QFETCH(QByteArray, Body);
    TLoopbackServer Server;
    Server.Answer = [&](const QByteArray& Head) { return Head.startsWith("GET /v.txt ") ? First : Others; };
    const THttpResult Result = Download(RequestFor(Server.Url(QStringLiteral("/v.txt"))));
    QCOMPARE(Result.Failure, THttpFailure(Failure));
    QCOMPARE(Result.Status, Status);
    QCOMPARE(Result.Body, Body);
    QVERIFY(!Server.Requests.isEmpty());
    QVERIFY(Server.Requests.size() <= 6);
    QVERIFY(Server.Requests.first().contains("\r\nHost: 127.0.0.1:"));
    QVERIFY(Server.Requests.first().contains("\r\nUser-Agent: Test/1"));
}

void HttpGetTest::reasonPhrasesAreReadOnceAsPlainText_data() {
    QTest::addColumn<QByteArray>("Reason");
    QTest::addColumn<QString>("Text");
    QTest::newRow("ascii") << QByteArray("Not Found") << "Not Found";
    QTest::newRow("a latin-1 byte") << QByteArray("Nicht gefunden \xff")
                                    << QStringLiteral("Nicht gefunden \u00ff");
    QTest::newRow("utf-8") << QByteArray("N\xc3\xa3o encontrado") << QStringLiteral("N\u00e3o encontrado");
    QTest::newRow("control characters") << QByteArray("Bad\x01\x1b[31mRed\r\n") << "Bad [31mRed";
    QTest::newRow("markup stays text") << QByteArray("<b>Gone</b> &amp;") << "<b>Gone</b> &amp;";
    QTest::newRow("long") << QByteArray(200, 'a') << QString(THttpGet::MaxReasonLength, u'a');
    QTest::newRow("not cut inside a letter") << QByteArray(79, 'a') + "\xf0\x9f\x98\x80" << QString(79, u'a');
}

void HttpGetTest::reasonPhrasesAreReadOnceAsPlainText() {
    QFETCH(QByteArray, Reason);
    QFETCH(QString, Text);
    QCOMPARE(THttpGet::ReasonText(Reason), Text);
}

void HttpGetTest::aSecureServerIsTrustedOnlyByItsCertificate() {
    TSecureServer Server(HttpAnswer(200, "OK", "9.4.2\n"));
    const THttpRequest Request = RequestFor(Server.Url());
    QCOMPARE(Download(Request).Failure, hfUntrusted);

    const QSslConfiguration Saved = QSslConfiguration::defaultConfiguration();
    QSslConfiguration Trusting = Saved;
    Trusting.addCaCertificate(Certificate());
    QSslConfiguration::setDefaultConfiguration(Trusting);
    const THttpResult Result = Download(Request);
    QSslConfiguration::setDefaultConfiguration(Saved);
    QCOMPARE(Result.Failure, hfNone);
    QCOMPARE(Result.Body, QByteArray("9.4.2\n"));
}

void HttpGetTest::aProxyInFrontOfASecureAddressWantsItsPassword() {
    TLoopbackServer Proxy;
    Proxy.Answer = [](const QByteArray&) {
        return HttpAnswer(407, "Proxy Authentication Required", {},
                          "Proxy-Authenticate: Basic realm=\"test\"\r\n");
    };
    const QNetworkProxy Through(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), Proxy.serverPort(),
                                QStringLiteral("tester"), QStringLiteral("wrong"));
    const THttpResult Result =
        Download(RequestFor(QUrl(QStringLiteral("https://updates.test/v.txt")), Through));
    QCOMPARE(Result.Failure, hfProxyAuthentication);
    QVERIFY(!Proxy.Requests.isEmpty());
    QVERIFY(Proxy.Requests.first().startsWith("CONNECT updates.test:443 HTTP/1."));
    // The user and password were offered, once, before the proxy's refusal was taken as final.
    QCOMPARE(Proxy.Requests.size(), 2);
    QVERIFY(Proxy.Requests.last().contains("Proxy-Authorization: Basic " +
                                           QByteArray("tester:wrong").toBase64()));
}

void HttpGetTest::finishedComesOnceAfterStartAndNeverAfterAbort() {
    TLoopbackServer Server;
    Server.Answer = [](const QByteArray&) { return HttpAnswer(200, "OK", "9.4.2\n"); };
    THttpGet Get;
    QSignalSpy Finished(&Get, &THttpGet::Finished);
    const THttpRequest Request = RequestFor(Server.Url(QStringLiteral("/v.txt")));
    Get.Start(Request);
    QVERIFY(Get.Running());
    QCOMPARE(Finished.size(), 0);
    Get.Abort();
    QVERIFY(!Get.Running());
    QTest::qWait(100);
    QCOMPARE(Finished.size(), 0);

    Get.Start(RequestFor(QUrl(QStringLiteral("http://192.0.2.1/v.txt"))));
    QCOMPARE(Finished.size(), 0);
    QVERIFY(Finished.wait(10000));
    QCOMPARE(Finished.first().first().value<THttpResult>().Failure, hfInsecureAddress);
    Get.Start(Request);
    QVERIFY(Finished.wait(10000));
    QCOMPARE(Finished.size(), 2);
    QCOMPARE(Finished.last().first().value<THttpResult>().Failure, hfNone);
}

REVIZU_TEST_CLASS(HttpGetTest);
#include "HttpGetTest.moc"
