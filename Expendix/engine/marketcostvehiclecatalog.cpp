/*
 * Holds the wear rates Kt and Lt, plus the entry names, from the coefficient catalog for one
 * vehicle at a time, reading them from the catalog database. One instance serves the whole
 * process: it is created and loaded on the first getInstance call, and setVehicle reloads it
 * whenever the type or model changes. A load takes the model's own row as a NORMAL entry; only
 * when there is no such row does it take every row listed for the vehicle type as OTHER entries.
 * Entries are keyed by an ident that packs the source and the model number into one int.
 */
#include "marketcostvehiclecatalog.h"

#include "catalog/sqlstorage.h"

#include <TorvaLog/logger.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

// A column that holds no number (NULL, text, not finite) is a null rate.
Real rate(const QVariant& value)
{
    Real r;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!value.isNull() && ok && std::isfinite(number))
        r = number;
    return r;
}

} // namespace

MarketCostVehicleCatalog* MarketCostVehicleCatalog::getInstance()
{
    // The instance is never deleted. Its first load runs with type and model both -1, before any
    // setVehicle call.
    static MarketCostVehicleCatalog* instance = nullptr;
    if (!instance) {
        instance = new MarketCostVehicleCatalog();
        instance->load();
    }
    return instance;
}

MarketCostVehicleCatalog::MarketCostVehicleCatalog()
    : vt(-1)
    , model(-1)
{
}

MarketCostVehicleCatalog::~MarketCostVehicleCatalog() = default;

void MarketCostVehicleCatalog::setVehicle(int vehicleType, int vehicleModel)
{
    if (vehicleType == vt && vehicleModel == model)
        return;
    vt = vehicleType;
    model = vehicleModel;
    load();
}

int MarketCostVehicleCatalog::getVehicleType() const
{
    return vt;
}

int MarketCostVehicleCatalog::getVehicleModel() const
{
    return model;
}

bool MarketCostVehicleCatalog::holdsModel(qint64 model)
{
    return model >= -maxModel && model <= maxModel;
}

// Worked out in 64 bits: neither a key nor an ident from outside can
// overflow the arithmetic.
int MarketCostVehicleCatalog::toIdent(const vehiclemodel_t& key)
{
    const qint64 model = key.model;
    const qint64 source = key.src;
    // Each model takes ten steps, one per source value. Model 12 with source s gives 8120 + s, and
    // model −3 gives −8030 − s. fromIdent undoes this for a source from 0 to 9. A model outside
    // holdsModel's range, or an ident beyond int, gives 0.
    const qint64 ident = model >= 0 ? model * 10 + source + 8000 : model * 10 - source - 8000;
    if (!holdsModel(key.model) || ident < std::numeric_limits<int>::min()
        || ident > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(ident);
}

vehiclemodel_t MarketCostVehicleCatalog::fromIdent(int ident)
{
    if (ident >= 0) {
        const qint64 x = qint64(ident) - 8000;
        const qint64 m = x / 10;
        return { static_cast<ksource_t>(x - 10 * m), static_cast<int>(m) };
    }
    const qint64 x = -8000 - qint64(ident);
    const qint64 q = x / 10;
    return { static_cast<ksource_t>(x - 10 * q), static_cast<int>(-q) };
}

bool MarketCostVehicleCatalog::get_Kt(const vehiclemodel_t& key, Real& retval) const
{
    // On a miss, retval is left untouched and false is returned.
    const auto it = data.constFind(toIdent(key));
    if (it == data.constEnd())
        return false;
    retval = it->Kt;
    return true;
}

bool MarketCostVehicleCatalog::get_Lt(const vehiclemodel_t& key, Real& retval) const
{
    const auto it = data.constFind(toIdent(key));
    if (it == data.constEnd())
        return false;
    retval = it->Lt;
    return true;
}

void MarketCostVehicleCatalog::load()
{
    // Both maps are emptied first, so no entry of the previous vehicle survives, even when the
    // queries find nothing.
    names.clear();
    data.clear();
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();

    QSqlQuery own(db);
    // id_m is selected twice so the row has the same layout as the other query's: number, name,
    // Kt, Lt. Here the name column holds the model number.
    own.prepare(QStringLiteral("select id_m, id_m, Kt, Lt from expendix_model where id_m=?"));
    own.addBindValue(model);
    own.exec();
    LOG_DEBUG() << "MarketCostVehicleCatalog select=" << own.lastError().text() << "model="
                << model;
    // A found own row ends the load; the other entries are read only for a model without one.
    if (own.next()) {
        load(own, NORMAL);
        return;
    }
    own.finish();

    QSqlQuery other(db);
    other.prepare(QStringLiteral("select id_v, name, Kt, Lt from expendix_other where id_vt=?"));
    other.addBindValue(vt);
    other.exec();
    LOG_DEBUG() << "MarketCostVehicleCatalog select2=" << other.lastError().text() << "vt=" << vt;
    load(other, OTHER);
}

void MarketCostVehicleCatalog::load(QSqlQuery& query, ksource_t source)
{
    // Starts on the row the caller looked at, if it did.
    if (!query.isValid())
        query.next();
    for (; query.isValid(); query.next()) {
        // A number the ident cannot hold would stand for another entry.
        bool ok = false;
        const qint64 number = query.value(0).toLongLong(&ok);
        if (!ok || !holdsModel(number)) {
            LOG_DEBUG() << "mcvCatalog skipped model=" << query.value(0).toString()
                        << "src=" << source << ": beyond the ident's range";
            continue;
        }
        const int id = static_cast<int>(number);
        const int ident = toIdent({ source, id });
        LOG_DEBUG() << "mcvCatalog load model=" << id << " src=" << source << "ident=" << ident;
        // A later row with the same ident replaces an earlier one.
        names[ident] = query.value(1).toString();
        data[ident] = { rate(query.value(3)), rate(query.value(2)), { source, id } };
    }
    query.finish();
}

void MarketCostVehicleCatalog::save()
{
}
