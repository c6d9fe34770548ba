/*
 * Keeps the template entries and fills them from one of two sources: a local folder, read at once,
 * or an XML list downloaded through the object's own network manager. The downloaded list goes to
 * TemplateListXmlHandler, which sets the base and appends entries through its friend access. Both
 * paths sort by file name and end with done(). A failed download leaves the entries as they were
 * and sets err instead.
 */
#include "templateslist.h"

#include "base/saxreader.h"
#include "settings/serverrequest.h"
#include "templates/templatelistxmlhandler.h"

#include <TorvaLog/logger.h>

#include <QDir>
#include <QNetworkReply>
#include <QRegExp>

#include <algorithm>

TemplatesList::TemplatesList()
    : st(AUTO)
    , download(nullptr)
    , pst(100)
{
    connect(&manager, &QNetworkAccessManager::finished, this, &TemplatesList::downloadFinished);
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &TemplatesList::sslErrors);
}

TemplatesList::~TemplatesList() = default;

int TemplatesList::count() const
{
    return tlist.size();
}

bool TemplatesList::get(int idx, QString& retval) const
{
    if (idx >= 0 && idx < tlist.size())
        retval = tlist[idx].filename;
    else
        retval = QString();
    return true;
}

bool TemplatesList::getFullName(int idx, QString& retval) const
{
    QString name;
    get(idx, name);
    // An index outside the list gives the base followed by a bare separator.
    retval = baseDir + QDir::separator() + name;
    return true;
}

templatetype_t TemplatesList::getType(int idx) const
{
    QString name;
    get(idx, name);
    // The patterns are tried in the order DOCX, TXT, ODT, and the first one that finds a match in
    // the name decides. UNKNOWN comes back when none does.
    if (QRegExp(QStringLiteral(".+(:?\\.docx)|(:?\\.DOCX)$")).indexIn(name) >= 0)
        return DOCX;
    if (QRegExp(QStringLiteral(".+(:?\\.txt)|(:?\\.TXT)$")).indexIn(name) >= 0)
        return TXT;
    if (QRegExp(QStringLiteral(".+(:?\\.odt)|(:?\\.ODT)$")).indexIn(name) >= 0)
        return ODT;
    return UNKNOWN;
}

void TemplatesList::setTemplateSourceType(templatesourcetype_t newST)
{
    st = newST;
}

bool TemplatesList::load(const QString& src)
{
    templatesourcetype_t stype = st;
    if (stype == AUTO)
        stype = QRegExp(QStringLiteral("^(http://)|(https://)")).indexIn(src) >= 0 ? NETWORK : DISK;
    LOG_DEBUG() << "load=" << src << "sourcetype=" << stype << st;
    err.clear();
    if (stype == NETWORK)
        return load_from_network(src);
    return load_from_disk(src);
}

void TemplatesList::select(int idx, bool flag)
{
    if (idx >= 0 && idx < tlist.size())
        tlist[idx].isChecked = flag;
}

bool TemplatesList::isSelected(int idx) const
{
    return idx >= 0 && idx < tlist.size() && tlist[idx].isChecked;
}

void TemplatesList::selectAll()
{
    for (direntry_t& entry : tlist)
        entry.isChecked = true;
}

void TemplatesList::unselectAll()
{
    for (direntry_t& entry : tlist)
        entry.isChecked = false;
}

bool TemplatesList::lessThen(const direntry_t& a, const direntry_t& b)
{
    // The comparison is case-sensitive, so "B.docx" sorts before "a.docx".
    return a.filename < b.filename;
}

void TemplatesList::sslErrors(QNetworkReply* reply, const QList<QSslError>& errors)
{
    Q_UNUSED(reply)
    for (const QSslError& error : errors)
        LOG_DEBUG() << error.errorString();
}

void TemplatesList::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (bytesTotal > 0) {
        pst = static_cast<int>(bytesReceived * 100 / bytesTotal);
        if (pst >= 100)
            pst = 99;
    }
    LOG_DEBUG() << "pst=" << pst;
    emit progress(pst);
}

void TemplatesList::downloadFinished(QNetworkReply* reply)
{
    download = nullptr;
    pst = 100;
    QString reason;
    if (ServerRequest::failed(*reply, reason)) {
        LOG_DEBUG() << "Download of" << reply->url().toEncoded() << "failed:" << reason;
        const QUrl url = reply->url();
        // The server part of the message holds a port only when the address names one, for example
        // "host:8443".
        const QString server = url.port() < 0
            ? url.host()
            : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
        err.set(ErrorInfo::NETWORK_ERROR,
            tr("The templates list could not be fetched from the server %1: %2").arg(server, reason));
    } else {
        // Only a good reply replaces the entries. The base is set only when the list holds a
        // "templates" element.
        tlist.clear();
        TemplateListXmlHandler handler;
        handler.setList(*this);
        SaxReader::parse(reply->readAll(), handler);
        sort();
    }
    reply->deleteLater();
    emit done();
}

bool TemplatesList::load_from_disk(const QString& src)
{
    pst = 0;
    baseDir = src;
    // Folders whose names match the patterns are listed as well as files. A missing folder gives
    // an empty list, still ending in done() and true.
    const QStringList names = QDir(src).entryList(
        { QStringLiteral("*.docx"), QStringLiteral("*.odt"), QStringLiteral("*.txt") },
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    tlist.clear();
    for (const QString& name : names)
        append(name);
    pst = 100;
    sort();
    emit done();
    return true;
}

bool TemplatesList::load_from_network(const QString& src)
{
    pst = 0;
    download = manager.get(ServerRequest::make(QUrl(src, QUrl::TolerantMode)));
    connect(download, &QNetworkReply::downloadProgress, this, &TemplatesList::downloadProgress);
    return true;
}

void TemplatesList::setBaseDir(const QString& dir)
{
    baseDir = dir;
}

void TemplatesList::append(const QString& name)
{
    // Every new entry starts selected.
    tlist.append({ name, true });
}

void TemplatesList::sort()
{
    // A stable sort keeps entries with equal names in the order they were read.
    std::stable_sort(tlist.begin(), tlist.end(), lessThen);
}
