#pragma once

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "app/mainwindow.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

// The evaluation and a main window that took it up with the test plug-ins of
// one folder ("both", "costonly", "nowidget", "nointerface"; "cost" holds the
// real cost plug-in alone; any other name stands for a folder without
// plug-ins).
struct ProgramFixture {
    EvaluationTagStorage storage;
    Torvane tv { storage };
    std::unique_ptr<MainWindow> window;

    explicit ProgramFixture(const char* pluginFolder);

    template <class T = QWidget> T* find(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }

    // The labels under the navigator's "Evaluation" group.
    QStringList evaluationNodes() const;
};

// A ProgramFixture that the rows of one data-driven test function share:
// building a main window takes seconds under the sanitizers. Use it only
// where no row looks at what an earlier row changed.
class FunctionProgram {
public:
    // From the test's init(): drops the window of another test function.
    void init();
    // The window of the running test function; its first row builds it.
    ProgramFixture& get(const char* pluginFolder);
    // From the test's cleanup(): a failed row leaves no window behind.
    void cleanup();
    void reset();

private:
    std::unique_ptr<ProgramFixture> program;
    QByteArray function;
};
