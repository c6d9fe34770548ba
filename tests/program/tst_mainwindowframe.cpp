/*
 * Tests the main window's frame by building one MainWindow in initTestCase and having each slot
 * look up children by object name and compare them with fixed expectations. While the window is
 * built, a MessageRecorder collects Qt messages, and windowIsBuiltQuietly later requires that list
 * to be empty. Data-driven slots pair a _data function, which adds one row per menu, action or
 * date field, with a test body that fetches the row's columns and checks that child. The cases
 * only read the window, apart from the dates set in dateCeilingsHoldThroughFills, and
 * cleanupTestCase deletes it.
 */
#include "app/mainwindow.h"

#include <catalogfixture.h>
#include <messagerecorder.h>
#include <widgettesting.h>

#include "fields/dateeditwidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeView>
#include <QtTest>

namespace {

// The entries of a menu or toolbar as their texts, "-" for a separator.
QStringList entries(const QList<QAction*>& actions)
{
    // Keeps the actions' order, and a separator becomes "-" so its place is compared too: the File
    // menu yields "Save as ...", "-", "Start window".
    QStringList texts;
    for (const QAction* action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

// The main window's frame as the user meets it: title, menus, toolbar and the
// page stack, found by object name.
class TestMainWindowFrame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void windowIsBuiltQuietly();
    void windowHasTitleSizeAndIcon();
    void menusHoldTheirEntries_data();
    void menusHoldTheirEntries();
    void actionsAreEnabledOrNot_data();
    void actionsAreEnabledOrNot();
    void toolbarHoldsTheCommands();
    void stackHoldsTheFourteenPages();
    void everyButtonIconLoads();
    void dateCeilingsHoldThroughFills_data();
    void dateCeilingsHoldThroughFills();

private:
    // Owned by the test: created in initTestCase, deleted and reset to null in cleanupTestCase,
    // and shared by every case in between.
    MainWindow* window = nullptr;
    // What Qt said about the form's connections and pictures while the
    // window was built.
    QStringList buildMessages;
};

// One window as built for all cases: they look at it and change nothing but
// the date each row of dateCeilingsHoldThroughFills shows in its own field.
void TestMainWindowFrame::initTestCase()
{
    // Runs before the window is constructed, so whatever the window reads while it is built comes
    // after this call.
    CatalogFixture::fresh();
    // The recorder is given the two phrases and lives only to the end of this function, so what it
    // holds covers the window's construction and nothing later.
    MessageRecorder recorder(
        { QStringLiteral("connectSlotsByName"), QStringLiteral("null pixmap") });
    window = new MainWindow();
    // Copied out before the recorder goes out of scope; windowIsBuiltQuietly compares this copy.
    buildMessages = recorder.messages;
}

void TestMainWindowFrame::cleanupTestCase()
{
    delete window;
    window = nullptr;
}

// A start from a terminal prints nothing: every control reaches its slot
// without Qt's lookup by name, and no empty picture is scaled.
void TestMainWindowFrame::windowIsBuiltQuietly()
{
    // Comparing with an empty list rather than checking a count makes a failure print the recorded
    // messages themselves.
    QCOMPARE(buildMessages, QStringList());
}

void TestMainWindowFrame::windowHasTitleSizeAndIcon()
{
    QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Kelmora"));
    QCOMPARE(window->windowIconText(), QStringLiteral("Kelmora"));
    // 864x737 is also the default size that tst_pagelayout expects every page to fit.
    QCOMPARE(window->size(), QSize(864, 737));
    QCOMPARE(window->minimumWidth(), 630);
    QVERIFY(!window->windowIcon().isNull());
    // The program's own emblem, not a blank square.
    const QImage icon = window->windowIcon().pixmap(32).toImage();
    // Rendered at 32 pixels, more than 16 colours tells a drawn emblem from a flat square; the
    // failure message gives the count found.
    QVERIFY2(WidgetTesting::colourCount(icon) > 16,
        qPrintable(QString::number(WidgetTesting::colourCount(icon))));
    QTreeView* tree = window->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(tree);
    // tst_pagelayout relies on this minimum when it checks the navigator's width after a resize.
    QCOMPARE(tree->minimumWidth(), 250);
}

void TestMainWindowFrame::menusHoldTheirEntries_data()
{
    // Each row names a menu's object name, the title it must show and its entries in order, with
    // separators as "-".
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("file") << "menuFile"
                          << "File"
                          << QStringList { "New", "Load", "Save", "Save as ...", "-",
                                 "Start window", "Search", "-", "Exit" };
    QTest::newRow("action") << "menuActions"
                            << "Action" << QStringList { "Calculation" };
    // The catalogs sit in menuService titled "Reference", the options in
    // menuReference titled "Service".
    QTest::newRow("reference") << "menuService"
                               << "Reference"
                               << QStringList { "Vehicle types", "Vehicle body types",
                                      "Vehicle models", "Vehicle transmission types", "-",
                                      "People document types", "-", "Appraisers",
                                      "Appraisal companies", "-", "Banks" };
    QTest::newRow("service") << "menuReference"
                             << "Service"
                             << QStringList { "Pluggins", "Options", "Toolbar",
                                    "History of values" };
    QTest::newRow("help") << "menuHelp"
                          << "Help" << QStringList { "User guide", "About" };
}

void TestMainWindowFrame::menusHoldTheirEntries()
{
    QFETCH(QString, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, expected);

    QMenu* found = window->findChild<QMenu*>(menu);
    QVERIFY(found);
    QCOMPARE(found->title(), title);
    QCOMPARE(entries(found->actions()), expected);

    // The menu bar's order is checked again in every row, so a bar in the wrong order fails all
    // five rows, not only one.
    const QStringList order { "File", "Action", "Reference", "Service", "Help" };
    QCOMPARE(entries(window->menuBar()->actions()), order);
}

void TestMainWindowFrame::actionsAreEnabledOrNot_data()
{
    // Columns are the action's object name, whether it must be enabled, and whether it must carry
    // an icon; the two flags vary apart, as in "save as", enabled without an icon, and "search",
    // neither.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("icon");

    QTest::newRow("new") << "actionNew" << true << true;
    QTest::newRow("load") << "actionLoad" << true << true;
    QTest::newRow("save") << "actionSave" << true << true;
    QTest::newRow("save as") << "actionSave_as" << true << false;
    QTest::newRow("search") << "actionSearch" << false << false;
    QTest::newRow("calculation") << "actionCalculation" << true << true;
    QTest::newRow("vehicle types") << "actionVehicle_types" << false << false;
    QTest::newRow("body types") << "actionVehicle_body_types" << false << false;
    QTest::newRow("models") << "actionVehicle_models" << true << true;
    QTest::newRow("transmissions") << "actionVehicle_transmission_types" << false << false;
    QTest::newRow("documents") << "actionPeople_document_types" << false << false;
    QTest::newRow("appraisers") << "actionAppraisers" << true << true;
    QTest::newRow("companies") << "actionAppraisal_companies" << true << true;
    QTest::newRow("banks") << "actionBanks" << true << false;
    QTest::newRow("brands") << "actionVehicle_brands" << true << true;
    QTest::newRow("plug-ins") << "actionPluggins" << false << false;
    QTest::newRow("options") << "actionOptions" << true << true;
    QTest::newRow("user guide") << "actionUser_guide" << false << false;
}

void TestMainWindowFrame::actionsAreEnabledOrNot()
{
    QFETCH(QString, action);
    QFETCH(bool, enabled);
    QFETCH(bool, icon);

    // Actions are found anywhere under the window, so "brands" is checked though its text is none
    // of the menu entries listed above.
    QAction* found = window->findChild<QAction*>(action);
    QVERIFY(found);
    QCOMPARE(found->isEnabled(), enabled);
    QCOMPARE(!found->icon().isNull(), icon);
    // Every row also requires no keyboard shortcut and an action that cannot be checked.
    QVERIFY(found->shortcut().isEmpty());
    QVERIFY(!found->isCheckable());
}

void TestMainWindowFrame::toolbarHoldsTheCommands()
{
    QToolBar* bar = window->findChild<QToolBar*>(QStringLiteral("mainToolBar"));
    QVERIFY(bar);
    // The toolbar repeats three File commands, Calculation and Options, with the separators
    // between these groups compared as "-".
    QCOMPARE(entries(bar->actions()),
        (QStringList { "New", "Load", "Save", "-", "Calculation", "-", "Options" }));
    QCOMPARE(bar->windowTitle(), QStringLiteral("mainToolbar"));
    // Movable along its edge but not detachable into a window of its own; text appears beside each
    // icon.
    QVERIFY(bar->isMovable());
    QVERIFY(!bar->isFloatable());
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(window->toolBarArea(bar), Qt::TopToolBarArea);
}

void TestMainWindowFrame::dateCeilingsHoldThroughFills_data()
{
    QTest::addColumn<QString>("field");
    // Each row gives a date field's object name and the maximum date it must keep.
    QTest::addColumn<QDate>("ceiling");
    // Ceilings are counted from the day the test runs: one year later, 30 days later, and today
    // itself.
    const QDate today = QDate::currentDate();
    QTest::newRow("valuation deadline") << "evaluationFinish" << today.addYears(1);
    QTest::newRow("inspection certificate") << "inspectionCertificateDate" << today.addDays(30);
    QTest::newRow("agreement date") << "agreeDate" << today;
}

// The latest date a user can give stays what the window set, whatever the
// program showed in between.
void TestMainWindowFrame::dateCeilingsHoldThroughFills()
{
    QFETCH(QString, field);
    QFETCH(QDate, ceiling);
    // Found as a DateEditWidget, so a widget of another type under that name fails the null check.
    DateEditWidget* date = window->findChild<DateEditWidget*>(field);
    QVERIFY(date);
    QCOMPARE(date->maximumDate(), ceiling);
    // Three shown values, a past date, a null QDate and today; the maximum is compared after each,
    // so a change on any of them fails.
    for (const QDate& shown : { QDate(2020, 1, 1), QDate(), QDate::currentDate() }) {
        date->setDate(shown);
        QCOMPARE(date->maximumDate(), ceiling);
    }
}

void TestMainWindowFrame::stackHoldsTheFourteenPages()
{
    QStackedWidget* stack = window->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    QVERIFY(stack);
    QStringList pages;
    // Pages are read in stack order, so both the set of fourteen pages and their indexes are
    // compared.
    for (int i = 0; i < stack->count(); ++i)
        pages << stack->widget(i)->objectName();
    QCOMPARE(pages,
        (QStringList { "pageAgreement", "pageCustomer", "pageOwner", "pageVehicle", "pageAppraiser",
            "pagePhoto", "pageAnalysis", "pageReportCustom", "pageReportBatch", "pageEquipment",
            "pageExpendix", "pageAnalogix", "pageApproachHarm", "pageNotImplemented" }));
    // At start the first page, the agreement, is current.
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("pageAgreement"));

    QLabel* notImplemented = window->findChild<QLabel*>(QStringLiteral("label_NA"));
    QCOMPARE(notImplemented->text(), QStringLiteral("NOT IMPLEMENTED"));
    // The placeholder label sits directly on pageNotImplemented, not deeper inside it.
    QCOMPARE(notImplemented->parentWidget()->objectName(), QStringLiteral("pageNotImplemented"));
    // Each name is passed as the failure message, so a missing or shown label says which one.
    for (const char* name : { "labelExpendix", "labelAnalogix" }) {
        QLabel* label = window->findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label, name);
        QVERIFY2(label->isHidden(), name);
    }
}

// A button given an icon from the resources shows a picture, so no icon file
// is missing from them.
void TestMainWindowFrame::everyButtonIconLoads()
{
    int withIcons = 0;
    // findChildren reaches every button under the window, on any page, including ones Qt builds
    // inside other widgets; buttons with no icon are skipped.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->icon().isNull())
            continue;
        ++withIcons;
        // An icon whose file is absent gives a null pixmap at 16x16; the button's object name
        // becomes the failure message.
        QVERIFY2(!button->icon().pixmap(QSize(16, 16)).isNull(), qPrintable(button->objectName()));
    }
    // Stops the case from passing with nothing checked, as it would if no button had an icon at
    // all.
    QVERIFY(withIcons > 0);
}

QTEST_MAIN(TestMainWindowFrame)
#include "tst_mainwindowframe.moc"
