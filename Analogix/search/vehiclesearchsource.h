#pragma once

#include "vehiclesearchxmlhandler.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>

class AnalogTable;
class QHttpMultiPart;
class QNetworkReply;

// The client of the catalogue server's analog search: sends one "search",
// "parse", "vehicles" or "cancel" request as a multipart form over TLS with
// the client certificate, reports how far it has come, and reads the reply
// into the record its handler keeps until the next request.
class VehicleSearchSource : public QObject
{
    Q_OBJECT

public:
    explicit VehicleSearchSource(QObject* parent = nullptr);
    ~VehicleSearchSource() override;

    void reqSearch(int vehicleType, bool forceLoad, QString& brand, QString& model,
                   QString& region, int yearFrom, int yearTo);
    void reqParse(QString& url, QString& html);
    void reqVehicles(int requestId);
    void reqCancel(int requestId);

    bool isLoading() const;
    bool isLoaded() const;
    int responseCode() const;
    QString responseMessage() const;
    int responseRequestId() const;
    int responseSearchCode() const;
    QString responseSearchMessage() const;
    int responseSearchState() const;
    int responseTotalFoundVehicles() const;
    int responseInListVehicles() const;
    bool responseAppend(AnalogTable& tbl);

signals:
    void upload(int percent);
    void progress(int percent);
    void done();

private slots:
    void uploadProgress(qint64 bytesSended, qint64 bytesTotal);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished(QNetworkReply* reply);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);

private:
    void newForm(const QString& cmd);
    void addPart(const QString& name, const QByteArray& value);
    void startLoad();
    int getVType(int vt);

    int pst;
    bool loaded;
    QNetworkReply* download;
    QNetworkAccessManager manager;
    QHttpMultiPart* buf;
    VehicleSearchXmlHandler h;
};
