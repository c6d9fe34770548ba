/*
 * Watches every object in the application through an event filter installed while the answerer
 * lives. When a top-level window whose class inherits the given name is shown, it records the
 * window's text and title. It then queues the answer to run later, so the answer runs from the
 * event loop after the show returns, including the window's own modal loop.
 */
#include "popupanswerer.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

PopupAnswerer::PopupAnswerer(const char* className, Answer answer)
    : className(className)
    , answer(std::move(answer))
{
    qApp->installEventFilter(this);
}

PopupAnswerer::~PopupAnswerer()
{
    qApp->removeEventFilter(this);
}

bool PopupAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        QWidget* window = static_cast<QWidget*>(watched);
        // inherits() checks the Qt meta-object class name, so subclasses of the named class match
        // as well.
        if (window->isWindow() && window->inherits(className)) {
            const QMessageBox* box = qobject_cast<const QMessageBox*>(window);
            texts << (box ? box->text() : window->windowTitle());
            titles << window->windowTitle();
            // The window may be destroyed before the queued call runs; the guard turns null in
            // that case and the call does nothing.
            QPointer<QWidget> guard(window);
            // With this as the context object, Qt drops the queued call if the answerer is
            // destroyed first.
            QMetaObject::invokeMethod(
                this,
                [this, guard]() {
                    if (!guard)
                        return;
                    if (answer)
                        answer(guard);
                    else
                        guard->close();
                },
                Qt::QueuedConnection);
        }
    }
    // The event is passed on and never consumed, so the window still shows normally.
    return QObject::eventFilter(watched, event);
}
