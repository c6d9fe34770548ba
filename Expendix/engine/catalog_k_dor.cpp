/*
 * Builds the single road-category catalog on first use: five category texts, each naming the
 * coefficient it maps to, from 0.95 up to 1.20.
 */
#include "catalog_k_dor.h"

Catalog_K_dor& Catalog_K_dor::getInstance()
{
    static Catalog_K_dor* instance = new Catalog_K_dor();
    return *instance;
}

Catalog_K_dor::Catalog_K_dor()
{
    add(QStringLiteral("1 категория (0,95)"), 0.95);
    add(QStringLiteral("2 категория (1,00)"), 1.00);
    add(QStringLiteral("3 категория (1,05)"), 1.05);
    add(QStringLiteral("4 категория (1,12)"), 1.12);
    add(QStringLiteral("5 категория (1,20)"), 1.20);
}
