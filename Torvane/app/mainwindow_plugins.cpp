/*
 * Loads the two approach plug-ins from the plug-in folder and links each onto its page. The linked
 * ones are kept in approachPlugins, keyed by approach, and isApproach and getApproach are how the
 * rest of the window reaches them. A static override lets the folder be changed, and the plug-ins'
 * translations are installed before loading. A plug-in that fails to load, does not implement the
 * interface or gives no widget stays out of the map.
 */
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "app/pluginapproach.h"

#include "pages/pagefit.h"

#include "base/torvaexception.h"

#include <TorvaLog/logger.h>

#include <QCoreApplication>
#include <QDir>
#include <QLayout>
#include <QPluginLoader>
#include <QTranslator>

namespace {

QString& pluginFolderOverride()
{
    // The function-local static starts empty, and empty means the default folder.
    static QString folder;
    return folder;
}

// The platform's file name of a plug-in library.
QString pluginFileName(const QString& name)
{
#if defined(Q_OS_WIN)
    return name + QStringLiteral(".dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("lib") + name + QStringLiteral(".dylib");
#else
    return QStringLiteral("lib") + name + QStringLiteral(".so");
#endif
}

} // namespace

QString MainWindow::pluginFolder()
{
    if (!pluginFolderOverride().isEmpty())
        return pluginFolderOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
}

void MainWindow::setPluginFolder(const QString& folder)
{
    pluginFolderOverride() = folder;
}

void MainWindow::loadPlugins()
{
    // Translations and plug-ins come by absolute path from beside the
    // program, never through the library path or the working folder.
    const QString translations = QCoreApplication::applicationDirPath();
    for (const QString& name : { QStringLiteral("Analogix_ru"), QStringLiteral("Expendix_ru") }) {
        QTranslator* translator = new QTranslator(this);
        // A missing translation is skipped without a message.
        if (translator->load(name, translations))
            QCoreApplication::installTranslator(translator);
    }

    // A repeated call unlinks the current plug-ins before linking again.
    unloadPlugins();
    tryLoadPlugin(ANALOGIXARE, QStringLiteral("analogix"), ui->pageAnalogix);
    tryLoadPlugin(EXPENDIX, QStringLiteral("expendix"), ui->pageExpendix);
    show();
}

void MainWindow::tryLoadPlugin(evaluationapproach_t approach, const QString& name, QWidget* page)
{
    const QString file = QDir(pluginFolder()).absoluteFilePath(pluginFileName(name));
    QPluginLoader loader(file);
    QObject* root = loader.instance();
    // The entry goes before the attempt, so a failed reload leaves no old plug-in registered.
    approachPlugins.remove(approach);
    if (!root) {
        LOG_DEBUG() << "pluginLoader error: " << loader.errorString();
        return;
    }
    PluginApproachInterface* plugin = qobject_cast<PluginApproachInterface*>(root);
    if (!plugin)
        return;
    // Link comes first because useUpdater relies on it.
    plugin->Link(page, torvane, this);
    plugin->useUpdater(*catalogUpdater);
    QWidget* widget = plugin->getWidget();
    if (!widget)
        return;
    page->layout()->addWidget(widget);
    PageFit::fit(widget);
    approachPlugins.insert(approach, plugin);
    LOG_DEBUG() << "plugin linked:" << file;
    // The loader goes out of scope without unloading: the library and its
    // root object stay until the process ends.
}

void MainWindow::unloadPlugins()
{
    // Each registered plug-in is unlinked, then the map is emptied.
    for (PluginApproachInterface* plugin : qAsConst(approachPlugins))
        plugin->Unlink();
    approachPlugins.clear();
}

bool MainWindow::isApproach(evaluationapproach_t approach) const
{
    return approachPlugins.contains(approach);
}

PluginApproachInterface& MainWindow::getApproach(evaluationapproach_t approach) const
{
    PluginApproachInterface* plugin = approachPlugins.value(approach, nullptr);
    // A missing approach throws rather than returning null, so callers check isApproach first.
    if (!plugin)
        throw TorvaException(__FILE__, __LINE__);
    return *plugin;
}

void MainWindow::makeGraphics()
{
    // Only the ANALOGIXARE approach renders graphs here.
    if (isApproach(ANALOGIXARE))
        getApproach(ANALOGIXARE).makeGraphics();
}
