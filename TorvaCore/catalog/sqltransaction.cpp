#include "sqltransaction.h"

#include <TorvaLog/logger.h>

#include <QSqlError>
#include <QSqlQuery>

SqlTransaction::SqlTransaction(QSqlDatabase& db)
    : db(db)
    , active(db.transaction())
{
    if (!active)
        LOG_DEBUG() << "begin transaction failed:" << db.lastError();
}

SqlTransaction::~SqlTransaction()
{
    if (active && !db.rollback())
        LOG_DEBUG() << "rollback failed:" << db.lastError();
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
        LOG_DEBUG() << "commit failed:" << db.lastError();
        return false;
    }
    active = false;
    return true;
}

bool SqlTransaction::exec(QSqlQuery& query)
{
    if (query.exec())
        return true;
    LOG_DEBUG() << "statement failed:" << query.lastQuery() << query.lastError();
    return false;
}
