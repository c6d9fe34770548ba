#pragma once

#include <QApplication>

// The program's application object: the last line of defence against an
// exception that escapes an event handler. The record names where it was
// thrown, and the event loops end with the exception's own exit code.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
