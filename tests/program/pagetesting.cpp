/*
 * Helpers for the page tests. EvaluationWindow drives a main window through its fill, read and
 * modified slots by name; the free functions enter text as key and mouse events; savedTags and
 * savedEntries read a saved evaluation back as a zip archive. A typical test calls startNew, types
 * into fields, saves, compares savedTags, then reopens the file and checks what shown reports.
 */
#include "pagetesting.h"

#include "fields/dateeditwidget.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTest>

namespace PageTesting {

namespace {

    // Undoes the escapes of the backslash, line feed and carriage return.
    QString unescaped(const QString& value)
    {
        QString text;
        for (int i = 0; i < value.size(); ++i) {
            const QChar c = value.at(i);
            // A lone trailing backslash is kept as it is.
            if (c != QLatin1Char('\\') || i + 1 == value.size()) {
                text += c;
                continue;
            }
            const QChar next = value.at(++i);
            if (next == QLatin1Char('n'))
                text += QLatin1Char('\n');
            else if (next == QLatin1Char('r'))
                text += QLatin1Char('\r');
            else if (next == QLatin1Char('\\'))
                text += next;
            else
                text += QString(c) + next;
        }
        return text;
    }

    // Key clicks of any letters: QTest's own take Latin-1 only.
    void typeText(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            if (c == QLatin1Char('\n')) {
                QTest::keyClick(widget, Qt::Key_Return);
                continue;
            }
            // A text event with Key_unknown carries any character, which keyClick with a Latin-1
            // key cannot.
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(
                QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

} // namespace

EvaluationWindow::EvaluationWindow(
    const QStringList& fills, const QStringList& reads, const QStringList& modifieds)
    : fills(fills)
    , reads(reads)
    , modifieds(modifieds)
{
    // No plug-in is found there.
    MainWindow::setPluginFolder(QDir::temp().filePath(QStringLiteral("no-plugins")));
    window.useTorvane(evaluation);
}

bool EvaluationWindow::isModified()
{
    for (const QString& slot : modifieds) {
        // Stops at the first slot that answers true; a slot that is missing counts as false,
        // because ask warns and returns false.
        if (ask(slot.toLatin1().constData()))
            return true;
    }
    return false;
}

bool EvaluationWindow::startNew()
{
    evaluation.clear();
    return callAll(fills);
}

QMap<QString, QString> EvaluationWindow::save(const QString& fileName)
{
    // The pages are read into the evaluation before it is written, so that the file holds what the
    // widgets show.
    if (!callAll(reads) || !evaluation.save(fileName))
        return {};
    return savedTags(fileName);
}

bool EvaluationWindow::reopen(const QString& fileName)
{
    return evaluation.load(fileName) && callAll(fills);
}

void EvaluationWindow::showPageOf(QWidget* widget)
{
    QStackedWidget* stack = find<QStackedWidget>(QStringLiteral("stackedWidget"));
    QWidget* page = widget;
    // Climbs the parents until it reaches the direct child of the stack, which is the page.
    while (page && page->parentWidget() != stack)
        page = page->parentWidget();
    stack->setCurrentWidget(page);
}

bool EvaluationWindow::call(const char* slot)
{
    return QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection);
}

bool EvaluationWindow::ask(const char* slot)
{
    bool answer = false;
    // On a failed invocation, answer keeps its value false.
    if (!QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection, Q_RETURN_ARG(bool, answer)))
        qWarning("no slot %s", slot);
    return answer;
}

bool EvaluationWindow::callAll(const QStringList& names)
{
    for (const QString& slot : names) {
        if (!call(slot.toLatin1().constData()))
            return false;
    }
    return true;
}

void type(QWidget* widget, const QString& text)
{
    // Focus moves only in the active window.
    QWidget* window = widget->window();
    // Focus and key events reach the widget only while its window is active.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the window does not become active: the typing may go nowhere");
    }
    widget->setFocus(Qt::MouseFocusReason);
    if (DateEditWidget* date = qobject_cast<DateEditWidget*>(widget)) {
        // Select-all plus Backspace empties the date field.
        if (text.isEmpty()) {
            QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(date, Qt::Key_Backspace);
        } else {
            // Starting at the day section lets a digit run such as "05032024" fill day, month and
            // year.
            date->setSelectedSection(QDateTimeEdit::DaySection);
            typeText(date, text);
        }
        QTest::keyClick(date, Qt::Key_Return);
    } else if (QComboBox* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
        // The recursive call already clears the focus, so this branch returns to skip the
        // clearFocus below.
        type(combo->lineEdit(), text);
        return;
    } else if (QPlainTextEdit* box = qobject_cast<QPlainTextEdit*>(widget)) {
        // Uses selectAll instead of Ctrl+A, then Delete empties the box before typing.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(box, text);
    } else {
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        typeText(widget, text);
    }
    widget->clearFocus();
}

void enter(QWidget* widget, const QString& text)
{
    if (text.isEmpty())
        click(widget);
    else
        type(widget, text);
}

void click(QWidget* widget)
{
    // Four pixels in from the left at half height is where a check box or radio button draws its
    // indicator.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(4, widget->height() / 2));
}

QString shown(QWidget* widget)
{
    if (const DateEditWidget* date = qobject_cast<DateEditWidget*>(widget)) {
        QDate value;
        return date->getDate(value).toString(QStringLiteral("dd.MM.yyyy"));
    }
    // Only checkable buttons report a state; other buttons fall through to the later checks.
    if (const QAbstractButton* button = qobject_cast<QAbstractButton*>(widget);
        button && button->isCheckable())
        return button->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (const QLineEdit* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    if (const QPlainTextEdit* box = qobject_cast<QPlainTextEdit*>(widget))
        return box->toPlainText();
    if (const QComboBox* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    if (const QLabel* label = qobject_cast<QLabel*>(widget))
        return label->text();
    return QStringLiteral("<unknown widget>");
}

QMap<QString, QString> savedTags(const QString& fileName)
{
    QMap<QString, QString> tags;
    QuaZip zip(fileName);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(QStringLiteral("tag_list.txt")))
        return tags;
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return tags;
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // Skips lines with no '=' or with an empty name, including the empty part after the final
        // line feed; if a name repeats, the last value wins.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            tags.insert(line.left(equals), unescaped(line.mid(equals + 1)));
    }
    return tags;
}

QStringList savedEntries(const QString& fileName)
{
    QuaZip zip(fileName);
    if (!zip.open(QuaZip::mdUnzip))
        return QStringList();
    return zip.getFileNameList();
}

} // namespace PageTesting
