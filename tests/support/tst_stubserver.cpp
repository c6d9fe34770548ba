#include "stubserver.h"
#include "testca.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(StubReply)

namespace {

const int replyWaitMs = 10000;

// A client of its own per test, never through a proxy: the traffic stays on 127.0.0.1.
class Client
{
public:
    Client() { manager.setProxy(QNetworkProxy::NoProxy); }

    QNetworkReply* get(const QUrl& url, const QSslConfiguration& tls = {})
    {
        return manager.get(request(url, tls));
    }

    // Waits a bounded time; false when the reply did not finish in it.
    static bool finish(QNetworkReply* reply, int ms = replyWaitMs)
    {
        if (reply->isFinished())
            return true;
        QSignalSpy finished(reply, &QNetworkReply::finished);
        return finished.wait(ms);
    }

    static QNetworkRequest request(const QUrl& url, const QSslConfiguration& tls)
    {
        QNetworkRequest req(url);
        if (!tls.isNull())
            req.setSslConfiguration(tls);
        return req;
    }

    QNetworkAccessManager manager;
};

const TestCa& sharedCa()
{
    QString error;
    const TestCa& ca = TestCa::shared(&error);
    if (!ca.isValid())
        qWarning() << "no test authority:" << error;
    return ca;
}

int statusOf(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

class TestStubServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void routes_data();
    void routes();
    void httpsRequestIsRecorded();
    void tlsRefusals_data();
    void tlsRefusals();
    void faults_data();
    void faults();
    void credentialsFileAuthenticates();

private:
    // An authority the stand-in server knows nothing of.
    TestCa foreign;
};

void TestStubServer::initTestCase()
{
    qRegisterMetaType<QNetworkReply*>();
    qRegisterMetaType<QList<QSslError>>();
    QString error;
    QVERIFY2(TestCa::shared(&error).isValid(), qPrintable(error));
    QVERIFY2(foreign.create(&error), qPrintable(error));
}

void TestStubServer::routes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("path only") << "/bnk/bnk.zip"
                               << "tr=4&ver=1.2.37" << 200 << QByteArray("zip");
    QTest::newRow("required item picks the route")
        << "/cgi-bin/CostApproach.cgi"
        << "MarketCost=1&tr=5" << 200 << QByteArray("market");
    QTest::newRow("required item missing")
        << "/cgi-bin/CostApproach.cgi"
        << "tr=5" << 404 << QByteArray("no route for /cgi-bin/CostApproach.cgi");
    QTest::newRow("later route wins") << "/cgi-bin/getMetaTags.cgi"
                                      << "" << 200 << QByteArray("second");
    QTest::newRow("callback sees the request")
        << "/cgi-bin/echo.cgi"
        << "tr=17&ver=1.2.37" << 200 << QByteArray("GET tr=17 ver=1.2.37");
    QTest::newRow("encoded item decoded for the route")
        << "/cgi-bin/find.cgi"
        << "name=%D0%9B%D0%90%D0%94%D0%90" << 200 << QByteArray("lada");
    QTest::newRow("unknown path") << "/cgi-bin/nothing.cgi"
                                  << "" << 404 << QByteArray("no route for /cgi-bin/nothing.cgi");
}

void TestStubServer::routes()
{
    QFETCH(QString, path);
    QFETCH(QString, query);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    StubServer server;
    QVERIFY(server.start());
    QCOMPARE(server.serverAddress(), QHostAddress(QHostAddress::LocalHost));
    server.addRoute("/bnk/bnk.zip", StubReply::ok("zip", "application/zip"));
    server.addRoute("/cgi-bin/CostApproach.cgi", QUrlQuery("Chilton=1"), StubReply::xml("chilton"));
    server.addRoute("/cgi-bin/CostApproach.cgi", QUrlQuery("MarketCost=1"),
                    StubReply::xml("market"));
    server.addRoute("/cgi-bin/getMetaTags.cgi", StubReply::ok("first"));
    server.addRoute("/cgi-bin/getMetaTags.cgi", StubReply::ok("second"));
    server.addRoute("/cgi-bin/echo.cgi", [](const StubRequest& r) {
        return StubReply::ok(r.method + " tr=" + r.queryItem("tr").toUtf8()
                             + " ver=" + r.queryItem("ver").toUtf8());
    });
    server.addRoute("/cgi-bin/find.cgi",
                    QUrlQuery({{QStringLiteral("name"), QStringLiteral("ЛАДА")}}),
                    StubReply::ok("lada"));

    Client client;
    QUrl url = server.url(path);
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    url.setQuery(query);
    QNetworkReply* reply = client.get(url);
    QVERIFY(Client::finish(reply));
    QCOMPARE(statusOf(reply), status);
    QCOMPARE(reply->readAll(), body);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests()[0].path, path);
    QCOMPARE(server.requests()[0].query.query(QUrl::FullyEncoded), query);
}

void TestStubServer::httpsRequestIsRecorded()
{
    const TestCa& ca = sharedCa();
    StubServer server(ca);
    QVERIFY(server.start());
    server.addRoute("/cgi-bin/SearchVehicles.cgi", StubReply::xml("<found/>"));
    server.addRoute("/cgi-bin/PeopleCatalogs.cgi", StubReply::xml("<people/>"));
    QSignalSpy received(&server, &StubServer::requestReceived);

    Client client;
    QNetworkReply* get
        = client.get(server.url("/cgi-bin/PeopleCatalogs.cgi", QUrlQuery("tr=1&ver=1.2.37")),
                     ca.clientConfiguration());
    QVERIFY(Client::finish(get));
    QCOMPARE(get->error(), QNetworkReply::NoError);
    QCOMPARE(get->readAll(), QByteArray("<people/>"));
    QCOMPARE(get->header(QNetworkRequest::ContentTypeHeader).toString(),
             QStringLiteral("text/xml; charset=utf-8"));

    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& field : {qMakePair(QByteArray("tr"), QByteArray("2")),
                              qMakePair(QByteArray("ver"), QByteArray("1.2.37"))}) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=\"" + field.first + "\"");
        part.setBody(field.second);
        form->append(part);
    }
    QNetworkReply* post = client.manager.post(
        Client::request(server.url("/cgi-bin/SearchVehicles.cgi"), ca.clientConfiguration()), form);
    form->setParent(post);
    QVERIFY(Client::finish(post));
    QCOMPARE(post->error(), QNetworkReply::NoError);
    QCOMPARE(post->readAll(), QByteArray("<found/>"));

    QCOMPARE(received.size(), 2);
    const QList<StubRequest>& requests = server.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].method, QByteArray("GET"));
    QCOMPARE(requests[0].path, QStringLiteral("/cgi-bin/PeopleCatalogs.cgi"));
    QCOMPARE(requests[0].queryItem("tr"), QStringLiteral("1"));
    QCOMPARE(requests[0].queryItem("ver"), QStringLiteral("1.2.37"));
    QCOMPARE(requests[0].header("host"), "127.0.0.1:" + QByteArray::number(server.serverPort()));
    QVERIFY(requests[0].body.isEmpty());

    QCOMPARE(requests[1].method, QByteArray("POST"));
    QVERIFY(requests[1].query.isEmpty());
    QVERIFY(requests[1].header("Content-Type").startsWith("multipart/form-data; boundary="));
    QCOMPARE(requests[1].body.size(), requests[1].header("Content-Length").toInt());
    QVERIFY(requests[1].body.contains("name=\"tr\"\r\n\r\n2\r\n"));
    QVERIFY(requests[1].body.contains("name=\"ver\"\r\n\r\n1.2.37\r\n"));

    server.clearRequests();
    QVERIFY(server.requests().isEmpty());
}

void TestStubServer::tlsRefusals_data()
{
    QTest::addColumn<QString>("client");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("serverRefuses");

    // The server turns the client away after the client thinks the handshake
    // is done, so the client sees its connection closed.
    QTest::newRow("no client certificate")
        << "none" << int(QNetworkReply::RemoteHostClosedError) << true;
    QTest::newRow("client certificate of another authority")
        << "foreign" << int(QNetworkReply::RemoteHostClosedError) << true;
    QTest::newRow("client does not trust the server")
        << "untrusting" << int(QNetworkReply::SslHandshakeFailedError) << false;
}

void TestStubServer::tlsRefusals()
{
    QFETCH(QString, client);
    QFETCH(int, error);
    QFETCH(bool, serverRefuses);

    const TestCa& ca = sharedCa();
    QSslConfiguration tls;
    if (client == "none") {
        tls = ca.clientConfiguration(false);
    } else if (client == "foreign") {
        tls = ca.clientConfiguration();
        tls.setLocalCertificate(foreign.clientCertificate());
        tls.setPrivateKey(foreign.clientKey());
    } else {
        tls = ca.clientConfiguration();
        tls.setCaCertificates({foreign.caCertificate()});
    }

    StubServer server(ca);
    QVERIFY(server.start());
    server.addRoute("/cgi-bin/vehicleBrands.cgi", StubReply::xml("<vehicle/>"));

    Client c;
    QSignalSpy sslErrors(&c.manager, &QNetworkAccessManager::sslErrors);
    QNetworkReply* reply = c.get(server.url("/cgi-bin/vehicleBrands.cgi"), tls);
    QVERIFY(Client::finish(reply));
    QCOMPARE(int(reply->error()), error);
    QVERIFY(reply->readAll().isEmpty());
    QVERIFY(server.requests().isEmpty());
    if (serverRefuses) {
        // The client tries again on a closed connection, so there may be more than one.
        QVERIFY(server.rejectedHandshakes() >= 1);
        QCOMPARE(sslErrors.size(), 0);
    } else {
        QCOMPARE(sslErrors.size(), 1);
        QVERIFY(!sslErrors[0][1].value<QList<QSslError>>().isEmpty());
        QCOMPARE(server.rejectedHandshakes(), 0);
    }
}

void TestStubServer::faults_data()
{
    QTest::addColumn<bool>("tls");
    QTest::addColumn<StubReply>("served");
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("attempts");

    const StubReply error500 = StubReply::serverError();
    const StubReply page = StubReply::htmlPage();
    const QByteArray data = "PK\x03\x04 the first half|and the second half";
    const StubReply noLength = StubReply::failing(StubReply::NO_LENGTH, data);

    QTest::newRow("500 over https")
        << true << error500 << int(QNetworkReply::InternalServerError) << 500 << error500.body << 1;
    QTest::newRow("HTML page with 200 over https")
        << true << page << int(QNetworkReply::NoError) << 200 << page.body << 1;
    QTest::newRow("no Content-Length over https")
        << true << noLength << int(QNetworkReply::NoError) << 200 << data << 1;
    QTest::newRow("truncated over https") << true << StubReply::failing(StubReply::TRUNCATED, data)
                                          << int(QNetworkReply::RemoteHostClosedError) << 200
                                          << QByteArray("PK\x03\x04 the first half") << 1;
    // With no reply at all the client sends the request again, three times.
    QTest::newRow("garbage over https")
        << true << StubReply::failing(StubReply::GARBAGE, "\x16\x03\x01 no reply at all\r\n\r\n")
        << int(QNetworkReply::RemoteHostClosedError) << 0 << QByteArray() << 4;
    QTest::newRow("stall over https")
        << true << StubReply::failing(StubReply::STALL)
        << int(QNetworkReply::OperationCanceledError) << 0 << QByteArray() << 1;
    QTest::newRow("truncated over http") << false << StubReply::failing(StubReply::TRUNCATED, data)
                                         << int(QNetworkReply::RemoteHostClosedError) << 200
                                         << QByteArray("PK\x03\x04 the first half") << 1;
    QTest::newRow("stall over http")
        << false << StubReply::failing(StubReply::STALL)
        << int(QNetworkReply::OperationCanceledError) << 0 << QByteArray() << 1;
}

void TestStubServer::faults()
{
    QFETCH(bool, tls);
    QFETCH(StubReply, served);
    QFETCH(int, error);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, attempts);

    const TestCa& ca = sharedCa();
    StubServer https(ca);
    StubServer http;
    StubServer& server = tls ? https : http;
    QVERIFY(server.start());
    server.addRoute("/bnk/bnk.zip", served);

    Client client;
    QNetworkReply* reply = client.get(server.url("/bnk/bnk.zip"),
                                      tls ? ca.clientConfiguration() : QSslConfiguration());
    if (served.fault == StubReply::STALL) {
        // The request gets there and nothing comes back: the client's own
        // time-out has to end it.
        QSignalSpy received(&server, &StubServer::requestReceived);
        QVERIFY(received.wait(replyWaitMs));
        QTimer::singleShot(300, reply, &QNetworkReply::abort);
    }
    QVERIFY(Client::finish(reply));
    QCOMPARE(int(reply->error()), error);
    QCOMPARE(statusOf(reply), status);
    if (reply->isOpen())
        QCOMPARE(reply->readAll(), body);
    else
        QVERIFY(body.isEmpty());
    QCOMPARE(server.requests().size(), attempts);
}

void TestStubServer::credentialsFileAuthenticates()
{
    const TestCa& ca = sharedCa();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath("Kelmora.crt");
    QString error;
    QVERIFY2(ca.writeClientCredentials(fileName, &error), qPrintable(error));

    // Read back the way the program reads its credentials file.
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QSslCertificate certificate(&file, QSsl::Pem);
    file.seek(0);
    const QSslKey key(&file, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey, QByteArray());
    file.seek(0);
    const QByteArray pem = file.readAll();
    QCOMPARE(certificate, ca.clientCertificate());
    QVERIFY(!key.isNull());
    QCOMPARE(key, ca.clientKey());
    QVERIFY(pem.startsWith("-----BEGIN CERTIFICATE-----"));
    QVERIFY(pem.contains("-----BEGIN RSA PRIVATE KEY-----"));
    QVERIFY(!pem.contains("ENCRYPTED"));

    StubServer server(ca);
    QVERIFY(server.start());
    server.addRoute("/cgi-bin/TemplatesList.cgi", StubReply::xml("<templates/>"));

    // The program starts from the default configuration; the test authority
    // gets there, and only there, through the default's trusted authorities.
    const QSslConfiguration before = ca.trustInDefaultConfiguration();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QSslConfiguration::setDefaultConfiguration(before);
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);

    Client client;
    QNetworkReply* reply = client.get(server.url("/cgi-bin/TemplatesList.cgi"), tls);
    QVERIFY(Client::finish(reply));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->readAll(), QByteArray("<templates/>"));
    QVERIFY(
        !QSslConfiguration::defaultConfiguration().caCertificates().contains(ca.caCertificate()));
}

QTEST_GUILESS_MAIN(TestStubServer)
#include "tst_stubserver.moc"
