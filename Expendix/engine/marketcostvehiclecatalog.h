#pragma once

#include "base/real.h"
#include "catalog/simplecatalog.h"

#include <QMap>

class QSqlQuery;

// Where a pair of market-cost wear rates comes from.
enum ksource_t { MANUAL = 1, NORMAL = 2, OTHER = 3 };

// One entry of the market-cost coefficient catalog: a local vehicle-model id
// for NORMAL, a named entry's id for OTHER.
struct vehiclemodel_t {
    ksource_t src;
    int model;
};

// The wear rates per year (Kt) and per 1000 km (Lt) that apply to the current
// vehicle: the model's own pair when the catalog has one, otherwise the named
// entries of the vehicle's type. Entries are keyed by their ident.
class MarketCostVehicleCatalog : public SimpleCatalog {
    Q_OBJECT

public:
    struct item_t {
        Real Lt;
        Real Kt;
        vehiclemodel_t ident;
    };

    static MarketCostVehicleCatalog* getInstance();

    // Reloads when the type or the model differs from the stored one.
    void setVehicle(int vehicleType, int model);
    int getVehicleType() const;
    int getVehicleModel() const;

    // The ident is model × 10 + source + 8000 (model × 10 − source − 8000
    // for a negative model); it fits an int for every source only while the
    // model number lies within ±maxModel, and numbers beyond have no entry.
    static constexpr int maxModel = 214747564;
    static bool holdsModel(qint64 model);
    // 0, which is no entry's ident, for a key beyond the encoding.
    static int toIdent(const vehiclemodel_t& key);
    static vehiclemodel_t fromIdent(int ident);

    // False, with retval untouched, when the catalog has no such entry; the
    // entry's rate itself may be null.
    bool get_Kt(const vehiclemodel_t& key, Real& retval) const;
    bool get_Lt(const vehiclemodel_t& key, Real& retval) const;

    void load() override;
    // Only the download writes the tables.
    void save() override;

private:
    MarketCostVehicleCatalog();
    ~MarketCostVehicleCatalog() override;

    void load(QSqlQuery& query, ksource_t source);

    int vt;
    int model;
    QMap<int, item_t> data;
};
