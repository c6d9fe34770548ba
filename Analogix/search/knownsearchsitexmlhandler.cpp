/*
 * Collects sites and their URL patterns while the SAX parse runs and writes them to the database
 * only afterwards. startElement records the root name and starts a fresh URL list and attribute
 * set at each site. characters gathers element text, each url end tag appends that text, and each
 * site end tag stores one Site. update then empties both tables and inserts every collected site
 * and URL under fresh numbers from 1, all in one transaction.
 */
#include "knownsearchsitexmlhandler.h"

#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"

#include <TorvaLog/logger.h>

#include <QSqlError>
#include <QSqlQuery>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

KnownSearchSiteXmlHandler::KnownSearchSiteXmlHandler() = default;

KnownSearchSiteXmlHandler::~KnownSearchSiteXmlHandler() = default;

bool KnownSearchSiteXmlHandler::startElement(const QString&, const QString&, const QString& qName,
                                             const QXmlAttributes& atts)
{
    // Text is reset at each start tag, so a url end tag sees only the text read after the most
    // recent start tag.
    currentText.clear();
    const QString name = qName.toLower();
    // Only the first element seen becomes the root that isComplete checks.
    if (root.isNull())
        root = name;
    if (name == QLatin1String("site")) {
        urls.clear();
        // The attributes are kept so the baseurl is still at hand when the site's end tag arrives.
        attr = atts;
    }
    return true;
}

bool KnownSearchSiteXmlHandler::endElement(const QString&, const QString&, const QString& qName)
{
    const QString name = qName.toLower();
    if (name == QLatin1String("compapproachsite")) {
        // nothing: the root only holds the sites
    } else if (name == QLatin1String("site")) {
        // A missing baseurl gives a null name, which the table refuses.
        const int at = attr.index(QStringLiteral("baseurl"));
        sites.append({at < 0 ? QString() : attr.value(at), urls});
    } else if (name == QLatin1String("url")) {
        // The pattern text is appended as read, with no trimming, so surrounding whitespace stays
        // in it.
        urls.append(currentText);
    } else {
        LOG_DEBUG() << "invalid tag:" << qName;
    }
    return true;
}

bool KnownSearchSiteXmlHandler::characters(const QString& ch)
{
    currentText += ch;
    return true;
}

bool KnownSearchSiteXmlHandler::fatalError(const QXmlParseException&)
{
    // The error is only remembered here; the broken flag makes isComplete refuse the document
    // afterwards.
    broken = true;
    return true;
}

bool KnownSearchSiteXmlHandler::isComplete() const
{
    return !broken && root == QLatin1String("compapproachsite");
}

bool KnownSearchSiteXmlHandler::update()
{
    if (!prepareUpdate())
        return false;
    for (Site& site : sites)
        processSite(site.name, site.urls);
    return doneUpdate();
}

bool KnownSearchSiteXmlHandler::prepareUpdate()
{
    dbh = SQLStorage::getInstance().getCatalogDatabase();
    transaction.reset(new SqlTransaction(dbh));
    // Without an active transaction nothing is deleted and update returns false.
    if (!transaction->isActive())
        return false;
    QSqlQuery query(dbh);
    query.prepare(QStringLiteral("delete from analogix_url"));
    // URLs are deleted before sites; a failed delete makes update return false before any insert
    // or commit.
    if (!SqlTransaction::exec(query))
        return false;
    query.prepare(QStringLiteral("delete from analogix_site"));
    if (!SqlTransaction::exec(query))
        return false;
    // Numbering restarts at 1 for both tables, since both were just emptied.
    site_id = 0;
    url_id = 0;
    return true;
}

bool KnownSearchSiteXmlHandler::doneUpdate()
{
    // A missing transaction counts as failure; the transaction is released whether or not the
    // commit succeeded.
    const bool committed = transaction && transaction->commit();
    transaction.reset();
    return committed;
}

void KnownSearchSiteXmlHandler::processSite(const QString& site, QStringList& urls)
{
    // Site numbers follow document order: the third site gets id 3, and each of its URLs carries
    // that id.
    ++site_id;
    QSqlQuery query(dbh);
    query.prepare(QStringLiteral("insert into analogix_site (id_site,name) values (?,?)"));
    query.addBindValue(site_id);
    query.addBindValue(site);
    // A failed insert is only logged; the loop goes on and the commit still runs.
    if (!query.exec())
        LOG_DEBUG() << "analogix_site" << query.lastError().text();
    for (const QString& url : urls) {
        LOG_DEBUG() << "analogix_url" << url;
        ++url_id;
        QSqlQuery insert(dbh);
        insert.prepare(
            QStringLiteral("insert into analogix_url (id_url,id_site,urlpattern) values (?,?,?)"));
        insert.addBindValue(url_id);
        insert.addBindValue(site_id);
        insert.addBindValue(url);
        if (!insert.exec())
            LOG_DEBUG() << "analogix_url" << insert.lastError().text();
    }
}

QT_WARNING_POP
