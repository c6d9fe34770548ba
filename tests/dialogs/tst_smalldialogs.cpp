/*
 * Checks a group of small dialogs: the FieldCompleterWindow value history, the LimitsWindow text
 * picker, AboutWindow and the Russian translation. It also checks that building each of seven
 * dialogs prints no warning. initTestCase seeds the autocompleted table once and nothing reseeds
 * it, so the history tests share state in declaration order. After the selected-values test only
 * one agreeLocation value remains, and the remove-all test expects exactly that. History and About
 * override the error and link hooks to keep what they receive, so nothing pops up or opens during
 * a run.
 */
#include "dialogs/aboutwindow.h"
#include "dialogs/catalogs/appraisalcompanywindow.h"
#include "dialogs/catalogs/appraiserwindow.h"
#include "dialogs/catalogs/bankcatalogwindow.h"
#include "dialogs/catalogs/vehiclebrandwindow.h"
#include "dialogs/catalogs/vehiclemodelwindow.h"
#include "catalog/limitscatalog.h"
#include "dialogs/fieldcompleterwindow.h"
#include "dialogs/limitswindow.h"
#include "fields/plaintexteditwidget.h"
#include "settings/config.h"

#include <catalogfixture.h>
#include <messagerecorder.h>
#include <widgettesting.h>

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#include <functional>

using DialogFactory = std::function<QDialog*()>;
// Lets DialogFactory serve as a QTest data column type and a QFETCH type.
Q_DECLARE_METATYPE(DialogFactory)

using CatalogFixture::select;

namespace {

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

QStringList shownValues(FieldCompleterWindow& window)
{
    // Column 1 holds the value; column 0 is hidden, as historyListsTheElevenFields checks.
    QAbstractItemModel* model = child<QTableView>(window, "tableValues")->model();
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, 1).data().toString();
    return values;
}

// The value history with its error messages kept instead of shown.
class History : public FieldCompleterWindow {
public:
    QStringList errors;

protected:
    void showError(const QString& text) override { errors << text; }
};

// The about box with the link kept instead of opened.
class About : public AboutWindow {
public:
    QList<QUrl> opened;

protected:
    void openLink(const QUrl& url) override { opened << url; }
};

} // namespace

class TestSmallDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void historyListsTheElevenFields();
    void historyRemovesValuesWithTheirDuplicates();
    void historyRemovesAll();
    void historyRefusedRemovalRemovesNothing_data();
    void historyRefusedRemovalRemovesNothing();

    void pickerListsSectionsAndInserts();
    void pickerKeepsItsGeometry();

    void aboutShowsVersionAndOpensTheSite();
    void aboutShowsTheLogo();
    void dialogsSpeakRussian();

    void dialogsAreBuiltQuietly_data();
    void dialogsAreBuiltQuietly();
};

void TestSmallDialogs::initTestCase()
{
    CatalogFixture::fresh();
    // Seven rows: four agreeLocation values with 'г. Тула' twice, one vehicleColor value and two
    // tireWidth values.
    QVERIFY(CatalogFixture::execAll({
        "insert into autocompleted values ('agreeLocation', 'г. Тула'), "
        "('agreeLocation', 'г. Москва'), ('agreeLocation', 'г. Тула'), "
        "('agreeLocation', 'г. Орёл'), ('vehicleColor', 'белый'), ('tireWidth', '205'), "
        "('tireWidth', '195')",
    }));
}

void TestSmallDialogs::historyListsTheElevenFields()
{
    FieldCompleterWindow window;
    QComboBox* field = child<QComboBox>(window, "field");
    QCOMPARE(field->count(), 11);
    QCOMPARE(field->currentIndex(), 0);
    QCOMPARE(field->itemText(0), QStringLiteral("Договор, задание/Место оценки"));
    QStringList keys;
    // Each combo item carries its table key as item data, while the item text is the label the
    // user sees.
    for (int i = 0; i < field->count(); ++i)
        keys << field->itemData(i).toString();
    QCOMPARE(keys,
        QStringList({ "agreeLocation", "evaluationGoal", "evaluationUsage",
            "evaluationResultLimits", "evaluationDays", "vehicleColor", "vehicleLocation",
            "tireModel", "tireWidth", "tireHeight", "tireSize" }));

    window.show();
    // Sorted by value, with both 'г. Тула' rows listed: the view does not merge duplicates.
    QCOMPARE(shownValues(window),
        QStringList({ "г. Москва", "г. Орёл", "г. Тула", "г. Тула" }));
    // The widths the cost page records are listed.
    field->setCurrentIndex(8);
    // Index 8 is tireWidth in the key list above; its values sort as text, so 195 comes before
    // 205.
    QCOMPARE(shownValues(window), QStringList({ "195", "205" }));
    QVERIFY(child<QTableView>(window, "tableValues")->isColumnHidden(0));
}

void TestSmallDialogs::historyRemovesValuesWithTheirDuplicates()
{
    FieldCompleterWindow window;
    window.show();
    QSignalSpy changed(&window, &FieldCompleterWindow::changed);
    QTableView* view = child<QTableView>(window, "tableValues");

    // Nothing is selected yet, so Del removes nothing and emits no changed signal.
    click(window, "buttonDel");
    QCOMPARE(changed.count(), 0);

    view->selectRow(2); // one of the two "г. Тула"
    view->selectRow(0); // "г. Москва", added to the selection
    // Removal goes by value: both 'г. Тула' rows go although only one was selected, so three rows
    // leave and the table drops from seven rows to four.
    click(window, "buttonDel");
    QCOMPARE(changed.count(), 1);
    // changed carries the field key as its first argument and is emitted once per click, not once
    // per value.
    QCOMPARE(changed.first().first().toString(), QStringLiteral("agreeLocation"));
    QCOMPARE(shownValues(window), QStringList { "г. Орёл" });
    QCOMPARE(select(QStringLiteral("select val from autocompleted where field='agreeLocation'")),
        QStringList { "г. Орёл" });
    QCOMPARE(select(QStringLiteral("select count(*) from autocompleted")), QStringList { "4" });
}

void TestSmallDialogs::historyRemovesAll()
{
    FieldCompleterWindow window;
    window.show();
    child<QComboBox>(window, "field")->setCurrentIndex(8);
    QSignalSpy changed(&window, &FieldCompleterWindow::changed);
    click(window, "buttonDelAll");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("tireWidth"));
    QVERIFY(shownValues(window).isEmpty());
    // Rows are joined as field|value. What is left is the state the earlier test produced plus the
    // untouched colour.
    QCOMPARE(select(QStringLiteral("select field, val from autocompleted order by field")),
        QStringList({ "agreeLocation|г. Орёл", "vehicleColor|белый" }));

    // An empty list still runs the deletion and tells.
    click(window, "buttonDelAll");
    QCOMPARE(changed.count(), 2);
}

void TestSmallDialogs::historyRefusedRemovalRemovesNothing_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("the chosen values") << QByteArray("buttonDel");
    QTest::newRow("all values") << QByteArray("buttonDelAll");
}

void TestSmallDialogs::historyRefusedRemovalRemovesNothing()
{
    QFETCH(QByteArray, button);
    const QString values = QStringLiteral(
        "select val from autocompleted where field='vehicleLocation' order by val");
    // Each data row resets vehicleLocation to two values and adds a trigger that aborts any
    // deletion of 'гараж'.
    QVERIFY(CatalogFixture::execAll({
        "delete from autocompleted where field='vehicleLocation'",
        "insert into autocompleted values ('vehicleLocation', 'гараж'), "
        "('vehicleLocation', 'двор')",
        // The table refuses to lose "гараж", as a read-only or damaged file would.
        "create trigger refuse_autocompleted_delete before delete on autocompleted "
        "when old.val = 'гараж' begin select raise(abort, 'refused'); end",
    }));
    History window;
    window.show();
    // Index 6 is vehicleLocation.
    child<QComboBox>(window, "field")->setCurrentIndex(6);
    QCOMPARE(shownValues(window), QStringList({ "гараж", "двор" }));
    QSignalSpy changed(&window, &FieldCompleterWindow::changed);
    QTableView* view = child<QTableView>(window, "tableValues");
    // "двор" first: its deletion runs before the refused one.
    view->selectRow(1);
    view->selectRow(0);

    click(window, button.constData());
    const QStringList afterRefusal = select(values);
    // Called before any QCOMPARE, which returns from the test on failure, so deletions are allowed
    // again even when a check below fails.
    QVERIFY(CatalogFixture::allowWrites());

    // Both values are still there: the deletion of 'двор' that ran first was undone along with the
    // refused one, for either button.
    QCOMPARE(afterRefusal, QStringList({ "гараж", "двор" }));
    // One message for the refusal, and no changed signal because nothing was removed.
    QCOMPARE(window.errors.size(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(shownValues(window), QStringList({ "гараж", "двор" }));

    // Allowed again, the same click removes both.
    view->selectRow(1);
    view->selectRow(0);
    // With writes allowed the same click succeeds, adding no message and emitting one changed
    // signal.
    click(window, button.constData());
    QCOMPARE(window.errors.size(), 1);
    QCOMPARE(changed.count(), 1);
    QVERIFY(select(values).isEmpty());
}

void TestSmallDialogs::pickerListsSectionsAndInserts()
{
    QWidget main;
    PlainTextEditWidget* target = new PlainTextEditWidget(&main);
    target->setPlainText(QStringLiteral("Начало.\n"));
    target->moveCursor(QTextCursor::End);
    // The picker is given the target editor to write into, with main as its parent.
    LimitsWindow picker(target, &main);
    LimitsCatalog* catalog = LimitsCatalog::getInstance();

    QComboBox* section = child<QComboBox>(picker, "section");
    QListView* list = child<QListView>(picker, "listView");
    // Combo indexes start at 0 and catalog sections at 1, so index 0 is section 1 and index 1 is
    // section 2. Choosing an item switches the current section of the shared LimitsCatalog
    // instance.
    QCOMPARE(section->count(), catalog->countSections());
    QCOMPARE(section->itemText(0), catalog->getSectionName(1));
    QCOMPARE(catalog->getSection(), 1);
    QVERIFY(list->model()->rowCount() > 0);

    // Nothing current: nothing inserted.
    click(picker, "buttonInsert");
    QCOMPARE(target->toPlainText(), QStringLiteral("Начало.\n"));

    section->setCurrentIndex(1);
    QCOMPARE(catalog->getSection(), 2);
    QCOMPARE(section->itemText(1), catalog->getSectionName(2));
    QVERIFY(!list->currentIndex().isValid());
    // After the switch the list shows the new section's entries and has no current item.
    QCOMPARE(list->model()->rowCount(), catalog->count());
    QString text;
    // Entry 1 of section 2 is the first list row, index 0, so catalog entries are numbered from 1.
    catalog->getName(1, text);
    QVERIFY(!text.isEmpty());
    list->setCurrentIndex(list->model()->index(0, 0));
    click(picker, "buttonInsert");
    click(picker, "buttonInsert");
    // Each click inserts the entry text at the cursor, followed by a blank line. The item stays
    // current, so the second click repeats it after the first.
    QCOMPARE(target->toPlainText(), "Начало.\n" + text + "\n\n" + text + "\n\n");
    QVERIFY(target->isModified());
    QVERIFY(list->currentIndex().isValid());
}

void TestSmallDialogs::pickerKeepsItsGeometry()
{
    QPlainTextEdit target;
    QSize closedAt;
    {
        // Scoped so that this picker is closed and destroyed, and its geometry found in Config
        // under LimitsWindow, before the new one is built.
        LimitsWindow picker(&target);
        picker.show();
        // Grown by 111 by 77 pixels so that a restored size cannot match the default by chance.
        picker.resize(picker.size() + QSize(111, 77));
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        closedAt = picker.size();
        click(picker, "buttonClose");
    }
    QVariant state;
    QVariant geometry;
    QVERIFY(Config::getInstance().getWindowSettings(QStringLiteral("LimitsWindow"), state, geometry));
    QVERIFY(!geometry.toByteArray().isEmpty());
    LimitsWindow again(&target);
    // A fresh picker, never shown, already has the size the first one was closed at.
    QCOMPARE(again.size(), closedAt);
}

void TestSmallDialogs::aboutShowsVersionAndOpensTheSite()
{
    About about;
    QCOMPARE(child<QLabel>(about, "version")->text(), QStringLiteral("v1.2.37 от 11.06.2016"));
    // Fixed size: minimum and maximum are equal, so the window cannot be resized.
    QCOMPARE(about.size(), QSize(560, 360));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(about.isModal());
    about.show();
    QLabel* site = child<QLabel>(about, "site");
    const QString link = QStringLiteral("https://kelmora.ru/");
    QVERIFY(site->text().contains(link));
    // Emitting linkActivated acts as a click on the link; the URL goes to the openLink hook and
    // the box stays open.
    emit site->linkActivated(link);
    QCOMPARE(about.opened, QList<QUrl> { QUrl(link) });
    QVERIFY(about.isVisible());
}

// The logo and the window icon are drawings, not blank placeholders.
void TestSmallDialogs::aboutShowsTheLogo()
{
    About about;
    about.show();
    QLabel* logo = child<QLabel>(about, "label");
    const QImage picture = logo->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(picture.size(), QSize(538, 128));
    // More than 100 distinct colours tells a drawn picture from a flat fill; the count is printed
    // when the check fails.
    QVERIFY2(WidgetTesting::colourCount(picture) > 100,
        qPrintable(QString::number(WidgetTesting::colourCount(picture))));
    const QIcon icon = about.windowIcon();
    QVERIFY(!icon.isNull());
    // The icon is asked for a 32-pixel pixmap and must give exactly 32 by 32 with more than 16
    // colours.
    const QImage small = icon.pixmap(32).toImage();
    QCOMPARE(small.size(), QSize(32, 32));
    QVERIFY2(WidgetTesting::colourCount(small) > 16,
        qPrintable(QString::number(WidgetTesting::colourCount(small))));
}

void TestSmallDialogs::dialogsSpeakRussian()
{
    QTranslator russian;
    QVERIFY(russian.load(QCoreApplication::applicationDirPath() + "/Torvane_ru.qm"));
    // The translator is installed only while the dialogs are built; the checks made after its
    // removal show that titles and labels are set at construction.
    QCoreApplication::installTranslator(&russian);
    About about;
    FieldCompleterWindow history;
    QCoreApplication::removeTranslator(&russian);
    QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
    QCOMPARE(history.windowTitle(), QStringLiteral("История значений"));
    QCOMPARE(child<QPushButton>(history, "buttonDelAll")->text(), QStringLiteral("Удалить все"));
}

void TestSmallDialogs::dialogsAreBuiltQuietly_data()
{
    QTest::addColumn<DialogFactory>("make");

    // Each row holds a factory, so the dialog is built inside the test after the recorder has
    // started listening.
    QTest::newRow("banks") << DialogFactory([] { return new BankCatalogWindow; });
    QTest::newRow("vehicle brands") << DialogFactory([] { return new VehicleBrandWindow; });
    QTest::newRow("vehicle models") << DialogFactory([] { return new VehicleModelWindow; });
    QTest::newRow("appraisers") << DialogFactory([] { return new AppraiserWindow; });
    QTest::newRow("appraisal companies")
        << DialogFactory([] { return new AppraisalCompanyWindow; });
    QTest::newRow("value history") << DialogFactory([] { return new FieldCompleterWindow; });
    QTest::newRow("about") << DialogFactory([] { return new AboutWindow; });
}

// Opening a dialog prints nothing: no slot that its form looks up by name is
// left without a signal.
void TestSmallDialogs::dialogsAreBuiltQuietly()
{
    QFETCH(DialogFactory, make);

    // Created before the dialog is made, so messages printed while building and showing it are
    // caught; the test expects none.
    MessageRecorder recorder({ QStringLiteral("connectSlotsByName"), QStringLiteral("null pixmap") });
    // QScopedPointer deletes the dialog when the test returns, whether a check fails or not.
    QScopedPointer<QDialog> dialog(make());
    dialog->show();
    QCOMPARE(recorder.messages, QStringList());
}

QTEST_MAIN(TestSmallDialogs)
#include "tst_smalldialogs.moc"
