#include "marketcostvehiclecatalog.h"

#include "catalog/sqlstorage.h"

#include <TorvaLog/logger.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>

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

int MarketCostVehicleCatalog::toIdent(const vehiclemodel_t& key)
{
    if (key.model >= 0)
        return key.model * 10 + key.src + 8000;
    return key.model * 10 - key.src - 8000;
}

vehiclemodel_t MarketCostVehicleCatalog::fromIdent(int ident)
{
    if (ident >= 0) {
        const int x = ident - 8000;
        const int m = x / 10;
        return { static_cast<ksource_t>(x - 10 * m), m };
    }
    const int x = -8000 - ident;
    const int q = x / 10;
    return { static_cast<ksource_t>(x - 10 * q), -q };
}

bool MarketCostVehicleCatalog::get_Kt(const vehiclemodel_t& key, Real& retval) const
{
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
    names.clear();
    data.clear();
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();

    QSqlQuery own(db);
    own.prepare(QStringLiteral("select id_m, id_m, Kt, Lt from expendix_model where id_m=?"));
    own.addBindValue(model);
    own.exec();
    LOG_DEBUG() << "MarketCostVehicleCatalog select=" << own.lastError().text() << "model="
                << model;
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
        const int id = query.value(0).toInt();
        const int ident = toIdent({ source, id });
        LOG_DEBUG() << "mcvCatalog load model=" << id << " src=" << source << "ident=" << ident;
        names[ident] = query.value(1).toString();
        data[ident] = { rate(query.value(3)), rate(query.value(2)), { source, id } };
    }
    query.finish();
}

void MarketCostVehicleCatalog::save()
{
}
