#include "ziparchive.h"

#include <QBuffer>

#include <quazip.h>
#include <quazipfile.h>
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
        if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(names.at(i)), nullptr, 0, Z_DEFLATED, 1)
            || entry.write(contents.at(i)) != contents.at(i).size())
            return QByteArray();
        entry.close();
    }
    zip.close();
    return data;
}
