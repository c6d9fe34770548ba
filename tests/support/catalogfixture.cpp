/*
 * Runs SQL through the storage singleton's own connection, so tests and the code under test share
 * one database. fresh() must run before the first getInstance(): it puts per-user paths in test
 * mode and deletes the database file. refuseWrite() adds SQLite triggers named
 * refuse_<table>_<event> that abort matching writes, and allowWrites() drops every trigger with
 * that prefix.
 */
#include "catalogfixture.h"

#include "catalog/sqlstorage.h"

#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

namespace CatalogFixture {

void fresh()
{
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(SQLStorage::getCatalogDatabaseName());
}

bool exec(const QString& statement)
{
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    if (query.exec(statement))
        return true;
    qWarning() << statement << query.lastError().text();
    return false;
}

bool execAll(const QStringList& statements)
{
    for (const QString& statement : statements)
        if (!exec(statement))
            return false;
    return true;
}

QStringList select(const QString& statement, const QString& nullText)
{
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    if (!query.exec(statement))
        return {QStringLiteral("error: ") + query.lastError().text()};
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << (query.value(i).isNull() ? nullText : query.value(i).toString());
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

bool refuseWrite(const QString& table, const QString& name)
{
    QString quoted = name;
    // Doubled quotes keep the name a single SQL literal: it's becomes it''s.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    bool ok = true;
    // exec comes before `&& ok`, so the update trigger is still tried when the insert trigger
    // fails.
    for (const char* event : {"insert", "update"}) {
        ok = exec(QStringLiteral("create trigger refuse_%1_%2 before %2 on %1 "
                                 "when new.name = '%3' begin select raise(abort, 'refused'); end")
                      .arg(table, QLatin1String(event), quoted))
            && ok;
    }
    return ok;
}

bool allowWrites()
{
    bool ok = true;
    // The underscore is escaped because an unescaped _ in LIKE matches any one character.
    for (const QString& trigger : select(QStringLiteral(
             "select name from sqlite_master where type='trigger' and name like 'refuse\\_%' "
             "escape '\\'")))
        ok = exec(QStringLiteral("drop trigger %1").arg(trigger)) && ok;
    return ok;
}

} // namespace CatalogFixture
