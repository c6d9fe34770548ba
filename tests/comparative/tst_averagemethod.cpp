/*
 * Tests the average method of the comparative approach and the table's variation series, each on a
 * fresh fixture. Both use only lines that are used and have a corrected price. The average method
 * takes the plain mean, a band around it, the mean of the prices inside the band, and a full cost
 * after the optional bargain correction. The series sorts the same prices into bins of equal
 * width.
 */
#include "analogtablevariationseries.h"
#include "comparativefixture.h"

#include <QtTest>

#include <cmath>
#include <limits>

// The filtered average with the bargain correction, and the variation
// series of the corrected prices.
class TestAverageMethod : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bands_data();
    void bands();
    void noUsedPrice();
    void emptyBand();

    void series_data();
    void series();
    void seriesFollowsChanges();

private:
    void addPrices(const QList<double>& prices)
    {
        for (double p : prices)
            f->add(2010, p);
    }

    ComparativeFixture* f = nullptr;
};

void TestAverageMethod::init()
{
    f = new ComparativeFixture;
}

void TestAverageMethod::cleanup()
{
    delete f;
    f = nullptr;
}

void TestAverageMethod::bands_data()
{
    QTest::addColumn<QList<double>>("prices");
    QTest::addColumn<int>("mode"); // -1 off, 0 percent, 1 amount
    QTest::addColumn<double>("bargain");
    QTest::addColumn<double>("dirty");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<double>("avg");
    QTest::addColumn<QString>("value");

    const QList<double> four = {100000, 110000, 120000, 200000};
    // The mean of the four prices is 132500, so the band runs from 0.8 × 132500 = 106000 to 1.2 ×
    // 132500 = 159000. Only 110000 and 120000 lie inside it, which gives 115000.
    QTest::newRow("outlier left out") << four << -1 << 0.0 << 132500.0 << 106000.0 << 159000.0 << 115000.0 << "115000";
    // The bargain applies to the band average, not to the plain mean: 115000 less 10 percent gives
    // 103500, and an amount of -5000 gives 110000.
    QTest::newRow("bargain 10 percent") << four << 0 << 10.0 << 132500.0 << 106000.0 << 159000.0 << 115000.0 << "103500";
    QTest::newRow("bargain amount") << four << 1 << -5000.0 << 132500.0 << 106000.0 << 159000.0 << 115000.0 << "110000";
    QTest::newRow("bargain 100 percent") << four << 0 << 100.0 << 132500.0 << 106000.0 << 159000.0 << 115000.0 << "0";
    // A percent above 100, below 0, or NaN gives no full cost, while the averages and limits stay
    // as before.
    QTest::newRow("bargain above 100 percent") << four << 0 << 100.5 << 132500.0 << 106000.0 << 159000.0 << 115000.0 << "";
    QTest::newRow("bargain percent not a number") << four << 0 << std::numeric_limits<double>::quiet_NaN() << 132500.0 << 106000.0 << 159000.0 << 115000.0 << "";
    QTest::newRow("bargain below 0 percent") << four << 0 << -1.0 << 132500.0 << 106000.0 << 159000.0 << 115000.0 << "";
    // Prices 100000 and 150000 sit exactly on the limits 0.8 × 125000 and 1.2 × 125000 and are
    // both counted.
    QTest::newRow("both limits belong to the band") << QList<double>({100000, 150000}) << -1 << 0.0 << 125000.0 << 100000.0
                                                    << 150000.0 << 125000.0 << "125000";
}

void TestAverageMethod::bands()
{
    QFETCH(QList<double>, prices);
    QFETCH(int, mode);
    QFETCH(double, bargain);
    QFETCH(double, dirty);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(double, avg);
    QFETCH(QString, value);
    addPrices(prices);
    // Neither a line that does not take part nor one without a price counts.
    f->add(2010, 1000, false);
    f->add(2010, -1);
    MarketCorrection& m = f->approach.getMarketCorrection();
    if (mode >= 0) {
        m.setEnabled(true);
        m.setCorrectionMode(static_cast<MarketCorrection::CorrectionMode>(mode));
        m.setPercent(Real(bargain));
        // rubles converts through long long, so a NaN percent is kept out of it.
        if (std::isfinite(bargain))
            m.setAmount(ComparativeFixture::rubles(bargain));
    }
    AverageMethod& am = f->approach.getAverageMethod();
    QCOMPARE(am.getDirtyAvg(), dirty);
    QCOMPARE(am.getLowerLimit(), lower);
    QCOMPARE(am.getUpperLimit(), upper);
    QCOMPARE(am.getAvg(), avg);
    Money cost;
    QString text;
    QCOMPARE(am.getFullCost(cost).toString(text, Money::SIMPLEDIGITAL), value);
}

// With no used line that has a price, every average and limit is 0 and there is no full cost. One
// graph is still offered, and the cost tag is not answered.
void TestAverageMethod::noUsedPrice()
{
    f->add(2010, 100000, false);
    f->add(2010, -1);
    AverageMethod& am = f->approach.getAverageMethod();
    QCOMPARE(am.getDirtyAvg(), 0.0);
    QCOMPARE(am.getUpperLimit(), 0.0);
    QCOMPARE(am.getLowerLimit(), 0.0);
    QCOMPARE(am.getAvg(), 0.0);
    Money cost;
    QVERIFY(am.getFullCost(cost).isNull());
    QCOMPARE(am.countGraph(), 1);
    QPixmap picture;
    QVERIFY(am.getGraph(0, picture));
    QVERIFY(!am.getGraph(1, picture));
    QString value;
    QVERIFY(!am.getTag(QStringLiteral("СП_СТОИМОСТЬ"), value, NONE));
}

// Negative prices put the band the wrong way round, so nothing lies in it.
void TestAverageMethod::emptyBand()
{
    f->add(2010, 100000);
    AnalogTable& t = f->table();
    t.setCondition(0, QStringLiteral("битый"));
    f->refreshTables();
    // The condition correction of -300000 takes the only corrected price to -200000. The plain and
    // band averages both come out as -200000, and no full cost is given.
    f->approach.getConditionCorrectionTable().setCost(0, ComparativeFixture::rubles(-300000));
    AverageMethod& am = f->approach.getAverageMethod();
    QCOMPARE(am.getDirtyAvg(), -200000.0);
    QCOMPARE(am.getAvg(), -200000.0);
    Money cost;
    QVERIFY(am.getFullCost(cost).isNull());
}

// The two-price row spans 1001 over 2 bins of width 501, so max is 1000 + 2 × 501 = 2002. The
// ten-price row spans 900 over 5 bins of width 180, counting 100–200, 300–330, 600, 700, then 950
// and 1000.
void TestAverageMethod::series_data()
{
    QTest::addColumn<QList<double>>("prices");
    QTest::addColumn<int>("bins");
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("max");
    QTest::addColumn<QList<int>>("values");

    QTest::newRow("none") << QList<double>() << 0 << 0.0 << 0.0 << QList<int>();
    QTest::newRow("one") << QList<double>({5000}) << 1 << 0.0 << 5000.0 << QList<int>({1});
    QTest::newRow("equal prices") << QList<double>({5000, 5000, 5000}) << 1 << 0.0 << 5000.0 << QList<int>({3});
    QTest::newRow("two") << QList<double>({1000, 2001}) << 2 << 501.0 << 2002.0 << QList<int>({1, 1});
    QTest::newRow("ten") << QList<double>({100, 200, 300, 310, 320, 330, 600, 700, 950, 1000}) << 5 << 180.0 << 1000.0
                         << QList<int>({2, 4, 1, 1, 2});
}

void TestAverageMethod::series()
{
    QFETCH(QList<double>, prices);
    QFETCH(int, bins);
    QFETCH(double, delta);
    QFETCH(double, max);
    QFETCH(QList<int>, values);
    addPrices(prices);
    // A line that is not used and a line without a price are added so the series must skip them.
    f->add(2010, 99999, false);
    f->add(2010, -1);
    f->table().setChanged();
    VariationSeries& s = f->table().getVariationSeries();
    QCOMPARE(s.count(), bins);
    QCOMPARE(s.total(), prices.size());
    QCOMPARE(s.delta(), delta);
    QCOMPARE(s.min(), prices.isEmpty() ? 0.0 : prices.first());
    QCOMPARE(s.max(), max);
    QList<int> counted;
    int cumulative = 0;
    for (int i = 0; i < s.count(); ++i) {
        counted << s.value(i);
        cumulative += s.value(i);
        QCOMPARE(s.cumulative(i), cumulative);
        // Bin i runs from min + delta × i to min + delta × (i + 1).
        QCOMPARE(s.min(i), s.min() + delta * i);
        QCOMPARE(s.max(i), s.min() + delta * (i + 1));
    }
    QCOMPARE(counted, values);
    double out = 0;
    // None of these rows gives a mode or a median.
    QVERIFY(!s.mode(out));
    QVERIFY(!s.median(out));
}

// The series reference is taken once, yet later changes to a used flag and line removals show up
// through it.
void TestAverageMethod::seriesFollowsChanges()
{
    addPrices({1000, 2000});
    VariationSeries& s = f->table().getVariationSeries();
    QCOMPARE(s.total(), 2);
    f->table().setIsUsed(0, false);
    QCOMPARE(s.total(), 1);
    f->table().removeLine(0);
    f->table().removeLine(0);
    QCOMPARE(s.total(), 0);
    QCOMPARE(s.count(), 0);
}

QTEST_MAIN(TestAverageMethod)
#include "tst_averagemethod.moc"
