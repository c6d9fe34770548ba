#include "qpixmaptemporarystorage.h"

#include <QBuffer>
#include <QImageReader>

namespace {

bool isJpeg(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    return QImageReader::imageFormat(&buffer) == "jpeg";
}

QByteArray toJpeg(const QPixmap& picture)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return data;
}

} // namespace

QPixmapTemporaryStorage::QPixmapTemporaryStorage() = default;

void QPixmapTemporaryStorage::clear()
{
    storage.clear();
}

int QPixmapTemporaryStorage::count() const
{
    return storage.size();
}

bool QPixmapTemporaryStorage::add(const QPixmap& picture)
{
    storage.append(Photo { picture, toJpeg(picture) });
    return true;
}

bool QPixmapTemporaryStorage::add(const QPixmap& picture, const QByteArray& encoded)
{
    if (!isJpeg(encoded))
        return add(picture);
    storage.append(Photo { picture, encoded });
    return true;
}

bool QPixmapTemporaryStorage::get(int i, QPixmap& picture) const
{
    if (!contains(i))
        return false;
    picture = storage.at(i).picture;
    return true;
}

bool QPixmapTemporaryStorage::getJpeg(int i, QByteArray& jpeg) const
{
    if (!contains(i))
        return false;
    jpeg = storage.at(i).jpeg;
    return true;
}

bool QPixmapTemporaryStorage::del(int i)
{
    if (!contains(i))
        return false;
    storage.removeAt(i);
    return true;
}

void QPixmapTemporaryStorage::setTitle(int i)
{
    if (i > 0 && i < storage.size())
        storage.move(i, 0);
}
