#include "pageform.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace PageForm {

QVBoxLayout* pageLayout(QWidget* page)
{
    QVBoxLayout* layout = qobject_cast<QVBoxLayout*>(page->layout());
    if (!layout)
        layout = new QVBoxLayout(page);
    return layout;
}

QLabel* title(QWidget* parent, const QString& objectName, const QString& text)
{
    QLabel* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setPointSize(14);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QFrame* line(QWidget* parent, const QString& objectName)
{
    QFrame* frame = new QFrame(parent);
    frame->setObjectName(objectName);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

QString keyInputStyle()
{
    return QStringLiteral("background-color: rgb(255, 224, 190);");
}

QLabel* label(QWidget* parent, const QString& objectName, const QString& text, QWidget* buddy)
{
    QLabel* field = new QLabel(text, parent);
    field->setObjectName(objectName);
    if (buddy)
        field->setBuddy(buddy);
    return field;
}

} // namespace PageForm
