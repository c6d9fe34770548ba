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
    // The parts of a package are XML: a value is escaped for it.
    QString& toPartText(QString& val) override;

    virtual void beforeCopy(QuaZip& tpl) = 0;
    virtual void afterCopy(QuaZip& doc) = 0;
    virtual bool isNeedFiltering(QString& name) = 0;
    virtual bool isNeedCopying(QString& name) = 0;

    // Nothing is kept of a document whose template cannot be read whole:
    // err then holds FILE_READ_ERROR, or FILE_WRITE_ERROR when the document
    // could not be written.
    bool make_zip(QuaZip& tpl, QuaZip& doc);
    // False when the template entry could not be read whole or the entry
    // could not be written into the document.
    bool copyone(QuaZipFile& src, QuaZipFile& dest);

    // The template's current entry read whole into `bytes`. False when it
    // does not open, ends early, fails partway or its checksum is wrong; the
    // conversion then fails with FILE_READ_ERROR, whatever the caller does.
    bool readEntry(QuaZipFile& entry, QByteArray& bytes);

private:
    bool writeDocument(QuaZip& tpl, const QString& dest);
    bool templateUnreadable(QuaZip& tpl);

    bool damaged = false;
};
