/*
 * Tests the main window's menu commands, toolbar and navigator tree through ProgramFixture
 * windows. A fixture name chooses which test plug-ins a window loads. A RecordingAppender
 * registered with Logger records log messages, and a plug-in reading its page back shows as a
 * message ending in " read". One FunctionProgram window is shared by the data rows of a test
 * function. Cases that write settings or need a window to themselves build their own
 * ProgramFixture.
 */
#include "dialogs/aboutwindow.h"
#include "dialogs/catalogs/appraisalcompanywindow.h"
#include "dialogs/catalogs/appraiserwindow.h"
#include "dialogs/catalogs/bankcatalogwindow.h"
#include "dialogs/fieldcompleterwindow.h"
#include "programfixture.h"
#include "app/propertieswindow.h"
#include "dialogs/catalogs/vehiclebrandwindow.h"
#include "dialogs/catalogs/vehiclemodelwindow.h"

#include <catalogfixture.h>
#include <popupanswerer.h>
#include <recordingappender.h>

#include <TorvaLog/logger.h>

#include <QAction>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

namespace {

// Finds the action by object name and triggers it as a menu click would.
void trigger(ProgramFixture& program, const char* action)
{
    program.find<QAction>(action)->trigger();
}

// The object name of the page the main stack now shows.
QString currentPage(ProgramFixture& program)
{
    return program.find<QStackedWidget>("stackedWidget")->currentWidget()->objectName();
}

} // namespace

// The main window's commands and navigator as the user meets them.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void navigatorClickShowsThePageOfTheNode_data();
    void navigatorClickShowsThePageOfTheNode();
    void toolbarCommandTogglesAndARestartShowsIt();
    void catalogCommandsKeepOneModelessDialog_data();
    void catalogCommandsKeepOneModelessDialog();
    void appraiserDialogsAlwaysOpenOnTheirList();
    void aboutRunsModallyAndGoes();
    void calculationReadsThePagesBackAndStays();

private:
    // Whether the test plug-ins were asked to read their pages back.
    QStringList readBacks() const;
    // Records are cleared in init and again just before the step a case checks, so only that
    // step's messages count.
    RecordingAppender log;
    // The rows of a test function share one window: none looks at what
    // another changed.
    FunctionProgram shared;
};

void TestMainWindow::initTestCase()
{
    CatalogFixture::fresh();
    Logger::registerAppender(&log);
}

void TestMainWindow::init()
{
    shared.init();
    log.records.clear();
}

void TestMainWindow::cleanup()
{
    shared.cleanup();
}

void TestMainWindow::cleanupTestCase()
{
    shared.reset();
    // Removed here because Logger would otherwise keep using the appender after the test object is
    // gone.
    Logger::removeAppender(&log);
}

// Keeps the logged order, so a case can check which plug-in read back first.
QStringList TestMainWindow::readBacks() const
{
    QStringList reads;
    for (const RecordingAppender::Record& record : log.records)
        if (record.message.endsWith(QStringLiteral(" read")))
            reads << record.message;
    return reads;
}

void TestMainWindow::navigatorClickShowsThePageOfTheNode_data()
{
    QTest::addColumn<int>("group");
    // A row of -1 selects the group node itself rather than one of its children.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("readsBack");

    // A group carries the key of its first page.
    QTest::newRow("Input data") << 0 << -1 << "pageAgreement" << false;
    QTest::newRow("Agreement, task") << 0 << 0 << "pageAgreement" << false;
    QTest::newRow("Customer") << 0 << 1 << "pageCustomer" << false;
    QTest::newRow("Owner") << 0 << 2 << "pageOwner" << false;
    QTest::newRow("Vehicle") << 0 << 3 << "pageVehicle" << false;
    QTest::newRow("Appraisers") << 0 << 4 << "pageAppraiser" << false;
    QTest::newRow("Photos") << 0 << 5 << "pagePhoto" << false;
    QTest::newRow("Market analysis") << 0 << 6 << "pageAnalysis" << false;
    QTest::newRow("Evaluation") << 1 << -1 << "pageEquipment" << false;
    QTest::newRow("Equipment and repair") << 1 << 0 << "pageEquipment" << false;
    // The approach and harmonization pages show what the other pages hold.
    QTest::newRow("Cost approach") << 1 << 1 << "pageExpendix" << true;
    QTest::newRow("Comparative approach") << 1 << 2 << "pageAnalogix" << true;
    QTest::newRow("Harmonization") << 1 << 3 << "pageApproachHarm" << true;
    QTest::newRow("Output documents") << 2 << -1 << "pageReportBatch" << false;
    QTest::newRow("Batch") << 2 << 0 << "pageReportBatch" << false;
}

void TestMainWindow::navigatorClickShowsThePageOfTheNode()
{
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(QString, page);
    QFETCH(bool, readsBack);

    ProgramFixture& program = shared.get("both");
    QTreeView* tree = program.find<QTreeView>("treeView");
    // The Evaluation group, row 1, starts expanded.
    QVERIFY(tree->isExpanded(tree->model()->index(1, 0, QModelIndex())));
    // Start from a page no node leads to.
    program.find<QStackedWidget>("stackedWidget")
        ->setCurrentWidget(program.find("pageNotImplemented"));

    QModelIndex index = tree->model()->index(group, 0, QModelIndex());
    if (row >= 0)
        index = tree->model()->index(row, 0, index);
    QVERIFY(index.isValid());
    // Scrolling first puts the node's rectangle inside the viewport, so the click lands on it.
    tree->scrollTo(index);
    log.records.clear();
    QTest::mouseClick(
        tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(index).center());

    QCOMPARE(currentPage(program), page);
    // Cost before comparative, as every read-back goes.
    const QStringList expected = readsBack
        ? QStringList { "test plugin expendix read", "test plugin analogix read" }
        : QStringList();
    // Only the approach and harmonization pages trigger a read-back; every other page shows
    // without one.
    QCOMPARE(readBacks(), expected);
}

void TestMainWindow::toolbarCommandTogglesAndARestartShowsIt()
{
    {
        // A window of its own, because its settings are written; the inner scope destroys it
        // before the second window reads them.
        ProgramFixture program("none");
        QToolBar* bar = program.find<QToolBar>("mainToolBar");
        QVERIFY(bar->isVisible());
        trigger(program, "actionToolbar");
        QVERIFY(bar->isHidden());
        trigger(program, "actionToolbar");
        QVERIFY(bar->isVisible());
        // Left hidden on the left side when the window closes.
        program.window->addToolBar(Qt::LeftToolBarArea, bar);
        // The toolbar is hidden after moving to the left area, so the saved state has it hidden
        // there.
        trigger(program, "actionToolbar");
        program.window->writeSettings();
    }
    ProgramFixture program("none");
    // After readSettings the toolbar is visible again, though it was saved hidden.
    program.window->readSettings();
    QToolBar* bar = program.find<QToolBar>("mainToolBar");
    QVERIFY(bar->isVisible());
    // The rest of the saved state is restored.
    QCOMPARE(program.window->toolBarArea(bar), Qt::LeftToolBarArea);
}

void TestMainWindow::catalogCommandsKeepOneModelessDialog_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");

    // Dialogs are matched by exact class name, so a dialog of a derived class would not count.
    QTest::newRow("banks") << "actionBanks" << BankCatalogWindow::staticMetaObject.className();
    QTest::newRow("brands") << "actionVehicle_brands"
                            << VehicleBrandWindow::staticMetaObject.className();
    QTest::newRow("models") << "actionVehicle_models"
                            << VehicleModelWindow::staticMetaObject.className();
    QTest::newRow("companies") << "actionAppraisal_companies"
                               << AppraisalCompanyWindow::staticMetaObject.className();
    QTest::newRow("appraisers") << "actionAppraisers"
                                << AppraiserWindow::staticMetaObject.className();
    QTest::newRow("options") << "actionOptions" << PropertiesWindow::staticMetaObject.className();
    QTest::newRow("history") << "actionHistoryOfValues"
                             << FieldCompleterWindow::staticMetaObject.className();
}

void TestMainWindow::catalogCommandsKeepOneModelessDialog()
{
    QFETCH(QString, action);
    QFETCH(QString, dialog);

    // Each row opens a dialog of another kind.
    ProgramFixture& program = shared.get("none");
    // Scans the window's children on each call, so every check sees the dialogs present at that
    // moment.
    auto dialogs = [&] {
        QList<QDialog*> found;
        for (QDialog* candidate : program.window->findChildren<QDialog*>())
            if (dialog == QLatin1String(candidate->metaObject()->className()))
                found << candidate;
        return found;
    };
    QVERIFY(dialogs().isEmpty());
    trigger(program, action.toLatin1().constData());
    QCOMPARE(dialogs().size(), 1);
    QDialog* first = dialogs().first();
    QVERIFY(first->isVisible());
    // The dialog does not block the main window.
    QVERIFY(!first->isModal());
    first->hide();
    trigger(program, action.toLatin1().constData());
    // Triggering the command again shows the same hidden object instead of making a second dialog.
    QCOMPARE(dialogs(), QList<QDialog*> { first });
    QVERIFY(first->isVisible());
}

void TestMainWindow::appraiserDialogsAlwaysOpenOnTheirList()
{
    ProgramFixture program("none");
    const QList<QPair<const char*, const char*>> dialogs { { "actionAppraisers",
                                                               "AppraiserWindow" },
        { "actionAppraisal_companies", "AppraisalCompanyWindow" } };
    for (const auto& entry : dialogs) {
        trigger(program, entry.first);
        QDialog* dialog = nullptr;
        for (QDialog* candidate : program.window->findChildren<QDialog*>())
            if (QLatin1String(candidate->metaObject()->className()) == QLatin1String(entry.second))
                dialog = candidate;
        QVERIFY2(dialog, entry.second);
        // Each of these dialogs holds its pages in a child stack named stackedWidget; the page
        // current on first opening is its list.
        QStackedWidget* stack = dialog->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
        QWidget* list = stack->currentWidget();
        // Left on another page, it comes back on its list.
        stack->setCurrentIndex(stack->currentIndex() == 0 ? 1 : 0);
        // Hidden on another page, so the next trigger must bring the list back.
        dialog->hide();
        trigger(program, entry.first);
        QCOMPARE(stack->currentWidget(), list);
    }
}

void TestMainWindow::aboutRunsModallyAndGoes()
{
    ProgramFixture program("none");
    bool modal = false;
    // PopupAnswerer handles a window of class AboutWindow when it appears: the handler records its
    // modality and closes it.
    PopupAnswerer about("AboutWindow", [&](QWidget* window) {
        modal = window->isModal();
        window->close();
    });
    trigger(program, "actionAbout");
    QCOMPARE(about.count(), 1);
    QVERIFY(modal);
    // After closing, no AboutWindow is left among the main window's children.
    QVERIFY(program.window->findChildren<AboutWindow*>().isEmpty());
}

void TestMainWindow::calculationReadsThePagesBackAndStays()
{
    ProgramFixture program("both");
    // Starting from a page with no read-back shows that the calculation does not switch pages.
    program.find<QStackedWidget>("stackedWidget")->setCurrentWidget(program.find("pageVehicle"));
    log.records.clear();
    // The calculation reads both plug-in pages back, cost first, while the vehicle page stays
    // shown.
    trigger(program, "actionCalculation");
    QCOMPARE(
        readBacks(), (QStringList { "test plugin expendix read", "test plugin analogix read" }));
    QCOMPARE(currentPage(program), QStringLiteral("pageVehicle"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
