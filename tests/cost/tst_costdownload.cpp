/*
 * Drives the two cost-approach catalog downloads, Chilton and market cost, against a stub HTTPS
 * server and checks the local tables they fill. initTestCase starts the server and loads the
 * vehicle catalog once. Each test then re-adds the routes, runs a freshly made source, and
 * compares the dumped tables, the recorded request and the event milestones. The helpers in the
 * anonymous namespace map the kind string "chilton" to its tables, source and catalog, and treat
 * any other kind as market cost. The fault rows check that a failed download leaves every cost
 * table, lastupdate included, exactly as it was.
 */
#include "costtestsupport.h"

#include "../catalog/downloadfixture.h"

#include <stubserver.h>
#include <testca.h>

#include <QStandardPaths>
#include <QtTest>

#include <memory>

// Registers StubReply so it can serve as a QTest data column in faultsChangeNothing_data, which
// QFETCH needs.
Q_DECLARE_METATYPE(StubReply)

using namespace CostTest;
using namespace DownloadFixture;

namespace {

// Lists every table either download may touch, plus lastupdate. The fault tests dump all of them
// before and after, so a failing run that writes to the other kind's tables or to the success
// record shows up too.
const QStringList costTables = { QStringLiteral("expendix_chilton"),
    QStringLiteral("expendix_model"), QStringLiteral("expendix_other"),
    QStringLiteral("lastupdate") };

// Only the exact string "chilton" selects the Chilton table. Every other kind, a misspelling
// included, falls through to the two market-cost tables, so data rows must spell kinds exactly.
QStringList tablesOf(const QString& kind)
{
    if (kind == QLatin1String("chilton"))
        return { QStringLiteral("expendix_chilton") };
    return { QStringLiteral("expendix_model"), QStringLiteral("expendix_other") };
}

// The caller owns the new source. It uses the same "chilton"-or-else split as tablesOf, so one
// kind string picks both the source and the tables it is checked against.
std::unique_ptr<CatalogSource> makeSource(const QString& kind)
{
    if (kind == QLatin1String("chilton"))
        return std::unique_ptr<CatalogSource>(new ChiltonCatalogSource);
    return std::unique_ptr<CatalogSource>(new MarketCostVehicleCatalogSource);
}

// The catalog's names, as a slot connected after the source sees them.
QStringList catalogNames(const QString& kind)
{
    // This reads the singleton catalog rather than the source, so the result shows whether the
    // catalog had already reloaded when the slot ran.
    SimpleCatalogItems items;
    if (kind == QLatin1String("chilton"))
        ChiltonCatalog::getInstance()->getNames(items);
    else
        MarketCostVehicleCatalog::getInstance()->getNames(items);
    return items.values();
}

} // namespace

// Every slot shares one stub server, started in initTestCase and held for the whole run. Each test
// adds the routes again before its own downloads.
class TestCostDownload : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void firstRunCreatesTables_data();
    void firstRunCreatesTables();
    void replacedWhole_data();
    void replacedWhole();
    void faultsChangeNothing_data();
    void faultsChangeNothing();
    void clientCertificateRequired();

private:
    // Queues one reply on the kind's route. It uses the same chilton-or-else split as tablesOf and
    // makeSource.
    void addReply(const QString& kind, const StubReply& reply);

    // Null until initTestCase starts it; every test dereferences it.
    std::unique_ptr<StubServer> server;
};

void TestCostDownload::initTestCase()
{
    CatalogFixture::fresh();
    QString error;
    server = startCatalogue(&error);
    // Stops the case with the server's own error text, because every later test sends its requests
    // to this server.
    QVERIFY2(server, qPrintable(error));
    QVERIFY(loadVehicleCatalog());
    // The market-cost catalog follows the vehicle with the model of its own.
    MarketCostVehicleCatalog::getInstance()->setVehicle(1, 1);
}

void TestCostDownload::addReply(const QString& kind, const StubReply& reply)
{
    if (kind == QLatin1String("chilton"))
        CostApproachFixture::addChilton(*server, reply);
    else
        CostApproachFixture::addMarketCost(*server, reply);
}

// query names the key the request must carry first, and it differs per kind. rows are the table
// dumps expected after the default routes answer. names are what the catalog must list afterwards.
void TestCostDownload::firstRunCreatesTables_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("chilton") << "chilton"
                             << "Chilton"
                             << QStringList { "expendix_chilton: 1|Грузовой|Грузоподъемность|т|"
                                              "1.5|40|0.7",
                                    "expendix_chilton: 2|Автобус|Пассажировместимость|чел.|8|"
                                    "120|0.65" }
                             << QStringList { "Грузовой", "Автобус" };
    // The market-cost catalog is expected to list only "1", matching the single expendix_model
    // row. The three expendix_other rows add no name.
    QTest::newRow("market cost")
        << "marketcost"
        << "MarketCost"
        << QStringList { "expendix_model: 1|0.1|0.002",
               "expendix_other: 5|Прочие легковые|1|0.12|0.003",
               "expendix_other: 7|Легковые такси|1|0.15|0.0025",
               "expendix_other: 9|Прочие грузовые|2|0.2|0.001" }
        << QStringList { "1" };
}

// The first run makes the tables, stores the reply and records the success;
// the request carries the catalog's own item before "tr" and "ver".
void TestCostDownload::firstRunCreatesTables()
{
    QFETCH(QString, kind);
    QFETCH(QString, query);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, names);

    // Dropping the kind's tables makes this a true first run, so the source itself must create
    // them before storing rows.
    for (const QString& table : tablesOf(kind))
        QVERIFY(CatalogFixture::exec(QStringLiteral("drop table if exists ") + table));
    CostApproachFixture::addRoutes(*server);
    // Clearing the log after the routes are added makes the count of 1 below count only this
    // download's requests.
    server->clearRequests();
    std::unique_ptr<CatalogSource> source = makeSource(kind);
    QStringList seenBySlot;
    // Connected after the source is built, so this slot runs after any connection the source made
    // in its constructor. The lambda captures by reference and is dropped with the source.
    connect(source.get(), &CatalogSource::done, [&]() { seenBySlot = catalogNames(kind); });
    QStringList events;
    QVERIFY(run(*source, events));

    // Only the milestones are compared: 97, then 100, then done, with no failure in between.
    QCOMPARE(milestones(events), QStringList({ "progress 97", "progress 100", "done" }));
    QVERIFY(source->isLoaded());
    QCOMPARE(server->requests().size(), 1);
    const StubRequest& request = server->requests().first();
    QCOMPARE(request.path, CostApproachFixture::path());
    QStringList keys;
    for (const auto& item : request.query.queryItems())
        keys << item.first;
    // The order of the query items is checked, not just their presence: the catalog's own key
    // comes first, then tr, then ver.
    QCOMPARE(keys, QStringList({ query, "tr", "ver" }));
    QCOMPARE(request.queryItem(query), QStringLiteral("1"));
    QCOMPARE(request.queryItem("ver"), QStringLiteral("1.2.37"));

    // The dump must equal exactly what the route served. Because the tables were dropped, any
    // extra row would mean stale data survived.
    QCOMPARE(dump(tablesOf(kind)), rows);
    // A successful first run must leave a non-empty success stamp for its kind.
    QVERIFY(!lastSuccess(kind).isEmpty());
    // The catalog had reloaded before the slot connected later ran.
    QCOMPARE(seenBySlot, names);
}

void TestCostDownload::replacedWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("chilton") << "chilton"
                             << QByteArray("<costapproach><chilton id=\"8\" name=\"Тягач\" "
                                           "fname=\"Мощность\" unit=\"кВт\" min=\"100\" max=\"600\" "
                                           "exp=\"0.6\"/></costapproach>")
                             << QStringList { "expendix_chilton: 8|Тягач|Мощность|кВт|100|600|0.6" };
    QTest::newRow("market cost")
        << "marketcost"
        << QByteArray("<costapproach><model id=\"200\" Kt=\"0.2\" Lt=\"0.004\"/></costapproach>")
        << QStringList { "expendix_model: 2|0.2|0.004" };
}

void TestCostDownload::replacedWhole()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, rows);

    CostApproachFixture::addRoutes(*server);
    QStringList events;
    // The first run fills the tables from the default routes. The second run serves a one-row
    // document, and the dump must then hold only that row, so a download replaces a table instead
    // of merging into it.
    QVERIFY(run(*makeSource(kind), events));
    addReply(kind, StubReply::xml(xml));
    QVERIFY(run(*makeSource(kind), events));
    QCOMPARE(milestones(events), QStringList({ "progress 97", "progress 100", "done" }));
    QCOMPARE(dump(tablesOf(kind)), rows);
}

void TestCostDownload::faultsChangeNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<StubReply>("reply");

    // Each of the ten faults is paired with both kinds, giving twenty rows named "kind: fault".
    // The truncated-on-the-wire row sends the market-cost document even for the Chilton kind.
    const QList<QPair<QString, StubReply>> faults = {
        { "server error", StubReply::serverError() },
        { "html page with status 200", StubReply::htmlPage() },
        { "body cut short on the wire",
            StubReply::failing(StubReply::TRUNCATED, CostApproachFixture::marketCostXml()) },
        { "no http at all", StubReply::failing(StubReply::GARBAGE) },
        { "stalled", StubReply::failing(StubReply::STALL) },
        { "xml cut short",
            StubReply::xml("<costapproach><chilton id=\"9\" name=\"Новый\" fname=\"f\" unit=\"u\"/>"
                           "<model id=\"100\" Kt=\"1\" Lt=\"1\"/><other id=\"1\" type=\"10\">Но") },
        { "not xml", StubReply::ok("Service temporarily unavailable") },
        { "empty body", StubReply::xml("") },
        { "no catalog element", StubReply::xml("<costapproach/>") },
        { "another catalog", StubReply::xml("<vehicle><type id=\"10\">Легковой</type></vehicle>") },
    };
    for (const QString& kind : { QStringLiteral("chilton"), QStringLiteral("marketcost") })
        for (const auto& fault : faults)
            QTest::newRow(qPrintable(kind + ": " + fault.first)) << kind << fault.second;
}

void TestCostDownload::faultsChangeNothing()
{
    QFETCH(QString, kind);
    QFETCH(StubReply, reply);

    CostApproachFixture::addRoutes(*server);
    QStringList events;
    // A successful run comes first, so the tables hold real rows that the failing run could
    // damage.
    QVERIFY(run(*makeSource(kind), events));
    // A fixed stamp in last_success means any rewrite of it by the failing run changes the dump
    // below.
    QVERIFY(CatalogFixture::exec(QStringLiteral("update lastupdate set "
                                                "last_success='2020-01-01T00:00:00Z'")));
    const QStringList before = dump(costTables);

    addReply(kind, reply);
    std::unique_ptr<CatalogSource> source = makeSource(kind);
    QVERIFY(runAgainst(*source, reply, events));

    // The failure message names the catalog by this per-kind title, so the title must match the
    // source's wording exactly.
    const QString title = kind == QLatin1String("chilton")
        ? QStringLiteral("Coefficients Chilton")
        : QStringLiteral("Coefficients for cost approach");
    // Only the final three milestones are compared: the failure text, then progress 100, then
    // done. A failed download must still report 100 and finish.
    QCOMPARE(milestones(events).mid(milestones(events).size() - 3),
        QStringList({ QStringLiteral("failure: Catalog \"%1\" loading is failed").arg(title),
            "progress 100", "done" }));
    QCOMPARE(events.count("done"), 1);
    // The failed source must not call itself loaded, even though its tables still hold the first
    // run's data.
    QVERIFY(!source->isLoaded());
    // Byte-for-byte equality covers all four tables, so a partial write by either kind would fail
    // here.
    QCOMPARE(dump(costTables), before);
}

void TestCostDownload::clientCertificateRequired()
{
    CostApproachFixture::addRoutes(*server);
    // With the client credentials file removed, the client has no certificate to present, so the
    // server rejects the TLS handshake.
    QVERIFY(QFile::remove(credentialsFileName()));
    const QStringList before = dump(costTables);
    server->clearRequests();
    const int rejected = server->rejectedHandshakes();

    QStringList events;
    ChiltonCatalogSource chilton;
    // Results are kept rather than checked at once, so the credentials get written back before any
    // QVERIFY can end the test early. Later tests need them.
    const bool chiltonRan = run(chilton, events);
    MarketCostVehicleCatalogSource marketCost;
    const bool marketCostRan = run(marketCost, events);
    QString error;
    // Restores the credentials from the shared test CA before any assertion.
    QVERIFY(TestCa::shared().writeClientCredentials(credentialsFileName(), &error));

    QVERIFY(chiltonRan && marketCostRan);
    // An empty request log and a higher rejected-handshake counter together show the downloads
    // stopped at TLS, before any HTTP request reached a route.
    QVERIFY(server->requests().isEmpty());
    QVERIFY(server->rejectedHandshakes() > rejected);
    QVERIFY(!chilton.isLoaded() && !marketCost.isLoaded());
    QCOMPARE(dump(costTables), before);
}

// No widget or pixmap is used here, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(TestCostDownload)
#include "tst_costdownload.moc"
