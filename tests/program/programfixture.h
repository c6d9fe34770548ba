#pragma once

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "mainwindow.h"

#include <QStringList>

#include <memory>

// The evaluation and a main window that took it up with the test plug-ins of
// one folder ("both", "costonly", "nowidget", "nointerface"; any other name
// stands for a folder without plug-ins).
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
