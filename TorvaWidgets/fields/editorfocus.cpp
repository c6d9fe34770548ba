#include "fields/editorfocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace EditorFocus {

namespace {

    // Whether Tab and Shift+Tab stop at the widget, as the toolkit decides.
    bool takesTab(const QWidget& widget)
    {
        return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget.isEnabled()
            && widget.isVisible() && !widget.focusProxy();
    }

    // The last of the editor's own widgets, which follow it in the focus
    // chain, that Tab stops at; none when it has no such widget.
    QWidget* lastField(QWidget& editor)
    {
        QWidget* last = nullptr;
        for (QWidget* next = editor.nextInFocusChain();
             next != &editor && editor.isAncestorOf(next); next = next->nextInFocusChain())
            if (takesTab(*next))
                last = next;
        return last;
    }

    // The stop before the editor in the focus chain; none when there is no
    // other.
    QWidget* stopBefore(QWidget& editor)
    {
        for (QWidget* previous = editor.previousInFocusChain(); previous != &editor;
             previous = previous->previousInFocusChain())
            if (!editor.isAncestorOf(previous) && previous->window() == editor.window()
                && takesTab(*previous))
                return previous;
        return nullptr;
    }

    // Where Shift+Tab that gave the editor the focus goes on, `left` being
    // the widget it came from; none when the editor keeps it.
    QWidget* backwards(QWidget& editor, QWidget& first, const QWidget* left)
    {
        if (!left || !editor.isAncestorOf(left))
            return lastField(editor);
        // Tab stops at the editor itself while its first field is off.
        if (!first.isEnabled() || !first.isVisible())
            return nullptr;
        return stopBefore(editor);
    }

} // namespace

void handOn(QWidget& editor, QWidget& first, const QFocusEvent& event)
{
    if (event.reason() != Qt::BacktabFocusReason) {
        first.setFocus(Qt::OtherFocusReason);
        return;
    }
    // The widget that had the focus comes with the focus change signal,
    // which follows this event.
    auto connection = std::make_shared<QMetaObject::Connection>();
    QPointer<QWidget> field(&first);
    *connection = QObject::connect(qApp, &QApplication::focusChanged, &editor,
        [connection, field, &editor](QWidget* old, QWidget* now) {
            QObject::disconnect(*connection);
            if (now != &editor || QApplication::focusWidget() != &editor || !field)
                return;
            if (QWidget* next = backwards(editor, *field, old))
                next->setFocus(Qt::BacktabFocusReason);
        });
}

} // namespace EditorFocus
