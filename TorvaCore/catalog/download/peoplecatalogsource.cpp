/*
 * Points the HTTPS catalog download at the server's people catalog and imports the reply through
 * PeopleXmlHandler, which reads the whole document before merge writes anything.
 */
#include "peoplecatalogsource.h"

#include "settings/config.h"
#include "catalog/download/peoplexmlhandler.h"
#include "base/saxreader.h"

#include <TorvaLog/logger.h>

#include <QNetworkReply>

PeopleCatalogSource::PeopleCatalogSource(QObject* parent)
    : CatalogHttpsSource(parent)
{
}

bool PeopleCatalogSource::isUpdateAtStartup()
{
    return false;
}

QString PeopleCatalogSource::getTitle()
{
    return tr("Peoples");
}

QString PeopleCatalogSource::getIdent()
{
    return QStringLiteral("people");
}

QUrl PeopleCatalogSource::getCatalogUrl()
{
    return Config::getInstance().getCatalogServerUrl(QStringLiteral("/cgi-bin/PeopleCatalogs.cgi"));
}

bool PeopleCatalogSource::parseResult(QNetworkReply& reply)
{
    PeopleXmlHandler handler;
    const bool parsed = SaxReader::parse(reply, handler);
    // A reply that fails to parse or whose root is not people returns false before any database
    // work.
    if (!parsed || !handler.isComplete()) {
        LOG_DEBUG() << "identity-document reply is not a catalog; nothing imported";
        return false;
    }
    return handler.merge();
}
