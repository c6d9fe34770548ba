#pragma once

#include "catalog/simplevalcatalog.h"

// The wear correction coefficient for the special conditions of use: a description, as the
// appraiser picks it, and the coefficient it stands for.
class Catalog_K_oui : public SimpleValCatalog {
public:
    static Catalog_K_oui& getInstance();

private:
    Catalog_K_oui();
};
