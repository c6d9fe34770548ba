#pragma once

#include "kelmorac_export.h"

#include <QByteArray>
#include <QList>
#include <QPixmap>

// The photographs of one evaluation in order, each with the encoded data it
// is written to the evaluation file with. The data is kept from the moment
// the photograph arrives, so saving never encodes a photograph again and
// repeated saves do not wear its quality down.
//
// A photograph read from a file is kept as its data only and decoded the
// first time someone asks for its picture; the last picture decoded that way
// is kept, the one before it dropped. A picture handed in is kept as it is.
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
    // A photograph as its encoded data alone, decoded when first shown.
    bool addEncoded(const QByteArray& encoded);
    // A null picture when the data cannot be decoded.
    bool get(int i, QPixmap& picture) const;
    // The data as the file takes it: JPEG, encoded here once when the
    // photograph came in another format.
    bool getJpeg(int i, QByteArray& jpeg) const;
    bool del(int i);
    void setTitle(int i);

private:
    struct Photo
    {
        // Decoded on demand unless `given`.
        mutable QPixmap picture;
        // Empty until needed when `encoded` is not JPEG.
        mutable QByteArray jpeg;
        QByteArray encoded;
        bool given;
    };

    bool contains(int i) const { return i >= 0 && i < storage.size(); }
    const QPixmap& decoded(int i) const;

    QList<Photo> storage;
};
