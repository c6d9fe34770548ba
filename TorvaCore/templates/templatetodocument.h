#pragma once

#include "kelmorac_export.h"

#include "base/constants.h"
#include "base/errorinfo.h"
#include "templates/metatagcatalog.h"

#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QRegExp>
#include <QSslError>
#include <QString>
#include <QStringList>

class QBuffer;
class QIODevice;
class Torvane;

// Turns one report template into one document file: fetches the meta-tag list
// and the template, runs every text part through the tag language and writes
// the document through the concrete converter. Every conversion started by
// make() ends with exactly one done(); err then tells whether it failed.
class KELMORAC_EXPORT TemplateToDocument : public QObject
{
    Q_OBJECT

public:
    enum condtype_t { ISNULL = 0, NOTNULL = 1, ISEQUAL = 2, NOTEQUAL = 3, BOOL = 4 };

    TemplateToDocument();
    ~TemplateToDocument() override;

    void use(Torvane& tv);
    void setTemplateSourceType(templatesourcetype_t newST);
    bool make(QString src, QString dest);
    QString getOutputFile() const;
    bool isMaking();

    // The value of a report tag as it stands in the document's text parts
    // (toPartText): the evaluation's first, the meta-tag list's second, a null
    // string when neither knows the name.
    virtual QString& getTag(QString& tag, QString& val, tagflag_t flags);

    ErrorInfo err;

signals:
    void done();
    void progress(int persent);

public slots:
    void error(QNetworkReply::NetworkError code);
    void sslErrors(QNetworkReply* reply, const QList<QSslError>& errors);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished(QNetworkReply* reply);

protected slots:
    void then_metaTagCatalog_loaded();
    void then_metaTagCatalog_failed(QString reason);

protected:
    // Where a tag's value came from: only the meta-tag list's values are
    // template text; the evaluation's are what someone typed.
    enum tagsource_t { NOSOURCE, EVALUATION, METACATALOG };

    bool make_stage2();
    Torvane& TV();
    bool isValidSource();
    bool make_from_network(QString url, QString dest);
    // Both write the document and set err when they cannot; neither emits
    // done(), which the engine does once they return.
    virtual bool make_from_disk(QString src, QString dest) = 0;
    virtual bool make_from_buffer(QBuffer& buf, QString& dest) = 0;

    virtual bool isPhoto(QString& name) = 0;
    virtual int extractIndexFromPhotoName(QString& name) = 0;
    virtual int extractIndexFromGraphName(QString& name) = 0;
    virtual int extractIndexFromLogoName(QString& name) = 0;
    virtual bool replaceTags(QString& buf, int row);
    virtual bool removeMissingPictures(QString& buf) = 0;
    virtual QString leftTagBracket() = 0;
    virtual QString rightTagBracket() = 0;
    virtual QRegExp tableLineRegExp() = 0;
    virtual QRegExp paragraphRegExp() = 0;
    virtual QRegExp pictureRegExp() = 0;

    // The value of a tag as its source gives it, and who knew it.
    virtual tagsource_t findTag(const QString& tag, QString& val, tagflag_t flags);

    // A value as it stands in the document's text parts. A text document
    // takes it as it is; a converter whose parts are XML escapes it, so that
    // in a meta value the tags written with "<" and ">" meet that converter's
    // brackets as in a text template they meet the plain ones.
    virtual QString& toPartText(QString& val);

    // False only when the destination refused the bytes.
    bool filtering(QIODevice& src, QIODevice& dest);
    bool replaceMetaTags(QString& buf);
    bool replaceCondTags(QString& buf);
    bool replaceCondTags(QString& buf, QRegExp rx, condtype_t ct);
    bool replicateTableLines(QString& buf);
    bool replicateParagraphs(QString& buf);
    bool replicateBlocks(QString& buf, QRegExp rx, const QString& marker);
    tagflag_t parseTagFlag(const QString& flag);

    // A picture entry of a package: a placeholder's photograph, graph or
    // logo as JPEG, any other picture unchanged.
    bool replacingPhoto(QString& name, QIODevice& in, QIODevice& out);

    // The passes put every value into the text as a reference that no tag
    // pattern can read; this puts the values themselves in their place.
    QString& placeValues(QString& buf);

    templatesourcetype_t make_stype = AUTO;
    QString make_src;
    QString make_dest;
    MetaTagCatalog mtag;
    templatesourcetype_t st = AUTO;
    Torvane* torvane = nullptr;
    int pst = 100;

private:
    void expandMetaTags(QString& buf, int depth);
    QString valueReference(const QString& val);
    // Puts every character of `text` that a value reference begins with into
    // a reference of its own, so that text standing in the template or in a
    // meta value is never read as a reference.
    void protectReferences(QString& text);
    void finish();

    QNetworkAccessManager manager;
    QNetworkReply* download = nullptr;
    QString outputfile;
    QStringList values;
};
