#include "peopleidentdoccatalog.h"

#include "catalog/sqlstorage.h"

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
    q.exec(QStringLiteral("select id_ident,name from peopleidentdoc order by name"));
    names.clear();
    while (q.next())
        names[q.value(0).toInt()] = q.value(1).toString();
    q.finish();
}

void PeopleIdentDocCatalog::save()
{
}
