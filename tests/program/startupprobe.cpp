// The program's start-up with a main window that misbehaves as the first
// argument asks, for the start-up tests to run in a process of its own:
//   quit         closes at once through the event loop
//   throw        a handler throws TorvaException
//   unknown      a handler throws something else
//   modal        a handler throws TorvaException while a message box waits
//   constructor  the window's constructor throws TorvaException
//   early        an event handler throws while the window is being made
//   buttons      logs the texts of Qt's standard buttons and file dialog,
//                then closes
#include "app/mainwindow.h"
#include "app/startup.h"

#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

namespace {

class ThrowingWindow : public MainWindow {
public:
    ThrowingWindow() { throw TorvaException(__FILE__, __LINE__); }
};

class ThrowingObject : public QObject {
public:
    bool event(QEvent*) override { throw TorvaException(__FILE__, __LINE__); }
};

void later(const std::function<void()>& call)
{
    QTimer::singleShot(0, qApp, call);
}

} // namespace

int main(int argc, char* argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    MainWindow::setPluginFolder(QStringLiteral("/nonexistent"));
    return Startup::run(argc, argv, [mode]() -> MainWindow* {
        if (mode == "constructor")
            return new ThrowingWindow();
        if (mode == "throw")
            later([] { throw TorvaException(__FILE__, __LINE__); });
        else if (mode == "unknown")
            later([] { throw std::runtime_error("not a TorvaException"); });
        else if (mode == "buttons") {
            later([] {
                QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel
                    | QDialogButtonBox::Yes | QDialogButtonBox::No);
                QStringList texts;
                for (QDialogButtonBox::StandardButton button : { QDialogButtonBox::Save,
                         QDialogButtonBox::Cancel, QDialogButtonBox::Yes, QDialogButtonBox::No })
                    texts << box.button(button)->text();
                LOG_DEBUG() << "standard buttons:" << texts.join(QStringLiteral(", "));
                QFileDialog dialog;
                dialog.setOption(QFileDialog::DontUseNativeDialog);
                dialog.setAcceptMode(QFileDialog::AcceptSave);
                LOG_DEBUG() << "file dialog:"
                            << QStringList { dialog.labelText(QFileDialog::LookIn),
                                   dialog.labelText(QFileDialog::FileName),
                                   dialog.labelText(QFileDialog::FileType),
                                   dialog.labelText(QFileDialog::Accept) }
                                   .join(QStringLiteral(", "));
                QCoreApplication::quit();
            });
        } else if (mode == "modal") {
            later([] {
                QMessageBox box;
                later([] { throw TorvaException(__FILE__, __LINE__); });
                box.exec();
            });
        } else {
            if (mode == "early") {
                ThrowingObject object;
                QEvent event(QEvent::User);
                QCoreApplication::sendEvent(&object, &event);
            }
            later([] { QCoreApplication::quit(); });
        }
        return new MainWindow();
    });
}
