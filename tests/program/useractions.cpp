#include "useractions.h"

#include "fields/dateeditwidget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace UserActions {

namespace {

void focus(QWidget* field)
{
    field->clearFocus();
    field->setFocus(Qt::MouseFocusReason);
}

// Key by key; a letter outside ASCII comes as the text of a key that has
// no code, as a Russian keyboard layout sends it.
void keys(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(target, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void selectAllAndType(QWidget* target, const QString& text)
{
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Backspace);
    else
        keys(target, text);
}

} // namespace

void type(QWidget* field, const QString& text)
{
    focus(field);
    if (DateEditWidget* date = qobject_cast<DateEditWidget*>(field)) {
        if (text.isEmpty()) {
            selectAllAndType(date, text);
        } else {
            // The field moves from day to month to year itself.
            date->setSelectedSection(QDateTimeEdit::DaySection);
            keys(date, text);
        }
    } else if (QComboBox* combo = qobject_cast<QComboBox*>(field)) {
        selectAllAndType(combo->lineEdit(), text);
    } else {
        selectAllAndType(field, text);
    }
}

void typeKeys(QWidget* field, const QString& text)
{
    keys(field, text);
}

void enter(QWidget* field, const QString& text)
{
    type(field, text);
    if (!qobject_cast<QPlainTextEdit*>(field))
        QTest::keyClick(field, Qt::Key_Tab);
}

void pick(QWidget* field, const QString& text)
{
    QComboBox* combo = qobject_cast<QComboBox*>(field);
    focus(combo);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < combo->count() && combo->currentText() != text; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

void click(QWidget* field)
{
    // A check box may be wider than its box and text: the space bar ticks it
    // wherever that is.
    if (qobject_cast<QCheckBox*>(field)) {
        focus(field);
        QTest::keyClick(field, Qt::Key_Space);
    } else {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    }
}

void editCell(QAbstractItemView* view, int row, int column, const QString& text)
{
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(view->model()->index(row, column));
    view->scrollTo(view->currentIndex());
    QTest::keyClick(view, Qt::Key_F2);
    // The editor takes the focus once its opening has been processed.
    QWidget* editor = nullptr;
    QTRY_VERIFY((editor = QApplication::focusWidget()) && editor != view);
    selectAllAndType(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the editor's text when it gets back to the loop.
    QCoreApplication::processEvents();
}

} // namespace UserActions
