/*
 * Builds the network requests for the catalogue server and judges their replies. make() first
 * extends the address's query, then puts the client certificate and key on the request's TLS
 * settings and sets a transfer timeout. failed() is then checked on each finished reply.
 */
#include "serverrequest.h"

#include "settings/config.h"

#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QUrlQuery>

QNetworkRequest ServerRequest::make(QUrl url)
{
    addServerQuery(url);
    QNetworkRequest request(url);
    useClientCredentials(request);
    // A server that stops sending would otherwise hold the document batch,
    // which waits for every download to end, for ever.
    request.setTransferTimeout(Config::getInstance().getNetworkTimeout() * 1000);
    return request;
}

void ServerRequest::addServerQuery(QUrl& url)
{
    Config& config = Config::getInstance();
    // QUrlQuery(url) keeps the items the address already has, so "tr" and "ver" are appended after
    // them.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("tr"), QString::number(config.getNextTrCount()));
    query.addQueryItem(QStringLiteral("ver"), config.getBuildVersion());
    url.setQuery(query);
}

void ServerRequest::useClientCredentials(QNetworkRequest& request)
{
    Config& config = Config::getInstance();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QSslCertificate certificate;
    config.getCertificate(certificate);
    QSslKey key;
    config.getPrivateKey(key);
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
}

bool ServerRequest::failed(const QNetworkReply& reply, QString& reason)
{
    if (reply.error() != QNetworkReply::NoError) {
        reason = reply.errorString();
        return true;
    }
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply without an HTTP status, as from a non-HTTP URL, counts as success; a 404 gives the
    // reason "HTTP status 404".
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        reason = QStringLiteral("HTTP status %1").arg(status.toInt());
        return true;
    }
    return false;
}
