/*
 * Runs VehicleCatalogSource against a stub HTTP server that answers the vehicle catalogue path
 * with a chosen reply, then compares the five vehicle tables as dumped text. Each dumped row shows
 * the local id, then the parent's local id for body types, brands and models, and the name. Types
 * also show the tread minimum. Every row ends with the server id and a last column. The merge sets
 * that column to 1 for delivered rows and to 0 for earlier downloaded rows no longer delivered,
 * while hand-added rows keep NULL in both. The merge cases cover matching, insertion and reset.
 * The failure cases check that a bad reply or a refused write leaves the download tables as dumped
 * before the run.
 */
#include "downloadfixture.h"

#include "catalog/download/vehiclecatalogsource.h"
#include "catalog/vehicletypecatalog.h"

#include <catalogfixture.h>
#include <stubserver.h>

#include <QStandardPaths>
#include <QTest>

#include <memory>

// Registered so StubReply can be a test-data column.
Q_DECLARE_METATYPE(StubReply)

using namespace CatalogFixture;
using namespace DownloadFixture;

namespace {

// Every test routes its reply to this one path.
const QString path = QStringLiteral("/cgi-bin/vehicleBrands.cgi");

QStringList vehicleTables()
{
    return { QStringLiteral("vehicletype"), QStringLiteral("vehiclebodytype"),
        QStringLiteral("vehiclebrand"), QStringLiteral("vehiclemodel"),
        QStringLiteral("transmission") };
}

// The tables as an earlier download left them, with a row added by hand.
const QStringList earlierDownload = {
    "insert into vehicletype values (1,'Легковой',1.6,10,1)",
    "insert into vehicletype values (2,'Грузовой',NULL,11,1)",
    "insert into vehiclebodytype values (1,1,'Седан',30,1)",
    "insert into vehiclebrand values (1,1,'Лада',20,1)",
    "insert into vehiclebrand values (2,1,'Москвич',21,1)",
    "insert into vehiclebrand values (3,2,'Своя марка',NULL,NULL)",
    "insert into vehiclemodel values (1,1,'Веста',40,1)",
    "insert into vehiclemodel values (2,2,'412',41,1)",
    "insert into transmission values (1,'Вариатор',50,1)",
};

} // namespace

class TestVehicleCatalogSource : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void merge_data();
    void merge();
    void unusableReplyChangesNothing_data();
    void unusableReplyChangesNothing();
    void failedWriteChangesNothing_data();
    void failedWriteChangesNothing();
    void lookupCatalogsReload();

private:
    std::unique_ptr<StubServer> server;
};

void TestVehicleCatalogSource::initTestCase()
{
    // Test mode makes QStandardPaths return test-only locations, keeping the run away from the
    // user's own data.
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    // Ends the whole test case, with the reason startCatalogue reports, when the stub server
    // cannot start.
    server = startCatalogue(&error);
    QVERIFY2(server, qPrintable(error));
}

void TestVehicleCatalogSource::init()
{
    // Resets the tables before every test and data row, so the local ids 1, 2, ... in the expected
    // dumps start afresh.
    resetTables();
}

void TestVehicleCatalogSource::cleanup()
{
    // Lifts any refusal set by refuseWrite, and runs even when a failed check ended the test
    // early.
    QVERIFY(allowWrites());
}

void TestVehicleCatalogSource::merge_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("after");

    // Parents in the reply are named by server id (type 10, brand 20) and stored as the local ids
    // the merge gave those parents.
    QTest::newRow("new items inserted")
        << QStringList()
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><vehicle>"
                      "<type id=\"10\" treadminheight=\"1.6\">Легковой</type>"
                      "<body id=\"30\" type=\"10\">Седан</body>"
                      "<brand id=\"20\" type=\"10\">Лада</brand>"
                      "<model id=\"40\" brand=\"20\">Веста</model>"
                      "<trans id=\"50\">Вариатор</trans></vehicle>")
        << QStringList { "vehicletype: 1|Легковой|1.6|10|1", "vehiclebodytype: 1|1|Седан|30|1",
               "vehiclebrand: 1|1|Лада|20|1", "vehiclemodel: 1|1|Веста|40|1",
               "transmission: 1|Вариатор|50|1" };

    // Hand-added rows with exactly the delivered name under the matching parent receive the server
    // id. 'лада' differs only in case and stays untouched. The new model 'Гранта' takes id 5, one
    // past the largest existing id 4.
    QTest::newRow("hand-added rows taken over by exact name")
        << QStringList { "insert into vehicletype (id_vt,name) values (3,'Легковой')",
               "insert into vehiclebrand (id_vb,id_vt,name) values (7,3,'Лада')",
               "insert into vehiclebrand (id_vb,id_vt,name) values (8,3,'лада')",
               "insert into vehiclebrand (id_vb,id_vt,name) values (9,3,'Москвич')",
               "insert into vehiclemodel (id_vm,id_vb,name) values (4,7,'Веста')" }
        << QByteArray("<vehicle><type id=\"10\" treadminheight=\"1.6\">Легковой</type>"
                      "<brand id=\"20\" type=\"10\">Лада</brand>"
                      "<model id=\"40\" brand=\"20\">Веста</model>"
                      "<model id=\"41\" brand=\"20\">Гранта</model></vehicle>")
        << QStringList { "vehicletype: 3|Легковой|1.6|10|1", "vehiclebrand: 7|3|Лада|20|1",
               "vehiclebrand: 8|3|лада|NULL|NULL", "vehiclebrand: 9|3|Москвич|NULL|NULL",
               "vehiclemodel: 4|7|Веста|40|1", "vehiclemodel: 5|7|Гранта|41|1" };

    // Earlier downloaded rows missing from the reply lose their server id and get 0 in the last
    // column, while the hand-added brand 3 and transmission 1 stay as they were.
    QTest::newRow("rows no longer delivered stay without server id")
        << earlierDownload
        << QByteArray("<vehicle><type id=\"10\" treadminheight=\"1.6\">Легковой</type>"
                      "<brand id=\"20\" type=\"10\">Лада</brand>"
                      "<model id=\"40\" brand=\"20\">Веста</model></vehicle>")
        << QStringList { "vehicletype: 1|Легковой|1.6|10|1", "vehicletype: 2|Грузовой|NULL|NULL|0",
               "vehiclebodytype: 1|1|Седан|NULL|0", "vehiclebrand: 1|1|Лада|20|1",
               "vehiclebrand: 2|1|Москвич|NULL|0", "vehiclebrand: 3|2|Своя марка|NULL|NULL",
               "vehiclemodel: 1|1|Веста|40|1", "vehiclemodel: 2|2|412|NULL|0",
               "transmission: 1|Вариатор|50|1" };

    // Whitespace counts: ' Легковой ' and 'Легковой\n' match neither the hand-added row nor each
    // other, so each becomes a new row.
    QTest::newRow("names taken untrimmed")
        << QStringList { "insert into vehicletype (id_vt,name) values (1,'Легковой')" }
        << QByteArray("<vehicle><type id=\"10\"> Легковой </type>"
                      "<type id=\"11\">Легковой\n</type></vehicle>")
        << QStringList { "vehicletype: 1|Легковой|NULL|NULL|NULL",
               "vehicletype: 2| Легковой |NULL|10|1", "vehicletype: 3|Легковой\n|NULL|11|1" };

    // A delivered type without the attribute clears the stored 1.6, and the unreadable 'abc' is
    // stored as NULL.
    QTest::newRow("tread height replaced, cleared or unreadable")
        << QStringList { "insert into vehicletype values (1,'Легковой',1.6,10,1)" }
        << QByteArray("<vehicle><type id=\"10\">Легковой</type>"
                      "<type id=\"12\" treadminheight=\"abc\">Автобус</type>"
                      "<type id=\"13\" treadminheight=\"2.5\">Грузовой</type></vehicle>")
        << QStringList { "vehicletype: 1|Легковой|NULL|10|1", "vehicletype: 2|Автобус|NULL|12|1",
               "vehicletype: 3|Грузовой|2.5|13|1" };

    // Element names match in any case and 'colour' is ignored. The attribute is read only as 'id',
    // so 'ID' leaves the server id 0.
    QTest::newRow("element names in any case, other elements skipped")
        << QStringList()
        << QByteArray("<VEHICLE><Type id=\"10\">Легковой</Type>"
                      "<BRAND id=\"20\" type=\"10\">Лада</BRAND><colour id=\"1\">Белый</colour>"
                      "<brand ID=\"21\" type=\"10\">ГАЗ</brand></VEHICLE>")
        << QStringList { "vehicletype: 1|Легковой|NULL|10|1", "vehiclebrand: 1|1|Лада|20|1",
               "vehiclebrand: 2|1|ГАЗ|0|1" };

    // Names are matched within the parent type, so one name under two types gives two rows.
    QTest::newRow("one brand name under two types")
        << QStringList()
        << QByteArray("<vehicle><type id=\"10\">Легковой</type><type id=\"11\">Грузовой</type>"
                      "<brand id=\"20\" type=\"10\">ГАЗ</brand>"
                      "<brand id=\"21\" type=\"11\">ГАЗ</brand></vehicle>")
        << QStringList { "vehicletype: 1|Легковой|NULL|10|1", "vehicletype: 2|Грузовой|NULL|11|1",
               "vehiclebrand: 1|1|ГАЗ|20|1", "vehiclebrand: 2|2|ГАЗ|21|1" };

    // Matching goes by name, not by server id. The row 'ВАЗ' keeps local id 1 but loses server id
    // 20, and 'Лада' is inserted as id 2.
    QTest::newRow("brand renamed on the server")
        << QStringList { "insert into vehicletype values (1,'Легковой',NULL,10,1)",
               "insert into vehiclebrand values (1,1,'ВАЗ',20,1)" }
        << QByteArray("<vehicle><type id=\"10\">Легковой</type>"
                      "<brand id=\"20\" type=\"10\">Лада</brand></vehicle>")
        << QStringList { "vehicletype: 1|Легковой|NULL|10|1", "vehiclebrand: 1|1|ВАЗ|NULL|0",
               "vehiclebrand: 2|1|Лада|20|1" };

    // Both elements match the same row, and the second one's id 22 is the one kept.
    QTest::newRow("one name twice ends with the later id")
        << QStringList()
        << QByteArray("<vehicle><type id=\"10\">Легковой</type>"
                      "<brand id=\"20\" type=\"10\">Лада</brand>"
                      "<brand id=\"22\" type=\"10\">Лада</brand></vehicle>")
        << QStringList { "vehicletype: 1|Легковой|NULL|10|1", "vehiclebrand: 1|1|Лада|22|1" };

    // The import keeps what it found in memory; it must find what the
    // database holds, in the order the database would give it.
    QTest::newRow("of two hand-added rows of one name the smaller id takes over")
        << QStringList { "insert into vehicletype (id_vt,name) values (9,'Легковой')",
               "insert into vehicletype (id_vt,name) values (5,'Легковой')",
               "insert into vehiclebrand (id_vb,id_vt,name) values (8,9,'Лада')",
               "insert into vehiclebrand (id_vb,id_vt,name) values (6,5,'Своя')",
               "insert into vehiclemodel (id_vm,id_vb,name) values (3,6,'Веста')" }
        << QByteArray("<vehicle><type id=\"10\">Легковой</type>"
                      "<brand id=\"20\" type=\"10\">Лада</brand>"
                      "<model id=\"40\" brand=\"20\">Веста</model>"
                      "<model id=\"41\" brand=\"20\">Веста</model></vehicle>")
        << QStringList { "vehicletype: 5|Легковой|NULL|10|1", "vehicletype: 9|Легковой|NULL|NULL|NULL",
               "vehiclebrand: 6|5|Своя|NULL|NULL", "vehiclebrand: 8|9|Лада|NULL|NULL",
               "vehiclebrand: 9|5|Лада|20|1", "vehiclemodel: 3|6|Веста|NULL|NULL",
               "vehiclemodel: 4|9|Веста|41|1" };

    // Transmission 1 is not delivered, yet unlike the other tables it keeps server id 50 and 1.
    // The hand-added 'Автоматическая' takes server id 51.
    QTest::newRow("transmissions never reset")
        << QStringList { "insert into transmission values (1,'Вариатор',50,1)",
               "insert into transmission (id_trans,name) values (2,'Автоматическая')" }
        << QByteArray("<vehicle><trans id=\"51\">Автоматическая</trans></vehicle>")
        << QStringList { "transmission: 1|Вариатор|50|1", "transmission: 2|Автоматическая|51|1" };
}

void TestVehicleCatalogSource::merge()
{
    QFETCH(QStringList, before);
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, after);

    // before holds SQL run on the reset tables ahead of the download.
    QVERIFY(execAll(before));
    server->addRoute(path, StubReply::xml(xml));
    VehicleCatalogSource source;
    QStringList events;
    QVERIFY(run(source, events));

    // A successful run reports progress 97, then 100, then done, with no failure event.
    QCOMPARE(milestones(events), QStringList({ "progress 97", "progress 100", "done" }));
    QVERIFY(source.isLoaded());
    QCOMPARE(dump(vehicleTables()), after);
    // Success records a non-empty last-success value under 'vehicles'.
    QVERIFY(!lastSuccess(QStringLiteral("vehicles")).isEmpty());
}

void TestVehicleCatalogSource::unusableReplyChangesNothing_data()
{
    QTest::addColumn<StubReply>("reply");

    QTest::newRow("server error") << StubReply::serverError();
    QTest::newRow("html page with status 200") << StubReply::htmlPage();
    QTest::newRow("body cut short on the wire") << StubReply::failing(
        StubReply::TRUNCATED, "<vehicle><type id=\"10\">Легковой</type></vehicle>");
    QTest::newRow("no http at all") << StubReply::failing(StubReply::GARBAGE);
    QTest::newRow("stalled") << StubReply::failing(StubReply::STALL);
    // XML cut off in the middle of an element.
    QTest::newRow("xml cut short")
        << StubReply::xml("<vehicle><type id=\"99\">Новый</type><brand id=\"98\" type=\"99\">Ма");
    QTest::newRow("not xml") << StubReply::ok("Service temporarily unavailable");
    QTest::newRow("empty body") << StubReply::xml("");
    // Well-formed XML under a different root element.
    QTest::newRow("another catalog")
        << StubReply::xml("<people><identdoc id=\"1\">Паспорт</identdoc></people>");
    // A brand or model that names a parent id the reply does not deliver fails the whole download,
    // even though the XML parses.
    QTest::newRow("brand of an unknown type")
        << StubReply::xml("<vehicle><type id=\"99\">Новый</type>"
                          "<brand id=\"98\" type=\"12345\">Марка</brand></vehicle>");
    QTest::newRow("model of an unknown brand")
        << StubReply::xml("<vehicle><type id=\"10\">Легковой</type>"
                          "<model id=\"97\" brand=\"777\">Модель</model></vehicle>");
}

// Whatever the reply, the tables are either merged completely or left as they
// were, with the last success unchanged and the failure reported.
void TestVehicleCatalogSource::unusableReplyChangesNothing()
{
    QFETCH(StubReply, reply);

    // The earlier download and a last-success record give the tables content that any partial
    // merge would visibly change.
    QVERIFY(execAll(earlierDownload));
    QVERIFY(execAll({ "insert into lastupdate (name,last_success) "
                      "values ('vehicles','2020-01-01T00:00:00Z')" }));
    const QStringList before = dump(downloadTables());
    server->addRoute(path, reply);

    VehicleCatalogSource source;
    QStringList events;
    QVERIFY(runAgainst(source, reply, events));

    // Only the last three events are compared; what comes before them is left free for each kind
    // of reply.
    QCOMPARE(milestones(events).mid(milestones(events).size() - 3),
        QStringList({ "failure: Catalog \"Vehicles\" loading is failed", "progress 100", "done" }));
    QVERIFY(!source.isLoaded());
    QCOMPARE(dump(downloadTables()), before);
}

void TestVehicleCatalogSource::failedWriteChangesNothing_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("name");

    QTest::newRow("new type") << "vehicletype"
                              << "Мотоцикл";
    QTest::newRow("brand added by hand") << "vehiclebrand"
                                         << "Своя марка";
    QTest::newRow("new model") << "vehiclemodel"
                               << "Гранта";
    QTest::newRow("last item, a transmission") << "transmission"
                                               << "Механическая";
}

// A statement that fails in the middle of the merge, after items before it
// were written, fails the download and leaves every table as it was.
void TestVehicleCatalogSource::failedWriteChangesNothing()
{
    QFETCH(QString, table);
    QFETCH(QString, name);

    QVERIFY(execAll(earlierDownload));
    QVERIFY(execAll({ "insert into lastupdate (name,last_success) "
                      "values ('vehicles','2020-01-01T00:00:00Z')" }));
    // Makes the write for that name in that table fail; cleanup lifts the refusal.
    QVERIFY(refuseWrite(table, name));
    const QStringList before = dump(downloadTables());
    // Type 11 maps to the earlier local type 2, so 'Своя марка' is the hand-added brand 3.
    // 'Механическая' is the last element, so that case fails after every other item was written.
    server->addRoute(path,
        StubReply::xml("<vehicle><type id=\"10\">Легковой</type>"
                       "<type id=\"12\">Мотоцикл</type>"
                       "<type id=\"11\">Грузовой</type>"
                       "<brand id=\"20\" type=\"10\">Лада</brand>"
                       "<brand id=\"22\" type=\"11\">Своя марка</brand>"
                       "<model id=\"40\" brand=\"20\">Веста</model>"
                       "<model id=\"42\" brand=\"20\">Гранта</model>"
                       "<trans id=\"50\">Вариатор</trans>"
                       "<trans id=\"52\">Механическая</trans></vehicle>"));

    VehicleCatalogSource source;
    QStringList events;
    QVERIFY(run(source, events));

    // Unlike a bad reply, this failure comes after progress 97, while the merge is writing.
    QCOMPARE(milestones(events), QStringList({ "progress 97",
        "failure: Catalog \"Vehicles\" loading is failed", "progress 100", "done" }));
    QVERIFY(!source.isLoaded());
    QCOMPARE(dump(downloadTables()), before);
}

// The lookup catalogs follow every finished download.
void TestVehicleCatalogSource::lookupCatalogsReload()
{
    // Loads first so the check below shows the catalog's state before the download.
    VehicleTypeCatalog* types = VehicleTypeCatalog::getInstance();
    types->load();
    QCOMPARE(types->find(QStringLiteral("Трактор")), -1);

    server->addRoute(path, StubReply::xml("<vehicle><type id=\"70\">Трактор</type></vehicle>"));
    VehicleCatalogSource source;
    QStringList events;
    QVERIFY(run(source, events));
    // find now gives the new local id 1 with no load call here, so the finished download reloaded
    // the catalog.
    QCOMPARE(types->find(QStringLiteral("Трактор")), 1);
}

QTEST_GUILESS_MAIN(TestVehicleCatalogSource)
#include "tst_vehiclecatalogsource.moc"
