/*
 * Drives the appraisers page through its real widgets and checks three things: what the page hands
 * to a save, what reopening shows, and when the page counts as modified. initTestCase seeds three
 * specialists, appraiser rows for two of them and two appraisal companies. It then loads both
 * catalogs and builds an EvaluationWindow around this page's fill, read and modified hooks. init
 * gives every test, and every data row, a shown window and a new evaluation, so editors and
 * entries never carry over. editors() is the one view of the page's editors, and tests that rename
 * a catalog row rename it back and reload before they end.
 */
#include "pagetesting.h"

#include "pages/appraiserwidget.h"
#include "pages/pageappraiserwidget.h"

#include "appraisers/agreeappraiser.h"
#include "appraisers/appraisalcompanycatalog.h"
#include "appraisers/appraiser.h"
#include "appraisers/appraisercatalog.h"
#include "appraisers/appraiserlist.h"

#include <catalogfixture.h>
#include <widgettesting.h>

#include <QApplication>
#include <QComboBox>
#include <QErrorMessage>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace PageTesting;

namespace {

// Combo texts for the fixture rows, matched exactly by pick() and findText(). A person appears as
// last, first and middle name plus a role in brackets, and company 1 as its org name plus a kind
// in brackets. Sidorov and Yakovlev have appraiser rows; Belova has none.
const QString sidorov = QStringLiteral("Сидоров Иван Петрович (оценщик)");
const QString belova = QStringLiteral("Белова Анна Ивановна (специалист)");
const QString yakovlev = QStringLiteral("Яковлев Пётр Ильич (оценщик)");
const QString beta = QStringLiteral("Бета (ЮЛ)");

// The degree comes back as getDegree's return value; the local string only serves as its
// parameter.
QString degree(AppraiserWidget* widget)
{
    QString text;
    return widget->getDegree(text);
}

// The editor's number is visible only in its group box title, so the renumbering checks read it
// there.
QString title(AppraiserWidget* widget)
{
    return widget->findChild<QGroupBox*>(QStringLiteral("groupBox"))->title();
}

QComboBox* combo(AppraiserWidget* widget, const char* name)
{
    return widget->findChild<QComboBox*>(QLatin1String(name));
}

// Picks the item of the list with the keyboard, as a person does.
void pick(QComboBox* list, const QString& text)
{
    // findText gives -1 for a missing item; the check then fails with the text in the message and
    // leaves the helper before any key is pressed.
    const int wanted = list->findText(text);
    QVERIFY2(wanted >= 0, qPrintable(text));
    // Gives the combo focus as a click would, before the arrow keys are sent to it.
    list->setFocus(Qt::MouseFocusReason);
    // Steps one item per arrow key toward the target: from index 0 to index 2 this sends Down
    // twice, from 3 to 1 Up twice, so each change of currentIndex comes from a key press.
    while (list->currentIndex() != wanted) {
        const int before = list->currentIndex();
        QTest::keyClick(list, before < wanted ? Qt::Key_Down : Qt::Key_Up);
        // Ends the loop when a key press leaves the index unchanged, for instance at the end of
        // the list, which would otherwise spin forever; a failed QVERIFY returns from this helper
        // only.
        QVERIFY(list->currentIndex() != before);
    }
}

} // namespace

// The appraisers page as the appraiser uses it: persons, companies and
// degrees chosen, saved under their indexes and shown again; at most ten;
// deleting renumbers.
class TestAppraisersPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    // fieldToTag runs once per row of fieldToTag_data, and init() runs before each row, so every
    // row starts from an empty page.
    void fieldToTag_data();
    void fieldToTag();
    void tenAtMost();
    void deletingTheSecondOfThreeRenumbers();
    void deletingTheLastLeavesTheOthers();
    void personNoLongerInTheCatalogIsKept();
    void catalogChangeRefreshesTheListsAndKeepsTheChoice();
    void choosingAPersonShowsItsDetails();
    void modifiedAfterEditsOnly();
    void entriesBeyondTenStayAsTheyAre();

private:
    // The page's editors in page order.
    QList<AppraiserWidget*> editors() const;
    // Engages entries 1..n with these degrees and fills the page.
    void engage(const QStringList& degrees);
    // Adds an editor by a mouse click on the page's add button; at ten editors the click shows the
    // limit message instead, as tenAtMost checks.
    void clickAdd();

    std::unique_ptr<EvaluationWindow> w;
    // All saves of a run go to one file in this directory, which QTemporaryDir removes when the
    // test object is destroyed.
    QTemporaryDir dir;
    QString file;
};

void TestAppraisersPage::initTestCase()
{
    CatalogFixture::fresh();
    // Specialists 1 to 3 are Sidorov, Belova and Yakovlev. Only 1 and 3 get appraiser rows, which
    // makes Belova the specialist in the combo texts. Company 1 is an org named Бета; company 2 is
    // an entrepreneur.
    QVERIFY(CatalogFixture::execAll({
        "insert into specialist (id_spec, firstname, lastname, middlename, location) values "
        "(1, 'Иван', 'Сидоров', 'Петрович', 'г. Тула'), (2, 'Анна', 'Белова', 'Ивановна', "
        "'г. Орёл'), (3, 'Пётр', 'Яковлев', 'Ильич', 'г. Тула')",
        "insert into appraiser (id_appr, diplom_number, insur_limit, age) values "
        "(1, 'ПП 123', 300000, 12), (3, 'ПП 777', -1, -1)",
        "insert into appraisalcompany (id_apprcomp, companytype) values (1, 0), (2, 2)",
        "insert into org (id_apprcomp, name, inn) values (1, 'Бета', '7702')",
        "insert into businessman (id_apprcomp, lastname, firstname, inn) values "
        "(2, 'Альфа', 'Ив', '7701')",
    }));
    // Loaded after the inserts so both catalogs hold the seeded rows the combos list.
    AppraiserCatalog::getInstance().load();
    AppraisalCompanyCatalog::getInstance().load();
    QVERIFY(dir.isValid());
    file = dir.filePath(QStringLiteral("appraisers.kmd"));
    // The hooks are named by string; call() and ask() below reach them by these names.
    w.reset(new EvaluationWindow(
        { "fillAppraisers" }, { "readAppraisers" }, { "isModifiedAppraisers" }));
    // Puts the appraiser page in front of the stacked widget, so its editors are visible and can
    // take focus and key events.
    w->find<QStackedWidget>(QStringLiteral("stackedWidget"))
        ->setCurrentWidget(w->find<QWidget>(QStringLiteral("pageAppraiser")));
}

void TestAppraisersPage::init()
{
    // Shown and activated before every test, since pick() and type() send key events.
    QVERIFY(WidgetTesting::showActive(w->window));
    QVERIFY(w->startNew());
}

void TestAppraisersPage::cleanupTestCase()
{
    // Drops the window once all tests have run.
    w.reset();
}

QList<AppraiserWidget*> TestAppraisersPage::editors() const
{
    // Deleted editors go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<AppraiserWidget*> found;
    QVBoxLayout* layout = w->window.findChild<QVBoxLayout*>(QStringLiteral("appraisersLayout"));
    // Only layout items that hold an AppraiserWidget count. Spacers and other widgets in the
    // layout are skipped, and the result keeps layout order.
    for (int i = 0; i < layout->count(); ++i) {
        if (AppraiserWidget* editor = qobject_cast<AppraiserWidget*>(layout->itemAt(i)->widget()))
            found << editor;
    }
    return found;
}

void TestAppraisersPage::engage(const QStringList& degrees)
{
    AppraiserList& list = w->evaluation.getAppraiserList();
    // Entry indexes start at 1, the same numbers the saved tags end with, e.g.
    // СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_1 for the first degree.
    for (int i = 0; i < degrees.size(); ++i)
        list.createAppraiser(i + 1)->setDegree(degrees.at(i));
    // The entries go straight into the evaluation's list; only the fill hook makes the page show
    // them, and the filled page then counts as unmodified.
    QVERIFY(w->call("fillAppraisers"));
}

void TestAppraisersPage::clickAdd()
{
    click(w->find<QPushButton>(QStringLiteral("addAppraiser")));
}

void TestAppraisersPage::fieldToTag_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownAgain");

    // Columns: the object name of a field inside the first editor, what is entered there, the tag
    // to look for in the saved map, the value expected under it, and what the same field shows
    // after reopening.
    QTest::newRow("degree") << "degree"
                            << "50%"
                            << "СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_1"
                            << "50%"
                            << "50%";
    QTest::newRow("appraiser") << "appraiser" << sidorov << "ФАМИЛИЯ_ОЦЕНЩИКА_1"
                               << "Сидоров" << sidorov;
    // A person pick stores more than the surname: the same pick fills the diploma tag from the
    // appraiser row.
    QTest::newRow("appraiser's diploma") << "appraiser" << sidorov << "НОМЕР_ДИПЛОМА_ОЦЕНЩИКА_1"
                                         << "ПП 123" << sidorov;
    // Belova has no appraiser row, so her surname goes under the specialist tag, not the appraiser
    // one.
    QTest::newRow("specialist") << "appraiser" << belova << "ФАМИЛИЯ_СПЕЦИАЛИСТА_1"
                                << "Белова" << belova;
    QTest::newRow("company") << "appraisalCompany" << beta << "НАИМЕНОВАНИЕ_ЮЛ_ОЦЕН_КОМП_1"
                             << "Бета" << beta;
}

void TestAppraisersPage::fieldToTag()
{
    QFETCH(QString, widget);
    QFETCH(QString, input);
    QFETCH(QString, tag);
    QFETCH(QString, stored);
    QFETCH(QString, shownAgain);

    clickAdd();
    QCOMPARE(editors().size(), 1);
    // Looks up the field by the row's object name inside the only editor.
    QWidget* field = editors().first()->findChild<QWidget*>(widget);
    QVERIFY(field);
    // Combos are chosen with the keyboard; other fields are typed into.
    if (QComboBox* list = qobject_cast<QComboBox*>(field))
        pick(list, input);
    else
        type(field, input);
    // The edit counts as modified before anything is saved.
    QVERIFY(w->ask("isModifiedAppraisers"));

    // save() returns the saved tags as a map; when a tag is missing, the failure message lists
    // every key present.
    const QMap<QString, QString> tags = w->save(file);
    QVERIFY2(tags.contains(tag), qPrintable(QStringList(tags.keys()).join(QLatin1Char(' '))));
    QCOMPARE(tags.value(tag), stored);
    // A new evaluation removes all editors, so the editor found after reopening comes only from
    // the file.
    QVERIFY(w->startNew());
    QCOMPARE(editors().size(), 0);
    QVERIFY(w->reopen(file));
    QCOMPARE(editors().size(), 1);
    QCOMPARE(shown(editors().first()->findChild<QWidget*>(widget)), shownAgain);
    // Showing a reopened file is not an edit.
    QVERIFY(!w->ask("isModifiedAppraisers"));
}

void TestAppraisersPage::tenAtMost()
{
    // Ten adds reach the limit; each editor's index and title follow its position, 1 to 10.
    for (int i = 0; i < 10; ++i)
        clickAdd();
    QList<AppraiserWidget*> shown = editors();
    QCOMPARE(shown.size(), 10);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(shown.at(i)->getTitleIndex(), i + 1);
        QCOMPARE(title(shown.at(i)),
            QStringLiteral("Физическое лицо №%1, привлекаемое к оценке").arg(i + 1));
    }

    // The eleventh add is refused with an error message instead of an editor.
    clickAdd();
    QErrorMessage* message = nullptr;
    // The message is searched among all top-level widgets; if several error messages exist, the
    // last one found is checked.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (QErrorMessage* box = qobject_cast<QErrorMessage*>(top))
            message = box;
    }
    QVERIFY(message);
    // QTRY_VERIFY keeps processing events until the message shows, up to its default timeout.
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->findChild<QTextEdit*>()->toPlainText(),
        QStringLiteral("Limit of appraisers is reached"));
    // Hidden so the message does not stay over the window for later tests.
    message->hide();
    // Neither an eleventh editor nor an eleventh entry appears.
    QCOMPARE(editors().size(), 10);
    QCOMPARE(w->evaluation.getAppraiserList().count(), 10);

    // After a deletion the next one is number 10 again.
    click(editors().at(2)->findChild<QToolButton*>(QStringLiteral("buttonDelete")));
    QCOMPARE(editors().size(), 9);
    clickAdd();
    shown = editors();
    QCOMPARE(shown.size(), 10);
    // Eleven adds and one delete end at 10: here 9 editors remain, and the new one becomes number
    // 10, not the 11 that counting adds would give.
    QCOMPARE(shown.last()->getTitleIndex(), 10);
    QCOMPARE(w->evaluation.getAppraiserList().count(), 10);
}

void TestAppraisersPage::deletingTheSecondOfThreeRenumbers()
{
    engage({ "первый", "второй", "третий" });
    // The degrees tell the entries apart; the second editor's delete button is clicked.
    click(editors().at(1)->findChild<QToolButton*>(QStringLiteral("buttonDelete")));

    const QList<AppraiserWidget*> shown = editors();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(title(shown.at(0)), QStringLiteral("Физическое лицо №1, привлекаемое к оценке"));
    QCOMPARE(title(shown.at(1)), QStringLiteral("Физическое лицо №2, привлекаемое к оценке"));
    // The entry that was third now sits second, keeping its degree, under title №2.
    QCOMPARE(degree(shown.at(1)), QStringLiteral("третий"));
    // A delete alone makes the page modified.
    QVERIFY(w->ask("isModifiedAppraisers"));

    const QMap<QString, QString> tags = w->save(file);
    // The saved tags are renumbered too: the third entry's degree is saved with suffix _2, and no
    // _3 tag remains.
    QCOMPARE(tags.value(QStringLiteral("СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_1")), QStringLiteral("первый"));
    QCOMPARE(tags.value(QStringLiteral("СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_2")), QStringLiteral("третий"));
    QVERIFY(!tags.contains(QStringLiteral("СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_3")));
    // Reopening keeps that order.
    QVERIFY(w->reopen(file));
    QCOMPARE(editors().size(), 2);
    QCOMPARE(degree(editors().at(1)), QStringLiteral("третий"));
}

void TestAppraisersPage::deletingTheLastLeavesTheOthers()
{
    engage({ "первый", "второй", "третий" });
    // Deleting the last editor touches neither the others' degrees nor their numbers.
    click(editors().at(2)->findChild<QToolButton*>(QStringLiteral("buttonDelete")));
    const QList<AppraiserWidget*> shown = editors();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(degree(shown.at(0)), QStringLiteral("первый"));
    QCOMPARE(degree(shown.at(1)), QStringLiteral("второй"));
    QCOMPARE(shown.at(1)->getTitleIndex(), 2);
    // The evaluation's list shrinks at the click, without a read hook being called.
    QCOMPARE(w->evaluation.getAppraiserList().count(), 2);
}

void TestAppraisersPage::personNoLongerInTheCatalogIsKept()
{
    // Entry 1 refers to specialist 1 and is saved while the catalog still has the surname Сидоров.
    AgreeAppraiser* entry = w->evaluation.getAppraiserList().createAppraiser(1);
    entry->setAppraiser(1);
    QVERIFY(w->evaluation.save(file));
    // Renaming the row and reloading makes the stored person differ from catalog row 1.
    QVERIFY(CatalogFixture::exec(
        QStringLiteral("update specialist set lastname = 'Сидоренко' where id_spec = 1")));
    AppraiserCatalog::getInstance().load();

    QVERIFY(w->reopen(file));
    QComboBox* persons = combo(editors().first(), "appraiser");
    // The stored person is kept as the first combo item with its old text, while getAppraiser()
    // gives -1 instead of the catalog id 1.
    QCOMPARE(persons->currentIndex(), 0);
    QCOMPARE(persons->currentText(), sidorov);
    QCOMPARE(editors().first()->getAppraiser(), -1);
    // Saving again writes the stored surname, not the catalog's new one.
    QCOMPARE(w->save(file).value(QStringLiteral("ФАМИЛИЯ_ОЦЕНЩИКА_1")), QStringLiteral("Сидоров"));

    // The old surname is put back and reloaded so later tests see the seeded catalog.
    QVERIFY(CatalogFixture::exec(
        QStringLiteral("update specialist set lastname = 'Сидоров' where id_spec = 1")));
    AppraiserCatalog::getInstance().load();
}

void TestAppraisersPage::catalogChangeRefreshesTheListsAndKeepsTheChoice()
{
    clickAdd();
    clickAdd();
    // Before the catalog changes, two editors hold different persons, and the second also has a
    // typed degree.
    pick(combo(editors().at(0), "appraiser"), belova);
    pick(combo(editors().at(1), "appraiser"), yakovlev);
    type(editors().at(1)->findChild<QLineEdit*>(QStringLiteral("degree")), QStringLiteral("30%"));

    // Specialist 2 is renamed in the database, the catalog reloaded, and the page's
    // catalog-changed slot called by name.
    QVERIFY(CatalogFixture::exec(
        QStringLiteral("update specialist set firstname = 'Анастасия' where id_spec = 2")));
    AppraiserCatalog::getInstance().load();
    QVERIFY(w->call("on_appraiserCatalog_changed"));

    const QString renamed = QStringLiteral("Белова Анастасия Ивановна (специалист)");
    // Every editor's list shows the new text and no longer the old one.
    for (AppraiserWidget* editor : editors()) {
        QComboBox* persons = combo(editor, "appraiser");
        QVERIFY(persons->findText(renamed) >= 0);
        QCOMPARE(persons->findText(belova), -1);
    }
    // The first editor's choice follows the rename rather than being lost; the second editor keeps
    // its person, and its typed degree stays.
    QCOMPARE(combo(editors().at(0), "appraiser")->currentText(), renamed);
    QCOMPARE(combo(editors().at(1), "appraiser")->currentText(), yakovlev);
    QCOMPARE(degree(editors().at(1)), QStringLiteral("30%"));

    // The first name is restored for later tests.
    QVERIFY(CatalogFixture::exec(
        QStringLiteral("update specialist set firstname = 'Анна' where id_spec = 2")));
    AppraiserCatalog::getInstance().load();
}

void TestAppraisersPage::choosingAPersonShowsItsDetails()
{
    clickAdd();
    AppraiserWidget* editor = editors().first();
    // The details pane belongs to the editor and switches with each pick.
    PageAppraiserWidget* details = editor->getPageAppraiser();
    pick(combo(editor, "appraiser"), sidorov);
    // Sidorov has an appraiser row, so the pane shows appraiser details; Belova has none and shows
    // as a specialist.
    QVERIFY(details->isAppraiser());
    QString text;
    QCOMPARE(details->getLastName(text), QStringLiteral("Сидоров"));
    pick(combo(editor, "appraiser"), belova);
    QVERIFY(details->isSpecialist());
    QCOMPARE(details->getLastName(text), QStringLiteral("Белова"));
    // The entry changes only when the page is read.
    QString last;
    // clickAdd() created entry 1 in the evaluation's list, so getAppraiser(1) exists here, yet its
    // person's surname is still empty after both picks.
    QVERIFY(w->evaluation.getAppraiserList()
                .getAppraiser(1)
                ->getAppraiser()
                .getLastName(last)
                .isEmpty());
}

void TestAppraisersPage::modifiedAfterEditsOnly()
{
    // A filled page starts unmodified; each kind of edit is then checked from a fresh fill.
    engage({ "первый" });
    QVERIFY(!w->ask("isModifiedAppraisers"));
    type(editors().first()->findChild<QLineEdit*>(QStringLiteral("degree")), QStringLiteral("x"));
    QVERIFY(w->ask("isModifiedAppraisers"));

    // Filling again resets the baseline, so the next check sees only the company pick.
    QVERIFY(w->call("fillAppraisers"));
    QVERIFY(!w->ask("isModifiedAppraisers"));
    pick(combo(editors().first(), "appraisalCompany"), beta);
    QVERIFY(w->ask("isModifiedAppraisers"));

    // The same again for the person combo.
    QVERIFY(w->call("fillAppraisers"));
    pick(combo(editors().first(), "appraiser"), yakovlev);
    QVERIFY(w->ask("isModifiedAppraisers"));
}

void TestAppraisersPage::entriesBeyondTenStayAsTheyAre()
{
    // Degrees 5% to 60% in steps of 5, one per entry, so entry n holds n×5%.
    QStringList degrees;
    for (int i = 1; i <= 12; ++i)
        degrees << QString::number(i * 5) + QLatin1Char('%');
    engage(degrees);
    // Twelve entries exist, but only the first ten get editors, and filling them is not a change.
    QCOMPARE(editors().size(), 10);
    QVERIFY(!w->ask("isModifiedAppraisers"));

    // Only the tenth editor is edited.
    type(editors().at(9)->findChild<QLineEdit*>(QStringLiteral("degree")), QStringLiteral("1%"));
    const QMap<QString, QString> tags = w->save(file);
    // Entry 10 saves the typed 1%; entries 11 and 12 have no editors and keep 55% and 60% from the
    // list.
    QCOMPARE(tags.value(QStringLiteral("СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_10")), QStringLiteral("1%"));
    QCOMPARE(tags.value(QStringLiteral("СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_11")), QStringLiteral("55%"));
    QCOMPARE(tags.value(QStringLiteral("СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_12")), QStringLiteral("60%"));
    // No entry beyond ten is dropped by the read.
    QCOMPARE(w->evaluation.getAppraiserList().count(), 12);
}

// Creates the application object and runs the private slots in their declared order.
QTEST_MAIN(TestAppraisersPage)
#include "tst_appraiserspage.moc"
