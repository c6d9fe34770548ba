/*
 * Keeps the identity-document kinds of peopleidentdoc in memory; the catalog is created and loaded
 * on the first getInstance call and never deleted.
 */
#include "peopleidentdoccatalog.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <QSqlQuery>
#include <QVariant>

PeopleIdentDocCatalog& PeopleIdentDocCatalog::getInstance()
{
    static PeopleIdentDocCatalog* instance = new PeopleIdentDocCatalog();
    return *instance;
}

PeopleIdentDocCatalog::PeopleIdentDocCatalog()
{
    load();
}

PeopleIdentDocCatalog::~PeopleIdentDocCatalog() = default;

void PeopleIdentDocCatalog::load()
{
    QSqlQuery q(SQLStorage::getInstance().getCatalogDatabase());
    // A failed read leaves the list empty.
    const bool read = SqlTransaction::exec(q, QStringLiteral("select id_ident,name from peopleidentdoc order by name"));
    names.clear();
    // Rows come ordered by name, but names is keyed by id, so the map iterates in id order.
    while (read && q.next())
        names[q.value(0).toInt()] = q.value(1).toString();
    q.finish();
}

void PeopleIdentDocCatalog::save()
{
}
