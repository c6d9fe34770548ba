/*
 * Starts the whole program through ProgramFixture against one of several plug-in folders and
 * checks the order in which the host links, fills, unlinks and updates the plug-ins. The order is
 * read from the log records the test plug-ins write. A RecordingAppender registered for the whole
 * run collects every message, and init empties it before each test. pluginCalls narrows it to the
 * plug-ins' own calls and the file names of linked plug-ins. Each test builds its own Program, so
 * loading happens in its constructor and unlinking in its destructor; tests that clear the log
 * right after construction see only what follows.
 */
#include "app/mainwindow.h"
#include "app/pluginapproach.h"
#include "programfixture.h"

#include "base/torvaexception.h"
#include "catalog/catalogupdater.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"
#include "settings/config.h"

#include <catalogfixture.h>
#include <popupanswerer.h>
#include <recordingappender.h>

#include <TorvaLog/logger.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

using Program = ProgramFixture;

// The plug-in host over small plug-ins built by the tests, each folder a
// different set: both well-behaved, the comparative one missing, one without
// a widget, one whose object lacks the interface.
class TestPluginHost : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void loadsComparativeThenCostOntoTheirPages();
    void faultyPluginsStayUnregistered_data();
    void faultyPluginsStayUnregistered();
    void unlinksCostBeforeComparative();
    void graphsReachOnlyTheComparativePlugin();
    void updaterRunsCoreSourcesThenCostThenComparative();

private:
    // What the test plug-ins logged, without the common head.
    QStringList pluginCalls() const;

    // Registered with Logger in initTestCase and removed in cleanupTestCase, so it outlives every
    // Program a test builds.
    RecordingAppender log;
};

void TestPluginHost::initTestCase()
{
    CatalogFixture::fresh();
    Logger::registerAppender(&log);
}

void TestPluginHost::init()
{
    log.records.clear();
}

void TestPluginHost::cleanupTestCase()
{
    Logger::removeAppender(&log);
}

QStringList TestPluginHost::pluginCalls() const
{
    // For example "test plugin analogix fill" gives "analogix fill".
    const QString head = QStringLiteral("test plugin ");
    QStringList calls;
    for (const RecordingAppender::Record& record : log.records) {
        if (record.message.startsWith(head))
            calls << record.message.mid(head.size());
        else if (record.message.startsWith(QStringLiteral("plugin linked:")))
            calls << record.message.section(QLatin1Char('/'), -1);
    }
    return calls;
}

void TestPluginHost::loadsComparativeThenCostOntoTheirPages()
{
    // Constructing the program loads the plug-ins, fills the pages and shows the window, all
    // before the log is read.
    Program program("both");

    // Each plug-in is linked, handed the updater and asked for its widget before its file is
    // logged as linked, with the comparative plug-in first.
    QCOMPARE(pluginCalls(),
        (QStringList { "analogix Link \"pageAnalogix\" \"MainWindow\"", "analogix useUpdater",
            "analogix getWidget", "libanalogix.so\"",
            "expendix Link \"pageExpendix\" \"MainWindow\"", "expendix useUpdater",
            "expendix getWidget", "libexpendix.so\"",
            // Taking up the evaluation ends by filling the pages: the cost
            // plug-in before the comparative one.
            "expendix fill", "analogix fill" }));
    QVERIFY(program.window->isApproach(ANALOGIXARE));
    QVERIFY(program.window->isApproach(EXPENDIX));
    // tv is the evaluation side: both it and the window know each approach.
    QVERIFY(program.tv.isApproach(ANALOGIXARE));
    QVERIFY(program.tv.isApproach(EXPENDIX));
    // Loading ends by showing the window.
    QVERIFY(program.window->isVisible());

    const QList<QPair<const char*, const char*>> pages { { "testWidget_analogix", "pageAnalogix" },
        { "testWidget_expendix", "pageExpendix" } };
    // Each plug-in's widget must be a direct child of its page and placed in that page's layout.
    for (const auto& names : pages) {
        QWidget* widget = program.window->findChild<QWidget*>(QLatin1String(names.first));
        QVERIFY2(widget, names.first);
        QWidget* page = program.find(names.second);
        QCOMPARE(widget->parentWidget(), page);
        QVERIFY(page->layout()->indexOf(widget) >= 0);
    }
    // In the navigator the cost node comes before the comparative one, the reverse of the load
    // order.
    QCOMPARE(program.evaluationNodes(),
        (QStringList { "Equipment and repair", "Cost approach", "Comparative approach",
            "Harmonization of approaches" }));
}

void TestPluginHost::faultyPluginsStayUnregistered_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("comparative");
    QTest::addColumn<bool>("cost");
    QTest::addColumn<bool>("comparativeInEvaluation");
    QTest::addColumn<bool>("costInEvaluation");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("nodes");

    // The cost plug-in's calls up to getWidget, shared by every row; a row adds the linked line
    // only when the plug-in was registered.
    const QStringList costCalls { "expendix Link \"pageExpendix\" \"MainWindow\"",
        "expendix useUpdater", "expendix getWidget" };

    // The missing file is only logged; the cost plug-in loads all the same.
    QTest::newRow("missing file") << "costonly" << false << true << false << true
                                  << (QStringList(costCalls) << "libexpendix.so\"" << "expendix fill")
                                  << QStringList { "Equipment and repair", "Cost approach",
                                         "Harmonization of approaches" };
    // An object without the interface is neither linked nor registered.
    QTest::newRow("no interface") << "nointerface" << false << true << false << true
                                  << (QStringList(costCalls) << "libexpendix.so\"" << "expendix fill")
                                  << QStringList { "Equipment and repair", "Cost approach",
                                         "Harmonization of approaches" };
    // Without a widget the plug-in stays linked, so the evaluation knows its
    // approach and the navigator shows its node, but the window does not
    // register it.
    QTest::newRow("no widget") << "nowidget" << true << false << true << true
                               << (QStringList { "analogix Link \"pageAnalogix\" \"MainWindow\"",
                                       "analogix useUpdater", "analogix getWidget",
                                       "libanalogix.so\"" }
                                      << costCalls << "analogix fill")
                               << QStringList { "Equipment and repair", "Cost approach",
                                      "Comparative approach", "Harmonization of approaches" };
}

void TestPluginHost::faultyPluginsStayUnregistered()
{
    QFETCH(QString, folder);
    QFETCH(bool, comparative);
    QFETCH(bool, cost);
    QFETCH(bool, comparativeInEvaluation);
    QFETCH(bool, costInEvaluation);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, nodes);

    Program program(folder.toLatin1().constData());

    QCOMPARE(pluginCalls(), calls);
    QCOMPARE(program.window->isApproach(ANALOGIXARE), comparative);
    QCOMPARE(program.window->isApproach(EXPENDIX), cost);
    QCOMPARE(program.tv.isApproach(ANALOGIXARE), comparativeInEvaluation);
    QCOMPARE(program.tv.isApproach(EXPENDIX), costInEvaluation);
    QCOMPARE(program.evaluationNodes(), nodes);

    const bool missing = folder == QLatin1String("costonly");
    // Only the folder without the comparative file logs a loader error at debug level.
    QCOMPARE(log.has(Logger::Debug, QStringLiteral("pluginLoader error: ")), missing);

    // A page without a registered plug-in keeps only its hidden label.
    const evaluationapproach_t absent = comparative ? EXPENDIX : ANALOGIXARE;
    QWidget* page = program.find(absent == EXPENDIX ? "pageExpendix" : "pageAnalogix");
    // The page's only child widget is its label, and that label is hidden.
    QCOMPARE(page->findChildren<QWidget*>().size(), 1);
    QVERIFY(page->findChildren<QWidget*>().first()->isHidden());
    // Asking the window for an unregistered approach throws.
    QVERIFY_EXCEPTION_THROWN(program.window->getApproach(absent), TorvaException);
}

void TestPluginHost::unlinksCostBeforeComparative()
{
    {
        Program program("both");
        // Only the destruction at the end of this scope is left in the log: the cost plug-in is
        // unlinked before the comparative one.
        log.records.clear();
    }
    QCOMPARE(pluginCalls(), (QStringList { "expendix Unlink", "analogix Unlink" }));
}

void TestPluginHost::graphsReachOnlyTheComparativePlugin()
{
    {
        Program program("both");
        log.records.clear();
        // invokeMethod finds makeGraphics by name and returns false when no such invokable exists,
        // which fails the test.
        QVERIFY(QMetaObject::invokeMethod(program.window.get(), "makeGraphics"));
        QCOMPARE(pluginCalls(), QStringList { "analogix makeGraphics" });
    }
    // Without the comparative plug-in, makeGraphics reaches no plug-in at all.
    Program program("costonly");
    log.records.clear();
    QVERIFY(QMetaObject::invokeMethod(program.window.get(), "makeGraphics"));
    QCOMPARE(pluginCalls(), QStringList());
}

void TestPluginHost::updaterRunsCoreSourcesThenCostThenComparative()
{
    // Nothing listens there: the core's downloads fail at once and their
    // warnings are answered.
    Config::getInstance().setCatalogServer(QStringLiteral("127.0.0.1:9"));
    Config::getInstance().setBankProvider(QStringLiteral("127.0.0.1:9"));
    PopupAnswerer warnings("QMessageBox");

    Program program("both");
    CatalogUpdater* updater = program.window->findChild<CatalogUpdater*>();
    QVERIFY(updater);
    // The spy is made before the updates start, so an early update_done cannot be missed.
    QSignalSpy done(updater, SIGNAL(update_done()));
    log.records.clear();
    updater->startUpdates(false);
    // Waits at most 20 seconds for the updater to finish.
    QVERIFY(done.wait(20000));

    QStringList started;
    for (const RecordingAppender::Record& record : log.records) {
        if (!record.message.startsWith(QStringLiteral("start ")))
            continue;
        // Takes everything from the sixth space-separated word on; a plug-in's source is named
        // between the first pair of quotes, and a core source by the text before its parenthesis.
        const QString source = record.message.section(QLatin1Char(' '), 5);
        started << (source.contains(QStringLiteral("source\""))
                ? source.section(QLatin1Char('"'), 1, 1)
                : source.section(QLatin1Char('('), 0, 0));
    }
    QCOMPARE(started,
        (QStringList { "BankCatalogSourceRBC", "PeopleCatalogSource", "VehicleCatalogSource",
            "expendix source", "analogix source" }));
    // Three answered warnings, as many as the core sources listed.
    QCOMPARE(warnings.count(), 3);
}

QTEST_MAIN(TestPluginHost)
#include "tst_pluginhost.moc"
