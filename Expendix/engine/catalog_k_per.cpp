/*
 * Builds the single vehicle-configuration catalog on first use. It holds six configurations, from
 * the base vehicle at 1.00 through tractor units and trailers to a dump truck with two trailers at
 * 1.20. The instance lives until the program ends.
 */
#include "catalog_k_per.h"

Catalog_K_per& Catalog_K_per::getInstance()
{
    static Catalog_K_per* instance = new Catalog_K_per();
    return *instance;
}

Catalog_K_per::Catalog_K_per()
{
    add(QStringLiteral("Базовый автомобиль"), 1.00);
    add(QStringLiteral("Седельный тягач"), 1.02);
    add(QStringLiteral("Автомобиль с одним прицепом"), 1.05);
    add(QStringLiteral("Автомобиль с двумя прицепами или автомобиль-самосвал при работе на плечах ездки свыше 5 километров"), 1.10);
    add(QStringLiteral("Автомобиль-самосвал с одним прицепом или при работе на коротких плечах ездки (до 5 километров)"), 1.15);
    add(QStringLiteral("Автомобиль-самосвал с двумя прицепами"), 1.20);
}
