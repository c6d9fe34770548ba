/*
 * Builds the common scaffolding of input pages. scrolled wraps a page in a frameless scroll area
 * and returns its content layout, layout finds that layout again later, title and line append the
 * heading, and tabOrder chains the fields. The scroll area and its content are named after the
 * page's object name, so that name must be set before scrolled and must stay the same for layout
 * to find them.
 */
#include "pages/pageform.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace PageForm {

namespace {

    QString scrollName(const QWidget* page)
    {
        // A page named "vehiclePage" gives "vehiclePageScroll", and its content
        // "vehiclePageScrollContents".
        return page->objectName() + QStringLiteral("Scroll");
    }

    // The last of the field's own widgets in the focus chain, which follow
    // it there; the field itself when it has none.
    QWidget* lastInChain(QWidget* field)
    {
        QWidget* last = field;
        // The walk stops when the chain wraps back to the field or leaves its descendants.
        for (QWidget* next = field->nextInFocusChain(); next != field && field->isAncestorOf(next);
             next = next->nextInFocusChain())
            last = next;
        return last;
    }

} // namespace

QVBoxLayout* scrolled(QWidget* page)
{
    QVBoxLayout* frame = new QVBoxLayout(page);
    // With no margins, the scroll area fills the page.
    frame->setContentsMargins(0, 0, 0, 0);
    QScrollArea* area = new QScrollArea(page);
    area->setObjectName(scrollName(page));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The content needs no parent because the scroll area takes it over in setWidget.
    QWidget* content = new QWidget();
    content->setObjectName(scrollName(page) + QStringLiteral("Contents"));
    QVBoxLayout* layout = new QVBoxLayout(content);
    area->setWidget(content);
    frame->addWidget(area);
    return layout;
}

QVBoxLayout* layout(QWidget* page)
{
    // Only a direct child of the page counts.
    QScrollArea* area = page->findChild<QScrollArea*>(scrollName(page), Qt::FindDirectChildrenOnly);
    if (area && area->widget())
        return qobject_cast<QVBoxLayout*>(area->widget()->layout());
    if (QVBoxLayout* given = qobject_cast<QVBoxLayout*>(page->layout()))
        return given;
    return new QVBoxLayout(page);
}

QLabel* title(QWidget* page, QVBoxLayout* layout, const char* objectName, const QString& text)
{
    QLabel* label = new QLabel(text, page);
    label->setObjectName(QLatin1String(objectName));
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

void tabOrder(std::initializer_list<QWidget*> fields)
{
    QWidget* previous = nullptr;
    for (QWidget* field : fields) {
        // Linking from the previous field's last inner widget keeps a composite editor's own
        // order: for fields a and b, where a holds a1 then a2, the link goes from a2 to b.
        if (previous)
            QWidget::setTabOrder(lastInChain(previous), field);
        previous = field;
    }
}

} // namespace PageForm
