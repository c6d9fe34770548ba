/*
 * Converts templates that are zip packages: make_zip copies the template's entries into a new
 * package, running text parts through filtering() and photo entries through replacingPhoto, and
 * copying the rest, with beforeCopy and afterCopy around the loop. The output goes through a
 * QSaveFile that only closing the package commits, so a failed run leaves no half-written
 * document. damaged records a template that cannot be read and turns any failure into a read error
 * instead of a write error.
 */
#include "templatetozipdocument.h"

#include "base/tagutils.h"
#include "base/zipentryinfo.h"

#include <TorvaLog/logger.h>

#include <QBuffer>
#include <QSaveFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// The document's name for messages: a package written through a device has
// no name of its own.
QString documentName(QuaZip& doc)
{
    if (auto* file = qobject_cast<QFileDevice*>(doc.getIoDevice()))
        return file->fileName();
    return doc.getZipName();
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

QString& TemplateToZipDocument::toPartText(QString& val)
{
    // Values are XML-escaped by TagUtils::toXmlValue before they stand in an entry's text.
    return TagUtils::toXmlValue(val);
}

bool TemplateToZipDocument::writeDocument(QuaZip& tpl, const QString& dest)
{
    // Closing the package commits the save file, so the document appears
    // whole or not at all.
    QSaveFile file(dest);
    QuaZip doc(&file);
    const bool ret = make_zip(tpl, doc);
    // On failure the save file is discarded, so an earlier document of that name stays.
    if (!ret)
        file.cancelWriting();
    return ret;
}

bool TemplateToZipDocument::make_zip(QuaZip& tpl, QuaZip& doc)
{
    // damaged is reset for each run; readEntry sets it, and it is checked right after beforeCopy.
    damaged = false;
    if (!tpl.open(QuaZip::mdUnzip)) {
        LOG_WARNING() << "cannot open template" << tpl.getZipName() << tpl.getZipError();
        return templateUnreadable(tpl);
    }
    beforeCopy(tpl);
    if (damaged) {
        tpl.close();
        return templateUnreadable(tpl);
    }
    if (!doc.open(QuaZip::mdCreate)) {
        LOG_WARNING() << "cannot create document" << documentName(doc) << doc.getZipError();
        err.set(ErrorInfo::FILE_WRITE_ERROR, tr("Unable write to document %1").arg(documentName(doc)));
        return false;
    }
    bool written = true;
    int entries = 0;
    // entries counts every listed entry, copied or skipped, for the completeness check below.
    bool more = tpl.goToFirstFile();
    for (; more; more = tpl.goToNextFile()) {
        ++entries;
        QString name = tpl.getCurrentFileName();
        if (!isNeedCopying(name))
            continue;
        QuaZipFile src(&tpl);
        QuaZipFile dest(&doc);
        if (!copyone(src, dest)) {
            // A read failure was already logged by readEntry.
            if (!damaged)
                LOG_WARNING() << "cannot write entry" << name << "of" << documentName(doc);
            written = false;
            break;
        }
    }
    // The loop also ends where the entry list cannot be read any further, as
    // in a package cut short; only its true end is the end of the template.
    const int listError = tpl.getZipError();
    if (written && (listError != UNZ_OK || entries != tpl.getEntriesCount())) {
        LOG_WARNING() << "entry list of template" << tpl.getZipName() << "unreadable after"
                      << entries << "of" << tpl.getEntriesCount() << "entries:" << listError;
        damaged = true;
        written = false;
    }
    tpl.close();
    // afterCopy runs only for a complete copy; otherwise the save file is discarded before the
    // package is closed, so closing commits nothing.
    if (written)
        afterCopy(doc);
    else if (auto* file = qobject_cast<QSaveFile*>(doc.getIoDevice()))
        file->cancelWriting();
    doc.close();
    if (damaged)
        return templateUnreadable(tpl);
    // Closing writes the package's directory; an error there also counts as a write failure.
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

bool TemplateToZipDocument::templateUnreadable(QuaZip& tpl)
{
    err.set(ErrorInfo::FILE_READ_ERROR, tr("Unable read from template %1").arg(tpl.getZipName()));
    return false;
}

bool TemplateToZipDocument::readEntry(QuaZipFile& entry, QByteArray& bytes)
{
    bytes.clear();
    bool ok = entry.open(QIODevice::ReadOnly);
    if (ok) {
        // usize is the entry's uncompressed size; a read that yields another number of bytes
        // counts as a broken entry.
        const qint64 size = entry.usize();
        bytes = entry.readAll();
        // Closing checks the checksum of an entry read to its end, and
        // forgets an error met while reading.
        ok = entry.getZipError() == UNZ_OK && size >= 0 && bytes.size() == size;
        entry.close();
        ok = ok && entry.getZipError() == UNZ_OK;
    }
    if (!ok) {
        LOG_WARNING() << "cannot read entry" << entry.getZip()->getCurrentFileName() << "of template"
                      << entry.getZip()->getZipName() << entry.getZipError();
        damaged = true;
        bytes.clear();
    }
    return ok;
}

bool TemplateToZipDocument::copyone(QuaZipFile& src, QuaZipFile& dest)
{
    QString name = src.getZip()->getCurrentFileName();
    QByteArray bytes;
    if (!readEntry(src, bytes))
        return false;
    if (!dest.open(QIODevice::WriteOnly, ZipEntryInfo(name)))
        return false;
    bool ok;
    // Filtering wins when a name is both a text part and a photo.
    if (isNeedFiltering(name) || isPhoto(name)) {
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        ok = isNeedFiltering(name) ? filtering(in, dest) : replacingPhoto(name, in, dest);
    } else {
        ok = dest.write(bytes) == bytes.size();
    }
    dest.close();
    // The entry counts as written only when closing it also reports no zip error.
    return ok && dest.getZipError() == UNZ_OK;
}
