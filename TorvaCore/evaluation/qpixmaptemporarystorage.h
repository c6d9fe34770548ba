#pragma once

#include "kelmorac_export.h"

#include <QByteArray>
#include <QList>
#include <QPixmap>

// The photographs of one evaluation in order, each with the JPEG bytes it is
// written to the evaluation file with. The bytes are kept from the moment the
// photograph arrives, so saving never encodes a photograph again and repeated
// saves do not wear its quality down.
class KELMORAC_EXPORT QPixmapTemporaryStorage
{
public:
    QPixmapTemporaryStorage();

    void clear();
    int count() const;
    // Encodes the picture as JPEG once, here.
    bool add(const QPixmap& picture);
    // `encoded` is the data the picture was decoded from; kept as it is when
    // it is JPEG, otherwise the picture is encoded as JPEG.
    bool add(const QPixmap& picture, const QByteArray& encoded);
    bool get(int i, QPixmap& picture) const;
    bool getJpeg(int i, QByteArray& jpeg) const;
    bool del(int i);
    void setTitle(int i);

private:
    struct Photo
    {
        QPixmap picture;
        QByteArray jpeg;
    };

    bool contains(int i) const { return i >= 0 && i < storage.size(); }

    QList<Photo> storage;
};
