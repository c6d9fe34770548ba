/*
 * A catalog source for people data fetched over HTTPS from the catalog server named in Config. It
 * is not refreshed at startup. parseResult reads the reply's XML with a handler that acts as both
 * content and error handler, and merges the result into the catalog only after a complete parse.
 */
#include "peoplecatalogsource.h"

#include "config.h"
#include "peoplexmlhandler.h"

#include <logger.h>

#include <QNetworkReply>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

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
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QXmlSimpleReader reader;
    PeopleXmlHandler handler;
    QXmlInputSource source(&reply);
    reader.setContentHandler(&handler);
    reader.setErrorHandler(&handler);
    const bool parsed = reader.parse(&source);
    QT_WARNING_POP
    if (!parsed || !handler.isComplete()) {
        LOG_DEBUG() << "identity-document reply is not a catalog; nothing imported";
        return false;
    }
    return handler.merge();
}
