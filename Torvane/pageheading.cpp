/*
 * Builds the same page heading from separate calls. addTitle appends an empty 14-point bold label
 * whose text the caller sets later, and addLine appends a sunken horizontal rule. layoutOf returns
 * the page's vertical layout, or makes one when there is none.
 */
#include "pageheading.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace PageHeading {

QLabel* addTitle(QWidget* page, QVBoxLayout* layout, const char* labelName)
{
    QLabel* title = new QLabel(page);
    title->setObjectName(QLatin1String(labelName));
    // A default QFont with only the size and weight set; the label's other font attributes stay as
    // inherited.
    QFont font;
    font.setPointSize(14);
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);
    return title;
}

QFrame* addLine(QWidget* page, QVBoxLayout* layout, const char* lineName)
{
    QFrame* line = new QFrame(page);
    line->setObjectName(QLatin1String(lineName));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    return line;
}

QVBoxLayout* layoutOf(QWidget* page)
{
    QVBoxLayout* layout = qobject_cast<QVBoxLayout*>(page->layout());
    return layout ? layout : new QVBoxLayout(page);
}

} // namespace PageHeading
