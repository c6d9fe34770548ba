#include "knownsearchsitecatalog.h"

#include "catalog/sqlstorage.h"

#include <TorvaLog/logger.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

KnownSearchSiteCatalog::KnownSearchSiteCatalog() = default;

void KnownSearchSiteCatalog::load()
{
    names.clear();
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    if (!query.exec(QStringLiteral("select id_site,name from analogix_site order by name")))
        return;
    while (query.next()) {
        bool ok = false;
        const int id = query.value(0).toInt(&ok);
        if (ok)
            names.insert(id, query.value(1).toString());
    }
}

void KnownSearchSiteCatalog::save()
{
}

bool KnownSearchSiteCatalog::setCurrent(const QString& site)
{
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    const bool prepared = query.prepare(QStringLiteral(
        "select urlpattern from analogix_url inner join analogix_site using(id_site) where name=?"));
    query.addBindValue(site);
    if (!prepared || !query.exec())
        LOG_ERROR() << "known site patterns:" << query.lastError().text();
    QString buf;
    while (query.next()) {
        const QString pattern = query.value(0).toString();
        // An empty group would match every address, so every page of the
        // site would go to the server; an empty pattern allows nothing.
        if (pattern.isEmpty())
            continue;
        buf += (buf.isEmpty() ? QStringLiteral("(?:%1)") : QStringLiteral("|(?:%1)")).arg(pattern);
    }
    pat.setPattern(buf);
    host = QUrl(site).host();
    LOG_DEBUG() << "site=" << site << "buf=" << buf;
    return true;
}

bool KnownSearchSiteCatalog::isParseable(const QString& url)
{
    if (pat.pattern().isEmpty() || !pat.isValid())
        return false;
    // A pattern that happens to match an address of another host must not
    // send that page to the server.
    if (host.isEmpty() || QUrl(url).host() != host)
        return false;
    return pat.indexIn(url) != -1;
}
