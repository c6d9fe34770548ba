/*
 * Loads the brands of the selected vehicle type from the catalog database into the inherited
 * id-to-name map. setVehicleType reads again only when the type changes, and save does nothing.
 */
#include "vehiclebrandcatalog.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <QSqlQuery>
#include <QVariant>

VehicleBrandCatalog* VehicleBrandCatalog::getInstance()
{
    static VehicleBrandCatalog* instance = new VehicleBrandCatalog();
    return instance;
}

VehicleBrandCatalog::VehicleBrandCatalog()
    : vehicleType(-1)
{
}

VehicleBrandCatalog::~VehicleBrandCatalog() = default;

void VehicleBrandCatalog::setVehicleType(int vt)
{
    // An unchanged type skips the read; setting -1 while the filter is still -1 therefore leaves
    // the list empty.
    if (vt == vehicleType)
        return;
    vehicleType = vt;
    load();
}

int VehicleBrandCatalog::getVehicleType() const
{
    return vehicleType;
}

void VehicleBrandCatalog::load()
{
    QSqlQuery q(SQLStorage::getInstance().getCatalogDatabase());
    q.prepare(QStringLiteral("select id_vb,name from vehiclebrand where id_vt=:vt order by name"));
    q.bindValue(QStringLiteral(":vt"), vehicleType);
    // A failed read leaves the list empty.
    const bool read = SqlTransaction::exec(q);
    names.clear();
    // Each row stores id_vb as key and name as value; a repeated id keeps the last name read.
    while (read && q.next())
        names[q.value(0).toInt()] = q.value(1).toString();
    q.finish();
}

void VehicleBrandCatalog::save()
{
}
