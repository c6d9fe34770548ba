/*
 * Points the HTTPS catalog download at the server's vehicle catalog, imports the reply through
 * VehicleXmlHandler, and ties the source's done signal to the five vehicle lookup catalogs.
 */
#include "vehiclecatalogsource.h"

#include "settings/config.h"
#include "base/saxreader.h"
#include "catalog/vehiclebodytypecatalog.h"
#include "catalog/vehiclebrandcatalog.h"
#include "catalog/vehiclemodelcatalog.h"
#include "catalog/vehicletransmissioncatalog.h"
#include "catalog/vehicletypecatalog.h"
#include "catalog/download/vehiclexmlhandler.h"

#include <TorvaLog/logger.h>

#include <QNetworkReply>

VehicleCatalogSource::VehicleCatalogSource(QObject* parent)
    : CatalogHttpsSource(parent)
{
    // Each done reloads the brand, body type, model, transmission and type catalogs through
    // on_catalog_imported, which reruns their load. The string-based connections are resolved at
    // run time.
    connect(this, SIGNAL(done()), VehicleBrandCatalog::getInstance(), SLOT(on_catalog_imported()));
    connect(
        this, SIGNAL(done()), VehicleBodyTypeCatalog::getInstance(), SLOT(on_catalog_imported()));
    connect(this, SIGNAL(done()), VehicleModelCatalog::getInstance(), SLOT(on_catalog_imported()));
    connect(this, SIGNAL(done()), VehicleTransmissionCatalog::getInstance(),
        SLOT(on_catalog_imported()));
    connect(this, SIGNAL(done()), VehicleTypeCatalog::getInstance(), SLOT(on_catalog_imported()));
}

bool VehicleCatalogSource::isUpdateAtStartup()
{
    return false;
}

QString VehicleCatalogSource::getTitle()
{
    return tr("Vehicles");
}

QString VehicleCatalogSource::getIdent()
{
    return QStringLiteral("vehicles");
}

QUrl VehicleCatalogSource::getCatalogUrl()
{
    return Config::getInstance().getCatalogServerUrl(QStringLiteral("/cgi-bin/vehicleBrands.cgi"));
}

bool VehicleCatalogSource::parseResult(QNetworkReply& reply)
{
    VehicleXmlHandler handler;
    const bool parsed = SaxReader::parse(reply, handler);
    // Nothing is written when the reply is not a well-formed document rooted at vehicle.
    if (!parsed || !handler.isComplete()) {
        LOG_DEBUG() << "vehicle catalog reply is not a vehicle catalog; nothing imported";
        return false;
    }
    return handler.merge();
}
