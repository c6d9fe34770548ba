#pragma once

#include "catalog/simplevalcatalog.h"

// The wear correction coefficient for the road category: a description, as the
// appraiser picks it, and the coefficient it stands for.
class Catalog_K_dor : public SimpleValCatalog {
public:
    static Catalog_K_dor& getInstance();

private:
    Catalog_K_dor();
};
