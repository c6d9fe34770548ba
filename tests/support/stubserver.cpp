#include "stubserver.h"

#include "testca.h"

#include <QDebug>
#include <QSslSocket>

namespace {

const int maxHeadSize = 64 * 1024;
const qint64 maxBodySize = 64 * 1024 * 1024;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    default:
        return "Status";
    }
}

// Reads the request line and the header lines; false when they are malformed.
bool parseHead(const QByteArray& head, StubRequest& request, qint64& contentLength)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
        return false;
    const QUrl target = QUrl::fromEncoded(requestLine[1], QUrl::StrictMode);
    if (!target.isValid() || !requestLine[1].startsWith('/'))
        return false;
    request.method = requestLine[0];
    request.path = target.path(QUrl::FullyDecoded);
    request.query = QUrlQuery(target);

    contentLength = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        if (colon <= 0)
            return false;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
            bool ok = false;
            contentLength = value.toLongLong(&ok);
            if (!ok || contentLength < 0)
                return false;
        }
    }
    return true;
}

} // namespace

StubServer::StubServer(QObject* parent)
    : QTcpServer(parent)
    , tls(false)
{
}

StubServer::StubServer(const TestCa& ca, QObject* parent)
    : QTcpServer(parent)
    , tls(true)
    , serverConfig(ca.serverConfiguration())
{
}

StubServer::~StubServer()
{
    close();
    const QList<QTcpSocket*> open = connections.keys();
    connections.clear();
    for (QTcpSocket* socket : open) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

bool StubServer::start()
{
    return listen(QHostAddress::LocalHost, 0);
}

QUrl StubServer::url(const QString& path, const QUrlQuery& query) const
{
    QUrl u;
    u.setScheme(tls ? QStringLiteral("https") : QStringLiteral("http"));
    u.setHost(QStringLiteral("127.0.0.1"));
    u.setPort(serverPort());
    u.setPath(path);
    if (!query.isEmpty())
        u.setQuery(query);
    return u;
}

void StubServer::addRoute(const QString& path, const StubReply& reply)
{
    addRoute(path, QUrlQuery(), reply);
}

void StubServer::addRoute(const QString& path, const QUrlQuery& required, const StubReply& reply)
{
    addRoute(path, required, [reply](const StubRequest&) { return reply; });
}

void StubServer::addRoute(const QString& path, Handler handler)
{
    addRoute(path, QUrlQuery(), std::move(handler));
}

void StubServer::addRoute(const QString& path, const QUrlQuery& required, Handler handler)
{
    routes.append({path, required.queryItems(QUrl::FullyDecoded), std::move(handler)});
}

const QList<StubRequest>& StubServer::requests() const
{
    return received;
}

void StubServer::clearRequests()
{
    received.clear();
}

int StubServer::rejectedHandshakes() const
{
    return rejected;
}

void StubServer::incomingConnection(qintptr socketDescriptor)
{
    if (!tls) {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(socketDescriptor)) {
            delete socket;
            return;
        }
        watch(socket);
        return;
    }
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    socket->setSslConfiguration(serverConfig);
    // Not ignored: the socket then drops the client, which is the point.
    connect(socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
            [this](const QList<QSslError>& errors) {
                ++rejected;
                qDebug() << "stand-in server turned a client away:" << errors;
            });
    watch(socket);
    socket->startServerEncryption();
}

void StubServer::watch(QTcpSocket* socket)
{
    connections.insert(socket, Connection());
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
    connect(socket, &QTcpSocket::errorOccurred, this,
            [this, socket](QAbstractSocket::SocketError) { drop(socket); });
}

void StubServer::readFrom(QTcpSocket* socket)
{
    auto it = connections.find(socket);
    if (it == connections.end())
        return;
    Connection& c = it.value();
    if (c.answered) {
        socket->readAll();
        return;
    }
    c.buffer += socket->readAll();
    if (!c.headRead) {
        const int end = c.buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (c.buffer.size() > maxHeadSize) {
                c.answered = true;
                answer(socket, StubReply::withStatus(400, "request head too long"));
            }
            return;
        }
        const QByteArray head = c.buffer.left(end);
        c.buffer.remove(0, end + 4);
        c.headRead = true;
        if (!parseHead(head, c.request, c.contentLength)) {
            c.answered = true;
            answer(socket, StubReply::withStatus(400, "malformed request"));
            return;
        }
        // Bodies come with a Content-Length here; a chunked one would be misread.
        if (!c.request.header("Transfer-Encoding").isEmpty()) {
            c.answered = true;
            answer(socket, StubReply::withStatus(501, "chunked bodies are not read"));
            return;
        }
        if (c.contentLength > maxBodySize) {
            c.answered = true;
            answer(socket, StubReply::withStatus(413, "body too large"));
            return;
        }
    }
    if (c.buffer.size() < c.contentLength)
        return;
    c.request.body = c.buffer.left(int(c.contentLength));
    c.buffer.clear();
    c.answered = true;
    const StubRequest request = c.request;
    received.append(request);
    emit requestReceived();
    if (connections.contains(socket))
        answer(socket, replyFor(request));
}

StubReply StubServer::replyFor(const StubRequest& request) const
{
    for (int i = routes.size() - 1; i >= 0; --i) {
        const Route& route = routes[i];
        if (route.path != request.path)
            continue;
        bool matches = true;
        for (const auto& item : route.required) {
            if (!request.query.allQueryItemValues(item.first, QUrl::FullyDecoded)
                     .contains(item.second)) {
                matches = false;
                break;
            }
        }
        if (matches) {
            // A copy, so a handler that adds routes does not pull the list from under us.
            const Handler handler = route.handler;
            return handler(request);
        }
    }
    return StubReply::withStatus(404, "no route for " + request.path.toUtf8());
}

void StubServer::answer(QTcpSocket* socket, const StubReply& reply)
{
    switch (reply.fault) {
    case StubReply::STALL:
        return;
    case StubReply::GARBAGE:
        socket->write(reply.body);
        socket->disconnectFromHost();
        return;
    case StubReply::NONE:
    case StubReply::NO_LENGTH:
    case StubReply::TRUNCATED:
        break;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' '
        + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        out += "Content-Type: " + reply.contentType + "\r\n";
    if (reply.fault != StubReply::NO_LENGTH)
        out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.fault == StubReply::TRUNCATED ? reply.body.left(reply.body.size() / 2)
                                               : reply.body;
    socket->write(out);
    socket->disconnectFromHost();
}

void StubServer::drop(QTcpSocket* socket)
{
    if (connections.remove(socket) == 0)
        return;
    socket->disconnect(this);
    socket->deleteLater();
}
