/*
 * Tests the four trend curves (linear, logarithmic, exponential, power) fitted on small samples,
 * and the regression method that picks the best of them to value the vehicle from analog ages and
 * prices. Each curve takes a Sample through useSample(). It then answers R², its equation as plain
 * text or a Qt rich-text HTML document, and the cost at a given age, with null results where it
 * cannot fit. The method tests drive dates and analogs through a fresh ComparativeFixture. Their
 * failures are read back as dependency messages from the Informer singleton.
 */
#include "approxexp.h"
#include "approxlinear.h"
#include "approxlog.h"
#include "approxpow.h"
#include "comparativefixture.h"
#include "regressionmethod.h"
#include "sample.h"

#include "base/informer.h"
#include "base/torvaexception.h"

#include <QtTest>

#include <memory>

// QTest data columns need the enum registered as a metatype before addColumn and QFETCH can carry
// it.
Q_DECLARE_METATYPE(Approximation::approximation_t)

typedef QList<QPair<double, double>> Points;

// The trend curves on small samples and the value by regression.
class TestRegression : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void equations_data();
    void equations();
    void htmlDocument();
    void r2OfThreePoints();
    void noFit_data();
    void noFit();
    void nonPositiveValues();
    void priceBeyondAnAmount();
    void costRange();

    void tieStaysWithLinear();
    void sameAgesLeaveNoCurve();
    void regressionValue();
    void missingDates_data();
    void missingDates();
    void tagsWithoutAnalogs();
    void graphs();

private:
    // Builds a sample that maps each point's first value, as a Real, to its second, as rubles.
    static Sample sampleOf(const Points& points)
    {
        Sample s;
        for (const auto& p : points)
            s.insert(Real(p.first), ComparativeFixture::rubles(p.second));
        return s;
    }
    // Unlisted enum values fall through to the power curve, so every type yields a curve.
    static std::unique_ptr<Approximation> curve(Approximation::approximation_t type)
    {
        switch (type) {
        case Approximation::LINEAR:
            return std::unique_ptr<Approximation>(new ApproxLinear);
        case Approximation::LOG:
            return std::unique_ptr<Approximation>(new ApproxLog);
        case Approximation::EXP:
            return std::unique_ptr<Approximation>(new ApproxExp);
        case Approximation::POW:
            break;
        }
        return std::unique_ptr<Approximation>(new ApproxPow);
    }
    // The messages recorded as blocking the given item; an empty list means nothing blocked it.
    static QStringList marks(Informer::info_t item)
    {
        QStringList messages;
        Informer::getInstance()->getDependMessages(item, messages);
        return messages;
    }
    static QString message(Informer::info_t item)
    {
        QString text;
        return Informer::getInstance()->getStdMessage(item, text);
    }

    ComparativeFixture* f = nullptr;
};

void TestRegression::init()
{
    QLocale::setDefault(QLocale::c());
    f = new ComparativeFixture;
    // Here the new-vehicle cost is 1,000,000, not the 1,200,000 used by the other two suites.
    f->cost.analogCost = ComparativeFixture::rubles(1000000);
}

void TestRegression::cleanup()
{
    delete f;
    f = nullptr;
}

void TestRegression::equations_data()
{
    QTest::addColumn<Approximation::approximation_t>("type");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("paragraph");

    // The Russian rows check that the decimal comma is used in equations. The exponential and
    // power forms end with a space in plain text and use a superscript span in HTML.
    QTest::newRow("linear, B positive") << Approximation::LINEAR << "C" << "Линейная"
                                        << "f(x) = -100 * x + 400" << "f(x) = -100 * x + 400";
    QTest::newRow("logarithmic, Russian") << Approximation::LOG << "ru_RU" << "Логарифмическая"
                                          << "f(x) = -144,27 * ln(x) + 400" << "f(x) = -144,27 * ln(x) + 400";
    QTest::newRow("exponential") << Approximation::EXP << "C" << "Экспоненциальная"
                                 << "f(x) = 800 * exp(-0.69 * x) "
                                 << "f(x) = 800 * e<span style=\"vertical-align:super; font-size:12pt;\"> -0.69 * x</span>";
    QTest::newRow("power, Russian") << Approximation::POW << "ru_RU" << "Степенная"
                                    << "f(x) = 400 * pow(x, -1) "
                                    << "f(x) = 400 * x<span style=\"vertical-align:super; font-size:12pt;\"> -1</span>";
}

// Each sample lies exactly on its curve: 400 − 100·x, 400 − 144.27·ln x,
// 800·e^(−0.69·x) and 400/x.
void TestRegression::equations()
{
    QFETCH(Approximation::approximation_t, type);
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QString, plain);
    QFETCH(QString, paragraph);
    QLocale::setDefault(QLocale(locale));
    Sample s;
    switch (type) {
    case Approximation::LINEAR:
        s = sampleOf({{1, 300}, {2, 200}, {3, 100}});
        break;
    case Approximation::LOG:
        s = sampleOf({{1, 400}, {2, 400 - 100}});
        break;
    case Approximation::EXP:
        s = sampleOf({{1, 400}, {2, 200}});
        break;
    case Approximation::POW:
        s = sampleOf({{1, 400}, {2, 200}, {4, 100}});
        break;
    }
    std::unique_ptr<Approximation> c = curve(type);
    c->useSample(s);
    QString text;
    QCOMPARE(c->getType(), type);
    QCOMPARE(c->getName(text), name);
    QCOMPARE(c->getEquation(text, Approximation::PLAIN), plain);
    // The result is held in text; only the paragraph at the end of the document is checked.
    c->getEquation(text, Approximation::HTML);
    QVERIFY2(text.contains(QStringLiteral("-qt-block-indent:0; text-indent:0px;\">") + paragraph + QStringLiteral("</p></body></html>")),
             qPrintable(text));
    Real r2;
    QCOMPARE(c->getR2(r2).getVal(), 1.0);
}

void TestRegression::htmlDocument()
{
    ApproxLinear c;
    Sample s = sampleOf({{1, 100}, {2, 300}});
    c.useSample(s);
    QString text;
    // A negative intercept is written after two spaces as " -100", with no plus sign.
    QCOMPARE(c.getEquation(text, Approximation::PLAIN), QStringLiteral("f(x) = 200 * x  -100"));
    QCOMPARE(c.getEquation(text, Approximation::HTML),
             QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                            "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                            "p, li { white-space: pre-wrap; }\n"
                            "</style></head><body style=\" font-family:'Sans'; font-size:10pt; font-weight:400; font-style:normal;\">\n"
                            "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px;-qt-block-indent:0; text-indent:0px;\">"
                            "f(x) = 200 * x  -100</p></body></html>"));
}

// Fitted 150, 200, 250 for 100, 300, 200: R² = 5000 / 20000.
void TestRegression::r2OfThreePoints()
{
    ApproxLinear c;
    Sample s = sampleOf({{1, 100}, {2, 300}, {3, 200}});
    c.useSample(s);
    // getA is the slope and getB the intercept here, so 50·x + 100 gives the fitted 150, 200 and
    // 250.
    QCOMPARE(c.getA().getVal(), 50.0);
    QCOMPARE(c.getB().getVal(), 100.0);
    Real r2;
    QString text;
    QCOMPARE(c.getR2(r2).toString(text, false), QStringLiteral("0.25"));
}

void TestRegression::noFit_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<bool>("coefficients");

    // An empty sample, a single entry or a single age leave no coefficients. Equal prices still
    // fit a flat curve, but R² stays null because the prices have no spread.
    QTest::newRow("empty") << Points() << false;
    QTest::newRow("one entry") << Points({{2, 100}}) << false;
    QTest::newRow("one age") << Points({{2, 100}, {2, 300}}) << false;
    QTest::newRow("equal prices") << Points({{1, 100}, {2, 100}}) << true;
}

void TestRegression::noFit()
{
    QFETCH(Points, points);
    QFETCH(bool, coefficients);
    const Sample s = sampleOf(points);
    for (auto type : {Approximation::LINEAR, Approximation::LOG, Approximation::EXP, Approximation::POW}) {
        std::unique_ptr<Approximation> c = curve(type);
        c->useSample(s);
        Real r2;
        QVERIFY(c->getR2(r2).isNull());
        QString text;
        QCOMPARE(!c->getEquation(text, Approximation::PLAIN).isEmpty(), coefficients);
        Money m;
        // The cost at age 1.5 exists exactly when the curve has coefficients.
        QCOMPARE(!c->getCost(Real(1.5), m).isNull(), coefficients);
    }
}

// The logarithm of an age or a price that is not positive: those curves
// have no coefficients and no R², the others fit as before.
void TestRegression::nonPositiveValues()
{
    const Sample prices = sampleOf({{1, 300}, {2, 0}, {3, -300}});
    const Sample ages = sampleOf({{0, 300}, {1, 200}, {2, 100}});
    for (const Sample* s : {&prices, &ages}) {
        for (auto type : {Approximation::LINEAR, Approximation::LOG, Approximation::EXP, Approximation::POW}) {
            std::unique_ptr<Approximation> c = curve(type);
            c->useSample(*s);
            const bool needsLogPrice = type == Approximation::EXP || type == Approximation::POW;
            const bool needsLogAge = type == Approximation::LOG || type == Approximation::POW;
            const bool fits = s == &prices ? !needsLogPrice : !needsLogAge;
            Real r2;
            QCOMPARE(!c->getR2(r2).isNull(), fits);
            QString text;
            QCOMPARE(!c->getEquation(text, Approximation::PLAIN).isEmpty(), fits);
        }
    }
    ApproxLog log;
    Sample s = sampleOf({{1, 400}, {2, 300}});
    log.useSample(s);
    ApproxPow pow;
    pow.useSample(s);
    ApproxLinear linear;
    linear.useSample(s);
    Money m;
    for (double age : {0.0, -1.0}) {
        QVERIFY(log.getCost(Real(age), m).isNull());
        QVERIFY(pow.getCost(Real(age), m).isNull());
    }
    // The line through 400 at age 1 and 300 at age 2 is 500 − 100·x, which gives 600 at age -1.
    QCOMPARE(linear.getCost(Real(-1), m), ComparativeFixture::rubles(600));
}

void TestRegression::priceBeyondAnAmount()
{
    ApproxLinear linear;
    Sample s = sampleOf({{1, 400}, {2, 300}});
    linear.useSample(s);
    ApproxExp exp;
    exp.useSample(s);
    Money m;
    // The line's price at age 1e20 is beyond what a Money holds, so the cost is null.
    QVERIFY(linear.getCost(Real(1e20), m).isNull());
    // The curve through 400 and 300 is 400·0.75^(x−1). That gives about 1.7e15 at -100, which is
    // returned, and about 5e27 at -200, which is not.
    QVERIFY(!exp.getCost(Real(-100), m).isNull());
    QVERIFY(exp.getCost(Real(-200), m).isNull());
    QVERIFY(exp.getCost(Real(-1e9), m).isNull());
    // A null age gives a null cost.
    QVERIFY(linear.getCost(Real(), m).isNull());
}

void TestRegression::costRange()
{
    ApproxLinear c;
    // Ages are inserted out of order, and the minimum and maximum must still be found.
    Sample s = sampleOf({{3, 100}, {1, 300}, {2, 200}});
    c.useSample(s);
    Real r;
    QCOMPARE(c.getMinAge(r).getVal(), 1.0);
    QCOMPARE(c.getMaxAge(r).getVal(), 3.0);
    Money m;
    QCOMPARE(c.getMaxCost(m), ComparativeFixture::rubles(300));
    QCOMPARE(c.getMinCost(m), ComparativeFixture::rubles(100));
}

// Two analogs: every curve passes through both and reaches the same R².
void TestRegression::tieStaysWithLinear()
{
    f->setValuationDate(QDate(2016, 6, 11));
    f->add(2010, 500000);
    f->add(2013, 350000);
    RegressionMethod& rm = f->approach.getRegressionMethod();
    QVERIFY(rm.isBestApproximation());
    // All curves tie on R² = 1 here, and LINEAR is expected to be the one chosen.
    QCOMPARE(rm.getBestApproximation().getType(), Approximation::LINEAR);
    QCOMPARE(f->tag(QStringLiteral("СП_ВИД_АППРОКСИМАЦИИ")), QStringLiteral("Линейная"));
    QCOMPARE(f->tag(QStringLiteral("СП_ВЕЛИЧИНА_АППРОКСИМАЦИИ")), QStringLiteral("1"));
}

void TestRegression::sameAgesLeaveNoCurve()
{
    f->setValuationDate(QDate(2016, 6, 11));
    f->setAgreementDate(QDate(2016, 6, 11));
    f->setBuildDate(QDate(2011, 3, 1));
    f->add(2010, 500000);
    f->add(2010, 450000);
    // All three analogs share one age, so no curve can fit.
    f->add(2010, 400000);
    RegressionMethod& rm = f->approach.getRegressionMethod();
    QVERIFY(!rm.isBestApproximation());
    // The approximation item is blocked by the NONE message. The value is blocked by the
    // approximation, and asking for the best curve throws.
    QCOMPARE(marks(Informer::COMP_APPROACH_APPROX), QStringList({message(Informer::NONE)}));
    QVERIFY_EXCEPTION_THROWN(rm.getBestApproximation(), TorvaException);
    Money m;
    QVERIFY(rm.getFullCost(m).isNull());
    QCOMPARE(marks(Informer::COMP_APPROACH_ANALOG), QStringList({message(Informer::COMP_APPROACH_APPROX)}));
}

// Analogs of 2010 and 2012 and a vehicle built on 1 January 2011: its age
// lies midway, and so does its value.
void TestRegression::regressionValue()
{
    const QDate day(2016, 6, 11);
    f->setValuationDate(day);
    f->setAgreementDate(day);
    f->setBuildDate(QDate(2011, 1, 1));
    f->add(2010, 500000);
    f->add(2012, 300000);
    // A third line, unused, so that the regression has three lines while only the two used prices
    // form the curve.
    f->add(2011, 100, false);
    Money m;
    QCOMPARE(f->approach.getRegressionMethod().getFullCost(m), ComparativeFixture::rubles(400000));
    // A successful valuation leaves no blocking message on either item.
    QVERIFY(marks(Informer::COMP_APPROACH_ANALOG).isEmpty());
    QVERIFY(marks(Informer::COMP_APPROACH_APPROX).isEmpty());
    QCOMPARE(f->approach.getFullCost(m), ComparativeFixture::rubles(400000));
}

void TestRegression::missingDates_data()
{
    QTest::addColumn<bool>("build");
    QTest::addColumn<bool>("agreement");
    QTest::addColumn<QList<int>>("missing");

    QTest::newRow("no build date") << false << true << QList<int>({Informer::VEHICLE_BUILD_DATE});
    QTest::newRow("no agreement date") << true << false << QList<int>({Informer::AGREEMENT_DATE});
    // When both dates are missing the messages come in this order, agreement date first.
    QTest::newRow("neither") << false << false << QList<int>({Informer::AGREEMENT_DATE, Informer::VEHICLE_BUILD_DATE});
}

void TestRegression::missingDates()
{
    QFETCH(bool, build);
    QFETCH(bool, agreement);
    QFETCH(QList<int>, missing);
    f->setValuationDate(QDate(2016, 6, 11));
    if (build)
        f->setBuildDate(QDate(2011, 1, 1));
    if (agreement)
        f->setAgreementDate(QDate(2016, 6, 11));
    f->add(2010, 500000);
    f->add(2012, 300000);
    Money m;
    QVERIFY(f->approach.getRegressionMethod().getFullCost(m).isNull());
    QStringList expected;
    for (int code : missing)
        expected << message(static_cast<Informer::info_t>(code));
    QCOMPARE(marks(Informer::COMP_APPROACH_ANALOG), expected);
}

void TestRegression::tagsWithoutAnalogs()
{
    for (const QString& tag : {QStringLiteral("СП_ВИД_АППРОКСИМАЦИИ"), QStringLiteral("СП_УРАВНЕНИЕ_ТРЕНДА"),
                               QStringLiteral("СП_ВЕЛИЧИНА_АППРОКСИМАЦИИ")})
        QCOMPARE(f->tag(tag), QString());
    QString value;
    // A tag the method does not know returns false rather than an empty answer.
    QVERIFY(!f->approach.getRegressionMethod().getTag(QStringLiteral("СП_ДРУГОЕ"), value, NONE));
}

void TestRegression::graphs()
{
    RegressionMethod& rm = f->approach.getRegressionMethod();
    QCOMPARE(rm.countGraph(), 4);
    rm.getApproximation(Approximation::POW).getGraph() = QPixmap(7, 3);
    QPixmap picture;
    QVERIFY(rm.getGraph(3, picture));
    QCOMPARE(picture.size(), QSize(7, 3));
    QVERIFY(rm.getGraph(0, picture));
    // A curve whose picture was never set still returns one, 1 × 1 in size.
    QCOMPARE(picture.size(), QSize(1, 1));
    // Indexes outside 0 to 3, on either side, return false.
    QVERIFY(!rm.getGraph(4, picture));
    QVERIFY(!rm.getGraph(-1, picture));
}

QTEST_MAIN(TestRegression)
#include "tst_regression.moc"
