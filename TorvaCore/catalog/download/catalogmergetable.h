#pragma once

#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <map>
#include <set>

// One downloaded catalog table during a merge by name: what the statements
// "select count(*),min(id) from table where name=? [and parent=?]" and
// "select id from table where gid=?" would find, kept in memory from one
// read of the table, and the update and insert statements prepared once.
// The table is read when the merge begins and followed through every write
// of the merge, so the look-ups cost no scan and an import stays linear.
class CatalogMergeTable {
public:
    // `parentColumn` and `valueColumn` may be empty: matching by name alone,
    // no column beside the server id to set.
    CatalogMergeTable(const QString& table, const QString& idColumn, const QString& gidColumn,
        const QString& parentColumn = QString(), const QString& valueColumn = QString());
    CatalogMergeTable(const CatalogMergeTable&) = delete;
    CatalogMergeTable& operator=(const CatalogMergeTable&) = delete;

    // Reads the table and prepares the statements on `db`; false when the
    // table cannot be read.
    bool begin(QSqlDatabase& db);

    // The row of that name (under that parent) with the smallest local id
    // takes the server id (and the value) and is marked loaded; without one
    // a row is added. `parent` is ignored without a parent column.
    bool merge(int gid, const QString& name, qint64 parent = 0, const QVariant& value = QVariant());

    // The smallest local id of a row holding the server id; false when none.
    bool findGid(qint64 gid, qint64& localId) const;

private:
    typedef QPair<QString, qint64> Key;

    void remember(qint64 localId, const QVariant& name, const QVariant& parent, const QVariant& gid);
    void setGid(qint64 localId, qint64 gid);

    QString table;
    QString idColumn;
    QString gidColumn;
    QString parentColumn;
    QString valueColumn;

    QSqlQuery update;
    QSqlQuery insert;
    QHash<Key, qint64> byName;
    std::map<qint64, std::set<qint64>> byGid;
    QHash<qint64, qint64> gidOf;
};
