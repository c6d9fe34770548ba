#pragma once

#include "kelmorac_export.h"
#include "catalog/simplecatalog.h"

// Body types of one vehicle type. Setting the type always reloads, so a
// caller can refresh the list by setting the type it already has.
// Empty until the filter is first set; -1 means no filter.
class KELMORAC_EXPORT VehicleBodyTypeCatalog : public SimpleCatalog
{
    Q_OBJECT

public:
    static VehicleBodyTypeCatalog* getInstance();

    void setVehicleType(int vt);
    int getVehicleType() const;

    void load() override;
    void save() override;

protected:
    VehicleBodyTypeCatalog();
    ~VehicleBodyTypeCatalog() override;

private:
    int vehicleType;
};
