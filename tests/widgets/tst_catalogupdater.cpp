/*
 * Tests CatalogUpdater, which runs registered catalog sources one at a time and emits update_done
 * once per run. During a run it drives a start window's progress bar, label and button. Each
 * FakeSource writes "start X" into a shared log, so the log shows the order of starts. Its waits
 * flag holds the run until finish() is called, and its fails flag makes it report failure.
 * PopupAnswerer catches the warning boxes, records their texts and titles, and answers them so the
 * run can continue. The final test runs the real vehicle, people and bank sources against stub
 * servers and checks the catalog tables afterwards.
 */
#include "catalog/catalogupdater.h"
#include "popupanswerer.h"

#include "catalog/download/bankcatalogsourcerbc.h"
#include "catalog/download/peoplecatalogsource.h"
#include "catalog/download/vehiclecatalogsource.h"

#include <catalogfixture.h>
#include <fakecatalogsource.h>
#include <downloadfixture.h>
#include <stubserver.h>

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// The start window's displays as the updater gets them.
struct StartWindow {
    // The bar, label and button are children of the window, so destroying a StartWindow destroys
    // all three. The destruction tests rely on this.
    QWidget window;
    QProgressBar* bar;
    QLabel* label;
    QPushButton* button;

    StartWindow()
    {
        QVBoxLayout* layout = new QVBoxLayout(&window);
        bar = new QProgressBar(&window);
        // The preset label text lets tests tell whether the updater wrote the label.
        label = new QLabel(QStringLiteral("прежний текст"), &window);
        button = new QPushButton(QStringLiteral("Обновить"), &window);
        layout->addWidget(bar);
        layout->addWidget(label);
        layout->addWidget(button);
    }
    void handTo(CatalogUpdater& updater)
    {
        updater.useProgressBar(bar);
        updater.useLabel(label);
        updater.useButton(button);
    }
};

} // namespace

class TestCatalogUpdater : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void runOrder_data();
    void runOrder();
    void displaysDuringAndAfterRun();
    void runWithoutQualifyingSourceDoesNothing_data();
    void runWithoutQualifyingSourceDoesNothing();
    void failureWarnsOnceAndRunGoesOn();
    void check();
    void startWindowDestroyedMidway();
    void startWindowDestroyedWhileWarning();
    void realSourcesAgainstStandInServers();
};

void TestCatalogUpdater::initTestCase()
{
    // Test mode is switched on before the fixture runs, so standard paths point at test locations
    // and not the user's data.
    QStandardPaths::setTestModeEnabled(true);
    CatalogFixture::fresh();
}

void TestCatalogUpdater::runOrder_data()
{
    QTest::addColumn<bool>("atStartup");
    QTest::addColumn<QStringList>("starts");

    // A full run starts every source, newest registered first. A start-up run skips B, the only
    // source constructed with false.
    QTest::newRow("full run, newest first")
        << false << QStringList { "start C", "start B", "start A" };
    QTest::newRow("start-up run") << true << QStringList { "start C", "start A" };
}

void TestCatalogUpdater::runOrder()
{
    QFETCH(bool, atStartup);
    QFETCH(QStringList, starts);

    QStringList log;
    FakeSource a(QStringLiteral("A"), true, log);
    FakeSource b(QStringLiteral("B"), false, log);
    FakeSource c(QStringLiteral("C"), true, log);
    CatalogUpdater updater;
    QVERIFY(updater.addCatalogSource(&a));
    QVERIFY(updater.addCatalogSource(&b));
    QVERIFY(updater.addCatalogSource(&c));
    QSignalSpy done(&updater, &CatalogUpdater::update_done);

    updater.startUpdates(atStartup);
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(log, starts);
    // Waiting again checks that the run does not emit update_done a second time.
    QTest::qWait(50);
    QCOMPARE(done.count(), 1);

    // Finished sources are let go: their signals no longer reach the updater.
    emit a.done();
    QCOMPARE(done.count(), 1);
}

void TestCatalogUpdater::displaysDuringAndAfterRun()
{
    QStringList log;
    FakeSource first(QStringLiteral("A"), false, log);
    FakeSource second(QStringLiteral("B"), false, log);
    // B starts first because it was registered last. The run stalls on B until finish(), which
    // lets the test look at the widgets mid-run.
    second.waits = true;
    CatalogUpdater updater;
    updater.addCatalogSource(&first);
    updater.addCatalogSource(&second);
    StartWindow start;
    start.handTo(updater);
    start.window.show();
    start.bar->hide();
    QSignalSpy values(start.bar, &QProgressBar::valueChanged);
    QSignalSpy done(&updater, &CatalogUpdater::update_done);

    updater.startUpdates(false);
    // As soon as a run begins, the bar is shown at 0 and the button is disabled.
    QVERIFY(start.bar->isVisible());
    QVERIFY(!start.button->isEnabled());
    QCOMPARE(start.bar->value(), 0);

    second.finish();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(log, QStringList({ "start B", "start A" }));
    QList<int> seen;
    for (const QList<QVariant>& v : values)
        seen << v.first().toInt();
    // Each source moves the bar through 0, 40 and 100, so two sources give the sequence twice.
    // Afterwards the bar and button are hidden and the label is cleared.
    QCOMPARE(seen, QList<int>({ 0, 40, 100, 0, 40, 100 }));
    QVERIFY(start.bar->isHidden());
    QVERIFY(start.button->isHidden());
    QVERIFY(!start.button->isEnabled());
    QCOMPARE(start.label->text(), QString());
}

void TestCatalogUpdater::runWithoutQualifyingSourceDoesNothing_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<bool>("atStartup");

    // The first row registers a source that a start-up run skips. The other two rows register no
    // source at all.
    QTest::newRow("start-up run, no source asks") << true << true;
    QTest::newRow("full run, no source") << false << false;
    QTest::newRow("start-up run, no source") << false << true;
}

void TestCatalogUpdater::runWithoutQualifyingSourceDoesNothing()
{
    QFETCH(bool, withSource);
    QFETCH(bool, atStartup);

    QStringList log;
    FakeSource source(QStringLiteral("A"), false, log);
    CatalogUpdater updater;
    if (withSource)
        updater.addCatalogSource(&source);
    StartWindow start;
    start.handTo(updater);
    start.window.show();
    start.bar->hide();
    QSignalSpy done(&updater, &CatalogUpdater::update_done);

    updater.startUpdates(atStartup);
    QTest::qWait(50);
    // No source starts, update_done is not emitted, and the start window is left exactly as it
    // was.
    QVERIFY(log.isEmpty());
    QCOMPARE(done.count(), 0);
    QVERIFY(start.bar->isHidden());
    QVERIFY(start.button->isEnabled());
    QCOMPARE(start.label->text(), QStringLiteral("прежний текст"));
}

void TestCatalogUpdater::failureWarnsOnceAndRunGoesOn()
{
    QStringList log;
    FakeSource good(QStringLiteral("A"), false, log);
    FakeSource bad(QStringLiteral("B"), false, log);
    bad.fails = true;
    CatalogUpdater updater;
    updater.addCatalogSource(&good);
    updater.addCatalogSource(&bad);
    StartWindow start;
    start.handTo(updater);
    start.window.show();
    QSignalSpy done(&updater, &CatalogUpdater::update_done);
    QWidget* boxParent = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The answerer records the box's parent and icon, then clicks Ok so the run can continue.
    PopupAnswerer answerer("QMessageBox", [&](QWidget* box) {
        boxParent = box->parentWidget();
        icon = static_cast<QMessageBox*>(box)->icon();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });

    updater.startUpdates(false);
    QTRY_COMPARE(done.count(), 1);
    // B fails, yet A still starts afterwards. There is exactly one warning naming B, and it is
    // parented to the start window's label.
    QCOMPARE(log, QStringList({ "start B", "start A" }));
    QCOMPARE(answerer.texts, QStringList { "Справочник \"B\" не загружен" });
    QCOMPARE(answerer.titles, QStringList { "Warning" });
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(boxParent, start.label);
}

void TestCatalogUpdater::check()
{
    QStringList log;
    FakeSource a(QStringLiteral("A"), false, log);
    FakeSource b(QStringLiteral("B"), true, log);
    CatalogUpdater updater;
    StartWindow start;
    start.handTo(updater);
    start.window.show();
    start.button->setEnabled(false);

    // With no sources registered, checking leaves the label text alone, shows the bar and leaves
    // the button disabled.
    updater.startCheckingUpdateNeeds();
    QCOMPARE(start.label->text(), QStringLiteral("прежний текст"));
    QVERIFY(start.bar->isVisible());
    QVERIFY(!start.button->isEnabled());

    updater.addCatalogSource(&a);
    updater.addCatalogSource(&b);
    start.button->hide();
    // With two sources, the label reports the count, the button is shown and enabled, and the bar
    // is hidden. A check never starts a source.
    updater.startCheckingUpdateNeeds();
    QCOMPARE(start.label->text(),
        QStringLiteral("Вы можете обновить справочники марок, моделей, коэффициентов износа и "
                       "др. (всего 2 справочников)"));
    QVERIFY(start.button->isVisible());
    QVERIFY(start.button->isEnabled());
    QVERIFY(start.bar->isHidden());
    QVERIFY(log.isEmpty());

    // After clear(), no source is registered, so a following run starts nothing.
    updater.clear();
    updater.startUpdates(false);
    QVERIFY(log.isEmpty());
}

void TestCatalogUpdater::startWindowDestroyedMidway()
{
    QStringList log;
    FakeSource first(QStringLiteral("A"), false, log);
    FakeSource second(QStringLiteral("B"), false, log);
    second.waits = true;
    CatalogUpdater updater;
    updater.addCatalogSource(&first);
    updater.addCatalogSource(&second);
    auto start = std::make_unique<StartWindow>();
    start->handTo(updater);
    start->window.show();
    QSignalSpy done(&updater, &CatalogUpdater::update_done);

    updater.startUpdates(false);
    // The window and its widgets are destroyed while B is still waiting. The run must still go on
    // to A and end with update_done.
    start.reset();
    second.finish();
    QTRY_COMPARE(done.count(), 1);
    QCOMPARE(log, QStringList({ "start B", "start A" }));
}

void TestCatalogUpdater::startWindowDestroyedWhileWarning()
{
    QStringList log;
    FakeSource bad(QStringLiteral("B"), false, log);
    bad.fails = true;
    CatalogUpdater updater;
    updater.addCatalogSource(&bad);
    auto start = std::make_unique<StartWindow>();
    start->handTo(updater);
    start->window.show();
    QSignalSpy done(&updater, &CatalogUpdater::update_done);
    // The window goes while its warning waits for the user.
    PopupAnswerer answerer("QMessageBox", [&start](QWidget*) { start.reset(); });

    updater.startUpdates(false);
    QTRY_COMPARE(done.count(), 1);
    // Only one warning is shown, and the run still ends with a single update_done.
    QCOMPARE(answerer.count(), 1);
    QVERIFY(!start);
}

void TestCatalogUpdater::realSourcesAgainstStandInServers()
{
    QString error;
    std::unique_ptr<StubServer> catalogue = DownloadFixture::startCatalogue(&error);
    QVERIFY2(catalogue, qPrintable(error));
    StubServer bankProvider;
    QVERIFY(bankProvider.start());
    DownloadFixture::useServers(nullptr, &bankProvider);
    DownloadFixture::resetTables();
    // The catalogue stub serves one vehicle type and one identity document. The bank provider
    // answers its archive request with a server error, so only the bank source should fail.
    catalogue->addRoute(QStringLiteral("/cgi-bin/vehicleBrands.cgi"),
        StubReply::xml(
            "<vehicle><type id=\"10\" treadminheight=\"1.6\">Легковой</type></vehicle>"));
    catalogue->addRoute(QStringLiteral("/cgi-bin/PeopleCatalogs.cgi"),
        StubReply::xml("<people><identdoc id=\"1\">Паспорт</identdoc></people>"));
    bankProvider.addRoute(QStringLiteral("/bnk/bnk.zip"), StubReply::serverError());

    // Registered as the main window does: vehicles, people, banks.
    VehicleCatalogSource vehicles;
    PeopleCatalogSource people;
    BankCatalogSourceRBC banks;
    CatalogUpdater updater;
    updater.addCatalogSource(&vehicles);
    updater.addCatalogSource(&people);
    updater.addCatalogSource(&banks);
    QStringList finished;
    // Each source's done signal is recorded, so the test can check that they finish in reverse
    // order of registration.
    for (CatalogSource* source : QList<CatalogSource*> { &vehicles, &people, &banks }) {
        connect(source, &CatalogSource::done, this,
            [&finished, source]() { finished << source->getIdent(); });
    }
    StartWindow start;
    start.handTo(updater);
    start.window.show();
    PopupAnswerer answerer("QMessageBox");
    QSignalSpy done(&updater, &CatalogUpdater::update_done);

    updater.startUpdates(false);
    // The run may already have ended before wait() starts, so an existing count of 1 also passes.
    QVERIFY(done.wait(60000) || done.count() == 1);
    QCOMPARE(done.count(), 1);
    QCOMPARE(finished, QStringList({ banks.getIdent(), people.getIdent(), vehicles.getIdent() }));
    QCOMPARE(answerer.texts,
        QStringList { QStringLiteral("Catalog \"%1\" loading is failed").arg(banks.getTitle()) });
    QVERIFY(!banks.isLoaded());
    QVERIFY(people.isLoaded());
    QVERIFY(vehicles.isLoaded());
    // The rows served by the stubs must end up in the catalog tables.
    QCOMPARE(CatalogFixture::select(QStringLiteral("select name from peopleidentdoc")),
        QStringList { "Паспорт" });
    QCOMPARE(CatalogFixture::select(QStringLiteral("select name from vehicletype")),
        QStringList { "Легковой" });
    QVERIFY(start.bar->isHidden());
}

QTEST_MAIN(TestCatalogUpdater)
#include "tst_catalogupdater.moc"
