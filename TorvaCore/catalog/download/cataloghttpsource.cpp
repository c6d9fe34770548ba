/*
 * Runs one download per startLoad through the object's own network manager, turns byte progress
 * into percentages and, in downloadFinished, checks the reply, imports it through the subclass's
 * parseResult and then reports a failure or records the update. pst doubles as the busy flag:
 * below 100 means a download is running. Subclasses supply the URL and the import.
 */
#include "cataloghttpsource.h"

#include "settings/config.h"
#include "settings/serverrequest.h"
#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <exception>

// pst starts at 100, so a new source does not report itself as loading.
CatalogHttpSource::CatalogHttpSource(QObject* parent)
    : CatalogSource(parent)
    , pst(100)
    , loaded(false)
    , download(nullptr)
{
    connect(&manager, &QNetworkAccessManager::finished, this, &CatalogHttpSource::downloadFinished);
}

void CatalogHttpSource::startLoad()
{
    QUrl url = getCatalogUrl();
    QNetworkRequest req;
    prepareRequest(req, url);
    // download is set here and cleared when the reply finishes.
    download = manager.get(req);
    connect(download, &QNetworkReply::downloadProgress, this, &CatalogHttpSource::downloadProgress);
    // Dropping pst below 100 keeps isLoading true until downloadFinished sets it back.
    pst = 0;
}

bool CatalogHttpSource::isLoaded()
{
    return loaded;
}

bool CatalogHttpSource::isLoading()
{
    return pst < 100;
}

bool CatalogHttpSource::prepareRequest(QNetworkRequest& req, QUrl& url)
{
    ServerRequest::addServerQuery(url);
    req.setUrl(url);
    // A server that stops sending must not hold the updater, which runs the
    // sources one after another, for ever.
    req.setTransferTimeout(Config::getInstance().getNetworkTimeout() * 1000);
    return true;
}

void CatalogHttpSource::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // Example: 500 of 1000 bytes gives 500 * 95 / 1000 = 47 in 64-bit arithmetic; an unknown total
    // (0 or -1) shows 95.
    if (bytesTotal > 0)
        pst = static_cast<int>(bytesReceived * 95 / bytesTotal);
    else
        pst = 95;
    LOG_DEBUG() << "pst=" << pst;
    emit progress(pst);
}

void CatalogHttpSource::downloadFinished(QNetworkReply* reply)
{
    const QUrl url = reply->url();
    download = nullptr;
    QString reason;
    bool failed = ServerRequest::failed(*reply, reason);
    if (failed) {
        LOG_DEBUG() << "Download of" << url.toString(QUrl::FullyEncoded) << "failed:" << reason;
    } else {
        emit progress(97);
        // Cleared before the import, so a reason set by parseResult belongs to this reply only.
        importFailure.clear();
        failed = !importReply(*reply);
        if (failed)
            LOG_DEBUG() << "Import of" << url.toString(QUrl::FullyEncoded) << "failed";
    }
    if (failed) {
        loaded = false;
        const QString message = tr("Catalog \"%1\" loading is failed").arg(getTitle());
        // The subclass's reason, when it gave one, follows the general message after a colon.
        emit failure(importFailure.isEmpty() ? message : message + QStringLiteral(": ") + importFailure);
        importFailure.clear();
    } else {
        fixateLastUpdate();
        loaded = true;
    }
    // deleteLater, because the manager still uses the reply while its finished signal is being
    // handled.
    reply->deleteLater();
    pst = 100;
    emit progress(100);
    // Pending events run before done tells the caller this source has ended.
    QCoreApplication::processEvents();
    emit done();
}

// An import that trips over a broken invariant fails the download; the
// exception must not take the whole program down.
bool CatalogHttpSource::importReply(QNetworkReply& reply)
{
    try {
        return parseResult(reply);
    } catch (const TorvaException& e) {
        LOG_DEBUG() << "import aborted at" << e.module() << e.line();
    } catch (const std::exception& e) {
        LOG_DEBUG() << "import aborted:" << e.what();
    }
    return false;
}
