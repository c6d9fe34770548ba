/*
 * Adds nothing to the HTTP source; it only passes the parent on.
 */
#include "bankcatalogsource.h"

BankCatalogSource::BankCatalogSource(QObject* parent)
    : CatalogHttpSource(parent)
{
}
