/*
 * Builds and caches display names for every specialist in the catalog database, keyed by
 * specialist id, and marks those who also have an appraiser row. The singleton loads once on its
 * first getInstance call, and load can be called again to rebuild the names from the database.
 * findIndex maps an engaged record back to a catalog id by building its name and comparing it with
 * the cached names. Both paths must therefore build names through the one static makeName.
 */
#include "appraisercatalog.h"

#include "appraisers/appraiser.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <QSqlQuery>
#include <QVariant>

AppraiserCatalog::AppraiserCatalog() = default;

AppraiserCatalog& AppraiserCatalog::getInstance()
{
    // The instance is never deleted, so it lives until the process exits; the first call also runs
    // the catalog query.
    static AppraiserCatalog* instance = nullptr;
    if (!instance) {
        instance = new AppraiserCatalog;
        instance->load();
    }
    return *instance;
}

void AppraiserCatalog::load()
{
    // Clearing first means a failed query leaves the catalog empty rather than stale.
    map.clear();
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    query.prepare(
        QStringLiteral("select s.id_spec, s.firstname, s.lastname, s.middlename, a.id_appr "
                       "from specialist s left outer join appraiser a on s.id_spec = a.id_appr "
                       "order by s.lastname"));
    if (!SqlTransaction::exec(query))
        return;
    QString name;
    while (query.next()) {
        // The left outer join yields NULL in column 4 for a specialist with no appraiser row; only
        // a non-null value that converts to int marks the person as an appraiser.
        bool isAppraiser = false;
        if (!query.value(4).isNull())
            query.value(4).toInt(&isAppraiser);
        // QMap keeps its keys sorted by id, so the query's order by lastname does not survive into
        // getNames.
        map.insert(query.value(0).toInt(),
            makeName(query.value(1).toString(), query.value(3).toString(),
                query.value(2).toString(), isAppraiser, name));
    }
}

QMap<int, QString> AppraiserCatalog::getNames() const
{
    return map;
}

Appraiser* AppraiserCatalog::getAppraiser(int id) const
{
    return new Appraiser(id);
}

int AppraiserCatalog::findIndex(const Appraiser& appraiser) const
{
    QString name;
    makeName(appraiser, name);
    // QMap iterates in ascending id, so if two entries share the same name and kind, the lower id
    // wins; -1 means no match.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return -1;
}

QString& AppraiserCatalog::makeName(const Appraiser& appraiser, QString& name) const
{
    QString firstname;
    QString middlename;
    QString lastname;
    return makeName(appraiser.getFirstName(firstname), appraiser.getMiddleName(middlename),
        appraiser.getLastName(lastname), appraiser.getType() == Appraiser::APPRAISER, name);
}

QString& AppraiserCatalog::makeName(const QString& firstname, const QString& middlename,
    const QString& lastname, bool isAppraiser, QString& name)
{
    // Example: last name Ivanov, first Ivan, middle Petrovich, appraiser gives "Ivanov Ivan
    // Petrovich (оценщик)"; an empty middle name leaves two spaces, and findIndex matches only the
    // exact string.
    name = lastname + QLatin1Char(' ') + firstname + QLatin1Char(' ') + middlename
        + QLatin1Char(' ')
        + (isAppraiser ? QStringLiteral("(оценщик)") : QStringLiteral("(специалист)"));
    return name;
}
