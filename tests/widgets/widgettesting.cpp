#include "widgettesting.h"

#include <QApplication>
#include <QClipboard>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace WidgetTesting {

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window);
}

int colourCount(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            colours.insert(argb.pixel(x, y));
    return colours.size();
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void enterText(QWidget* field, const QString& text, bool paste)
{
    field->setFocus(Qt::MouseFocusReason);
    if (paste) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QStringList tabChain(int count)
{
    QStringList names { focusName() };
    // A date field takes Tab to its next section first: a few presses more
    // than fields, each field counted once.
    for (int presses = 0; names.size() <= count && presses < 4 * count; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        QTest::keyClick(focus, Qt::Key_Tab);
        if (focusName() != names.last())
            names << focusName();
    }
    return names;
}

namespace {

    // The names met while pressing the key from the current focus widget
    // until `last` has the focus, both included.
    QStringList walk(QWidget* last, Qt::Key key, Qt::KeyboardModifiers modifiers, int limit)
    {
        QStringList names { focusName() };
        // A date field takes the key to its next section first.
        for (int presses = 0;
             QApplication::focusWidget() != last && names.size() <= limit && presses < 4 * limit;
             ++presses) {
            QWidget* focus = QApplication::focusWidget();
            if (!focus)
                break;
            QTest::keyClick(focus, key, modifiers);
            if (focusName() != names.last())
                names << focusName();
        }
        return names;
    }

} // namespace

QPair<QStringList, QStringList> tabAndBack(QWidget* first, QWidget* last, int limit)
{
    first->setFocus(Qt::MouseFocusReason);
    const QStringList forward = walk(last, Qt::Key_Tab, Qt::NoModifier, limit);
    QStringList back = walk(first, Qt::Key_Backtab, Qt::ShiftModifier, limit);
    std::reverse(back.begin(), back.end());
    return { forward, back };
}

} // namespace WidgetTesting
