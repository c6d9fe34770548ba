#pragma once

#include "kelmorac_export.h"
#include "catalog/simplecatalog.h"

// The five transmission kinds, built in; the downloaded transmission table is
// not read.
class KELMORAC_EXPORT VehicleTransmissionCatalog : public SimpleCatalog
{
    Q_OBJECT

public:
    static VehicleTransmissionCatalog* getInstance();

    void load() override;
    void save() override;

protected:
    VehicleTransmissionCatalog();
    ~VehicleTransmissionCatalog() override;
};
