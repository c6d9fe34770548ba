/*
 * Connects the Chilton download to its catalog. The constructor wires the done signal to the
 * catalog's reload slot. startLoad makes sure the table exists before the base class fetches the
 * reply. parseResult hands that reply to importCatalog, which replaces the table through the XML
 * handler. Updates run only on request, never at startup.
 */
#include "chiltoncatalogsource.h"

#include "chiltoncatalog.h"
#include "chiltoncatalogxmlhandler.h"

#include "base/saxreader.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "settings/config.h"

#include <TorvaLog/logger.h>

#include <QNetworkReply>
#include <QSqlError>
#include <QSqlQuery>

ChiltonCatalogSource::ChiltonCatalogSource(QObject* parent)
    : CatalogHttpsSource(parent)
{
    connect(this, SIGNAL(done()), ChiltonCatalog::getInstance(), SLOT(on_catalog_imported()));
}

void ChiltonCatalogSource::startLoad()
{
    // Either a failed count, as when the table does not exist, or an empty table leads to
    // createTables. For a table that exists but is empty, the create statement fails and is only
    // logged.
    QSqlQuery count(SQLStorage::getInstance().getCatalogDatabase());
    if (!count.exec(QStringLiteral("select count(*) from expendix_chilton")) || !count.next()
        || count.value(0).toInt() <= 0) {
        // The count query is finished first so that it holds no open result on the database while
        // the table is created.
        count.finish();
        createTables();
    }
    CatalogHttpsSource::startLoad();
}

bool ChiltonCatalogSource::isUpdateAtStartup()
{
    return false;
}

QString ChiltonCatalogSource::getTitle()
{
    return tr("Coefficients Chilton");
}

QString ChiltonCatalogSource::getIdent()
{
    return QStringLiteral("chilton");
}

QUrl ChiltonCatalogSource::getCatalogUrl()
{
    QUrl url
        = Config::getInstance().getCatalogServerUrl(QStringLiteral("/cgi-bin/CostApproach.cgi"));
    url.setQuery(QStringLiteral("Chilton=1"));
    return url;
}

bool ChiltonCatalogSource::createTables()
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    SqlTransaction transaction(db);
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("create table expendix_chilton (id_ch integer primary key, "
                                   "name varchar(100) not null, fname varchar(50) not null, "
                                   "unit varchar(20) not null, minval numeric, maxval numeric, "
                                   "expval numeric)")))
        LOG_DEBUG() << query.lastQuery() << query.lastError().text();
    query.finish();
    // The transaction is committed even when the create statement failed, so this function returns
    // true in every case.
    transaction.commit();
    return true;
}

bool ChiltonCatalogSource::importCatalog(QIODevice& in)
{
    ChiltonCatalogXmlHandler handler;
    if (!handler.prepareUpdate())
        return false;
    if (!SaxReader::parse(in, handler)) {
        LOG_DEBUG() << "Chilton reply could not be read; the table stays as it was";
        return false;
    }
    return handler.doneUpdate();
}

bool ChiltonCatalogSource::parseResult(QNetworkReply& reply)
{
    return importCatalog(reply);
}
