#pragma once

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "app/mainwindow.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

// What the tests of the main window's input pages share: a window over an
// evaluation of its own, input as a person gives it, and the evaluation file
// as it lands on disk.
namespace PageTesting {

// A main window that has taken up an evaluation of its own, without
// plug-ins, and the slots that fill, read and ask the pages under test. Make
// the catalog database fresh first.
struct EvaluationWindow {
    EvaluationTagStorage storage;
    Torvane evaluation { storage };
    MainWindow window;
    const QStringList fills;
    const QStringList reads;
    const QStringList modifieds;

    EvaluationWindow(
        const QStringList& fills, const QStringList& reads, const QStringList& modifieds);

    // Whether any of the pages under test counts as modified.
    bool isModified();
    // A new evaluation on the pages, as New leaves it.
    bool startNew();
    // Reads the pages back, saves the evaluation into the file and gives the
    // file's tags; none when the save failed.
    QMap<QString, QString> save(const QString& fileName);
    // Opens the file and fills the pages from it.
    bool reopen(const QString& fileName);
    // Shows the page of the stack that holds the widget.
    void showPageOf(QWidget* widget);

    template <class Widget> Widget* find(const QString& objectName) const
    {
        return window.findChild<Widget*>(objectName);
    }
    // Runs a slot of the window without arguments; false when it has none
    // of that name.
    bool call(const char* slot);
    // The answer of a slot that returns a bool.
    bool ask(const char* slot);
    // Runs the slots in turn.
    bool callAll(const QStringList& names);
};

// Types the text into the widget as a person does: a line edit, editable
// list or text box is emptied and then typed into (a line feed as Return); a
// date field takes
// the digits from the day on ("05032024"), empties on an empty text. The
// focus then leaves the widget.
void type(QWidget* widget, const QString& text);
// Clicks the widget when the text is empty, else types the text into it.
void enter(QWidget* widget, const QString& text);
// Clicks the button (check box, radio button, push button) with the mouse.
void click(QWidget* widget);
// What the widget shows: the text of a line edit, label or text box, the date
// of a date field as "dd.MM.yyyy" (empty when none), the current text of a
// list, "true" or "false" for a check box or radio button.
QString shown(QWidget* widget);

// The tags of an evaluation file's "tag_list.txt", escapes undone; empty when
// the file has no readable tag list.
QMap<QString, QString> savedTags(const QString& fileName);
// The entries of an evaluation file in the order they were written.
QStringList savedEntries(const QString& fileName);

} // namespace PageTesting
