/*
 * Tests the bank directory import of BankCatalogSourceRBC against a plain stub server acting as
 * the bank provider, which serves the archive at path. Each case builds a ZIP with makeZip from
 * Windows-1251 lines made by bankLine, runs the source and compares dumps of the bank table, which
 * init() resets before every row. import covers which rows and archive entries are taken and
 * checks that stored banks are never overwritten. unusableReplyChangesNothing covers replies that
 * must end in a failure with every download table, lastupdate included, left as it was.
 */
#include "downloadfixture.h"

#include "catalog/download/bankcatalogsourcerbc.h"

#include <catalogfixture.h>
#include <stubserver.h>

#include <QStandardPaths>
#include <QTest>

#include <memory>

// Lets StubReply be used as a QTest data column.
Q_DECLARE_METATYPE(StubReply)

using namespace CatalogFixture;
using namespace DownloadFixture;

namespace {

// The alias keeps the comma inside the pair type out of the QFETCH macro's arguments.
typedef QList<QPair<QString, QByteArray>> Entries;

const QString path = QStringLiteral("/bnk/bnk.zip");

// A working-banks line: four fields the import does not use around the
// name, then the BIC and, when given, the correspondent account.
QString bankLine(const QString& name, const QString& bic, const QString& rc = QString())
{
    QStringList fields { "12", "1", "г. Москва", name, "8(495)5005550", bic };
    // A null rc omits the seventh field, while an empty one writes an empty field; both store
    // NULL, as the "banks without correspondent account" row shows.
    if (!rc.isNull())
        fields << rc;
    return fields.join(QLatin1Char('\t'));
}

Entries worked(const QStringList& lines)
{
    // One entry, under the name the import looks for.
    return { { QStringLiteral("bnkseek.txt"), cp1251Lines(lines) } };
}

const QString sberRc = QStringLiteral("30101810400000000225");
const QString vtbRc = QStringLiteral("30101810700000000187");

} // namespace

class TestBankCatalogSourceRbc : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void import_data();
    void import();
    void unusableReplyChangesNothing_data();
    void unusableReplyChangesNothing();

private:
    std::unique_ptr<StubServer> server;
};

void TestBankCatalogSourceRbc::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Constructed without a test authority, and no client credentials are prepared; the bank
    // provider is the server reached without TLS.
    server.reset(new StubServer);
    QVERIFY(server->start());
    // Only the bank provider address is set, and the catalogue address is left as configured.
    useServers(nullptr, server.get());
    setNetworkTimeout(30);
}

void TestBankCatalogSourceRbc::init()
{
    resetTables();
}

void TestBankCatalogSourceRbc::import_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QStringList>("after");

    const QStringList sber { QStringLiteral(
        "insert into bank values ('044525225','30101810400000000225','СБЕРБАНК')") };

    // The BIC already stored keeps its account and name even though the archive carries other
    // ones; only the new BIC is added.
    QTest::newRow("new banks added, stored ones left as they are")
        << sber
        << worked({ bankLine("ПАО СБЕРБАНК", "044525225", "30101810400000000999"),
               bankLine("БАНК ВТБ (ПАО)", "044525187", vtbRc) })
        << QStringList { "bank: 044525225|" + sberRc + "|СБЕРБАНК",
               "bank: 044525187|" + vtbRc + "|БАНК ВТБ (ПАО)" };

    QTest::newRow("banks without correspondent account")
        << QStringList()
        << worked({ bankLine("РКЦ ОРЁЛ", "045402000"), bankLine("РКЦ ТУЛА", "047003000", "") })
        << QStringList { "bank: 045402000|NULL|РКЦ ОРЁЛ", "bank: 047003000|NULL|РКЦ ТУЛА" };

    // Only the last line is imported. The rejected lines have a BIC of eight digits, with a letter
    // or with a trailing space, a correspondent account of 19 characters or holding a letter, an
    // empty or blank name, five fields, or eight fields.
    QTest::newRow("rows that are no bank skipped")
        << QStringList()
        << worked({ bankLine("Короткий БИК", "04452522", sberRc),
               bankLine("Буква в БИК", "04452522A", sberRc),
               bankLine("БИК с пробелом", "044525225 ", sberRc),
               bankLine("Короткий счёт", "044525226", "3010181040000000022"),
               bankLine("Счёт с буквой", "044525227", "3010181040000000022X"),
               bankLine("", "044525228", sberRc), bankLine("  ", "044525229", sberRc),
               "1\t2\t3\tПять полей\t044525230",
               bankLine("Восемь полей", "044525231", sberRc) + "\tлишнее",
               bankLine("ПАО СБЕРБАНК", "044525225", sberRc) })
        << QStringList { "bank: 044525225|" + sberRc + "|ПАО СБЕРБАНК" };

    // Entries are chosen by a case-sensitive ending of their name: the capitalised entry, the
    // deleted-banks entry and the readme are ignored, while the entry inside a folder is read.
    QTest::newRow("entries chosen by name")
        << QStringList()
        << Entries { { "BNKSEEK.TXT", cp1251Lines({ bankLine("Заглавные", "044525101") }) },
               { "bnkdel.txt", cp1251Lines({ bankLine("Удалённый", "044525102") }) },
               { "readme.txt", cp1251Lines({ bankLine("Прочее", "044525103") }) },
               { "2024/bnkseek.txt", cp1251Lines({ bankLine("В папке", "044525104") }) } }
        << QStringList { "bank: 044525104|NULL|В папке" };

    // old-bnkseek.txt is read too, and entries are read in archive order. A BIC already taken from
    // the first entry keeps its first name, while the second entry's new BIC is still added.
    QTest::newRow("two working entries, the first one wins")
        << QStringList()
        << Entries { { "bnkseek.txt", cp1251Lines({ bankLine("Первый", "044525105") }) },
               { "old-bnkseek.txt",
                   cp1251Lines(
                       { bankLine("Второй", "044525105"), bankLine("Третий", "044525106") }) } }
        << QStringList { "bank: 044525105|NULL|Первый", "bank: 044525106|NULL|Третий" };
}

void TestBankCatalogSourceRbc::import()
{
    QFETCH(QStringList, before);
    QFETCH(Entries, entries);
    QFETCH(QStringList, after);

    QVERIFY(execAll(before));
    const QByteArray zip = makeZip(entries);
    QVERIFY(!zip.isEmpty());
    // Each row installs its own archive on the same path.
    server->addRoute(path, StubReply::ok(zip, "application/zip"));

    BankCatalogSourceRBC source;
    QStringList events;
    QVERIFY(run(source, events));
    // A successful import shows no failure, only 97, 100 and done.
    QCOMPARE(milestones(events), QStringList({ "progress 97", "progress 100", "done" }));
    QVERIFY(source.isLoaded());
    QCOMPARE(dump({ QStringLiteral("bank") }), after);

    // A second import of the same directory adds nothing.
    QVERIFY(run(source, events));
    QCOMPARE(dump({ QStringLiteral("bank") }), after);
}

void TestBankCatalogSourceRbc::unusableReplyChangesNothing_data()
{
    QTest::addColumn<StubReply>("reply");
    QTest::addColumn<QString>("failure");

    // The archive has two working entries, so the damage made below lands in the second one.
    const QByteArray zip
        = makeZip({ { "bnkseek.txt", cp1251Lines({ bankLine("Новый", "044525300") }) },
            { "2-bnkseek.txt", cp1251Lines({ bankLine("Ещё один", "044525301") }) } });

    // The second entry's compressed data damaged, after the first entry has
    // been imported.
    QByteArray damaged = zip;
    // Searching from offset 4 passes over the signature at the archive's start and finds the
    // second entry's local header. Past its fixed 30 bytes and the entry name, the six bytes from
    // dataStart + 2 are flipped with 0x5a.
    const int second = damaged.indexOf("PK\x03\x04", 4);
    const int dataStart = second + 30 + int(strlen("2-bnkseek.txt"));
    for (int i = dataStart + 2; i < dataStart + 8; ++i)
        damaged[i] = char(damaged.at(i) ^ 0x5a);

    const QString generic = QStringLiteral("Catalog \"Banks\" loading is failed");
    const QString noDirectory = generic + QStringLiteral(": the archive holds no directory file \"bnkseek.txt\"");
    QTest::newRow("server error") << StubReply::serverError() << generic;
    QTest::newRow("html page with status 200") << StubReply::htmlPage() << generic;
    QTest::newRow("body cut short on the wire") << StubReply::failing(StubReply::TRUNCATED, zip) << generic;
    QTest::newRow("no http at all") << StubReply::failing(StubReply::GARBAGE) << generic;
    QTest::newRow("stalled") << StubReply::failing(StubReply::STALL) << generic;
    QTest::newRow("not a zip archive")
        << StubReply::ok(cp1251Lines({ bankLine("Новый", "044525300") })) << generic;
    // Dropping the last 30 bytes cuts off the archive's end.
    QTest::newRow("archive cut short")
        << StubReply::ok(zip.left(zip.size() - 30), "application/zip") << generic;
    // The first entry is readable, so a table left unchanged shows that its banks are not kept
    // once a later entry fails.
    QTest::newRow("damaged entry") << StubReply::ok(damaged, "application/zip") << generic;

    // An archive of another shape is no update: it must not pass for one
    // that found nothing new.
    QTest::newRow("only the deleted banks")
        << StubReply::ok(makeZip({ { "bnkdel.txt", cp1251Lines({ bankLine("Удалённый", "044525102") }) } }),
               "application/zip")
        << noDirectory;
    QTest::newRow("directory named in capitals")
        << StubReply::ok(makeZip({ { "BNKSEEK.TXT", cp1251Lines({ bankLine("Заглавные", "044525101") }) } }),
               "application/zip")
        << noDirectory;
    QTest::newRow("other files only")
        << StubReply::ok(makeZip({ { "readme.txt", QByteArray("new format\n") } }), "application/zip")
        << noDirectory;
}

void TestBankCatalogSourceRbc::unusableReplyChangesNothing()
{
    QFETCH(StubReply, reply);
    QFETCH(QString, failure);

    // The stored bank and the lastupdate row under the identifier 'bank-RBC' give the dumps
    // something that must survive the failure.
    QVERIFY(execAll({ "insert into bank values ('044525225','30101810400000000225','СБЕРБАНК')",
        "insert into lastupdate (name,last_success) values ('bank-RBC','2020-01-01T00:00:00Z')" }));
    const QStringList before = dump(downloadTables());
    server->addRoute(path, reply);

    BankCatalogSourceRBC source;
    QStringList events;
    QVERIFY(runAgainst(source, reply, events));

    // Only the last three milestones are compared, since an HTML page or a damaged archive may
    // report progress 97 first.
    QCOMPARE(milestones(events).mid(milestones(events).size() - 3),
        QStringList({ "failure: " + failure, "progress 100", "done" }));
    QVERIFY(!source.isLoaded());
    // Every download table, lastupdate included, must equal the dump taken before the run.
    QCOMPARE(dump(downloadTables()), before);
}

QTEST_GUILESS_MAIN(TestBankCatalogSourceRbc)
#include "tst_bankcatalogsourcerbc.moc"
