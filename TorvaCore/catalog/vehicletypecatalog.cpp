/*
 * Reads every vehicle type and its minimum tread height from the catalog database at construction.
 * Names go into the inherited map, and heights go into a second map keyed by the same id.
 * getTreadMinHeight answers only from that second map and logs each lookup with both map sizes.
 */
#include "vehicletypecatalog.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <TorvaLog/logger.h>

#include <QSqlQuery>
#include <QVariant>

VehicleTypeCatalog* VehicleTypeCatalog::getInstance()
{
    static VehicleTypeCatalog* instance = new VehicleTypeCatalog();
    return instance;
}

VehicleTypeCatalog::VehicleTypeCatalog()
{
    load();
}

VehicleTypeCatalog::~VehicleTypeCatalog() = default;

void VehicleTypeCatalog::load()
{
    QSqlQuery q(SQLStorage::getInstance().getCatalogDatabase());
    // A failed read leaves the list empty.
    const bool read = SqlTransaction::exec(
        q, QStringLiteral("select id_vt,name,treadminh from vehicletype order by name"));
    names.clear();
    // Both maps are cleared together, so a reload keeps no height for a type that is no longer in
    // the table.
    extra.clear();
    while (read && q.next()) {
        const int id = q.value(0).toInt();
        names[id] = q.value(1).toString();
        const QVariant tread = q.value(2);
        bool ok = false;
        // A NULL column or a non-numeric value leaves ok false, so that type gets a name but no
        // height entry. For example, a row whose treadminh is NULL makes getTreadMinHeight return
        // false for its id.
        const double h = tread.isNull() ? 0.0 : tread.toDouble(&ok);
        if (ok)
            extra[id] = extraline_t{Real(h)};
    }
    q.finish();
}

void VehicleTypeCatalog::save()
{
}

bool VehicleTypeCatalog::getTreadMinHeight(int vehicletype, Real& retval) const
{
    bool found = false;
    const auto it = extra.constFind(vehicletype);
    if (it != extra.constEnd()) {
        retval = it->treadMinHeight;
        found = true;
    } else {
        // On a miss retval is made null, so the caller never keeps an older value.
        retval.letNull();
    }
    QString text;
    LOG_DEBUG() << (found ? "true" : "false") << "H=" << retval.toString(text, false) << extra.size()
                << names.size();
    return found;
}
