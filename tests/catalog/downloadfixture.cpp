/*
 * Shared helpers for the catalog download tests. The table helpers work on SQLStorage's catalog
 * database: resetTables empties every table that downloadTables names, and dump turns rows into
 * text for before-and-after comparisons. The client helpers configure Config: prepareClient trusts
 * a TestCa and writes its client credentials, useServers points the catalogue and bank provider
 * addresses at stub servers, and startCatalogue does both around starting a TLS stub server. run
 * drives a CatalogSource to done() while recording its signals, and makeZip and cp1251Lines build
 * the archives the bank import reads.
 */
#include "downloadfixture.h"

#include "catalog/download/catalogsource.h"
#include "settings/config.h"
#include "catalog/sqlstorage.h"
#include <stubserver.h>
#include <testca.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTest>
#include <QTextCodec>
#include <QVariant>

#include <quazip.h>
#include <quazipfile.h>

namespace DownloadFixture {

QStringList downloadTables()
{
    // sqlite_sequence is listed so that a reset also restarts the autoincrement counters and a
    // dump shows them.
    return { QStringLiteral("vehicletype"), QStringLiteral("vehiclebodytype"),
        QStringLiteral("vehiclebrand"), QStringLiteral("vehiclemodel"),
        QStringLiteral("transmission"), QStringLiteral("peopleidentdoc"), QStringLiteral("bank"),
        QStringLiteral("lastupdate"), QStringLiteral("sqlite_sequence") };
}

void resetTables()
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    for (const QString& table : downloadTables()) {
        QSqlQuery query(db);
        // A failed delete is only logged, and the remaining tables are still emptied.
        if (!query.exec(QStringLiteral("delete from %1").arg(table)))
            qWarning() << table << query.lastError().text();
    }
}

QStringList dump(const QStringList& tables)
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    QStringList rows;
    for (const QString& table : tables) {
        QSqlQuery query(db);
        // sqlite_sequence has no useful rowid order of its own.
        const QString order = table == QLatin1String("sqlite_sequence") ? QStringLiteral("name")
                                                                        : QStringLiteral("rowid");
        // A failing query becomes a row holding its error text, so a comparison fails and shows
        // why, rather than quietly missing a table.
        if (!query.exec(QStringLiteral("select * from %1 order by %2").arg(table, order))) {
            rows << QStringLiteral("%1: %2").arg(table, query.lastError().text());
            continue;
        }
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant v = query.value(i);
                // NULL is spelled out so that a NULL column and an empty string dump differently,
                // e.g. "bank: 045402000|NULL|РКЦ ОРЁЛ".
                values << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            }
            rows << QStringLiteral("%1: %2").arg(table, values.join(QLatin1Char('|')));
        }
    }
    return rows;
}

QString lastSuccess(const QString& ident)
{
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    query.prepare(QStringLiteral("select last_success from lastupdate where name=?"));
    query.addBindValue(ident);
    // No row and a failed query both give an empty string, which the tests read as never recorded.
    if (!query.exec() || !query.next())
        return QString();
    return query.value(0).toString();
}

qulonglong storedTrCount()
{
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    // Returns 0 when structinfo has no row or the query fails.
    if (!query.exec(QStringLiteral("select trCount from structinfo")) || !query.next())
        return 0;
    return query.value(0).toULongLong();
}

bool prepareClient(const TestCa& ca, QString* error)
{
    if (!ca.isValid())
        return false;
    // The test authority is trusted in the default TLS configuration before the credentials are
    // written, so the client accepts servers that it signed.
    ca.trustInDefaultConfiguration();
    return ca.writeClientCredentials(credentialsFileName(), error);
}

QString credentialsFileName()
{
    // Building the database name makes the per-user data folder.
    SQLStorage::getCatalogDatabaseName();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/Kelmora.crt");
}

void useServers(const StubServer* catalogue, const StubServer* bankProvider)
{
    Config& config = Config::getInstance();
    if (catalogue)
        config.setCatalogServer(catalogue->url(QStringLiteral("/")).authority());
    if (bankProvider)
        config.setBankProvider(bankProvider->url(QStringLiteral("/")).authority());
}

void setNetworkTimeout(int seconds)
{
    Config::getInstance().setNetworkTimeout(seconds);
}

std::unique_ptr<StubServer> startCatalogue(QString* error)
{
    const TestCa& ca = TestCa::shared(error);
    if (!prepareClient(ca, error))
        return nullptr;
    // The client is prepared before the server starts, and the server uses the same shared
    // authority.
    std::unique_ptr<StubServer> server(new StubServer(ca));
    if (!server->start()) {
        if (error)
            *error = QStringLiteral("the stand-in catalogue server did not start");
        return nullptr;
    }
    useServers(server.get(), nullptr);
    setNetworkTimeout(30);
    return server;
}

bool run(CatalogSource& source, QStringList& events, int waitMsecs)
{
    events.clear();
    QList<QMetaObject::Connection> connections;
    // The lambdas capture events by reference, so they are disconnected before returning;
    // otherwise a later signal would write into a list that may no longer exist.
    connections << QObject::connect(&source, &CatalogSource::progress,
        [&events](int percent) { events << QStringLiteral("progress %1").arg(percent); });
    connections << QObject::connect(&source, &CatalogSource::failure,
        [&events](const QString& text) { events << QStringLiteral("failure: ") + text; });
    connections << QObject::connect(
        &source, &CatalogSource::done, [&events]() { events << QStringLiteral("done"); });
    // The spy is created before startLoad so that a done() emitted inside the call is counted.
    // That count is checked first because wait() only waits for a new emission and would otherwise
    // time out.
    QSignalSpy done(&source, &CatalogSource::done);
    source.startLoad();
    const bool finished = done.count() > 0 || done.wait(waitMsecs);
    for (const QMetaObject::Connection& c : connections)
        QObject::disconnect(c);
    return finished;
}

bool runAgainst(CatalogSource& source, const StubReply& reply, QStringList& events)
{
    // The timeout is two seconds only for a stalling reply, and 30 is restored whatever run
    // returns.
    setNetworkTimeout(reply.fault == StubReply::STALL ? 2 : 30);
    const bool finished = run(source, events);
    setNetworkTimeout(30);
    return finished;
}

QStringList milestones(const QStringList& events)
{
    QStringList result;
    for (const QString& event : events) {
        // Drops "progress N" events with N up to 95, where midRef(9) skips "progress ". For
        // example, "progress 42" goes, while "progress 97" and "failure: ..." stay.
        if (event.startsWith(QLatin1String("progress ")) && event.midRef(9).toInt() <= 95)
            continue;
        result << event;
    }
    return result;
}

QByteArray makeZip(const QList<QPair<QString, QByteArray>>& entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            return QByteArray();
        for (const auto& entry : entries) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)))
                return QByteArray();
            file.write(entry.second);
            file.close();
        }
        zip.close();
    }
    return buffer.data();
}

QByteArray cp1251Lines(const QStringList& lines)
{
    QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    QByteArray text;
    for (const QString& line : lines)
        text += codec->fromUnicode(line) + "\r\n";
    return text;
}

} // namespace DownloadFixture
