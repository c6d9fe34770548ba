/*
 * Holds the catalogue server's meta tag list: a download through the object's own network manager,
 * progress reports held below 100 until the list is read, and a line parser that fills a
 * name-to-value map. start_loading either answers at once from a loaded map or starts a request.
 * downloadFinished hands a good reply to load_from_buffer, which ends with loaded(); a bad reply
 * gives failed() and leaves the map unloaded.
 */
#include "metatagcatalog.h"

#include "settings/config.h"
#include "settings/serverrequest.h"

#include <TorvaLog/logger.h>

#include <QBuffer>
#include <QNetworkReply>
#include <QRegExp>

#include <cstring>
#include <vector>

namespace {

const char* metaTagsPath = "/cgi-bin/getMetaTags.cgi";
// One line buffer for the whole parse; a longer line is read as several.
const int lineBufferSize = 24001;
// QIODevice::readLine stores at most maxSize - 1 bytes plus a terminating zero, so passing 24000
// fills at most 24000 of the 24001 bytes.
const int maxLineBytes = 23999;

} // namespace

MetaTagCatalog::MetaTagCatalog()
{
    clear();
    connect(&manager, &QNetworkAccessManager::finished, this, &MetaTagCatalog::downloadFinished);
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &MetaTagCatalog::sslErrors);
}

MetaTagCatalog::~MetaTagCatalog() = default;

void MetaTagCatalog::start_loading(templatesourcetype_t stype)
{
    LOG_DEBUG() << "stype=" << stype;
    if (isLoaded) {
        emit loaded();
        return;
    }
    load_from_network();
}

bool MetaTagCatalog::getTag(QString& tag, QString& val)
{
    const auto it = map.constFind(tag);
    if (it == map.constEnd()) {
        val = QString();
        return false;
    }
    val = it.value();
    return true;
}

void MetaTagCatalog::clear()
{
    pst = 100;
    map.clear();
    map.insert(QStringLiteral("br"), QStringLiteral(""));
    isLoaded = false;
}

void MetaTagCatalog::load_from_network()
{
    LOG_DEBUG() << "Start";
    pst = 0;
    const QUrl url = Config::getInstance().getCatalogServerUrl(QLatin1String(metaTagsPath));
    if (!url.isValid()) {
        pst = 100;
        const QString reason = QStringLiteral("no valid catalogue server address");
        LOG_WARNING() << reason;
        emit failed(reason);
        return;
    }
    download = manager.get(ServerRequest::make(url));
    connect(download, &QNetworkReply::downloadProgress, this, &MetaTagCatalog::downloadProgress);
}

void MetaTagCatalog::sslErrors(QNetworkReply*, const QList<QSslError>& errors)
{
    LOG_DEBUG() << "SSL errors detected";
    // The errors are only logged, not ignored, so the reply then ends with an error and reaches
    // downloadFinished as a failure.
    for (const QSslError& error : errors)
        LOG_DEBUG() << error.errorString();
}

void MetaTagCatalog::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (bytesTotal > 0) {
        pst = int(bytesReceived * 100 / bytesTotal);
        // Only loaded() or failed() tells that the list has arrived.
        if (pst >= 100)
            pst = 99;
    }
    LOG_DEBUG() << "pst=" << pst;
    emit progress(pst);
}

void MetaTagCatalog::downloadFinished(QNetworkReply* reply)
{
    LOG_DEBUG() << "Finished";
    download = nullptr;
    QString reason;
    if (ServerRequest::failed(*reply, reason)) {
        LOG_DEBUG() << "Download of" << reply->url().toEncoded() << "failed:" << reason;
        reply->deleteLater();
        pst = 100;
        emit failed(reason);
        return;
    }
    LOG_DEBUG() << "reply sz=" << reply->bytesAvailable();
    QBuffer buffer;
    buffer.setData(reply->readAll());
    LOG_DEBUG() << "buf sz=" << buffer.size();
    reply->deleteLater();
    pst = 100;
    load_from_buffer(buffer);
}

void MetaTagCatalog::load_from_buffer(QIODevice& f)
{
    if (!f.isOpen())
        f.open(QIODevice::ReadOnly);
    std::vector<char> line(lineBufferSize);
    while (f.isOpen() && !f.atEnd()) {
        const qint64 n = f.readLine(line.data(), maxLineBytes + 1);
        if (n <= 0)
            break;
        // strnlen cuts the text at a zero byte inside the line, because readLine's count also
        // covers bytes after it.
        QString text = QString::fromUtf8(line.data(), int(strnlen(line.data(), size_t(n))));
        // A line starting with ";" is a comment, and a line the parser rejects is skipped. A later
        // line with the same tag replaces the earlier value, the built-in "br" included.
        if (text.startsWith(QLatin1Char(';')))
            continue;
        QString tag;
        QString val;
        if (parseLine(text, tag, val))
            map.insert(tag, val);
    }
    f.close();
    isLoaded = true;
    emit loaded();
}

bool MetaTagCatalog::parseLine(QString& line, QString& tag, QString& val)
{
    static const QRegExp entry(QStringLiteral(
        "^<%([^=%>]+)%>\\s*=\\s*((?:\\S.*\\S)|(?:\\S)|)[\\s\\n\\r]*$"));
    // exactMatch is non-const and stores the captures, so each call works on its own copy of the
    // shared pattern.
    QRegExp rx(entry);
    // Worked example: "<%city%> = a b \r\n" gives the tag "city" and the value "a b", with the
    // surrounding whitespace and the line end dropped. A tag may hold spaces but no "=", "%" or
    // ">".
    if (!rx.exactMatch(line))
        return false;
    tag = rx.cap(1);
    val = rx.cap(2);
    // An empty value is a known, empty value, never a null one.
    if (val.isNull())
        val = QStringLiteral("");
    return true;
}
