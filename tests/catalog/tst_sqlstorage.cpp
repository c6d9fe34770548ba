/*
 * Tests SQLStorage, the singleton that opens the catalog database Kelmora.db in the application
 * data folder. It creates the full schema on first use, upgrades files of versions 3 to 6 to
 * version 7, and replaces a file whose version record is missing, duplicated or too old with an
 * empty one after keeping a backup. Before each case, HOME points at a new temporary folder and
 * the default connection is closed, so the next getCatalogDatabase call opens and checks the new
 * file. Fixtures are written through a separately named connection before the storage opens the
 * file, and results are read back with CatalogFixture::select. Logger warnings are recorded for
 * the checks.
 */
#include "catalog/sqlstorage.h"

#include <TorvaLog/logger.h>

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "catalogfixture.h"
#include "recordingappender.h"

namespace {

using CatalogFixture::select;

// Runs statements on a file through a connection of its own, closed again at
// the end, so fixtures are written before the storage opens the file.
QStringList onFile(const QString& path, const QStringList& statements)
{
    QStringList rows;
    {
        // Uses a named connection so the default connection, which the storage owns, is left
        // alone.
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        if (!db.open())
            qWarning() << "cannot open" << path;
        for (const QString& statement : statements) {
            QSqlQuery q(db);
            // A failing statement is recorded as an "error: " row instead of stopping, so
            // writeFixture can report every message.
            if (!q.exec(statement))
                rows << QStringLiteral("error: ") + q.lastError().text();
            while (q.next()) {
                QStringList fields;
                for (int i = 0; i < q.record().count(); ++i)
                    fields << q.value(i).toString();
                // Each result row becomes its fields joined by '|', the same form that select
                // returns.
                rows << fields.join(QLatin1Char('|'));
            }
        }
        db.close();
    }
    // The connection object is destroyed when the block above ends; Qt's removeDatabase expects no
    // live handle to the connection to remain.
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return rows;
}

QString columns(const QString& table)
{
    QStringList cols;
    for (const QString& row : select(QStringLiteral("pragma table_info(%1)").arg(table))) {
        const QStringList f = row.split(QLatin1Char('|'));
        cols << f.value(1) + QLatin1Char(' ') + f.value(2).toLower();
    }
    return cols.join(QStringLiteral(", "));
}

QStringList tables()
{
    // Leaves out SQLite's internal tables, such as the sqlite_sequence table that autoincrement
    // keys create, and sorts by name to match allTables.
    return select(QStringLiteral("select name from sqlite_master where type='table' "
                                 "and name not like 'sqlite_%' order by name"));
}

QStringList backups(const QString& folder)
{
    // Backups are matched by name pattern only, in the data folder itself.
    return QDir(folder).entryList({ QStringLiteral("Kelmora.db.*.bak") }, QDir::Files);
}

// The tables that an upgrade touches, as an older build left them.
QStringList oldSchema(int version, int trCount)
{
    // The version decides which columns already exist: bux and bux_post from version 4,
    // sro_location from 5, and the lastupdate table from 6. specialist never has location, so
    // every upgrade must add it. Each table gets one row so the tests can check that rows survive.
    QStringList s;
    s << QStringLiteral("create table structinfo (ver integer, trCount integer)")
      << QStringLiteral("insert into structinfo values (%1, %2)").arg(version).arg(trCount)
      << QStringLiteral(
             "create table bank (bic char(9) primary key, raccount char(20), name varchar(200))")
      << QStringLiteral(
             "insert into bank values ('044525225', '30101810400000000225', 'Сбербанк')");
    s << QStringLiteral(
        "create table businessman (id_bman integer primary key autoincrement not null, "
        "id_apprcomp integer, firstname varchar(50), lastname varchar(50), "
        "middlename varchar(50), ogrn varchar(20), ogrn_date date, inn varchar(20), "
        "phone varchar(20), email varchar(50), usno integer, idoctype varchar(50), "
        "idocnumber varchar(20), idocserial varchar(20), idocdate date, "
        "idocorg varchar(200), address varchar(200)%1)")
             .arg(version >= 4 ? QStringLiteral(", bux varchar(100), bux_post varchar(50)")
                               : QString());
    s << QStringLiteral(
        "insert into businessman (id_bman, lastname, idoctype) values (5, 'Иванов', 'паспорт')");
    s << QStringLiteral(
        "create table specialist (id_spec integer primary key autoincrement not null, "
        "firstname varchar(50), lastname varchar(50), middlename varchar(50), "
        "addinfo varchar(400))")
      << QStringLiteral("insert into specialist (id_spec, lastname) values (3, 'Петров')");
    s << QStringLiteral(
        "create table appraiser (id_appr integer primary key not null, sro_number varchar(20), "
        "sro_info varchar(50), diplom_number varchar(20), diplom_serial varchar(20), "
        "diplom_date date, diplom_org varchar(50), insur_number varchar(20), "
        "insur_date date, insur_org varchar(50), insur_limit integer, age integer, "
        "category varchar(20)%1)")
             .arg(version >= 5 ? QStringLiteral(", sro_location varchar(100)") : QString())
      << QStringLiteral("insert into appraiser (id_appr, sro_number) values (3, 'N-17')");
    // Only version 6 and later already have lastupdate; its single row lets the upgrade test check
    // that existing rows are kept.
    if (version >= 6)
        s << QStringLiteral("create table lastupdate (name varchar(20) primary key not null, "
                            "last_success timestamp, last_failed timestamp, fail_count int)")
          << QStringLiteral("insert into lastupdate (name, last_success) values ('vehicles', "
                            "'2023-05-01T10:00:00')");
    return s;
}

// Listed alphabetically, because tables() returns names in that order.
const QStringList allTables = {
    QStringLiteral("appraisalcompany"),
    QStringLiteral("appraiser"),
    QStringLiteral("autocompleted"),
    QStringLiteral("bank"),
    QStringLiteral("bankaccount"),
    QStringLiteral("bankaccount2bman"),
    QStringLiteral("bankaccount2org"),
    QStringLiteral("businessman"),
    QStringLiteral("lastupdate"),
    QStringLiteral("org"),
    QStringLiteral("peopleidentdoc"),
    QStringLiteral("specialist"),
    QStringLiteral("structinfo"),
    QStringLiteral("transmission"),
    QStringLiteral("vehiclebodytype"),
    QStringLiteral("vehiclebrand"),
    QStringLiteral("vehiclemodel"),
    QStringLiteral("vehicletype"),
};

} // namespace

class TestSQLStorage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void firstStartCreatesSchema();
    void schemaColumns_data();
    void schemaColumns();
    void schemaConstraints();
    void upgradeKeepsRows_data();
    void upgradeKeepsRows();
    void failedUpgradeStepIsRolledBack();
    void brokenVersionTableIsBackedUp_data();
    void brokenVersionTableIsBackedUp();
    void unknownVersionIsLeftAlone_data();
    void unknownVersionIsLeftAlone();

private:
    QString dataFolder() const
    {
        // With test mode enabled, this path lies under HOME, which init points at a new temporary
        // folder.
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    QString dbPath() const { return dataFolder() + QStringLiteral("/Kelmora.db"); }
    void writeFixture(const QStringList& statements)
    {
        QVERIFY(QDir().mkpath(dataFolder()));
        const QStringList result = onFile(dbPath(), statements);
        // Fails the case if any statement produced an error row, and prints all the rows.
        QVERIFY2(result.filter(QStringLiteral("error:")).isEmpty(), qPrintable(result.join('\n')));
    }

    // Replaced in each init; reset deletes the previous temporary folder and its database.
    QScopedPointer<QTemporaryDir> m_home;
    RecordingAppender m_log;
};

void TestSQLStorage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    Logger::registerAppender(&m_log);
}

void TestSQLStorage::cleanupTestCase()
{
    Logger::removeAppender(&m_log);
}

void TestSQLStorage::init()
{
    // Each case gets a folder of its own; closing the connection makes the
    // storage open and verify the file of the new folder on its next use.
    QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    // HOME is redirected so the data folder resolves inside the new temporary folder; the next
    // check makes sure it did.
    qputenv("HOME", QFile::encodeName(m_home->path()));
    QVERIFY(dataFolder().startsWith(m_home->path()));
    // Cleared so that log checks see only this case's messages.
    m_log.records.clear();
}

void TestSQLStorage::firstStartCreatesSchema()
{
    // The folder does not exist yet, so the storage must create it as well as the file.
    QVERIFY(!QFile::exists(dataFolder()));
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    QVERIFY(db.isOpen());
    QCOMPARE(db.connectionName(), QString::fromLatin1(QSqlDatabase::defaultConnection));
    QCOMPARE(SQLStorage::getCatalogDatabaseName(), dbPath());
    QVERIFY(QFile::exists(dbPath()));
    QCOMPARE(tables(), allTables);
    // A new file starts at version 7 with trCount 1.
    QCOMPARE(select(QStringLiteral("select ver, trCount from structinfo")), QStringList { "7|1" });

    // A later start on a current file keeps it as it is.
    QVERIFY(QSqlQuery(db).exec(QStringLiteral("insert into bank (bic) values ('044525225')")));
    // Closing forces the next select to reopen and check the file. The row and the unchanged
    // version show that a current file is neither recreated nor upgraded.
    db.close();
    QCOMPARE(select(QStringLiteral("select bic from bank")), QStringList { "044525225" });
    QCOMPARE(select(QStringLiteral("select ver, trCount from structinfo")), QStringList { "7|1" });
    // An ordinary start leaves no backup.
    QVERIFY(backups(dataFolder()).isEmpty());
}

void TestSQLStorage::schemaColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("expected");

    QTest::newRow("structinfo") << "structinfo"
                                << "ver integer, trCount integer";
    QTest::newRow("lastupdate")
        << "lastupdate"
        << "name varchar(20), last_success timestamp, last_failed timestamp, fail_count int";
    QTest::newRow("autocompleted") << "autocompleted"
                                   << "field varchar(50), val varchar(200)";
    QTest::newRow("bank") << "bank"
                          << "bic char(9), raccount char(20), name varchar(200)";
    QTest::newRow("peopleidentdoc")
        << "peopleidentdoc"
        << "id_ident integer, name varchar(200), ident_gid integer, loaded integer";
    QTest::newRow("transmission")
        << "transmission"
        << "id_trans integer, name varchar(200), trans_gid integer, loaded integer";
    QTest::newRow("vehicletype")
        << "vehicletype"
        << "id_vt integer, name varchar(200), treadminh numeric, vt_gid integer, loaded integer";
    QTest::newRow("vehiclebodytype")
        << "vehiclebodytype"
        << "id_vbt integer, id_vt integer, name varchar(200), vbt_gid integer, loaded integer";
    QTest::newRow("vehiclebrand")
        << "vehiclebrand"
        << "id_vb integer, id_vt integer, name varchar(200), vb_gid integer, loaded integer";
    QTest::newRow("vehiclemodel")
        << "vehiclemodel"
        << "id_vm integer, id_vb integer, name varchar(200), vm_gid integer, loaded integer";
    QTest::newRow("appraisalcompany")
        << "appraisalcompany"
        << "id_apprcomp integer, companytype integer, police_number varchar(20), police_date date, "
           "police_insurer varchar(50), police_limit integer, police_overlimit int, addinfo "
           "varchar(400), logo blob";
    QTest::newRow("org") << "org"
                         << "id_org integer, id_apprcomp integer, name varchar(200), ogrn "
                            "varchar(20), ogrn_date date, "
                            "inn varchar(20), kpp varchar(20), location varchar(200), phone "
                            "varchar(20), email varchar(50), "
                            "usno integer, leader varchar(100), leader_post varchar(50), "
                            "leader_reason varchar(100), "
                            "leader_a varchar(100), leader_post_a varchar(50), legalform "
                            "varchar(50), bux varchar(100), "
                            "bux_post varchar(50)";
    // A new file places bux and bux_post after usno, while an upgrade appends them at the end, so
    // the column order differs between new and upgraded files.
    QTest::newRow("businessman")
        << "businessman"
        << "id_bman integer, id_apprcomp integer, firstname varchar(50), lastname varchar(50), "
           "middlename varchar(50), ogrn varchar(20), ogrn_date date, inn varchar(20), phone "
           "varchar(20), "
           "email varchar(50), usno integer, bux varchar(100), bux_post varchar(50), idoctype "
           "varchar(50), "
           "idocnumber varchar(20), idocserial varchar(20), idocdate date, idocorg varchar(200), "
           "address varchar(200)";
    QTest::newRow("bankaccount") << "bankaccount"
                                 << "id_ba integer, bic varchar(9), bankname varchar(200), "
                                    "raccount char(20), account char(20)";
    QTest::newRow("bankaccount2org") << "bankaccount2org"
                                     << "id_ba integer, id_org integer";
    QTest::newRow("bankaccount2bman") << "bankaccount2bman"
                                      << "id_ba integer, id_bman integer";
    QTest::newRow("specialist")
        << "specialist"
        << "id_spec integer, firstname varchar(50), lastname varchar(50), middlename varchar(50), "
           "addinfo varchar(400), location varchar(100)";
    QTest::newRow("appraiser")
        << "appraiser"
        << "id_appr integer, sro_number varchar(20), sro_info varchar(50), sro_location "
           "varchar(100), "
           "diplom_number varchar(20), diplom_serial varchar(20), diplom_date date, diplom_org "
           "varchar(50), "
           "insur_number varchar(20), insur_date date, insur_org varchar(50), insur_limit integer, "
           "age integer, category varchar(20)";
}

void TestSQLStorage::schemaColumns()
{
    QFETCH(QString, table);
    QFETCH(QString, expected);
    QCOMPARE(columns(table), expected);
}

void TestSQLStorage::schemaConstraints()
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    auto run
        = [&db](const char* statement) { return QSqlQuery(db).exec(QString::fromUtf8(statement)); };

    // Foreign keys are declared only: businessman points at a table that does not exist.
    QVERIFY(run("insert into businessman (lastname, idoctype) values ('Сидоров', 'любой')"));
    // A model row pointing at a brand id that does not exist is accepted as well.
    QVERIFY(run("insert into vehiclemodel (id_vb, name) values (999, 'orphan')"));
    QVERIFY(run("insert into lastupdate (name) values ('vehicles')"));
    // lastupdate.name is a key, so a second "vehicles" row is refused.
    QVERIFY(!run("insert into lastupdate (name) values ('vehicles')"));
    // autocompleted has no unique key, so the same field and value can be stored twice.
    QVERIFY(run("insert into autocompleted values ('city', 'Тверь')"));
    QVERIFY(run("insert into autocompleted values ('city', 'Тверь')"));
    // A vehicletype row that gives no name is refused.
    QVERIFY(!run("insert into vehicletype (treadminh) values (1.6)"));

    // A deleted id is never handed out again.
    QVERIFY(run("insert into vehicletype (name) values ('a')"));
    QVERIFY(run("insert into vehicletype (name) values ('b')"));
    QVERIFY(run("delete from vehicletype where name='b'"));
    QVERIFY(run("insert into vehicletype (name) values ('c')"));
    QCOMPARE(select(QStringLiteral("select id_vt from vehicletype where name='c'")),
        QStringList { "3" });
}

void TestSQLStorage::upgradeKeepsRows_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 3") << 3;
    QTest::newRow("version 4") << 4;
    QTest::newRow("version 5") << 5;
    QTest::newRow("version 6") << 6;
}

void TestSQLStorage::upgradeKeepsRows()
{
    QFETCH(int, version);
    // trCount 42 differs from the value a new file gets, so it shows that the upgrade keeps the
    // stored count while ver becomes 7.
    writeFixture(oldSchema(version, 42));

    // Called only for its side effect: opening the file runs the upgrade.
    SQLStorage::getInstance().getCatalogDatabase();

    QCOMPARE(select(QStringLiteral("select ver, trCount from structinfo")), QStringList { "7|42" });
    QVERIFY(
        columns(QStringLiteral("businessman")).endsWith("bux varchar(100), bux_post varchar(50)"));
    QVERIFY(columns(QStringLiteral("appraiser")).endsWith("sro_location varchar(100)"));
    QVERIFY(columns(QStringLiteral("specialist")).endsWith("location varchar(100)"));
    QVERIFY(tables().contains(QStringLiteral("lastupdate")));

    QCOMPARE(select(QStringLiteral("select bic, raccount, name from bank")),
        QStringList { "044525225|30101810400000000225|Сбербанк" });
    QCOMPARE(select(QStringLiteral(
                 "select id_bman, lastname, idoctype, bux, bux_post from businessman")),
        QStringList { "5|Иванов|паспорт||" });
    QCOMPARE(select(QStringLiteral("select id_spec, lastname, location from specialist")),
        QStringList { "3|Петров|" });
    QCOMPARE(select(QStringLiteral("select id_appr, sro_number, sro_location from appraiser")),
        QStringList { "3|N-17|" });
    // The upgrade creates lastupdate when it is missing and leaves it empty; an existing table
    // keeps its rows.
    QCOMPARE(select(QStringLiteral("select name from lastupdate")),
        version >= 6 ? QStringList { "vehicles" } : QStringList {});
    // A successful upgrade changes the file in place and makes no backup.
    QVERIFY(backups(dataFolder()).isEmpty());
}

void TestSQLStorage::failedUpgradeStepIsRolledBack()
{
    // The first change of the step succeeds, the second finds its column there.
    QStringList fixture = oldSchema(3, 9);
    // With bux_post already present, the step from version 3 can add bux but then fails on
    // bux_post.
    fixture << QStringLiteral("alter table businessman add bux_post varchar(50)");
    writeFixture(fixture);

    SQLStorage::getInstance().getCatalogDatabase();

    // The version and count stay 3|9, so the failed step was not recorded.
    QCOMPARE(select(QStringLiteral("select ver, trCount from structinfo")), QStringList { "3|9" });
    // bux is missing again, so the first change of the step was undone. No later step ran either:
    // sro_location and lastupdate are both absent.
    QVERIFY(!columns(QStringLiteral("businessman")).contains(QLatin1String("bux varchar(100)")));
    QVERIFY(!columns(QStringLiteral("appraiser")).contains(QLatin1String("sro_location")));
    QVERIFY(!tables().contains(QStringLiteral("lastupdate")));
    QCOMPARE(select(QStringLiteral("select lastname from businessman")), QStringList { "Иванов" });
    // The failure is reported as a warning that names the version where the upgrade stopped.
    QVERIFY(m_log.has(Logger::Warning, QStringLiteral("upgrade stopped at version 3")));
}

void TestSQLStorage::brokenVersionTableIsBackedUp_data()
{
    QTest::addColumn<QStringList>("versionRows");
    // The version record is treated as broken when it is missing, appears twice (even with a
    // current version) or names version 1 or 2.
    QTest::newRow("no row") << QStringList {};
    QTest::newRow("two rows") << QStringList { "(7, 1)", "(7, 2)" };
    QTest::newRow("version 1") << QStringList { "(1, 5)" };
    QTest::newRow("version 2") << QStringList { "(2, 5)" };
}

void TestSQLStorage::brokenVersionTableIsBackedUp()
{
    QFETCH(QStringList, versionRows);
    QStringList fixture { QStringLiteral("create table structinfo (ver integer, trCount integer)"),
        QStringLiteral(
            "create table specialist (id_spec integer primary key, lastname varchar(50))"),
        QStringLiteral("insert into specialist values (1, 'Кузнецов')") };
    for (const QString& row : versionRows)
        fixture << QStringLiteral("insert into structinfo values %1").arg(row);
    writeFixture(fixture);

    SQLStorage::getInstance().getCatalogDatabase();

    // The replacement file has the full current schema with version 7 and trCount 1, and
    // specialist starts empty.
    QCOMPARE(tables(), allTables);
    QCOMPARE(select(QStringLiteral("select ver, trCount from structinfo")), QStringList { "7|1" });
    QCOMPARE(select(QStringLiteral("select count(*) from specialist")), QStringList { "0" });

    const QStringList kept = backups(dataFolder());
    // Exactly one backup is kept.
    QCOMPARE(kept.size(), 1);
    const QString backup = dataFolder() + QLatin1Char('/') + kept.first();
    // The backup still holds the old rows, read through a separate connection.
    QCOMPARE(onFile(backup, { QStringLiteral("select lastname from specialist") }),
        QStringList { "Кузнецов" });
    QVERIFY(m_log.has(Logger::Warning, QStringLiteral("recreate empty database")));
    // The warning names the backup's full path, so its location appears in the log.
    QVERIFY(m_log.has(Logger::Warning, backup));
}

void TestSQLStorage::unknownVersionIsLeftAlone_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("version 0") << 0;
    QTest::newRow("negative version") << -1;
    // Versions 0 and -1, and 8, newer than the current 7, are neither upgraded nor backed up.
    QTest::newRow("version 8, a later build") << 8;
}

void TestSQLStorage::unknownVersionIsLeftAlone()
{
    QFETCH(int, version);
    writeFixture(oldSchema(version, 5));

    SQLStorage::getInstance().getCatalogDatabase();

    // ver and trCount keep the values the fixture wrote.
    QCOMPARE(select(QStringLiteral("select ver, trCount from structinfo")),
        QStringList { QStringLiteral("%1|5").arg(version) });
    // No vehicletype table and no location column, so neither the schema was created nor an
    // upgrade applied.
    QVERIFY(!tables().contains(QStringLiteral("vehicletype")));
    QVERIFY(!columns(QStringLiteral("specialist")).contains(QLatin1String("location")));
    QVERIFY(backups(dataFolder()).isEmpty());
}

QTEST_GUILESS_MAIN(TestSQLStorage)
#include "tst_sqlstorage.moc"
