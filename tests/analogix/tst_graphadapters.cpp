/*
 * Tests the adapters that turn the comparative fixture's analog table, regression approximations
 * and average method into points and curves for charts. init gives every test a fresh fixture with
 * 2020 dates and an analog cost of one million rubles. Each test adds lines and calls
 * refreshTables before it builds an AnalogTableGraph, ApproximationGraph or AverageGraph, so the
 * adapter reads refreshed data. The checks cover which points are drawn, their x values per axis,
 * ranges, labels, the case with no used line, and that AverageGraph matches the mileage graph.
 */
#include "../comparative/comparativefixture.h"

#include "analogtablegraph.h"
#include "approximationgraph.h"
#include "averagegraph.h"

#include "approximation.h"
#include "averagemethod.h"
#include "regressionmethod.h"

#include <QTest>

#include <memory>

namespace {

// One point as a curve reports it: whether get() said it is drawn, the coordinates and the label.
struct point_t {
    bool drawn;
    qreal x;
    qreal y;
    QString desc;
};

point_t pointOf(SampleCurve& curve, int i, bool onlyUsed = true)
{
    // The sentinels -1, -1 and "untouched" show which outputs get() left unwritten; for example y
    // stays -1 for a line without a price.
    point_t p{false, -1, -1, QStringLiteral("untouched")};
    p.drawn = curve.get(i, p.x, p.y, p.desc, onlyUsed);
    return p;
}

} // namespace

class TestGraphAdapters : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pointsByAxis_data();
    void pointsByAxis();
    void excludedAndPricelessLines();
    void labelOfFifthLine();
    void rangesByAxis_data();
    void rangesByAxis();
    void noUsedLine();
    void approximationCurve();
    void approximationBeforeFit();
    void averageForwards();

private:
    // Lines: 2018 100000 km 800000; 2016 unknown mileage 600000; unknown
    // year 50000 km 500000; excluded 2012 30000 km 300000.
    void fourLines();
    // init rebuilds this before each test and cleanup drops it, so no lines carry over from one
    // test to the next.
    std::unique_ptr<ComparativeFixture> f;
};

void TestGraphAdapters::init()
{
    f.reset(new ComparativeFixture);
    f->setAgreementDate(QDate(2020, 1, 1));
    f->setValuationDate(QDate(2020, 1, 1));
    f->cost.analogCost = ComparativeFixture::rubles(1000000);
}

void TestGraphAdapters::cleanup()
{
    f.reset();
}

void TestGraphAdapters::fourLines()
{
    ComparativeFixture::analog_t a;
    a.year = 2018;
    a.price = 800000;
    a.mileage = 100000;
    f->add(a);
    a.year = 2016;
    a.price = 600000;
    a.mileage = -1;
    f->add(a);
    a.year = -1;
    a.price = 500000;
    a.mileage = 50000;
    f->add(a);
    a.year = 2012;
    a.price = 300000;
    a.mileage = 30000;
    a.used = false;
    f->add(a);
    f->refreshTables();
}

void TestGraphAdapters::pointsByAxis_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<QList<bool>>("drawn");
    QTest::addColumn<QList<qreal>>("xs");
    // Age is counted from the 2020 valuation date: the 2018 line gives about 2 and the 2016 line
    // about 4. The line with no year and the excluded line are not drawn.
    QTest::newRow("age") << int(AnalogTableGraph::AGE) << QList<bool>{true, true, false, false}
                         << QList<qreal>{2.0, 4.0};
    // The line with unknown mileage is skipped, which leaves 100000 and 50000.
    QTest::newRow("mileage") << int(AnalogTableGraph::MILEAGE)
                             << QList<bool>{true, false, true, false}
                             << QList<qreal>{100000, 50000};
    // On the line axis x is the row index, so every used line is drawn at 0, 1 and 2 whatever its
    // year or mileage.
    QTest::newRow("line") << int(AnalogTableGraph::LINE) << QList<bool>{true, true, true, false}
                          << QList<qreal>{0, 1, 2};
}

void TestGraphAdapters::pointsByAxis()
{
    QFETCH(int, axis);
    QFETCH(QList<bool>, drawn);
    QFETCH(QList<qreal>, xs);
    fourLines();
    // The axis comes through the data table as a plain int and is cast back to the enum.
    AnalogTableGraph g(AnalogTableGraph::axisX_t(axis), f->table());
    QCOMPARE(g.getCount(), 4);
    QList<bool> got;
    QList<qreal> gotX;
    for (int i = 0; i < g.getCount(); ++i) {
        const point_t p = pointOf(g, i);
        got << p.drawn;
        if (p.drawn)
            gotX << p.x;
    }
    QCOMPARE(got, drawn);
    QCOMPARE(gotX.size(), xs.size());
    for (int i = 0; i < xs.size(); ++i)
        QVERIFY2(qAbs(gotX.at(i) - xs.at(i)) < 0.051, qPrintable(QString::number(gotX.at(i))));
    // Indices past either end of the table give an undrawn point rather than an error.
    QVERIFY(!pointOf(g, 4).drawn);
    QVERIFY(!pointOf(g, -1).drawn);
}

void TestGraphAdapters::excludedAndPricelessLines()
{
    fourLines();
    AnalogTableGraph g(AnalogTableGraph::MILEAGE, f->table());
    // Only used lines are drawn; asked for all, an excluded line still
    // answers false though its point is written.
    point_t p = pointOf(g, 3, true);
    QVERIFY(!p.drawn);
    QCOMPARE(p.desc, QStringLiteral("untouched"));
    p = pointOf(g, 3, false);
    QVERIFY(!p.drawn);
    QCOMPARE(p.x, 30000.0);
    QCOMPARE(p.y, 300000.0);

    // Without a price x is written, y and the label are not.
    f->table().setPriceSource(0, Money());
    p = pointOf(g, 0);
    QVERIFY(!p.drawn);
    QCOMPARE(p.x, 100000.0);
    QCOMPARE(p.y, -1.0);
    QCOMPARE(p.desc, QStringLiteral("untouched"));
}

void TestGraphAdapters::labelOfFifthLine()
{
    for (int i = 0; i < 5; ++i)
        f->add(2015, 400000 + i * 1000);
    f->table().setBrand(4, "Лада");
    f->table().setModel(4, "Веста");
    // The 480000.5 price is plotted and labelled rounded to 480001. The label is "row+1: brand
    // model, price", so index 4 shows as "5", with a no-break space as the thousands separator.
    f->table().setPriceSource(4, ComparativeFixture::rubles(480000.5));
    f->refreshTables();
    AnalogTableGraph g(AnalogTableGraph::AGE, f->table());
    const point_t p = pointOf(g, 4);
    QVERIFY(p.drawn);
    QCOMPARE(p.desc, QString::fromUtf8("5: Лада Веста, 480\u00a0001 руб."));
    QCOMPARE(p.y, 480001.0);
}

void TestGraphAdapters::rangesByAxis_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<qreal>("minX");
    QTest::addColumn<qreal>("maxX");
    QTest::addColumn<bool>("validX");
    QTest::newRow("age") << int(AnalogTableGraph::AGE) << 2.0 << 4.0 << true;
    QTest::newRow("mileage") << int(AnalogTableGraph::MILEAGE) << 50000.0 << 100000.0 << true;
    // The line axis spans 0 to 4 for four rows, although its drawn points lie only at 0 to 2.
    QTest::newRow("line") << int(AnalogTableGraph::LINE) << 0.0 << 4.0 << true;
}

void TestGraphAdapters::rangesByAxis()
{
    QFETCH(int, axis);
    QFETCH(qreal, minX);
    QFETCH(qreal, maxX);
    QFETCH(bool, validX);
    fourLines();
    AnalogTableGraph g(AnalogTableGraph::axisX_t(axis), f->table());
    QVERIFY(qAbs(g.minX() - minX) < 0.051);
    QVERIFY(qAbs(g.maxX() - maxX) < 0.051);
    QCOMPARE(g.validX(), validX);
    // The excluded line's 300000 is not the smallest price.
    QCOMPARE(g.minY(), 500000.0);
    QCOMPARE(g.maxY(), 800000.0);
    QVERIFY(g.validY());
}

void TestGraphAdapters::noUsedLine()
{
    // A single excluded line leaves the table with no used line.
    f->add(2015, 500000, false);
    f->refreshTables();
    for (int axis : {AnalogTableGraph::AGE, AnalogTableGraph::MILEAGE}) {
        AnalogTableGraph g(AnalogTableGraph::axisX_t(axis), f->table());
        // With nothing to draw, every range reads 0 and is reported invalid on both axes.
        QCOMPARE(g.minX(), 0.0);
        QCOMPARE(g.maxX(), 0.0);
        QVERIFY(!g.validX());
        QCOMPARE(g.minY(), 0.0);
        QCOMPARE(g.maxY(), 0.0);
        QVERIFY(!g.validY());
    }
    // AverageGraph over the same method is also invalid, and its average reads 0.
    AverageGraph avg(f->approach.getAverageMethod());
    QVERIFY(!avg.validX());
    QVERIFY(!avg.validY());
    QCOMPARE(avg.getDirtyAvg(), 0.0);
}

void TestGraphAdapters::approximationCurve()
{
    // Prices rise with year. Against the 2020 valuation the ages run from 10 down to 2, which
    // gives the x range 2..10 checked below.
    const int years[] = {2010, 2012, 2014, 2016, 2018};
    const double prices[] = {300000, 420000, 550000, 700000, 850000};
    for (int i = 0; i < 5; ++i)
        f->add(years[i], prices[i]);
    f->refreshTables();
    RegressionMethod& rm = f->approach.getRegressionMethod();
    // calc has to run before the approximations hold a fit; approximationBeforeFit shows what an
    // unfitted one reports.
    rm.calc();
    for (Approximation::approximation_t type :
         {Approximation::LINEAR, Approximation::LOG, Approximation::EXP, Approximation::POW}) {
        QVERIFY(rm.isApproximation(type));
        const Approximation& a = rm.getApproximation(type);
        ApproximationGraph g(a);
        QString text, expected;
        QCOMPARE(g.getTitle(text), a.getName(expected));
        QCOMPARE(text, expected);
        QCOMPARE(g.getEquation(text), a.getEquation(expected, Approximation::HTML));
        Real r2, r2a;
        QCOMPARE(g.getR2(r2).getVal(), a.getR2(r2a).getVal());
        QVERIFY(qAbs(g.getMinX() - 2.0) < 0.051);
        QVERIFY(qAbs(g.getMaxX() - 10.0) < 0.051);
        Money m;
        // The curve's y at an x equals the approximation's cost in rubles for that x.
        QCOMPARE(g.getY(5.0), a.getCost(Real(5.0), m).getRubles());
        QVERIFY(g.getMinY() < g.getMaxY());
        QVERIFY(g.getMaxY() > 700000);
    }
}

void TestGraphAdapters::approximationBeforeFit()
{
    // calc is never called here, so the linear approximation has no fit.
    ApproximationGraph g(f->approach.getRegressionMethod().getApproximation(Approximation::LINEAR));
    QCOMPARE(g.getMinX(), 0.0);
    QCOMPARE(g.getMaxX(), 0.0);
    QCOMPARE(g.getMinY(), 0.0);
    QCOMPARE(g.getMaxY(), 0.0);
    QCOMPARE(g.getY(3.0), 0.0);
    Real r2;
    // An unfitted approximation gives zero ranges, a zero y and a null R².
    QVERIFY(g.getR2(r2).isNull());
}

void TestGraphAdapters::averageForwards()
{
    fourLines();
    AverageMethod& am = f->approach.getAverageMethod();
    AverageGraph g(am);
    AnalogTableGraph byMileage(AnalogTableGraph::MILEAGE, f->table());
    // The average graph's count, ranges and drawn flags are checked against a mileage-axis table
    // graph.
    QCOMPARE(g.getCount(), byMileage.getCount());
    QCOMPARE(g.minX(), byMileage.minX());
    QCOMPARE(g.maxX(), byMileage.maxX());
    QCOMPARE(g.minY(), byMileage.minY());
    QCOMPARE(g.maxY(), byMileage.maxY());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(pointOf(g, i).drawn, pointOf(byMileage, i).drawn);
    // Mean of the three used prices: 1900000 / 3 ≈ 633333. The limits are ±20% of it, about 760000
    // and 506667; the excluded 300000 line is left out.
    const qreal mean = (800000.0 + 600000.0 + 500000.0) / 3;
    QVERIFY(qAbs(g.getDirtyAvg() - mean) < 1);
    QVERIFY(qAbs(g.getUpperLimit() - mean * 1.2) < 1);
    QVERIFY(qAbs(g.getLowerLimit() - mean * 0.8) < 1);
    QCOMPARE(g.getAvg(), am.getAvg());
    // Mode and median read 0 for these lines.
    QCOMPARE(g.getMod(), 0.0);
    QCOMPARE(g.getMed(), 0.0);
}

QTEST_MAIN(TestGraphAdapters)

#include "tst_graphadapters.moc"
