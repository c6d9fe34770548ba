#pragma once

#include "kelmorac_export.h"
#include "catalog/simplecatalog.h"

// Brands of one vehicle type. Setting the type reloads only when it changes;
// call load for a fresh list under the same type.
// Empty until the filter is first set; -1 means no filter.
class KELMORAC_EXPORT VehicleBrandCatalog : public SimpleCatalog
{
    Q_OBJECT

public:
    static VehicleBrandCatalog* getInstance();

    void setVehicleType(int vt);
    int getVehicleType() const;

    void load() override;
    void save() override;

protected:
    VehicleBrandCatalog();
    ~VehicleBrandCatalog() override;

private:
    int vehicleType;
};
