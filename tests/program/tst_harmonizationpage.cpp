/*
 * Drives the harmonization page of the main window through PageWindow, typing into widgets and
 * table cells with simulated keys. It then checks the reconciled cost label, the share and amount
 * columns, the page's modified flag, and what save and reopen keep. One window with two
 * FakeApproach plug-ins is shared by the cases: init starts a new evaluation on it and calls
 * fillHarmonization. cleanup drops the window when a case failed or replaced it, and the next init
 * builds a new one.
 */
#include "app/mainwindow.h"
#include "pagewindow.h"
#include "useractions.h"

#include "catalogfixture.h"
#include "fakeapproach.h"
#include "widgettesting.h"

#include "base/money.h"
#include "evaluation/criterion.h"
#include "evaluation/harmonization.h"
#include "evaluation/torvane.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QLocale>
#include <QTableView>
#include <QtTest>

#include <memory>

using namespace UserActions;

namespace {

Money amount(const char* text)
{
    Money m;
    m.fromString(QString::fromLatin1(text), Money::SIMPLEDIGITAL);
    return m;
}

// Puts focus on the view and makes the cell current, so F2 opens its editor there. Ctrl+A selects
// the old text so the typed text replaces it, and Return ends the edit.
void editCell(QTableView* view, int row, int column, const QString& text)
{
    view->setFocus(Qt::MouseFocusReason);
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    QWidget* editor = nullptr;
    // The editor takes the focus once its opening has been processed.
    QTRY_VERIFY((editor = QApplication::focusWidget()) && editor != view);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    typeKeys(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the editor's text when it gets back to the loop.
    QCoreApplication::processEvents();
}

// A number as a Russian locale groups its digits: blanks become no-break
// spaces.
QString grouped(const char* text)
{
    // For example "1 500,50" becomes 1, a no-break space, then 500,50, as the page shows it.
    return QString::fromUtf8(text).replace(QLatin1Char(' '), QChar(0x00A0));
}

// Display texts of one column, top to bottom, over every row of the model.
QStringList column(QAbstractItemModel* model, int c)
{
    QStringList cells;
    for (int r = 0; r < model->rowCount(); ++r)
        cells << model->index(r, c).data().toString();
    return cells;
}

} // namespace

class TestHarmonizationPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void fieldToTag_data();
    void fieldToTag();
    void harmonizedCostRounding_data();
    void harmonizedCostRounding();
    void renameKeepsCostWeightChangesIt();
    void addAndRemoveCriteria();
    void noApproachRegistered();
    void fillClearsModified();

private:
    // One criterion weighted 1 for each approach.
    void oneCriterion();
    QTableView* criteria() { return page->find<QTableView>("tableCriterion"); }
    QTableView* summary() { return page->find<QTableView>("tableHarmonization"); }
    QString cost() { return page->find<QLabel>("costHarmonized")->text(); }
    // Asks the main window, by method name, whether the harmonization page has unsaved changes.
    bool isModifiedHarmonization();

    std::unique_ptr<FakeApproach> costApproach;
    std::unique_ptr<FakeApproach> comparative;
    std::unique_ptr<PageWindow> page;
};

void TestHarmonizationPage::initTestCase()
{
    CatalogFixture::fresh();
}

void TestHarmonizationPage::init()
{
    // Numbers on the page are formatted with the system locale, as a user would see them.
    QLocale::setDefault(QLocale::system());
    // One window for all cases, each on a new evaluation; the approaches
    // stay registered, as plug-ins stay linked over New.
    if (page) {
        // A previous case may have changed the fake costs, so they are reset before the new
        // evaluation.
        costApproach->cost = amount("101");
        comparative->cost = amount("100");
        page->startNew();
    } else {
        costApproach.reset(new FakeApproach(QStringLiteral("ЗП"), QStringLiteral("Затратный подход")));
        comparative.reset(new FakeApproach(QStringLiteral("СП"), QStringLiteral("Сравнительный подход")));
        costApproach->cost = amount("101");
        comparative->cost = amount("100");
        // PageWindow is given a callback that registers both fakes on its Torvane.
        page.reset(new PageWindow([this](Torvane& tv) {
            tv.registerApproach(EXPENDIX, *costApproach);
            tv.registerApproach(ANALOGIXARE, *comparative);
        }));
    }
    page->show("pageApproachHarm");
    QVERIFY(WidgetTesting::showActive(page->window()));
    // As a window that was just built.
    QVERIFY(!page->isModified());
    // fillHarmonization loads the evaluation's harmonization into the page's widgets and tables.
    page->invoke("fillHarmonization");
}

// isApproach(EXPENDIX) is false for a window built without the registering callback, as in
// noApproachRegistered, so the next init builds one with both fakes.
void TestHarmonizationPage::cleanup()
{
    // A case that failed, or one that built a window of its own, leaves no
    // window to share.
    if (QTest::currentTestFailed() || !page || !page->evaluation().isApproach(EXPENDIX))
        page.reset();
}

void TestHarmonizationPage::cleanupTestCase()
{
    page.reset();
    costApproach.reset();
    comparative.reset();
}

bool TestHarmonizationPage::isModifiedHarmonization()
{
    bool modified = false;
    // DirectConnection runs the call at once and fills the return value; if the invoke fails, the
    // result stays false.
    QMetaObject::invokeMethod(&page->window(), "isModifiedHarmonization", Qt::DirectConnection,
        Q_RETURN_ARG(bool, modified));
    return modified;
}

void TestHarmonizationPage::oneCriterion()
{
    Harmonization& h = page->evaluation().getHarmonization();
    // Deleting from the end keeps criterion 0, so its name survives and the weights below apply to
    // it.
    while (h.countCriterion() > 1)
        h.delCriterion(h.countCriterion() - 1);
    h.getCriterion(0).setWeight(EXPENDIX, 1);
    h.getCriterion(0).setWeight(ANALOGIXARE, 1);
    // The page is filled again so the tables show the weights set directly in the evaluation.
    page->invoke("fillHarmonization");
}

void TestHarmonizationPage::fieldToTag_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reshown");

    // A row of -1 marks a plain widget. An empty tag marks a table cell, checked only by some
    // saved tag holding the stored text. The date is typed as bare digits and saved with points.
    QTest::newRow("report date") << "evaluationReportDate" << -1 << -1 << "05022024" << "ДАТА_ОТЧЕТА" << "05.02.2024"
                                 << "05.02.2024";
    QTest::newRow("assumptions") << "assumptions" << -1 << -1 << "Без осмотра" << "ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ"
                                 << "Без осмотра" << "Без осмотра";
    QTest::newRow("criterion name") << "tableCriterion" << 0 << 0 << "Надежность" << "" << "Надежность"
                                    << "Надежность";
    QTest::newRow("cost weight") << "tableCriterion" << 0 << 1 << "9" << "" << "9" << "9";
    QTest::newRow("comparative weight") << "tableCriterion" << 0 << 2 << "3" << "" << "3" << "3";
}

void TestHarmonizationPage::fieldToTag()
{
    QFETCH(QString, field);
    QFETCH(int, row);
    QFETCH(int, cell);
    QFETCH(QString, typed);
    QFETCH(QString, tag);
    QFETCH(QString, stored);
    QWidget* target = page->widget(field.toLatin1().constData());
    if (row < 0)
        enter(target, typed);
    else
        editCell(criteria(), row, cell, typed);
    QVERIFY(isModifiedHarmonization());

    const QString file = page->save();
    const QMap<QString, QString> tags = PageWindow::tags(file);
    // A criterion's tag name is not fixed here, so only the stored value is looked for among all
    // tags.
    if (tag.isEmpty())
        QVERIFY2(tags.values().contains(stored), qPrintable(stored));
    else
        QCOMPARE(tags.value(tag, QStringLiteral("(missing)")), stored);
    page->reopen(file);
    if (row < 0) {
        // A reopened plain widget is read as a QPlainTextEdit, otherwise as a spin box such as the
        // date field.
        const QString shown = qobject_cast<QPlainTextEdit*>(target)
            ? qobject_cast<QPlainTextEdit*>(target)->toPlainText()
            : qobject_cast<QAbstractSpinBox*>(target)->text();
        QTEST(shown, "reshown");
    } else {
        QTEST(criteria()->model()->index(row, cell).data().toString(), "reshown");
    }
    // Reopening a saved file leaves the page unmodified.
    QVERIFY(!isModifiedHarmonization());
}

void TestHarmonizationPage::harmonizedCostRounding_data()
{
    QTest::addColumn<QString>("costValue");
    QTest::addColumn<QString>("comparativeValue");
    QTest::addColumn<QString>("costWeight");
    QTest::addColumn<QString>("comparativeWeight");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<QStringList>("amounts");

    // Every number of the page in the user's locale, grouped alike.
    QTest::newRow("half a ruble up") << "101" << "100" << "1" << "1" << "101" << QStringList { "50", "50" }
                                     << QStringList { "101", "100" };
    // Both costs at 1:1 average to 100.5, shown as 101; 100.98 and 100 average to 100.49, shown as
    // 100.
    QTest::newRow("below half down") << "100.98" << "100" << "1" << "1" << "100" << QStringList { "50", "50" }
                                     << QStringList { "100,98", "100" };
    // 300000 × 1/3 + 600000 × 2/3 = 100000 + 400000 = 500000.
    QTest::newRow("thirds") << "300000" << "600000" << "1" << "2" << grouped("500 000")
                            << QStringList { "33,3", "66,7" }
                            << QStringList { grouped("300 000"), grouped("600 000") };
    // 1500.50 × 0.75 + 2000 × 0.25 = 1125.375 + 500 = 1625.375, shown as 1 625; the amount column
    // keeps the kopecks.
    QTest::newRow("kopecks") << "1500.50" << "2000" << "3" << "1" << grouped("1 625") << QStringList { "75", "25" }
                             << QStringList { grouped("1 500,50"), grouped("2 000") };
    // An approach with an empty value leaves the reconciled cost empty, while the shares still
    // come from the weights.
    QTest::newRow("approach without a value") << "" << "2000" << "1" << "1" << "" << QStringList { "50", "50" }
                                              << QStringList { "", grouped("2 000") };
    // Weights as large as the cells take: their sum passes the 32-bit range,
    // or they all but cancel and the shares grow as large as the weights.
    QTest::newRow("weights past the 32-bit range") << "101" << "100" << "2000000000" << "200000000" << "101"
                                                   << QStringList { "90,9", "9,1" } << QStringList { "101", "100" };
    // Weights summing to 2200000000 give 90,9 and 9,1, and a cost of about 100.91, shown as 101.
    // Weights summing to 1 give shares of 2000000000 × 100 and -1999999999 × 100, and a cost of
    // 101 × 2000000000 − 100 × 1999999999 = 2000000100.
    QTest::newRow("near-cancelling weights")
        << "101" << "100" << "2000000000" << "-1999999999" << grouped("2 000 000 100")
        << QStringList { grouped("200 000 000 000"), grouped("-199 999 999 900") } << QStringList { "101", "100" };
}

void TestHarmonizationPage::harmonizedCostRounding()
{
    QFETCH(QString, costValue);
    QFETCH(QString, comparativeValue);
    QFETCH(QString, costWeight);
    QFETCH(QString, comparativeWeight);
    // The fakes report these costs when the page next reads them, so they are set before
    // oneCriterion refills the page.
    costApproach->cost = amount(costValue.toLatin1().constData());
    comparative->cost = amount(comparativeValue.toLatin1().constData());
    oneCriterion();
    // Column 1 is the cost approach's weight and column 2 the comparative one's.
    editCell(criteria(), 0, 1, costWeight);
    editCell(criteria(), 0, 2, comparativeWeight);
    QTEST(cost(), "shown");
    QTEST(column(summary()->model(), 2), "shares");
    QTEST(column(summary()->model(), 1), "amounts");
}

void TestHarmonizationPage::renameKeepsCostWeightChangesIt()
{
    costApproach->cost = amount("300000");
    comparative->cost = amount("600000");
    oneCriterion();
    // 300000 and 600000 at 1:1 average to 450000.
    QCOMPARE(cost(), grouped("450 000"));
    // The marker shows whether an edit recomputes the label: a rename must leave it, a weight
    // change must replace it.
    page->find<QLabel>("costHarmonized")->setText(QStringLiteral("marker"));
    editCell(criteria(), 0, 0, QStringLiteral("Другое имя"));
    QCOMPARE(cost(), QStringLiteral("marker"));
    editCell(criteria(), 0, 2, QStringLiteral("3"));
    // Weights 1 and 3 give (300000 + 3 × 600000) / 4 = 525000.
    QCOMPARE(cost(), grouped("525 000"));
    // A weight that is not a number is refused; the cell keeps its value.
    editCell(criteria(), 0, 2, QStringLiteral("x"));
    QCOMPARE(criteria()->model()->index(0, 2).data().toString(), QStringLiteral("3"));
}

void TestHarmonizationPage::addAndRemoveCriteria()
{
    oneCriterion();
    // One criterion plus the totals row.
    QCOMPARE(criteria()->model()->rowCount(), 2);
    QVERIFY(!isModifiedHarmonization());
    // The new criterion goes in before the totals row, which moves to row 2, and its weights start
    // empty.
    click(page->widget("buttonAddCriterion"));
    QCOMPARE(criteria()->model()->rowCount(), 3);
    QCOMPARE(criteria()->model()->index(1, 1).data().toString(), QString());
    QCOMPARE(criteria()->model()->index(2, 0).data().toString(), QStringLiteral("Overall, %"));
    QVERIFY(isModifiedHarmonization());

    // The totals row, or no current row, removes nothing.
    criteria()->setCurrentIndex(criteria()->model()->index(2, 0));
    // The current index is the totals row here, and then no index at all; neither click removes a
    // row.
    click(page->widget("buttonDelCriterion"));
    criteria()->setCurrentIndex(QModelIndex());
    click(page->widget("buttonDelCriterion"));
    QCOMPARE(criteria()->model()->rowCount(), 3);

    costApproach->cost = amount("100");
    comparative->cost = amount("200");
    editCell(criteria(), 1, 1, QStringLiteral("3"));
    // Cost weights 1 + 3 = 4 and comparative weight 1 give (4 × 100 + 1 × 200) / 5 = 120.
    QCOMPARE(cost(), QStringLiteral("120"));
    criteria()->setCurrentIndex(criteria()->model()->index(1, 0));
    click(page->widget("buttonDelCriterion"));
    QCOMPARE(criteria()->model()->rowCount(), 2);
    // With the added criterion gone, the weights are 1:1 again: (100 + 200) / 2 = 150.
    QCOMPARE(cost(), QStringLiteral("150"));
}

void TestHarmonizationPage::noApproachRegistered()
{
    // A window with no callback has no approaches; cleanup then drops it, so the next case gets a
    // new one.
    page.reset(new PageWindow);
    page->show("pageApproachHarm");
    page->invoke("fillHarmonization");
    QCOMPARE(criteria()->model()->columnCount(), 1);
    const int totals = criteria()->model()->rowCount() - 1;
    QCOMPARE(criteria()->model()->index(totals, 0).data().toString(), QStringLiteral("Overall, %"));
    QCOMPARE(summary()->model()->rowCount(), 0);
    // The evaluation gives no reconciled value when nothing is registered.
    QCOMPARE(cost(), QString());
}

void TestHarmonizationPage::fillClearsModified()
{
    // An edit in a plain field sets the flag; both fillHarmonization and a full fill clear it.
    enter(page->widget("assumptions"), QStringLiteral("x"));
    QVERIFY(isModifiedHarmonization());
    page->invoke("fillHarmonization");
    QVERIFY(!isModifiedHarmonization());
    editCell(criteria(), 0, 1, QStringLiteral("4"));
    QVERIFY(isModifiedHarmonization());
    page->fill();
    QVERIFY(!isModifiedHarmonization());
}

QTEST_MAIN(TestHarmonizationPage)
#include "tst_harmonizationpage.moc"
