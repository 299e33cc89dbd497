// A web server on the loopback address for the update check's tests: it records every request head and
// answers each with what the test says (nothing at all for a server that never answers), then closes the
// connection. It serves as a proxy just as well, since it reads the request line as it comes.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>

namespace revizu::test {

// A whole HTTP answer.
inline QByteArray HttpAnswer(int Status, const QByteArray& Reason, const QByteArray& Body,
                             const QByteArray& Headers = {}) {
    return "HTTP/1.1 " + QByteArray::number(Status) + ' ' + Reason + "\r\nContent-Type: text/plain\r\n" +
           "Content-Length: " + QByteArray::number(Body.size()) + "\r\nConnection: close\r\n" + Headers +
           "\r\n" + Body;
}

class TLoopbackServer : public QTcpServer {
public:
    TLoopbackServer() {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* Socket = nextPendingConnection())
                Serve(Socket);
        });
    }

    QUrl Url(const QString& Path = QStringLiteral("/vuvoravoreravu.txt")) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(Path));
    }

    // The answer to a request with this head; empty: no answer, the connection stays open.
    std::function<QByteArray(const QByteArray& Head)> Answer;
    QList<QByteArray> Requests;

private:
    void Serve(QTcpSocket* Socket) {
        Socket->setParent(this);
        auto* Received = new QByteArray;
        connect(Socket, &QObject::destroyed, Socket, [Received] { delete Received; });
        connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket, Received] {
            *Received += Socket->readAll();
            const qsizetype End = Received->indexOf("\r\n\r\n");
            if (End < 0)
                return;
            const QByteArray Head = Received->left(End);
            Received->clear();
            Requests << Head;
            const QByteArray Reply = Answer ? Answer(Head) : QByteArray();
            if (Reply.isEmpty())
                return;
            Socket->write(Reply);
            Socket->disconnectFromHost();
        });
        connect(Socket, &QTcpSocket::disconnected, Socket, &QObject::deleteLater);
    }
};

} // namespace revizu::test
