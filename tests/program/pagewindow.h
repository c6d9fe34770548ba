#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "app/mainwindow.h"

class EvaluationTagStorage;
class Torvane;
class QWidget;

// A main window over an evaluation of its own, as start-up leaves it, with
// the steps the page tests repeat: fill, read, save, reopen and the saved
// tags. Building a main window takes seconds under the sanitizers, so a test
// program keeps one and starts each case on a new evaluation (startNew).
class PageWindow
{
public:
    // `before` runs on the evaluation before the window takes it up, as a
    // plug-in's Link would (registering approaches).
    explicit PageWindow(const std::function<void(Torvane&)>& before = nullptr);
    ~PageWindow();

    MainWindow& window() const { return *main; }
    Torvane& evaluation() const { return *tv; }
    template <class T> T* find(const char* name) const;
    QWidget* widget(const char* name) const;

    // Brings the page to the front of the page stack.
    void show(const char* page) const;
    // Runs a private slot of the window without arguments; false when it has none.
    bool invoke(const char* slot) const;
    bool isModified() const;
    // A new evaluation on the pages, as the New command leaves them (without
    // its save prompt): what a step left open is closed and the focus goes to
    // the navigator first, so edits left in a field finish on the old
    // evaluation.
    void startNew() const;
    void fill() const;
    void read() const;
    // Reads the pages back and writes the evaluation file; its path.
    QString save(const QString& name = QStringLiteral("page.kmd"));
    // Opens the file as the Load command does and fills the pages.
    void reopen(const QString& file) const;
    // The "name=value" lines of the file's tag list, as a map.
    static QMap<QString, QString> tags(const QString& file);

private:
    QTemporaryDir dir;
    std::unique_ptr<EvaluationTagStorage> store;
    std::unique_ptr<Torvane> tv;
    std::unique_ptr<MainWindow> main;
};

template <class T> T* PageWindow::find(const char* name) const
{
    T* found = main->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no widget %s", name);
    return found;
}
