#pragma once

#include "stubreply.h"
#include "stubrequest.h"

#include <QHash>
#include <QList>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QUrl>

#include <functional>

class QTcpSocket;
class TestCa;

// The stand-in for the catalogue server and the bank-directory provider in
// tests: a small HTTP/1.1 server on 127.0.0.1 that runs on the test's own
// event loop. Over HTTPS it shows a server certificate of a TestCa and accepts
// only clients that show a certificate of the same authority. Each request is
// read whole (Content-Length bodies), recorded, answered from the routes and
// the connection closed. Destroying the server closes every connection, so it
// ends with the test that owns it.
class StubServer : public QTcpServer
{
    Q_OBJECT

public:
    using Handler = std::function<StubReply(const StubRequest&)>;

    // Plain HTTP.
    explicit StubServer(QObject* parent = nullptr);
    // HTTPS with a client certificate required.
    explicit StubServer(const TestCa& ca, QObject* parent = nullptr);
    ~StubServer() override;

    // Listens on 127.0.0.1 at a free port.
    bool start();
    // The server's address for a path, "https" or "http" after the mode.
    QUrl url(const QString& path, const QUrlQuery& query = {}) const;

    // A route answers requests for `path` (and, when given, carrying every
    // item of `required` with the same value). Of several routes that match,
    // the one added last answers, so a test can override a fixture's route.
    // Requests that no route matches get 404.
    void addRoute(const QString& path, const StubReply& reply);
    void addRoute(const QString& path, const QUrlQuery& required, const StubReply& reply);
    void addRoute(const QString& path, Handler handler);
    void addRoute(const QString& path, const QUrlQuery& required, Handler handler);

    // Every request read whole, in order of arrival, routed or not.
    const QList<StubRequest>& requests() const;
    void clearRequests();
    // TLS clients turned away for a missing or foreign client certificate.
    int rejectedHandshakes() const;

signals:
    // A request has been read whole and recorded; it is answered right after.
    void requestReceived();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    struct Route
    {
        QString path;
        QList<QPair<QString, QString>> required;
        Handler handler;
    };
    struct Connection
    {
        QByteArray buffer;
        bool headRead = false;
        bool answered = false;
        qint64 contentLength = 0;
        StubRequest request;
    };

    void watch(QTcpSocket* socket);
    void readFrom(QTcpSocket* socket);
    StubReply replyFor(const StubRequest& request) const;
    void answer(QTcpSocket* socket, const StubReply& reply);
    void drop(QTcpSocket* socket);

    bool tls;
    QSslConfiguration serverConfig;
    QList<Route> routes;
    QList<StubRequest> received;
    QHash<QTcpSocket*, Connection> connections;
    int rejected = 0;
};
