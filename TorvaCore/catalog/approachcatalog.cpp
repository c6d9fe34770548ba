/*
 * Builds the shared approach list once; the append order fixes every loop's order.
 */
#include "approachcatalog.h"

ApproachCatalog& ApproachCatalog::getInstance()
{
    static ApproachCatalog* instance = new ApproachCatalog();
    return *instance;
}

ApproachCatalog::ApproachCatalog()
{
    append(EXPENDIX);
    append(ANALOGIXARE);
    append(APPROACHINCOME);
}
