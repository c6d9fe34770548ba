/*
 * Builds the opening parts of an input page. It finds or makes the page's vertical layout, then
 * adds a 14-point bold title label and a sunken horizontal rule under it. Each part is named and
 * appended to the given layout in the order the calls are made.
 */
#include "pageform.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace PageForm {

QVBoxLayout* layout(QWidget* page)
{
    // A vertical layout the page already has is reused, so several calls add to one column.
    if (QVBoxLayout* given = qobject_cast<QVBoxLayout*>(page->layout()))
        return given;
    return new QVBoxLayout(page);
}

QLabel* title(QWidget* page, QVBoxLayout* layout, const char* objectName, const QString& text)
{
    QLabel* label = new QLabel(text, page);
    label->setObjectName(QLatin1String(objectName));
    // The font starts from the label's own font, so only the size and weight change.
    QFont font = label->font();
    font.setPointSize(14);
    font.setBold(true);
    label->setFont(font);
    layout->addWidget(label);
    return label;
}

QFrame* line(QWidget* page, QVBoxLayout* layout, const char* objectName)
{
    QFrame* frame = new QFrame(page);
    frame->setObjectName(QLatin1String(objectName));
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    layout->addWidget(frame);
    return frame;
}

} // namespace PageForm
