#pragma once

#include "kelmoraw_export.h"

#include <QLabel>
#include <QPixmap>

// A picture label that shows its picture scaled to its size, keeping the
// aspect ratio, and rescales it when it is resized.
class KELMORAW_EXPORT QLabelFixAspect : public QLabel {
    Q_OBJECT

public:
    explicit QLabelFixAspect(
        const QString& text, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    explicit QLabelFixAspect(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    // Keeps the full-size picture and shows it scaled to the label.
    void setPixmapFullsized(const QPixmap& image);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void resizePixmap();

    QPixmap img;
};
