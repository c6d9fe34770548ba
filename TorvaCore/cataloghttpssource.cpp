/*
 * Extends the HTTP catalog source so that each prepared request carries the client certificate and
 * private key from Config and requires verification of the server's certificate. TLS errors
 * reported by the network manager are only logged, one line per error with the reply's URL.
 */
#include "cataloghttpssource.h"

#include "config.h"

#include <logger.h>

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

CatalogHttpsSource::CatalogHttpsSource(QObject* parent)
    : CatalogHttpSource(parent)
{
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &CatalogHttpsSource::sslErrors);
}

bool CatalogHttpsSource::prepareRequest(QNetworkRequest& req, QUrl& url)
{
    // Starts from the process default configuration, so its CA certificates and protocol settings
    // carry over.
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    const bool ok = CatalogHttpSource::prepareRequest(req, url);
    // TLS settings are added only when the base class accepted the request.
    if (ok) {
        QSslCertificate certificate;
        QSslKey key;
        Config::getInstance().getCertificate(certificate);
        Config::getInstance().getPrivateKey(key);
        ssl.setLocalCertificate(certificate);
        ssl.setPrivateKey(key);
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        req.setSslConfiguration(ssl);
    }
    return ok;
}

// This slot only logs; it does not call ignoreSslErrors.
void CatalogHttpsSource::sslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    for (const QSslError& error : errors)
        LOG_DEBUG() << reply->url().toString(QUrl::FullyEncoded) << error.errorString();
}
