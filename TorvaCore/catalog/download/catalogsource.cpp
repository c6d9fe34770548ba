#include "catalogsource.h"

#include "catalog/sqlstorage.h"

#include <TorvaLog/logger.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

CatalogSource::CatalogSource(QObject* parent)
    : QObject(parent)
{
}

void CatalogSource::fixateLastUpdate()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    const QString ident = getIdent();

    QSqlQuery count(db);
    count.prepare(QStringLiteral("select count(*) from lastupdate where name=?"));
    count.addBindValue(ident);
    if (!count.exec() || !count.next()) {
        LOG_DEBUG() << count.lastQuery() << db.lastError().text();
        return;
    }
    const int rows = count.value(0).toInt();
    count.finish();

    db.transaction();
    QSqlQuery write(db);
    write.prepare(rows != 0
            ? QStringLiteral("update lastupdate set last_success=? where name=?")
            : QStringLiteral("insert into lastupdate (last_success,name) values (?,?)"));
    write.addBindValue(now);
    write.addBindValue(ident);
    if (!write.exec())
        LOG_DEBUG() << write.lastQuery() << db.lastError().text();
    db.commit();
}
