/*
 * Tests the download framework that the catalogue sources share, against two stub servers started
 * once by initTestCase: a TLS catalogue server of the shared test authority and a plain bank
 * provider. The real sources show the request's query items, the stored tr counter, the order of
 * progress, failure and done signals, and the lastupdate bookkeeping. ProbeSource lets a test
 * choose the URL and what parsing does. Further cases check that both TLS peers are verified and
 * that a stalled reply times out. init() resets the download tables and the servers' recorded
 * requests before each row.
 */
#include "downloadfixture.h"

#include "catalog/download/bankcatalogsourcerbc.h"
#include "catalog/download/cataloghttpssource.h"
#include "settings/config.h"
#include "catalog/download/peoplecatalogsource.h"
#include "base/torvaexception.h"
#include "catalog/download/vehiclecatalogsource.h"

#include <stubserver.h>
#include <testca.h>

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(StubReply)

using namespace DownloadFixture;

namespace {

// A minimal body that PeopleCatalogSource imports, as the "catalog imported" row shows.
const QByteArray peopleXml = "<people><identdoc id=\"1\">Паспорт</identdoc></people>";

// A source of the catalogue server with what a test needs to see of the
// framework: its own URL and a parser whose outcome the test chooses.
class ProbeSource : public CatalogHttpsSource {
    Q_OBJECT

public:
    // IMPORTED makes parseResult return true, REFUSED makes it return false, and THROWS makes it
    // throw a TorvaException, which the framework must turn into a failure.
    enum outcome_t { IMPORTED, REFUSED, THROWS };

    QUrl target;
    outcome_t outcome = IMPORTED;
    // How many times the framework called parseResult.
    int parsed = 0;

    bool isUpdateAtStartup() override { return false; }
    QString getTitle() override { return QStringLiteral("Probe"); }
    // The identifier names the lastupdate row, and the title appears in the failure text, "Catalog
    // \"Probe\" loading is failed".
    QString getIdent() override { return QStringLiteral("probe"); }

protected:
    QUrl getCatalogUrl() override { return target; }
    bool parseResult(QNetworkReply& reply) override
    {
        ++parsed;
        // The body is read whatever the outcome.
        reply.readAll();
        if (outcome == THROWS)
            throw TorvaException(QStringLiteral(__FILE__), __LINE__);
        return outcome == IMPORTED;
    }
};

} // namespace

class TestCatalogDownload : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void requestItems_data();
    void requestItems();
    void ownItemsStayInFront();

    void signalSequence_data();
    void signalSequence();
    void unknownLengthReportsNinetyFive();
    void lastUpdateRowInsertedThenUpdated();
    void importExceptionIsAFailure();

    void tlsPeersVerified_data();
    void tlsPeersVerified();
    void stalledDownloadTimesOut();

private:
    std::unique_ptr<StubServer> catalogue;
    std::unique_ptr<StubServer> bankProvider;
};

void TestCatalogDownload::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    // startCatalogue trusts the shared authority, writes the client credentials, and sets the
    // catalogue address and a 30-second timeout; QVERIFY2 shows its reason when it fails.
    catalogue = startCatalogue(&error);
    QVERIFY2(catalogue, qPrintable(error));
    bankProvider.reset(new StubServer);
    QVERIFY(bankProvider->start());
    useServers(catalogue.get(), bankProvider.get());
}

void TestCatalogDownload::init()
{
    resetTables();
    // Recorded requests are cleared so that each row counts only its own.
    catalogue->clearRequests();
    bankProvider->clearRequests();
}

void TestCatalogDownload::requestItems_data()
{
    // overTls tells which server should receive the source's request: the catalogue server for
    // vehicles and people, and the plain bank provider for banks.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("overTls");

    QTest::newRow("vehicle catalog") << "vehicles"
                                     << "/cgi-bin/vehicleBrands.cgi" << true;
    QTest::newRow("identity documents") << "people"
                                        << "/cgi-bin/PeopleCatalogs.cgi" << true;
    QTest::newRow("bank directory") << "banks"
                                    << "/bnk/bnk.zip" << false;
}

// Every request carries exactly "tr" and "ver", and each one takes the next
// value of the stored counter.
void TestCatalogDownload::requestItems()
{
    QFETCH(QString, kind);
    QFETCH(QString, path);
    QFETCH(bool, overTls);

    std::unique_ptr<CatalogSource> source;
    if (kind == QLatin1String("vehicles"))
        source.reset(new VehicleCatalogSource);
    else if (kind == QLatin1String("people"))
        source.reset(new PeopleCatalogSource);
    else
        source.reset(new BankCatalogSourceRBC);
    StubServer& server = overTls ? *catalogue : *bankProvider;

    // The value stored before the runs is what the first request carries: if it is 7, the requests
    // carry tr=7 and tr=8, and 9 is stored afterwards.
    const qulonglong first = storedTrCount();
    QStringList events;
    // No route is added for these paths, so only the requests and the counter are checked, not the
    // outcome.
    QVERIFY(run(*source, events));
    QVERIFY(run(*source, events));

    QCOMPARE(server.requests().size(), 2);
    for (int i = 0; i < 2; ++i) {
        const StubRequest& request = server.requests().at(i);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, path);
        const auto items = request.query.queryItems(QUrl::FullyDecoded);
        // There must be exactly two items, tr then ver, read fully decoded.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).first, QStringLiteral("tr"));
        QCOMPARE(items.at(0).second, QString::number(first + i));
        QCOMPARE(items.at(1).first, QStringLiteral("ver"));
        QCOMPARE(items.at(1).second, QStringLiteral("1.2.37"));
    }
    QCOMPARE(storedTrCount(), first + 2);
}

void TestCatalogDownload::ownItemsStayInFront()
{
    ProbeSource source;
    QUrlQuery own;
    own.addQueryItem(QStringLiteral("Chilton"), QStringLiteral("1"));
    // The probe's URL already holds an item of its own; the framework adds tr and ver after it and
    // keeps that item's value.
    source.target = catalogue->url(QStringLiteral("/cgi-bin/CostApproach.cgi"), own);
    catalogue->addRoute(QStringLiteral("/cgi-bin/CostApproach.cgi"), StubReply::xml("<x/>"));

    QStringList events;
    QVERIFY(run(source, events));
    QCOMPARE(catalogue->requests().size(), 1);
    QStringList keys;
    for (const auto& item : catalogue->requests().first().query.queryItems())
        keys << item.first;
    QCOMPARE(keys, QStringList({ "Chilton", "tr", "ver" }));
    QCOMPARE(
        catalogue->requests().first().queryItem(QStringLiteral("Chilton")), QStringLiteral("1"));
}

void TestCatalogDownload::signalSequence_data()
{
    QTest::addColumn<StubReply>("reply");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("loaded");

    const QString failed = QStringLiteral("failure: Catalog \"Peoples\" loading is failed");
    QTest::newRow("catalog imported")
        << StubReply::xml(peopleXml) << QStringList { "progress 97", "progress 100", "done" }
        << true;
    QTest::newRow("server error") << StubReply::serverError()
                                  << QStringList { failed, "progress 100", "done" } << false;
    QTest::newRow("not found") << StubReply::withStatus(404, "no such script")
                               << QStringList { failed, "progress 100", "done" } << false;
    // A redirect is a failure even when its body would import.
    QTest::newRow("redirect carrying a catalog is not followed")
        << StubReply::withStatus(302, peopleXml) << QStringList { failed, "progress 100", "done" }
        << false;
    // Only here does progress 97 come before the failure: the transfer finished with status 200,
    // and the HTML page then failed to import.
    QTest::newRow("html page with status 200")
        << StubReply::htmlPage() << QStringList { "progress 97", failed, "progress 100", "done" }
        << false;
    QTest::newRow("body cut short") << StubReply::failing(StubReply::TRUNCATED, peopleXml)
                                    << QStringList { failed, "progress 100", "done" } << false;
    QTest::newRow("no http at all") << StubReply::failing(StubReply::GARBAGE)
                                    << QStringList { failed, "progress 100", "done" } << false;
}

// failure, when it comes, precedes done; done ends every download; only an
// imported catalog counts as loaded and is recorded.
void TestCatalogDownload::signalSequence()
{
    QFETCH(StubReply, reply);
    QFETCH(QStringList, expected);
    QFETCH(bool, loaded);

    catalogue->addRoute(QStringLiteral("/cgi-bin/PeopleCatalogs.cgi"), reply);
    PeopleCatalogSource source;
    QStringList events;
    QVERIFY(run(source, events));

    QCOMPARE(milestones(events), expected);
    // Download progress only ever comes before the milestones.
    const int firstMilestone = events.indexOf(expected.first());
    QCOMPARE(milestones(events.mid(firstMilestone)), expected);
    QCOMPARE(events.size() - firstMilestone, expected.size());
    QCOMPARE(source.isLoaded(), loaded);
    QVERIFY(!source.isLoading());
    // lastupdate gets a last_success only for an imported catalog.
    QCOMPARE(lastSuccess(QStringLiteral("people")).isEmpty(), !loaded);
}

void TestCatalogDownload::unknownLengthReportsNinetyFive()
{
    // With no length in the reply, every download progress event reads 95.
    catalogue->addRoute(QStringLiteral("/cgi-bin/PeopleCatalogs.cgi"),
        StubReply::failing(StubReply::NO_LENGTH, peopleXml));
    PeopleCatalogSource source;
    QStringList events;
    QVERIFY(run(source, events));

    // The events that milestones drops are counted, and since download progress comes first, they
    // are the leading events.
    const int downloadEvents = events.size() - milestones(events).size();
    QVERIFY(downloadEvents > 0);
    for (int i = 0; i < downloadEvents; ++i)
        QCOMPARE(events.at(i), QStringLiteral("progress 95"));
    QVERIFY(source.isLoaded());
}

void TestCatalogDownload::lastUpdateRowInsertedThenUpdated()
{
    catalogue->addRoute(QStringLiteral("/cgi-bin/PeopleCatalogs.cgi"), StubReply::xml(peopleXml));
    PeopleCatalogSource source;
    QStringList events;

    QVERIFY(run(source, events));
    const QString first = lastSuccess(QStringLiteral("people"));
    QVERIFY(!first.isEmpty());
    // The short wait gives the second run a later timestamp. The two are compared as text, so the
    // stored format must sort in time order.
    QTest::qWait(20);
    QVERIFY(run(source, events));
    const QString second = lastSuccess(QStringLiteral("people"));
    QVERIFY(second > first);

    // A failed run leaves last_success as the second successful run set it.
    catalogue->addRoute(QStringLiteral("/cgi-bin/PeopleCatalogs.cgi"), StubReply::serverError());
    QVERIFY(run(source, events));
    QCOMPARE(lastSuccess(QStringLiteral("people")), second);

    const QStringList rows = dump({ QStringLiteral("lastupdate") });
    // There is one row only: the second success updated the row the first one inserted, and the
    // last two columns stay NULL.
    QCOMPARE(rows, QStringList { QStringLiteral("lastupdate: people|%1|NULL|NULL").arg(second) });
}

void TestCatalogDownload::importExceptionIsAFailure()
{
    ProbeSource source;
    source.outcome = ProbeSource::THROWS;
    source.target = catalogue->url(QStringLiteral("/probe"));
    catalogue->addRoute(QStringLiteral("/probe"), StubReply::xml("<x/>"));

    QStringList events;
    QVERIFY(run(source, events));
    // The parser is called once, and the exception does not cause a retry.
    QCOMPARE(source.parsed, 1);
    QCOMPARE(milestones(events),
        QStringList({ "progress 97", "failure: Catalog \"Probe\" loading is failed", "progress 100",
            "done" }));
    QVERIFY(!source.isLoaded());
    QVERIFY(lastSuccess(QStringLiteral("probe")).isEmpty());
}

void TestCatalogDownload::tlsPeersVerified_data()
{
    QTest::addColumn<bool>("foreignServer");
    QTest::newRow("server certificate from an untrusted authority") << true;
    QTest::newRow("client certificate refused by the server") << false;
}

void TestCatalogDownload::tlsPeersVerified()
{
    QFETCH(bool, foreignServer);

    // A second, freshly created authority that the client does not trust.
    TestCa other;
    QString error;
    QVERIFY2(other.create(&error), qPrintable(error));
    // With foreignServer, the server's certificate comes from the other authority, which the
    // client does not trust. Otherwise the server belongs to the shared authority, and the client
    // presents credentials of the other one, which the server refuses.
    std::unique_ptr<StubServer> server(new StubServer(foreignServer ? other : TestCa::shared()));
    QVERIFY(server->start());
    server->addRoute(QStringLiteral("/cgi-bin/PeopleCatalogs.cgi"), StubReply::xml(peopleXml));
    useServers(server.get(), nullptr);
    if (!foreignServer)
        QVERIFY(other.writeClientCredentials(credentialsFileName(), &error));

    const QStringList before = dump(downloadTables());
    PeopleCatalogSource source;
    QStringList events;
    const bool finished = run(source, events);

    // The catalogue address and the shared credentials are restored before any check, since a
    // failing QVERIFY returns early and later tests would otherwise meet the wrong server and
    // credentials.
    useServers(catalogue.get(), nullptr);
    QVERIFY(TestCa::shared().writeClientCredentials(credentialsFileName(), &error));

    QVERIFY(finished);
    QCOMPARE(milestones(events),
        QStringList({ "failure: Catalog \"Peoples\" loading is failed", "progress 100", "done" }));
    // In both cases no request reached the server, and nothing was written.
    QVERIFY(server->requests().isEmpty());
    if (!foreignServer)
        QVERIFY(server->rejectedHandshakes() > 0);
    QCOMPARE(dump(downloadTables()), before);
    QVERIFY(!source.isLoaded());
}

void TestCatalogDownload::stalledDownloadTimesOut()
{
    // Sets a 1-second network timeout against a reply that never ends. run waits up to 20 seconds,
    // so finishing in under 15 shows that the network timeout ended the download.
    setNetworkTimeout(1);
    catalogue->addRoute(
        QStringLiteral("/cgi-bin/PeopleCatalogs.cgi"), StubReply::failing(StubReply::STALL));
    PeopleCatalogSource source;
    QStringList events;
    QElapsedTimer clock;
    clock.start();
    const bool finished = run(source, events, 20000);
    // Restored before the checks, since they may return early.
    setNetworkTimeout(30);

    QVERIFY(finished);
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(milestones(events),
        QStringList({ "failure: Catalog \"Peoples\" loading is failed", "progress 100", "done" }));
    QVERIFY(!source.isLoaded());
}

QTEST_GUILESS_MAIN(TestCatalogDownload)
#include "tst_catalogdownload.moc"
