#pragma once

#include "kelmorac_export.h"

#include <QSqlDatabase>

class QSqlQuery;

// One all-or-nothing write on the catalog connection: begun on construction,
// rolled back on destruction unless committed, so a save that stops half way
// (a failed statement or an exception) leaves the database as it was.
class KELMORAC_EXPORT SqlTransaction {
public:
    explicit SqlTransaction(QSqlDatabase& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    bool isActive() const;
    bool commit();

    // Executes a prepared statement; a failure is logged with the statement
    // and the driver's error.
    static bool exec(QSqlQuery& query);

private:
    QSqlDatabase& db;
    bool active;
};
