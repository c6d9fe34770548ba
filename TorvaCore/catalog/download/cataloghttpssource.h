#pragma once

#include "catalog/download/cataloghttpsource.h"
#include "kelmorac_export.h"

#include <QList>
#include <QSslError>

// A catalog fetched over TLS from the catalogue server, authenticated by the
// client certificate and key of the user's credentials. The server must
// verify against the trusted authorities: TLS errors are logged and end the
// download as a failure, they are never ignored.
class KELMORAC_EXPORT CatalogHttpsSource : public CatalogHttpSource {
    Q_OBJECT

public:
    explicit CatalogHttpsSource(QObject* parent = nullptr);

    bool prepareRequest(QNetworkRequest& req, QUrl& url) override;

protected slots:
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
};
