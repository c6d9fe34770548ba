#include "catalog_k_oui.h"

Catalog_K_oui& Catalog_K_oui::getInstance()
{
    static Catalog_K_oui* instance = new Catalog_K_oui();
    return *instance;
}

Catalog_K_oui::Catalog_K_oui()
{
    // The first two names begin with the Latin capital C, not the Cyrillic one.
    add(QStringLiteral("C обычными условиями использования"), 1.00);
    add(QStringLiteral("Cдаваемые в прокат"), 1.05);
    add(QStringLiteral("Используемые в автошколах для подготовки водителей"), 1.10);
}
