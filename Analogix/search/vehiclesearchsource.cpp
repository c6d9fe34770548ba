/*
 * Each request is built as a fresh multipart form whose first part is the command, followed by
 * that command's fields. startLoad then adds the "tr" counter and the build version and posts the
 * form to the catalogue server's search script through the one network manager. Upload progress is
 * reported as 0 to 100 and download progress as 0 to 95. When the manager reports a finished
 * reply, downloadFinished checks it, parses a good reply into h, emits progress 97 and then 100,
 * and emits done. pst doubles as the busy flag: it is below 100 only while a request is in flight.
 */
#include "vehiclesearchsource.h"

#include "base/saxreader.h"
#include "catalog/sqlstorage.h"
#include "settings/config.h"
#include "settings/serverrequest.h"

#include <TorvaLog/logger.h>

#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QVariant>

namespace {

// Joined to the configured catalogue server URL in startLoad for every request.
const QString searchPath = QStringLiteral("/cgi-bin/SearchVehicles.cgi");

} // namespace

// pst starts at 100, so isLoading is false before the first request is sent.
VehicleSearchSource::VehicleSearchSource(QObject* parent)
    : QObject(parent)
    , pst(100)
    , loaded(false)
    , download(nullptr)
    , buf(nullptr)
{
    // Every reply posted through manager ends in downloadFinished, whether it succeeded or failed.
    connect(&manager, &QNetworkAccessManager::finished, this,
            &VehicleSearchSource::downloadFinished);
    // TLS errors are only logged here; whether the reply then fails is reported through
    // downloadFinished.
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &VehicleSearchSource::sslErrors);
}

VehicleSearchSource::~VehicleSearchSource()
{
    // buf is non-null only between newForm and startLoad, because a posted form belongs to its
    // reply; this frees only a form that was built and never sent.
    delete buf;
}

void VehicleSearchSource::newForm(const QString& cmd)
{
    // A form left behind by a newForm that was not followed by startLoad is dropped, so each
    // request carries only its own parts.
    delete buf;
    buf = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    addPart(QStringLiteral("cmd"), cmd.toUtf8());
}

// Needs a live form, so it is valid only after newForm and before startLoad hands buf to the
// reply.
void VehicleSearchSource::addPart(const QString& name, const QByteArray& value)
{
    QHttpPart part;
    // For example, the name "vtype" gives the header form-data; name="vtype".
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"%1\"").arg(name));
    part.setBody(value);
    buf->append(part);
}

void VehicleSearchSource::reqSearch(int vehicleType, bool forceLoad, QString& brand,
                                    QString& model, QString& region, int yearFrom, int yearTo)
{
    newForm(QStringLiteral("search"));
    // The vehicle type id is mapped to its catalogue group id; an unknown type is sent as "-1".
    addPart(QStringLiteral("vtype"), QByteArray::number(getVType(vehicleType)));
    addPart(QStringLiteral("isforce"), forceLoad ? "1" : "0");
    // A null string leaves its field out of the form entirely; any non-null string, even an empty
    // one, is sent.
    if (!brand.isNull())
        addPart(QStringLiteral("brand"), brand.toUtf8());
    if (!model.isNull())
        addPart(QStringLiteral("model"), model.toUtf8());
    if (!region.isNull())
        addPart(QStringLiteral("region"), region.toUtf8());
    // -1 means no bound. A single year of 2015 sends both from=2015 and to=2015.
    if (yearFrom != -1)
        addPart(QStringLiteral("from"), QByteArray::number(yearFrom));
    if (yearTo != -1)
        addPart(QStringLiteral("to"), QByteArray::number(yearTo));
    startLoad();
}

void VehicleSearchSource::reqParse(QString& url, QString& html)
{
    newForm(QStringLiteral("parse"));
    addPart(QStringLiteral("url"), url.toUtf8());
    addPart(QStringLiteral("page"), html.toUtf8());
    startLoad();
}

void VehicleSearchSource::reqVehicles(int requestId)
{
    newForm(QStringLiteral("vehicles"));
    addPart(QStringLiteral("request_id"), QByteArray::number(requestId));
    startLoad();
}

void VehicleSearchSource::reqCancel(int requestId)
{
    newForm(QStringLiteral("cancel"));
    addPart(QStringLiteral("request_id"), QByteArray::number(requestId));
    startLoad();
}

// Looks up the vehicletype row whose id_vt is vt and returns its vt_gid. The result is -1 when the
// query fails, when no row matches, or when the value is not a base-10 integer.
int VehicleSearchSource::getVType(int vt)
{
    QSqlQuery query(SQLStorage::getInstance().getCatalogDatabase());
    query.prepare(QStringLiteral("select vt_gid,name from vehicletype where id_vt=?"));
    query.addBindValue(vt);
    if (!query.exec() || !query.next())
        return -1;
    bool ok = false;
    // The value is read as text and then parsed, so "12" gives 12 and "12a" gives -1.
    const int gid = query.value(0).toString().toInt(&ok, 10);
    return ok ? gid : -1;
}

void VehicleSearchSource::startLoad()
{
    Config& config = Config::getInstance();
    QNetworkRequest req(config.getCatalogServerUrl(searchPath));
    // The credentials go on this request's own configuration only, never
    // into the process-wide default.
    ServerRequest::useClientCredentials(req);
    // sslConfiguration returns a copy, so the change only takes effect once it is set back on the
    // request.
    QSslConfiguration tls = req.sslConfiguration();
    tls.setSslOption(QSsl::SslOptionDisableCompression, true);
    req.setSslConfiguration(tls);
    LOG_DEBUG() << "DisableSslCompression="
                << tls.testSslOption(QSsl::SslOptionDisableCompression);
    // A server that stops answering would otherwise hold the job for ever.
    req.setTransferTimeout(config.getNetworkTimeout() * 1000);

    // These two parts follow the command's own fields, so every request ends with them; each
    // request draws a new value from getNextTrCount.
    addPart(QStringLiteral("tr"), QByteArray::number(config.getNextTrCount()));
    addPart(QStringLiteral("ver"), config.getBuildVersion().toUtf8());

    // The form must outlive the upload, so it is reparented to the reply and is deleted along with
    // it. buf is nulled so that neither newForm nor the destructor frees it.
    download = manager.post(req, buf);
    buf->setParent(download);
    buf = nullptr;
    connect(download, &QNetworkReply::uploadProgress, this, &VehicleSearchSource::uploadProgress);
    connect(download, &QNetworkReply::downloadProgress, this,
            &VehicleSearchSource::downloadProgress);
    // From here on, isLoading is true. The reply record is emptied so its accessors return their
    // defaults until this reply has been parsed.
    pst = 0;
    h.clear();
}

void VehicleSearchSource::uploadProgress(qint64 bytesSended, qint64 bytesTotal)
{
    // The multiplication is done in 64 bits before the division. For example, 512 of 2048 gives
    // 25; an unknown total (0 or -1) gives 0.
    pst = bytesTotal > 0 ? static_cast<int>(bytesSended * 100 / bytesTotal) : 0;
    LOG_DEBUG() << "upload" << bytesSended << "of" << bytesTotal << "percent=" << pst;
    emit upload(pst);
}

void VehicleSearchSource::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // Download progress is scaled to 95, leaving 97 and 100 for parsing and completion. For
    // example, 300 of 600 gives 47; an unknown total gives 95.
    pst = bytesTotal > 0 ? static_cast<int>(bytesReceived * 95 / bytesTotal) : 95;
    emit progress(pst);
}

void VehicleSearchSource::downloadFinished(QNetworkReply* reply)
{
    // download is cleared only when the finished reply is the current one.
    if (reply == download)
        download = nullptr;
    QString reason;
    // On failure, h stays as startLoad emptied it, so every accessor returns its default of -1 or
    // an empty string.
    if (ServerRequest::failed(*reply, reason)) {
        LOG_DEBUG() << "Download of" << reply->url().toString(QUrl::FullyEncoded)
                    << "failed:" << reason;
        loaded = false;
    } else {
        emit progress(97);
        SaxReader::parse(*reply, h);
        loaded = true;
    }
    // The reply is still in use inside this slot, so it is deleted later; its child form goes with
    // it.
    reply->deleteLater();
    pst = 100;
    emit progress(100);
    // Pending events, such as the repaint for 100 percent, are handled before the slots connected
    // to done run.
    QCoreApplication::processEvents();
    emit done();
}

void VehicleSearchSource::sslErrors(QNetworkReply*, const QList<QSslError>& errors)
{
    for (const QSslError& error : errors)
        LOG_DEBUG() << error;
}

bool VehicleSearchSource::isLoading() const
{
    // pst is 100 at construction and after each finished reply, and 0 to 99 in between.
    return pst < 100;
}

bool VehicleSearchSource::isLoaded() const
{
    return loaded;
}

int VehicleSearchSource::responseCode() const
{
    return h.responseCode();
}

QString VehicleSearchSource::responseMessage() const
{
    return h.responseMessage();
}

int VehicleSearchSource::responseRequestId() const
{
    return h.responseRequestId();
}

int VehicleSearchSource::responseSearchCode() const
{
    return h.responseSearchCode();
}

QString VehicleSearchSource::responseSearchMessage() const
{
    return h.responseSearchMessage();
}

int VehicleSearchSource::responseSearchState() const
{
    return h.responseSearchState();
}

int VehicleSearchSource::responseTotalFoundVehicles() const
{
    return h.responseTotalFoundVehicles();
}

int VehicleSearchSource::responseInListVehicles() const
{
    return h.responseInListVehicles();
}

bool VehicleSearchSource::responseAppend(AnalogTable& tbl)
{
    return h.responseAppend(tbl);
}
