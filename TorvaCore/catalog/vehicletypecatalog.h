#pragma once

#include "kelmorac_export.h"
#include "base/real.h"
#include "catalog/simplecatalog.h"

#include <QMap>

// Vehicle types of the catalog database, with the minimum tread depth of
// each type where the database gives one.
class KELMORAC_EXPORT VehicleTypeCatalog : public SimpleCatalog
{
    Q_OBJECT

public:
    struct extraline_t {
        Real treadMinHeight;
    };

    static VehicleTypeCatalog* getInstance();

    // False and a null retval for a type without a numeric tread minimum.
    bool getTreadMinHeight(int vehicletype, Real& retval) const;

    void load() override;
    void save() override;

protected:
    VehicleTypeCatalog();
    ~VehicleTypeCatalog() override;

private:
    QMap<int, extraline_t> extra;
};
