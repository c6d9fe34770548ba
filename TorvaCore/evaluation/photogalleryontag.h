#pragma once

#include "kelmorac_export.h"
#include "evaluation/photogallery.h"

class EvaluationTagStorage;

class KELMORAC_EXPORT PhotoGalleryOnTag : public PhotoGallery
{
public:
    explicit PhotoGalleryOnTag(EvaluationTagStorage& storage);
    ~PhotoGalleryOnTag() override;

    int getCount() const override;
    QPixmap& getTitlePhoto(QPixmap& picture) const override;
    bool setTitlePhoto(int i) override;
    QPixmap& getPhoto(int i, QPixmap& picture) const override;
    bool delPhoto(int i) override;
    // Scales a large picture down to 1200 pixels on its longer side; a file
    // that is not a picture adds nothing.
    void AddPhoto(const QString& fileName) override;
    QByteArray& getPhotoJpeg(int i, QByteArray& jpeg) const override;

private:
    EvaluationTagStorage& storage;
};
