#pragma once

#include "catalog/simplevalcatalog.h"

// The wear correction coefficient for the climate zone: a description, as the
// appraiser picks it, and the coefficient it stands for.
class Catalog_K_kl : public SimpleValCatalog {
public:
    static Catalog_K_kl& getInstance();

private:
    Catalog_K_kl();
};
