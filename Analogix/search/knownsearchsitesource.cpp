/*
 * Downloads the known-sites list from the catalogue server and hands the reply to the XML handler,
 * which rewrites the local tables. startLoad first makes sure the tables exist, then lets the base
 * class start the download. parseResult touches the tables only when the reply parsed as a
 * complete known-sites document.
 */
#include "knownsearchsitesource.h"

#include "knownsearchsitexmlhandler.h"

#include "base/saxreader.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "settings/config.h"

#include <TorvaLog/logger.h>

#include <QNetworkReply>
#include <QSqlQuery>

KnownSearchSiteSource::KnownSearchSiteSource(QObject* parent)
    : CatalogHttpsSource(parent)
{
}

void KnownSearchSiteSource::startLoad()
{
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    // A failed count, no result row or a count of zero all lead to createTables; when the tables
    // already exist, its create statements simply fail.
    if (!query.exec(QStringLiteral("select count(*) from analogix_site")) || !query.next()
        || query.value(0).toInt() <= 0)
        createTables();
    CatalogHttpsSource::startLoad();
}

bool KnownSearchSiteSource::isUpdateAtStartup()
{
    return true;
}

QString KnownSearchSiteSource::getTitle()
{
    return tr("Known sites");
}

QString KnownSearchSiteSource::getIdent()
{
    return QStringLiteral("knownsite");
}

bool KnownSearchSiteSource::createTables()
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    SqlTransaction transaction(db);
    // The tables may exist already; that failure is expected and harmless.
    QSqlQuery query(db);
    query.exec(QStringLiteral(
        "create table analogix_site (id_site integer primary key,name varchar(250) not null)"));
    query.exec(QStringLiteral("create table analogix_url (id_url integer primary key,id_site "
                              "integer not null, urlpattern varchar(250))"));
    // The transaction commits even when both create statements failed, and createTables always
    // reports true.
    transaction.commit();
    return true;
}

QUrl KnownSearchSiteSource::getCatalogUrl()
{
    return Config::getInstance().getCatalogServerUrl(
        QStringLiteral("/cgi-bin/CompApproachSite.cgi"));
}

bool KnownSearchSiteSource::parseResult(QNetworkReply& reply)
{
    KnownSearchSiteXmlHandler handler;
    const bool parsed = SaxReader::parse(reply, handler);
    // Returning false here leaves both tables exactly as they were before the download.
    if (!parsed || !handler.isComplete()) {
        LOG_DEBUG() << "known-sites reply is not a known-sites document; nothing changed";
        return false;
    }
    return handler.update();
}
