/*
 * Tests the full-cost calculation of an evaluation: how the method is chosen and read back, each
 * method's result and rounding, the missing inputs it reports, the tags it shows and the lines it
 * saves. Each test builds an Evaluation, fills its tags with set, then reads FullCost directly,
 * through the comparative approach (e.tv) and through tags. Chilton results depend on the catalog
 * that initTestCase imports. catalogChangesResult swaps that catalog and puts the fixture back
 * before it ends.
 */
#include "costtestsupport.h"

#include "../records/recordtestutil.h"

#include "base/money.h"
#include "base/real.h"

#include <QtTest>

using namespace CostTest;

namespace {

// Maps a tag name to the stored text that a test row feeds through Evaluation::set.
typedef QMap<QString, QString> Tags;

// The full cost is also read under this tag, so each result is checked as text against it.
const QString resultTag = QStringLiteral("ЗП_КОНЕЧНАЯ_СТОИМОСТЬ_НОВОГО_АНАЛОГА");

} // namespace

class TestFullCost : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void methods_data();
    void methods();
    void methodRead_data();
    void methodRead();
    void tagsOfChosenMethodOnly();
    void saleTags();
    void chiltonKinds();
    void catalogChangesResult();
    void save_data();
    void save();
};

void TestFullCost::initTestCase()
{
    // Every Chilton row depends on this catalog, because the vehicle kind's exponent and limits
    // are looked up there when the result is computed.
    CatalogFixture::fresh();
    QVERIFY(importChilton(CostApproachFixture::chiltonXml()));
}

void TestFullCost::methods_data()
{
    // Each row gives a method, its stored inputs, the expected result text (empty when no result
    // is produced) and the Informer codes of the inputs reported as missing, in order.
    QTest::addColumn<int>("method");
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QList<int>>("missing");

    const int price = FullCost::PRICE;
    const int index = FullCost::INDEX;
    const int sale = FullCost::SALE;
    const int chilton = FullCost::CHILTON;

    QTest::newRow("no method") << int(FullCost::NONE_METHOD) << Tags() << ""
                               << QList<int> { Informer::FULL_COST_METHOD };
    // The price is rounded to whole rubles, so 1234.56 becomes 1235 and 1234.49 becomes 1234.
    QTest::newRow("price, 56 kopecks up")
        << price << Tags { { "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ", "1234.56" } } << "1235" << QList<int>();
    QTest::newRow("price, 49 kopecks down")
        << price << Tags { { "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ", "1234.49" } } << "1234" << QList<int>();
    QTest::newRow("price missing")
        << price << Tags() << "" << QList<int> { Informer::FULL_COST_PRICE };
    // The analog cost is multiplied by the base index, so 1000 × 1.5 gives 1500. In the next row,
    // 1000 × 1.0005 gives 1000.5, which rounds up to 1001.
    QTest::newRow("index")
        << index
        << Tags { { "ЗП_Р_СТОИМОСТЬ_АНАЛОГА", "1000" }, { "ЗП_Р_БАЗИСНЫЙ_ИНДЕКС", "1.5" } }
        << "1500" << QList<int>();
    QTest::newRow("index, half a ruble up")
        << index
        << Tags { { "ЗП_Р_СТОИМОСТЬ_АНАЛОГА", "1000" }, { "ЗП_Р_БАЗИСНЫЙ_ИНДЕКС", "1.0005" } }
        << "1001" << QList<int>();
    // Only the missing inputs of the chosen method are reported, here both the index value and the
    // cost.
    QTest::newRow("index, both missing")
        << index << Tags() << ""
        << QList<int> { Informer::FULL_COST_IDX_VAL, Informer::FULL_COST_IDX_COST };
    const Tags saleInputs { { "ЗП_ПР_СТОИМ_ТС_НА_ДАТУ_ПР", "400.00" },
        { "ЗП_ПР_СТОИМ_АНАЛ_НА_ДАТУ_ПР", "500.00" }, { "ЗП_ПР_ТЕК_СТОИМ_АНАЛ", "600.00" } };
    // Vehicle cost at the sale date × current analog cost ÷ analog cost at the sale date: 400 ×
    // 600 ÷ 500 = 480.
    QTest::newRow("sale") << sale << saleInputs << "480" << QList<int>();
    Tags noCurrent = saleInputs;
    noCurrent.remove("ЗП_ПР_ТЕК_СТОИМ_АНАЛ");
    QTest::newRow("sale, no current cost")
        << sale << noCurrent << "" << QList<int> { Informer::FULL_COST_SALE_ANALOGCUR };
    QTest::newRow("sale, nothing")
        << sale << Tags() << ""
        << QList<int> { Informer::FULL_COST_SALE_COST, Informer::FULL_COST_SALE_ANALOGCUR,
               Informer::FULL_COST_SALE_ANALOG };
    Tags zeroThen = saleInputs;
    zeroThen["ЗП_ПР_СТОИМ_АНАЛ_НА_ДАТУ_ПР"] = "0";
    // A zero divisor gives no result and reports nothing as missing, because every input is
    // present.
    QTest::newRow("sale, analog's cost then 0") << sale << zeroThen << "" << QList<int>();
    // Ten million rubles each: the 64-bit product of the kopeck counts
    // overflows, the 128-bit one does not.
    QTest::newRow("sale at truck prices")
        << sale
        << Tags { { "ЗП_ПР_СТОИМ_ТС_НА_ДАТУ_ПР", "10000000" },
               { "ЗП_ПР_СТОИМ_АНАЛ_НА_ДАТУ_ПР", "8000000" },
               { "ЗП_ПР_ТЕК_СТОИМ_АНАЛ", "10000000" } }
        << "12500000" << QList<int>();
    // 2000000000 × 2000000000 ÷ 0.01 = 4e20 rubles, which is too large to hold, so the result is
    // empty and no input is reported missing.
    QTest::newRow("sale, quotient beyond the amount range")
        << sale
        << Tags { { "ЗП_ПР_СТОИМ_ТС_НА_ДАТУ_ПР", "2000000000" },
               { "ЗП_ПР_СТОИМ_АНАЛ_НА_ДАТУ_ПР", "0.01" },
               { "ЗП_ПР_ТЕК_СТОИМ_АНАЛ", "2000000000" } }
        << "" << QList<int>();
    // 100 × (150 ÷ 100) raised to the truck exponent gives 133. The catalog change test below
    // turns the same inputs into 150 once the exponent becomes 1.
    const Tags chiltonInputs { { "ЗП_Ч_ТИП_ТС", "Грузовой" }, { "ЗП_Ч_СТОИМ_АНАЛОГА", "100.00" },
        { "ЗП_Ч_ФУНК_ХАР_ТС", "150" }, { "ЗП_Ч_ФУНК_ХАР_АНАЛОГА", "100" } };
    QTest::newRow("chilton") << chilton << chiltonInputs << "133" << QList<int>();
    Tags outside = chiltonInputs;
    outside["ЗП_Ч_ФУНК_ХАР_ТС"] = "1000";
    // A characteristic outside the catalog range is still computed: 100 × 10^0.7 ≈ 501.2, which
    // rounds to 501.
    QTest::newRow("chilton, characteristic out of range")
        << chilton << outside << "501" << QList<int>();
    Tags noVal = chiltonInputs;
    noVal.remove("ЗП_Ч_ФУНК_ХАР_ТС");
    QTest::newRow("chilton, no vehicle characteristic")
        << chilton << noVal << "" << QList<int> { Informer::FULL_COST_CHILTON_VAL };
    Tags unknownKind = chiltonInputs;
    unknownKind["ЗП_Ч_ТИП_ТС"] = "Трамвай";
    // A kind absent from the catalog is reported under the exponent code, because no exponent can
    // be found for it.
    QTest::newRow("chilton, kind not in the catalog")
        << chilton << unknownKind << "" << QList<int> { Informer::FULL_COST_CHILTON_EXP };
    Tags zeroAnalog = chiltonInputs;
    zeroAnalog["ЗП_Ч_ФУНК_ХАР_АНАЛОГА"] = "0";
    // Dividing by a zero analog characteristic gives no result and no missing-input report.
    QTest::newRow("chilton, analog characteristic 0") << chilton << zeroAnalog << ""
                                                      << QList<int>();
    // A negative ratio to the power 0.7 has no real value.
    Tags negative = chiltonInputs;
    negative["ЗП_Ч_ФУНК_ХАР_ТС"] = "-150";
    QTest::newRow("chilton, no real power") << chilton << negative << "" << QList<int>();
    Tags huge = chiltonInputs;
    huge["ЗП_Ч_ФУНК_ХАР_ТС"] = "1e300";
    huge["ЗП_Ч_ФУНК_ХАР_АНАЛОГА"] = "1e-300";
    // (1e300 ÷ 1e-300) is 1e600, which is already out of double range, so no finite cost comes
    // out.
    QTest::newRow("chilton, power overflows") << chilton << huge << "" << QList<int>();
}

void TestFullCost::methods()
{
    QFETCH(int, method);
    QFETCH(Tags, tags);
    QFETCH(QString, result);
    QFETCH(QList<int>, missing);

    Evaluation e;
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it)
        e.set(it.key(), it.value());
    FullCost& full = e.cost.getFullCost();
    // Choosing a method marks the full cost as modified, even though the inputs came from stored
    // tags.
    full.setMethod(static_cast<FullCost::method_t>(method));
    QVERIFY(full.isModified());

    Money cost;
    QString text;
    // The same missing list is expected after the direct call and again after the two later reads.
    // Each read path reports its own missing inputs.
    QCOMPARE(full.getResultCost(cost).toString(text, Money::SIMPLEDIGITAL), result);
    QCOMPARE(takeRecorded(Informer::FULL_COST), missing);
    // The comparative approach gets the same through the evaluation.
    QCOMPARE(e.tv.getAnalogFullCost(cost).toString(text, Money::SIMPLEDIGITAL), result);
    QCOMPARE(e.tag(resultTag), result);
    QCOMPARE(takeRecorded(Informer::FULL_COST), missing);
}

void TestFullCost::methodRead_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("method");

    QTest::newRow("price list") << "ПРАЙС-ЛИСТ" << int(FullCost::PRICE);
    QTest::newRow("index") << "РОССТАТ" << int(FullCost::INDEX);
    QTest::newRow("sale") << "СООТНОШЕНИЕ_СТОИМОСТИ" << int(FullCost::SALE);
    QTest::newRow("chilton") << "ЧИЛТОНА" << int(FullCost::CHILTON);
    QTest::newRow("other letter case") << "Росстат" << int(FullCost::NONE_METHOD);
    QTest::newRow("trailing blank") << "РОССТАТ " << int(FullCost::NONE_METHOD);
    QTest::newRow("empty") << "" << int(FullCost::NONE_METHOD);
}

void TestFullCost::methodRead()
{
    QFETCH(QString, stored);
    QFETCH(int, method);

    Evaluation e;
    // Only an exact match of the stored text selects a method. A different letter case, a trailing
    // blank or an empty value leave it at NONE_METHOD. Reading a method this way does not mark the
    // full cost as modified.
    e.set("ЗП_ИСП_МЕТОД", stored);
    FullCost& full = e.cost.getFullCost();
    QCOMPARE(int(full.getMethod()), method);
    QVERIFY(!full.isModified());

    // A chosen method holds until clear, which reads the stored one again.
    full.setMethod(FullCost::SALE);
    // Changing the stored method while one is chosen does not override the chosen method.
    e.set("ЗП_ИСП_МЕТОД", "ЧИЛТОНА");
    QCOMPARE(int(full.getMethod()), int(FullCost::SALE));
    full.clear();
    QVERIFY(!full.isModified());
    QCOMPARE(int(full.getMethod()), int(FullCost::CHILTON));
    // Choosing none is not sticky.
    full.setMethod(FullCost::NONE_METHOD);
    QCOMPARE(int(full.getMethod()), int(FullCost::CHILTON));
}

void TestFullCost::tagsOfChosenMethodOnly()
{
    Evaluation e;
    e.set("ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ", "777");
    e.set("ЗП_Р_ИСТОЧНИК", "Росстат");
    e.set("ЗП_Р_ДАТА", "05.03.2015");
    e.set("ЗП_Р_БАЗИСНЫЙ_ИНДЕКС", "1.25");
    e.set("ЗП_Р_СТОИМОСТЬ_АНАЛОГА", "1000000.50");
    // Before any method is chosen, the method flags read "Нет", the inputs of other methods read
    // as not answered, and the result tag is empty.
    QCOMPARE(e.tag("ЗП_ИСП_МЕТОД_РОССТАТ"), QStringLiteral("Нет"));
    QCOMPARE(e.tag("ЗП_Р_ИСТОЧНИК"), QStringLiteral("<not answered>"));
    QCOMPARE(e.tag(resultTag), QString());

    e.cost.getFullCost().setMethod(FullCost::INDEX);
    QCOMPARE(e.tag("ЗП_ИСП_МЕТОД_ПРАЙС-ЛИСТ"), QStringLiteral("Нет"));
    QCOMPARE(e.tag("ЗП_ИСП_МЕТОД_РОССТАТ"), QStringLiteral("Да"));
    // Inputs of methods that were not chosen read "<not answered>" even though a value is stored
    // for them.
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ"), QStringLiteral("<not answered>"));
    QCOMPARE(e.tag("ЗП_Р_ИСТОЧНИК"), QStringLiteral("Росстат"));
    QCOMPARE(e.tag("ЗП_Р_ДАТА"), QStringLiteral("05.03.2015"));
    // YEAR and ROUND1000 reformat the same stored value. Here the date gives its year and
    // 1000000.50 is shown as 1000000.
    QCOMPARE(e.tag("ЗП_Р_ДАТА", YEAR), QStringLiteral("2015"));
    QCOMPARE(e.tag("ЗП_Р_СТОИМОСТЬ_АНАЛОГА"), QStringLiteral("1000000.50"));
    QCOMPARE(e.tag("ЗП_Р_СТОИМОСТЬ_АНАЛОГА", ROUND1000), QStringLiteral("1000000"));
    // 1000000.50 × 1.25 = 1250000.625, which rounds to 1250001.
    QCOMPARE(e.tag(resultTag), QStringLiteral("1250001"));
}

void TestFullCost::saleTags()
{
    Evaluation e;
    FullCostSale& sale = e.cost.getFullCost().getSale();
    sale.setDate(QDate(2015, 3, 5));
    sale.setAnalog("ГАЗель Next");
    Money m;
    m.let(40000L, 0);
    sale.setCost(m);
    QString stored;
    // setDate writes to the store at once, before SALE is chosen, as this direct store read shows.
    e.store.getTag("ЗП_ПР_СТОИМ_АНАЛОГА_НА_ДАТУ_ПР", stored);
    QCOMPARE(stored, QStringLiteral("05.03.2015"));
    e.cost.getFullCost().setMethod(FullCost::SALE);
    QCOMPARE(e.tag("ЗП_ПР_СТОИМ_АНАЛОГА_НА_ДАТУ_ПР"), QStringLiteral("05.03.2015"));
    QCOMPARE(e.tag("ЗП_ПР_СТОИМ_АНАЛОГА_НА_ДАТУ_ПР", YEAR), QStringLiteral("2015"));
    QCOMPARE(e.tag("ЗП_ПР_ИМЯ_АНАЛОГА"), QStringLiteral("ГАЗель Next"));
    QCOMPARE(e.tag("ЗП_ПР_СТОИМ_ТС_НА_ДАТУ_ПР"), QStringLiteral("40000"));
    // An unset input of the chosen method reads empty, not as "<not answered>".
    QCOMPARE(e.tag("ЗП_ПР_ТЕК_СТОИМ_АНАЛ"), QString());
    QCOMPARE(e.tag("ЗП_ИСП_МЕТОД_СООТНОШЕНИЕ_СТОИМОСТИ"), QStringLiteral("Да"));
}

void TestFullCost::chiltonKinds()
{
    Evaluation e;
    FullCostChilton& chilton = e.cost.getFullCost().getChilton();
    e.cost.getFullCost().setMethod(FullCost::CHILTON);
    // Kind 2 selects the bus row of the fixture catalog. The name, unit, limits and exponent of
    // its characteristic are all derived from that row.
    chilton.setVehicleType(2);
    QCOMPARE(chilton.getVehicleType(), 2);
    QCOMPARE(e.tag("ЗП_Ч_ТИП_ТС"), QStringLiteral("Автобус"));
    QCOMPARE(e.tag("ЗП_Ч_ИМЯ_ФУНК_ХАР"), QStringLiteral("Пассажировместимость"));
    QCOMPARE(e.tag("ЗП_Ч_ЕД_ИЗМ_ФУНК_ХАР"), QStringLiteral("чел."));
    QCOMPARE(e.tag("ЗП_Ч_МИН_ЗНАЧ_ФУНК_ХАР"), QStringLiteral("8"));
    QCOMPARE(e.tag("ЗП_Ч_МАКС_ЗНАЧ_ФУНК_ХАР"), QStringLiteral("120"));
    QCOMPARE(e.tag("ЗП_Ч_ПОКАЗАТЕЛЬ_СТЕПЕНИ"), QStringLiteral("0.65"));

    // An id that is not in the catalog is kept as -1, and every tag derived from the kind then
    // reads empty.
    chilton.setVehicleType(99);
    QCOMPARE(chilton.getVehicleType(), -1);
    QCOMPARE(e.tag("ЗП_Ч_ТИП_ТС"), QString());
    QCOMPARE(e.tag("ЗП_Ч_ИМЯ_ФУНК_ХАР"), QString());
    QCOMPARE(e.tag("ЗП_Ч_МИН_ЗНАЧ_ФУНК_ХАР"), QString());
    QCOMPARE(e.tag("ЗП_Ч_ПОКАЗАТЕЛЬ_СТЕПЕНИ"), QString());
}

// The exponent is read from the catalog at each use, never from the file.
void TestFullCost::catalogChangesResult()
{
    Evaluation e;
    e.set("ЗП_ИСП_МЕТОД", "ЧИЛТОНА");
    e.set("ЗП_Ч_ТИП_ТС", "Грузовой");
    e.set("ЗП_Ч_СТОИМ_АНАЛОГА", "100");
    e.set("ЗП_Ч_ФУНК_ХАР_ТС", "150");
    e.set("ЗП_Ч_ФУНК_ХАР_АНАЛОГА", "100");
    // 133 comes from the fixture exponent. After the import sets the exponent to 1, the same
    // inputs give 100 × 1.5 = 150.
    QCOMPARE(e.tag(resultTag), QStringLiteral("133"));
    QVERIFY(importChilton("<c><chilton id=\"1\" name=\"Грузовой\" fname=\"Грузоподъемность\" "
                          "unit=\"т\" exp=\"1\"/></c>"));
    QCOMPARE(e.tag(resultTag), QStringLiteral("150"));
    QCOMPARE(e.tag("ЗП_Ч_ПОКАЗАТЕЛЬ_СТЕПЕНИ"), QStringLiteral("1"));
    // Restores the fixture catalog so that tests after this one see the original Chilton rows.
    QVERIFY(importChilton(CostApproachFixture::chiltonXml()));
}

void TestFullCost::save_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("lines");

    // Each row lists the exact lines saved, in order. With no method chosen, only an empty method
    // line is written.
    QTest::newRow("none") << int(FullCost::NONE_METHOD) << QStringList { "ЗП_ИСП_МЕТОД=" };
    QTest::newRow("price")
        << int(FullCost::PRICE)
        << QStringList { "ЗП_НАИМЕНОВАНИЕ_ПО_ПРАЙСУ=Лада Веста\\nComfort",
               "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ=1234.50", "ЗП_ИСТОЧНИК_ПРАЙСА=", "ЗП_ИСП_МЕТОД=ПРАЙС-ЛИСТ" };
    QTest::newRow("index") << int(FullCost::INDEX)
                           << QStringList { "ЗП_Р_ИСТОЧНИК=Росстат", "ЗП_Р_БАЗИСНЫЙ_ИНДЕКС=1.25",
                                  "ЗП_Р_ДАТА=05.03.2015", "ЗП_Р_СТОИМОСТЬ_АНАЛОГА=",
                                  "ЗП_ИСП_МЕТОД=РОССТАТ" };
    QTest::newRow("sale") << int(FullCost::SALE)
                          << QStringList { "ЗП_ПР_ИМЯ_АНАЛОГА=", "ЗП_ПР_СТОИМ_АНАЛ_НА_ДАТУ_ПР=500",
                                 "ЗП_ПР_ТЕК_СТОИМ_АНАЛ=", "ЗП_ПР_СТОИМ_ТС_НА_ДАТУ_ПР=",
                                 "ЗП_ПР_СТОИМ_АНАЛОГА_НА_ДАТУ_ПР=", "ЗП_ПР_ИСТОЧНИК=",
                                 "ЗП_ПР_ИСТОЧНИК_АНАЛОГА=", "ЗП_ИСП_МЕТОД=СООТНОШЕНИЕ_СТОИМОСТИ" };
    QTest::newRow("chilton") << int(FullCost::CHILTON)
                             << QStringList { "ЗП_Ч_ТИП_ТС=Грузовой", "ЗП_Ч_ИМЯ_АНАЛОГА=",
                                    "ЗП_Ч_СТОИМ_АНАЛОГА=", "ЗП_Ч_ФУНК_ХАР_АНАЛОГА=",
                                    "ЗП_Ч_ФУНК_ХАР_ТС=150.5", "ЗП_ИСП_МЕТОД=ЧИЛТОНА" };
}

// Only the chosen method's inputs are written, in their value forms: an
// unreadable stored value is written empty.
void TestFullCost::save()
{
    QFETCH(int, method);
    QFETCH(QStringList, lines);

    Evaluation e;
    const Tags everything { { "ЗП_НАИМЕНОВАНИЕ_ПО_ПРАЙСУ", "Лада Веста\nComfort" },
        { "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ", "1234,50" }, { "ЗП_Р_ИСТОЧНИК", "Росстат" },
        { "ЗП_Р_БАЗИСНЫЙ_ИНДЕКС", "1.25" }, { "ЗП_Р_ДАТА", "05.03.2015" },
        { "ЗП_Р_СТОИМОСТЬ_АНАЛОГА", "тысяча" }, { "ЗП_ПР_СТОИМ_АНАЛ_НА_ДАТУ_ПР", "500" },
        { "ЗП_ПР_СТОИМ_АНАЛОГА_НА_ДАТУ_ПР", "2015-03-05" }, { "ЗП_Ч_ТИП_ТС", "Грузовой" },
        { "ЗП_Ч_ФУНК_ХАР_ТС", "150.5" } };
    for (auto it = everything.constBegin(); it != everything.constEnd(); ++it)
        e.set(it.key(), it.value());
    e.cost.getFullCost().setMethod(static_cast<FullCost::method_t>(method));
    // The same inputs, every method's mixed together, are set for each row, so any line from a
    // method that was not chosen would change the saved list.
    QCOMPARE(savedLines(e.cost.getFullCost()), lines);
}

QTEST_GUILESS_MAIN(TestFullCost)
#include "tst_fullcost.moc"
