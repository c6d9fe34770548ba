#pragma once

#include "catalog/download/catalogsource.h"
#include "kelmorac_export.h"

#include <QNetworkAccessManager>
#include <QUrl>

class QNetworkReply;
class QNetworkRequest;

// A catalog fetched with one GET. Every request carries the items "tr" (the
// request counter) and "ver" (the build version) after the URL's own items;
// the download reports 0 to 95 per cent while bytes arrive, 97 before the
// import and 100 at the end.
class KELMORAC_EXPORT CatalogHttpSource : public CatalogSource {
    Q_OBJECT

public:
    explicit CatalogHttpSource(QObject* parent = nullptr);

    void startLoad() override;
    bool isLoaded() override;
    bool isLoading() override;

    // Puts the request items into url and url into req. Overrides call the
    // base first.
    virtual bool prepareRequest(QNetworkRequest& req, QUrl& url);

protected:
    virtual QUrl getCatalogUrl() = 0;
    // Imports the reply body; false when the reply could not be imported, in
    // which case the database must be as it was before.
    virtual bool parseResult(QNetworkReply& reply) = 0;

protected slots:
    void downloadFinished(QNetworkReply* reply);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);

protected:
    int pst;
    bool loaded;
    QNetworkReply* download;
    QNetworkAccessManager manager;

private:
    bool importReply(QNetworkReply& reply);
};
