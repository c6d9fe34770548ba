/*
 * Runs KnownSearchSiteSource downloads against a stub catalogue server, whose
 * CompApproachSiteRoute serves site lists or chosen replies. It then checks the analogix_site and
 * analogix_url tables, the lastupdate record and what KnownSearchSiteCatalog reads back.
 * initTestCase starts the server once for every test. init drops both tables and clears lastupdate
 * and the log before each test, so every case starts as on a first run. The catalog tests fill the
 * tables through a download before loading names or matching URLs.
 */
#include "../catalog/downloadfixture.h"

#include "knownsearchsitecatalog.h"
#include "knownsearchsitesource.h"

#include <catalogfixture.h>
#include <compapproachsiteroute.h>
#include <recordingappender.h>
#include <stubserver.h>

#include <TorvaLog/logger.h>

#include <QStandardPaths>
#include <QTest>

#include <memory>

// Registers StubReply as a meta-type so it can be a data column in failureLeavesEverything_data.
Q_DECLARE_METATYPE(StubReply)

using namespace CatalogFixture;
using namespace DownloadFixture;
using Site = CompApproachSiteRoute::Site;

namespace {

// These are the two tables the source writes. siteTables dumps them as "table: row" strings, and
// the expected lists put the analogix_site rows first.
const QStringList tables = { QStringLiteral("analogix_site"), QStringLiteral("analogix_url") };

QStringList siteTables()
{
    return dump(tables);
}

} // namespace

class TestKnownSearchSites : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void firstDownloadCreatesTables();
    void eachDownloadReplacesTablesWhole();
    void reading_data();
    void reading();
    void failureLeavesEverything_data();
    void failureLeavesEverything();
    void sourceIdentity();

    void namesInSiteOrder();
    void matching_data();
    void matching();
    void missingTables();

private:
    bool download(QStringList& events);

    std::unique_ptr<StubServer> server;
    std::unique_ptr<CompApproachSiteRoute> route;
    // Collects log records so missingTables can look for the database error; it is registered in
    // initTestCase and removed in cleanupTestCase.
    RecordingAppender log;
};

void TestKnownSearchSites::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    server = startCatalogue(&error);
    QVERIFY2(server, qPrintable(error));
    route.reset(new CompApproachSiteRoute(*server));
    Logger::registerAppender(&log);
}

void TestKnownSearchSites::cleanupTestCase()
{
    Logger::removeAppender(&log);
}

void TestKnownSearchSites::init()
{
    // The tables are dropped, not emptied, so firstDownloadCreatesTables sees them created and
    // missingTables sees a database without them.
    exec(QStringLiteral("drop table if exists analogix_url"));
    exec(QStringLiteral("drop table if exists analogix_site"));
    // Clearing lastupdate lets each test tell whether its own download recorded a success.
    exec(QStringLiteral("delete from lastupdate"));
    log.records.clear();
}

bool TestKnownSearchSites::download(QStringList& events)
{
    KnownSearchSiteSource source;
    // Each download uses a new source. run's result is true here even when the load fails, as the
    // failure tests expect; the failure shows only among the events.
    return run(source, events);
}

void TestKnownSearchSites::firstDownloadCreatesTables()
{
    // Without network the tables are still made, empty, so the site list
    // and the browser find nothing rather than an error.
    route->setReply(StubReply::serverError());
    QStringList events;
    QVERIFY(download(events));
    QVERIFY(events.contains(QStringLiteral("failure: Catalog \"Known sites\" loading is failed")));
    QCOMPARE(select(QStringLiteral("select count(*) from analogix_site")), QStringList{"0"});
    QCOMPARE(select(QStringLiteral("select count(*) from analogix_url")), QStringList{"0"});
    // The exact CREATE statements fix the column order that the positional inserts in
    // tst_sitebrowser rely on: (id_site, name) and (id_url, id_site, urlpattern).
    QCOMPARE(select(QStringLiteral("select sql from sqlite_master where name like 'analogix%' "
                                   "order by name")),
             QStringList({ "CREATE TABLE analogix_site (id_site integer primary key,name "
                           "varchar(250) not null)",
                           "CREATE TABLE analogix_url (id_url integer primary key,id_site "
                           "integer not null, urlpattern varchar(250))" }));
}

void TestKnownSearchSites::eachDownloadReplacesTablesWhole()
{
    // Counting from the current total keeps the check independent of earlier requests; each
    // download must make exactly one request.
    const int before = route->requestCount();
    route->setSites({ Site("https://auto.example/", { "/cars/[0-9]+", "/trucks/" }),
                      Site("https://drom.example/", { "/sale/" }) });
    QStringList events;
    QVERIFY(download(events));
    QCOMPARE(milestones(events), QStringList({ "progress 97", "progress 100", "done" }));
    QCOMPARE(route->requestCount(), before + 1);
    // Ids follow list order. The sites are 1 and 2, the patterns run 1 to 3 across both sites, and
    // each pattern carries its own site's id.
    QCOMPARE(siteTables(),
             QStringList({ "analogix_site: 1|https://auto.example/",
                           "analogix_site: 2|https://drom.example/",
                           "analogix_url: 1|1|/cars/[0-9]+", "analogix_url: 2|1|/trucks/",
                           "analogix_url: 3|2|/sale/" }));
    QVERIFY(!lastSuccess(QStringLiteral("knownsite")).isEmpty());

    // After the second download the ids start again at 1 and the auto.example rows are gone, so
    // the tables are rebuilt rather than merged.
    route->setSites({ Site("https://drom.example/", { "/sale/" }) });
    QVERIFY(download(events));
    QCOMPARE(siteTables(), QStringList({ "analogix_site: 1|https://drom.example/",
                                         "analogix_url: 1|1|/sale/" }));
}

void TestKnownSearchSites::reading_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("rows");

    // Element names match in any case. The second site spells the attribute BaseUrl, which is not
    // read: no row is stored for site 2, yet its /y pattern keeps id_site 2.
    QTest::newRow("element names in any case, baseurl exact")
        << QByteArray("<CompApproachSite><SITE baseurl=\"https://a.example/\"><Url>/x</Url>"
                      "</SITE><site BaseUrl=\"https://b.example/\"><url>/y</url></site>"
                      "</CompApproachSite>")
        << QStringList({ "analogix_site: 1|https://a.example/", "analogix_url: 1|1|/x",
                         "analogix_url: 2|2|/y" });
    // Text is stored as is, leading space and trailing newline included, and &amp; becomes & in
    // both the attribute and the text.
    QTest::newRow("pattern verbatim, entities resolved")
        << QByteArray("<compapproachsite><site baseurl=\"https://a.example/?a=1&amp;b=2\">"
                      "<url> /a&amp;b\n</url></site></compapproachsite>")
        << QStringList({ "analogix_site: 1|https://a.example/?a=1&b=2",
                         "analogix_url: 1|1| /a&b\n" });
    QTest::newRow("patterns outside a site dropped, other tags ignored")
        << QByteArray("<compapproachsite><url>/before</url><note>hi</note>"
                      "<site baseurl=\"https://a.example/\"><url>/in</url></site>"
                      "<url>/after</url></compapproachsite>")
        << QStringList({ "analogix_site: 1|https://a.example/", "analogix_url: 1|1|/in" });
    // The refused site still uses number 1. As a result b.example is stored as 2, and /lost keeps
    // id_site 1, which no site row has.
    QTest::newRow("site without baseurl refused, its patterns kept")
        << QByteArray("<compapproachsite><site><url>/lost</url></site>"
                      "<site baseurl=\"https://b.example/\"/></compapproachsite>")
        << QStringList({ "analogix_site: 2|https://b.example/", "analogix_url: 1|1|/lost" });
    // The pattern's bytes are in windows-1251, and the declaration makes the reader decode them
    // into the text of the expected row.
    QTest::newRow("windows-1251 declared")
        << (QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?><compapproachsite>"
                       "<site baseurl=\"https://a.example/\"><url>/")
            + cp1251Lines({ QStringLiteral("авто") }).trimmed()
            + "</url></site></compapproachsite>")
        << QStringList({ "analogix_site: 1|https://a.example/",
                         QStringLiteral("analogix_url: 1|1|/авто") });
}

void TestKnownSearchSites::reading()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, rows);
    route->setReply(StubReply::xml(xml));
    QStringList events;
    QVERIFY(download(events));
    QCOMPARE(siteTables(), rows);
    QVERIFY(!events.join(QLatin1Char('\n')).contains(QLatin1String("failure")));
}

void TestKnownSearchSites::failureLeavesEverything_data()
{
    QTest::addColumn<StubReply>("reply");

    const QByteArray good = CompApproachSiteRoute::document(
        { Site("https://new.example/", { "/a", "/b" }), Site("https://other.example/", {}) });
    QTest::newRow("HTTP 500") << StubReply::serverError();
    QTest::newRow("HTML with status 200") << StubReply::htmlPage();
    // 7 is the length of "</site>", so the cut keeps the document up to the end of the first site
    // element and loses the closing root tag.
    QTest::newRow("XML truncated") << StubReply::xml(good.left(good.indexOf("</site>") + 7));
    QTest::newRow("another document") << StubReply::xml("<vehicle><type id=\"1\"/></vehicle>");
    QTest::newRow("empty body") << StubReply::xml(QByteArray());
    // TRUNCATED breaks off the good document partway through the body; GARBAGE answers with bytes
    // that are not HTTP.
    QTest::newRow("connection closed half way") << StubReply::failing(StubReply::TRUNCATED, good);
    QTest::newRow("not HTTP") << StubReply::failing(StubReply::GARBAGE);
}

void TestKnownSearchSites::failureLeavesEverything()
{
    QFETCH(StubReply, reply);
    route->setSites({ Site("https://old.example/", { "/old" }) });
    QStringList events;
    QVERIFY(download(events));
    // Back-dating last_success makes any rewrite by the failed download visible as a changed
    // value.
    exec(QStringLiteral("update lastupdate set last_success='2020-01-01T00:00:00' "
                        "where name='knownsite'"));
    const QStringList before = siteTables();
    QCOMPARE(before.size(), 2);

    route->setReply(reply);
    QVERIFY(download(events));
    QVERIFY(events.contains(QStringLiteral("failure: Catalog \"Known sites\" loading is failed")));
    // Even after a failure, done is the last event.
    QCOMPARE(events.last(), QStringLiteral("done"));
    QCOMPARE(siteTables(), before);
    QCOMPARE(lastSuccess(QStringLiteral("knownsite")), QStringLiteral("2020-01-01T00:00:00"));
}

void TestKnownSearchSites::sourceIdentity()
{
    KnownSearchSiteSource source;
    QCOMPARE(source.getIdent(), QStringLiteral("knownsite"));
    QCOMPARE(source.getTitle(), QStringLiteral("Known sites"));
    QVERIFY(source.isUpdateAtStartup());
    QVERIFY(!source.isLoading());
    QVERIFY(!source.isLoaded());
}

void TestKnownSearchSites::namesInSiteOrder()
{
    route->setSites({ Site("https://zeta.example/", {}), Site("https://alpha.example/", {}),
                      Site("https://zeta.example/", {}) });
    QStringList events;
    QVERIFY(download(events));
    KnownSearchSiteCatalog catalog;
    catalog.load();
    SimpleCatalogItems names;
    catalog.getNames(names);
    // Keys 1 to 3 with values in document order show that names are listed by id, which follows
    // the order of the sites.
    QCOMPARE(names.keys(), QList<int>({ 1, 2, 3 }));
    QCOMPARE(names.values(), QStringList({ "https://zeta.example/", "https://alpha.example/",
                                           "https://zeta.example/" }));

    // A second load reads the tables anew.
    route->setSites({ Site("https://alpha.example/", {}) });
    QVERIFY(download(events));
    // Loading again replaces what the catalog held: only one entry remains.
    catalog.load();
    catalog.getNames(names);
    QCOMPARE(names.size(), 1);
    QCOMPARE(names.value(1), QStringLiteral("https://alpha.example/"));
}

void TestKnownSearchSites::matching_data()
{
    QTest::addColumn<QList<Site>>("sites");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("parseable");

    const QString a = QStringLiteral("https://a.example/");
    // The first pattern is anchored at the end and the second at the start of the full URL.
    const QList<Site> two = { Site(a, { "/cars/[0-9]+$", "^https://a\\.example/bus/" }) };
    QTest::newRow("first pattern") << two << a << "https://a.example/cars/12" << true;
    QTest::newRow("second pattern") << two << a << "https://a.example/bus/x" << true;
    QTest::newRow("unanchored search")
        << QList<Site>{ Site(a, { "cars" }) } << a << "https://a.example/x/cars/y" << true;
    QTest::newRow("caret only at the start")
        << QList<Site>{ Site(a, { "^/cars" }) } << a << "https://a.example/cars" << false;
    // The $ in the first pattern rejects the trailing /x, and the second pattern needs /bus/.
    QTest::newRow("no pattern matches") << two << a << "https://a.example/cars/12/x" << false;
    QTest::newRow("case-sensitive") << two << a << "https://a.example/CARS/12" << false;
    QTest::newRow("site without patterns")
        << QList<Site>{ Site(a, {}) } << a << "https://a.example/" << false;
    QTest::newRow("empty pattern matches nothing")
        << QList<Site>{ Site(a, { "" }) } << a << "https://a.example/anything" << false;
    QTest::newRow("empty pattern beside a real one")
        << QList<Site>{ Site(a, { "", "/cars" }) } << a << "https://a.example/cars" << true;
    // A single pattern that is not a valid expression makes the site match nothing, even where
    // another pattern would hit.
    QTest::newRow("one invalid pattern spoils the site")
        << QList<Site>{ Site(a, { "/cars", "(" }) } << a << "https://a.example/cars" << false;
    QTest::newRow("white space kept")
        << QList<Site>{ Site(a, { " /cars" }) } << a << "https://a.example/cars" << false;
    // An unanchored search for /cars would hit this URL, so the expected false shows that a
    // pattern hit alone is not enough when the URL lies under another host.
    QTest::newRow("another host")
        << QList<Site>{ Site(a, { "/cars" }) } << a << "https://evil.example/a.example/cars"
        << false;
    // setCurrent still returns true for a name missing from the catalog, but no pattern then
    // applies.
    QTest::newRow("site not in the catalog")
        << QList<Site>{ Site(a, { "/cars" }) } << "https://b.example/"
        << "https://b.example/cars" << false;
    QTest::newRow("name compared exactly")
        << QList<Site>{ Site("https://A.example/", { "/cars" }) } << a
        << "https://a.example/cars" << false;
    QTest::newRow("same name twice joins patterns")
        << QList<Site>{ Site(a, { "/cars" }), Site(a, { "/bus" }) } << a
        << "https://a.example/bus" << true;
    QTest::newRow("other site's patterns not used")
        << QList<Site>{ Site(a, { "/cars" }), Site("https://b.example/", { "/bus" }) } << a
        << "https://a.example/bus" << false;
}

void TestKnownSearchSites::matching()
{
    QFETCH(QList<Site>, sites);
    QFETCH(QString, site);
    QFETCH(QString, url);
    QFETCH(bool, parseable);
    route->setSites(sites);
    QStringList events;
    QVERIFY(download(events));

    KnownSearchSiteCatalog catalog;
    // Before setCurrent no site is chosen, so no URL is parseable.
    QVERIFY(!catalog.isParseable(url));
    QVERIFY(catalog.setCurrent(site));
    QCOMPARE(catalog.isParseable(url), parseable);
}

void TestKnownSearchSites::missingTables()
{
    KnownSearchSiteCatalog catalog;
    catalog.load();
    SimpleCatalogItems names;
    QVERIFY(catalog.getNames(names).isEmpty());
    // setCurrent still reports true, while the SQLite "no such table" error goes to the log at
    // error level.
    QVERIFY(catalog.setCurrent(QStringLiteral("https://a.example/")));
    QVERIFY(log.has(Logger::Error, QStringLiteral("no such table")));
    QVERIFY(!catalog.isParseable(QStringLiteral("https://a.example/")));
}

QTEST_GUILESS_MAIN(TestKnownSearchSites)
#include "tst_knownsearchsites.moc"
