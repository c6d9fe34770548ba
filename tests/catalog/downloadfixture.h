#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CatalogSource;
class StubServer;
class TestCa;

// What the catalog download tests share: a catalog database reset between
// cases, table dumps to compare before and after, the client set up to talk
// to a stand-in server, and a trace of the signals a source emits.
namespace DownloadFixture {

// The tables that downloads write, lastupdate and the autoincrement
// counters included.
QStringList downloadTables();

// Empties the download tables and their counters.
void resetTables();
// Runs each statement; fails the test on the first one that fails.
bool execAll(const QStringList& statements);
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

// Runs a source to its done() signal; the events read "progress N",
// "failure: text" and "done".
bool run(CatalogSource& source, QStringList& events, int waitMsecs = 60000);
// The events without the download's own progress (0 to 95).
QStringList milestones(const QStringList& events);

// A ZIP archive of the given entries, made with QuaZIP.
QByteArray makeZip(const QList<QPair<QString, QByteArray>>& entries);
// Windows-1251 text of the lines, each ended by CR LF.
QByteArray cp1251Lines(const QStringList& lines);

} // namespace DownloadFixture
