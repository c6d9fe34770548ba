/*
 * Tests TorvaneModel, the item model of the section navigator, together with the TreeItemTM nodes
 * it is built from. Each case builds its own EvaluationTagStorage, Torvane and model on the stack,
 * registers FakeApproach objects under EXPENDIX and ANALOGIXARE as the case needs, and only then
 * calls setTorvane. The shape helper flattens the two-level tree into indented labels, and keyOf
 * reads a node's page key through the index's internal pointer. ProbedModel only opens up the
 * protected createIndex, so a test can hand the model an index it would not make itself.
 */
#include "app/torvanemodel.h"
#include "app/treeitemtm.h"

#include "base/torvaexception.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/torvane.h"

#include <fakeapproach.h>

#include <QtTest>

namespace {

// Labels of the model's nodes, a group followed by its children indented.
QStringList shape(const QAbstractItemModel& model)
{
    QStringList lines;
    // Walks just two levels, the top-level groups and their direct children; a child is prefixed
    // with two spaces, so "Input data" is followed by "  Agreement, task".
    for (int group = 0; group < model.rowCount(QModelIndex()); ++group) {
        const QModelIndex groupIndex = model.index(group, 0, QModelIndex());
        lines << groupIndex.data().toString();
        for (int row = 0; row < model.rowCount(groupIndex); ++row)
            lines << QStringLiteral("  ") + model.index(row, 0, groupIndex).data().toString();
    }
    return lines;
}

// Makes indexes the model itself would not, as a view of another model may
// pass them.
struct ProbedModel : TorvaneModel {
    using TorvaneModel::createIndex;
};

treeitemtmkey_t keyOf(const QModelIndex& index)
{
    // The index must come from a TorvaneModel and be valid, since its internal pointer is taken to
    // be a TreeItemTM.
    return static_cast<TreeItemTM*>(index.internalPointer())->getPageKey();
}

} // namespace

// The section navigator's tree and its item-model rules.
class TestNavigator : public QObject {
    Q_OBJECT

private slots:
    void treeFollowsTheRegisteredApproaches_data();
    void treeFollowsTheRegisteredApproaches();
    void nodesCarryTheirPageKeys();
    void indexesFollowTheModelRules();
    void evaluationIsRequiredForTheTree();
    void nodeRowAndChildLookups();
};

void TestNavigator::treeFollowsTheRegisteredApproaches_data()
{
    // Columns are whether the cost and the comparative approach are registered, and the children
    // the Evaluation group must then show.
    QTest::addColumn<bool>("cost");
    QTest::addColumn<bool>("comparative");
    QTest::addColumn<QStringList>("evaluationGroup");

    // With neither approach, Evaluation holds only equipment; harmonization appears in each row
    // that registers at least one approach.
    QTest::newRow("none") << false << false << QStringList { "  Equipment and repair" };
    QTest::newRow("cost") << true << false
                          << QStringList { "  Equipment and repair", "  Cost approach",
                                 "  Harmonization of approaches" };
    QTest::newRow("comparative") << false << true
                                 << QStringList { "  Equipment and repair",
                                        "  Comparative approach", "  Harmonization of approaches" };
    QTest::newRow("both") << true << true
                          << QStringList { "  Equipment and repair", "  Cost approach",
                                 "  Comparative approach", "  Harmonization of approaches" };
}

void TestNavigator::treeFollowsTheRegisteredApproaches()
{
    QFETCH(bool, cost);
    QFETCH(bool, comparative);
    QFETCH(QStringList, evaluationGroup);

    EvaluationTagStorage storage;
    Torvane tv(storage);
    // Registering these under EXPENDIX and ANALOGIXARE is what adds the approach rows; the model
    // reads them only at setTorvane.
    FakeApproach costApproach(QStringLiteral("ЗП"), QStringLiteral("cost"));
    FakeApproach comparativeApproach(QStringLiteral("СП"), QStringLiteral("comparative"));
    if (cost)
        tv.registerApproach(EXPENDIX, costApproach);
    if (comparative)
        tv.registerApproach(ANALOGIXARE, comparativeApproach);

    TorvaneModel model;
    // Registration comes before setTorvane because the tree is built from what is registered at
    // that call, as the end of this case shows.
    model.setTorvane(tv);

    // The input and output groups are fixed; only the Evaluation group's children come from the
    // row.
    const QStringList expected = QStringList { "Input data", "  Agreement, task", "  Customer",
        "  Owner", "  Vehicle", "  Appraisers", "  Photos of the object evaluation",
        "  Market analysis", "Evaluation" }
        + evaluationGroup + QStringList { "Output documents", "  Batch" };
    QCOMPARE(shape(model), expected);

    // The tree does not follow later changes of the evaluation.
    tv.unregisterApproach(EXPENDIX);
    // Both keys are unregistered, even in rows that never registered them.
    tv.unregisterApproach(ANALOGIXARE);
    QCOMPARE(shape(model), expected);
}

void TestNavigator::nodesCarryTheirPageKeys()
{
    EvaluationTagStorage storage;
    Torvane tv(storage);
    FakeApproach costApproach(QStringLiteral("ЗП"), QStringLiteral("cost"));
    FakeApproach comparativeApproach(QStringLiteral("СП"), QStringLiteral("comparative"));
    tv.registerApproach(EXPENDIX, costApproach);
    tv.registerApproach(ANALOGIXARE, comparativeApproach);
    TorvaneModel model;
    model.setTorvane(tv);

    QList<treeitemtmkey_t> keys;
    // Visits nodes in the same order as shape; with both approaches there are 15, three groups,
    // seven input pages, four evaluation pages and one output page.
    for (int group = 0; group < model.rowCount(QModelIndex()); ++group) {
        const QModelIndex groupIndex = model.index(group, 0, QModelIndex());
        keys << keyOf(groupIndex);
        for (int row = 0; row < model.rowCount(groupIndex); ++row)
            keys << keyOf(model.index(row, 0, groupIndex));
    }
    // A group carries the key of its first page.
    QCOMPARE(keys,
        (QList<treeitemtmkey_t> { AGREEMENTPAGE, AGREEMENTPAGE, CUSTOMERPAGE, OWNERPAGE,
            VEHICLEPAGE, APPRAISERPAGE, PHOTOPAGE, ANALYSISPAGE, EQUIPMENTPAGE, EQUIPMENTPAGE,
            COSTAPPROACHPAGE, COMPAREAPPROACHPAGE, HARMONIZATIONPAGE, BATCHREPORTPAGE,
            BATCHREPORTPAGE }));
}

void TestNavigator::indexesFollowTheModelRules()
{
    EvaluationTagStorage storage;
    Torvane tv(storage);
    // A model without a Torvane has no rows.
    ProbedModel model;
    QCOMPARE(model.rowCount(QModelIndex()), 0);
    model.setTorvane(tv);

    const QModelIndex input = model.index(0, 0, QModelIndex());
    // Row 0 under Input data is the agreement page, so row 1 is Customer.
    const QModelIndex customer = model.index(1, 0, input);
    QCOMPARE(customer.data().toString(), QStringLiteral("Customer"));

    // Groups have no parent; a child's parent is its group in row 0.
    for (int group = 0; group < 3; ++group)
        QVERIFY(!model.parent(model.index(group, 0, QModelIndex())).isValid());
    QCOMPARE(model.parent(customer), input);
    QCOMPARE(model.parent(customer).row(), 0);
    const QModelIndex output = model.index(2, 0, QModelIndex());
    // A child of the third group, Output documents, reports row 2 for its parent, so parent rows
    // are not fixed at 0.
    QCOMPARE(model.parent(model.index(0, 0, output)).row(), 2);
    // The invisible root has no parent either.
    QVERIFY(!model.parent(QModelIndex()).isValid());

    QCOMPARE(model.columnCount(QModelIndex()), 1);
    QCOMPARE(model.columnCount(input), 1);
    QCOMPARE(model.columnCount(customer), 1);
    QCOMPARE(model.rowCount(input), 7);
    QCOMPARE(model.rowCount(customer), 0);
    // An index in column 1 that carries a group's node is one the model would not make; it still
    // reports no rows, so only column 0 has children.
    QCOMPARE(model.rowCount(model.createIndex(0, 1, input.internalPointer())), 0);

    // Only the display role of a valid index has a value.
    QCOMPARE(model.data(customer, Qt::DisplayRole).toString(), QStringLiteral("Customer"));
    // Edit, tool tip, decoration and user roles all come back invalid; the role number is the
    // failure message.
    for (int role :
        { int(Qt::EditRole), int(Qt::ToolTipRole), int(Qt::DecorationRole), int(Qt::UserRole) })
        QVERIFY2(!model.data(customer, role).isValid(), QByteArray::number(role).constData());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());

    // Outside the children there is no index.
    QVERIFY(!model.index(3, 0, QModelIndex()).isValid());
    QVERIFY(!model.index(7, 0, input).isValid());
    QVERIFY(!model.index(0, 1, input).isValid());
    QVERIFY(!model.index(-1, 0, input).isValid());

    // Items can be selected but not edited, dragged or checked.
    QCOMPARE(model.flags(customer), Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void TestNavigator::evaluationIsRequiredForTheTree()
{
    TorvaneModel model;
    QVERIFY_EXCEPTION_THROWN(model.TV(), TorvaException);

    EvaluationTagStorage storage;
    Torvane tv(storage);
    model.setTorvane(tv);
    QCOMPARE(&model.TV(), &tv);
    model.clearTorvane();
    QVERIFY_EXCEPTION_THROWN(model.TV(), TorvaException);
    // Forgetting the evaluation keeps the tree.
    QCOMPARE(model.rowCount(QModelIndex()), 3);
}

void TestNavigator::nodeRowAndChildLookups()
{
    // A default node is a root: row 0, no parent and no children.
    TreeItemTM root;
    QCOMPARE(root.row(), 0);
    QVERIFY(!root.getParent());
    QCOMPARE(root.childCount(), 0);

    TreeItemTM first(&root, CUSTOMERPAGE, QStringLiteral("first"));
    TreeItemTM second(&root, OWNERPAGE, QStringLiteral("second"));
    // A node enters its parent's children only when added.
    QCOMPARE(root.childCount(), 0);
    // second is not yet among root's children, and its row() then gives 0.
    QCOMPARE(second.row(), 0);
    root.addChild(&first);
    root.addChild(&second);
    // Rows follow the order of the addChild calls.
    QCOMPARE(second.row(), 1);
    QCOMPARE(root.getChild(1), &second);
    // getChild gives null beyond the last child and for a negative row.
    QVERIFY(!root.getChild(2));
    QVERIFY(!root.getChild(-1));
    QCOMPARE(second.getPageKey(), OWNERPAGE);
    QCOMPARE(second.getLabel(), QStringLiteral("second"));

    // Adding does not change the child's parent.
    TreeItemTM other;
    TreeItemTM stray(&other, VEHICLEPAGE, QStringLiteral("stray"));
    root.addChild(&stray);
    QCOMPARE(stray.getParent(), &other);
    QCOMPARE(stray.row(), 0);
    stray.setParent(&root);
    // Once its parent is root, stray's row is its place in root's children, the third added.
    QCOMPARE(stray.row(), 2);
}

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
