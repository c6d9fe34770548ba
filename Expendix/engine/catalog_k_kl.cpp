/*
 * Builds the single climate-zone catalog on first use: five groups of zones mapped to
 * coefficients, from 0.94 for the warm humid zones to 1.18.
 */
#include "catalog_k_kl.h"

Catalog_K_kl& Catalog_K_kl::getInstance()
{
    static Catalog_K_kl* instance = new Catalog_K_kl();
    return *instance;
}

Catalog_K_kl::Catalog_K_kl()
{
    add(QStringLiteral("Умеренно теплый, умеренно теплый влажный, теплый влажный"), 0.94);
    add(QStringLiteral("Умеренный"), 1.00);
    add(QStringLiteral("Жаркий сухой, очень жаркий сухой, умеренно холодный"), 1.06);
    add(QStringLiteral("Холодный"), 1.11);
    add(QStringLiteral("Очень холодный"), 1.18);
}
