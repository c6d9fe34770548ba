/*
 * Checks the market-cost, tire, battery and obsolescence parts of the cost approach one at a time,
 * on an Evaluation usually filled with the worked example. Results are read through the
 * evaluation's tags, the parts' own getters and the lines each part saves. initTestCase loads the
 * vehicle catalog and imports the market-cost XML once, so the model pair and the other entries
 * are there for every test. Data-driven tests overwrite a few tags with set, then compare the tag
 * text and the Informer codes that takeRecorded returns for the part; an empty list means nothing
 * was recorded.
 */
#include "costtestsupport.h"
#include "expendixconfig.h"

#include "../records/recordtestutil.h"

#include "base/money.h"
#include "base/real.h"

#include <QtTest>

using namespace CostTest;

namespace {

// Tag name to the text set on it. QMap iterates in key order, so each test applies a row's tags in
// sorted-key order, not in the order the row lists them.
typedef QMap<QString, QString> Tags;

} // namespace

class TestCostParts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void marketCostExample();
    void marketCostMissing_data();
    void marketCostMissing();
    void otherEntry();
    void coefficients();
    void marketCostSave_data();
    void marketCostSave();

    void tiresAndBatteryExample();
    void additionalTireWear_data();
    void additionalTireWear();
    void tireMissing_data();
    void tireMissing();
    void batteryWear_data();
    void batteryWear();
    void componentSave();

    void obsolescence_data();
    void obsolescence();
    void obsolescenceSave();
};

void TestCostParts::initTestCase()
{
    CatalogFixture::fresh();
    QVERIFY(loadVehicleCatalog());
    // The market-cost rates used below all come from this import: the model's own 0.1/0.002 pair
    // and the other entries such as 7.
    QVERIFY(importMarketCost(CostApproachFixture::marketCostXml()));
}

void TestCostParts::marketCostExample()
{
    Evaluation e;
    e.fillExample();
    MarketCost& market = e.cost.getMarketCost();
    QVERIFY(!market.isNeedOther());
    QCOMPARE(e.tag("ЗП_СРОК_ЭКСПЛУАТАЦИИ"), QStringLiteral("5"));
    Real age;
    // 4.99932 years is 1826 days divided by 365.25; the tag rounds it to 5.
    QVERIFY(qAbs(market.getAge(age).getVal() - 4.99932) < 1e-5);
    QCOMPARE(e.tag("ЗП_ОМЕГА"), QStringLiteral("0.6999"));
    QCOMPARE(e.tag("ЗП_К_СУМ"), QStringLiteral("1"));
    // The expected figures agree with 0.1 × 4.99932 + 0.002 × 100 (a mileage of 100000 in
    // thousands) = 0.6999, and 1 − e^−0.6999 ≈ 0.50338, shown to one decimal.
    QCOMPARE(e.tag("ЗП_ФИЗ_ИЗНОС"), QStringLiteral("50.3"));
    Real wear;
    QVERIFY(qAbs(market.getDeterioration(wear).getVal() - 50.33807) < 1e-5);
    // A full cost of 1000000 worn by 50.33807 % gives 496619.3, shown as a whole amount.
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_С_УЧЕТОМ_ИЗНОСА"), QStringLiteral("496619"));
    QCOMPARE(e.tag("ЗП_К_Т"), QStringLiteral("0.1"));
    QCOMPARE(e.tag("ЗП_К_Л"), QStringLiteral("0.002"));
    QCOMPARE(e.tag("ЗП_ЭКСПОНЕНТА"), QStringLiteral("2.72"));
    QCOMPARE(e.tag("ЗП_ИСТОЧНИК_КОЭФ"), QStringLiteral("Справочник моделей"));
    QCOMPARE(e.tag("ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС"), QStringLiteral("Веста"));
    QCOMPARE(e.tag("ЗП_ПРОБЕГ"), QStringLiteral("100000"));
    QCOMPARE(e.tag("ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ"), QStringLiteral("Нет"));
    QCOMPARE(e.tag("ЗП_НЕ_СЧИТАТЬ_ПО_ОДОМЕТРУ"), QStringLiteral("Да"));
    QCOMPARE(e.tag("зп_омега"), QStringLiteral("0.6999"));
    // The full example leaves nothing recorded as missing under the market part.
    QCOMPARE(takeRecorded(Informer::COST_APPROACH_MARKET), QList<int>());

    // A stored other entry is ignored while the model has its own pair.
    QVERIFY(!market.setVehicleModel({ OTHER, 5 }));
    // e.tag answers Веста, yet the store holds nothing under the tag, so the refused choice above
    // was not written.
    QString stored;
    QCOMPARE(e.store.getTag("ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС", stored), QString());
}

void TestCostParts::marketCostMissing_data()
{
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QList<int>>("missing");

    // An empty string clears the example's value for that tag. Dates feed the age, so losing
    // either one is reported under COST_APPROACH_MARKET_DET.
    QTest::newRow("no evaluation date")
        << Tags { { "ДАТА_ОЦЕНКИ", "" } } << ""
        << QList<int> { Informer::COST_APPROACH_MARKET_DET };
    QTest::newRow("no build date") << Tags { { "ДАТА_ВЫПУСКА_ТС", "" } } << ""
                                   << QList<int> { Informer::COST_APPROACH_MARKET_DET };
    QTest::newRow("no full cost") << Tags { { "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ", "" } } << ""
                                  << QList<int> { Informer::FULL_COST };
    // When both inputs are missing, both codes are recorded, full cost first.
    QTest::newRow("neither")
        << Tags { { "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ", "" }, { "ДАТА_ОЦЕНКИ", "" } } << ""
        << QList<int> { Informer::FULL_COST, Informer::COST_APPROACH_MARKET_DET };
    // The flag asks for a typed-in mileage, but none is given, so no wear can be worked out.
    QTest::newRow("typed-in mileage flag without a mileage")
        << Tags { { "ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ", "Да" } } << ""
        << QList<int> { Informer::COST_APPROACH_MARKET_DET };
    // The lower-case "да" is accepted. With mileage 0, Ω = 0.1 × 4.99932 = 0.49993, and 1000000 ×
    // e^−0.49993 = 606572.
    QTest::newRow("typed-in mileage used")
        << Tags { { "ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ", "да" }, { "ЗП_ПРОБЕГ", "0" } } << "606572"
        << QList<int>();
    // Without the flag the typed 0 is not used, and the cost stays at the example's 496619.
    QTest::newRow("typed-in mileage ignored without the flag")
        << Tags { { "ЗП_ПРОБЕГ", "0" } } << "496619" << QList<int>();
    // Built after the valuation: a negative wear, a cost above the full cost.
    QTest::newRow("negative age")
        << Tags { { "ДАТА_ВЫПУСКА_ТС", "01.01.2020" }, { "ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ", "Да" },
               { "ЗП_ПРОБЕГ", "10" } }
        << "1648575" << QList<int>();
    // A coefficient so large that the wear has no finite value.
    QTest::newRow("wear overflows")
        << Tags { { "ДАТА_ВЫПУСКА_ТС", "01.01.2020" }, { "ЗП_К_ДОР", "1e300" } } << ""
        << QList<int> { Informer::COST_APPROACH_MARKET_DET };
}

void TestCostParts::marketCostMissing()
{
    QFETCH(Tags, tags);
    QFETCH(QString, cost);
    QFETCH(QList<int>, missing);

    Evaluation e;
    e.fillExample();
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it)
        e.set(it.key(), it.value());
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_С_УЧЕТОМ_ИЗНОСА"), cost);
    // takeRecorded drains the records, so each row sees only what its own lookup left.
    QCOMPARE(takeRecorded(Informer::COST_APPROACH_MARKET), missing);
}

// A model without its own pair takes the named entry the appraiser chose.
void TestCostParts::otherEntry()
{
    Evaluation e;
    e.fillExample();
    QString text;
    Vehicle& vehicle = e.tv.getVehicle();
    // Гранта has no model pair in the imported catalog, so the part needs an other entry chosen
    // before it can give rates.
    vehicle.setModel(text = QStringLiteral("Гранта"));
    MarketCost& market = e.cost.getMarketCost();
    QVERIFY(market.isNeedOther());
    // -1 means no entry is chosen, and the source falls back to OTHER. Rates and cost stay empty
    // until an entry is set.
    QCOMPARE(market.getVehicleModel(), -1);
    QCOMPARE(int(market.getSource()), int(OTHER));
    QCOMPARE(e.tag("ЗП_К_Т"), QString());
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_С_УЧЕТОМ_ИЗНОСА"), QString());

    // Choosing entry 7 writes its name and the source's name into the store, then takes that
    // entry's rates.
    QVERIFY(market.setVehicleModel({ OTHER, 7 }));
    QCOMPARE(e.store.getTag("ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС", text), QStringLiteral("Легковые такси"));
    QCOMPARE(e.store.getTag("ЗП_ИСТОЧНИК_КОЭФ", text),
        QStringLiteral("Справочник прочих моделей"));
    QCOMPARE(market.getVehicleModel(), 7);
    QCOMPARE(e.tag("ЗП_К_Т"), QStringLiteral("0.15"));
    QCOMPARE(e.tag("ЗП_К_Л"), QStringLiteral("0.0025"));
    QCOMPARE(e.tag("ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС"), QStringLiteral("Легковые такси"));

    // A stored name the catalog no longer holds gives no rates.
    e.set("ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС", "Снятая запись");
    // The entry is found again by the stored name. A name missing from the catalog gives -1 and
    // empty rates, with no fallback to the previous entry.
    QCOMPARE(market.getVehicleModel(), -1);
    QCOMPARE(e.tag("ЗП_К_Т"), QString());

    // The two conversions go both ways, and an empty name maps to OTHER.
    QCOMPARE(MarketCost::nameToSource("Без справочника"), MANUAL);
    QCOMPARE(MarketCost::nameToSource(""), OTHER);
    QCOMPARE(MarketCost::sourceToName(9), QStringLiteral("Справочник прочих моделей"));
}

void TestCostParts::coefficients()
{
    Evaluation e;
    e.fillExample();
    MarketCost& market = e.cost.getMarketCost();
    Real value;
    // K_kl lives in the shared ExpendixConfig singleton, not in the evaluation, so the test clears
    // it at the end to keep later tests at 1.
    ExpendixConfig::getInstance().set_K_kl(Real(1.11));
    market.set_Kdor(Real(1.2));
    QCOMPARE(e.tag("ЗП_К_ДОР"), QStringLiteral("1.2"));
    QCOMPARE(e.tag("ЗП_К_КЛ"), QStringLiteral("1.11"));
    QCOMPARE(e.tag("ЗП_К_ПЕР"), QStringLiteral("1"));
    // 1.2 × 1.11 × 1 = 1.332; the sum coefficient multiplies its factors.
    QCOMPARE(e.tag("ЗП_К_СУМ"), QStringLiteral("1.332"));
    // An empty Real reads back as 1 for both the road and class coefficients.
    market.set_Kdor(Real());
    QCOMPARE(e.tag("ЗП_К_ДОР"), QStringLiteral("1"));
    ExpendixConfig::getInstance().set_K_kl(Real());
    QCOMPARE(e.tag("ЗП_К_КЛ"), QStringLiteral("1"));
}

void TestCostParts::marketCostSave_data()
{
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QStringList>("lines");

    // The saved lines come in a fixed order. ЗП_ПРОБЕГ is written only when the flag is Да, even
    // when it is empty, as the third row shows.
    QTest::newRow("own pair, defaults, odometer")
        << Tags() << QStringList { "ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС=Веста",
                         "ЗП_ИСТОЧНИК_КОЭФ=Справочник моделей", "ЗП_К_ДОР=1", "ЗП_К_КЛ=1",
                         "ЗП_К_ПЕР=1", "ЗП_К_ОУИ=1", "ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ=Нет" };
    QTest::newRow("typed-in mileage and coefficients")
        << Tags { { "ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ", "Да" }, { "ЗП_ПРОБЕГ", "120000" },
               { "ЗП_К_ДОР", "1.05" }, { "ЗП_К_ОУИ", "1.1" } }
        << QStringList { "ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС=Веста", "ЗП_ИСТОЧНИК_КОЭФ=Справочник моделей",
               "ЗП_К_ДОР=1.05", "ЗП_К_КЛ=1", "ЗП_К_ПЕР=1", "ЗП_К_ОУИ=1.1",
               "ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ=Да", "ЗП_ПРОБЕГ=120000" };
    QTest::newRow("flag without mileage")
        << Tags { { "ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ", "Да" } }
        << QStringList { "ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС=Веста", "ЗП_ИСТОЧНИК_КОЭФ=Справочник моделей",
               "ЗП_К_ДОР=1", "ЗП_К_КЛ=1", "ЗП_К_ПЕР=1", "ЗП_К_ОУИ=1",
               "ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ=Да", "ЗП_ПРОБЕГ=" };
}

void TestCostParts::marketCostSave()
{
    QFETCH(Tags, tags);
    QFETCH(QStringList, lines);

    Evaluation e;
    e.fillExample();
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it)
        e.set(it.key(), it.value());
    // savedLines gives the part's own saved lines, in the order they are written.
    QCOMPARE(savedLines(e.cost.getMarketCost()), lines);
}

void TestCostParts::tiresAndBatteryExample()
{
    Evaluation e;
    e.fillExample();
    // The tires count from 01.01.2012 to the agreement date, about 3 years.
    QCOMPARE(e.tag("ЗП_СРОК_ЭКСПЛУАТАЦИИ_ШИН"), QStringLiteral("3"));
    QCOMPARE(e.tag("ЗП_ИЗНОС_ШИНЫ_ДОПУСТИМЫЙ"), QStringLiteral("7.7"));
    QCOMPARE(e.tag("ЗП_МИН_ВЫСОТА_ПРОТЕКТОРА"), QStringLiteral("1.6"));
    // Tread depths 8, 5 and 1.6 give 3 / 6.4 = 46.875 %. Adding the extra wear for about 3 years
    // (7.667, shown as 7.7) gives 54.542.
    QCOMPARE(e.tag("ЗП_ФИЗ_ИЗНОС_ШИНЫ"), QStringLiteral("54.5"));
    Real wear;
    QVERIFY(qAbs(e.cost.getTireDeprecation().getDeprecation(wear).getVal() - 54.542) < 1e-3);
    // 4 tires × 5000 × (50.338 − 54.542) / 100 ≈ −841. Tires worn more than the vehicle lower the
    // cost.
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_ЗАМЕНЫ_ШИН"), QStringLiteral("-841"));
    QCOMPARE(e.tag("ЗП_ИЗНОС_АКБ"), QStringLiteral("75.02"));
    // The battery is 3.0007 of 4 years old, so its wear is 75.02 %, and 4000 × (50.338 − 75.02) /
    // 100 ≈ −987.
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_ЗАМЕНЫ_АКБ"), QStringLiteral("-987"));
    QCOMPARE(e.tag("ЗП_ДАТА_ИЗГ_ШИН"), QStringLiteral("01.01.2012"));
    QCOMPARE(e.tag("ЗП_СЧИТАТЬ_ЭКСП_ШИНЫ_С_НОВ_МАШ"), QStringLiteral("Нет"));

    // Counted from the build date, whatever date is stored.
    e.set("ЗП_СЧИТАТЬ_ЭКСП_ШИНЫ_С_ДАТЫ", "Нет");
    // The date shown is the vehicle's build date, even though the example still stores 01.01.2012.
    QCOMPARE(e.tag("ЗП_ДАТА_ИЗГ_ШИН"), QStringLiteral("01.01.2010"));
    QCOMPARE(e.tag("ЗП_ДАТА_ИЗГ_ШИН", YEAR), QStringLiteral("2010"));
    QCOMPARE(e.tag("ЗП_СРОК_ЭКСПЛУАТАЦИИ_ШИН"), QStringLiteral("5"));
    // Switching the tire date source records nothing for either component.
    QCOMPARE(takeRecorded(Informer::COST_APPROACH_TIRE), QList<int>());
    QCOMPARE(takeRecorded(Informer::COST_APPROACH_BATTERY), QList<int>());
}

void TestCostParts::additionalTireWear_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<double>("extra");

    // Ages to the agreement date of 1 January 2015.
    QTest::newRow("1.99 years") << "05.01.2013" << 2.5;
    QTest::newRow("2 years") << "31.12.2012" << 7.0;
    QTest::newRow("4.99 years") << "05.01.2010" << 8.9927;
    QTest::newRow("5 years") << "31.12.2009" << 10.8;
    QTest::newRow("10 years and more") << "01.01.2000" << 28.0;
    QTest::newRow("negative age") << "01.01.2016" << 2.5;
}

void TestCostParts::additionalTireWear()
{
    QFETCH(QString, from);
    QFETCH(double, extra);

    Evaluation e;
    e.fillExample();
    e.set("ЗП_ДАТА_ИЗГ_ШИН", from);
    Real value;
    // A tolerance of 1e-2 allows for the day count behind fractional ages such as 4.99.
    QVERIFY(qAbs(e.cost.getTireDeprecation().getDeprecationMax(value).getVal() - extra) < 1e-2);
}

void TestCostParts::tireMissing_data()
{
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QString>("wear");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QList<int>>("missing");

    // The wear is still worked out without a count; only the replacement cost needs one.
    QTest::newRow("no wheel count") << Tags { { "ЗП_КОЛИЧЕСТВО_ШИН", "" } } << "54.5" << ""
                                    << QList<int> { Informer::COST_APPROACH_TIRE_COUNT };
    // Zero wheels is a valid count and gives a cost of 0, not a missing record.
    QTest::newRow("no wheels") << Tags { { "ЗП_КОЛИЧЕСТВО_ШИН", "0" } } << "54.5" << "0"
                               << QList<int>();
    QTest::newRow("no price") << Tags { { "ЗП_СТОИМОСТЬ_НОВ_АНАЛОГА_ШИНЫ", "" } } << "54.5"
                              << "" << QList<int> { Informer::COST_APPROACH_ANALOG };
    // (8 − 0) / 6.4 is over 100 %, so the wear stops at 100. Then 4 × 5000 × (50.338 − 100) / 100
    // ≈ −9932.
    QTest::newRow("worn beyond 100") << Tags { { "ЗП_ФАКТ_ВЫСОТА_ПРОТЕКТОРА", "0" } } << "100"
                                     << "-9932" << QList<int>();
    // No tread to wear: the quotient would be infinite or of the wrong sign.
    QTest::newRow("new depth at the minimum")
        << Tags { { "ЗП_ВЫСОТА_ПРОТЕКТОРА_НОВ_ШИНЫ", "1.6" } } << "" << ""
        << QList<int> { Informer::COST_APPROACH_TIRE_DEPRECATION };
    QTest::newRow("new depth below the minimum")
        << Tags { { "ЗП_ВЫСОТА_ПРОТЕКТОРА_НОВ_ШИНЫ", "1" } } << "" << ""
        << QList<int> { Informer::COST_APPROACH_TIRE_DEPRECATION };
    // (8 − 5) / (8 − 2) = 50 %, plus 7.667 gives 57.7. 20000 × (50.338 − 57.667) / 100 ≈ −1466.
    QTest::newRow("entered minimum")
        << Tags { { "ЗП_МИН_ВЫСОТА_ПРОТЕКТОРА", "2" } } << "57.7" << "-1466" << QList<int>();
    // The vehicle type feeds both the market wear and the tire wear, so both codes are recorded.
    QTest::newRow("no vehicle type")
        << Tags { { "ТИП_ТС", "" } } << "" << ""
        << QList<int> { Informer::COST_APPROACH_MARKET_DET,
               Informer::COST_APPROACH_TIRE_DEPRECATION };
    // The tires count from their own date, which is now empty, so no age and no wear can be worked
    // out.
    QTest::newRow("from a date without a date")
        << Tags { { "ЗП_ДАТА_ИЗГ_ШИН", "" } } << "" << ""
        << QList<int> { Informer::COST_APPROACH_TIRE_DEPRECATION };
    QTest::newRow("no agreement date")
        << Tags { { "ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА", "" } } << "" << ""
        << QList<int> { Informer::COST_APPROACH_TIRE_DEPRECATION };
    // The tire wear does not depend on the valuation date, but the cost compares it with the
    // vehicle's wear, which does.
    QTest::newRow("no vehicle wear")
        << Tags { { "ДАТА_ОЦЕНКИ", "" } } << "54.5" << ""
        << QList<int> { Informer::COST_APPROACH_MARKET_DET };
}

void TestCostParts::tireMissing()
{
    QFETCH(Tags, tags);
    QFETCH(QString, wear);
    QFETCH(QString, cost);
    QFETCH(QList<int>, missing);

    Evaluation e;
    e.fillExample();
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it)
        e.set(it.key(), it.value());
    QCOMPARE(e.tag("ЗП_ФИЗ_ИЗНОС_ШИНЫ"), wear);
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_ЗАМЕНЫ_ШИН"), cost);
    // Only the tire part's records are read; the market part's records are not checked here.
    QCOMPARE(takeRecorded(Informer::COST_APPROACH_TIRE), missing);
}

void TestCostParts::batteryWear_data()
{
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QString>("wear");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QList<int>>("missing");

    // 01.01.2010 is about 5 years before the agreement, so the wear stops at 100. 4000 × (50.338 −
    // 100) / 100 ≈ −1986.
    QTest::newRow("four years and more") << Tags { { "ЗП_ДАТА_ИЗГ_АКБ", "01.01.2010" } } << "100"
                                         << "-1986" << QList<int>();
    // With the flag Нет, the age counts from the 2010 build date, so the wear again stops at 100.
    QTest::newRow("from the build date")
        << Tags { { "ЗП_СЧИТАТЬ_ЭКСП_АКБ_С_ДАТЫ", "Нет" } } << "100" << "-1986" << QList<int>();
    QTest::newRow("no price") << Tags { { "ЗП_СТОИМОСТЬ_НОВ_АКБ", "" } } << "75.02" << ""
                              << QList<int> { Informer::COST_APPROACH_BATTERY_ANALOG };
    // With both dates gone, the battery has no age and the vehicle has no wear; each is recorded
    // under its own code.
    QTest::newRow("no agreement date, no vehicle wear")
        << Tags { { "ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА", "" }, { "ДАТА_ОЦЕНКИ", "" } } << "" << ""
        << QList<int> { Informer::COST_APPROACH_BATTERY_DEPRECATION,
               Informer::COST_APPROACH_BATTERY_DET };
}

void TestCostParts::batteryWear()
{
    QFETCH(Tags, tags);
    QFETCH(QString, wear);
    QFETCH(QString, cost);
    QFETCH(QList<int>, missing);

    Evaluation e;
    e.fillExample();
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it)
        e.set(it.key(), it.value());
    QCOMPARE(e.tag("ЗП_ИЗНОС_АКБ"), wear);
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_ЗАМЕНЫ_АКБ"), cost);
    QCOMPARE(takeRecorded(Informer::COST_APPROACH_BATTERY), missing);
}

// The minimum of the vehicle type is written when none was entered; the
// dates only where the age counts from them.
void TestCostParts::componentSave()
{
    Evaluation e;
    e.fillExample();
    // The tire size fields have no default and are saved as set.
    e.set("ЗП_МАРКА_ШИНЫ", "Nokian");
    e.set("ЗП_ШИРИНА_ШИНЫ", "205");
    e.set("ЗП_ВЫСОТА_ШИНЫ", "55");
    e.set("ЗП_ДИАМЕТР_ШИНЫ", "16");
    e.set("ЗП_СЧИТАТЬ_ЭКСП_АКБ_С_ДАТЫ", "Нет");
    QCOMPARE(savedLines(e.cost.getTireDeprecation()),
        QStringList({ "ЗП_МАРКА_ШИНЫ=Nokian", "ЗП_ШИРИНА_ШИНЫ=205", "ЗП_ВЫСОТА_ШИНЫ=55",
            "ЗП_ДИАМЕТР_ШИНЫ=16", "ЗП_КОЛИЧЕСТВО_ШИН=4", "ЗП_МИН_ВЫСОТА_ПРОТЕКТОРА=1.6",
            "ЗП_ВЫСОТА_ПРОТЕКТОРА_НОВ_ШИНЫ=8", "ЗП_ФАКТ_ВЫСОТА_ПРОТЕКТОРА=5",
            "ЗП_СЧИТАТЬ_ЭКСП_ШИНЫ_С_ДАТЫ=Да", "ЗП_ДАТА_ИЗГ_ШИН=01.01.2012",
            "ЗП_НАИМ_НОВ_АНАЛОГА_ШИНЫ=", "ЗП_СТОИМОСТЬ_НОВ_АНАЛОГА_ШИНЫ=5000",
            "ЗП_ИСТОЧНИК_НОВ_АНАЛОГА_ШИНЫ=" }));
    // The battery flag is Нет here, so no battery date line follows it.
    QCOMPARE(savedLines(e.cost.getBatteryDeprecation()),
        QStringList({ "ЗП_МАРКА_АКБ=", "ЗП_НАИМ_НОВ_АКБ=", "ЗП_СТОИМОСТЬ_НОВ_АКБ=4000",
            "ЗП_ИСТОЧНИК_НОВ_АКБ=", "ЗП_СЧИТАТЬ_ЭКСП_АКБ_С_ДАТЫ=Нет" }));
}

void TestCostParts::obsolescence_data()
{
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QList<int>>("missing");

    // Any method other than ПРАЙС-ЛИСТ. Under the price list the second part is always 0, as the
    // row that answers Нет shows.
    const QString notPrice = "РОССТАТ";
    // No owner count is entered, so the fourth part and the total stay empty and
    // COST_APPROACH_OBS_OWNER is recorded. The second part is 20 because the spares answer was not
    // Да.
    QTest::newRow("new evaluation") << Tags { { "ЗП_ИСП_МЕТОД", notPrice } }
                                    << QStringList { "0", "20", "0", "", "" }
                                    << QList<int> { Informer::COST_APPROACH_OBS_OWNER };
    QTest::newRow("one owner") << Tags { { "ЗП_ИСП_МЕТОД", notPrice },
                                      { "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ", "1" } }
                               << QStringList { "0", "20", "0", "0", "20" } << QList<int>();
    // The expected parts show 2 per year off production (7 → 14, capped at 20 for 10 and 11
    // years), 5 for an accident, and 20 for four or more owners.
    QTest::newRow("7 years off, spares, accident, 5 owners")
        << Tags { { "ЗП_ИСП_МЕТОД", notPrice }, { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА", "Да" },
               { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ", "7" }, { "ЗП_ЗАП_ЧАCТИ_ВЫПУСКАЮТСЯ", "Да" },
               { "ЗП_МАШИНА_ПОПАДАЛА_В_ДТП", "Да" }, { "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ", "5" } }
        << QStringList { "14", "0", "5", "20", "39" } << QList<int>();
    // No method is given, so the test sets ПРАЙС-ЛИСТ and the second part is 0. 3 owners gives 0.
    QTest::newRow("10 years off")
        << Tags { { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА", "Да" }, { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ", "10" },
               { "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ", "3" } }
        << QStringList { "20", "0", "0", "0", "20" } << QList<int>();
    // 20 + 20 + 5 + 20 = 65.
    QTest::newRow("11 years off, the largest sum")
        << Tags { { "ЗП_ИСП_МЕТОД", notPrice }, { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА", "Да" },
               { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ", "11" }, { "ЗП_МАШИНА_ПОПАДАЛА_В_ДТП", "Да" },
               { "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ", "4" } }
        << QStringList { "20", "20", "5", "20", "65" } << QList<int>();
    // The flag is Да but no years are given, so the first part and the total are empty and
    // COST_APPROACH_OBS_DEPRECATION is recorded.
    QTest::newRow("off without years")
        << Tags { { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА", "Да" }, { "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ", "1" } }
        << QStringList { "", "0", "0", "0", "" }
        << QList<int> { Informer::COST_APPROACH_OBS_DEPRECATION };
    QTest::newRow("spares under the price list whatever the answer")
        << Tags { { "ЗП_ЗАП_ЧАCТИ_ВЫПУСКАЮТСЯ", "Нет" }, { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ", "3" },
               { "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ", "2" } }
        << QStringList { "0", "0", "0", "0", "0" } << QList<int>();
    // The Cyrillic С in the answer's name is another tag, not the answer.
    QTest::newRow("answer under a look-alike name")
        << Tags { { "ЗП_ИСП_МЕТОД", notPrice }, { "ЗП_ЗАП_ЧАСТИ_ВЫПУСКАЮТСЯ", "Да" },
               { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА", "Да" }, { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ", "3" },
               { "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ", "2" } }
        << QStringList { "6", "20", "0", "0", "26" } << QList<int>();
}

void TestCostParts::obsolescence()
{
    QFETCH(Tags, tags);
    QFETCH(QStringList, parts);
    QFETCH(QList<int>, missing);

    // Starts from an empty evaluation, not the example, so only the row's tags and the method
    // below are set.
    Evaluation e;
    for (auto it = tags.constBegin(); it != tags.constEnd(); ++it)
        e.set(it.key(), it.value());
    // Rows without a method are checked under the price list.
    if (!tags.contains("ЗП_ИСП_МЕТОД"))
        e.set("ЗП_ИСП_МЕТОД", "ПРАЙС-ЛИСТ");
    QStringList answered;
    // The four parts in order, then their total.
    for (const char* tag : { "ЗП_ИЗНОС_ВНЕШНИЙ_1", "ЗП_ИЗНОС_ВНЕШНИЙ_2", "ЗП_ИЗНОС_ВНЕШНИЙ_3",
             "ЗП_ИЗНОС_ВНЕШНИЙ_4", "ЗП_ИЗНОС_ВНЕШНИЙ" })
        answered << e.tag(QString::fromUtf8(tag));
    QCOMPARE(answered, parts);
    QCOMPARE(takeRecorded(Informer::COST_APPROACH_OBSOLESCENCE), missing);
}

void TestCostParts::obsolescenceSave()
{
    Evaluation e;
    // Under the price list the spares answer is saved as Да. A fresh evaluation with no method
    // saves Нет, as tst_evaluationexpendix shows.
    e.set("ЗП_ИСП_МЕТОД", "ПРАЙС-ЛИСТ");
    // The years line is not written while ЗП_СНЯТО_С_ПРОИЗВОДСТВА is Нет, even though a value is
    // set.
    e.set("ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ", "4");
    QCOMPARE(savedLines(e.cost.getObscelence()),
        QStringList({ QString::fromUtf8("ЗП_ЗАП_ЧАCТИ_ВЫПУСКАЮТСЯ=Да"),
            "ЗП_МАШИНА_ПОПАДАЛА_В_ДТП=Нет", "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ=",
            "ЗП_СНЯТО_С_ПРОИЗВОДСТВА=Нет" }));
    // The tag spelled with the other С is not the saved one, so it gets the placeholder answer.
    QCOMPARE(e.tag(QString::fromUtf8("ЗП_ЗАП_ЧАСТИ_ВЫПУСКАЮТСЯ")), QStringLiteral("<not answered>"));
    // The negated tag answers Да while the production flag is Нет.
    QCOMPARE(e.tag("ЗП_НЕ_СНЯТО_С_ПРОИЗВОДСТВА"), QStringLiteral("Да"));
    e.set("ЗП_СНЯТО_С_ПРОИЗВОДСТВА", "Да");
    // Once the flag is Да, the stored years are written as the last line.
    QCOMPARE(savedLines(e.cost.getObscelence()).last(),
        QStringLiteral("ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ=4"));
}

QTEST_GUILESS_MAIN(TestCostParts)
#include "tst_costparts.moc"
