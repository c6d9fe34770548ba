/*
 * Checks the cost approach as a whole: the three equipment tables, the repair cost, the final
 * value that combines every part, the report tags and the cost section written into saved
 * evaluation files. Line and addLines build equipment rows from text, and money and text convert
 * amounts to and from the SIMPLEDIGITAL form. tagList and costSection pull the ЗП_ lines out of
 * the tag_list.txt entry inside a saved zip. initTestCase imports the vehicle, market-cost and
 * Chilton catalogs once and keeps a temporary directory for saved files. Each test builds its own
 * Evaluation and reads missing inputs through takeRecorded.
 */
#include "costtestsupport.h"

#include "base/money.h"
#include "base/real.h"
#include "records/equipment.h"
#include "records/equipmenttable.h"

#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

#include <quazip.h>
#include <quazipfile.h>

#include <cmath>

using namespace CostTest;

namespace {

// Tag name to the text set on it, applied in key order. savedSection also uses the key "example"
// as a flag rather than a tag.
typedef QMap<QString, QString> Tags;

// One equipment line: cost, work, wear (empty for none), marked as worn,
// and for re-equipment the replaced part's cost.
struct Line {
    QString cost;
    QString work;
    QString wear;
    // For removed lines a marked line takes the vehicle's wear. For re-equipment the mark applies
    // to the replaced part's cost.
    bool worn;
    QString replaced;
};

// The parse result is not checked. Rows rely on empty text giving an amount the cost code treats
// as not entered, as the rows recording EQ_COST show.
Money money(const QString& text)
{
    Money m;
    Money::fromString(m, text, Money::SIMPLEDIGITAL, nullptr);
    return m;
}

// Each line is appended at the end in list order, so list index i becomes table line i. lineTags
// counts on this.
void addLines(EquipmentTable& table, const QList<Line>& lines)
{
    for (const Line& line : lines) {
        const int i = table.lineCount();
        table.insertLine(i);
        Money m = money(line.cost);
        table.setCost(i, m);
        m = money(line.work);
        table.setCostOfWork(i, m);
        m = money(line.replaced);
        table.setReplacedCost(i, m);
        Real wear;
        bool ok;
        // An empty wear leaves the Real default-constructed. The added table treats that the same
        // as wear 0 (both rows give 1200), while a marked re-equipment line records it as missing.
        if (!line.wear.isEmpty())
            wear.fromString(line.wear, &ok);
        table.setDeprecated(i, wear);
        table.setIsDeprecated(i, line.worn);
    }
}

// The same SIMPLEDIGITAL form money parses, so expected sums are written as plain digits.
QString text(const Money& m)
{
    QString t;
    return m.toString(t, Money::SIMPLEDIGITAL);
}

// The tag list of an evaluation file, from its "tag_list.txt".
QByteArray tagList(const QString& fileName)
{
    QuaZip zip(fileName);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(QStringLiteral("tag_list.txt")))
        return QByteArray("<no tag list>");
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable tag list>");
    return entry.readAll();
}

// The cost approach's lines of a tag list: from its first "ЗП_" line to its
// last, which must lie together.
QByteArray costSection(const QByteArray& list)
{
    const QList<QByteArray> lines = list.split('\n');
    int first = -1;
    int last = -1;
    for (int i = 0; i < lines.size(); ++i) {
        // The list is raw bytes, so the prefix is compared in its UTF-8 form.
        if (lines.at(i).startsWith(QString::fromUtf8("ЗП_").toUtf8())) {
            if (first == -1)
                first = i;
            last = i;
        }
    }
    QByteArray section;
    // When no ЗП_ line exists, first stays −1 and the loop does not run, giving an empty section.
    // The empty piece after the final newline never starts with ЗП_, so it is left out.
    for (int i = first; first != -1 && i <= last; ++i)
        section += lines.at(i) + '\n';
    return section;
}

QByteArray joined(const QStringList& lines)
{
    // The final newline matches the '\n' costSection puts after every kept line.
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// The coefficient lines every market part saves when nothing was entered.
const QStringList marketDefaults = { "ЗП_К_ДОР=1", "ЗП_К_КЛ=1", "ЗП_К_ПЕР=1", "ЗП_К_ОУИ=1" };

// The tire lines a fresh evaluation saves, with the date flag Нет and therefore no date line.
const QStringList freshTires = { "ЗП_МАРКА_ШИНЫ=", "ЗП_ШИРИНА_ШИНЫ=", "ЗП_ВЫСОТА_ШИНЫ=",
    "ЗП_ДИАМЕТР_ШИНЫ=", "ЗП_КОЛИЧЕСТВО_ШИН=", "ЗП_МИН_ВЫСОТА_ПРОТЕКТОРА=",
    "ЗП_ВЫСОТА_ПРОТЕКТОРА_НОВ_ШИНЫ=", "ЗП_ФАКТ_ВЫСОТА_ПРОТЕКТОРА=",
    "ЗП_СЧИТАТЬ_ЭКСП_ШИНЫ_С_ДАТЫ=Нет", "ЗП_НАИМ_НОВ_АНАЛОГА_ШИНЫ=",
    "ЗП_СТОИМОСТЬ_НОВ_АНАЛОГА_ШИНЫ=", "ЗП_ИСТОЧНИК_НОВ_АНАЛОГА_ШИНЫ=" };

const QStringList freshBattery = { "ЗП_МАРКА_АКБ=", "ЗП_НАИМ_НОВ_АКБ=", "ЗП_СТОИМОСТЬ_НОВ_АКБ=",
    "ЗП_ИСТОЧНИК_НОВ_АКБ=", "ЗП_СЧИТАТЬ_ЭКСП_АКБ_С_ДАТЫ=Нет" };

} // namespace

// Needed for QList<Line> to be a QTest data column.
Q_DECLARE_METATYPE(QList<Line>)

class TestEvaluationExpendix : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void equipmentLines_data();
    void equipmentLines();
    void equipmentSums();
    void lineTags_data();
    void lineTags();
    void value_data();
    void value();
    void endToEnd();
    void missingInputs();
    void approachInterface();
    void savedSection_data();
    void savedSection();

private:
    // Holds the saved evaluation files; removed with the test object.
    QTemporaryDir dir;
};

void TestEvaluationExpendix::initTestCase()
{
    CatalogFixture::fresh();
    QVERIFY(loadVehicleCatalog());
    QVERIFY(importMarketCost(CostApproachFixture::marketCostXml()));
    QVERIFY(importChilton(CostApproachFixture::chiltonXml()));
    QVERIFY(dir.isValid());
}

void TestEvaluationExpendix::equipmentLines_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QList<Line>>("lines");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QList<int>>("missing");

    // Short names so the rows line up.
    const int add = APPEND;
    const int del = REMOVE;
    const int mov = REPLACE;
    // 1000 × (1 − 0.30) + 200 = 900. Work is not worn on an added line.
    QTest::newRow("added, worn 30") << add << QList<Line> { { "1000", "200", "30", false, "" } }
                                    << "900" << QList<int>();
    QTest::newRow("added, wear 0") << add << QList<Line> { { "1000", "200", "0", false, "" } }
                                   << "1200" << QList<int>();
    QTest::newRow("added, no wear") << add << QList<Line> { { "1000", "200", "", false, "" } }
                                    << "1200" << QList<int>();
    // Each empty input is recorded once, even across two lines.
    QTest::newRow("added, no cost or work")
        << add << QList<Line> { { "", "", "", false, "" }, { "", "1", "", false, "" } } << ""
        << QList<int> { Informer::EQ_COST, Informer::EQ_WORK };
    // The vehicle's wear of the example, 50.33807 per cent.
    QTest::newRow("removed, worn like the vehicle")
        << del << QList<Line> { { "1000", "100", "", true, "" } } << "597" << QList<int>();
    // An unmarked removed line counts at cost plus work, 1100, with no wear.
    QTest::newRow("removed, unmarked") << del << QList<Line> { { "1000", "100", "", false, "" } }
                                       << "1100" << QList<int>();
    // (1000 + 100) × 0.9 − 500 = 490. Here the new part's wear also reduces its work.
    QTest::newRow("re-equipment, unmarked")
        << mov << QList<Line> { { "1000", "100", "10", false, "500" } } << "490" << QList<int>();
    // 990 − 500 × (1 − 0.50338) ≈ 742, the replaced part worn like the vehicle.
    QTest::newRow("re-equipment, replaced part worn")
        << mov << QList<Line> { { "1000", "100", "10", true, "500" } } << "742" << QList<int>();
    // The first line is 100 × 0.5 − 500 = −450 and the second is 1000, so the sum is 550. A
    // negative line is added as it is.
    QTest::newRow("re-equipment, negative line")
        << mov << QList<Line> { { "100", "0", "50", false, "500" }, { "1000", "0", "0", false, "0" } }
        << "550" << QList<int>();
    // A marked re-equipment line needs the new part's own wear.
    QTest::newRow("re-equipment, no new part's wear")
        << mov << QList<Line> { { "1000", "100", "", true, "500" } } << ""
        << QList<int> { Informer::MOVEQ_DEPRECATION };
    // Each of cost, work and replaced cost is recorded.
    QTest::newRow("re-equipment, nothing entered")
        << mov << QList<Line> { { "", "", "", false, "" } } << ""
        << QList<int> { Informer::MOVEQ_COST, Informer::MOVEQ_WORK, Informer::MOVEQ_REPLACE };
    // The wear makes the amount overflow, so the line is recorded as not computable.
    QTest::newRow("added, wear beyond any amount")
        << add << QList<Line> { { "1000", "200", "-1e300", false, "" } } << ""
        << QList<int> { Informer::EQ_DEPRECATION };
    // The third line's missing work is not recorded, so the sum stops at the second line.
    QTest::newRow("sum stops at the first failing line")
        << add
        << QList<Line> { { "10", "1", "", false, "" }, { "", "1", "", false, "" },
               { "1", "", "", false, "" } }
        << "" << QList<int> { Informer::EQ_COST };
}

void TestEvaluationExpendix::equipmentLines()
{
    QFETCH(int, role);
    QFETCH(QList<Line>, lines);
    QFETCH(QString, sum);
    QFETCH(QList<int>, missing);

    Evaluation e;
    e.fillExample();
    Equipment& equipment = e.tv.getEquipment();
    // Picks the table that matches the getter called below.
    EquipmentTable& table = role == APPEND ? equipment.getAppended()
        : role == REMOVE                   ? equipment.getRemoved()
                                           : equipment.getReplaced();
    addLines(table, lines);
    Money result;
    Informer::info_t parent;
    // Each getter records under its own parent code, which takeRecorded then drains.
    if (role == APPEND) {
        e.cost.getAddEquipmentCost(result);
        parent = Informer::ADDEQ;
    } else if (role == REMOVE) {
        e.cost.getDelEquipmentCost(result);
        parent = Informer::DELEQ;
    } else {
        e.cost.getMovEquipmentCost(result);
        parent = Informer::MOVEQ;
    }
    QCOMPARE(text(result), sum);
    QCOMPARE(takeRecorded(parent), missing);
}

// The removed table needs the vehicle's wear for a worn line; an unmarked
// one counts at full cost plus work.
void TestEvaluationExpendix::equipmentSums()
{
    Evaluation e;
    e.fillExample();
    // Without a valuation date the vehicle has no wear, so the marked removed line cannot be
    // valued.
    e.set("ДАТА_ОЦЕНКИ", "");
    addLines(e.tv.getEquipment().getRemoved(), { { "1000", "100", "", true, "" } });
    Money sum;
    QCOMPARE(text(e.cost.getDelEquipmentCost(sum)), QString());
    QCOMPARE(takeRecorded(Informer::DELEQ), QList<int>({ Informer::EQ_DEPRECATION }));
    e.cost.getCost(sum);
    QVERIFY(sum.isNull());
    // The total records each failing part in turn. Obsolescence is answered in the example, so it
    // is absent.
    QCOMPARE(takeRecorded(Informer::COST_APPROACH),
        QList<int>({ Informer::DELEQ, Informer::COST_APPROACH_MARKET, Informer::COST_APPROACH_TIRE,
            Informer::COST_APPROACH_BATTERY }));
    // Unmarking the line removes its need for the vehicle's wear.
    e.tv.getEquipment().getRemoved().setIsDeprecated(0, false);
    QCOMPARE(text(e.cost.getDelEquipmentCost(sum)), QStringLiteral("1100"));

    // All tables empty: only the corrections, obsolescence and repair.
    Evaluation empty;
    empty.fillExample();
    Money repair;
    // let(3000L, 40) is the amount 3000.40, as the repair tag in endToEnd shows.
    repair.let(3000L, 40);
    empty.tv.getEquipment().setRepairCost(repair);
    QCOMPARE(text(empty.cost.getAddEquipmentCost(sum)), QStringLiteral("0"));
    QCOMPARE(text(empty.cost.getMovEquipmentCost(sum)), QStringLiteral("0"));
    // (496619 - 841 - 987) × 1 - 3000.40
    QCOMPARE(text(empty.cost.getCost(sum)), QStringLiteral("491791"));
}

void TestEvaluationExpendix::lineTags_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("missing");

    QTest::newRow("added line 2") << "ЗП_ДОУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_2" << "700" << QList<int>();
    QTest::newRow("added line 0, leading zero")
        << "ЗП_ДОУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_00" << "1200" << QList<int>();
    // A line past the end is recorded as if cost and work were empty.
    QTest::newRow("line beyond the table") << "ЗП_ДОУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_3" << ""
                                           << QList<int> { Informer::EQ_COST, Informer::EQ_WORK };
    // No integer holds the number: no line answers, line 0 least of all.
    QTest::newRow("number beyond int") << "ЗП_ДОУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_4294967296" << ""
                                       << QList<int>();
    // 1000 × (1 − 0.50338) + 100 ≈ 597.
    QTest::newRow("removed line 0") << "ЗП_РАЗУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_0" << "597" << QList<int>();
    QTest::newRow("re-equipment line 0") << "ЗП_ПЕРЕУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_0" << "742"
                                         << QList<int>();
    // 1200 + 500 × 0.7 + 700 = 2250.
    QTest::newRow("sum of added") << "ЗП_СТОИМ_ДОП_ОБОР" << "2250" << QList<int>();
    QTest::newRow("repair") << "ЗП_СТОИМ_ВОССТ_РЕМ" << "0" << QList<int>();
    // A tag with no number gets the placeholder, not an empty answer.
    QTest::newRow("no number") << "ЗП_ДОУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_" << "<not answered>"
                               << QList<int>();
    QTest::newRow("lower case") << "зп_доукомплектация_стоимость_1" << "350" << QList<int>();
}

void TestEvaluationExpendix::lineTags()
{
    QFETCH(QString, tag);
    QFETCH(QString, value);
    QFETCH(QList<int>, missing);

    Evaluation e;
    e.fillExample();
    addLines(e.tv.getEquipment().getAppended(),
        { { "1000", "200", "", false, "" }, { "500", "0", "30", false, "" },
            { "700", "0", "", false, "" } });
    addLines(e.tv.getEquipment().getRemoved(), { { "1000", "100", "", true, "" } });
    addLines(e.tv.getEquipment().getReplaced(), { { "1000", "100", "10", true, "500" } });
    // Drains anything already recorded under ADDEQ, so the comparison below sees only what this
    // one tag produced.
    takeRecorded(Informer::ADDEQ);
    QCOMPARE(e.tag(tag), value);
    QCOMPARE(takeRecorded(Informer::ADDEQ), missing);
}

void TestEvaluationExpendix::value_data()
{
    QTest::addColumn<bool>("offProduction");
    QTest::addColumn<QString>("value");

    // Market 600.00, tire -20.00, battery 15.00, removed 100.00,
    // re-equipment 50.00, added 20.00, repair 30.00:
    // (600 - 20 + 15 - 100 + 50) x 0.9 = 490.50, + 20 - 30 = 480.50.
    QTest::newRow("obsolescence 10") << true << "481";
    // With no obsolescence: 545 + 20 − 30 = 535.
    QTest::newRow("obsolescence 0") << false << "535";
}

// Every part brought to a round amount by real inputs: a full cost of 1200
// worn by exactly half, tires 20 % more worn than the vehicle, a new
// battery, and one line in each equipment table.
void TestEvaluationExpendix::value()
{
    QFETCH(bool, offProduction);
    QFETCH(QString, value);

    Evaluation e;
    e.fillExample();
    e.set("ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ", "1200");
    e.set("ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ", "Да");
    e.set("ЗП_ПРОБЕГ", "0");
    // Makes 0.1 × K_ДОР × 1826 / 365.25 equal ln 2 with mileage 0, so the wear is exactly one half
    // and 1200 becomes 600. 'g' with 17 digits keeps the double exact.
    e.set("ЗП_К_ДОР", QString::number(std::log(2.0) / (0.1 * (1826 / 365.25)), 'g', 17));
    e.set("ЗП_ДАТА_ИЗГ_ШИН", "01.01.2014");
    // (8 − 3.68) / 6.4 = 67.5 %, plus 2.5 for an age under two years, gives 70 %. That is 20
    // points above the vehicle, so 100 × (50 − 70) / 100 = −20.
    e.set("ЗП_ФАКТ_ВЫСОТА_ПРОТЕКТОРА", "3.68");
    e.set("ЗП_СТОИМОСТЬ_НОВ_АНАЛОГА_ШИНЫ", "100");
    e.set("ЗП_КОЛИЧЕСТВО_ШИН", "1");
    // A battery made on the agreement date has wear 0, so 30 × (50 − 0) / 100 = 15.
    e.set("ЗП_ДАТА_ИЗГ_АКБ", "01.01.2015");
    e.set("ЗП_СТОИМОСТЬ_НОВ_АКБ", "30");
    e.set("ЗП_СНЯТО_С_ПРОИЗВОДСТВА", offProduction ? "Да" : "Нет");
    // 5 years at 2 per year gives the 10 % obsolescence when the flag is Да. The example's price
    // list and single owner add nothing more.
    e.set("ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ", "5");
    Equipment& equipment = e.tv.getEquipment();
    addLines(equipment.getRemoved(), { { "100", "0", "", false, "" } });
    addLines(equipment.getReplaced(), { { "50", "0", "0", false, "0" } });
    addLines(equipment.getAppended(), { { "20", "0", "", false, "" } });
    Money repair = money("30");
    equipment.setRepairCost(repair);

    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_С_УЧЕТОМ_ИЗНОСА"), QStringLiteral("600"));
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_ЗАМЕНЫ_ШИН"), QStringLiteral("-20"));
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_ЗАМЕНЫ_АКБ"), QStringLiteral("15"));
    QCOMPARE(e.tag("ЗП_СТОИМ_ЗАВ_ОБОР"), QStringLiteral("100"));
    QCOMPARE(e.tag("ЗП_СТОИМ_ПЕРЕОБОР"), QStringLiteral("50"));
    QCOMPARE(e.tag("ЗП_СТОИМ_ДОП_ОБОР"), QStringLiteral("20"));
    QCOMPARE(e.tag("ЗП_СТОИМ_ВОССТ_РЕМ"), QStringLiteral("30"));
    QCOMPARE(e.tag("ЗП_ИЗНОС_ВНЕШНИЙ"), QString(offProduction ? "10" : "0"));
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_ТС_ЗАТРАТНЫМ_ПОДХОДОМ"), value);
    // Every input is present, so nothing is recorded anywhere under the cost approach.
    QCOMPARE(takeRecorded(Informer::COST_APPROACH), QList<int>());
}

// The worked example with equipment, through the evaluation's report tags,
// as report generation asks for them.
void TestEvaluationExpendix::endToEnd()
{
    Evaluation e;
    e.fillExample();
    Equipment& equipment = e.tv.getEquipment();
    addLines(equipment.getAppended(), { { "1000", "200", "", false, "" } });
    addLines(equipment.getRemoved(), { { "1000", "100", "", true, "" } });
    addLines(equipment.getReplaced(), { { "1000", "100", "10", true, "500" } });
    Money repair;
    repair.let(3000L, 40);
    equipment.setRepairCost(repair);

    // Fractional tags use the locale's decimal point, while money tags always use a plain point.
    const QString point = QLocale().decimalPoint();
    QCOMPARE(e.tag("ЗП_ФИЗ_ИЗНОС"), "50" + point + "3");
    QCOMPARE(e.tag("ЗП_ЭКСПОНЕНТА"), "2" + point + "72");
    QCOMPARE(e.tag("ЗП_ИЗНОС_АКБ"), "75" + point + "02");
    QCOMPARE(e.tag("ЗП_ОМЕГА"), "0" + point + "6999");
    // The new analog's full cost in the example, from which the 496619 is derived.
    QCOMPARE(e.tag("ЗП_КОНЕЧНАЯ_СТОИМОСТЬ_НОВОГО_АНАЛОГА"), QStringLiteral("1000000"));
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_С_УЧЕТОМ_ИЗНОСА"), QStringLiteral("496619"));
    QCOMPARE(e.tag("ЗП_РАЗУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_0"), QStringLiteral("597"));
    QCOMPARE(e.tag("ЗП_ПЕРЕУКОМПЛЕКТАЦИЯ_СТОИМОСТЬ_0"), QStringLiteral("742"));
    QCOMPARE(e.tag("ЗП_СТОИМ_ВОССТ_РЕМ"), QStringLiteral("3000.40"));
    // (496619 - 841 - 987 - 597 + 742) x 1 + 1200 - 3000.40 = 493135.60
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_ТС_ЗАТРАТНЫМ_ПОДХОДОМ"), QStringLiteral("493136"));
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_ТС_ЗАТРАТНЫМ_ПОДХОДОМ", ROUND1000), QStringLiteral("495000"));
    // The lower-case tag gives the same value.
    QCOMPARE(e.tag("зп_стоимость_тс_затратным_подходом"), QStringLiteral("493136"));
    Money cost;
    QCOMPARE(text(e.cost.getCost(cost)), QStringLiteral("493136"));
    QCOMPARE(takeRecorded(Informer::COST_APPROACH), QList<int>());
    QCOMPARE(text(e.tv.getAnalogFullCost(cost)), QStringLiteral("1000000"));
}

// Who records what when nothing is entered, and that completing the inputs
// clears it all.
void TestEvaluationExpendix::missingInputs()
{
    // An empty evaluation: nothing is entered.
    Evaluation e;
    Money cost;
    QVERIFY(e.cost.getCost(cost).isNull());
    QCOMPARE(e.tag("ЗП_СТОИМОСТЬ_ТС_ЗАТРАТНЫМ_ПОДХОДОМ"), QString());
    // Each parent code with the child codes it must record, in order. The three equipment parents
    // record nothing, because empty tables sum to 0.
    const QMap<int, QList<int>> expected {
        { Informer::COST_APPROACH,
            { Informer::COST_APPROACH_MARKET, Informer::COST_APPROACH_TIRE,
                Informer::COST_APPROACH_BATTERY, Informer::COST_APPROACH_OBSOLESCENCE } },
        { Informer::COST_APPROACH_MARKET,
            { Informer::FULL_COST, Informer::COST_APPROACH_MARKET_DET } },
        { Informer::FULL_COST, { Informer::FULL_COST_METHOD } },
        { Informer::COST_APPROACH_TIRE,
            { Informer::COST_APPROACH_ANALOG, Informer::COST_APPROACH_MARKET_DET,
                Informer::COST_APPROACH_TIRE_COUNT, Informer::COST_APPROACH_TIRE_DEPRECATION } },
        { Informer::COST_APPROACH_TIRE_DEPRECATION_MAX, { Informer::COST_APPROACH_TIRE_AGE } },
        { Informer::COST_APPROACH_BATTERY,
            { Informer::COST_APPROACH_BATTERY_DEPRECATION, Informer::COST_APPROACH_BATTERY_DET,
                Informer::COST_APPROACH_BATTERY_ANALOG } },
        { Informer::COST_APPROACH_OBSOLESCENCE, { Informer::COST_APPROACH_OBS_OWNER } },
        { Informer::ADDEQ, {} }, { Informer::DELEQ, {} }, { Informer::MOVEQ, {} },
    };
    QPixmap mark;
    QVERIFY(!Informer::getInstance()->getIcon(Informer::COST_APPROACH, mark).isNull());
    // Drains every list, so the check after filling the example starts clean.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(takeRecorded(static_cast<Informer::info_t>(it.key())), it.value());

    // A second lookup before filling, so stale records would surface below if filling did not
    // clear them.
    e.cost.getCost(cost);
    e.fillExample();
    // 496619 − 841 − 987 = 494791, with no equipment or repair.
    QCOMPARE(text(e.cost.getCost(cost)), QStringLiteral("494791"));
    // Every list is empty once the inputs are complete.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(takeRecorded(static_cast<Informer::info_t>(it.key())), QList<int>());
}

void TestEvaluationExpendix::approachInterface()
{
    Evaluation e;
    QString name;
    QCOMPARE(e.cost.getName(name), QStringLiteral("Затратный подход"));
    QCOMPARE(e.cost.getTagName(name), QStringLiteral("ЗП"));
    // The cost approach draws no graph. getGraph refuses index 0 and leaves the pixmap's size
    // unchanged.
    QCOMPARE(e.cost.countGraph(), 0);
    QPixmap picture(3, 3);
    QVERIFY(!e.cost.getGraph(0, picture));
    QCOMPARE(picture.size(), QSize(3, 3));
    // The evaluation hands out this very object for EXPENDIX, not a copy.
    QVERIFY(&e.tv.getApproach(EXPENDIX) == &e.cost);

    // Clearing the evaluation clears the chosen method.
    e.cost.getFullCost().setMethod(FullCost::INDEX);
    // Clearing the evaluation resets the chosen method and leaves it unmodified.
    e.tv.clear();
    QCOMPARE(int(e.cost.getFullCost().getMethod()), int(FullCost::NONE_METHOD));
    QVERIFY(!e.cost.getFullCost().isModified());
    // An unknown tag gets the placeholder answer.
    QCOMPARE(e.tag("НЕТ_ТАКОГО_ТЕГА"), QStringLiteral("<not answered>"));
}

void TestEvaluationExpendix::savedSection_data()
{
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QStringList>("lines");

    // The market lines of an evaluation with no vehicle: no entry name, no source, default
    // coefficients.
    const QStringList freshMarket = QStringList { "ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС=", "ЗП_ИСТОЧНИК_КОЭФ=" }
        + marketDefaults + QStringList { "ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ=Нет" };
    // With no method chosen the spares answer is saved as Нет, unlike under the price list.
    const QStringList freshObsolescence = { QString::fromUtf8("ЗП_ЗАП_ЧАCТИ_ВЫПУСКАЮТСЯ=Нет"),
        "ЗП_МАШИНА_ПОПАДАЛА_В_ДТП=Нет", "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ=",
        "ЗП_СНЯТО_С_ПРОИЗВОДСТВА=Нет" };

    // Even a fresh evaluation writes ЗП_ИСП_МЕТОД, empty, ahead of every part.
    QTest::newRow("fresh evaluation")
        << Tags() << QStringList { "ЗП_ИСП_МЕТОД=" } + freshMarket + freshTires + freshBattery
            + freshObsolescence;
    // The index method's own lines come before ЗП_ИСП_МЕТОД, in a fixed order.
    QTest::newRow("index")
        << Tags { { "ЗП_ИСП_МЕТОД", "РОССТАТ" }, { "ЗП_Р_БАЗИСНЫЙ_ИНДЕКС", "1.5" },
               { "ЗП_Р_СТОИМОСТЬ_АНАЛОГА", "1000" } }
        << QStringList { "ЗП_Р_ИСТОЧНИК=", "ЗП_Р_БАЗИСНЫЙ_ИНДЕКС=1.5", "ЗП_Р_ДАТА=",
               "ЗП_Р_СТОИМОСТЬ_АНАЛОГА=1000", "ЗП_ИСП_МЕТОД=РОССТАТ" }
            + freshMarket + freshTires + freshBattery + freshObsolescence;
    // The source holds one backslash, and the saved line doubles it.
    QTest::newRow("sale")
        << Tags { { "ЗП_ИСП_МЕТОД", "СООТНОШЕНИЕ_СТОИМОСТИ" },
               { "ЗП_ПР_СТОИМ_АНАЛОГА_НА_ДАТУ_ПР", "05.03.2015" },
               { "ЗП_ПР_ИСТОЧНИК", "Архив\\цены" } }
        << QStringList { "ЗП_ПР_ИМЯ_АНАЛОГА=", "ЗП_ПР_СТОИМ_АНАЛ_НА_ДАТУ_ПР=",
               "ЗП_ПР_ТЕК_СТОИМ_АНАЛ=", "ЗП_ПР_СТОИМ_ТС_НА_ДАТУ_ПР=",
               "ЗП_ПР_СТОИМ_АНАЛОГА_НА_ДАТУ_ПР=05.03.2015", "ЗП_ПР_ИСТОЧНИК=Архив\\\\цены",
               "ЗП_ПР_ИСТОЧНИК_АНАЛОГА=", "ЗП_ИСП_МЕТОД=СООТНОШЕНИЕ_СТОИМОСТИ" }
            + freshMarket + freshTires + freshBattery + freshObsolescence;
    QTest::newRow("chilton")
        << Tags { { "ЗП_ИСП_МЕТОД", "ЧИЛТОНА" }, { "ЗП_Ч_ТИП_ТС", "Автобус" },
               { "ЗП_Ч_ФУНК_ХАР_ТС", "45" } }
        << QStringList { "ЗП_Ч_ТИП_ТС=Автобус", "ЗП_Ч_ИМЯ_АНАЛОГА=", "ЗП_Ч_СТОИМ_АНАЛОГА=",
               "ЗП_Ч_ФУНК_ХАР_АНАЛОГА=", "ЗП_Ч_ФУНК_ХАР_ТС=45", "ЗП_ИСП_МЕТОД=ЧИЛТОНА" }
            + freshMarket + freshTires + freshBattery + freshObsolescence;
    // "example" fills the worked example first. This makes the conditional lines appear: the
    // price-list lines, ЗП_ПРОБЕГ, both component dates, and the years off production.
    QTest::newRow("price list, every conditional line on")
        << Tags { { "example", "" }, { "ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ", "Да" }, { "ЗП_ПРОБЕГ", "90000" },
               { "ЗП_К_ПЕР", "1.1" }, { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА", "Да" },
               { "ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ", "3" } }
        << QStringList { "ЗП_НАИМЕНОВАНИЕ_ПО_ПРАЙСУ=", "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ=1000000",
               "ЗП_ИСТОЧНИК_ПРАЙСА=", "ЗП_ИСП_МЕТОД=ПРАЙС-ЛИСТ", "ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС=Веста",
               "ЗП_ИСТОЧНИК_КОЭФ=Справочник моделей", "ЗП_К_ДОР=1", "ЗП_К_КЛ=1", "ЗП_К_ПЕР=1.1",
               "ЗП_К_ОУИ=1", "ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ=Да", "ЗП_ПРОБЕГ=90000", "ЗП_МАРКА_ШИНЫ=",
               "ЗП_ШИРИНА_ШИНЫ=", "ЗП_ВЫСОТА_ШИНЫ=", "ЗП_ДИАМЕТР_ШИНЫ=", "ЗП_КОЛИЧЕСТВО_ШИН=4",
               "ЗП_МИН_ВЫСОТА_ПРОТЕКТОРА=1.6", "ЗП_ВЫСОТА_ПРОТЕКТОРА_НОВ_ШИНЫ=8",
               "ЗП_ФАКТ_ВЫСОТА_ПРОТЕКТОРА=5", "ЗП_СЧИТАТЬ_ЭКСП_ШИНЫ_С_ДАТЫ=Да",
               "ЗП_ДАТА_ИЗГ_ШИН=01.01.2012", "ЗП_НАИМ_НОВ_АНАЛОГА_ШИНЫ=",
               "ЗП_СТОИМОСТЬ_НОВ_АНАЛОГА_ШИНЫ=5000", "ЗП_ИСТОЧНИК_НОВ_АНАЛОГА_ШИНЫ=",
               "ЗП_МАРКА_АКБ=", "ЗП_НАИМ_НОВ_АКБ=", "ЗП_СТОИМОСТЬ_НОВ_АКБ=4000",
               "ЗП_ИСТОЧНИК_НОВ_АКБ=", "ЗП_СЧИТАТЬ_ЭКСП_АКБ_С_ДАТЫ=Да",
               "ЗП_ДАТА_ИЗГ_АКБ=01.01.2012", QString::fromUtf8("ЗП_ЗАП_ЧАCТИ_ВЫПУСКАЮТСЯ=Да"),
               "ЗП_МАШИНА_ПОПАДАЛА_В_ДТП=Нет", "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ=1",
               "ЗП_СНЯТО_С_ПРОИЗВОДСТВА=Да", "ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ=3" };
}

// The cost section of a real evaluation file, byte for byte, in the same
// form whatever the locale; read back, it gives the same section and value.
void TestEvaluationExpendix::savedSection()
{
    QFETCH(Tags, tags);
    QFETCH(QStringList, lines);

    // Naming the file after the data row keeps each row's file separate within the one directory.
    const QString fileName = dir.filePath(QStringLiteral("%1.kmd").arg(QTest::currentDataTag()));
    QByteArray section;
    QString value;
    {
        Evaluation e;
        if (tags.contains("example"))
            e.fillExample();
        for (auto it = tags.constBegin(); it != tags.constEnd(); ++it)
            if (it.key() != QLatin1String("example"))
                e.set(it.key(), it.value());
        QVERIFY(e.tv.save(fileName));
        section = costSection(tagList(fileName));
        value = e.tag("ЗП_СТОИМОСТЬ_ТС_ЗАТРАТНЫМ_ПОДХОДОМ");
    }
    // The comparison is byte for byte, line order and escaping included.
    QCOMPARE(section, joined(lines));

    Evaluation back;
    // Loading the file must give back the same value as the evaluation that saved it.
    QVERIFY(back.tv.load(fileName));
    QCOMPARE(back.tag("ЗП_СТОИМОСТЬ_ТС_ЗАТРАТНЫМ_ПОДХОДОМ"), value);
    const QString again = dir.filePath(QStringLiteral("again.kmd"));
    QVERIFY(back.tv.save(again));
    // Saving the loaded evaluation again must reproduce the same section exactly.
    QCOMPARE(costSection(tagList(again)), section);
}

// QPixmap needs a GUI application, so this case uses QTEST_MAIN instead of the GUI-less form.
QTEST_MAIN(TestEvaluationExpendix)
#include "tst_evaluationexpendix.moc"
