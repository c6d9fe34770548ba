#include "mainwindowfixture.h"

#include "settings/config.h"

#include <catalogfixture.h>
#include <templatesfixture.h>
#include <testca.h>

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
    config.getLastLoadedFiles().clear();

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
    delete window;
    tv.reset();
    storage.reset();
    server.reset();
    dir.reset();
}
