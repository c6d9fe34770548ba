// Imports a vehicle catalog of 5,000 and of 20,000 models through the
// vehicle source's own parse-and-store path and prints the time next to the
// sqlite3 shell inserting the same rows in one transaction, measured in the
// same run. Each size is imported into empty tables and then once more over
// its own rows (every item then matches by name).

#include "catalog/download/vehiclecatalogsource.h"
#include "catalog/sqlstorage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Each size is imported this many times and the median is reported. With 3 rounds, that is the
// middle value.
const int rounds = 3;
// The counts of types, bodies and transmissions stay fixed whatever the model count: 4 types, 32
// bodies and 6 transmissions.
const int vehicleTypes = 4;
const int bodiesPerType = 8;
const int transmissions = 6;
// About as many models per brand as a real catalog holds.
const int modelsPerBrand = 20;

// A finished reply whose body is the catalog document.
class BodyReply : public QNetworkReply {
public:
    // Opens read-only and marks the reply finished, so the parser sees a completed reply with the
    // whole body already available.
    explicit BodyReply(const QByteArray& body)
        : body(body)
    {
        setOpenMode(QIODevice::ReadOnly);
        setFinished(true);
    }
    // Nothing to cancel, since the body is already in memory.
    void abort() override { }
    bool isSequential() const override { return true; }
    // Unread bytes of the body plus any bytes QIODevice has buffered. For example, a 1,000-byte
    // body with pos at 400 gives 600 plus the buffer.
    qint64 bytesAvailable() const override { return body.size() - pos + QIODevice::bytesAvailable(); }

protected:
    // Copies at most max bytes from pos and advances pos. Once pos reaches the end, it returns 0,
    // which reads as end of data.
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 n = std::min(max, static_cast<qint64>(body.size() - pos));
        std::memcpy(data, body.constData() + pos, static_cast<size_t>(n));
        pos += static_cast<int>(n);
        return n;
    }

private:
    QByteArray body;
    int pos = 0;
};

// Makes parseResult callable from here, so a reply built in memory goes straight through the
// source's parse-and-store path without a network request.
class Source : public VehicleCatalogSource {
public:
    using VehicleCatalogSource::parseResult;
};

QString brandName(int b)
{
    return QStringLiteral("Марка %1").arg(b);
}

QString modelName(int m)
{
    // The first number, m mod 97, repeats across models, while m keeps every name unique. For
    // example, m = 200 gives "Модель 6-200".
    return QStringLiteral("Модель %1-%2").arg(m % 97).arg(m);
}

QByteArray catalogDocument(int models)
{
    // 5,000 models give 250 brands and 20,000 give 1,000. Models are dealt out round-robin by
    // (m-1) % brands + 1, so each brand gets exactly 20.
    const int brands = models / modelsPerBrand;
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vehicle>\n");
    for (int t = 1; t <= vehicleTypes; ++t)
        xml += QStringLiteral("<type id=\"%1\" treadminheight=\"1.6\">Тип %1</type>\n").arg(t);
    // Body ids cycle through the types. Body 5 goes to type (5-1) % 4 + 1 = 1, and body 6 to type
    // 2.
    for (int b = 1; b <= vehicleTypes * bodiesPerType; ++b)
        xml += QStringLiteral("<body id=\"%1\" type=\"%2\">Кузов %1</body>\n")
                   .arg(b)
                   .arg((b - 1) % vehicleTypes + 1);
    for (int b = 1; b <= brands; ++b)
        xml += QStringLiteral("<brand id=\"%1\" type=\"%2\">%3</brand>\n")
                   .arg(b)
                   .arg((b - 1) % vehicleTypes + 1)
                   .arg(brandName(b));
    for (int m = 1; m <= models; ++m)
        xml += QStringLiteral("<model id=\"%1\" brand=\"%2\">%3</model>\n")
                   .arg(m)
                   .arg((m - 1) % brands + 1)
                   .arg(modelName(m));
    for (int r = 1; r <= transmissions; ++r)
        xml += QStringLiteral("<trans id=\"%1\">Трансмиссия %1</trans>\n").arg(r);
    xml += QStringLiteral("</vehicle>\n");
    return xml.toUtf8();
}

// The same rows as plain inserts, in one transaction.
QByteArray shellScript(int models)
{
    // Mirrors catalogDocument row for row: the gid columns carry the document's ids and loaded is
    // 1. The begin and commit lines make sqlite3 insert everything in one transaction.
    const int brands = models / modelsPerBrand;
    QString sql = QStringLiteral("begin;\n");
    for (int t = 1; t <= vehicleTypes; ++t)
        sql += QStringLiteral("insert into vehicletype (name,treadminh,vt_gid,loaded) values "
                              "('Тип %1',1.6,%1,1);\n")
                   .arg(t);
    for (int b = 1; b <= vehicleTypes * bodiesPerType; ++b)
        sql += QStringLiteral("insert into vehiclebodytype (id_vt,name,vbt_gid,loaded) values "
                              "(%2,'Кузов %1',%1,1);\n")
                   .arg(b)
                   .arg((b - 1) % vehicleTypes + 1);
    for (int b = 1; b <= brands; ++b)
        sql += QStringLiteral("insert into vehiclebrand (id_vt,name,vb_gid,loaded) values "
                              "(%2,'%3',%1,1);\n")
                   .arg(b)
                   .arg((b - 1) % vehicleTypes + 1)
                   .arg(brandName(b));
    for (int m = 1; m <= models; ++m)
        sql += QStringLiteral("insert into vehiclemodel (id_vb,name,vm_gid,loaded) values "
                              "(%2,'%3',%1,1);\n")
                   .arg(m)
                   .arg((m - 1) % brands + 1)
                   .arg(modelName(m));
    for (int r = 1; r <= transmissions; ++r)
        sql += QStringLiteral("insert into transmission (name,trans_gid,loaded) values "
                              "('Трансмиссия %1',%1,1);\n")
                   .arg(r);
    sql += QStringLiteral("commit;\n");
    return sql.toUtf8();
}

// Listed from the rows that refer to others (models to brands, brands and bodies to types) down to
// those they refer to.
const char* const vehicleTables[]
    = { "vehiclemodel", "vehiclebrand", "vehiclebodytype", "vehicletype", "transmission" };

void emptyTables()
{
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    for (const char* table : vehicleTables)
        query.exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
    // Clearing SQLite's AUTOINCREMENT counters makes ids restart, so every round starts from the
    // same state.
    query.exec(QStringLiteral("delete from sqlite_sequence"));
}

// Takes its own copy to sort and picks the element at size/2. For an even count, that is the upper
// of the two middle values. An empty vector must not reach here; floor is checked with isEmpty
// before the call.
double median(QVector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.at(ms.size() / 2);
}

bool import(const QByteArray& document, double& ms)
{
    // Only parseResult is timed. Building the source and the reply stays outside the measurement.
    Source source;
    BodyReply reply(document);
    QElapsedTimer t;
    t.start();
    const bool ok = source.parseResult(reply);
    ms = t.nsecsElapsed() / 1e6;
    return ok;
}

// The shell on a database holding only the empty vehicle tables of ours.
bool shell(const QString& tool, const QString& folder, const QByteArray& script, double& ms)
{
    // Each call starts from a fresh copy of the catalog database. Because emptyTables runs just
    // before, the copy holds the same schema with empty vehicle tables.
    const QString db = folder + QStringLiteral("/floor.db");
    QFile::remove(db);
    if (!QFile::copy(SQLStorage::getInstance().getCatalogDatabaseName(), db))
        return false;
    QProcess proc;
    proc.start(tool, { db });
    proc.waitForStarted();
    // The timer starts after the process has started, so launching sqlite3 is not counted. Feeding
    // the script, running it and exiting are counted.
    QElapsedTimer t;
    t.start();
    proc.write(script);
    proc.closeWriteChannel();
    proc.waitForFinished(-1);
    ms = t.nsecsElapsed() / 1e6;
    // Success needs both a zero exit code and nothing written to stderr.
    return proc.exitCode() == 0 && proc.readAllStandardError().isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // Set before the application object exists, so data locations resolved through XDG_DATA_HOME
    // fall inside the temporary folder.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    // Empty when sqlite3 is not on the path. The floor is then skipped, and both the sqlite3
    // column and the ratio print 0.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));

#if defined(__SANITIZE_ADDRESS__)
    std::printf("note: built with AddressSanitizer, the times of our own code are inflated\n");
#endif
    std::printf("%8s %8s %12s %12s %12s %8s\n", "models", "brands", "import ms", "again ms",
        "sqlite3 ms", "ratio");
    for (int models : { 5000, 20000 }) {
        const QByteArray document = catalogDocument(models);
        QVector<double> first;
        QVector<double> again;
        QVector<double> floor;
        // Each round empties the tables, imports into them, then imports again over its own rows.
        // It empties them once more so the database copied for the shell holds no rows.
        for (int r = 0; r < rounds; ++r) {
            emptyTables();
            double ms = 0;
            if (!import(document, ms)) {
                std::fprintf(stderr, "import failed\n");
                return 1;
            }
            first.append(ms);
            if (!import(document, ms)) {
                std::fprintf(stderr, "import failed\n");
                return 1;
            }
            again.append(ms);
            emptyTables();
            if (!tool.isEmpty()) {
                if (!shell(tool, home.path(), shellScript(models), ms)) {
                    std::fprintf(stderr, "sqlite3 failed\n");
                    return 1;
                }
                floor.append(ms);
            }
        }
        // A ratio above 1 means the import is slower than the shell. For example, 300 ms against
        // 120 ms prints 2.50.
        const double f = floor.isEmpty() ? 0 : median(floor);
        std::printf("%8d %8d %12.1f %12.1f %12.1f %8.2f\n", models, models / modelsPerBrand,
            median(first), median(again), f, f > 0 ? median(first) / f : 0.0);
    }
    return 0;
}
