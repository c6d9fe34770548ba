/*
 * Builds and serves the list of catalog appraisal companies as display names keyed by company id.
 * The list is filled by the first getInstance call and refreshed by load. Each name carries a
 * suffix for its kind, and findIndex matches a company back to its id by comparing that display
 * name.
 */
#include "appraisalcompanycatalog.h"

#include "appraisers/appraisalcompany.h"
#include "records/businessman.h"
#include "records/organization.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <QSqlQuery>
#include <QVariant>

AppraisalCompanyCatalog::AppraisalCompanyCatalog() = default;

AppraisalCompanyCatalog& AppraisalCompanyCatalog::getInstance()
{
    static AppraisalCompanyCatalog* instance = nullptr;
    if (!instance) {
        instance = new AppraisalCompanyCatalog;
        instance->load();
    }
    return *instance;
}

void AppraisalCompanyCatalog::load()
{
    // Cleared first, so a failed query leaves the list empty.
    map.clear();
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    // A union of legal entities and entrepreneurs, sorted by name. With no org or businessman row,
    // the left join gives NULL and the name comes out empty. For an entrepreneur, ifnull keeps the
    // joined text non-NULL: last name A, first name B and no middle name give "A B ".
    query.prepare(
        QStringLiteral("select a.id_apprcomp, a.companytype, o.inn, o.name as name "
                       "from appraisalcompany a left outer join org o using (id_apprcomp) "
                       "where a.companytype=? "
                       "union "
                       "select a.id_apprcomp, a.companytype, b.inn, "
                       "ifnull(b.lastname,'') || ' ' || ifnull(b.firstname,'') || ' ' || "
                       "ifnull(b.middlename,'') as name "
                       "from appraisalcompany a left outer join businessman b using (id_apprcomp) "
                       "where a.companytype=? "
                       "order by name"));
    query.addBindValue(static_cast<int>(ORG));
    query.addBindValue(static_cast<int>(BUSINESSMAN));
    if (!SqlTransaction::exec(query))
        return;
    QString displayName;
    while (query.next()) {
        const int id = query.value(0).toInt();
        const bool isOrg = query.value(1).toInt() == ORG;
        // insert replaces the value for an id already in the map, so for an id with several rows
        // the later one in name order wins.
        map.insert(id, makeName(query.value(3).toString(), isOrg, displayName));
    }
}

QMap<int, QString> AppraisalCompanyCatalog::getNames() const
{
    return map;
}

AppraisalCompany* AppraisalCompanyCatalog::getAppraisalCompany(int id) const
{
    return new AppraisalCompany(id);
}

// Example: name N for a legal entity gives "N (ЮЛ)", and for an entrepreneur "N (ИП)".
QString& AppraisalCompanyCatalog::makeName(const QString& name, bool isOrg, QString& displayName)
{
    displayName
        = name + QLatin1Char(' ') + (isOrg ? QStringLiteral("(ЮЛ)") : QStringLiteral("(ИП)"));
    return displayName;
}

QString& AppraisalCompanyCatalog::makeName(AppraisalCompany& company, QString& displayName) const
{
    QString name;
    if (company.getType() == ORG)
        return makeName(company.getOrg().getName(name), true, displayName);
    return makeName(company.getBusinessman().getFIO(name), false, displayName);
}

// Matches by display name, not by id, loading the company's details if needed. When names repeat,
// the lowest id with that name is returned, since QMap iterates keys in ascending order; -1 when
// none matches.
int AppraisalCompanyCatalog::findIndex(AppraisalCompany& company) const
{
    QString displayName;
    makeName(company, displayName);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value() == displayName)
            return it.key();
    }
    return -1;
}
