#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class CatalogSource;
class StubServer;
class TestCa;
struct StubReply;

// What the catalog download tests share: a catalog database reset between
// cases, table dumps to compare before and after, the client set up to talk
// to a stand-in server, and a trace of the signals a source emits.
namespace DownloadFixture {

// The tables that downloads write, lastupdate and the autoincrement
// counters included.
QStringList downloadTables();

// Empties the download tables and their counters.
void resetTables();
// "table: value|value|..." per row in rowid order; NULL reads "NULL", text
// is shown as stored.
QStringList dump(const QStringList& tables);
QString lastSuccess(const QString& ident);
qulonglong storedTrCount();

// Trusts the test authority, writes its client credentials where the
// program reads them and points both server addresses at the stand-ins.
bool prepareClient(const TestCa& ca, QString* error);
// Where the program reads the client credentials.
QString credentialsFileName();
void useServers(const StubServer* catalogue, const StubServer* bankProvider);
void setNetworkTimeout(int seconds);
// A stand-in catalogue server of the shared test authority, started, with
// the client prepared for it, the catalogue address pointed at it and a
// network timeout of 30 seconds; null, with the reason in `error`, when
// any of that fails.
std::unique_ptr<StubServer> startCatalogue(QString* error);

// Runs a source to its done() signal; the events read "progress N",
// "failure: text" and "done".
bool run(CatalogSource& source, QStringList& events, int waitMsecs = 60000);
// Runs a source against the reply the test routed for it. The network
// timeout is short only where the reply stalls, since a loaded machine may
// take longer to make the first connection, and back at 30 seconds after.
bool runAgainst(CatalogSource& source, const StubReply& reply, QStringList& events);
// The events without the download's own progress (0 to 95).
QStringList milestones(const QStringList& events);

// A ZIP archive of the given entries, made with QuaZIP.
QByteArray makeZip(const QList<QPair<QString, QByteArray>>& entries);
// Windows-1251 text of the lines, each ended by CR LF.
QByteArray cp1251Lines(const QStringList& lines);

} // namespace DownloadFixture
