/*
 * Stamps the current UTC time as the last successful download of a catalog source, in the
 * lastupdate row named by the source's ident, and inserts that row on first use.
 */
#include "catalogsource.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

CatalogSource::CatalogSource(QObject* parent)
    : QObject(parent)
{
}

void CatalogSource::fixateLastUpdate()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    const QString ident = getIdent();

    SqlTransaction transaction(db);
    if (!transaction.isActive())
        return;
    QSqlQuery count(db);
    count.prepare(QStringLiteral("select count(*) from lastupdate where name=?"));
    count.addBindValue(ident);
    if (!SqlTransaction::exec(count) || !count.next())
        return;
    const int rows = count.value(0).toInt();
    // Releases the select before the write runs on the same connection.
    count.finish();

    QSqlQuery write(db);
    // Both statements take last_success before name, so one binding order serves either.
    write.prepare(rows != 0
            ? QStringLiteral("update lastupdate set last_success=? where name=?")
            : QStringLiteral("insert into lastupdate (last_success,name) values (?,?)"));
    write.addBindValue(now);
    write.addBindValue(ident);
    if (SqlTransaction::exec(write))
        transaction.commit();
}
