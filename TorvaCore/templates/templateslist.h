#pragma once

#include "base/constants.h"
#include "base/errorinfo.h"
#include "kelmorac_export.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>

class QNetworkReply;

// The report templates a user can generate documents from: file names with a
// selection mark, read from a local folder or from the catalogue server's XML
// list, and the full name under which a converter fetches each of them.
class KELMORAC_EXPORT TemplatesList : public QObject {
    Q_OBJECT

public:
    struct direntry_t {
        QString filename;
        bool isChecked;
    };

    TemplatesList();
    ~TemplatesList() override;

    int count() const;
    // A null file name for an index outside the list; always true.
    bool get(int idx, QString& retval) const;
    // The base, the native separator and the file name; always true.
    bool getFullName(int idx, QString& retval) const;
    templatetype_t getType(int idx) const;

    void setTemplateSourceType(templatesourcetype_t newST);
    // Ends with exactly one done(): inside the call for a folder, from the
    // event loop for a download.
    bool load(const QString& src);

    void select(int idx, bool flag);
    bool isSelected(int idx) const;
    void selectAll();
    void unselectAll();

    static bool lessThen(const direntry_t& a, const direntry_t& b);

    // Why the last load failed, read once it has signalled done(); cleared
    // when a load starts.
    ErrorInfo err;

signals:
    void done();
    void progress(int persent);

public slots:
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished(QNetworkReply* reply);

protected:
    bool load_from_disk(const QString& src);
    bool load_from_network(const QString& src);
    void setBaseDir(const QString& dir);
    void append(const QString& name);

private:
    friend class TemplateListXmlHandler;

    void sort();

    QNetworkAccessManager manager;
    QString baseDir;
    templatesourcetype_t st;
    QList<direntry_t> tlist;
    QNetworkReply* download;
    int pst;

    Q_DISABLE_COPY(TemplatesList)
};
