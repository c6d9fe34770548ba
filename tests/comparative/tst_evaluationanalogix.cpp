/*
 * Tests the comparative approach, EvaluationAnalogix, from the evaluation's side. It covers the
 * value with and without repair, year and price ranges over used and all lines, graphs per method,
 * the new-analog cost that follows the cost approach, and the approach's saved lines through a
 * real file. Each test gets a fresh ComparativeFixture whose cost approach gives 1,200,000. fill()
 * builds one complete approach, which fileRoundTrip() and the locale-driven reports() then read
 * back. Tag values are read through the fixture's tag(), and a null value comes back as an empty
 * string.
 */
#include "comparativefixture.h"

#include "base/informer.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

// The comparative approach as the evaluation sees it: its value, its report
// tags, its graphs and its part of the evaluation file.
class TestEvaluationAnalogix : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void regressionNeedsThreeLines();
    void repairCostRounding_data();
    void repairCostRounding();
    void yearRanges();
    void sameYearPrices();
    void graphsByMethod();
    void analogFullCostFallsBack();
    void methodFromFile_data();
    void methodFromFile();
    void fileRoundTrip();
    void reports_data();
    void reports();

private:
    // The approach's saved text as separate lines with empty ones dropped, so two approaches can
    // be compared line for line.
    static QStringList lines(EvaluationAnalogix& approach)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        approach.save(buffer);
        return QString::fromUtf8(buffer.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void fill();

    // Owned here: created in init() and deleted in cleanup(), so every test starts from an empty
    // approach.
    ComparativeFixture* f = nullptr;
};

void TestEvaluationAnalogix::init()
{
    // The default locale is process-wide and reports() changes it, so each test resets it to C
    // first.
    QLocale::setDefault(QLocale::c());
    f = new ComparativeFixture;
    f->cost.analogCost = ComparativeFixture::rubles(1200000);
}

void TestEvaluationAnalogix::cleanup()
{
    delete f;
    f = nullptr;
}

void TestEvaluationAnalogix::regressionNeedsThreeLines()
{
    const QDate day(2016, 6, 11);
    f->setValuationDate(day);
    f->setAgreementDate(day);
    f->setBuildDate(QDate(2011, 1, 1));
    f->add(2010, 500000);
    f->add(2012, 300000);
    // Clears any earlier mark on the approximation item, so that the check below sees only what
    // this valuation records.
    Informer::getInstance()->clearMissing(Informer::COMP_APPROACH_APPROX);
    QCOMPARE(f->tag(QStringLiteral("СП_СТОИМОСТЬ_БЕЗ_РЕМОНТА")), QString());
    QCOMPARE(f->tag(QStringLiteral("СП_СТОИМОСТЬ")), QString());
    // The regression was not asked.
    QStringList marks;
    Informer::getInstance()->getDependMessages(Informer::COMP_APPROACH_ANALOG, marks);
    QVERIFY(marks.isEmpty());

    // A third line, unused and priced 1, is enough for the value to appear. It is the midpoint of
    // 500,000 for 2010 and 300,000 for 2012 at a 2011 build, so the unused line adds no price.
    f->add(2011, 1, false);
    QCOMPARE(f->tag(QStringLiteral("СП_СТОИМОСТЬ_БЕЗ_РЕМОНТА")), QStringLiteral("400000"));
    QCOMPARE(f->tag(QStringLiteral("СП_СТОИМОСТЬ"), ROUND1000), QStringLiteral("400000"));
}

void TestEvaluationAnalogix::repairCostRounding_data()
{
    QTest::addColumn<QString>("repair");
    QTest::addColumn<QString>("value");

    // The repair cost is taken off the 300,000 average and the result is rounded to whole rubles.
    // 287,654.50 rounds up to 287,655, 287,654.51 also rounds to 287,655, and 287,654.49 rounds to
    // 287,654.
    QTest::newRow("half a ruble") << "12345.50" << "287655";
    QTest::newRow("below half") << "12345.49" << "287655";
    QTest::newRow("above half") << "12345.51" << "287654";
    // With no repair entered, the repair tag reads "0" and the value is the full 300,000.
    QTest::newRow("none entered") << "" << "300000";
}

void TestEvaluationAnalogix::repairCostRounding()
{
    QFETCH(QString, repair);
    QFETCH(QString, value);
    f->approach.setMethod(EvaluationAnalogix::AVERAGEMETHOD);
    f->add(2010, 300000);
    f->setRepairCost(repair);
    QCOMPARE(f->tag(QStringLiteral("СП_СТОИМОСТЬ_БЕЗ_РЕМОНТА")), QStringLiteral("300000"));
    QCOMPARE(f->tag(QStringLiteral("СП_ВОССТАН_СТОИМОСТЬ")), repair.isEmpty() ? QStringLiteral("0") : repair);
    QCOMPARE(f->tag(QStringLiteral("СП_СТОИМОСТЬ")), value);
    Money m;
    QString text;
    // The approach's own cost must match the report tag exactly, in plain digits.
    QCOMPARE(f->approach.getCost(m).toString(text, Money::SIMPLEDIGITAL), value);
}

void TestEvaluationAnalogix::yearRanges()
{
    QCOMPARE(f->tag(QStringLiteral("СП_ГОД_АНАЛОГА_MIN")), QString());
    // The -1 year is left out of every range. Analog years come only from used lines (2005 to
    // 2010), while market years also take the unused 2001 and 2015.
    for (int year : {2008, -1, 2005, 2010})
        f->add(year, 1);
    f->add(2001, 1, false);
    f->add(2015, 1, false);
    QCOMPARE(f->tag(QStringLiteral("СП_ГОД_АНАЛОГА_MIN")), QStringLiteral("2005"));
    QCOMPARE(f->tag(QStringLiteral("СП_ГОД_АНАЛОГА_MAX")), QStringLiteral("2010"));
    QCOMPARE(f->tag(QStringLiteral("СП_ГОД_РЫНКА_MIN")), QStringLiteral("2001"));
    QCOMPARE(f->tag(QStringLiteral("СП_ГОД_РЫНКА_MAX")), QStringLiteral("2015"));
    // Cyrillic letters where Latin ones belong are another tag.
    QCOMPARE(f->tag(QStringLiteral("СП_ГОД_АНАЛОГА_МАХ")), QStringLiteral("<not answered>"));
    for (int i = 0; i < f->table().lineCount(); ++i)
        f->table().setIsUsed(i, false);
    // With no used line left, the analog year range is empty rather than unanswered.
    QCOMPARE(f->tag(QStringLiteral("СП_ГОД_АНАЛОГА_MAX")), QString());
}

void TestEvaluationAnalogix::sameYearPrices()
{
    // Only lines of the build year, 2010, count as same-year.
    f->setBuildDate(QDate(2010, 5, 1));
    f->add(2010, 500000);
    f->add(2010, 480000);
    f->add(2011, 450000);
    // The unused 2010 line is left out of the same-year and analog prices but sets the market
    // minimum. The -1 price line is left out everywhere.
    f->add(2010, 400000, false);
    f->add(2010, -1);
    QCOMPARE(f->tag(QStringLiteral("СП_ЦЕНА_ОДНОГОДКИ_MIN")), QStringLiteral("480000"));
    QCOMPARE(f->tag(QStringLiteral("СП_ЦЕНА_ОДНОГОДКИ_MAX")), QStringLiteral("500000"));
    // The analog minimum covers used lines of any year, so the 2011 price of 450,000 is the
    // lowest.
    QCOMPARE(f->tag(QStringLiteral("СП_ЦЕНА_АНАЛОГА_MIN")), QStringLiteral("450000"));
    QCOMPARE(f->tag(QStringLiteral("СП_ЦЕНА_РЫНКА_MIN")), QStringLiteral("400000"));
    QCOMPARE(f->tag(QStringLiteral("СП_ЦЕНА_РЫНКА_MAX"), ROUND1000), QStringLiteral("500000"));
    // Without a build date there is no same-year set, so its tags read empty.
    f->setBuildDate(QDate());
    QCOMPARE(f->tag(QStringLiteral("СП_ЦЕНА_ОДНОГОДКИ_MAX")), QString());
}

void TestEvaluationAnalogix::graphsByMethod()
{
    EvaluationAnalogix& x = f->approach;
    // Graph 3 of the regression method is the power curve's; the sizes tell the pictures apart.
    x.getRegressionMethod().getApproximation(Approximation::POW).getGraph() = QPixmap(4, 2);
    x.getAverageMethod().getAvgGraph() = QPixmap(3, 5);
    QPixmap picture;
    QCOMPARE(x.countGraph(), 4);
    QVERIFY(x.getGraph(3, picture));
    QCOMPARE(picture.size(), QSize(4, 2));
    x.setMethod(EvaluationAnalogix::AVERAGEMETHOD);
    QCOMPARE(x.countGraph(), 1);
    // Under the average method only index 0 exists.
    QVERIFY(!x.getGraph(1, picture));
    QVERIFY(x.getGraph(0, picture));
    QCOMPARE(picture.size(), QSize(3, 5));
    // The approximation tag is answered only under the regression method.
    QCOMPARE(f->tag(QStringLiteral("СП_ВИД_АППРОКСИМАЦИИ")), QStringLiteral("<not answered>"));
    // An enum value that is neither method leaves no graphs, and the method and value tags read
    // empty.
    x.setMethod(static_cast<EvaluationAnalogix::method_t>(0));
    QCOMPARE(x.countGraph(), 0);
    QVERIFY(!x.getGraph(0, picture));
    QCOMPARE(f->tag(QStringLiteral("СП_МЕТОД")), QString());
    QCOMPARE(f->tag(QStringLiteral("СП_СТОИМОСТЬ_БЕЗ_РЕМОНТА")), QString());
}

void TestEvaluationAnalogix::analogFullCostFallsBack()
{
    EvaluationAnalogix& x = f->approach;
    x.setAnalogFullCost(ComparativeFixture::rubles(900000));
    QCOMPARE(f->tag(QStringLiteral("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА")), QStringLiteral("900000"));
    // Clearing the evaluation drops the entered cost, so the tag falls back to the cost approach's
    // 1,200,000.
    f->tv.clear();
    QCOMPARE(f->tag(QStringLiteral("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА")), QStringLiteral("1200000"));
    // Followed at once while nothing is entered.
    f->cost.analogCost = ComparativeFixture::rubles(1000000);
    QCOMPARE(f->tag(QStringLiteral("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА")), QStringLiteral("1000000"));
    // With the cost approach gone there is nothing to fall back on, so the tag reads empty.
    f->tv.unregisterApproach(EXPENDIX);
    QCOMPARE(f->tag(QStringLiteral("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА")), QString());
}

void TestEvaluationAnalogix::methodFromFile_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("method");

    QTest::newRow("average") << "Среднее" << int(EvaluationAnalogix::AVERAGEMETHOD);
    QTest::newRow("regression") << "Регрессия" << int(EvaluationAnalogix::REGRESSIONMETHOD);
    // Text that names neither method, and no tag at all, both load as regression.
    QTest::newRow("unknown text") << "Медиана" << int(EvaluationAnalogix::REGRESSIONMETHOD);
    QTest::newRow("missing") << QString() << int(EvaluationAnalogix::REGRESSIONMETHOD);
}

void TestEvaluationAnalogix::methodFromFile()
{
    QFETCH(QString, stored);
    QFETCH(int, method);
    // Average is set first, so a result of regression shows that the load replaced it.
    f->approach.setMethod(EvaluationAnalogix::AVERAGEMETHOD);
    if (!stored.isNull())
        f->store.setTag(QStringLiteral("СП_МЕТОД"), stored);
    f->approach.loadFromStorage();
    QCOMPARE(int(f->approach.getMethod()), method);
}

void TestEvaluationAnalogix::fill()
{
    EvaluationAnalogix& x = f->approach;
    f->setValuationDate(QDate(2016, 6, 11));
    AnalogTable& t = x.getAnalogTable();
    // Extended mode is needed for the analog columns filled below.
    t.setExtendedMode();
    const QStringList models = {QStringLiteral("Camry"), QStringLiteral("Corolla"), QStringLiteral("Camry")};
    for (int i = 0; i < 3; ++i) {
        t.insertLine();
        t.setIsUsed(i, i != 1);
        t.setModel(i, models.at(i));
        t.setBrand(i, QStringLiteral("Toyota"));
        t.setEquipment(i, QStringLiteral("Комфорт %1").arg(i));
        t.setBody(i, QStringLiteral("Седан"));
        t.setPower(i, Real(150.5 + i));
        t.setTransmission(i, i ? QStringLiteral("АКПП") : QStringLiteral("МКПП"));
        t.setCondition(i, QStringLiteral("Торг"));
        t.setLocation(i, QStringLiteral("Москва"));
        t.setState(i, QStringLiteral("Хорошее"));
        t.setActuality(i, QStringLiteral("Актуально"));
        // The backslash in the source must be doubled in the saved line checked in
        // fileRoundTrip().
        t.setSource(i, QStringLiteral("https://example.org/offer?id=%1&x=1\\2").arg(i));
        t.setYear(i, 2010 + i);
        t.setMileage(i, Real(100000 - i * 1000));
        t.setPriceSource(i, ComparativeFixture::rubles(500000.5 - i * 50000));
    }
    // The correction tables are rebuilt from the lines just entered, before their rows are priced.
    f->refreshTables();
    for (CorrectionTable* table : x.correctionTables()) {
        for (int r = 0; r < table->lineCount(); ++r)
            table->setCost(r, ComparativeFixture::rubles(table->getUsageMode() == CorrectionTable::COST_ONLY ? -1000 * (r + 1) : 1000000 + r));
    }
    // Row 1 of the model table carries a manual ratio, which then appears in the saved
    // _КОРРЕКТИРОВКА_ lines.
    x.getModelCorrectionTable().setCorrection(1, Real(0.97));
    x.getMarketCorrection().setEnabled(true);
    x.getMarketCorrection().setCorrectionMode(MarketCorrection::MARKET_CORRECTION_AMOUNT);
    // Both the percent and the amount are set, although the amount mode is chosen, so the save and
    // the tags show that both values are kept.
    x.getMarketCorrection().setPercent(Real(7.5));
    x.getMarketCorrection().setAmount(ComparativeFixture::rubles(-5000));
    x.setMethod(EvaluationAnalogix::AVERAGEMETHOD);
}

// A real file written and read back: the comparative lines come back line
// for line, the cost of a new analog in use among them, so that it no
// longer follows the cost approach.
void TestEvaluationAnalogix::fileRoundTrip()
{
    fill();
    const QStringList before = lines(f->approach);
    QCOMPARE(before.value(0), QStringLiteral("СП_МЕТОД=Среднее"));
    QCOMPARE(before.value(1), QStringLiteral("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА=1200000"));
    QCOMPARE(before.value(2), QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_РАСШИРЕННАЯ=Да"));
    QCOMPARE(before.value(3), QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_СТРОКА_0=Да"));
    // Three header lines come first, then the analog lines start at index 3, each writing 16 tags,
    // so the model table's first line is at 3 + 3 × 16 = 51.
    QCOMPARE(before.value(2 + 1 + 3 * 16), QStringLiteral("СП_ТАБЛ_КОРР_МОДЕЛЬ_СТРОКА_0=Да"));
    QVERIFY(before.contains(QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_ИСТОЧНИК_2=https://example.org/offer?id=2&x=1\\\\2")));
    QVERIFY(before.contains(QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_МОЩНОСТЬ_0=150.5")));
    // The bargain correction's four lines close the approach's text.
    QCOMPARE(before.mid(before.size() - 4),
             QStringList({QStringLiteral("СП_СТОИМОСТЬ_СРАВН_ПОДХОД_ТОРГ=Да"), QStringLiteral("СП_СТОИМОСТЬ_СРАВН_ПОДХОД_ТОРГ_ВАРИАНТ=СУММА"),
                          QStringLiteral("СП_СТОИМОСТЬ_СРАВН_ПОДХОД_КОРР_ТОРГ=7.5"), QStringLiteral("СП_СТОИМОСТЬ_СРАВН_ПОДХОД_КОРР_ТОРГ_СУММА=-5000")}));
    QStringList prefixes;
    for (const QString& l : before) {
        if (l.startsWith(QStringLiteral("СП_ТАБЛ_КОРР_")) && l.contains(QStringLiteral("_СТРОКА_0=")))
            prefixes << l.section(QStringLiteral("_СТРОКА_0"), 0, 0).mid(13);
    }
    QCOMPARE(prefixes, QStringList({QStringLiteral("МОДЕЛЬ"), QStringLiteral("КОМПЛЕКТАЦИЯ"), QStringLiteral("ТИП_КУЗОВА"),
                                    QStringLiteral("МОЩНОСТЬ"), QStringLiteral("КПП"), QStringLiteral("УСЛОВИЯ"),
                                    QStringLiteral("МЕСТО"), QStringLiteral("СОСТОЯНИЕ"), QStringLiteral("АКТУАЛЬНОСТЬ")}));
    Money value;
    f->approach.getFullCost(value);
    QVERIFY(!value.isNull());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("comparative.kmd"));
    QVERIFY(f->tv.save(file));

    ComparativeFixture g;
    // A different cost approach value, so that the 1,200,000 read after loading can only have come
    // from the file.
    g.cost.analogCost = ComparativeFixture::rubles(999999);
    QVERIFY(g.tv.load(file));
    QCOMPARE(lines(g.approach), before);
    // Rebuilding the tables after the load must not change a single saved line.
    g.refreshTables();
    QCOMPARE(lines(g.approach), before);
    Money reloaded;
    QCOMPARE(g.approach.getFullCost(reloaded), value);
    QCOMPARE(g.tag(QStringLiteral("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА")), QStringLiteral("1200000"));

    // A new evaluation forgets it all.
    g.tv.clear();
    // After clear() the method is regression and the new-analog cost follows the cost approach
    // again, at 999,999. Every analog and correction row is gone. The extended flag stays "Да".
    // The bargain reads disabled, percent mode, 0 percent and no amount.
    QCOMPARE(lines(g.approach), QStringList({QStringLiteral("СП_МЕТОД=Регрессия"), QStringLiteral("СП_СТОИМОСТЬ_НОВОГО_АНАЛОГА=999999"),
                                             QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_РАСШИРЕННАЯ=Да"),
                                             QStringLiteral("СП_СТОИМОСТЬ_СРАВН_ПОДХОД_ТОРГ=Нет"),
                                             QStringLiteral("СП_СТОИМОСТЬ_СРАВН_ПОДХОД_ТОРГ_ВАРИАНТ=ПРОЦЕНТЫ"),
                                             QStringLiteral("СП_СТОИМОСТЬ_СРАВН_ПОДХОД_КОРР_ТОРГ=0"),
                                             QStringLiteral("СП_СТОИМОСТЬ_СРАВН_ПОДХОД_КОРР_ТОРГ_СУММА=")}));
}

void TestEvaluationAnalogix::reports_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("expected");

    const QString c = QStringLiteral("C");
    const QString ru = QStringLiteral("ru_RU");
    QTest::newRow("C power") << c << "СП_ТАБЛИЦА_АНАЛОГОВ_МОЩНОСТЬ_0" << "150.5";
    QTest::newRow("ru power") << ru << "СП_ТАБЛИЦА_АНАЛОГОВ_МОЩНОСТЬ_0" << "150,5";
    QTest::newRow("C mileage") << c << "СП_ТАБЛИЦА_АНАЛОГОВ_ПРОБЕГ_1" << "99000";
    QTest::newRow("ru mileage") << ru << "СП_ТАБЛИЦА_АНАЛОГОВ_ПРОБЕГ_1" << "99\u00a0000";
    QTest::newRow("C bargain percent") << c << "СП_СТОИМОСТЬ_СРАВН_ПОДХОД_КОРР_ТОРГ" << "7.5";
    QTest::newRow("ru bargain percent") << ru << "СП_СТОИМОСТЬ_СРАВН_ПОДХОД_КОРР_ТОРГ" << "7,5";
    QTest::newRow("C manual ratio") << c << "СП_ТАБЛ_КОРР_МОДЕЛЬ_КОРРЕКТИРОВКА_0" << "1.2";
    QTest::newRow("ru manual ratio") << ru << "СП_ТАБЛ_КОРР_МОДЕЛЬ_КОРРЕКТИРОВКА_0" << "1,2";
    QTest::newRow("C power row") << c << "СП_ТАБЛ_КОРР_МОЩНОСТЬ_НАЗВАНИЕ_1" << "152.5";
    QTest::newRow("ru source price") << ru << "СП_ТАБЛИЦА_АНАЛОГОВ_ЦЕНА_0" << "500000.50";
    QTest::newRow("ru method") << ru << "СП_МЕТОД" << "Среднее";
    // The two lines in use come to 1,241,161 and 992,324; their mean less
    // the bargain of 5,000 is 1,111,742.50.
    QTest::newRow("ru value") << ru << "СП_СТОИМОСТЬ" << "1111743";
    // Expected is unused here; reports() checks the amount-in-words form instead.
    QTest::newRow("ru value in words") << ru << "СП_СТОИМОСТЬ_БЕЗ_РЕМОНТА" << "";
}

// Numbers follow the report's locale; amounts do not.
void TestEvaluationAnalogix::reports()
{
    QFETCH(QString, locale);
    QFETCH(QString, tag);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));
    fill();
    // Replaces the automatic ratio of model row 0 with 1.2; the refresh below must keep this
    // manual value.
    f->approach.getModelCorrectionTable().setCorrection(0, Real(1.2));
    f->refreshTables();
    if (tag == QStringLiteral("СП_СТОИМОСТЬ_БЕЗ_РЕМОНТА")) {
        QVERIFY(!f->tag(tag, SUMM_IN_WORDS).isEmpty());
        QVERIFY(f->tag(tag, SUMM_IN_WORDS).contains(QStringLiteral("руб")));
        return;
    }
    QCOMPARE(f->tag(tag), expected);
}

QTEST_MAIN(TestEvaluationAnalogix)
#include "tst_evaluationanalogix.moc"
