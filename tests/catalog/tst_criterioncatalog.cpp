/*
 * Tests the approach and criterion catalog singletons: the order approaches are iterated in, the
 * six fixed criteria with their names and per-approach weights, lookups with unknown ids, and that
 * reloading after an import leaves the rows unchanged. Weights are defined for EXPENDIX and
 * ANALOGIXARE; APPROACHINCOME answers -1 for every criterion.
 */
#include "catalog/approachcatalog.h"
#include "catalog/criterioncatalog.h"

#include <QtTest>

class TestCriterionCatalog : public QObject
{
    Q_OBJECT

private slots:
    void approachOrder();
    void criteria_data();
    void criteria();
    void unknownWeightsAndNames();
    void reloadKeepsTheSameRows();
};

void TestCriterionCatalog::approachOrder()
{
    const QList<evaluationapproach_t> expected{EXPENDIX, ANALOGIXARE, APPROACHINCOME};
    // Two passes show that iterating neither consumes nor reorders the approaches.
    for (int pass = 0; pass < 2; ++pass) {
        QList<evaluationapproach_t> seen;
        for (evaluationapproach_t a : ApproachCatalog::getInstance())
            seen.append(a);
        QCOMPARE(seen, expected);
    }
}

void TestCriterionCatalog::criteria_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cost");
    QTest::addColumn<int>("comparative");

    // Columns are criterion id, name, and the weights under EXPENDIX and ANALOGIXARE.
    QTest::newRow("reliability") << 0 << "Достоверность информации" << 6 << 4;
    QTest::newRow("completeness") << 1 << "Полнота информации" << 6 << 4;
    QTest::newRow("preferences") << 2 << "Способность учитывать действительные предпочтения покупателя и продавца" << 2 << 8;
    QTest::newRow("market conditions") << 3 << "Способность учитывать коньюктуру рынка" << 3 << 7;
    QTest::newRow("own features") << 4 << "Способность учитывать индивидуальные особенности объекта" << 5 << 5;
    QTest::newRow("assumptions") << 5 << "Допущения, принятые в расчетах" << 6 << 4;
}

void TestCriterionCatalog::criteria()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, cost);
    QFETCH(int, comparative);
    CriterionCatalog& cat = CriterionCatalog::getInstance();
    QCOMPARE(cat.count(), 6);
    QString got;
    QCOMPARE(cat.getName(id, got), name);
    QCOMPARE(cat.getWeight(id, EXPENDIX), cost);
    QCOMPARE(cat.getWeight(id, ANALOGIXARE), comparative);
    // -1 is the answer when no weight exists for that pair.
    QCOMPARE(cat.getWeight(id, APPROACHINCOME), -1);
}

void TestCriterionCatalog::unknownWeightsAndNames()
{
    CriterionCatalog& cat = CriterionCatalog::getInstance();
    QCOMPARE(cat.getWeight(6, EXPENDIX), -1);
    QCOMPARE(cat.getWeight(-1, ANALOGIXARE), -1);
    QString name = QStringLiteral("было");
    // An unknown id yields an empty name even though the argument held text beforehand.
    QVERIFY(cat.getName(6, name).isEmpty());
    QCOMPARE(cat.find(QStringLiteral("Полнота информации")), 1);
}

void TestCriterionCatalog::reloadKeepsTheSameRows()
{
    CriterionCatalog& cat = CriterionCatalog::getInstance();
    SimpleCatalogItems before;
    cat.getNames(before);
    // Reloading must give back the same names in the same order.
    cat.on_catalog_imported();
    SimpleCatalogItems after;
    cat.getNames(after);
    QCOMPARE(after, before);
    QCOMPARE(cat.count(), 6);
    int cost = 0;
    int comparative = 0;
    for (int id = 0; id < cat.count(); ++id) {
        cost += cat.getWeight(id, EXPENDIX);
        comparative += cat.getWeight(id, ANALOGIXARE);
    }
    // The totals are the column sums from criteria_data: 6+6+2+3+5+6 = 28 and 4+4+8+7+5+4 = 32.
    QCOMPARE(cost, 28);
    QCOMPARE(comparative, 32);
}

QTEST_GUILESS_MAIN(TestCriterionCatalog)
#include "tst_criterioncatalog.moc"
