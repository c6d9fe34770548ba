#pragma once

#include <QString>
#include <QStringList>

// The catalog database as a test sees it, reached through the storage's own
// connection, so the code under test reads what the test wrote.
namespace CatalogFixture {

// Starts the run on a new database: per-user folders in test mode and the
// file an earlier run left removed, so the storage creates it anew. Call
// before the storage is first used.
void fresh();

// False when the statement fails; the statement and the database's error
// are printed.
bool exec(const QString& statement);
// Runs the statements in turn and stops at the first that fails.
bool execAll(const QStringList& statements);

// The rows of a query, fields joined by "|", a NULL field read as
// `nullText`; a failing query gives the one row "error: " and the database's
// error.
QStringList select(const QString& statement, const QString& nullText = QString());

// Makes every later insert or update of a row with this name in the table
// fail, as a full disk or a damaged file would, until allowWrites(): the
// statement that fails is then in the middle of what the code under test
// writes. One refused name per table.
bool refuseWrite(const QString& table, const QString& name);
// Lifts every refusal.
bool allowWrites();

} // namespace CatalogFixture
