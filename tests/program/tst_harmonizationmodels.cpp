/*
 * Tests CriterionTableModel and HarmonizationTableModel against a Torvane built over an
 * EvaluationTagStorage, with two FakeApproach instances as approaches. Each case gets new objects
 * in init, registers approaches under EXPENDIX and ANALOGIXARE, binds both models with setTorvane,
 * and edits the Harmonization directly before calling refresh. A QAbstractItemModelTester watches
 * each model and fails the running case if the model breaks the item-model contract. The cases
 * cover headers, the totals row, locale formatting, edits through setData, the read-only cells,
 * the column set fixed at binding, and a model with no Torvane bound.
 */
#include "pages/criteriontablemodel.h"
#include "pages/harmonizationtablemodel.h"

#include "base/money.h"
#include "base/torvaexception.h"
#include "evaluation/criterion.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/harmonization.h"
#include "evaluation/torvane.h"
#include "fakeapproach.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Reads one row as strings for the given role, across as many columns as the model reports.
QStringList row(const QAbstractItemModel& model, int r, int role = Qt::DisplayRole)
{
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells << model.index(r, c).data(role).toString();
    return cells;
}

QStringList headers(const QAbstractItemModel& model)
{
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells << model.headerData(c, Qt::Horizontal).toString();
    return cells;
}

// Parses a decimal written with a point in the SIMPLEDIGITAL form, so the test data does not
// depend on the default locale.
Money amount(const char* text)
{
    Money m;
    m.fromString(QString::fromLatin1(text), Money::SIMPLEDIGITAL);
    return m;
}

} // namespace

class TestHarmonizationModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noApproachRegistered();
    void sharesInOneForm_data();
    void sharesInOneForm();
    void criterionEdits_data();
    void criterionEdits();
    void totalsRowIsReadOnly();
    void onlyComparative();
    void columnsFixedAtBinding();
    void noEvaluation();

private:
    // Both fakes registered, the rows replaced by one criterion weighted as given.
    void twoApproaches(int costWeight, int comparativeWeight);
    void bind();

    std::unique_ptr<EvaluationTagStorage> store;
    std::unique_ptr<Torvane> tv;
    std::unique_ptr<FakeApproach> cost;
    std::unique_ptr<FakeApproach> comparative;
    std::unique_ptr<CriterionTableModel> criteria;
    std::unique_ptr<HarmonizationTableModel> summary;
};

void TestHarmonizationModels::init()
{
    // The C locale keeps header and number texts stable between cases; sharesInOneForm sets its
    // own locale per row.
    QLocale::setDefault(QLocale::c());
    store.reset(new EvaluationTagStorage);
    tv.reset(new Torvane(*store));
    cost.reset(new FakeApproach(QStringLiteral("ЗП"), QStringLiteral("Затратный подход")));
    comparative.reset(new FakeApproach(QStringLiteral("СП"), QStringLiteral("Сравнительный подход")));
    criteria.reset(new CriterionTableModel);
    summary.reset(new HarmonizationTableModel);
    // Each tester is a child of its model, so it is deleted with the model in cleanup.
    new QAbstractItemModelTester(criteria.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, criteria.get());
    new QAbstractItemModelTester(summary.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, summary.get());
}

void TestHarmonizationModels::cleanup()
{
    // The models are released first, then the Torvane they were bound to, then its storage, and
    // the fakes it holds references to last, so nothing is destroyed while an object bound to it
    // remains.
    criteria.reset();
    summary.reset();
    tv.reset();
    store.reset();
    cost.reset();
    comparative.reset();
}

void TestHarmonizationModels::bind()
{
    criteria->setTorvane(*tv);
    summary->setTorvane(*tv);
}

// A negative weight leaves that approach's weight unset. Approaches are registered before bind
// because the criterion columns are fixed when the model is bound.
void TestHarmonizationModels::twoApproaches(int costWeight, int comparativeWeight)
{
    tv->registerApproach(EXPENDIX, *cost);
    tv->registerApproach(ANALOGIXARE, *comparative);
    bind();
    Harmonization& h = tv->getHarmonization();
    // Deleting at index 0 until the count is zero empties the default criteria, so exactly one
    // row, at index 0, follows.
    while (h.countCriterion() > 0)
        h.delCriterion(0);
    h.addCriterion(0);
    h.getCriterion(0).setName(QStringLiteral("Достоверность"));
    if (costWeight >= 0)
        h.getCriterion(0).setWeight(EXPENDIX, costWeight);
    if (comparativeWeight >= 0)
        h.getCriterion(0).setWeight(ANALOGIXARE, comparativeWeight);
    // Both refresh calls are needed because the Harmonization was changed directly and not through
    // the models.
    criteria->refresh();
    summary->refresh();
}

void TestHarmonizationModels::noApproachRegistered()
{
    bind();
    // Without approaches only the name column exists; the rows are the criteria plus one totals
    // row.
    QCOMPARE(criteria->columnCount(), 1);
    const int rows = criteria->rowCount();
    QCOMPARE(rows, tv->getHarmonization().countCriterion() + 1);
    QCOMPARE(row(*criteria, rows - 1), QStringList { "Overall, %" });
    QCOMPARE(headers(*criteria), QStringList { "Criterion name" });
    QCOMPARE(summary->rowCount(), 0);
    QCOMPARE(headers(*summary), (QStringList { "Approach", "Cost", "Weight" }));
    Money value;
    // With no approach registered, getCost reports a null result.
    QVERIFY(tv->getHarmonization().getCost(value).isNull());
}

void TestHarmonizationModels::sharesInOneForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("costWeight");
    QTest::addColumn<int>("comparativeWeight");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QStringList>("costRow");
    QTest::addColumn<QStringList>("comparativeRow");

    // Both tables of the page show numbers in the user's locale.
    const QString nbsp(QChar(0x00A0));
    // Weights 1 and 2 sum to 3, so the shares are 1/3 and 2/3 with one decimal, 33,3 and 66,7. The
    // Russian locale writes 1500.50 as 1, a no-break space, then 500,50.
    QTest::newRow("thirds ru") << "ru_RU" << 1 << 2 << QStringList { "Overall, %", "33,3", "66,7" }
                               << QStringList { "Затратный подход", "1" + nbsp + "500,50", "33,3" }
                               << QStringList { "Сравнительный подход", "2" + nbsp + "000", "66,7" };
    QTest::newRow("thirds C") << "C" << 1 << 2 << QStringList { "Overall, %", "33.3", "66.7" }
                              << QStringList { "Затратный подход", "1500.50", "33.3" }
                              << QStringList { "Сравнительный подход", "2000", "66.7" };
    QTest::newRow("halves ru") << "ru_RU" << 3 << 3 << QStringList { "Overall, %", "50", "50" }
                               << QStringList { "Затратный подход", "1" + nbsp + "500,50", "50" }
                               << QStringList { "Сравнительный подход", "2" + nbsp + "000", "50" };
    // An unset cost weight counts as zero: 0 of 4 and 4 of 4 give shares of 0 and 100.
    QTest::newRow("one side") << "ru_RU" << -1 << 4 << QStringList { "Overall, %", "0", "100" }
                              << QStringList { "Затратный подход", "1" + nbsp + "500,50", "0" }
                              << QStringList { "Сравнительный подход", "2" + nbsp + "000", "100" };
    // With no weight set anywhere, the share cells are empty and the costs still show.
    QTest::newRow("no weights") << "ru_RU" << -1 << -1 << QStringList { "Overall, %", "", "" }
                                << QStringList { "Затратный подход", "1" + nbsp + "500,50", "" }
                                << QStringList { "Сравнительный подход", "2" + nbsp + "000", "" };
}

void TestHarmonizationModels::sharesInOneForm()
{
    QFETCH(QString, locale);
    QFETCH(int, costWeight);
    QFETCH(int, comparativeWeight);
    // The default locale is set before binding, so both models format with it.
    QLocale::setDefault(QLocale(locale));
    cost->cost = amount("1500.50");
    comparative->cost = amount("2000");
    twoApproaches(costWeight, comparativeWeight);

    QCOMPARE(headers(*criteria), (QStringList { "Criterion name", "Затратный подход", "Сравнительный подход" }));
    QCOMPARE(criteria->rowCount(), 2);
    // The vertical header numbers criteria from 1; the totals row has no number.
    QCOMPARE(criteria->headerData(0, Qt::Vertical).toInt(), 1);
    QVERIFY(!criteria->headerData(1, Qt::Vertical).isValid());
    QTEST(row(*criteria, 1), "totals");
    QCOMPARE(summary->rowCount(), 2);
    QTEST(row(*summary, 0), "costRow");
    QTEST(row(*summary, 1), "comparativeRow");
    // A criterion without a weight shows an empty cell, not -1.
    const QModelIndex costCell = criteria->index(0, 1);
    // EditRole has no value for an unset weight, so an editor opens empty.
    QCOMPARE(costCell.data(Qt::EditRole).isValid(), costWeight >= 0);
    for (int c = 1; c < 3; ++c) {
        // Number columns are right-aligned in both tables; the name column has no alignment role.
        QCOMPARE(criteria->index(1, c).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(summary->index(0, c).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    }
    QVERIFY(!criteria->index(0, 0).data(Qt::TextAlignmentRole).isValid());
    QVERIFY(!summary->index(0, 0).data(Qt::TextAlignmentRole).isValid());
    // ItemNeverHasChildren is masked off so the check needs only the summary cells to be neither
    // editable nor checkable.
    QCOMPARE(summary->flags(summary->index(0, 1)) & ~Qt::ItemNeverHasChildren, Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

void TestHarmonizationModels::criterionEdits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");

    // Renaming emits no criterionChanged and a weight change emits one. Refused input, such as a
    // word or an empty string, keeps the weight that twoApproaches(1, 2) set, shown as 1 or 2.
    QTest::newRow("name") << 0 << QVariant(QStringLiteral("Полнота")) << true << "Полнота" << 0;
    QTest::newRow("weight from a spin box") << 1 << QVariant(7) << true << "7" << 1;
    QTest::newRow("weight typed") << 2 << QVariant(QStringLiteral("12")) << true << "12" << 1;
    QTest::newRow("negative weight") << 1 << QVariant(QStringLiteral("-3")) << true << "-3" << 1;
    QTest::newRow("weight not a number") << 1 << QVariant(QStringLiteral("много")) << false << "1" << 0;
    QTest::newRow("weight empty") << 2 << QVariant(QString()) << false << "2" << 0;
}

void TestHarmonizationModels::criterionEdits()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    twoApproaches(1, 2);
    QSignalSpy changed(criteria.get(), &CriterionTableModel::criterionChanged);
    QVERIFY(!criteria->isModified());

    QCOMPARE(criteria->setData(criteria->index(0, column), value), accepted);
    QCOMPARE(criteria->index(0, column).data().toString(), shown);
    QCOMPARE(changed.count(), changes);
    // isModified follows acceptance alone, including an accepted negative weight.
    QCOMPARE(criteria->isModified(), accepted);
    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    // Weight and name cells stay editable whether or not the edit was accepted.
    QCOMPARE(criteria->flags(criteria->index(0, column)), editable);
}

void TestHarmonizationModels::totalsRowIsReadOnly()
{
    twoApproaches(1, 2);
    QSignalSpy changed(criteria.get(), &CriterionTableModel::criterionChanged);
    const QModelIndex total = criteria->index(1, 1);
    // With one criterion, row 1 is the totals row: it can be selected but not edited.
    QCOMPARE(criteria->flags(total), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QVERIFY(!criteria->setData(total, 5));
    // Only EditRole edits are taken; setting DisplayRole on an editable cell is refused.
    QVERIFY(!criteria->setData(criteria->index(0, 1), 5, Qt::DisplayRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!criteria->isModified());

    // refresh emits criterionChanged once with no user edit.
    criteria->refresh();
    QCOMPARE(changed.count(), 1);
    criteria->setModified(true);
    // Binding again clears the modified flag.
    criteria->setTorvane(*tv);
    QVERIFY(!criteria->isModified());
}

void TestHarmonizationModels::onlyComparative()
{
    // With only one approach registered, it gets the whole share, 100, and the summary has one
    // row.
    comparative->cost = amount("300000");
    tv->registerApproach(ANALOGIXARE, *comparative);
    bind();
    QCOMPARE(criteria->columnCount(), 2);
    QCOMPARE(headers(*criteria), (QStringList { "Criterion name", "Сравнительный подход" }));
    QCOMPARE(summary->rowCount(), 1);
    QCOMPARE(row(*summary, 0), (QStringList { "Сравнительный подход", "300000", "100" }));
}

void TestHarmonizationModels::columnsFixedAtBinding()
{
    // Registered before bind: this approach gets a criterion column.
    tv->registerApproach(ANALOGIXARE, *comparative);
    bind();
    // Registered after bind: the summary shows a row for it after refresh, but the criteria keep
    // their two columns.
    tv->registerApproach(EXPENDIX, *cost);
    criteria->refresh();
    summary->refresh();
    QCOMPARE(criteria->columnCount(), 2);
    QCOMPARE(summary->rowCount(), 2);
    // The approach that has left keeps its column, without a name.
    tv->unregisterApproach(ANALOGIXARE);
    QCOMPARE(criteria->headerData(1, Qt::Horizontal).toString(), QString());
    // The summary rebuilds its rows from the approaches still registered, so the one that left
    // drops out.
    summary->refresh();
    QCOMPARE(summary->rowCount(), 1);
    QCOMPARE(row(*summary, 0).first(), QStringLiteral("Затратный подход"));
}

void TestHarmonizationModels::noEvaluation()
{
    // Before any Torvane is bound, both models are empty, report no source, and their accessors
    // throw TorvaException.
    QCOMPARE(criteria->rowCount(), 0);
    QCOMPARE(summary->rowCount(), 0);
    QVERIFY(!criteria->isExistSource());
    QVERIFY(!summary->isH());
    QVERIFY_EXCEPTION_THROWN(criteria->TV(), TorvaException);
    QVERIFY_EXCEPTION_THROWN(summary->H(), TorvaException);
    QVERIFY(!criteria->headerData(0, Qt::Horizontal).isValid());

    twoApproaches(1, 1);
    // clearTorvane returns the model to the unbound state: no rows, edits refused, accessor
    // throwing.
    criteria->clearTorvane();
    QCOMPARE(criteria->rowCount(), 0);
    QVERIFY(!criteria->isExistSource());
    QVERIFY(!criteria->setData(criteria->index(0, 0), QStringLiteral("x")));
    QVERIFY_EXCEPTION_THROWN(criteria->getHarmonization(), TorvaException);
}

QTEST_MAIN(TestHarmonizationModels)
#include "tst_harmonizationmodels.moc"
