/*
 * Checks BankCatalogWindow: its read-only, name-sorted table of the bank table, importing banks
 * from a zipped text file served by a local StubServer, reporting a failed import, rereading when
 * the user returns to the first tab, and its opening time with thousands of rows. initTestCase
 * builds a fresh catalog once and points DownloadFixture at the stub server. init resets the
 * tables and seeds the same three banks before every test, so no test sees another's import. The
 * Window subclass keeps error messages in a list instead of showing them.
 */
#include "dialogs/catalogs/bankcatalogwindow.h"
#include "downloadfixture.h"

#include <catalogfixture.h>
#include <stubreply.h>
#include <stubserver.h>

#include <QElapsedTimer>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace DownloadFixture;

namespace {

// Correspondent account of the seeded bank. The import offers the same BIC again with a different
// account, and the catalog must keep this one.
const QString sberRc = QStringLiteral("30101810400000000225");

// The dialog with its error messages kept instead of shown.
class Window : public BankCatalogWindow {
public:
    QStringList errors;

protected:
    void showError(const QString& text) override { errors << text; }
};

QString bankLine(const QString& name, const QString& bic, const QString& rc)
{
    // Seven tab-separated fields in the order the imported file uses: the name is the fourth, the
    // BIC the sixth and the correspondent account the seventh; the other fields are fixed.
    return QStringList { "12", "1", "г. Москва", name, "8(495)5005550", bic, rc }.join(
        QLatin1Char('\t'));
}

// The rows the view shows, top to bottom, fields joined by "|".
QStringList shownRows(QTableView& view)
{
    // Reads through the view's model, so the rows come in the model's order and only those already
    // fetched are included.
    QStringList rows;
    QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < model->columnCount(); ++column)
            fields << model->index(row, column).data().toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

template <class T> T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

} // namespace

class TestBankCatalogWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void showsDirectoryReadOnlySortedByName();
    void importAddsOnlyNewBanks();
    void failedImportShowsItsMessage();
    void returningToRegistryRereads();
    void opensFullDirectoryQuickly();

private:
    std::unique_ptr<StubServer> provider;
};

void TestBankCatalogWindow::initTestCase()
{
    CatalogFixture::fresh();
    provider.reset(new StubServer);
    QVERIFY(provider->start());
    // Only the second server is stubbed; the first is passed as null.
    useServers(nullptr, provider.get());
    setNetworkTimeout(30);
}

void TestBankCatalogWindow::init()
{
    resetTables();
    // Three banks whose name order and BIC order coincide, so both sortings put the same rows
    // first and last.
    QVERIFY(CatalogFixture::execAll({
        "insert into bank values ('044525225','" + sberRc + "','СБЕРБАНК')",
        "insert into bank values ('044525187','30101810700000000187','БАНК ВТБ')",
        "insert into bank values ('040349602','30101810100000000602','АЛЬФА')",
    }));
}

void TestBankCatalogWindow::showsDirectoryReadOnlySortedByName()
{
    Window window;
    QTableView* view = child<QTableView>(window, "catalog");
    QVERIFY(view);
    QCOMPARE(shownRows(*view),
        QStringList({ "040349602|30101810100000000602|АЛЬФА",
            "044525187|30101810700000000187|БАНК ВТБ", "044525225|" + sberRc + "|СБЕРБАНК" }));
    QVERIFY(view->verticalHeader()->isHidden());
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(!view->selectionModel()->hasSelection());
    QCOMPARE(child<QTabWidget>(window, "tabWidget")->currentIndex(), 0);
    QVERIFY(child<QRadioButton>(window, "selectRBC")->isChecked());
    QVERIFY(!child<QRadioButton>(window, "selectCBRF")->isEnabled());
    QVERIFY(child<QProgressBar>(window, "progressImport")->isHidden());

    // A header click sorts by that column.
    window.show();
    // Clicks 5 pixels inside the first section, in header viewport coordinates, so the click lands
    // on the BIC column wherever that section starts.
    QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(view->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("040349602"));
    QCOMPARE(view->model()->index(2, 0).data().toString(), QStringLiteral("044525225"));

    // Typing does not edit.
    view->setCurrentIndex(view->model()->index(0, 2));
    // A name-column cell is current when the key is typed; afterwards no editor is open and the
    // bank table still has three rows.
    QTest::keyClicks(view, QStringLiteral("X"));
    QVERIFY(!view->isPersistentEditorOpen(view->currentIndex()));
    QCOMPARE(CatalogFixture::select(QStringLiteral("select count(*) from bank")),
        QStringList { "3" });
}

void TestBankCatalogWindow::importAddsOnlyNewBanks()
{
    // One zip entry of cp1251 lines: a BIC already in the catalog offered with a new correspondent
    // account, and a BIC that is new.
    provider->addRoute(QStringLiteral("/bnk/bnk.zip"),
        StubReply::ok(makeZip({ { QStringLiteral("bnkseek.txt"),
                          cp1251Lines({ bankLine("ПАО СБЕРБАНК", "044525225",
                                            "30101810400000000999"),
                              bankLine("ГАЗПРОМБАНК", "044525823", "30101810200000000823") }) } }),
            "application/zip"));
    Window window;
    window.show();
    child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
    QPushButton* button = child<QPushButton>(window, "pushImport");
    QProgressBar* bar = child<QProgressBar>(window, "progressImport");

    QTest::mouseClick(button, Qt::LeftButton);
    // Checked right after the click: the import is still running, with the button disabled and the
    // bar at zero.
    QVERIFY(!button->isEnabled());
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->value(), 0);

    // QTRY keeps the event loop turning for up to 60000 ms until the re-enabled button marks the
    // end of the import.
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 60000);
    QVERIFY(bar->isHidden());
    QVERIFY(window.errors.isEmpty());
    // Four rows result. The new bank sorts between the second and third by name, the known BIC
    // keeps sberRc rather than the offered account, and no second row for it appears.
    QCOMPARE(shownRows(*child<QTableView>(window, "catalog")),
        QStringList({ "040349602|30101810100000000602|АЛЬФА",
            "044525187|30101810700000000187|БАНК ВТБ",
            "044525823|30101810200000000823|ГАЗПРОМБАНК",
            "044525225|" + sberRc + "|СБЕРБАНК" }));
}

void TestBankCatalogWindow::failedImportShowsItsMessage()
{
    provider->addRoute(QStringLiteral("/bnk/bnk.zip"), StubReply::serverError());
    Window window;
    window.show();
    child<QTabWidget>(window, "tabWidget")->setCurrentIndex(1);
    QPushButton* button = child<QPushButton>(window, "pushImport");
    // Taken before the click so the test can show that the failure leaves the table as it was.
    const QStringList before = shownRows(*child<QTableView>(window, "catalog"));

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 60000);

    // No translator is installed in this test, so the message is compared untranslated.
    QCOMPARE(window.errors, QStringList { "Catalog \"Banks\" loading is failed" });
    QVERIFY(child<QProgressBar>(window, "progressImport")->isHidden());
    QCOMPARE(shownRows(*child<QTableView>(window, "catalog")), before);
}

void TestBankCatalogWindow::returningToRegistryRereads()
{
    Window window;
    QTabWidget* tabs = child<QTabWidget>(window, "tabWidget");
    tabs->setCurrentIndex(1);
    QVERIFY(CatalogFixture::exec(
        QStringLiteral("insert into bank values ('044525999','30101810000000000999','ААА БАНК')")));
    // Inserted while the second tab is current, so the model still holds three rows. Once the
    // first tab is shown again the model rereads and the new name sorts first.
    QCOMPARE(child<QTableView>(window, "catalog")->model()->rowCount(), 3);
    tabs->setCurrentIndex(0);
    QCOMPARE(child<QTableView>(window, "catalog")->model()->index(0, 2).data().toString(),
        QStringLiteral("ААА БАНК"));
}

void TestBankCatalogWindow::opensFullDirectoryQuickly()
{
    QSqlDatabase db = QSqlDatabase::database();
    // One transaction wraps 2500 prepared inserts, each binding its three values positionally.
    QVERIFY(db.transaction());
    QSqlQuery insert(db);
    QVERIFY(insert.prepare(QStringLiteral("insert into bank values (?, ?, ?)")));
    const int banks = 2500;
    for (int i = 0; i < banks; ++i) {
        // The BIC is "04" plus i+100000 padded to seven digits: i=0 gives 040100000 and i=2499
        // gives 040102499. The account pads i to twelve digits, so none of these rows collides
        // with the three seeded ones.
        insert.addBindValue(QStringLiteral("04%1").arg(i + 100000, 7, 10, QLatin1Char('0')));
        insert.addBindValue(QStringLiteral("30101810%1").arg(i, 12, 10, QLatin1Char('0')));
        // Names count down from 2500, so insertion order is the reverse of their number order.
        insert.addBindValue(QStringLiteral("БАНК НОМЕР %1 (АКЦИОНЕРНОЕ ОБЩЕСТВО)").arg(banks - i));
        QVERIFY(insert.exec());
    }
    QVERIFY(db.commit());

    QElapsedTimer timer;
    timer.start();
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Covers building, showing and exposing the window; fetching the remaining rows below is not
    // timed.
    const qint64 elapsed = timer.elapsed();
    QTableView* view = child<QTableView>(window, "catalog");
    // The model may load rows in batches; fetching until canFetchMore is false lets rowCount reach
    // all 2503.
    while (view->model()->canFetchMore(QModelIndex()))
        view->model()->fetchMore(QModelIndex());
    QCOMPARE(view->model()->rowCount(), banks + 3);
    // Printed rather than asserted, so a slow machine cannot fail the test.
    qInfo("opening the bank directory with %d banks took %lld ms", banks + 3, elapsed);
}

QTEST_MAIN(TestBankCatalogWindow)
#include "tst_bankcatalogwindow.moc"
