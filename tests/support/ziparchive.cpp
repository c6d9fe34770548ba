/*
 * Builds ZIP archives in memory for tests and lists the Unix modes recorded in an archive on disk.
 * zipArchive writes each name with the content at the same index through a QBuffer, so the bytes
 * are complete only after the archive is closed. zipEntryModes reads the central directory's entry
 * list without extracting anything.
 */
#include "ziparchive.h"

#include <QBuffer>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <zlib.h>

QByteArray zipArchive(const QStringList& names, const QByteArrayList& contents)
{
    QByteArray data;
    QBuffer buffer(&data);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    for (int i = 0; i < names.size(); ++i) {
        QuaZipFile entry(&zip);
        // Deflate at level 1, the fastest; contents must have at least as many items as names.
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(names.at(i)), nullptr, 0, Z_DEFLATED, 1)
            || entry.write(contents.at(i)) != contents.at(i).size())
            return QByteArray();
        entry.close();
    }
    zip.close();
    return data;
}

QStringList zipEntryModes(const QString& path)
{
    const quint16 unixHost = 3;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return QStringList();
    QStringList modes;
    for (const QuaZipFileInfo64& info : zip.getFileInfoList64()) {
        // The host is the high byte of "version made by"; a Unix mode is the
        // high half of the external attributes.
        const bool madeOnUnix = (info.versionCreated >> 8) == unixHost;
        modes << info.name + QLatin1Char(' ')
                + (madeOnUnix ? QString::number(info.externalAttr >> 16, 8) : QStringLiteral("-"));
    }
    return modes;
}
