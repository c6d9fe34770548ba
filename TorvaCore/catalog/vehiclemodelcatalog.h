#pragma once

#include "kelmorac_export.h"
#include "catalog/simplecatalog.h"

// Models of one brand. Setting the brand reloads only when it changes; call
// load for a fresh list under the same brand.
// Empty until the filter is first set; -1 means no filter.
class KELMORAC_EXPORT VehicleModelCatalog : public SimpleCatalog
{
    Q_OBJECT

public:
    static VehicleModelCatalog* getInstance();

    void setVehicleBrand(int vb);
    int getVehicleBrand() const;

    void load() override;
    void save() override;

protected:
    VehicleModelCatalog();
    ~VehicleModelCatalog() override;

private:
    int vehicleBrand;
};
