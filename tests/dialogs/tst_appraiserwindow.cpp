/*
 * Drives the appraiser catalog dialog against a test database seeded before each test with three
 * specialists, two of whom also have an appraiser row under the same id. The Window subclass
 * records error texts and deletion questions and answers each question with its yes flag, so a
 * test can refuse or accept a deletion. Helpers type into named line edits, read the visible list
 * cells and name the shown stacked page. The tests cover the list, creation on each tab, editing
 * within a record's kind, money input, cancel, deletion and a save the database refuses.
 */
#include "dialogs/catalogs/appraiserwindow.h"
#include "pages/pageappraiserwidget.h"

#include <catalogfixture.h>
#include <widgettesting.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using CatalogFixture::select;

namespace {

// The dialog with its messages kept and its questions answered by the test.
class Window : public AppraiserWindow {
public:
    // Error texts in the order shown; a refused write adds one.
    QStringList errors;
    // The name passed to each deletion question, as last, first and middle name separated by
    // spaces.
    QStringList questions;
    // The answer askDelete returns; true unless a test sets it otherwise.
    bool yes = true;

protected:
    void showError(const QString& text) override { errors << text; }
    // Records the question and answers it with yes instead of asking a person, so a test decides
    // whether deletion goes ahead.
    bool askDelete(const QString& name) override
    {
        questions << name;
        return yes;
    }
};

// Looks up a descendant by object name at any depth, logging the name and returning null when
// nothing matches.
template <class T> T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

void click(QWidget& parent, const char* button)
{
    QTest::mouseClick(child<QPushButton>(parent, button), Qt::LeftButton);
}

// Types into a line edit of the page as a person does.
void type(QWidget& page, const char* field, const QString& text)
{
    QLineEdit* line = child<QLineEdit>(page, field);
    line->setFocus();
    // Selecting all first makes the typed text replace whatever the field held.
    line->selectAll();
    // One key event with the whole text, as an input method delivers it:
    // Cyrillic letters have no key code of their own here.
    QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, text, Qt::NoModifier);
}

// The visible cells of the list, row by row, joined by "|".
QStringList listRows(Window& window)
{
    QTableView* view = child<QTableView>(window, "catalog");
    QStringList rows;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        QStringList fields;
        // Columns 2 to 5 hold last name, first name, middle name and diploma number; 0 and 1 are
        // hidden.
        for (int column = 2; column < 6; ++column)
            fields << view->model()->index(row, column).data().toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// The current page's object name: "pageCatalog" for the list, "pageOne" for the editor.
QString shownPage(Window& window)
{
    return child<QStackedWidget>(window, "stackedWidget")->currentWidget()->objectName();
}

// Ids 1 and 3 are appraisers whose appraiser rows share the specialist id; id 2 is a specialist
// only, and id 3 stores -1 for limit and age.
const QStringList people {
    "insert into specialist (id_spec, firstname, lastname, middlename, location) values "
    "(1, 'Иван', 'Сидоров', 'Петрович', 'г. Тула'), (2, 'Анна', 'Белова', 'Ивановна', 'г. Орёл'), "
    "(3, 'Пётр', 'Яковлев', 'Ильич', 'г. Тула')",
    "insert into appraiser (id_appr, diplom_number, insur_limit, age) values (1, 'ПП 123', 300000, 12), "
    "(3, 'ПП 777', -1, -1)",
};

} // namespace

class TestAppraiserWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsByLastNameWithDiploma();
    void createsAppraiserOrSpecialist_data();
    void createsAppraiserOrSpecialist();
    void editsOnlyInTheRecordsKind();
    void limitWithKopecksIsSaved_data();
    void limitWithKopecksIsSaved();
    void cancelKeepsTheCatalog();
    void deleteAsksAndRemovesBothRows();
    void failedSaveKeepsTheEditorOpen();
};

void TestAppraiserWindow::initTestCase()
{
    CatalogFixture::fresh();
}

void TestAppraiserWindow::init()
{
    // Runs before each test and each data row, so every test sees exactly these three people.
    QVERIFY(CatalogFixture::execAll(
        QStringList { "delete from appraiser", "delete from specialist" } + people));
}

void TestAppraiserWindow::cleanup()
{
    // Runs even after a failed check, so a test stopped while the database refused writes does not
    // leave the next test read-only.
    CatalogFixture::exec(QStringLiteral("pragma query_only=0"));
}

void TestAppraiserWindow::listsByLastNameWithDiploma()
{
    Window window;
    QCOMPARE(shownPage(window), QStringLiteral("pageCatalog"));
    // Sorted by last name; the specialist-only person has an empty diploma cell because there is
    // no appraiser row to join.
    QCOMPARE(listRows(window),
        QStringList({ "Белова|Анна|Ивановна|", "Сидоров|Иван|Петрович|ПП 123",
            "Яковлев|Пётр|Ильич|ПП 777" }));
    QTableView* view = child<QTableView>(window, "catalog");
    QVERIFY(view->isColumnHidden(0));
    QVERIFY(view->isColumnHidden(1));

    // Edit and Delete without a current row do nothing.
    QSignalSpy changed(&window, &AppraiserWindow::CatalogChanged);
    click(window, "buttonEdit");
    click(window, "buttonDelete");
    QCOMPARE(shownPage(window), QStringLiteral("pageCatalog"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(window.questions.isEmpty());
}

void TestAppraiserWindow::createsAppraiserOrSpecialist_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("stored");
    // stored holds the new person's last name, first name, diploma number and age; a specialist
    // has no appraiser row, so the left join gives NULL in the last two.
    QTest::newRow("appraiser") << 0
                               << QStringList { "Новиков|Олег|ДП 5|2" };
    QTest::newRow("specialist") << 1 << QStringList { "Новиков|Олег|NULL|NULL" };
}

void TestAppraiserWindow::createsAppraiserOrSpecialist()
{
    QFETCH(int, tab);
    QFETCH(QStringList, stored);
    Window window;
    window.show();
    QSignalSpy changed(&window, &AppraiserWindow::CatalogChanged);
    click(window, "buttonCreate");
    QCOMPARE(shownPage(window), QStringLiteral("pageOne"));
    QTabWidget* tabs = child<QTabWidget>(window, "tabWidget");
    // A new entry opens on the appraiser tab with both tabs enabled.
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(tabs->isTabEnabled(0) && tabs->isTabEnabled(1));

    // Names typed on the other tab are not saved.
    QWidget* other = child<QWidget>(window, tab == 0 ? "pageSpecialist" : "pageAppraiser");
    type(*other, "lastname", QStringLiteral("Чужой"));
    tabs->setCurrentIndex(tab);
    QWidget* page = child<QWidget>(window, tab == 0 ? "pageAppraiser" : "pageSpecialist");
    type(*page, "lastname", QStringLiteral("Новиков"));
    type(*page, "firstname", QStringLiteral("Олег"));
    if (tab == 0) {
        type(*page, "diplomNumber", QStringLiteral("ДП 5"));
        type(*page, "appraiserAge", QStringLiteral("2"));
    }
    click(window, "buttonSave");

    QVERIFY(window.errors.isEmpty());
    QCOMPARE(shownPage(window), QStringLiteral("pageCatalog"));
    QCOMPARE(changed.count(), 1);
    // id_spec>3 skips the three seeded people, leaving only the new one.
    QCOMPARE(select(QStringLiteral("select lastname, firstname, diplom_number, age from specialist "
                                   "left join appraiser on id_spec=id_appr where id_spec>3"),
                 QStringLiteral("NULL")),
        stored);
    // By last name the new person sorts second, between the first two seeded rows.
    QCOMPARE(listRows(window).at(1).section(QLatin1Char('|'), 0, 1), QStringLiteral("Новиков|Олег"));
}

void TestAppraiserWindow::editsOnlyInTheRecordsKind()
{
    Window window;
    window.show();
    QTableView* view = child<QTableView>(window, "catalog");
    QTabWidget* tabs = child<QTabWidget>(window, "tabWidget");

    view->selectRow(0); // Белова, a specialist
    click(window, "buttonEdit");
    // A specialist opens on tab 1 with the appraiser tab disabled, so its kind cannot change.
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(!tabs->isTabEnabled(0));
    PageAppraiserWidget* specialist = child<PageAppraiserWidget>(window, "pageSpecialist");
    QString text;
    QCOMPARE(specialist->getLastName(text), QStringLiteral("Белова"));
    QCOMPARE(specialist->getLocation(text), QStringLiteral("г. Орёл"));
    click(window, "buttonCancel");

    view->selectRow(1); // Сидоров, an appraiser
    click(window, "buttonEdit");
    QCOMPARE(tabs->currentIndex(), 0);
    // An appraiser opens on tab 0 with the specialist tab disabled.
    QVERIFY(!tabs->isTabEnabled(1));
    PageAppraiserWidget* page = child<PageAppraiserWidget>(window, "pageAppraiser");
    QCOMPARE(page->getDiplomNumber(text), QStringLiteral("ПП 123"));
    QCOMPARE(page->getInsurLimit(), 300000);
    QCOMPARE(page->getAppraiserAge(), 12);
    // The specialist's page was cleared, not left with Белова.
    QCOMPARE(specialist->getLastName(text), QString());
    type(*page, "diplomNumber", QStringLiteral("ПП 124"));
    click(window, "buttonSave");
    // Only the diploma number changed; limit and age are stored as loaded.
    QCOMPARE(select(QStringLiteral("select diplom_number, insur_limit, age from appraiser where id_appr=1")),
        QStringList { "ПП 124|300000|12" });
    // Editing adds no specialist row; there are still three.
    QCOMPARE(select(QStringLiteral("select count(*) from specialist")), QStringList { "3" });
}

void TestAppraiserWindow::limitWithKopecksIsSaved_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::newRow("typed") << false << "30000000,50";
    QTest::newRow("typed in groups") << false << "30 000 000,50";
    QTest::newRow("pasted after a point") << true << "30000000.5";
}

// The insurance limit with kopecks is saved as its whole rubles, and comes
// back so.
void TestAppraiserWindow::limitWithKopecksIsSaved()
{
    QFETCH(bool, paste);
    QFETCH(QString, input);
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    child<QTableView>(window, "catalog")->selectRow(1); // Сидоров, an appraiser
    click(window, "buttonEdit");
    PageAppraiserWidget* page = child<PageAppraiserWidget>(window, "pageAppraiser");
    QLineEdit* limit = child<QLineEdit>(*page, "insurLimit");
    // Focus and selection let the entered text replace the loaded 300000.
    limit->setFocus();
    limit->selectAll();
    WidgetTesting::enterText(limit, input, paste);
    QTest::keyClick(limit, Qt::Key_Tab);
    // Kopecks are dropped: "30 000 000,50" gives 30000000.
    QCOMPARE(page->getInsurLimit(), 30000000);
    click(window, "buttonSave");
    QVERIFY(window.errors.isEmpty());
    QCOMPARE(select(QStringLiteral("select insur_limit from appraiser where id_appr=1")),
        QStringList { "30000000" });

    child<QTableView>(window, "catalog")->selectRow(1);
    click(window, "buttonEdit");
    // Reopened, the field shows the whole rubles grouped in threes with no-break spaces.
    QCOMPARE(limit->text(), QString::fromUtf8("30\u00a0000\u00a0000"));
}

void TestAppraiserWindow::cancelKeepsTheCatalog()
{
    Window window;
    QSignalSpy changed(&window, &AppraiserWindow::CatalogChanged);
    child<QTableView>(window, "catalog")->selectRow(2);
    click(window, "buttonEdit");
    type(*child<QWidget>(window, "pageAppraiser"), "lastname", QStringLiteral("Другой"));
    click(window, "buttonCancel");
    // Cancel emits CatalogChanged once although nothing is saved, and the row keeps its old last
    // name.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(shownPage(window), QStringLiteral("pageCatalog"));
    QCOMPARE(listRows(window).at(2), QStringLiteral("Яковлев|Пётр|Ильич|ПП 777"));
}

void TestAppraiserWindow::deleteAsksAndRemovesBothRows()
{
    Window window;
    QTableView* view = child<QTableView>(window, "catalog");
    QSignalSpy changed(&window, &AppraiserWindow::CatalogChanged);
    view->selectRow(1);

    // Refused first: the question is asked but nothing changes.
    window.yes = false;
    click(window, "buttonDelete");
    QCOMPARE(window.questions, QStringList { "Сидоров Иван Петрович" });
    QCOMPARE(changed.count(), 0);
    QCOMPARE(listRows(window).size(), 3);

    window.yes = true;
    click(window, "buttonDelete");
    QCOMPARE(changed.count(), 1);
    // Accepting removes both the appraiser row and the specialist row of id 1.
    QCOMPARE(select(QStringLiteral("select count(*) from appraiser where id_appr=1")), QStringList { "0" });
    QCOMPARE(select(QStringLiteral("select id_spec from specialist order by id_spec")),
        QStringList({ "2", "3" }));
    // The following person is current now.
    QCOMPARE(view->currentIndex().row(), 1);
    QCOMPARE(listRows(window).at(1), QStringLiteral("Яковлев|Пётр|Ильич|ПП 777"));

    // A refused deletion leaves both rows and says so.
    QVERIFY(CatalogFixture::exec(QStringLiteral("pragma query_only=1")));
    // Row 1 is now id 3; with writes refused, its deletion fails with one error.
    click(window, "buttonDelete");
    QCOMPARE(window.errors.size(), 1);
    QVERIFY(CatalogFixture::exec(QStringLiteral("pragma query_only=0")));
    // Neither of its rows is gone, so the failed deletion removed nothing.
    QCOMPARE(select(QStringLiteral("select count(*) from appraiser where id_appr=3")), QStringList { "1" });
    QCOMPARE(select(QStringLiteral("select count(*) from specialist")), QStringList { "2" });
}

void TestAppraiserWindow::failedSaveKeepsTheEditorOpen()
{
    Window window;
    window.show();
    QSignalSpy changed(&window, &AppraiserWindow::CatalogChanged);
    click(window, "buttonCreate");
    // A new entry opens on the appraiser tab, so this is the page being saved.
    QWidget* page = child<QWidget>(window, "pageAppraiser");
    type(*page, "lastname", QStringLiteral("Новиков"));
    // query_only makes the database reject writes, so this save fails.
    QVERIFY(CatalogFixture::exec(QStringLiteral("pragma query_only=1")));

    click(window, "buttonSave");

    // One error, no change signalled and the editor still open with the typed name.
    QCOMPARE(window.errors.size(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(shownPage(window), QStringLiteral("pageOne"));
    QCOMPARE(child<QLineEdit>(*page, "lastname")->text(), QStringLiteral("Новиков"));

    // Once the database takes writes again the same entry is saved.
    QVERIFY(CatalogFixture::exec(QStringLiteral("pragma query_only=0")));
    click(window, "buttonSave");
    QCOMPARE(changed.count(), 1);
    // Exactly one row with that name: the failed attempt left nothing behind.
    QCOMPARE(select(QStringLiteral("select count(*) from specialist where lastname='Новиков'")),
        QStringList { "1" });
}

// The test class is declared in this file, so its moc output is included below.
QTEST_MAIN(TestAppraiserWindow)
#include "tst_appraiserwindow.moc"
