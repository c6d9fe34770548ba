/*
 * Owns the process's single SQLite connection to the catalog database in the application data
 * folder, opened on first use. Opening checks structinfo: without it, the full schema is created
 * in one transaction, and an older version is brought up step by step, each step committing its
 * schema changes together with the new version number. Versions 1 and 2, and any version table
 * without exactly one row, lead instead to moving the file aside and starting with an empty
 * database.
 */
#include "sqlstorage.h"

#include "catalog/sqltransaction.h"

#include <TorvaLog/logger.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {

// Shared by the fresh schema and the upgrade to version 6, so both get the same lastupdate
// definition.
const char* const createLastUpdate
    = "create table lastupdate (name varchar(20) primary key not null, last_success timestamp, "
      "last_failed timestamp, fail_count int)";

// The tables after structinfo, in the order of creation. The foreign keys are
// recorded only: enforcement stays off, and businessman refers to a table
// identdoctype that does not exist.
const char* const createTables[] = {
    "create table autocompleted (field varchar(50) not null, val varchar(200) not null)",
    "create table bank (bic char(9) primary key, raccount char(20), name varchar(200))",
    "create table peopleidentdoc (id_ident integer primary key autoincrement, "
    "name varchar(200) not null, ident_gid integer, loaded integer)",
    "create table transmission (id_trans integer primary key autoincrement, "
    "name varchar(200) not null, trans_gid integer, loaded integer)",
    "create table vehicletype (id_vt integer primary key autoincrement, name varchar(200) not "
    "null, "
    "treadminh numeric, vt_gid integer, loaded integer)",
    "create table vehiclebodytype (id_vbt integer primary key autoincrement, id_vt integer not "
    "null, "
    "name varchar(200) not null, vbt_gid integer, loaded integer, "
    "foreign key (id_vt) references vehicletype(id_vt))",
    "create table vehiclebrand (id_vb integer primary key autoincrement, id_vt integer not null, "
    "name varchar(200) not null, vb_gid integer, loaded integer, "
    "foreign key (id_vt) references vehicletype(id_vt))",
    "create table vehiclemodel (id_vm integer primary key autoincrement, id_vb integer not null, "
    "name varchar(200) not null, vm_gid integer, loaded integer, "
    "foreign key (id_vb) references vehiclebrand(id_vb))",
    "create table appraisalcompany (id_apprcomp integer primary key autoincrement, "
    "companytype integer not null, police_number varchar(20), police_date date, "
    "police_insurer varchar(50), police_limit integer, police_overlimit int, "
    "addinfo varchar(400), logo blob)",
    "create table org (id_org integer primary key autoincrement not null, id_apprcomp integer, "
    "name varchar(200), ogrn varchar(20), ogrn_date date, inn varchar(20), kpp varchar(20), "
    "location varchar(200), phone varchar(20), email varchar(50), usno integer, "
    "leader varchar(100), leader_post varchar(50), leader_reason varchar(100), "
    "leader_a varchar(100), leader_post_a varchar(50), legalform varchar(50), bux varchar(100), "
    "bux_post varchar(50), "
    "foreign key (id_apprcomp) references appraisalcompany(id_apprcomp))",
    "create table businessman (id_bman integer primary key autoincrement not null, "
    "id_apprcomp integer, firstname varchar(50), lastname varchar(50), middlename varchar(50), "
    "ogrn varchar(20), ogrn_date date, inn varchar(20), phone varchar(20), email varchar(50), "
    "usno integer, bux varchar(100), bux_post varchar(50), idoctype varchar(50), "
    "idocnumber varchar(20), idocserial varchar(20), idocdate date, idocorg varchar(200), "
    "address varchar(200), "
    "foreign key (idoctype) references identdoctype(idoctype), "
    "foreign key (id_apprcomp) references appraisalcompany(id_apprcomp))",
    "create table bankaccount (id_ba integer primary key autoincrement not null, bic varchar(9), "
    "bankname varchar(200), raccount char(20), account char(20))",
    "create table bankaccount2org (id_ba integer not null, id_org integer not null, "
    "foreign key (id_ba) references bankaccount(id_ba), "
    "foreign key (id_org) references org(id_org))",
    "create table bankaccount2bman (id_ba integer not null, id_bman integer not null, "
    "foreign key (id_ba) references bankaccount(id_ba), "
    "foreign key (id_bman) references businessman(id_bman))",
    "create table specialist (id_spec integer primary key autoincrement not null, "
    "firstname varchar(50), lastname varchar(50), middlename varchar(50), addinfo varchar(400), "
    "location varchar(100))",
    "create table appraiser (id_appr integer primary key not null, sro_number varchar(20), "
    "sro_info varchar(50), sro_location varchar(100), diplom_number varchar(20), "
    "diplom_serial varchar(20), diplom_date date, diplom_org varchar(50), "
    "insur_number varchar(20), insur_date date, insur_org varchar(50), insur_limit integer, "
    "age integer, category varchar(20), "
    "foreign key (id_appr) references specialist(id_spec))",
    createLastUpdate,
};

// A name beside the database that no earlier backup uses.
QString backupName(const QString& path)
{
    // Local time to the second. A second backup within the same second gets -2, then -3 and so on
    // before .bak, as in <path>.<stamp>-2.bak.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = QStringLiteral("%1.%2.bak").arg(path, stamp);
    for (int n = 2; QFile::exists(name); ++n)
        name = QStringLiteral("%1.%2-%3.bak").arg(path, stamp).arg(n);
    return name;
}

} // namespace

// addDatabase without a connection name registers the default connection.
SQLStorage::SQLStorage()
    : dbh(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE")))
{
}

SQLStorage& SQLStorage::getInstance()
{
    // Never destroyed: the connection must outlive every object that may still
    // use it while the process ends.
    static SQLStorage* instance = new SQLStorage;
    return *instance;
}

QSqlDatabase& SQLStorage::getCatalogDatabase()
{
    // Once the database is open, the handle is returned without checking the schema again.
    if (dbh.isOpen())
        return dbh;
    dbh.setDatabaseName(getCatalogDatabaseName());
    // A failed open is only logged. Verification still runs and its statements fail, and because
    // the handle stays closed, the next call tries to open again.
    if (!dbh.open())
        LOG_WARNING() << "unable to open" << dbh.databaseName() << dbh.lastError().text();
    verifyCatalogDatabase();
    return dbh;
}

QString SQLStorage::getCatalogDatabaseName()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder must exist before SQLite can create the file in it.
    QDir().mkpath(folder);
    return QStringLiteral("%1/%2").arg(folder, QStringLiteral("Kelmora.db"));
}

bool SQLStorage::exec(const QString& statement)
{
    QSqlQuery query(dbh);
    return SqlTransaction::exec(query, statement);
}

void SQLStorage::verifyCatalogDatabase()
{
    int ver = 0;
    int count = 0;
    {
        // The query lives in this block, so it is gone before any schema change or file move that
        // follows.
        QSqlQuery query(dbh);
        const QString statement = QStringLiteral("select ver,count(*) from structinfo");
        // Any failure of this select, such as a missing structinfo table in a new file, leads to
        // creating the whole schema.
        if (!query.exec(statement)) {
            LOG_DEBUG() << statement << query.lastError().text();
            // finish releases the failed statement before createCatalogDatabase opens a
            // transaction.
            query.finish();
            createCatalogDatabase();
            return;
        }
        if (query.next()) {
            ver = query.value(0).toInt();
            count = query.value(1).toInt();
        }
    }
    // Zero or several rows make the version untrustworthy, so it is treated as 1, which leads to
    // the rebuild in convert_1_3. If next finds no row, count stays 0 with the same result.
    if (count != 1)
        ver = 1;
    // 0, negative or newer than this build: used as it is.
    if (ver <= 0 || ver >= CATALOG_DB_VERSION)
        return;

    // Example: version 4 runs convert_4_5, convert_5_6 and convert_6_7 in turn, each in its own
    // transaction, so a failure in convert_5_6 leaves the file at version 5 and the next start
    // resumes there. A version without a case leaves ok false and stops the loop.
    while (ver < CATALOG_DB_VERSION) {
        bool ok = false;
        int next = ver + 1;
        switch (ver) {
        case 1:
        case 2:
            ok = convert_1_3();
            // The rebuild writes the current version itself, so the loop ends after it.
            next = CATALOG_DB_VERSION;
            break;
        case 3:
            ok = convert_3_4();
            break;
        case 4:
            ok = convert_4_5();
            break;
        case 5:
            ok = convert_5_6();
            break;
        case 6:
            ok = convert_6_7();
            break;
        }
        if (!ok) {
            LOG_WARNING() << "catalog database upgrade stopped at version" << ver;
            return;
        }
        ver = next;
    }
}

bool SQLStorage::createCatalogDatabase()
{
    // All or nothing: a schema that misses a table is worse than none, which
    // the next start tries to create again.
    SqlTransaction transaction(dbh);
    if (!transaction.isActive())
        return false;
    // structinfo comes first and receives one row with the current version and trCount 1, which is
    // the single row the count check in verifyCatalogDatabase expects.
    if (!exec(QStringLiteral("create table structinfo (ver integer, trCount integer)")))
        return false;
    {
        QSqlQuery insert(dbh);
        insert.prepare(QStringLiteral("insert into structinfo (ver, trCount) values (?,?)"));
        insert.addBindValue(CATALOG_DB_VERSION);
        insert.addBindValue(1);
        if (!SqlTransaction::exec(insert))
            return false;
    }
    // Tables are created in the array's order, and any failure returns before the commit.
    for (const char* statement : createTables) {
        if (!exec(QString::fromLatin1(statement)))
            return false;
    }
    return transaction.commit();
}

bool SQLStorage::convert_1_3()
{
    // The old file is moved aside, never deleted: a broken version table is no
    // proof that the data behind it is worthless.
    const QString path = getCatalogDatabaseName();
    const QString backup = backupName(path);
    // The connection is closed first so the file is not held open while it is renamed.
    dbh.close();
    // On a failed rename the original file is reopened, and false stops the upgrade loop with the
    // version as it was.
    if (!QFile::rename(path, backup)) {
        LOG_ERROR() << "unable to keep the catalog database as" << backup
                    << "; the database is used as it is";
        dbh.setDatabaseName(path);
        dbh.open();
        return false;
    }
    LOG_WARNING() << "recreate empty database" << path << "; the previous database is kept as"
                  << backup;
    dbh.setDatabaseName(path);
    // Opening the now missing path makes SQLite create a new empty file, which then gets the full
    // schema.
    if (!dbh.open())
        LOG_WARNING() << "unable to open" << path << dbh.lastError().text();
    return createCatalogDatabase();
}

bool SQLStorage::upgrade(const QStringList& changes, const QString& versionUpdate)
{
    // The changes and the version bump are committed together or not at all.
    SqlTransaction transaction(dbh);
    if (!transaction.isActive())
        return false;
    for (const QString& change : changes) {
        if (!exec(change))
            return false;
    }
    QSqlQuery query(dbh);
    if (!SqlTransaction::exec(query, versionUpdate))
        return false;
    // The version update is guarded by its old number, so exactly one row must change. Example:
    // convert_3_4 runs where ver=3, so a structinfo already at 4 changes 0 rows and the step fails
    // without committing.
    if (query.numRowsAffected() != 1) {
        LOG_WARNING() << versionUpdate << "changed" << query.numRowsAffected() << "rows";
        return false;
    }
    return transaction.commit();
}

bool SQLStorage::convert_3_4()
{
    return upgrade({ QStringLiteral("alter table businessman add bux varchar(100)"),
                       QStringLiteral("alter table businessman add bux_post varchar(50)") },
        QStringLiteral("update structinfo set ver=4 where ver=3"));
}

bool SQLStorage::convert_4_5()
{
    return upgrade({ QStringLiteral("alter table appraiser add sro_location varchar(100)") },
        QStringLiteral("update structinfo set ver=5 where ver=4"));
}

bool SQLStorage::convert_5_6()
{
    // The lastupdate table arrives with version 6, and fixateLastUpdate in the catalog sources
    // writes to it.
    return upgrade({ QString::fromLatin1(createLastUpdate) },
        QStringLiteral("update structinfo set ver=6 where ver=5"));
}

bool SQLStorage::convert_6_7()
{
    return upgrade({ QStringLiteral("alter table specialist add location varchar(100)") },
        QStringLiteral("update structinfo set ver=7 where ver=6"));
}
