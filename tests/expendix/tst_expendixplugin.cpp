#include "../cost/costtestsupport.h"
#include "expendixconfig.h"
#include "app/mainwindow.h"
#include "app/pluginapproach.h"

#include "catalog/download/catalogsource.h"
#include "catalog/catalogupdater.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QPushButton>
#include <QToolBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPluginLoader>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

using namespace CostTest;

namespace {

QString pluginFile()
{
    return MainWindow::pluginFolder() + QStringLiteral("/libexpendix.so");
}

QStringList labels(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList found;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        found << index.data().toString() << labels(model, index);
    }
    return found;
}

} // namespace

// The plug-in file as the program loads it: through the plug-in loader and
// through the main window's host.
class TestExpendixPlugin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void declaresItself();
    void unlinkedDoesNothing();
    void hostLinksThePlugin();
    void sourceDoneReloadsBeforeRefill();
    void unlinkLeavesSettingsPage();
    void optionsDialogFreesSettingsPage();
    void exitFreesWidgets();

private:
    QObject* root = nullptr;
    PluginApproachInterface* plugin = nullptr;
    EvaluationTagStorage store;
    Torvane tv { store };
    MainWindow* window = nullptr;
};

void TestExpendixPlugin::initTestCase()
{
    CatalogFixture::fresh();
    QVERIFY(loadVehicleCatalog());
    QVERIFY(ChiltonCatalogSource::createTables());
    QVERIFY(importMarketCost(CostApproachFixture::marketCostXml()));
    QPluginLoader loader(pluginFile());
    root = loader.instance();
    QVERIFY2(root, qPrintable(loader.errorString()));
    plugin = qobject_cast<PluginApproachInterface*>(root);
    QVERIFY(plugin);
}

void TestExpendixPlugin::declaresItself()
{
    QPluginLoader loader(pluginFile());
    const QJsonObject meta = loader.metaData();
    QCOMPARE(meta.value(QStringLiteral("IID")).toString(), QStringLiteral("ru.kelmora.Kelmora.Expendix"));
    QCOMPARE(meta.value(QStringLiteral("className")).toString(), QStringLiteral("Expendix"));
    QVERIFY(meta.value(QStringLiteral("MetaData")).toObject().isEmpty());
    for (const char* name : { "Expendix", "PluginApproachInterface", PluginApproachInterface_iid })
        QVERIFY2(root->qt_metacast(name), name);
    QCOMPARE(loader.instance(), root);
    QCOMPARE(QPluginLoader(pluginFile()).instance(), root);
}

void TestExpendixPlugin::unlinkedDoesNothing()
{
    QVERIFY(!plugin->getWidget());
    QVERIFY(!plugin->getConfigWidget());
    QVERIFY(!plugin->isModifiedInputFields());
    plugin->fillInputFields();
    plugin->readInputFields();
    plugin->makeGraphics();
    const int windows = QApplication::topLevelWidgets().size();
    QVERIFY(!plugin->showAbout());
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
}

// The host registers the cost approach and its two sources, puts the widget
// on the cost page and shows the navigator's node.
void TestExpendixPlugin::hostLinksThePlugin()
{
    window = new MainWindow();
    window->useTorvane(tv);
    QVERIFY(window->isApproach(EXPENDIX));
    QVERIFY(tv.isApproach(EXPENDIX));
    QWidget* page = window->findChild<QWidget*>(QStringLiteral("pageExpendix"));
    QVERIFY(page);
    QWidget* widget = page->findChild<QWidget*>(QStringLiteral("ExpendixWidget"));
    QVERIFY(widget);
    QCOMPARE(plugin->getWidget(), widget);
    QVERIFY(plugin->getConfigWidget());
    QVERIFY(!plugin->getConfigWidget()->parent());
    QTreeView* tree = window->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(labels(*tree->model()).contains(QStringLiteral("Cost approach")));

    QStringList sources;
    for (CatalogSource* source : root->findChildren<CatalogSource*>())
        sources << source->getIdent();
    QCOMPARE(sources, QStringList({ "marketcost", "chilton" }));
    QLabel message;
    CatalogUpdater* updater = window->findChild<CatalogUpdater*>();
    QVERIFY(updater);
    updater->useLabel(&message);
    updater->startCheckingUpdateNeeds();
    // The program's three sources, these two and the comparative plug-in's
    // one, which loads beside this one.
    QVERIFY2(message.text().contains(QStringLiteral("всего 6")), qPrintable(message.text()));
    updater->useLabel(nullptr);

    // The vehicle page's signal reaches the widget by name: the minimum
    // tread follows the new type.
    tv.getVehicle().setType(1);
    plugin->fillInputFields();
    QLineEdit* tread = widget->findChild<QLineEdit*>(QStringLiteral("tireTreadMin"));
    QCOMPARE(tread->text(), QStringLiteral("1,6"));
    tv.getVehicle().setType(2);
    QVERIFY(QMetaObject::invokeMethod(window, "vehicleType_changed", Q_ARG(int, 2)));
    QCOMPARE(tread->text(), QStringLiteral("1"));
    QVERIFY(!plugin->isModifiedInputFields());
}

// A finished Chilton download reloads the plug-in's catalog first, so the
// widget's refill lists the new kinds.
void TestExpendixPlugin::sourceDoneReloadsBeforeRefill()
{
    QVERIFY(window);
    QComboBox* kinds = plugin->getWidget()->findChild<QComboBox*>(QStringLiteral("chiltonVehicleType"));
    QCOMPARE(kinds->count(), 0);
    QVERIFY(importChilton(CostApproachFixture::chiltonXml()));
    QCOMPARE(kinds->count(), 0);
    CatalogSource* chilton = nullptr;
    for (CatalogSource* source : root->findChildren<CatalogSource*>())
        if (source->getIdent() == QLatin1String("chilton"))
            chilton = source;
    QVERIFY(chilton);
    QVERIFY(QMetaObject::invokeMethod(chilton, "done"));
    QCOMPARE(kinds->count(), 2);
}

// The main window unlinks the plug-in when it goes: the approach leaves the
// evaluation, the widget goes with the page, the settings page stays.
void TestExpendixPlugin::unlinkLeavesSettingsPage()
{
    QVERIFY(window);
    delete window;
    window = nullptr;
    QVERIFY(!tv.isApproach(EXPENDIX));
    QVERIFY(!plugin->getWidget());
    QVERIFY(!plugin->isModifiedInputFields());
    QVERIFY(plugin->getConfigWidget());
}

// The options dialog takes the settings page into its own page: Save
// before the page was opened keeps the stored settings, Save after a choice
// stores it; the dialog deletes the page with itself, the plug-in neither
// hands it out nor deletes it again, and a new link makes a new one.
void TestExpendixPlugin::optionsDialogFreesSettingsPage()
{
    Real kdor(1.2);
    ExpendixConfig::getInstance().set_K_dor(kdor);
    window = new MainWindow();
    window->useTorvane(tv);
    QPointer<QDialog> settings = plugin->getConfigWidget();
    window->findChild<QAction*>(QStringLiteral("actionOptions"))->trigger();
    QDialog* options = window->findChild<QDialog*>(QStringLiteral("PropertiesWindow"));
    QVERIFY(options);
    QVERIFY(options->isAncestorOf(settings));
    QPushButton* save = options->findChild<QPushButton*>(QStringLiteral("buttonSave"));
    save->click();
    Real value;
    QCOMPARE(ExpendixConfig::getInstance().get_K_dor(value).getVal(), 1.2);

    window->findChild<QAction*>(QStringLiteral("actionOptions"))->trigger();
    options->findChild<QToolBox*>(QStringLiteral("toolBox"))
        ->setCurrentWidget(options->findChild<QWidget*>(QStringLiteral("pageExpendix")));
    QVERIFY(settings->isVisible());
    QComboBox* roads = settings->findChild<QComboBox*>(QStringLiteral("K_dor"));
    QCOMPARE(roads->currentText(), QStringLiteral("5 категория (1,20)"));
    roads->setCurrentText(QStringLiteral("4 категория (1,12)"));
    save->click();
    QCOMPARE(ExpendixConfig::getInstance().get_K_dor(value).getVal(), 1.12);

    delete window;
    QVERIFY(!settings);
    QVERIFY(!plugin->getConfigWidget());

    window = new MainWindow();
    window->useTorvane(tv);
    QVERIFY(plugin->getWidget());
    QVERIFY(plugin->getConfigWidget());
    QVERIFY(tv.isApproach(EXPENDIX));
}

// Quitting the application frees the plug-in's widgets while the
// application object exists; the main window's unlink afterwards finds
// nothing left to delete.
void TestExpendixPlugin::exitFreesWidgets()
{
    QVERIFY(window);
    QPointer<QWidget> widget = plugin->getWidget();
    QPointer<QDialog> settings = plugin->getConfigWidget();
    QVERIFY(widget);
    QVERIFY(settings);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    qApp->exec();
    QVERIFY(!widget);
    QVERIFY(!settings);
    QVERIFY(!plugin->getWidget());
    QVERIFY(!plugin->getConfigWidget());
    delete window;
    window = nullptr;
    QVERIFY(!tv.isApproach(EXPENDIX));
}

QTEST_MAIN(TestExpendixPlugin)
#include "tst_expendixplugin.moc"
