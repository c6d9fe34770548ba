/*
 * Fetches the market-cost coefficient catalog from the catalog server and loads it into the
 * expendix tables. The constructor ties done() to the catalog singleton's on_catalog_imported
 * slot. startLoad makes sure the tables exist before the base class starts the download. The reply
 * reaches importCatalog through parseResult, where ExpendixXmlHandler is prepared, fed by
 * SaxReader and finished, in that order. importCatalog is static, so any QIODevice holding a
 * catalog document can be imported without a download.
 */
#include "marketcostvehiclecatalogsource.h"

#include "expendixxmlhandler.h"
#include "marketcostvehiclecatalog.h"

#include "base/saxreader.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "settings/config.h"

#include <TorvaLog/logger.h>

#include <QNetworkReply>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrlQuery>

MarketCostVehicleCatalogSource::MarketCostVehicleCatalogSource(QObject* parent)
    : CatalogHttpsSource(parent)
{
    connect(this, SIGNAL(done()), MarketCostVehicleCatalog::getInstance(),
        SLOT(on_catalog_imported()));
}

void MarketCostVehicleCatalogSource::startLoad()
{
    QSqlQuery count(SQLStorage::getInstance().getCatalogDatabase());
    // Either of two cases leads to createTables: a failed count, which means the table is absent,
    // or an empty expendix_other. Only that table is probed, and createTables leaves tables that
    // already exist alone.
    if (!count.exec(QStringLiteral("select count(*) from expendix_other")) || !count.next()
        || count.value(0).toInt() <= 0) {
        // Ends the select on the shared catalog database before createTables opens its transaction
        // on it.
        count.finish();
        createTables();
    }
    CatalogHttpsSource::startLoad();
}

bool MarketCostVehicleCatalogSource::isUpdateAtStartup()
{
    return false;
}

QString MarketCostVehicleCatalogSource::getTitle()
{
    return tr("Coefficients for cost approach");
}

QString MarketCostVehicleCatalogSource::getIdent()
{
    return QStringLiteral("marketcost");
}

QUrl MarketCostVehicleCatalogSource::getCatalogUrl()
{
    QUrl url
        = Config::getInstance().getCatalogServerUrl(QStringLiteral("/cgi-bin/CostApproach.cgi"));
    url.setQuery(QStringLiteral("MarketCost=1"));
    return url;
}

bool MarketCostVehicleCatalogSource::createTables()
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    SqlTransaction transaction(db);
    QSqlQuery query(db);
    // A table that exists already stays as it is.
    if (!query.exec(QStringLiteral("create table expendix_other (id_v integer primary key, "
                                   "name varchar(50) not null, id_vt integer not null, "
                                   "Kt numeric, Lt numeric)")))
        LOG_DEBUG() << query.lastQuery() << query.lastError().text();
    if (!query.exec(QStringLiteral(
            "create table expendix_model (id_m integer primary key, Kt numeric, Lt numeric)")))
        LOG_DEBUG() << query.lastQuery() << query.lastError().text();
    query.finish();
    transaction.commit();
    // Errors are only logged, so the result is true whatever the two statements did.
    return true;
}

bool MarketCostVehicleCatalogSource::importCatalog(QIODevice& in)
{
    ExpendixXmlHandler handler;
    if (!handler.prepareUpdate())
        return false;
    if (!SaxReader::parse(in, handler)) {
        LOG_DEBUG() << "market-cost reply could not be read; the tables stay as they were";
        return false;
    }
    return handler.doneUpdate();
}

bool MarketCostVehicleCatalogSource::parseResult(QNetworkReply& reply)
{
    return importCatalog(reply);
}
