// An approach plug-in for the host's tests, built once per folder with its
// behaviour chosen at compile time. It logs each call it receives, so a test
// reads the order of calls from the log.
#include "app/mainwindow.h"
#include "app/pluginapproach.h"

#include "catalog/download/catalogsource.h"
#include "catalog/catalogupdater.h"
#include "evaluation/torvane.h"
#include "settings/config.h"

#include <fakeapproach.h>

#include <TorvaLog/logger.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#ifndef TEST_PLUGIN_NAME
#error "TEST_PLUGIN_NAME names the plug-in"
#endif

namespace {

const char* const pluginName = TEST_PLUGIN_NAME;

// A catalog source that only reports it ran.
class TestSource : public CatalogSource {
    Q_OBJECT

public:
    explicit TestSource(QObject* parent)
        : CatalogSource(parent)
    {
        setObjectName(QString::fromLatin1(pluginName) + QStringLiteral(" source"));
    }

    void startLoad() override
    {
        LOG_DEBUG() << "test plugin" << pluginName << "source runs";
        QTimer::singleShot(0, this, &CatalogSource::done);
    }
    bool isLoaded() override { return true; }
    bool isLoading() override { return false; }
    bool isUpdateAtStartup() override { return true; }
    QString getTitle() override { return objectName(); }
    QString getIdent() override { return objectName(); }
};

// A settings page that tells what Config holds in memory and in the settings
// store when the options dialog accepts it.
class TestConfigPage : public QDialog {
    Q_OBJECT

public:
    TestConfigPage()
    {
        QLineEdit* setting = new QLineEdit(this);
        setting->setObjectName(QStringLiteral("testSetting"));
        (new QVBoxLayout(this))->addWidget(setting);
    }
    void accept() override
    {
        QString city;
        Config::getInstance().getCity(city);
        const QString stored = QSettings(Config::organizationName(), Config::applicationName())
                                   .value(QStringLiteral("evaluation/City"))
                                   .toString();
        LOG_DEBUG() << "test plugin" << pluginName << "config accept, city" << city << "stored"
                    << stored;
    }
    void reject() override { LOG_DEBUG() << "test plugin" << pluginName << "config reject"; }
};

} // namespace

class TestPlugin : public QObject, public PluginApproachInterface {
    Q_OBJECT
#if TEST_PLUGIN_INTERFACE
    Q_PLUGIN_METADATA(IID KELMORA_IID_PREFIX ".Kelmora.TestPlugin")
    Q_INTERFACES(PluginApproachInterface)
#else
    // Looks like a plug-in to the loader, but its object does not answer the
    // cast to the approach interface.
    Q_PLUGIN_METADATA(IID KELMORA_IID_PREFIX ".Kelmora.NotAnApproach")
#endif

public:
    bool showAbout() override
    {
        return false;
    }

    bool Link(QWidget* page, Torvane* evaluation, MainWindow* mainWindow) override
    {
        // The main window is reached as a plain object, as a plug-in connects
        // to its signals by name.
        LOG_DEBUG() << "test plugin" << pluginName << "Link" << page->objectName()
                    << static_cast<QObject*>(mainWindow)->objectName();
        tv = evaluation;
        tv->registerApproach(static_cast<evaluationapproach_t>(TEST_PLUGIN_APPROACH), approach);
        if (TEST_PLUGIN_WIDGET) {
            widget = new QLabel(QString::fromLatin1(pluginName), page);
            widget->setObjectName(QStringLiteral("testWidget_") + QString::fromLatin1(pluginName));
        }
        if (TEST_PLUGIN_WIDGET)
            configPage = new TestConfigPage();
        return true;
    }

    void Unlink() override
    {
        LOG_DEBUG() << "test plugin" << pluginName << "Unlink";
        tv->unregisterApproach(static_cast<evaluationapproach_t>(TEST_PLUGIN_APPROACH));
        delete widget;
        // Nothing else would free the page at exit.
        delete configPage;
    }

    void useUpdater(CatalogUpdater& updater) override
    {
        LOG_DEBUG() << "test plugin" << pluginName << "useUpdater";
        updater.addCatalogSource(new TestSource(this));
    }

    QWidget* getWidget() override
    {
        LOG_DEBUG() << "test plugin" << pluginName << "getWidget";
        return widget;
    }

    QDialog* getConfigWidget() override
    {
        return configPage;
    }
    void fillInputFields() override
    {
        LOG_DEBUG() << "test plugin" << pluginName << "fill";
    }
    void readInputFields() override
    {
        LOG_DEBUG() << "test plugin" << pluginName << "read";
    }
    bool isModifiedInputFields() override
    {
        return false;
    }
    void makeGraphics() override
    {
        LOG_DEBUG() << "test plugin" << pluginName << "makeGraphics";
    }

private:
    Torvane* tv = nullptr;
    FakeApproach approach { QString::fromLatin1(pluginName), QString::fromLatin1(pluginName) };
    QPointer<QWidget> widget;
    QPointer<QDialog> configPage;
};

#include "testplugin.moc"
