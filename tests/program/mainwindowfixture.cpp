/*
 * Builds a main window for the program tests against a stub catalogue server. prepare runs once
 * per program; start then creates the temporary folder and server, adds the template routes,
 * points the Config singleton at both, and builds storage, evaluation and window in that order.
 * The destructor tears them down in reverse, window first, because the window uses the evaluation
 * and the evaluation uses the storage.
 */
#include "mainwindowfixture.h"

#include "settings/config.h"

#include <catalogfixture.h>
#include <templatesfixture.h>
#include <testca.h>
#include <widgettesting.h>

#include <QStackedWidget>
#include <QTest>
#include <QTreeView>

bool MainWindowFixture::prepare(QSslConfiguration& previousTls, QString& error)
{
    CatalogFixture::fresh();
    MainWindow::setPluginFolder(QStringLiteral("/nonexistent"));
    return TemplatesFixture::prepareClient(previousTls, error);
}

bool MainWindowFixture::start(const QStringList& templates, const QByteArray& body)
{
    dir = std::make_unique<QTemporaryDir>();
    server = std::make_unique<StubServer>(TestCa::shared());
    // Returns false before anything is built, which leaves window null.
    if (!dir->isValid() || !server->start())
        return false;
    TemplatesFixture::addList(*server, templates);
    for (const QString& name : templates)
        TemplatesFixture::addTemplate(*server, name, body);
    server->addRoute(QStringLiteral("/cgi-bin/getMetaTags.cgi"), StubReply::ok(""));
    Config& config = Config::getInstance();
    config.setCatalogServer(QStringLiteral("127.0.0.1:%1").arg(server->serverPort()));
    config.setEvaluationDir(path(QStringLiteral("evaluations")));
    config.setDocumentDir(path(QStringLiteral("documents")));
    // Config is a process-wide singleton, so files recorded by an earlier fixture would otherwise
    // still be listed.
    config.getLastLoadedFiles().clear();
    // A busy machine runs the TLS handshakes of the sanitized build slowly.
    config.setNetworkTimeout(120);

    storage = std::make_unique<EvaluationTagStorage>();
    tv = std::make_unique<Torvane>(*storage);
    window = new MainWindow;
    tv->clear();
    window->readSettings();
    window->useTorvane(*tv);
    window->blank();
    return true;
}

MainWindowFixture::~MainWindowFixture()
{
    // window is a raw pointer that this fixture owns; deleting it before tv and storage keeps it
    // from outliving them.
    delete window;
    tv.reset();
    storage.reset();
    server.reset();
    dir.reset();
}

QString MainWindowFixture::openPage(int group, int row) const
{
    if (!window->isActiveWindow() && !WidgetTesting::showActive(*window))
        return QString();
    QTreeView* tree = child<QTreeView>("treeView");
    // Finds the group as a top-level row and the entry as its child; the group is expanded so that
    // visualRect gives a rectangle that can be clicked.
    const QModelIndex index = tree->model()->index(row, 0, tree->model()->index(group, 0));
    tree->expand(index.parent());
    tree->scrollTo(index);
    QTest::mouseClick(
        tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(index).center());
    return child<QStackedWidget>("stackedWidget")->currentWidget()->objectName();
}
