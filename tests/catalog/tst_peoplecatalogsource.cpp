/*
 * Tests PeopleCatalogSource, which downloads the identity-document catalog as XML from a stub HTTP
 * server and merges it into peopleidentdoc. Each case starts from reset tables, seeds earlier
 * rows, routes the catalog path to a canned reply, runs the source and compares table dumps. A
 * dump row reads id|name|gid|loaded. The merge matches server kinds to rows by exact name and
 * inserts new names. Previously downloaded rows missing from the reply lose their gid and get
 * loaded 0, while rows with NULL bookkeeping stay as they are. Unusable replies and failed writes
 * must leave every download table unchanged and report failure.
 */
#include "downloadfixture.h"

#include "catalog/download/peoplecatalogsource.h"

#include <catalogfixture.h>
#include <stubserver.h>

#include <QStandardPaths>
#include <QTest>

#include <memory>

// Registers StubReply with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(StubReply)

using namespace CatalogFixture;
using namespace DownloadFixture;

namespace {

// The route the source requests; a stub reply only reaches the source when registered under this
// exact path.
const QString path = QStringLiteral("/cgi-bin/PeopleCatalogs.cgi");

// Two rows from an earlier download (gid set, loaded 1) and one row that was never downloaded
// (NULL gid and loaded).
const QStringList earlierDownload = {
    "insert into peopleidentdoc values (1,'Паспорт',1,1)",
    "insert into peopleidentdoc values (2,'Военный билет',2,1)",
    "insert into peopleidentdoc values (3,'Вид на жительство',NULL,NULL)",
};

} // namespace

class TestPeopleCatalogSource : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void merge_data();
    void merge();
    void unusableReplyChangesNothing_data();
    void unusableReplyChangesNothing();
    void failedWriteChangesNothing();

private:
    std::unique_ptr<StubServer> server;
};

void TestPeopleCatalogSource::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    // A single stub server serves every case; startCatalogue reports its failure through the error
    // text.
    server = startCatalogue(&error);
    QVERIFY2(server, qPrintable(error));
}

void TestPeopleCatalogSource::init()
{
    // Each case starts from emptied tables, so seeded rows and ids do not carry over between rows.
    resetTables();
}

void TestPeopleCatalogSource::cleanup()
{
    // Undoes any refuseWrite from the case, so a refused table does not break the next case.
    QVERIFY(allowWrites());
}

void TestPeopleCatalogSource::merge_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("new kinds inserted")
        << QStringList()
        << QByteArray("<people><identdoc id=\"1\">Паспорт</identdoc>"
                      "<identdoc id=\"2\">Военный билет</identdoc></people>")
        << QStringList { "peopleidentdoc: 1|Паспорт|1|1", "peopleidentdoc: 2|Военный билет|2|1" };

    // Matching is case-sensitive, so "паспорт" keeps NULL. Row 7 was downloaded before with gid 3
    // but is absent from this reply: its gid becomes NULL and loaded 0, and the row itself is not
    // deleted.
    QTest::newRow("known names take the server id, others kept")
        << QStringList { "insert into peopleidentdoc values (5,'Паспорт',NULL,NULL)",
               "insert into peopleidentdoc values (6,'паспорт',NULL,NULL)",
               "insert into peopleidentdoc values (7,'Свидетельство',3,1)" }
        << QByteArray("<people><identdoc id=\"9\">Паспорт</identdoc></people>")
        << QStringList { "peopleidentdoc: 5|Паспорт|9|1", "peopleidentdoc: 6|паспорт|NULL|NULL",
               "peopleidentdoc: 7|Свидетельство|NULL|0" };

    // When two local rows share a name, the one with the lower id (1) receives the server id 9;
    // row 2 is left untouched.
    QTest::newRow("of two rows of one name the first is taken")
        << QStringList { "insert into peopleidentdoc values (1,'Паспорт',NULL,NULL)",
               "insert into peopleidentdoc values (2,'Паспорт',NULL,NULL)" }
        << QByteArray("<people><identdoc id=\"9\">Паспорт</identdoc></people>")
        << QStringList { "peopleidentdoc: 1|Паспорт|9|1", "peopleidentdoc: 2|Паспорт|NULL|NULL" };

    // Whitespace is part of the name, so " Паспорт\n" does not match row 1 and is inserted as a
    // new row with id 2.
    QTest::newRow("names taken untrimmed")
        << QStringList { "insert into peopleidentdoc values (1,'Паспорт',NULL,NULL)" }
        << QByteArray("<people><identdoc id=\"4\"> Паспорт\n</identdoc></people>")
        << QStringList { "peopleidentdoc: 1|Паспорт|NULL|NULL",
               "peopleidentdoc: 2| Паспорт\n|4|1" };

    // The second element with the same name updates the row the first one inserted, so a single
    // row ends with gid 2.
    QTest::newRow("one name twice ends with the later id")
        << QStringList()
        << QByteArray("<people><identdoc id=\"1\">Паспорт</identdoc>"
                      "<identdoc id=\"2\">Паспорт</identdoc></people>")
        << QStringList { "peopleidentdoc: 1|Паспорт|2|1" };

    // An element without an id attribute is stored with gid 0, not NULL.
    QTest::newRow("kind without id")
        << QStringList() << QByteArray("<people><identdoc>Паспорт</identdoc></people>")
        << QStringList { "peopleidentdoc: 1|Паспорт|0|1" };

    // An empty catalog deletes nothing: both downloaded rows drop to NULL gid and loaded 0, and
    // the local row 3 stays NULL/NULL.
    QTest::newRow("empty catalog keeps every row")
        << earlierDownload << QByteArray("<people/>")
        << QStringList { "peopleidentdoc: 1|Паспорт|NULL|0",
               "peopleidentdoc: 2|Военный билет|NULL|0",
               "peopleidentdoc: 3|Вид на жительство|NULL|NULL" };

    // Element names are matched regardless of case, and elements other than identdoc are ignored.
    QTest::newRow("element names in any case, other elements skipped")
        << QStringList()
        << QByteArray("<PEOPLE><IdentDoc id=\"4\">Паспорт</IdentDoc><other id=\"5\">x</other>"
                      "</PEOPLE>")
        << QStringList { "peopleidentdoc: 1|Паспорт|4|1" };
}

void TestPeopleCatalogSource::merge()
{
    QFETCH(QStringList, before);
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, after);

    QVERIFY(execAll(before));
    server->addRoute(path, StubReply::xml(xml));
    PeopleCatalogSource source;
    QStringList events;
    QVERIFY(run(source, events));

    // A successful run must produce exactly this sequence: progress 97, then progress 100, then
    // done, with no failure in between.
    QCOMPARE(milestones(events), QStringList({ "progress 97", "progress 100", "done" }));
    QVERIFY(source.isLoaded());
    QCOMPARE(dump({ QStringLiteral("peopleidentdoc") }), after);
    // Success is recorded under the name "people", which the failure cases seed themselves.
    QVERIFY(!lastSuccess(QStringLiteral("people")).isEmpty());
}

void TestPeopleCatalogSource::unusableReplyChangesNothing_data()
{
    QTest::addColumn<StubReply>("reply");

    QTest::newRow("server error") << StubReply::serverError();
    QTest::newRow("html page with status 200") << StubReply::htmlPage();
    QTest::newRow("body cut short on the wire") << StubReply::failing(
        StubReply::TRUNCATED, "<people><identdoc id=\"1\">Паспорт</identdoc></people>");
    QTest::newRow("no http at all") << StubReply::failing(StubReply::GARBAGE);
    QTest::newRow("stalled") << StubReply::failing(StubReply::STALL);
    // Even though the first element is complete, truncated XML merges nothing.
    QTest::newRow("xml cut short")
        << StubReply::xml("<people><identdoc id=\"7\">Новый</identdoc><identdoc id=\"8\">Па");
    QTest::newRow("not xml") << StubReply::ok("Service temporarily unavailable");
    QTest::newRow("empty body") << StubReply::xml("");
    // Well-formed XML under another root element is treated as unusable as well.
    QTest::newRow("another catalog")
        << StubReply::xml("<vehicle><type id=\"10\">Легковой</type></vehicle>");
}

void TestPeopleCatalogSource::unusableReplyChangesNothing()
{
    QFETCH(StubReply, reply);

    QVERIFY(execAll(earlierDownload));
    // Seeds an earlier success stamp, so the before/after comparison covers a prior state that a
    // failed run must keep.
    QVERIFY(execAll({ "insert into lastupdate (name,last_success) "
                      "values ('people','2020-01-01T00:00:00Z')" }));
    // A snapshot of every download table, taken before the run, for the final comparison.
    const QStringList before = dump(downloadTables());
    server->addRoute(path, reply);

    PeopleCatalogSource source;
    QStringList events;
    QVERIFY(runAgainst(source, reply, events));

    // The events before the failure depend on how the reply fails, so only the last three are
    // compared.
    QCOMPARE(milestones(events).mid(milestones(events).size() - 3),
        QStringList({ "failure: Catalog \"Peoples\" loading is failed", "progress 100", "done" }));
    QVERIFY(!source.isLoaded());
    QCOMPARE(dump(downloadTables()), before);
}

// A statement that fails half way through the merge, after kinds before it
// were written, fails the download and leaves every table as it was.
void TestPeopleCatalogSource::failedWriteChangesNothing()
{
    QVERIFY(execAll(earlierDownload));
    QVERIFY(execAll({ "insert into lastupdate (name,last_success) "
                      "values ('people','2020-01-01T00:00:00Z')" }));
    // The refused name is the third of four kinds in the reply. "Загранпаспорт", which is new,
    // would already be written before the failure, so an unchanged dump shows that this insert is
    // undone too.
    QVERIFY(refuseWrite(QStringLiteral("peopleidentdoc"), QStringLiteral("Удостоверение")));
    const QStringList before = dump(downloadTables());
    server->addRoute(path,
        StubReply::xml("<people><identdoc id=\"1\">Паспорт</identdoc>"
                       "<identdoc id=\"4\">Загранпаспорт</identdoc>"
                       "<identdoc id=\"5\">Удостоверение</identdoc>"
                       "<identdoc id=\"2\">Военный билет</identdoc></people>"));

    PeopleCatalogSource source;
    QStringList events;
    QVERIFY(run(source, events));

    // Progress 97 is reached here, unlike a parse failure: the reply was usable and only the write
    // failed.
    QCOMPARE(milestones(events), QStringList({ "progress 97",
        "failure: Catalog \"Peoples\" loading is failed", "progress 100", "done" }));
    QVERIFY(!source.isLoaded());
    QCOMPARE(dump(downloadTables()), before);
}

QTEST_GUILESS_MAIN(TestPeopleCatalogSource)
#include "tst_peoplecatalogsource.moc"
