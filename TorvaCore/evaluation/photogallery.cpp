/*
 * Holds the gallery's modified flag, which subclasses set on changes.
 */
#include "photogallery.h"

PhotoGallery::PhotoGallery()
    : modified(false)
{
}

PhotoGallery::~PhotoGallery() = default;

bool PhotoGallery::isModified() const
{
    return modified;
}

void PhotoGallery::setModified(bool val)
{
    modified = val;
}
