/*
 * Loads the Analogix plug-in library once for the whole run and checks it through the approach
 * interface. The checks cover its metadata, its state before Link, after Link and after Unlink,
 * and that linking and drawing start no web engine. They also check that a catalogue updater gives
 * it a site source that refills the site list, and that its graphs have the report's size.
 * initTestCase loads the library and casts its one instance. init builds a fresh tag store, a
 * Torvane over it and an empty page for each test. cleanup unlinks the plug-in before destroying
 * those, since the plug-in instance outlives every test.
 */
#include "webenginetesting.h"

#include "app/pluginapproach.h"

#include "catalog/catalogupdater.h"
#include "knownsearchsitesource.h"

#include "evaluation/evaluationapproach.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include <catalogfixture.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QLineEdit>

#include <memory>

// The plug-in file as the program loads it: from the plugins folder beside
// the program, cast to the approach interface by its id.
class TestAnalogixPlugin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void metadataAndOneInstance();
    void beforeLink();
    void linkStartsNoWebEngine();
    void linkAndUnlink();
    void sitesFollowDownloads();
    void graphsForTheReport();

private:
    QObject* sourceOf(QObject* plugin);

    // Kept as a member so the library stays loaded and its instance lives across all tests; plugin
    // points into that instance and is not deleted here.
    QPluginLoader loader;
    PluginApproachInterface* plugin = nullptr;
    // The store must outlive the Torvane built over it, which is why cleanup resets them in the
    // reverse of init's order.
    std::unique_ptr<EvaluationTagStorage> store;
    std::unique_ptr<Torvane> tv;
    std::unique_ptr<QWidget> page;
};

void TestAnalogixPlugin::initTestCase()
{
    // Test mode sends standard paths to test locations, so the fresh catalogue does not touch the
    // user's own data.
    QStandardPaths::setTestModeEnabled(true);
    CatalogFixture::fresh();
    // The site table is made before any test, since the source created in sitesFollowDownloads
    // reloads its list from it.
    QVERIFY(KnownSearchSiteSource().createTables());
    loader.setFileName(QCoreApplication::applicationDirPath() + "/plugins/libanalogix.so");
    // On failure the loader's error text is printed, which names the missing file or symbol.
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    plugin = qobject_cast<PluginApproachInterface*>(loader.instance());
    QVERIFY(plugin);
    // The Russian translation must be installed beside the program, not in the plugins folder.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/Analogix_ru.qm"));
}

void TestAnalogixPlugin::init()
{
    store.reset(new EvaluationTagStorage);
    tv.reset(new Torvane(*store));
    page.reset(new QWidget);
    // The layout is parented to the page, so Link finds a page that already has a layout.
    new QVBoxLayout(page.get());
}

void TestAnalogixPlugin::cleanup()
{
    // Runs after tests that never linked too, so every test starts with the plug-in unlinked.
    plugin->Unlink();
    page.reset();
    tv.reset();
    store.reset();
}

QObject* TestAnalogixPlugin::sourceOf(QObject* object)
{
    // The source's class lives in the plug-in: found by its name.
    for (QObject* child : object->children())
        if (QLatin1String(child->metaObject()->className()) == "KnownSearchSiteSource")
            return child;
    // Null when no child matches, as before useUpdater is called.
    return nullptr;
}

void TestAnalogixPlugin::metadataAndOneInstance()
{
    const QJsonObject meta = loader.metaData();
    QCOMPARE(meta.value("IID").toString(), QStringLiteral(KELMORA_IID_PREFIX ".Kelmora.Analogix"));
    QCOMPARE(meta.value("className").toString(), QStringLiteral("Analogix"));
    QCOMPARE(meta.value("debug").toBool(), false);
    QVERIFY(meta.value("MetaData").toObject().isEmpty());
    // Repeated calls to instance return the same object.
    QCOMPARE(loader.instance(), loader.instance());
    // A dynamic cast from the root object gives the same pointer as the qobject_cast in
    // initTestCase.
    QCOMPARE(dynamic_cast<PluginApproachInterface*>(loader.instance()), plugin);
}

void TestAnalogixPlugin::beforeLink()
{
    // Before any Link there is no page and no config widget, and nothing counts as modified.
    QVERIFY(!plugin->getWidget());
    QVERIFY(!plugin->isModifiedInputFields());
    QVERIFY(!plugin->getConfigWidget());
}

// The page linked, filled and shown as the program does at start starts no
// web engine: run as root with the sandbox on, as here, it would end the
// process.
void TestAnalogixPlugin::linkStartsNoWebEngine()
{
    QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    QVERIFY(plugin->Link(page.get(), tv.get(), nullptr));
    plugin->fillInputFields();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    plugin->readInputFields();
    plugin->makeGraphics();
    QCoreApplication::processEvents();
    // Every widget in the application is scanned, and a failure prints the offending widget's
    // object name.
    for (const QWidget* widget : QApplication::allWidgets())
        QVERIFY2(!widget->inherits("QWebEngineView"), qPrintable(widget->objectName()));
    QVERIFY(!webEngineStarted());
}

void TestAnalogixPlugin::linkAndUnlink()
{
    QVERIFY(plugin->Link(page.get(), tv.get(), nullptr));
    QWidget* widget = plugin->getWidget();
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), page.get());
    QCOMPARE(widget->objectName(), QStringLiteral("AnalogixWidget"));
    QVERIFY(!plugin->getConfigWidget());
    // Link also registers the approach with the Torvane.
    QVERIFY(tv->isApproach(ANALOGIXARE));

    plugin->fillInputFields();
    QVERIFY(!plugin->isModifiedInputFields());
    QLineEdit* cost = widget->findChild<QLineEdit*>("analogFullCost");
    cost->setText("700000");
    // setText on a QLineEdit clears its modified flag, so the flag is set by hand to stand for
    // typing.
    cost->setModified(true);
    QVERIFY(plugin->isModifiedInputFields());
    // Reading the fields writes the typed cost into its tag as text.
    plugin->readInputFields();
    QString value;
    QVERIFY(tv->getTag(QString::fromUtf8("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА"), value, NONE));
    QCOMPARE(value, QStringLiteral("700000"));

    // Unlinked: no page, and the evaluation no longer knows the approach.
    plugin->Unlink();
    QVERIFY(!plugin->getWidget());
    QVERIFY(!plugin->isModifiedInputFields());
    QVERIFY(!tv->isApproach(ANALOGIXARE));
    QVERIFY(page->findChildren<QWidget*>(QStringLiteral("AnalogixWidget")).isEmpty());
    QVERIFY(!tv->getTag(QString::fromUtf8("СП_МЕТОД"), value, NONE));
    // A save and reload after Unlink shows that the cost tag is not written to the file either.
    QTemporaryDir dir;
    const QString file = dir.filePath("unlinked.kmd");
    QVERIFY(tv->save(file));
    QVERIFY(tv->load(file));
    QVERIFY(!tv->getTag(QString::fromUtf8("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА"), value, NONE));

    // Linked again the same approach object comes back with its data.
    QVERIFY(plugin->Link(page.get(), tv.get(), nullptr));
    // The method tag, gone after Unlink, is back once linked again.
    QVERIFY(tv->getTag(QString::fromUtf8("СП_МЕТОД"), value, NONE));
}

void TestAnalogixPlugin::sitesFollowDownloads()
{
    // Cross-cast from the interface to the plug-in's QObject so its children can be counted.
    QObject* object = dynamic_cast<QObject*>(plugin);
    QVERIFY(plugin->Link(page.get(), tv.get(), nullptr));
    CatalogUpdater updater;
    const int before = object->children().size();
    plugin->useUpdater(updater);
    // useUpdater adds exactly one child, and it is the last one.
    QCOMPARE(object->children().size(), before + 1);
    QObject* source = object->children().last();
    QCOMPARE(QLatin1String(source->metaObject()->className()), QLatin1String("KnownSearchSiteSource"));

    QComboBox* sites = plugin->getWidget()->findChild<QComboBox*>("knownSiteList");
    // The list starts empty because the catalogue is fresh.
    QCOMPARE(sites->count(), 0);
    QVERIFY(CatalogFixture::execAll({"delete from analogix_site",
                                     "insert into analogix_site values (1,'http://cars.example/')"}));
    // Every end of a download, failed or not, reloads the list.
    QVERIFY(QMetaObject::invokeMethod(source, "done"));
    QCOMPARE(sites->count(), 1);
    QCOMPARE(sites->currentText(), QStringLiteral("http://cars.example/"));
    QVERIFY(sourceOf(object));
}

void TestAnalogixPlugin::graphsForTheReport()
{
    // Both dates are set before Link, so the page reads them when filled.
    store->setTag(QString::fromUtf8("ДАТА_ОЦЕНКИ"), QDate(2020, 1, 1));
    store->setTag(QString::fromUtf8("ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА"), QDate(2020, 1, 1));
    QVERIFY(plugin->Link(page.get(), tv.get(), nullptr));
    plugin->fillInputFields();
    // Five analogs typed into the table.
    QWidget* widget = plugin->getWidget();
    QPushButton* add = widget->findChild<QPushButton*>("buttonAddVehicle");
    QAbstractItemModel* analogs = widget->findChild<QTableView*>("tableAnalog")->model();
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(add, Qt::LeftButton);
        // Each click adds one row; row i gets 2010 + 2i in column 5 and 300000 + 120000i in column
        // 3, so row 4 gets 2018 and 780000.
        QVERIFY(analogs->setData(analogs->index(i, 5), 2010 + 2 * i));
        QVERIFY(analogs->setData(analogs->index(i, 3), QString::number(300000 + 120000 * i)));
    }
    EvaluationApproach& approach = tv->getApproach(ANALOGIXARE);
    plugin->makeGraphics();
    // Drawing from the five rows stores four graphs in the approach.
    QCOMPARE(approach.countGraph(), 4);
    for (int i = 0; i < 4; ++i) {
        QPixmap picture;
        QVERIFY(approach.getGraph(i, picture));
        // Each graph is 545 by 365 pixels with a white top-left pixel.
        QCOMPARE(picture.size(), QSize(545, 365));
        QCOMPARE(picture.toImage().pixelColor(0, 0), QColor(Qt::white));
    }
}

// The macro from webenginetesting.h supplies main for the test.
KELMORA_WEBENGINE_TEST_MAIN(TestAnalogixPlugin)

#include "tst_analogixplugin.moc"
