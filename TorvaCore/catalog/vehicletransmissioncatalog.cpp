/*
 * Holds the transmission kinds under the fixed ids 1 to 5, filled from string literals instead of
 * the database.
 */
#include "vehicletransmissioncatalog.h"

VehicleTransmissionCatalog* VehicleTransmissionCatalog::getInstance()
{
    static VehicleTransmissionCatalog* instance = new VehicleTransmissionCatalog();
    return instance;
}

VehicleTransmissionCatalog::VehicleTransmissionCatalog()
{
    // Filled at construction, so getInstance returns a populated catalog.
    load();
}

VehicleTransmissionCatalog::~VehicleTransmissionCatalog() = default;

void VehicleTransmissionCatalog::load()
{
    // Entries are overwritten without clearing, so calling load again gives the same content.
    names[1] = QStringLiteral("Ручная механическая");
    names[2] = QStringLiteral("Автоматическая");
    names[3] = QStringLiteral("Вариатор");
    names[4] = QStringLiteral("Робот. с одним сцеплением");
    names[5] = QStringLiteral("Робот. с двумя сцеплениями");
}

void VehicleTransmissionCatalog::save()
{
}
