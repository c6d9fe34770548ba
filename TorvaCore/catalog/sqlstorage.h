#pragma once

#include "kelmorac_export.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Owner of the one SQLite connection of the process, the catalog database
// "Kelmora.db" in the per-user data folder. It is Qt's default connection, so
// queries and table models built without naming a connection run on it.
// Opening creates the schema of a new file or brings an older one up to date.
class KELMORAC_EXPORT SQLStorage {
public:
    static const int CATALOG_DB_VERSION = 7;

    static SQLStorage& getInstance();

    // The connection, opened and verified whenever it is found closed.
    QSqlDatabase& getCatalogDatabase();

    // Full path of the database file; creates the folder when it is missing.
    static QString getCatalogDatabaseName();

    SQLStorage(const SQLStorage&) = delete;
    SQLStorage& operator=(const SQLStorage&) = delete;

protected:
    SQLStorage();

    void verifyCatalogDatabase();
    bool createCatalogDatabase();
    bool convert_1_3();
    bool convert_3_4();
    bool convert_4_5();
    bool convert_5_6();
    bool convert_6_7();

private:
    bool exec(const QString& statement);
    bool upgrade(const QStringList& changes, const QString& versionUpdate);

    QSqlDatabase dbh;
};
