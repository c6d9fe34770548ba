/*
 * A photo gallery that forwards to the photographs of an EvaluationTagStorage, and marks itself
 * modified when a change goes through. AddPhoto reads and decodes the file, shrinks a large
 * picture, and hands the result to the storage.
 */
#include "photogalleryontag.h"

#include "evaluation/evaluationtagstorage.h"

#include <QFile>
#include <QPixmap>

#include <TorvaLog/logger.h>

namespace {

// Limit in pixels for the longer side of an added photograph.
const int maxSide = 1200;

} // namespace

PhotoGalleryOnTag::PhotoGalleryOnTag(EvaluationTagStorage& storage)
    : storage(storage)
{
}

PhotoGalleryOnTag::~PhotoGalleryOnTag() = default;

int PhotoGalleryOnTag::getCount() const
{
    return storage.getPhotoCount();
}

QPixmap& PhotoGalleryOnTag::getTitlePhoto(QPixmap& picture) const
{
    return getPhoto(0, picture);
}

bool PhotoGalleryOnTag::setTitlePhoto(int i)
{
    // A refused index, such as one out of range, leaves the gallery unmarked.
    if (!storage.setTitlePhoto(i))
        return false;
    modified = true;
    return true;
}

QPixmap& PhotoGalleryOnTag::getPhoto(int i, QPixmap& picture) const
{
    return storage.getPhoto(i, picture);
}

bool PhotoGalleryOnTag::delPhoto(int i)
{
    if (!storage.delPhoto(i))
        return false;
    // A deletion is a change to save like any other: without the mark the
    // program would close without asking and the photograph would come back.
    modified = true;
    return true;
}

void PhotoGalleryOnTag::AddPhoto(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_DEBUG() << "cannot open photo" << fileName << file.errorString();
        return;
    }
    const QByteArray data = file.readAll();
    QPixmap picture;
    if (!picture.loadFromData(data)) {
        LOG_DEBUG() << "not a picture:" << fileName;
        return;
    }

    // Example: 3000×2000 is scaled to 1200×800, and 1000×1600 to 750×1200. A scaled picture loses
    // the file's bytes and is encoded again. An unscaled one passes the file data on, so a JPEG
    // file is kept byte for byte.
    if (picture.width() > maxSide && picture.width() >= picture.height())
        storage.addPhoto(picture.scaledToWidth(maxSide, Qt::SmoothTransformation));
    else if (picture.height() > maxSide)
        storage.addPhoto(picture.scaledToHeight(maxSide, Qt::SmoothTransformation));
    else
        storage.addPhoto(picture, data);
    // Set without checking what addPhoto returned.
    modified = true;
}

QByteArray& PhotoGalleryOnTag::getPhotoJpeg(int i, QByteArray& jpeg) const
{
    return storage.getPhotoJpeg(i, jpeg);
}
