#include "templatetozipdocument.h"

#include <TorvaLog/logger.h>

#include <QBuffer>
#include <QSaveFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

// The document's name for messages: a package written through a device has
// no name of its own.
QString documentName(QuaZip& doc)
{
    if (auto* file = qobject_cast<QFileDevice*>(doc.getIoDevice()))
        return file->fileName();
    return doc.getZipName();
}

bool copyBytes(QIODevice& in, QIODevice& out)
{
    char chunk[65536];
    qint64 n;
    while ((n = in.read(chunk, sizeof chunk)) > 0) {
        if (out.write(chunk, n) != n)
            return false;
    }
    return true;
}

} // namespace

TemplateToZipDocument::TemplateToZipDocument() = default;

bool TemplateToZipDocument::make_from_disk(QString src, QString dest)
{
    QuaZip tpl(src);
    return writeDocument(tpl, dest);
}

bool TemplateToZipDocument::make_from_buffer(QBuffer& buf, QString& dest)
{
    QuaZip tpl(&buf);
    return writeDocument(tpl, dest);
}

bool TemplateToZipDocument::writeDocument(QuaZip& tpl, const QString& dest)
{
    // Closing the package commits the save file, so the document appears
    // whole or not at all.
    QSaveFile file(dest);
    QuaZip doc(&file);
    const bool ret = make_zip(tpl, doc);
    if (!ret)
        file.cancelWriting();
    return ret;
}

bool TemplateToZipDocument::make_zip(QuaZip& tpl, QuaZip& doc)
{
    if (!tpl.open(QuaZip::mdUnzip)) {
        LOG_WARNING() << "cannot open template" << tpl.getZipName() << tpl.getZipError();
        err.set(ErrorInfo::FILE_READ_ERROR, tr("Unable read from template %1").arg(tpl.getZipName()));
        return false;
    }
    beforeCopy(tpl);
    if (!doc.open(QuaZip::mdCreate)) {
        LOG_WARNING() << "cannot create document" << documentName(doc) << doc.getZipError();
        err.set(ErrorInfo::FILE_WRITE_ERROR, tr("Unable write to document %1").arg(documentName(doc)));
        return false;
    }
    bool written = true;
    for (bool more = tpl.goToFirstFile(); more; more = tpl.goToNextFile()) {
        QString name = tpl.getCurrentFileName();
        if (!isNeedCopying(name))
            continue;
        QuaZipFile src(&tpl);
        QuaZipFile dest(&doc);
        if (!copyone(src, dest)) {
            LOG_WARNING() << "cannot write entry" << name << "of" << documentName(doc);
            written = false;
            break;
        }
    }
    tpl.close();
    if (written)
        afterCopy(doc);
    else if (auto* file = qobject_cast<QSaveFile*>(doc.getIoDevice()))
        file->cancelWriting();
    doc.close();
    if (written && doc.getZipError() != UNZ_OK) {
        LOG_WARNING() << "cannot complete document" << documentName(doc) << doc.getZipError();
        written = false;
    }
    if (!written) {
        err.set(ErrorInfo::FILE_WRITE_ERROR, tr("Unable write to document %1").arg(documentName(doc)));
        return false;
    }
    return true;
}

bool TemplateToZipDocument::copyone(QuaZipFile& src, QuaZipFile& dest)
{
    // A damaged template entry is copied as far as it reads.
    src.open(QIODevice::ReadOnly);
    QString name = src.getActualFileName();
    if (!dest.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) {
        src.close();
        return false;
    }
    bool ok;
    if (isNeedFiltering(name))
        ok = filtering(src, dest);
    else if (isPhoto(name))
        ok = replacingPhoto(name, src, dest);
    else
        ok = copyBytes(src, dest);
    src.close();
    dest.close();
    return ok && dest.getZipError() == UNZ_OK;
}
