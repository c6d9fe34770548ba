/*
 * Drives the Analogix page's search against a catalogue server started by DownloadFixture.
 * SearchVehiclesRoute queues replies on that server and records each form and command the page
 * posts. Vehicle type 77 is added to the catalogue once, and the type catalogue is notified
 * through its import slot. Each test then builds a fresh ComparativeFixture whose vehicle has that
 * type, plus a shown window holding a new AnalogixWidget. Tests fill the search fields, invoke the
 * search slot by name and wait for the controls to go idle. They then check the forms sent, the
 * one message box PopupAnswerer answers, and the rows loaded.
 */
#include "../catalog/downloadfixture.h"
#include "../comparative/comparativefixture.h"
#include "../widgets/popupanswerer.h"
#include "webenginetesting.h"

#include "analogixwidget.h"

#include "catalog/vehicletypecatalog.h"
#include "records/vehicle.h"

#include <catalogfixture.h>
#include <searchvehiclesroute.h>
#include <stubserver.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <memory>

// Registered so StubReply can be a column of test data in outcome_data.
Q_DECLARE_METATYPE(StubReply)

using R = SearchVehiclesRoute;

// The page's own server search, which the page keeps built but out of the
// appraiser's reach, run against the stand-in catalogue server.
class TestAnalogixSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void yearsSent_data();
    void yearsSent();
    void unreadableYearSendsNothing();
    void outcome_data();
    void outcome();
    void cancelAsksTheServerToStop();

private:
    // Finds a page child by object name; null if there is none.
    template <class T> T* child(const char* name)
    {
        return widget->findChild<T*>(QLatin1String(name));
    }
    // Invokes the slot by name, as a click on the search button would.
    void search() { QMetaObject::invokeMethod(widget, "on_buttonSearch_clicked"); }
    // The page's own cancel button; the site browser, a window of the page,
    // has one under the same name.
    QPushButton* pageCancelButton() const;
    // Waits until the search controls are idle again.
    bool waitIdle();

    // The server and its route live for the whole run; init clears the route before each test.
    std::unique_ptr<StubServer> catalogue;
    std::unique_ptr<SearchVehiclesRoute> route;
    std::unique_ptr<ComparativeFixture> f;
    std::unique_ptr<QWidget> window;
    AnalogixWidget* widget = nullptr;
};

void TestAnalogixSearch::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    CatalogFixture::fresh();
    QString error;
    catalogue = DownloadFixture::startCatalogue(&error);
    QVERIFY2(catalogue, qPrintable(error));
    route.reset(new SearchVehiclesRoute(*catalogue));
    QVERIFY(CatalogFixture::exec(
        "insert into vehicletype (id_vt,name,treadminh,vt_gid) values (77,'Легковой тест',1.6,5)"));
    QMetaObject::invokeMethod(VehicleTypeCatalog::getInstance(), "on_catalog_imported");
}

void TestAnalogixSearch::init()
{
    // Clears the previous test's queue and records, so forms and commands count only this test's
    // requests.
    route->clear();
    f.reset(new ComparativeFixture);
    f->tv.getVehicle().setType(77);
    window.reset(new QWidget);
    // The page belongs to the window, so resetting the window in cleanup deletes it before the
    // fixture it was built on.
    widget = new AnalogixWidget(f->approach, window.get());
    window->show();
}

void TestAnalogixSearch::cleanup()
{
    window.reset();
    f.reset();
}

QPushButton* TestAnalogixSearch::pageCancelButton() const
{
    // findChildren also returns the site browser's button of the same name; comparing top-level
    // windows keeps only the page's.
    for (QPushButton* button : widget->findChildren<QPushButton*>(QStringLiteral("buttonCancel")))
        if (button->window() == widget->window())
            return button;
    return nullptr;
}

bool TestAnalogixSearch::waitIdle()
{
    QPushButton* button = child<QPushButton>("buttonSearch");
    // Polls every 10 ms for up to 2000 rounds, about 20 seconds, then also requires the progress
    // bar and cancel button hidden.
    for (int i = 0; i < 2000 && !button->isEnabled(); ++i)
        QTest::qWait(10);
    return button->isEnabled() && child<QProgressBar>("searchProgressBar")->isHidden()
        && child<QPushButton>("buttonCancel")->isHidden();
}

void TestAnalogixSearch::yearsSent_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QByteArray>("sentFrom");
    QTest::addColumn<QByteArray>("sentTo");
    // With one year chosen, the year field goes out as both from and to, and the empty range
    // fields are ignored; a range sends its two typed years.
    QTest::newRow("one year") << "searchOneYear" << "" << "" << QByteArray("2010")
                              << QByteArray("2010");
    QTest::newRow("range") << "searchPeriod" << "2008" << "2012" << QByteArray("2008")
                           << QByteArray("2012");
}

void TestAnalogixSearch::yearsSent()
{
    QFETCH(QString, choice);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QByteArray, sentFrom);
    QFETCH(QByteArray, sentTo);
    // One finished reply with nothing found ends the search on its first request.
    route->enqueue(R::finished(0, {}));
    PopupAnswerer answerer("QMessageBox");
    child<QRadioButton>(qPrintable(choice))->setChecked(true);
    child<QLineEdit>("searchYear")->setText("2010");
    child<QLineEdit>("searchFrom")->setText(from);
    child<QLineEdit>("searchTo")->setText(to);
    child<QLineEdit>("searchBrand")->setText("Lada");
    search();
    // The button is disabled at once while the search runs.
    QVERIFY(!child<QPushButton>("buttonSearch")->isEnabled());
    QVERIFY(waitIdle());
    QCOMPARE(route->forms().size(), 1);
    const MultipartForm& form = route->forms().first();
    QCOMPARE(form.value("cmd"), QByteArray("search"));
    QCOMPARE(form.value("from"), sentFrom);
    QCOMPARE(form.value("to"), sentTo);
    QCOMPARE(form.value("brand"), QByteArray("Lada"));
    QCOMPARE(form.value("isforce"), QByteArray("0"));
}

void TestAnalogixSearch::unreadableYearSendsNothing()
{
    PopupAnswerer answerer("QMessageBox");
    child<QRadioButton>("searchPeriod")->setChecked(true);
    child<QLineEdit>("searchFrom")->setText("2010");
    // A period with an empty upper year sends no request, shows no message and leaves the button
    // enabled.
    child<QLineEdit>("searchTo")->setText("");
    search();
    // Gives any request time to reach the server before the count is checked.
    QTest::qWait(200);
    QCOMPARE(route->forms().size(), 0);
    QCOMPARE(answerer.count(), 0);
    QVERIFY(child<QPushButton>("buttonSearch")->isEnabled());
}

void TestAnalogixSearch::outcome_data()
{
    QTest::addColumn<StubReply>("reply");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");
    // The message reports the server's total beside the number of vehicles actually listed; 250
    // found with none listed loads 0 rows, and 7 found with 2 listed loads 2.
    QTest::newRow("found, none listed")
        << R::finished(250, {}) << "Search result" << "Found 250 vehicle(s), loaded into table - 0"
        << 0;
    QTest::newRow("found and listed")
        << R::finished(7, {R::vehicle({{"brand", "A"}, {"cost", "100"}}),
                           R::vehicle({{"brand", "B"}, {"cost", "200"}})})
        << "Search result" << "Found 7 vehicle(s), loaded into table - 2" << 2;
    QTest::newRow("stopped") << R::stopped(1) << "Search result" << "Process is canceled" << 0;
    QTest::newRow("server refused") << R::reply(3, 1, 5, "bad") << "Unable to search vehicles"
                                    << "Error detected while communicate, please repeating later"
                                    << 0;
    // A failed search shows its result code and the server's message verbatim, with the %1 left
    // unfilled.
    QTest::newRow("search failed")
        << StubReply::xml(R::document(0, 4, 1, {},
                                      "<vehicles total=\"0\" searchresult=\"12\" "
                                      "searchmsg=\"Too many: %1\"/>"))
        << "Search result" << "Result code=12, Too many: %1" << 0;
}

void TestAnalogixSearch::outcome()
{
    QFETCH(StubReply, reply);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, lines);
    route->enqueue(reply);
    PopupAnswerer answerer("QMessageBox");
    child<QLineEdit>("searchYear")->setText("2010");
    search();
    QVERIFY(waitIdle());
    QVERIFY(!route->forms().isEmpty());
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.titles.first(), title);
    QCOMPARE(answerer.texts.first(), text);
    // Rows are counted both in the fixture's table and in the page's view model.
    QCOMPARE(f->table().lineCount(), lines);
    QCOMPARE(child<QTableView>("tableAnalog")->model()->rowCount(), lines);
}

// The page's cancel button, shown while a search runs, makes the next poll
// ask the server to stop the search.
void TestAnalogixSearch::cancelAsksTheServerToStop()
{
    // The search is accepted first, so the page keeps polling, and the next poll after cancel gets
    // the stopped reply.
    route->enqueue({R::accepted(5), R::stopped(5)});
    PopupAnswerer answerer("QMessageBox");
    child<QLineEdit>("searchYear")->setText("2010");
    search();
    QPushButton* cancel = pageCancelButton();
    QVERIFY(cancel);
    // Waits until the running search shows the cancel button.
    QTRY_VERIFY(!cancel->isHidden());
    cancel->click();
    QVERIFY(waitIdle());
    // Exactly two commands go out, in this order.
    QCOMPARE(route->commands(), (QList<QByteArray> {"search", "cancel"}));
    QTRY_COMPARE(answerer.count(), 1);
    QCOMPARE(answerer.texts.first(), QStringLiteral("Process is canceled"));
    QVERIFY(cancel->isHidden());
}

// The macro from webenginetesting.h supplies main for the test.
KELMORA_WEBENGINE_TEST_MAIN(TestAnalogixSearch)

#include "tst_analogixsearch.moc"
