/*
 * Adds the user's client credentials to each request once the base has set the URL and its items,
 * and logs each TLS error the manager reports for a reply.
 */
#include "cataloghttpssource.h"

#include "settings/serverrequest.h"

#include <TorvaLog/logger.h>

#include <QNetworkReply>
#include <QNetworkRequest>

CatalogHttpsSource::CatalogHttpsSource(QObject* parent)
    : CatalogHttpSource(parent)
{
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &CatalogHttpsSource::sslErrors);
}

bool CatalogHttpsSource::prepareRequest(QNetworkRequest& req, QUrl& url)
{
    const bool ok = CatalogHttpSource::prepareRequest(req, url);
    // Credentials are added only when the base preparation succeeded.
    if (ok)
        ServerRequest::useClientCredentials(req);
    return ok;
}

void CatalogHttpsSource::sslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    // Only logging: nothing here asks the reply to ignore the errors.
    for (const QSslError& error : errors)
        LOG_DEBUG() << reply->url().toString(QUrl::FullyEncoded) << error.errorString();
}
