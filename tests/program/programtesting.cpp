/*
 * Shared steps of the program tests. clickCheckBox asks the view's style where it draws a row's
 * check indicator and clicks there; readFile and writeFile wrap QFile; UrlCatcher takes over file
 * URLs for as long as it lives.
 */
#include "programtesting.h"

#include <QFile>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>


namespace ProgramTesting {

void clickCheckBox(QAbstractItemView* view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    // Without HasCheckIndicator the style reports no indicator rectangle.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box
        = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

QByteArray readFile(const QString& fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& fileName, const QByteArray& bytes)
{
    QFile f(fileName);
    // False when the file will not open or when fewer bytes are written than given.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace ProgramTesting

UrlCatcher::UrlCatcher()
{
    // From here on, QDesktopServices::openUrl calls for file URLs go to the open slot instead of
    // the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void UrlCatcher::open(const QUrl& url)
{
    urls << url;
}
