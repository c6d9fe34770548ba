// Imports a market-cost coefficient reply of about 20,000 models and 5,000
// named entries through the download source's own parse-and-store path, and
// prints the time next to the sqlite3 shell loading the same rows in one
// transaction. Run by hand; it is no test.
#include "marketcostvehiclecatalogsource.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

// Model rows and reply entries; all 20,000 models get rates here.
const int models = 20000;
const int others = 5000;
// Local type ids 1 to 40, with server ids 1001 to 1040.
const int types = 40;
const int rounds = 5;

// Sorts a copy; with five rounds the element at index 2 is the middle one.
double median(QVector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

// Local types and models whose server ids differ from the local ones, as
// after a vehicle catalog download.
bool fillVehicleCatalog()
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    SqlTransaction transaction(db);
    QSqlQuery query(db);
    query.exec(QStringLiteral("delete from vehiclemodel"));
    query.exec(QStringLiteral("delete from vehiclebrand"));
    query.exec(QStringLiteral("delete from vehicletype"));
    query.prepare(QStringLiteral("insert into vehicletype (id_vt,name,vt_gid,loaded) values (?,?,?,1)"));
    for (int t = 1; t <= types; ++t) {
        query.addBindValue(t);
        query.addBindValue(QStringLiteral("type %1").arg(t));
        query.addBindValue(t + 1000);
        if (!query.exec())
            return false;
    }
    // A fixed statement with no bound values, prepared and then executed.
    query.prepare(QStringLiteral("insert into vehiclebrand (id_vb,id_vt,name,vb_gid,loaded) values (1,1,'brand',1,1)"));
    query.exec();
    query.prepare(QStringLiteral("insert into vehiclemodel (id_vm,id_vb,name,vm_gid,loaded) values (?,1,?,?,1)"));
    for (int m = 1; m <= models; ++m) {
        query.addBindValue(m);
        query.addBindValue(QStringLiteral("model %1").arg(m));
        // Server id m * 7 + 100000, so model 1 is 100007 in the reply and local id 1 in the
        // catalog.
        query.addBindValue(m * 7 + 100000);
        if (!query.exec())
            return false;
    }
    return transaction.commit();
}

QByteArray reply()
{
    QByteArray xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<costapproach>\n");
    // Unlike the widget benchmark, every model from 1 gets rates, so the import stores 20,000
    // model rows.
    for (int m = 1; m <= models; ++m)
        xml += QStringLiteral("<model id=\"%1\" Kt=\"0.%2\" Lt=\"0.00%3\"/>\n")
                   .arg(m * 7 + 100000)
                   .arg(m % 97 + 1)
                   .arg(m % 89 + 1)
                   .toUtf8();
    // Entry o gets the server type id o % 40 + 1001, so o = 1 gives 1002 and o = 40 gives 1001.
    for (int o = 1; o <= others; ++o)
        xml += QStringLiteral("<other id=\"%1\" type=\"%2\" Kt=\"0.%3\" Lt=\"0.00%4\">Прочие %1</other>\n")
                   .arg(o)
                   .arg(o % types + 1001)
                   .arg(o % 97 + 1)
                   .arg(o % 89 + 1)
                   .toUtf8();
    return xml + "</costapproach>\n";
}

// The same rows as SQL for the shell, ids already resolved.
QByteArray script()
{
    // Creates its own tables, because the shell writes a new database file in each round.
    QByteArray sql("create table expendix_other (id_v integer primary key, name varchar(50) not null, "
                   "id_vt integer not null, Kt numeric, Lt numeric);\n"
                   "create table expendix_model (id_m integer primary key, Kt numeric, Lt numeric);\n"
                   "begin;\ndelete from expendix_other;\ndelete from expendix_model;\n");
    for (int m = 1; m <= models; ++m)
        sql += QStringLiteral("insert into expendix_model (id_m,Kt,Lt) values (%1,0.%2,0.00%3);\n")
                   .arg(m)
                   .arg(m % 97 + 1)
                   .arg(m % 89 + 1)
                   .toUtf8();
    for (int o = 1; o <= others; ++o)
        sql += QStringLiteral("insert into expendix_other (id_v,id_vt,name,Kt,Lt) values "
                              "(%1,%2,'Прочие %1',0.%3,0.00%4);\n")
                   .arg(o)
                   .arg(o % types + 1)
                   .arg(o % 97 + 1)
                   .arg(o % 89 + 1)
                   .toUtf8();
    return sql + "commit;\n";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(SQLStorage::getCatalogDatabaseName());
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    QTemporaryDir dir;
    if (!fillVehicleCatalog() || !dir.isValid()) {
        std::fprintf(stderr, "cannot prepare the catalog database\n");
        return 1;
    }
    // Created once before the rounds; every import round then replaces the same tables.
    MarketCostVehicleCatalogSource::createTables();
    const QByteArray xml = reply();
    const QByteArray sql = script();

    QVector<double> import;
    QVector<double> sqlite;
    for (int r = 0; r < rounds; ++r) {
        // A fresh buffer each round, since the import reads the previous one to its end.
        QBuffer in;
        in.setData(xml);
        in.open(QIODevice::ReadOnly);
        QElapsedTimer t;
        t.start();
        // The timer stops before ok is checked, so even a failed import has its time recorded
        // first.
        const bool ok = MarketCostVehicleCatalogSource::importCatalog(in);
        import.append(t.nsecsElapsed() / 1e6);
        if (!ok) {
            std::fprintf(stderr, "the import failed\n");
            return 1;
        }

        // Without sqlite3 on the PATH the shell column is reported as not found.
        if (!shell.isEmpty()) {
            // A new file per round, such as shell0.db, so the script's create table statements
            // never meet tables left by an earlier round.
            const QString db = dir.filePath(QStringLiteral("shell%1.db").arg(r));
            QProcess proc;
            // Restarting the timer here means the shell's time includes starting the process.
            t.start();
            proc.start(shell, { db });
            // The whole script goes in on standard input, and closing the write channel sends the
            // end of input that lets the shell finish.
            proc.write(sql);
            proc.closeWriteChannel();
            proc.waitForFinished(-1);
            sqlite.append(t.nsecsElapsed() / 1e6);
        }
    }
    QSqlQuery count(SQLStorage::getInstance().getCatalogDatabase());
    // Counts what the last import left in the program's catalog: 20,000 and 5,000 when every row
    // was stored.
    count.exec(QStringLiteral("select (select count(*) from expendix_model), (select count(*) from expendix_other)"));
    count.next();
    std::printf("market-cost import: %d models, %d named entries stored (%d KiB of XML)\n",
        count.value(0).toInt(), count.value(1).toInt(), static_cast<int>(xml.size() / 1024));
    std::printf("  parse and store:           median %8.1f ms over %d rounds\n", median(import), rounds);
    if (sqlite.isEmpty())
        std::printf("  sqlite3 shell:             not found\n");
    else
        std::printf("  sqlite3 shell, same rows:  median %8.1f ms (ratio %.2f)\n", median(sqlite),
            median(import) / median(sqlite));
    return 0;
}
