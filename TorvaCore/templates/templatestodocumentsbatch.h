#pragma once

#include "kelmorac_export.h"

#include "base/errorinfo.h"
#include "templates/docx/templatetodocx.h"
#include "templates/templatetotxt.h"

#include <QObject>
#include <QString>

class TemplatesList;
class Torvane;

// Makes one document per selected template of a list, one after another,
// into the evaluation's output folder under the documents folder. Every batch
// that make() starts ends with done(); err then holds the first failure.
class KELMORAC_EXPORT TemplatesToDocumentsBatch : public QObject {
    Q_OBJECT

public:
    explicit TemplatesToDocumentsBatch(QObject* parent = nullptr);
    ~TemplatesToDocumentsBatch() override;

    // Must not be called while a batch runs. False when the output folder
    // cannot be created; done() has then been emitted already.
    bool make(Torvane& tv, TemplatesList& newTpl, QString baseDestDir);
    void constructDocDir(Torvane& tv, QString& basedir, QString& docdir);
    void constructDocName(QString& tname, QString& ddir, QString& dname);

    // True lets the batch write over the existing document; false skips it.
    virtual bool askForOverride(QString& docname);

    ErrorInfo err;

signals:
    void progress(QString& partname, int partPersent, int totalPersent);
    void done();

public slots:
    void make_next_one();

protected:
    // Called with each document written without an error.
    virtual void done(QString docname);

private:
    // A name the server's list gives that may become a file of the output
    // folder: a bare name, no way out of the folder, no device.
    static bool isSafeFileName(const QString& name);
    static bool isWrittenKind(const QString& name);
    static bool isInside(const QString& path, const QString& folder);

    int curIdx;
    TemplatesList* tpl;
    TemplateToDocument* curDoc;
    TemplateToDocx docx;
    TemplateToTxt txt;
    QString ddir;
};
