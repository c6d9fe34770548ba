/*
 * Tests VehicleSearchSource, the single-request client: which multipart form each request method
 * posts, how the XML reply fills its response getters, what progress it signals, and how
 * responseAppend merges listed vehicles into an AnalogTable. Each test queues replies on a stub
 * route, then sends one request through send(), which waits for exactly one done signal. It then
 * inspects the recorded form or the client's getters. initTestCase seeds vehicletype with three
 * rows whose vt_gid is an integer, NULL and a non-integer, which requestParts uses to check how
 * vtype is derived.
 */
#include "../catalog/downloadfixture.h"
#include "searchfixture.h"

#include "analogtable.h"
#include "evaluationanalogix.h"
#include "vehiclesearchsource.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include <catalogfixture.h>
#include <searchvehiclesroute.h>
#include <stubserver.h>

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

using Call = std::function<void(VehicleSearchSource&)>;
// Call and StubReply are held in test data columns, so both must be declared metatypes.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(StubReply)

using namespace CatalogFixture;
using namespace DownloadFixture;
using Attrs = QList<QPair<QByteArray, QByteArray>>;

namespace {

// "name=value" per part, tr and ver left out.
QStringList ownParts(const MultipartForm& form)
{
    QStringList result;
    for (const MultipartForm::Part& p : form.parts) {
        // tr changes with every request and ver is fixed; counterAndVersion checks them, so the
        // other tests compare only the rest, in posted order.
        if (p.name != "tr" && p.name != "ver")
            result << QString::fromUtf8(p.name + '=' + p.value);
    }
    return result;
}

} // namespace

class TestVehicleSearchSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void idleBeforeAnyRequest();
    void requestParts_data();
    void requestParts();
    void counterAndVersion();
    void replyReading_data();
    void replyReading();
    void recordClearedPerRequest();
    void progress_data();
    void progress();
    void append();
    void appendNothingListed();

private:
    bool send(VehicleSearchSource& client, const Call& call);

    std::unique_ptr<StubServer> server;
    std::unique_ptr<SearchVehiclesRoute> route;
};

void TestVehicleSearchSource::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    server = startCatalogue(&error);
    QVERIFY2(server, qPrintable(error));
    route.reset(new SearchVehiclesRoute(*server));
    // Row 1 maps to server id 10, row 2 has no server id, and row 3's 'x7' is not an integer.
    QVERIFY(execAll({ "delete from vehicletype",
                      "insert into vehicletype (id_vt,name,vt_gid) values (1,'Легковой',10)",
                      "insert into vehicletype (id_vt,name,vt_gid) values (2,'Без номера',NULL)",
                      "insert into vehicletype (id_vt,name,vt_gid) values (3,'Странный','x7')" }));
}

void TestVehicleSearchSource::init()
{
    route->clear();
}

bool TestVehicleSearchSource::send(VehicleSearchSource& client, const Call& call)
{
    // The spy is created before call, so a done emitted during the request is counted.
    QSignalSpy done(&client, &VehicleSearchSource::done);
    call(client);
    // Fails on a 30 s timeout, and also when more than one done has been recorded by the time wait
    // returns.
    return done.wait(30000) && done.count() == 1;
}

void TestVehicleSearchSource::idleBeforeAnyRequest()
{
    VehicleSearchSource client;
    QVERIFY(!client.isLoading());
    QVERIFY(!client.isLoaded());
    // Before any request, code and total read -1 and the in-list count reads 0.
    QCOMPARE(client.responseCode(), -1);
    QCOMPARE(client.responseInListVehicles(), 0);
    QCOMPARE(client.responseTotalFoundVehicles(), -1);
}

void TestVehicleSearchSource::requestParts_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("parts");

    // A null brand leaves out its part, while the empty region is still sent as "region="; type 1
    // becomes vtype 10 and force true becomes 1.
    QTest::newRow("search, null brand, a range")
        << Call([](VehicleSearchSource& c) {
               QString brand, model = QStringLiteral("Веста"), region = QStringLiteral("");
               c.reqSearch(1, true, brand, model, region, 2010, 2015);
           })
        << QStringList({ "cmd=search", "vtype=10", "isforce=1", "model=Веста", "region=",
                         "from=2010", "to=2015" });
    // Empty but non-null texts are sent as empty parts, and -1 years send neither bound.
    QTest::newRow("search, empty texts, any year")
        << Call([](VehicleSearchSource& c) {
               QString brand(""), model(""), region("");
               c.reqSearch(1, false, brand, model, region, -1, -1);
           })
        << QStringList({ "cmd=search", "vtype=10", "isforce=0", "brand=", "model=", "region=" });
    // The "&" and Cyrillic text go out unescaped in the part, and equal years still send both
    // bounds.
    QTest::newRow("search, a single year")
        << Call([](VehicleSearchSource& c) {
               QString brand = QStringLiteral("Лада & Co"), model, region;
               c.reqSearch(1, false, brand, model, region, 2012, 2012);
           })
        << QStringList({ "cmd=search", "vtype=10", "isforce=0", "brand=Лада & Co", "from=2012",
                         "to=2012" });
    // An upper bound of -1 omits only "to".
    QTest::newRow("search, lower bound only")
        << Call([](VehicleSearchSource& c) {
               QString none;
               c.reqSearch(1, false, none, none, none, 2001, -1);
           })
        << QStringList({ "cmd=search", "vtype=10", "isforce=0", "from=2001" });
    // Type 99 matches no row, so vtype falls back to -1.
    QTest::newRow("vtype of a missing row")
        << Call([](VehicleSearchSource& c) {
               QString none;
               c.reqSearch(99, false, none, none, none, -1, -1);
           })
        << QStringList({ "cmd=search", "vtype=-1", "isforce=0" });
    // A NULL vt_gid also gives -1.
    QTest::newRow("vtype without server id")
        << Call([](VehicleSearchSource& c) {
               QString none;
               c.reqSearch(2, false, none, none, none, -1, -1);
           })
        << QStringList({ "cmd=search", "vtype=-1", "isforce=0" });
    // A vt_gid that does not read as an integer gives -1 as well.
    QTest::newRow("vtype not an integer")
        << Call([](VehicleSearchSource& c) {
               QString none;
               c.reqSearch(3, false, none, none, none, -1, -1);
           })
        << QStringList({ "cmd=search", "vtype=-1", "isforce=0" });
    QTest::newRow("vtype bound, not spliced")
        << Call([](VehicleSearchSource& c) {
               QString none;
               c.reqSearch(-1, false, none, none, none, -1, -1);
           })
        << QStringList({ "cmd=search", "vtype=-1", "isforce=0" });
    // url and page are posted unchanged, including the CRLF and the "--" inside the page.
    QTest::newRow("parse")
        << Call([](VehicleSearchSource& c) {
               QString url = QStringLiteral("https://auto.example/машины?id=1&x=2");
               QString html = QStringLiteral("<html><body>Цена: 100\r\n--</body></html>");
               c.reqParse(url, html);
           })
        << QStringList({ "cmd=parse", "url=https://auto.example/машины?id=1&x=2",
                         "page=<html><body>Цена: 100\r\n--</body></html>" });
    QTest::newRow("vehicles") << Call([](VehicleSearchSource& c) { c.reqVehicles(42); })
                              << QStringList({ "cmd=vehicles", "request_id=42" });
    QTest::newRow("cancel") << Call([](VehicleSearchSource& c) { c.reqCancel(-7); })
                            << QStringList({ "cmd=cancel", "request_id=-7" });
}

void TestVehicleSearchSource::requestParts()
{
    QFETCH(Call, call);
    QFETCH(QStringList, parts);
    // Any well-formed reply will do here; only the posted form is checked.
    route->enqueue(SearchVehiclesRoute::reply(0, 2, 1));
    VehicleSearchSource client;
    QVERIFY(send(client, call));
    QCOMPARE(route->forms().size(), 1);
    const MultipartForm& form = route->forms().first();
    QVERIFY(form.valid);
    // The body must be multipart with a boundary parameter.
    QVERIFY(route->contentTypes().first().startsWith("multipart/form-data; boundary="));
    QCOMPARE(server->requests().last().method, QByteArray("POST"));
    // Every field goes in the POST body and none in the query string.
    QVERIFY(server->requests().last().query.isEmpty());
    QCOMPARE(ownParts(form), parts);
    // tr and ver must be the last two parts, whatever request came before.
    QCOMPARE(form.names().mid(form.parts.size() - 2), QList<QByteArray>({ "tr", "ver" }));
    for (const MultipartForm::Part& p : form.parts) {
        // Each part carries exactly one header, its Content-Disposition, compared in lower case.
        QCOMPARE(p.headers.size(), 1);
        QCOMPARE(p.headers.first().toLower(),
                 "content-disposition: form-data; name=\"" + p.name + '"');
    }
}

void TestVehicleSearchSource::counterAndVersion()
{
    // The fallback answers every request, so both sends below get a reply.
    route->setFallback(SearchVehiclesRoute::reply(0, 2, 1));
    VehicleSearchSource client;
    // Each request sends the stored counter and stores it plus one: the forms carry before and
    // before + 1, and the store ends at before + 2.
    const qulonglong before = storedTrCount();
    QVERIFY(send(client, [](VehicleSearchSource& c) { c.reqVehicles(1); }));
    QVERIFY(send(client, [](VehicleSearchSource& c) { c.reqCancel(1); }));
    QCOMPARE(storedTrCount(), before + 2);
    QCOMPARE(route->forms().at(0).value("tr"), QByteArray::number(before));
    QCOMPARE(route->forms().at(1).value("tr"), QByteArray::number(before + 1));
    QCOMPARE(route->forms().at(0).value("ver"), QByteArray("1.2.37"));
}

void TestVehicleSearchSource::replyReading_data()
{
    QTest::addColumn<StubReply>("reply");
    QTest::addColumn<bool>("loaded");
    // code|state|request_id|msg|total|searchresult|searchmsg|in list
    QTest::addColumn<QString>("record");

    const auto doc = [](const QByteArray& body) { return StubReply::xml(body); };
    // State 1 with id 17; the vehicle fields keep their defaults.
    QTest::newRow("accepted") << SearchVehiclesRoute::accepted(17) << true << "0|1|17||-1|-1||0";
    QTest::newRow("finished")
        << SearchVehiclesRoute::finished(5, { "<vehicle/>", "<vehicle brand=\"A\"/>" }, 0, "ok")
        << true << "0|3|-1||5|0|ok|2";
    // Element names are matched without regard to case, so all three elements are read.
    QTest::newRow("upper-case elements")
        << doc("<SEARCH><RESULT code=\"0\" state=\"3\"/><Vehicles total=\"1\" searchresult=\"2\" "
               "searchmsg=\"m\"><VEHICLE/></Vehicles></SEARCH>")
        << true << "0|3|-1||1|2|m|1";
    // Attribute names are matched as written: Code and STATE are ignored and read -1, while msg is
    // still read.
    QTest::newRow("attribute names as written")
        << doc("<search><result Code=\"0\" STATE=\"3\" msg=\"x\"/></search>") << true
        << "-1|-1|-1|x|-1|-1||0";
    // The second result element replaces the whole record; values it lacks reset to -1, and the
    // message to empty.
    QTest::newRow("second result stands, absent values reset")
        << doc("<search><result code=\"0\" state=\"1\" request_id=\"9\" msg=\"a\"/>"
               "<result code=\"4\"/></search>")
        << true << "4|-1|-1||-1|-1||0";
    // A decimal, a leading space, a value past the int range, a thousands separator and an empty
    // string all read -1.
    QTest::newRow("bad numbers")
        << doc("<search><result code=\"0.0\" state=\" x\" request_id=\"2147483648\"/>"
               "<vehicles total=\"1,000\" searchresult=\"\"/></search>")
        << true << "-1|-1|-1||-1|-1||0";
    // 2147483647, the largest int, is still accepted.
    QTest::newRow("largest integer")
        << doc("<search><result code=\"0\" state=\"2\" request_id=\"2147483647\"/></search>")
        << true << "0|2|2147483647||-1|-1||0";
    // A result element is read even without a search root.
    QTest::newRow("no root needed")
        << doc("<result code=\"0\" state=\"2\" request_id=\"3\"/>") << true
        << "0|2|3||-1|-1||0";
    QTest::newRow("server failure with message")
        << SearchVehiclesRoute::reply(12, -1, -1, "Нет доступа") << true
        << "12|-1|-1|Нет доступа|-1|-1||0";
    // Values read before the break are kept: total 3 and the two complete vehicle elements.
    QTest::newRow("truncated XML keeps what was read")
        << doc("<search><result code=\"0\" state=\"3\"/><vehicles total=\"3\"><vehicle/>"
               "<vehicle brand=\"A\"/><vehic")
        << true << "0|3|-1||3|-1||2";
    // An HTML page with status 200 still counts as loaded, but every field keeps its default.
    QTest::newRow("HTML with status 200") << StubReply::htmlPage() << true << "-1|-1|-1||-1|-1||0";
    QTest::newRow("HTTP 500") << StubReply::serverError() << false << "-1|-1|-1||-1|-1||0";
    // With status 500 the body is not read, even when it is a valid result document.
    QTest::newRow("HTTP 500 with a result document")
        << StubReply{ 500, "text/xml", SearchVehiclesRoute::document(0, 3), StubReply::NONE }
        << false << "-1|-1|-1||-1|-1||0";
    QTest::newRow("not HTTP") << StubReply::failing(StubReply::GARBAGE) << false
                              << "-1|-1|-1||-1|-1||0";
}

void TestVehicleSearchSource::replyReading()
{
    QFETCH(StubReply, reply);
    QFETCH(bool, loaded);
    QFETCH(QString, record);
    route->enqueue(reply);
    VehicleSearchSource client;
    // The request command does not matter; the route answers with whatever was queued.
    QVERIFY(send(client, [](VehicleSearchSource& c) { c.reqVehicles(1); }));
    QCOMPARE(client.isLoaded(), loaded);
    QVERIFY(!client.isLoading());
    const QStringList got = {
        QString::number(client.responseCode()), QString::number(client.responseSearchState()),
        QString::number(client.responseRequestId()), client.responseMessage(),
        QString::number(client.responseTotalFoundVehicles()),
        QString::number(client.responseSearchCode()), client.responseSearchMessage(),
        QString::number(client.responseInListVehicles())
    };
    QCOMPARE(got.join(QLatin1Char('|')), record);
}

void TestVehicleSearchSource::recordClearedPerRequest()
{
    route->enqueue(SearchVehiclesRoute::finished(2, { "<vehicle/>" }, 7, "медленно"));
    // The second reply is a running state with id 4 and no vehicles element.
    route->enqueue(SearchVehiclesRoute::reply(0, 2, 4));
    VehicleSearchSource client;
    QVERIFY(send(client, [](VehicleSearchSource& c) { c.reqVehicles(4); }));
    QCOMPARE(client.responseSearchMessage(), QStringLiteral("медленно"));
    QVERIFY(send(client, [](VehicleSearchSource& c) { c.reqVehicles(4); }));
    // Search fields from the first reply do not carry over; each request starts from the defaults.
    QCOMPARE(client.responseSearchMessage(), QString());
    QCOMPARE(client.responseSearchCode(), -1);
    QCOMPARE(client.responseTotalFoundVehicles(), -1);
    QCOMPARE(client.responseInListVehicles(), 0);
    QCOMPARE(client.responseRequestId(), 4);
}

void TestVehicleSearchSource::progress_data()
{
    QTest::addColumn<StubReply>("reply");
    QTest::addColumn<QList<int>>("tail");
    // only95 asks that, without a content length, every percent before the last two is 95.
    QTest::addColumn<bool>("only95");

    QTest::newRow("with length") << SearchVehiclesRoute::accepted(1) << QList<int>{ 95, 97, 100 }
                                 << false;
    StubReply noLength = SearchVehiclesRoute::accepted(1);
    noLength.fault = StubReply::NO_LENGTH;
    QTest::newRow("without length") << noLength << QList<int>{ 95, 97, 100 } << true;
    // A failed reply still ends with a single 100.
    QTest::newRow("failed") << StubReply::serverError() << QList<int>{ 100 } << false;
}

void TestVehicleSearchSource::progress()
{
    QFETCH(StubReply, reply);
    QFETCH(QList<int>, tail);
    QFETCH(bool, only95);
    route->enqueue(reply);
    VehicleSearchSource client;
    QList<int> uploads, percents;
    connect(&client, &VehicleSearchSource::upload, [&uploads](int p) { uploads << p; });
    connect(&client, &VehicleSearchSource::progress, [&percents, &client](int p) {
        percents << p;
        // isLoading is true for every percent below 100 and false at 100, so loading ends before
        // 100 is signalled.
        QCOMPARE(client.isLoading(), p < 100);
    });
    QVERIFY(send(client, [](VehicleSearchSource& c) { c.reqVehicles(1); }));
    // Qt ends an upload with a step of 0 of 0 bytes, which reads 0.
    QVERIFY(uploads.contains(100));
    for (int p : uploads)
        QVERIFY(p >= 0 && p <= 100);
    QVERIFY(percents.size() >= tail.size());
    // Compares the last tail.size() percents, for example 95, 97, 100 when the reply is read.
    QCOMPARE(percents.mid(percents.size() - tail.size()), tail);
    if (only95) {
        for (int p : percents.mid(0, percents.size() - 2))
            QCOMPARE(p, 95);
    }
    for (int p : percents)
        QVERIFY(p >= 0 && p <= 100);
}

void TestVehicleSearchSource::append()
{
    EvaluationTagStorage store;
    Torvane tv(store);
    EvaluationAnalogix approach(tv);
    AnalogTable& table = approach.getAnalogTable();
    // One line is already in the table, so the test can check that a listed vehicle matching it is
    // not added again.
    table.insertLine();
    table.setBrand(0, QStringLiteral("Лада"));
    table.setModel(0, QStringLiteral("Веста"));
    table.setYear(0, 2019);
    Money price;
    table.setPriceSource(0, price.let(700000L, 0));
    table.setSource(0, QStringLiteral("https://a.example/1"));
    table.setMileage(0, Real(30000));

    const Attrs full = { { "brand", "Лада" }, { "model", "Веста" }, { "equipment", "Люкс" },
                         { "body", "Седан" }, { "trans", "МКПП" }, { "actuality", "свежее" },
                         { "location", "Тверь" }, { "condition", "торг" }, { "state", "хорошее" },
                         { "url", "https://a.example/2" }, { "cost", "650000" },
                         { "power", "106" }, { "mileage", "41000" }, { "year", "2018" } };
    // Differs from full only in mileage (index 12) and condition (index 7).
    Attrs otherMileage = full;
    otherMileage[12].second = "99999";
    otherMileage[7].second = "без торга";
    // Differs from full only in cost (index 10).
    Attrs otherPrice = full;
    otherPrice[10].second = "640000";
    // Matches the table's first line except for mileage.
    const Attrs sameAsTable = { { "brand", "Лада" }, { "model", "Веста" }, { "year", "2019" },
                                { "cost", "700000" }, { "url", "https://a.example/1" },
                                { "mileage", "1" } };
    const Attrs badCost = { { "brand", "B" }, { "cost", "1 000" }, { "power", "1.5" },
                            { "mileage", "x" }, { "year", "19x" } };
    const Attrs badCost2 = { { "brand", "B" }, { "cost", "1000.50" }, { "mileage", "5" } };
    const Attrs caseDiffers = { { "brand", "лада" }, { "model", "Веста" }, { "year", "2019" },
                                { "cost", "700000" }, { "url", "https://a.example/1" } };

    route->enqueue(SearchVehiclesRoute::finished(
        9, { SearchVehiclesRoute::vehicle(full), SearchVehiclesRoute::vehicle(otherMileage),
             SearchVehiclesRoute::vehicle(otherPrice), SearchVehiclesRoute::vehicle(sameAsTable),
             SearchVehiclesRoute::vehicle(badCost), SearchVehiclesRoute::vehicle(badCost2),
             SearchVehiclesRoute::vehicle(caseDiffers), "<vehicle/>", "<Vehicle/>" }));
    VehicleSearchSource client;
    QVERIFY(send(client, [](VehicleSearchSource& c) { c.reqVehicles(1); }));
    QCOMPARE(client.responseInListVehicles(), 9);
    QVERIFY(client.responseAppend(table));
    // Of the nine listed vehicles, six lines remain. otherMileage, sameAsTable, badCost2 and the
    // upper-case empty vehicle add nothing. otherPrice, caseDiffers and the first empty vehicle
    // each add a line, so a different cost or a different brand case counts as new.
    QCOMPARE(SearchFixture::lines(table),
             QStringList({
                 "Лада|Веста||||||||https://a.example/1|2019|null|30000|700000",
                 "Лада|Веста|Люкс|Седан|МКПП||свежее|хорошее|Тверь|https://a.example/2|2018|106|"
                 "41000|650000",
                 "Лада|Веста|Люкс|Седан|МКПП||свежее|хорошее|Тверь|https://a.example/2|2018|106|"
                 "41000|640000",
                 "B||||||||||-1|null|null|null",
                 "лада|Веста||||||||https://a.example/1|2019|null|null|700000",
                 "||||||||||-1|null|null|null",
             }));
    // The same reply appended again adds nothing.
    QVERIFY(client.responseAppend(table));
    // Still six lines, since every vehicle now matches a line already in the table.
    QCOMPARE(table.lineCount(), 6);
}

void TestVehicleSearchSource::appendNothingListed()
{
    EvaluationTagStorage store;
    Torvane tv(store);
    EvaluationAnalogix approach(tv);
    AnalogTable& table = approach.getAnalogTable();
    route->enqueue(SearchVehiclesRoute::finished(120, {}));
    VehicleSearchSource client;
    QVERIFY(send(client, [](VehicleSearchSource& c) { c.reqVehicles(1); }));
    // The total is 120, but no vehicle is listed.
    QCOMPARE(client.responseTotalFoundVehicles(), 120);
    QCOMPARE(client.responseInListVehicles(), 0);
    // Appending an empty list still reports success and leaves the table unchanged.
    QVERIFY(client.responseAppend(table));
    QCOMPARE(table.lineCount(), 0);
}

QTEST_MAIN(TestVehicleSearchSource)
#include "tst_vehiclesearchsource.moc"
