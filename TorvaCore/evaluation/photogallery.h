#pragma once

#include "kelmorac_export.h"

class QByteArray;
class QPixmap;
class QString;

// The photographs of the vehicle, numbered from 0; photograph 0 is the title
// photograph of the reports.
class KELMORAC_EXPORT PhotoGallery
{
public:
    PhotoGallery();
    virtual ~PhotoGallery();

    virtual int getCount() const = 0;
    virtual QPixmap& getTitlePhoto(QPixmap& picture) const = 0;
    virtual bool setTitlePhoto(int i) = 0;
    virtual QPixmap& getPhoto(int i, QPixmap& picture) const = 0;
    virtual bool delPhoto(int i) = 0;
    virtual void AddPhoto(const QString& fileName) = 0;
    // The JPEG data photograph i is saved with; empty for a missing one.
    virtual QByteArray& getPhotoJpeg(int i, QByteArray& jpeg) const = 0;

    bool isModified() const;
    void setModified(bool val);

protected:
    bool modified;
};
