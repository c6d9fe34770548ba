#pragma once

#include "kelmorac_export.h"

#include "templates/templatetodocument.h"

class QuaZip;
class QuaZipFile;

// Templates that are ZIP packages: the package is copied entry by entry,
// chosen text parts through the tag language, picture entries through
// replacingPhoto, everything else unchanged. Which entries are which, and the
// work before and after the copy, belong to the package kind.
class KELMORAC_EXPORT TemplateToZipDocument : public TemplateToDocument
{
    Q_OBJECT

public:
    TemplateToZipDocument();

protected:
    bool make_from_disk(QString src, QString dest) override;
    bool make_from_buffer(QBuffer& buf, QString& dest) override;

    virtual void beforeCopy(QuaZip& tpl) = 0;
    virtual void afterCopy(QuaZip& doc) = 0;
    virtual bool isNeedFiltering(QString& name) = 0;
    virtual bool isNeedCopying(QString& name) = 0;

    bool make_zip(QuaZip& tpl, QuaZip& doc);
    // False when the entry could not be written into the document.
    bool copyone(QuaZipFile& src, QuaZipFile& dest);

private:
    bool writeDocument(QuaZip& tpl, const QString& dest);
};
