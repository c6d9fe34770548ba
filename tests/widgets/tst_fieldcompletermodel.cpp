/*
 * Tests FieldCompleterModel, a one-column list model over the autocompleted table's values for one
 * field key, plugged into a line edit's completer. init() empties the table before each test. Each
 * test then seeds rows with SQL, edits the field, and compares stored(), which gives the table
 * rows for a field in insertion order, with listed(), which gives the model's rows in order. Field
 * builds the window, completer and model the way the program does. It also provides type(), which
 * enters text and confirms it with Return.
 */
#include "catalog/fieldcompletermodel.h"
#include "widgettesting.h"

#include <catalogfixture.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace CatalogFixture;
using namespace WidgetTesting;

namespace {

QStringList stored(const QString& field)
{
    // Ordering by rowid gives insertion order, so a test can see which values were stored and
    // when.
    return select(
        QStringLiteral("select val from autocompleted where field='%1' order by rowid").arg(field));
}

QStringList listed(const FieldCompleterModel& model)
{
    QStringList values;
    // Reads the display role of each row in turn, which is the order the completer offers.
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row, 0)).toString();
    return values;
}

// A field with its completer and history model as the program sets them up,
// and a button to leave the field for.
struct Field {
    QWidget window;
    QLineEdit* edit;
    QPushButton* other;
    QCompleter* completer;
    std::unique_ptr<FieldCompleterModel> model;

    explicit Field(const QString& key)
    {
        QVBoxLayout* layout = new QVBoxLayout(&window);
        edit = new QLineEdit(&window);
        other = new QPushButton(QStringLiteral("другое"), &window);
        layout->addWidget(edit);
        layout->addWidget(other);
        completer = new QCompleter(&window);
        edit->setCompleter(completer);
        // The model is given the line edit so it can follow that field's editing.
        model.reset(new FieldCompleterModel(key, edit));
        completer->setModel(model.get());
    }
    // The model goes before the window, and with it the line edit it was given.
    ~Field() { model.reset(); }

    // Types the text, closes the completion popup if it opened, presses Return.
    void type(const QString& text)
    {
        edit->setFocus(Qt::MouseFocusReason);
        // Selecting everything first means the typed text replaces any earlier text.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Escape closes an open popup, so the Return that follows reaches the edit and not the
        // popup.
        if (completer->popup()->isVisible())
            QTest::keyClick(completer->popup(), Qt::Key_Escape);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

} // namespace

class TestFieldCompleterModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loadsOwnFieldSorted();
    void storesEnteredValues_data();
    void storesEnteredValues();
    void caseVariantStoredAgain();
    void pickedCompletionMarksFieldModified();
    void modelsOfOneKeyKeepOwnLists();
    void listModelBounds();
    void ownedByTheFieldsCompleter();
};

void TestFieldCompleterModel::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    fresh();
}

void TestFieldCompleterModel::init()
{
    QVERIFY(exec(QStringLiteral("delete from autocompleted")));
}

void TestFieldCompleterModel::loadsOwnFieldSorted()
{
    // Three colour rows and one row for another field are seeded. The doubled quote is SQL
    // escaping, so the stored value is O'Neil.
    QVERIFY(execAll({ "insert into autocompleted values ('color', 'синий')",
        "insert into autocompleted values ('place', 'Тверь')",
        "insert into autocompleted values ('color', 'белый')",
        "insert into autocompleted values ('color', 'O''Neil')" }));
    FieldCompleterModel model(QStringLiteral("color"));
    // Only the colour values appear, sorted, and the Latin value comes before the Cyrillic ones.
    QCOMPARE(listed(model), QStringList({ "O'Neil", "белый", "синий" }));

    // The key is bound, not spliced into the statement.
    FieldCompleterModel odd(QStringLiteral("color' or '1'='1"));
    // A key containing quotes must match no rows at all.
    QCOMPARE(odd.rowCount(), 0);
}

void TestFieldCompleterModel::storesEnteredValues_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("list");

    // The table starts with Москва. Values are trimmed before storing, blank values are skipped,
    // and a value already known (after trimming) is not stored again. The model lists the newest
    // value first.
    QTest::newRow("blanks trimmed") << QStringList { "  Тверь  " } << QStringList { "Тверь" }
                                    << QStringList { "Тверь", "Москва" };
    QTest::newRow("only blanks not stored")
        << QStringList { "   " } << QStringList() << QStringList { "Москва" };
    QTest::newRow("known value not stored again")
        << QStringList { "Москва", " Москва" } << QStringList() << QStringList { "Москва" };
    QTest::newRow("newest first") << QStringList { "Тверь", "Клин" }
                                  << QStringList { "Тверь", "Клин" }
                                  << QStringList { "Клин", "Тверь", "Москва" };
}

void TestFieldCompleterModel::storesEnteredValues()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, list);

    QVERIFY(exec(QStringLiteral("insert into autocompleted values ('place', 'Москва')")));
    Field field(QStringLiteral("place"));
    QVERIFY(showActive(field.window));
    QSignalSpy layout(field.model.get(), &QAbstractItemModel::layoutChanged);
    for (const QString& text : typed) {
        field.edit->setText(text);
        emit field.edit->editingFinished();
    }
    QCOMPARE(stored(QStringLiteral("place")), QStringList { "Москва" } + rows);
    QCOMPARE(listed(*field.model), list);
    // layoutChanged is emitted once for each value actually stored.
    QCOMPARE(layout.count(), rows.size());

    // A fresh model reading the table lists as many rows as the live model does.
    FieldCompleterModel reloaded(QStringLiteral("place"));
    QCOMPARE(reloaded.rowCount(), list.size());
}

void TestFieldCompleterModel::caseVariantStoredAgain()
{
    QVERIFY(exec(QStringLiteral("insert into autocompleted values ('tire', 'Nokian')")));
    Field field(QStringLiteral("tire"));
    QVERIFY(showActive(field.window));
    // Completion ignores case, but storing does not: NOKIAN is stored next to Nokian and is listed
    // first as the newest value.
    QCOMPARE(field.completer->caseSensitivity(), Qt::CaseInsensitive);

    field.type(QStringLiteral("NOKIAN"));
    QCOMPARE(stored(QStringLiteral("tire")), QStringList({ "Nokian", "NOKIAN" }));
    QCOMPARE(listed(*field.model), QStringList({ "NOKIAN", "Nokian" }));
}

void TestFieldCompleterModel::pickedCompletionMarksFieldModified()
{
    QVERIFY(exec(QStringLiteral("insert into autocompleted values ('goal', 'Kupля-prodazha')")));
    Field field(QStringLiteral("goal"));
    QVERIFY(showActive(field.window));

    field.edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(field.edit, QStringLiteral("ku"));
    QAbstractItemView* popup = field.completer->popup();
    QTRY_VERIFY(popup->isVisible());
    // Down selects the first match in the popup and Return accepts it into the field.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(field.edit->text(), QStringLiteral("Kupля-prodazha"));

    // The completer's text counts as the program's: the model marks it.
    field.edit->setModified(false);
    field.other->setFocus(Qt::MouseFocusReason);
    // Leaving the field after a pick marks it modified, but does not store the value again because
    // it is already known.
    QVERIFY(field.edit->isModified());
    QCOMPARE(stored(QStringLiteral("goal")), QStringList { "Kupля-prodazha" });

    field.edit->setModified(false);
    field.edit->setFocus(Qt::MouseFocusReason);
    field.other->setFocus(Qt::MouseFocusReason);
    // A second round of focus changes without a new pick must leave the flag unset.
    QVERIFY2(!field.edit->isModified(), "marked once per pick");
}

void TestFieldCompleterModel::modelsOfOneKeyKeepOwnLists()
{
    Field first(QStringLiteral("city"));
    Field second(QStringLiteral("city"));
    QVERIFY(showActive(first.window));
    first.type(QStringLiteral("Tver"));
    QVERIFY(showActive(second.window));
    second.type(QStringLiteral("Tver"));
    // Each model checks only its own list, so the second field stores Tver again even though the
    // first field already stored it.
    QCOMPARE(stored(QStringLiteral("city")), QStringList({ "Tver", "Tver" }));
}

void TestFieldCompleterModel::listModelBounds()
{
    QVERIFY(exec(QStringLiteral("insert into autocompleted values ('color', 'синий')")));
    FieldCompleterModel model(QStringLiteral("color"));
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toString(), QStringLiteral("синий"));
    QVERIFY(model.data(model.index(0, 0), Qt::ToolTipRole).isNull());
    // Roles other than display and edit return null, and so does a row past the end.
    QVERIFY(model.data(model.index(1, 0)).isNull());

    // Without a line edit the end of editing stores nothing.
    model.then_fieldModified(QStringLiteral("синий"));
    model.then_editingFinished();
    // Both slots are called directly on a model that has no line edit, and nothing is stored.
    QCOMPARE(model.rowCount(), 1);
}

void TestFieldCompleterModel::ownedByTheFieldsCompleter()
{
    // The field owns its completer, the completer the model: all three go
    // with the field, the model last, without touching the field.
    QWidget* window = new QWidget;
    QLineEdit* edit = new QLineEdit(window);
    QCompleter* completer = new QCompleter(edit);
    edit->setCompleter(completer);
    // The model is given both the edit and the completer. The QPointer becomes null once the model
    // is destroyed.
    QPointer<FieldCompleterModel> model(
        new FieldCompleterModel(QStringLiteral("owned"), edit, completer));
    completer->setModel(model);
    QTest::keyClicks(edit, QStringLiteral("value"));
    QTest::keyClick(edit, Qt::Key_Return);
    // Return in the edit stores the typed value, so the model holds a row when the window is
    // deleted.
    QCOMPARE(listed(*model), QStringList { "value" });
    delete window;
    QVERIFY(model.isNull());
}

QTEST_MAIN(TestFieldCompleterModel)
#include "tst_fieldcompletermodel.moc"
