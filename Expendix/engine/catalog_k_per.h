#pragma once

#include "catalog/simplevalcatalog.h"

// The wear correction coefficient for the vehicle configuration: a description, as the
// appraiser picks it, and the coefficient it stands for.
class Catalog_K_per : public SimpleValCatalog {
public:
    static Catalog_K_per& getInstance();

private:
    Catalog_K_per();
};
