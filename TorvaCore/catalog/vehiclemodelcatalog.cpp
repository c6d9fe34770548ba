/*
 * Loads the models of the selected brand from the catalog database into the inherited id-to-name
 * map. setVehicleBrand reads again only when the brand changes, and save does nothing.
 */
#include "vehiclemodelcatalog.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <QSqlQuery>
#include <QVariant>

VehicleModelCatalog* VehicleModelCatalog::getInstance()
{
    static VehicleModelCatalog* instance = new VehicleModelCatalog();
    return instance;
}

VehicleModelCatalog::VehicleModelCatalog()
    : vehicleBrand(-1)
{
}

VehicleModelCatalog::~VehicleModelCatalog() = default;

void VehicleModelCatalog::setVehicleBrand(int vb)
{
    // An unchanged brand skips the read; setting -1 while the filter is still -1 therefore leaves
    // the list empty.
    if (vb == vehicleBrand)
        return;
    vehicleBrand = vb;
    load();
}

int VehicleModelCatalog::getVehicleBrand() const
{
    return vehicleBrand;
}

void VehicleModelCatalog::load()
{
    QSqlQuery q(SQLStorage::getInstance().getCatalogDatabase());
    q.prepare(QStringLiteral("select id_vm,name from vehiclemodel where id_vb=:vb order by name"));
    q.bindValue(QStringLiteral(":vb"), vehicleBrand);
    // A failed read leaves the list empty.
    const bool read = SqlTransaction::exec(q);
    names.clear();
    // Each row stores id_vm as key and name as value; a repeated id keeps the last name read.
    while (read && q.next())
        names[q.value(0).toInt()] = q.value(1).toString();
    q.finish();
}

void VehicleModelCatalog::save()
{
}
