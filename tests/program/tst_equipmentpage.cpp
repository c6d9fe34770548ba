/*
 * Drives the equipment page of the main window through its widgets, as a user would, and checks
 * what the saved evaluation file holds afterwards. One PageWindow is shared by all cases: init
 * starts a new evaluation in it, shows the equipment page and brings the first tab forward, and
 * cleanup discards it only after a failure. Each case types into or ticks a widget through the
 * local helpers and UserActions, and reads the page's equipment modified flag through the window's
 * meta-object. It then saves and looks up the file's tags by name, often reopening the file to see
 * the value shown again. Rows are data-driven: the locale, the widget or table, the text entered,
 * and the expected stored and reshown forms.
 */
#include "app/mainwindow.h"
#include "pagewindow.h"
#include "useractions.h"

#include "catalogfixture.h"
#include "widgettesting.h"

#include "evaluation/torvane.h"
#include "records/equipment.h"
#include "records/equipmenttable.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace UserActions;

namespace {

// Edits a cell as a person does: the cell made current, F2, the text over
// what the editor holds, Return.
void editCell(QTableView* view, int row, int column, const QString& text)
{
    // Focus goes to the view first, so the key clicks below reach it and the editor it opens
    // becomes the focus widget that is waited for.
    view->setFocus(Qt::MouseFocusReason);
    // The cell must be current before F2, since the view opens its editor on the current index.
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    QWidget* editor = nullptr;
    // The editor takes the focus once its opening has been processed.
    QTRY_VERIFY((editor = QApplication::focusWidget()) && editor != view);
    // Ctrl+A selects whatever the editor already holds, so the typed text replaces it instead of
    // being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    typeKeys(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the editor's text when it gets back to the loop.
    QCoreApplication::processEvents();
}

// Flips a check-box cell the way a keyboard user does: Space on the current cell, which the view's
// item delegate takes as a toggle for a user-checkable item.
void tick(QTableView* view, int row, int column)
{
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_Space);
}

} // namespace

class TestEquipmentPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pageAsBuilt();
    void repairToTag_data();
    void repairToTag();
    void linesToTag_data();
    void linesToTag();
    void numberCellsRefuse_data();
    void numberCellsRefuse();
    void numberCellKeepsItsValue_data();
    void numberCellKeepsItsValue();
    void addAndDelete();
    void deleteWithoutCurrentRow();
    void deleteOnEmptyTable();

private:
    bool isModifiedEquipment();
    // The window shared by every case; it is reset to null after a failing case, so the next init
    // builds a new one.
    std::unique_ptr<PageWindow> page;
};

void TestEquipmentPage::initTestCase()
{
    // Runs once, before the first init builds the window.
    CatalogFixture::fresh();
}

void TestEquipmentPage::init()
{
    // Cases set their own default locale, so restoring the system one here keeps one row's locale
    // out of the next case.
    QLocale::setDefault(QLocale::system());
    // One window for all cases, each on a new evaluation.
    if (page)
        page->startNew();
    else
        page.reset(new PageWindow);
    page->show("pageEquipment");
    // Key clicks in the cases need an active window, so the case stops here if the window does not
    // become active.
    QVERIFY(WidgetTesting::showActive(page->window()));
    // As a window that was just built.
    QVERIFY(!page->isModified());
    // Cases that work on a later tab switch to it themselves; tab 0 holds the removed-equipment
    // table.
    page->find<QTabWidget>("equipmentTab")->setCurrentIndex(0);
}

void TestEquipmentPage::cleanup()
{
    // A case that failed may have left the window in any state.
    if (QTest::currentTestFailed())
        page.reset();
}

void TestEquipmentPage::cleanupTestCase()
{
    // Destroys the window before QTEST_MAIN's application object goes away.
    page.reset();
}

// Calls the window's isModifiedEquipment by name through the meta-object system, synchronously
// because of the direct connection; modified keeps its false start if the call cannot be made.
bool TestEquipmentPage::isModifiedEquipment()
{
    bool modified = false;
    QMetaObject::invokeMethod(&page->window(), "isModifiedEquipment", Qt::DirectConnection,
        Q_RETURN_ARG(bool, modified));
    return modified;
}

void TestEquipmentPage::pageAsBuilt()
{
    QTabWidget* tabs = page->find<QTabWidget>("equipmentTab");
    // The cases switch tabs by index, 0 to 3, so this order is what they rely on.
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("tabRemoveEquipment"));
    QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("tabReplaceEquipment"));
    QCOMPARE(tabs->widget(2)->objectName(), QStringLiteral("tabAppendEquipment"));
    QCOMPARE(tabs->widget(3)->objectName(), QStringLiteral("tabRepair"));
    // The repair tab holds line edits, not a table, so only three views are checked.
    for (const char* name : { "tableRemoveEquipment", "tableReplaceEquipment", "tableAppendEquipment" }) {
        QTableView* view = page->find<QTableView>(name);
        QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(view->verticalHeader()->isHidden());
    }
    // Column counts follow the model's role: six for removed lines and ten for replaced ones,
    // whose rows carry both the new and the old equipment.
    QCOMPARE(page->find<QTableView>("tableRemoveEquipment")->model()->columnCount(), 6);
    QCOMPARE(page->find<QTableView>("tableReplaceEquipment")->model()->columnCount(), 10);
    QCOMPARE(page->find<QTableView>("tableAppendEquipment")->model()->headerData(5, Qt::Horizontal).toString(),
        QStringLiteral("Wear, %"));
    // A page just shown for a new evaluation must not count as edited.
    QVERIFY(!isModifiedEquipment());
}

void TestEquipmentPage::repairToTag_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reshown");
    // Amounts show in the user's locale (digit groups, decimal separator);
    // the file keeps the plain form.
    const QString nbsp(QChar(0x00A0));
    // Worked case: 25000,5 in ru_RU is stored with a point and two decimals, 25000.50, and shows
    // again as 25 000,50 with a no-break space.
    QTest::newRow("repair cost ru") << "ru_RU" << "repairAmount" << "25000,5" << "СТОИМОСТЬ_ВОССТ_РЕМОНТА"
                                    << "25000.50" << "25" + nbsp + "000,50";
    // Groups typed with plain spaces are accepted, so 1 250 000,50 is stored as 1250000.50.
    QTest::newRow("repair cost typed in groups")
        << "ru_RU" << "repairAmount" << "1 250 000,50" << "СТОИМОСТЬ_ВОССТ_РЕМОНТА" << "1250000.50"
        << "1" + nbsp + "250" + nbsp + "000,50";
    QTest::newRow("repair cost C") << "C" << "repairAmount" << "25000.05" << "СТОИМОСТЬ_ВОССТ_РЕМОНТА"
                                   << "25000.05" << "25000.05";
    // A whole amount is stored without decimals.
    QTest::newRow("repair cost whole") << "C" << "repairAmount" << "18000" << "СТОИМОСТЬ_ВОССТ_РЕМОНТА" << "18000"
                                       << "18000";
    // The currency text after the number does not reach the stored value.
    QTest::newRow("repair cost with groups and the currency")
        << "ru_RU" << "repairAmount" << "25 000,50 руб." << "СТОИМОСТЬ_ВОССТ_РЕМОНТА" << "25000.50" << "25" + nbsp + "000,50";
    // Letters are refused as they are typed.
    QTest::newRow("repair cost letters") << "ru_RU" << "repairAmount" << "25000 дорого" << "СТОИМОСТЬ_ВОССТ_РЕМОНТА"
                                         << "25000" << "25" + nbsp + "000";
    // Text fields are stored and shown unchanged.
    QTest::newRow("software") << "C" << "repairSoft" << "Audatex" << "ПП_ДЛЯ_РАСЧ_СТОИМ_РЕМ" << "Audatex"
                              << "Audatex";
    QTest::newRow("serial") << "C" << "repairSoftSerial" << "SN-0042" << "ЛИЦ_ПП_ДЛЯ_РАСЧ_СТОИМ_РЕМ" << "SN-0042"
                            << "SN-0042";
}

void TestEquipmentPage::repairToTag()
{
    QFETCH(QString, locale);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, tag);
    // The page formats and parses amounts with this default locale for the row.
    QLocale::setDefault(QLocale(locale));
    page->find<QTabWidget>("equipmentTab")->setCurrentIndex(3);
    // The row's object name picks the line edit; find takes a char pointer, hence the Latin-1
    // conversion.
    QLineEdit* target = page->find<QLineEdit>(field.toLatin1().constData());
    enter(target, typed);
    QVERIFY(isModifiedEquipment());
    const QString file = page->save();
    // The (missing) default tells a tag that is absent from the file apart from one that was saved
    // empty.
    QTEST(PageWindow::tags(file).value(tag, QStringLiteral("(missing)")), "stored");
    // Reopening reloads the saved file into the same widgets, so target still points at the field
    // to read, and the modified flag must be clear again.
    page->reopen(file);
    QTEST(target->text(), "reshown");
    QVERIFY(!isModifiedEquipment());
}

void TestEquipmentPage::linesToTag_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("add");
    QTest::addColumn<int>("column");
    // Empty for the wear check box, which is ticked.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reshown");

    // Every case adds one line, so every tag ends in _0, the index of that first line.
    QTest::newRow("removed name") << 0 << "tableRemoveEquipment" << "addRemovedEquipment" << 1 << "Запаска"
                                  << "РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0" << "Запаска" << "Запаска";
    QTest::newRow("removed cost") << 0 << "tableRemoveEquipment" << "addRemovedEquipment" << 2 << "1500,5"
                                  << "РАЗУКОМПЛЕКТАЦИЯ_ЦЕНА_0" << "1500.50" << QString::fromUtf8("1\u00a0500,50");
    // The ticked wear box stores a fixed text and shows no text in its cell; its check state is
    // checked separately in the case.
    QTest::newRow("removed wear ticked") << 0 << "tableRemoveEquipment" << "addRemovedEquipment" << 5 << ""
                                         << "РАЗУКОМПЛЕКТАЦИЯ_АМОРТИЗАЦИЯ_0" << "Да" << "";
    QTest::newRow("replaced source") << 1 << "tableReplaceEquipment" << "addReplaceEquipment" << 3 << "прайс"
                                     << "ПЕРЕОБОРУДОВАНИЕ_ИСТОЧНИК_0" << "прайс" << "прайс";
    // Wear is stored with a point and no padded decimals, so 12,5 becomes 12.5, while costs get
    // two decimals.
    QTest::newRow("replaced wear") << 1 << "tableReplaceEquipment" << "addReplaceEquipment" << 4 << "12,5"
                                   << "ПЕРЕОБОРУДОВАНИЕ_ИЗНОС_0" << "12.5" << "12,5";
    QTest::newRow("replaced old name") << 1 << "tableReplaceEquipment" << "addReplaceEquipment" << 5 << "Магнитола"
                                       << "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ДЕТАЛЬ_0" << "Магнитола" << "Магнитола";
    QTest::newRow("replaced old cost") << 1 << "tableReplaceEquipment" << "addReplaceEquipment" << 6 << "900"
                                       << "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ЦЕНА_0" << "900" << "900";
    QTest::newRow("replaced work") << 1 << "tableReplaceEquipment" << "addReplaceEquipment" << 8 << "300.1"
                                   << "ПЕРЕОБОРУДОВАНИЕ_РАБОТА_0" << "300.10" << "300,10";
    QTest::newRow("added wear") << 2 << "tableAppendEquipment" << "addAppendedEquipment" << 5 << "20"
                                << "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_0" << "20" << "20";
    // Letters typed as a cost of work leave both the cell and the tag empty; the tag is still
    // written, since the expected value is empty rather than (missing).
    QTest::newRow("added work") << 2 << "tableAppendEquipment" << "addAppendedEquipment" << 4 << "много"
                                << "ДОУКОМПЛЕКТАЦИЯ_РАБОТА_0" << "" << "";
}

void TestEquipmentPage::linesToTag()
{
    QFETCH(int, tab);
    QFETCH(QString, table);
    QFETCH(QString, add);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, tag);
    // All rows run in ru_RU, so the comma is the decimal sign for the typed numbers.
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    page->find<QTabWidget>("equipmentTab")->setCurrentIndex(tab);
    QTableView* view = page->find<QTableView>(table.toLatin1().constData());
    click(page->widget(add.toLatin1().constData()));
    // Adding a line must give exactly one row before the cell at row 0 is edited.
    QCOMPARE(view->model()->rowCount(), 1);
    // An empty typed value marks the wear check-box rows.
    if (typed.isEmpty())
        tick(view, 0, column);
    else
        editCell(view, 0, column, typed);
    QVERIFY(isModifiedEquipment());

    const QString file = page->save();
    QTEST(PageWindow::tags(file).value(tag, QStringLiteral("(missing)")), "stored");
    page->reopen(file);
    // Reopening rebuilds the table from the file, so the same view is expected to show the one
    // saved line.
    QCOMPARE(view->model()->rowCount(), 1);
    QTEST(view->model()->index(0, column).data().toString(), "reshown");
    if (typed.isEmpty())
        QCOMPARE(view->model()->index(0, column).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(!isModifiedEquipment());
}

void TestEquipmentPage::numberCellsRefuse_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("add");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    // What the cell's editor holds once the text is typed or pasted.
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");

    // Costs take what the other money fields take: no minus, no letters.
    QTest::newRow("removed cost, minus") << 0 << "tableRemoveEquipment" << "addRemovedEquipment" << 2
                                         << false << "-25000" << "25000" << "РАЗУКОМПЛЕКТАЦИЯ_ЦЕНА_0"
                                         << "25000";
    // Typed, only the minus is refused and the digits go in; pasted, the whole text is refused and
    // the cell stays empty.
    QTest::newRow("removed cost, pasted with a minus")
        << 0 << "tableRemoveEquipment" << "addRemovedEquipment" << 2 << true << "-25000" << ""
        << "РАЗУКОМПЛЕКТАЦИЯ_ЦЕНА_0" << "";
    // Letters are refused key by key, so the space before them stays in the editor but not in the
    // stored value.
    QTest::newRow("removed work, letters") << 0 << "tableRemoveEquipment" << "addRemovedEquipment" << 4
                                           << false << "300 руб." << "300 " << "РАЗУКОМПЛЕКТАЦИЯ_РАБОТА_0"
                                           << "300";
    QTest::newRow("replaced new cost, minus")
        << 1 << "tableReplaceEquipment" << "addReplaceEquipment" << 2 << false << "-25000" << "25000"
        << "ПЕРЕОБОРУДОВАНИЕ_ЦЕНА_0" << "25000";
    QTest::newRow("replaced old cost, minus")
        << 1 << "tableReplaceEquipment" << "addReplaceEquipment" << 6 << false << "-25000" << "25000"
        << "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ЦЕНА_0" << "25000";
    QTest::newRow("added cost in words") << 2 << "tableAppendEquipment" << "addAppendedEquipment" << 2
                                         << false << "дорого" << "" << "ДОУКОМПЛЕКТАЦИЯ_ЦЕНА_0" << "";
    // Wear takes 0 to 100 per cent.
    QTest::newRow("added wear over 100") << 2 << "tableAppendEquipment" << "addAppendedEquipment" << 5
                                         << false << "150" << "15" << "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_0" << "15";
    QTest::newRow("added wear, minus") << 2 << "tableAppendEquipment" << "addAppendedEquipment" << 5
                                       << false << "-10" << "10" << "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_0" << "10";
    // The per cent sign is refused, and the comma decimal is stored with a point.
    QTest::newRow("added wear with the per cent sign")
        << 2 << "tableAppendEquipment" << "addAppendedEquipment" << 5 << false << "12,5 %" << "12,5"
        << "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_0" << "12.5";
    QTest::newRow("added wear in words") << 2 << "tableAppendEquipment" << "addAppendedEquipment" << 5
                                         << false << "десять" << "" << "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_0" << "";
    // A pasted text over the limit is refused whole, so nothing enters the cell.
    QTest::newRow("replaced wear, pasted over 100")
        << 1 << "tableReplaceEquipment" << "addReplaceEquipment" << 4 << true << "150" << ""
        << "ПЕРЕОБОРУДОВАНИЕ_ИЗНОС_0" << "";
    // Typing 100,5 stops at 100, since the 5 would pass 100; the trailing comma is dropped from
    // the stored value.
    QTest::newRow("replaced wear over 100 with a fraction")
        << 1 << "tableReplaceEquipment" << "addReplaceEquipment" << 4 << false << "100,5" << "100,"
        << "ПЕРЕОБОРУДОВАНИЕ_ИЗНОС_0" << "100";
    // A pasted value inside the range is kept as it is.
    QTest::newRow("replaced wear, pasted whole") << 1 << "tableReplaceEquipment" << "addReplaceEquipment"
                                                 << 4 << true << "100" << "100" << "ПЕРЕОБОРУДОВАНИЕ_ИЗНОС_0"
                                                 << "100";
}

// The number cells refuse what their column cannot hold as it is typed or
// pasted, as the page's money fields do; the editor's text is what is saved.
void TestEquipmentPage::numberCellsRefuse()
{
    QFETCH(int, tab);
    QFETCH(QString, table);
    QFETCH(QString, add);
    QFETCH(int, column);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, tag);
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    page->find<QTabWidget>("equipmentTab")->setCurrentIndex(tab);
    QTableView* view = page->find<QTableView>(table.toLatin1().constData());
    click(page->widget(add.toLatin1().constData()));
    // The editor is opened here rather than through editCell, so its text can be checked before
    // Return commits it.
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(view->model()->index(0, column));
    QTest::keyClick(view, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    // The wait also requires the focused editor to be a QLineEdit, whose text is compared below.
    QTRY_VERIFY((editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())));
    // paste chooses between typing the text and pasting it, so the rows cover both ways of being
    // refused.
    WidgetTesting::enterText(editor, input, paste);
    QTEST(editor->text(), "held");
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets the delegate commit before the page is saved.
    QCoreApplication::processEvents();

    QTEST(PageWindow::tags(page->save()).value(tag, QStringLiteral("(missing)")), "stored");
}

void TestEquipmentPage::numberCellKeepsItsValue_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("then");
    // The key that leaves the editor.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("stored");

    // Each case runs once with Return and once with Tab, since either key leaves the editor.
    for (const int key : { int(Qt::Key_Return), int(Qt::Key_Tab) }) {
        const char* leaving = key == Qt::Key_Tab ? "Tab" : "Return";
        // The second group, 34, is shorter than a full group, so 12 34 is no amount and the cell
        // keeps 25000.
        QTest::addRow("a short group, %s", leaving) << "25000" << "12 34" << key << "25000";
        QTest::addRow("kopecks after a short group, %s", leaving) << "25000" << "12 34,5" << key << "25000";
        // A decimal sign with no digits after it still reads as an amount, so 30 000, is stored as
        // 30000.
        QTest::addRow("a decimal sign without kopecks, %s", leaving)
            << "25000" << "30 000," << key << "30000";
    }
}

// A cost cell holding an amount keeps it when what is typed over it is no
// amount, as the money fields do; an amount reads as it is shown.
void TestEquipmentPage::numberCellKeepsItsValue()
{
    QFETCH(QString, first);
    QFETCH(QString, then);
    QFETCH(int, key);
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    // The cost cell, column 2 of the removed-equipment table, is used for every row.
    page->find<QTabWidget>("equipmentTab")->setCurrentIndex(0);
    QTableView* view = page->find<QTableView>("tableRemoveEquipment");
    click(page->widget("addRemovedEquipment"));
    const QModelIndex cell = view->model()->index(0, 2);
    // The first pass puts an amount in with Return; the second types over it and leaves with the
    // row's key.
    for (const QString& text : { first, then }) {
        view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(cell);
        QTest::keyClick(view, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        QTRY_VERIFY((editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())));
        // Selecting all makes the second text replace the first instead of joining it.
        editor->selectAll();
        WidgetTesting::enterText(editor, text);
        QTest::keyClick(editor, text == first ? Qt::Key_Return : Qt::Key(key));
        QCoreApplication::processEvents();
    }

    // No default is given here, so a missing tag would compare as an empty string.
    QTEST(PageWindow::tags(page->save()).value(QStringLiteral("РАЗУКОМПЛЕКТАЦИЯ_ЦЕНА_0")), "stored");
}

void TestEquipmentPage::addAndDelete()
{
    QTableView* view = page->find<QTableView>("tableRemoveEquipment");
    // Three lines, each named after its position, so the line that moves after the delete can be
    // told by its name.
    for (int i = 0; i < 3; ++i) {
        click(page->widget("addRemovedEquipment"));
        editCell(view, i, 1, QStringLiteral("деталь %1").arg(i + 1));
    }
    // Column 0 numbers lines from 1.
    QCOMPARE(view->model()->index(2, 0).data().toInt(), 3);
    // The second line is made current, and the delete button removes the current line.
    view->setCurrentIndex(view->model()->index(1, 1));
    click(page->widget("delRemovedEquipment"));
    QCOMPARE(view->model()->rowCount(), 2);
    // The former third line now shows number 2 and keeps its name.
    QCOMPARE(view->model()->index(1, 0).data().toInt(), 2);
    QCOMPARE(view->model()->index(1, 1).data().toString(), QStringLiteral("деталь 3"));
    const QMap<QString, QString> tags = PageWindow::tags(page->save());
    // Tags are numbered from 0 on save, so the former third line is saved under index 1 and no
    // index 2 is left.
    QCOMPARE(tags.value(QStringLiteral("РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_1")), QStringLiteral("деталь 3"));
    QVERIFY(!tags.contains(QStringLiteral("РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_2")));
}

void TestEquipmentPage::deleteWithoutCurrentRow()
{
    page->find<QTabWidget>("equipmentTab")->setCurrentIndex(2);
    QTableView* view = page->find<QTableView>("tableAppendEquipment");
    // The line is put straight into the evaluation and shown with fill, so the modified flag
    // starts clear, as it does after a file is loaded.
    page->evaluation().getEquipment().getAppended().insertLine(0);
    page->fill();
    QVERIFY(!isModifiedEquipment());
    // With no current row, the delete has no line to remove.
    view->setCurrentIndex(QModelIndex());
    click(page->widget("delAppendedEquipment"));
    QCOMPARE(view->model()->rowCount(), 1);
    // Nothing went, yet the save prompt will ask.
    QVERIFY(isModifiedEquipment());
}

void TestEquipmentPage::deleteOnEmptyTable()
{
    page->find<QTabWidget>("equipmentTab")->setCurrentIndex(1);
    // A delete on a table with no lines changes nothing and leaves the flag clear, unlike the case
    // above, where a table with a line but no current row gets marked.
    click(page->widget("delReplaceEquipment"));
    QCOMPARE(page->find<QTableView>("tableReplaceEquipment")->model()->rowCount(), 0);
    QVERIFY(!isModifiedEquipment());
}

// Builds main with an application object, since the cases show widgets; the moc include supplies
// the Q_OBJECT code for the class above.
QTEST_MAIN(TestEquipmentPage)
#include "tst_equipmentpage.moc"
