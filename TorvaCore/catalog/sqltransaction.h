#pragma once

#include "kelmorac_export.h"

#include <QSqlDatabase>

class QSqlQuery;
class QString;

// One all-or-nothing write on the catalog connection: begun on construction,
// rolled back on destruction unless committed, so a save that stops half way
// (a failed statement or an exception) leaves the database as it was. Every
// multi-statement write of the program goes through it; nothing else begins,
// commits or rolls back.
class KELMORAC_EXPORT SqlTransaction {
public:
    explicit SqlTransaction(QSqlDatabase& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool isActive() const;
    bool commit();

    // Executes a prepared statement; a failure is logged at warning level with
    // the statement and the database's error text.
    static bool exec(QSqlQuery& query);
    // Executes the statement text on the query's connection, logged the same.
    static bool exec(QSqlQuery& query, const QString& statement);

private:
    QSqlDatabase& db;
    bool active;
};
