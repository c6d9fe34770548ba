/*
 * Ties one database transaction to this object's lifetime. The constructor begins it and records
 * whether that worked, commit ends it, and the destructor rolls back whatever is still open. The
 * static exec helpers run one statement and log a failure.
 */
#include "sqltransaction.h"

#include <TorvaLog/logger.h>

#include <QSqlError>
#include <QSqlQuery>

SqlTransaction::SqlTransaction(QSqlDatabase& db)
    : db(db)
    , active(db.transaction())
{
    if (!active)
        LOG_WARNING() << "unable to begin a transaction:" << db.lastError().text();
}

SqlTransaction::~SqlTransaction()
{
    // Only a transaction that began and was never committed is rolled back; after a successful
    // commit this does nothing.
    if (active && !db.rollback())
        LOG_WARNING() << "unable to roll back:" << db.lastError().text();
}

bool SqlTransaction::isActive() const
{
    return active;
}

bool SqlTransaction::commit()
{
    if (!active)
        return false;
    if (!db.commit()) {
        LOG_WARNING() << "unable to commit:" << db.lastError().text();
        return false;
    }
    // Cleared only on success, so a failed commit is still rolled back by the destructor.
    active = false;
    return true;
}

bool SqlTransaction::exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    LOG_WARNING() << "statement failed:" << query.lastQuery() << query.lastError().text();
    return false;
}

bool SqlTransaction::exec(QSqlQuery& query, const QString& statement)
{
    if (query.exec(statement))
        return true;
    LOG_WARNING() << "statement failed:" << statement << query.lastError().text();
    return false;
}
