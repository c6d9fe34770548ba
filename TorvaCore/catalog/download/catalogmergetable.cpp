/*
 * Keeps three in-memory indexes of one table through a merge: byName maps a name and parent to the
 * first local id seen, byGid maps each server id to the set of local ids holding it, and gidOf
 * maps a local id back to its server id. begin fills them from one ordered read and prepares both
 * statements; merge writes a row and then updates the indexes through setGid or remember, so later
 * look-ups see every earlier write.
 */
#include "catalogmergetable.h"

#include <TorvaLog/logger.h>

#include <QSqlError>

namespace {

// Only what the database compares equal to a bound integer: a value stored
// as text or a real never matches one.
bool integerOf(const QVariant& value, qint64& number)
{
    if (value.isNull() || (value.type() != QVariant::LongLong && value.type() != QVariant::Int))
        return false;
    number = value.toLongLong();
    return true;
}

} // namespace

CatalogMergeTable::CatalogMergeTable(const QString& table, const QString& idColumn,
    const QString& gidColumn, const QString& parentColumn, const QString& valueColumn)
    : table(table)
    , idColumn(idColumn)
    , gidColumn(gidColumn)
    , parentColumn(parentColumn)
    , valueColumn(valueColumn)
{
}

// The table and column names are the caller's own, never a reply's.
bool CatalogMergeTable::begin(QSqlDatabase& db)
{
    byName.clear();
    byGid.clear();
    gidOf.clear();

    // Without a parent column NULL is selected in its place, so the column positions stay the
    // same.
    const QString parent = parentColumn.isEmpty() ? QStringLiteral("NULL") : parentColumn;
    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    // Reading in id order makes the first row kept for a name key the one with the smallest id.
    if (!rows.exec(QStringLiteral("select %1,name,%2,%3 from %4 order by %1")
                       .arg(idColumn, parent, gidColumn, table))) {
        LOG_DEBUG() << rows.lastQuery() << rows.lastError().text();
        return false;
    }
    while (rows.next()) {
        qint64 localId;
        // A row whose id is not an integer enters no index.
        if (integerOf(rows.value(0), localId))
            remember(localId, rows.value(1), rows.value(2), rows.value(3));
    }

    // Example with value column v, gid column g and id column id: "update t set v=?, g=?, loaded=1
    // where id=?".
    const QString value = valueColumn.isEmpty() ? QString() : valueColumn + QStringLiteral("=?, ");
    update = QSqlQuery(db);
    update.prepare(QStringLiteral("update %1 set %2%3=?, loaded=1 where %4=?")
                       .arg(table, value, gidColumn, idColumn));

    QStringList columns;
    if (!parentColumn.isEmpty())
        columns << parentColumn;
    columns << QStringLiteral("name");
    if (!valueColumn.isEmpty())
        columns << valueColumn;
    columns << gidColumn;
    insert = QSqlQuery(db);
    // Example with a parent and a value column: four columns give three "?," from repeated and the
    // one "?" in the text, so "values (?,?,?,?,1)".
    insert.prepare(QStringLiteral("insert into %1 (%2,loaded) values (%3?,1)")
                       .arg(table, columns.join(QLatin1Char(',')),
                           QStringLiteral("?,").repeated(columns.size() - 1)));
    return true;
}

void CatalogMergeTable::remember(
    qint64 localId, const QVariant& name, const QVariant& parent, const QVariant& gid)
{
    qint64 parentId = 0;
    // A name compares equal only as text; without a parent column every
    // row is under the same parent.
    if (name.type() == QVariant::String && (parentColumn.isEmpty() || integerOf(parent, parentId))) {
        const Key key(name.toString(), parentId);
        // Only the first id seen for a key is kept, so a later row of the same name never takes
        // over.
        if (!byName.contains(key))
            byName.insert(key, localId);
    }
    qint64 serverId;
    if (integerOf(gid, serverId))
        setGid(localId, serverId);
}

void CatalogMergeTable::setGid(qint64 localId, qint64 gid)
{
    // A row moving to a new server id leaves the old id's set first, and an emptied set is dropped
    // so that findGid no longer finds it.
    const auto old = gidOf.constFind(localId);
    if (old != gidOf.constEnd()) {
        const auto rows = byGid.find(old.value());
        rows->second.erase(localId);
        if (rows->second.empty())
            byGid.erase(rows);
    }
    gidOf.insert(localId, gid);
    byGid[gid].insert(localId);
}

bool CatalogMergeTable::merge(int gid, const QString& name, qint64 parent, const QVariant& value)
{
    // Without a parent column every key uses parent 0, as remember stores it.
    if (parentColumn.isEmpty())
        parent = 0;
    // A null name is NULL to the database and matches no row.
    const auto found = name.isNull() ? byName.constEnd() : byName.constFind(Key(name, parent));
    if (found != byName.constEnd()) {
        const qint64 localId = found.value();
        int i = 0;
        // Bind positions follow the prepared update: the value if there is one, then the server
        // id, then the local id.
        if (!valueColumn.isEmpty())
            update.bindValue(i++, value);
        update.bindValue(i++, gid);
        update.bindValue(i, localId);
        if (!update.exec()) {
            LOG_WARNING() << update.lastQuery() << update.boundValues() << update.lastError().text();
            return false;
        }
        // The indexes change only after the database write has succeeded.
        setGid(localId, gid);
        return true;
    }

    int i = 0;
    if (!parentColumn.isEmpty())
        insert.bindValue(i++, parent);
    insert.bindValue(i++, name);
    if (!valueColumn.isEmpty())
        insert.bindValue(i++, value);
    insert.bindValue(i, gid);
    if (!insert.exec()) {
        LOG_WARNING() << insert.lastQuery() << insert.boundValues() << insert.lastError().text();
        return false;
    }
    qint64 localId;
    // The new row enters the indexes only when the driver reports an integer id for it.
    if (integerOf(insert.lastInsertId(), localId))
        remember(localId, name, parent, gid);
    return true;
}

bool CatalogMergeTable::findGid(qint64 gid, qint64& localId) const
{
    const auto rows = byGid.find(gid);
    if (rows == byGid.end())
        return false;
    // std::set keeps its ids ordered, so the first one is the smallest.
    localId = *rows->second.begin();
    return true;
}
