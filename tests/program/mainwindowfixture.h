#pragma once

#include "app/mainwindow.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include <stubserver.h>

#include <QSslConfiguration>
#include <QTemporaryDir>

#include <memory>

// A main window as start-up makes it, over an evaluation of its own, with
// the stand-in catalogue server in place of the maker's (templates list and
// meta tags), the evaluations folder in a temporary folder and no plug-ins.
struct MainWindowFixture {
    // Once per test program: per-user folders in test mode, a new catalog
    // database and the client's credentials for the stand-in.
    static bool prepare(QSslConfiguration& previousTls, QString& error);

    // Starts the server with the given templates, each with its body, then
    // builds the window: settings read, evaluation taken up, a new evaluation.
    bool start(const QStringList& templates = {}, const QByteArray& body = {});
    ~MainWindowFixture();

    QString path(const QString& name) const { return dir->filePath(name); }
    // Clicks the navigator's entry `row` under `group` as a person does,
    // activating the window first (the offscreen platform leaves none active
    // once a message box has gone); the object name of the page then shown.
    QString openPage(int group, int row) const;
    template <class T> T* child(const char* name) const
    {
        return window->findChild<T*>(QLatin1String(name));
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<StubServer> server;
    std::unique_ptr<EvaluationTagStorage> storage;
    std::unique_ptr<Torvane> tv;
    MainWindow* window = nullptr;
};
