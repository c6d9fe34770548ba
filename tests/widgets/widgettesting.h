#pragma once

#include <QImage>
#include <QLineEdit>
#include <QPair>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// Shared steps of the widget tests.
namespace WidgetTesting {

// Shows the window and waits until it is exposed and active, so focus and
// keys reach it; false when that does not happen.
bool showActive(QWidget& window);
// Object names of the next `count` focus widgets met while pressing Tab from
// the current focus widget, the start included.
QStringList tabChain(int count);
// Object names of the focus widgets met while pressing Tab from `first` until
// `last` has the focus, and, reversed, of those met while pressing Shift+Tab
// from there back to `first`: equal when Shift+Tab retraces the Tab chain.
// Each walk gives up after `limit` widgets.
QPair<QStringList, QStringList> tabAndBack(QWidget* first, QWidget* last, int limit = 80);
// The object name of the application's focus widget, empty when none.
QString focusName();
// The number of distinct colours in a picture: a drawing has many, a blank
// placeholder one or two; 0 for a null picture.
int colourCount(const QImage& picture);
// Focuses the field and types the text key by key as a keyboard sends it
// (Cyrillic and no-break spaces too), or pastes it whole with Ctrl+V.
void enterText(QWidget* field, const QString& text, bool paste = false);

// A widget under test in a window of its own, between two buttons that take
// the focus before and after it.
template <class Widget> struct Hosted {
    QWidget window;
    QPushButton* before;
    Widget* widget;
    QPushButton* after;

    Hosted()
    {
        QVBoxLayout* layout = new QVBoxLayout(&window);
        before = new QPushButton(QStringLiteral("before"), &window);
        before->setObjectName(QStringLiteral("before"));
        widget = new Widget(&window);
        after = new QPushButton(QStringLiteral("after"), &window);
        after->setObjectName(QStringLiteral("after"));
        layout->addWidget(before);
        layout->addWidget(widget);
        layout->addWidget(after);
    }
    QLineEdit* edit(const char* name) { return window.findChild<QLineEdit*>(QLatin1String(name)); }
    // Focuses the line edit and types the text.
    void type(const char* name, const QString& text)
    {
        QLineEdit* line = edit(name);
        line->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(line, text);
    }
    // Focuses the line edit, types the text (if any) and leaves with Tab.
    void visit(const char* name, const QString& text = QString())
    {
        type(name, text);
        QTest::keyClick(edit(name), Qt::Key_Tab);
    }
    // The focus widget's name after the widget takes the focus from `before`.
    QString handOff()
    {
        before->setFocus(Qt::MouseFocusReason);
        widget->setFocus(Qt::TabFocusReason);
        return focusName();
    }
};

} // namespace WidgetTesting
