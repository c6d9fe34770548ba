#pragma once

#include "kelmorac_export.h"

#include <QNetworkRequest>
#include <QUrl>

class QNetworkReply;

// A GET request to the catalogue server as every report-template download
// sends it: the address's own query items followed by "tr" (a new request
// counter value) and "ver", the client credentials, the server's certificate
// verified, and a limit on how long the transfer may stall.
class KELMORAC_EXPORT ServerRequest {
public:
    static QNetworkRequest make(QUrl url);
    // The parts of make() that every catalog download shares: the query items
    // "tr" and "ver" appended to the address, and the client credentials on
    // the default TLS configuration with the server's certificate verified.
    static void addServerQuery(QUrl& url);
    static void useClientCredentials(QNetworkRequest& request);

    // Whether a finished reply brought no usable body: a network error, or an
    // HTTP status outside 2xx. Qt does not follow redirects by default and
    // reports a 3xx reply without error, whose body is no catalog or template.
    static bool failed(const QNetworkReply& reply, QString& reason);
};
