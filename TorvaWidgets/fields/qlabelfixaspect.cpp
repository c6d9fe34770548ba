/*
 * Keeps the full-size picture in img and shows a copy scaled to the label with its aspect ratio
 * kept. Each resize rescales before the base class handles the event.
 */
#include "fields/qlabelfixaspect.h"

QLabelFixAspect::QLabelFixAspect(const QString& text, QWidget* parent, Qt::WindowFlags f)
    : QLabel(text, parent, f)
{
}

QLabelFixAspect::QLabelFixAspect(QWidget* parent, Qt::WindowFlags f)
    : QLabel(parent, f)
{
}

void QLabelFixAspect::setPixmapFullsized(const QPixmap& image)
{
    img = image;
    // No picture clears the label: there is nothing to scale.
    setPixmap(img.isNull() ? img : img.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

void QLabelFixAspect::resizeEvent(QResizeEvent* event)
{
    resizePixmap();
    QLabel::resizeEvent(event);
}

void QLabelFixAspect::resizePixmap()
{
    const QPixmap shownPixmap = pixmap(Qt::ReturnByValue);
    if (shownPixmap.isNull())
        return;
    // The source is img, unless it is null or detached; in that case the pixmap now shown is
    // scaled.
    const QPixmap& source = img.isNull() || img.isDetached() ? shownPixmap : img;
    const QPixmap scaled = source.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    // Only a changed size is set: a 100x100 picture in a 200x100 label stays 100x100 when the
    // label widens to 300x100.
    if (scaled.size() != shownPixmap.size())
        setPixmap(scaled);
}
