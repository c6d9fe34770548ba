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

} // namespace CatalogFixture
