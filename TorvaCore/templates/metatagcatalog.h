#pragma once

#include "kelmorac_export.h"

#include "base/constants.h"

#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>

class QIODevice;
class QNetworkReply;

// The catalogue server's list of meta tags: report tags with text values that
// stand in for tags the evaluation does not know. Downloaded once per object;
// a failed download leaves it unloaded, so the next start_loading tries again.
class KELMORAC_EXPORT MetaTagCatalog : public QObject
{
    Q_OBJECT

public:
    MetaTagCatalog();
    ~MetaTagCatalog() override;

    // Answers loaded() at once, inside the call, once the list is loaded;
    // otherwise downloads it, whatever the source of the template: a local
    // template takes the server's list too when it can be had.
    void start_loading(templatesourcetype_t stype);

    // Exact, case-sensitive lookup; not found gives a null value and false.
    bool getTag(QString& tag, QString& val) const;

    // Leaves only the built-in entry "br" with an empty value.
    void clear();

signals:
    void loaded();
    void failed(QString reason);
    void progress(int persent);

public slots:
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished(QNetworkReply* reply);

protected:
    void load_from_network();
    // Adds the device's entries to the map, then marks the list loaded.
    void load_from_buffer(QIODevice& f);
    bool parseLine(QString& line, QString& tag, QString& val);

private:
    bool isLoaded = false;
    QMap<QString, QString> map;
    QNetworkReply* download = nullptr;
    QNetworkAccessManager manager;
    int pst = 100;
};
