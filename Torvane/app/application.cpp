/*
 * Wraps every event delivery in a try block. A handler's exception is logged and ends the event
 * loops with exit code -2 for a TorvaException or -3 for anything else.
 */
#include "app/application.h"

#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const TorvaException& e) {
        LOG_DEBUG() << "Exception at module=" << e.module() << " line=" << e.line();
        QCoreApplication::exit(-2);
    } catch (...) {
        LOG_DEBUG() << "Unknown exception";
        QCoreApplication::exit(-3);
    }
    // Reached only after a caught exception; the event is reported as not handled.
    return false;
}
