/*
 * Keeps an evaluation's photographs in a list, each with its source data, its JPEG data and, when
 * needed, its decoded picture. The cached picture and JPEG are mutable, so const getters can fill
 * them lazily.
 */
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
    // The format is judged from the bytes themselves, not from a file name.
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
    const QByteArray jpeg = toJpeg(picture);
    storage.append(Photo { picture, jpeg, jpeg, true });
    return true;
}

bool QPixmapTemporaryStorage::add(const QPixmap& picture, const QByteArray& encoded)
{
    if (!isJpeg(encoded))
        return add(picture);
    storage.append(Photo { picture, encoded, encoded, true });
    return true;
}

bool QPixmapTemporaryStorage::addEncoded(const QByteArray& encoded)
{
    storage.append(Photo { QPixmap(), isJpeg(encoded) ? encoded : QByteArray(), encoded, false });
    return true;
}

const QPixmap& QPixmapTemporaryStorage::decoded(int i) const
{
    const Photo& photo = storage.at(i);
    // A handed-in or already decoded picture is returned as it is.
    if (photo.given || !photo.picture.isNull())
        return photo.picture;
    // Drops every other picture decoded from data, so at most one such picture is held at a time.
    for (const Photo& other : storage) {
        if (!other.given)
            other.picture = QPixmap();
    }
    photo.picture.loadFromData(photo.encoded);
    return photo.picture;
}

bool QPixmapTemporaryStorage::get(int i, QPixmap& picture) const
{
    if (!contains(i))
        return false;
    picture = decoded(i);
    return true;
}

bool QPixmapTemporaryStorage::getJpeg(int i, QByteArray& jpeg) const
{
    if (!contains(i))
        return false;
    const Photo& photo = storage.at(i);
    // Empty JPEG data occurs only for non-JPEG data added by addEncoded. It is encoded once and
    // cached. When decoding fails it stays empty, yet true is still returned.
    if (photo.jpeg.isEmpty()) {
        const QPixmap& picture = decoded(i);
        if (!picture.isNull())
            photo.jpeg = toJpeg(picture);
    }
    jpeg = photo.jpeg;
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
    // Index 0 or one out of range does nothing. Moving shifts the photographs before it: [a, b, c]
    // with i = 2 becomes [c, a, b].
    if (i > 0 && i < storage.size())
        storage.move(i, 0);
}
