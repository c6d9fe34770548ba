/*
 * Loads the body types of the selected vehicle type from the catalog database into the inherited
 * id-to-name map. The filter starts at -1, setVehicleType reloads on every call, even with an
 * unchanged value, and save does nothing.
 */
#include "vehiclebodytypecatalog.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <QSqlQuery>
#include <QVariant>

VehicleBodyTypeCatalog* VehicleBodyTypeCatalog::getInstance()
{
    static VehicleBodyTypeCatalog* instance = new VehicleBodyTypeCatalog();
    return instance;
}

VehicleBodyTypeCatalog::VehicleBodyTypeCatalog()
    : vehicleType(-1)
{
}

VehicleBodyTypeCatalog::~VehicleBodyTypeCatalog() = default;

void VehicleBodyTypeCatalog::setVehicleType(int vt)
{
    vehicleType = vt;
    // No equality check here, so repeating the current type is the way to force a fresh read.
    load();
}

int VehicleBodyTypeCatalog::getVehicleType() const
{
    return vehicleType;
}

void VehicleBodyTypeCatalog::load()
{
    QSqlQuery q(SQLStorage::getInstance().getCatalogDatabase());
    q.prepare(QStringLiteral("select id_vbt,name from vehiclebodytype where id_vt=:vt order by name"));
    q.bindValue(QStringLiteral(":vt"), vehicleType);
    // A failed read leaves the list empty.
    const bool read = SqlTransaction::exec(q);
    names.clear();
    // Each row stores id_vbt as key and name as value; a repeated id keeps the last name read.
    while (read && q.next())
        names[q.value(0).toInt()] = q.value(1).toString();
    q.finish();
}

void VehicleBodyTypeCatalog::save()
{
}
