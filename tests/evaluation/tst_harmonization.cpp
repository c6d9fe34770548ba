/*
 * Tests the reconciliation table, which weights each registered valuation approach by criteria
 * rows and blends their amounts into one reconciled value. Each case builds a fresh tag store, an
 * evaluation object over it and two fake approaches. It registers the approaches it needs, then
 * reads results back through the evaluation object's tag lookup. Default rows and reloaded rows
 * take weights only for approaches registered when they are built, so cases register before first
 * asking for the table. Rows reach the store only as name=value lines, so loading and saving are
 * checked through such lines.
 */
#include "evaluation/criterion.h"
#include "evaluation/evaluationtagstorage.h"
#include "fakeapproach.h"
#include "evaluation/harmonization.h"
#include "base/money.h"
#include "base/real.h"
#include "base/torvaexception.h"
#include "evaluation/torvane.h"

#include <QBuffer>
#include <QLocale>
#include <QtTest>

namespace {

// An empty text leaves the amount as constructed, which the cases use for an approach with no
// value; any other text is parsed in the SIMPLEDIGITAL form, as in 1234.50 or 500000.
Money rubles(const QString& text)
{
    Money m;
    if (!text.isEmpty())
        m.fromString(text, Money::SIMPLEDIGITAL);
    return m;
}

// Rows written as "cost,comparative;..." with "x" for a row without a weight
// for that approach.
void setRows(Harmonization& h, const QString& rows)
{
    // Every row, defaults included, is removed first so the table holds exactly the rows given;
    // deleting index 0 repeatedly empties it whatever the count.
    while (h.countCriterion() > 0)
        h.delCriterion(0);
    // Each row needs both comma-separated fields because the second is read with at(1); "x" skips
    // setWeight, so that approach keeps whatever weight a new criterion starts with.
    for (const QString& row : rows.split(QLatin1Char(';'))) {
        const QStringList w = row.split(QLatin1Char(','));
        // The row is appended at the current end, so the criterion fetched next is always the last
        // index.
        h.addCriterion(h.countCriterion());
        Criterion& c = h.getCriterion(h.countCriterion() - 1);
        if (w.at(0) != QLatin1String("x"))
            c.setWeight(EXPENDIX, w.at(0).toInt());
        if (w.at(1) != QLatin1String("x"))
            c.setWeight(ANALOGIXARE, w.at(1).toInt());
    }
}

// The value is returned whatever the lookup reports, so a tag that is not found reads as an empty
// string; names come as UTF-8 bytes for the Cyrillic literals.
QString tag(const Torvane& tv, const char* name, tagflag_t flags = NONE)
{
    QString value;
    tv.getTag(QString::fromUtf8(name), value, flags);
    return value;
}

} // namespace

class TestHarmonization : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultRows();
    void sharesAndValue_data();
    void sharesAndValue();
    void valueFlags_data();
    void valueFlags();
    void rowsSurviveTheTags_data();
    void rowsSurviveTheTags();
    void rowTags();
    void assumptionParagraphs_data();
    void assumptionParagraphs();
    void brokenInvariantsThrow();
    void clearFreesTheHarmonization();

private:
    // Rebuilt in init and freed in cleanup for every test function, so registrations and table
    // edits never carry over; the evaluation object holds the store by reference.
    EvaluationTagStorage* store = nullptr;
    Torvane* tv = nullptr;
    FakeApproach* cost = nullptr;
    FakeApproach* comparative = nullptr;
};

void TestHarmonization::initTestCase()
{
    // Share texts follow the default locale: Russian gives a comma decimal separator, as in 46,7,
    // and no-break spaces between digit groups.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestHarmonization::init()
{
    store = new EvaluationTagStorage;
    tv = new Torvane(*store);
    cost = new FakeApproach(QStringLiteral("ЗП"), QStringLiteral("Затратный подход"));
    comparative = new FakeApproach(QStringLiteral("СП"), QStringLiteral("Сравнительный подход"));
}

void TestHarmonization::cleanup()
{
    // The evaluation object goes first, before the store it was built on and the approaches
    // registered with it by reference.
    delete tv;
    delete store;
    delete cost;
    delete comparative;
}

void TestHarmonization::defaultRows()
{
    tv->registerApproach(EXPENDIX, *cost);
    tv->registerApproach(ANALOGIXARE, *comparative);
    Harmonization& h = tv->getHarmonization();
    // The default weights 6,4;6,4;2,8;3,7;5,5;6,4 add to 28 for the cost approach and 32 for the
    // comparative one.
    QCOMPARE(h.countCriterion(), 6);
    int costSum = 0;
    int comparativeSum = 0;
    for (int i = 0; i < h.countCriterion(); ++i) {
        costSum += h.getCriterion(i).getWeight(EXPENDIX);
        comparativeSum += h.getCriterion(i).getWeight(ANALOGIXARE);
        // An approach that was never registered has -1 in every row, the value the table uses for
        // no weight.
        QCOMPARE(h.getCriterion(i).getWeight(APPROACHINCOME), -1);
    }
    QCOMPARE(costSum, 28);
    QCOMPARE(comparativeSum, 32);
    QString name;
    QCOMPARE(h.getCriterion(0).getName(name), QStringLiteral("Достоверность информации"));
    QString displayed;
    QCOMPARE(h.getApproachName(ANALOGIXARE, displayed), QStringLiteral("Сравнительный подход"));
    QVERIFY(h.getApproachName(APPROACHINCOME, displayed).isEmpty());

    // Defaults are weighted only for the approaches registered when they are made.
    tv->clear();
    // Unregistering after clear and before the next access makes the rebuilt defaults give row 2
    // its cost weight 2 but -1 for the comparative approach.
    tv->unregisterApproach(ANALOGIXARE);
    Harmonization& fresh = tv->getHarmonization();
    QCOMPARE(fresh.countCriterion(), 6);
    QCOMPARE(fresh.getCriterion(2).getWeight(EXPENDIX), 2);
    QCOMPARE(fresh.getCriterion(2).getWeight(ANALOGIXARE), -1);
}

void TestHarmonization::sharesAndValue_data()
{
    // Shares are compared as locale-formatted tag text and the reconciled value as whole rubles;
    // an empty column means the tag yields nothing.
    QTest::addColumn<bool>("withCost");
    QTest::addColumn<bool>("withComparative");
    QTest::addColumn<QString>("costValue");
    QTest::addColumn<QString>("comparativeValue");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("costShare");
    QTest::addColumn<QString>("comparativeShare");
    QTest::addColumn<QString>("reconciled");

    const QString defaults = QStringLiteral("6,4;6,4;2,8;3,7;5,5;6,4");
    // 28 against 32 out of 60: 500000·28/60 + 600000·32/60 = 233333.33 + 320000, shown as 553333,
    // with shares 46,7 and 53,3.
    QTest::newRow("default criteria, both approaches")
        << true << true << "500000" << "600000" << defaults << "46,7" << "53,3" << "553333";
    // A lone approach takes 100 percent and its value rounds to whole rubles: 1234.50 gives 1235
    // and 1234.49 gives 1234.
    QTest::newRow("cost approach alone, half a ruble rounds up")
        << true << false << "1234.50" << "" << defaults << "100" << "0" << "1235";
    QTest::newRow("cost approach alone, below half a ruble rounds down")
        << true << false << "1234.49" << "" << defaults << "100" << "0" << "1234";
    QTest::newRow("comparative approach alone")
        << false << true << "" << "777.77" << defaults << "0" << "100" << "778";
    QTest::newRow("no approach: nothing to reconcile")
        << false << false << "" << "" << defaults << "" << "" << "";
    // A zero total weight yields neither shares nor a value.
    QTest::newRow("all weights zero")
        << true << true << "1000" << "2000" << "0,0;0,0" << "" << "" << "";
    QTest::newRow("weights missing everywhere")
        << true << true << "1000" << "2000" << "x,x;-1,-1" << "" << "" << "";
    // -1 and x both count as zero: cost 0+3 = 3, comparative 5+0 = 5, total 8, so 37,5 and 62,5
    // percent and 800·0.375 + 1600·0.625 = 1300.
    QTest::newRow("missing weights count as zero")
        << true << true << "800" << "1600" << "-1,5;3,x" << "37,5" << "62,5" << "1300";
    // Only -1 means missing: cost -2+4 = 2, comparative 6+2 = 8, total 10, so 20 and 80 percent
    // and 200 + 1600 = 1800.
    QTest::newRow("a negative weight is summed as it is")
        << true << true << "1000" << "2000" << "-2,6;4,2" << "20" << "80" << "1800";
    // A registered approach without a value still gets its share, but no reconciled value is
    // given.
    QTest::newRow("a registered approach without a value")
        << true << true << "1000" << "" << defaults << "46,7" << "53,3" << "";
    // The row 1,9 counts only the cost weight 1, which then takes 100 percent.
    QTest::newRow("weights of an unregistered approach are not counted")
        << true << false << "1000" << "" << "1,9" << "100" << "0" << "1000";
    // Weights take any 32-bit value, in the table as in the file; their sums do not.
    QTest::newRow("weights adding up past the 32-bit range")
        << true << true << "1000" << "2000" << "2000000000,200000000" << "90,9" << "9,1" << "1091";
    // Each approach sums to -4294967296, past 32 bits like the row before, where 2000000000 +
    // 200000000 gives 2000/22 = 90,9 percent; equal totals give 50, 50 and 1500.
    QTest::newRow("the lowest weights in every row")
        << true << true << "1000" << "2000" << "-2147483648,-2147483648;-2147483648,-2147483648" << "50" << "50"
        << "1500";
    // A total of 1 against parts of two thousand million: the shares are as
    // large as the weights make them (the Russian locale groups their digits
    // with no-break spaces), and so is the value while an amount can hold it.
    QTest::newRow("near-cancelling weights")
        << true << true << "1000" << "2000" << "2000000000,-1999999999" << "200\u00a0000\u00a0000\u00a0000"
        << "-199\u00a0999\u00a0999\u00a0900" << "-1999999998000";
    // A total of 1 gives shares of 2000000000·100 and -1999999999·100; with 1000 and 2000 the
    // value is 2000000000000 - 3999999998000 = -1999999998000, while with 50000000 and 60000000
    // the tag stays empty.
    QTest::newRow("near-cancelling weights, a value beyond any amount")
        << true << true << "50000000" << "60000000" << "2000000000,-1999999999" << "200\u00a0000\u00a0000\u00a0000"
        << "-199\u00a0999\u00a0999\u00a0900" << "";
}

void TestHarmonization::sharesAndValue()
{
    QFETCH(bool, withCost);
    QFETCH(bool, withComparative);
    QFETCH(QString, costValue);
    QFETCH(QString, comparativeValue);
    QFETCH(QString, rows);
    QFETCH(QString, costShare);
    QFETCH(QString, comparativeShare);
    QFETCH(QString, reconciled);

    // Values are set before registration; an empty text leaves that approach without a value.
    cost->cost = rubles(costValue);
    comparative->cost = rubles(comparativeValue);
    if (withCost)
        tv->registerApproach(EXPENDIX, *cost);
    if (withComparative)
        tv->registerApproach(ANALOGIXARE, *comparative);
    // The table is first built here, after registration, so its defaults are weighted for the
    // registered approaches before setRows replaces them.
    setRows(tv->getHarmonization(), rows);

    QCOMPARE(tag(*tv, "ВЕС_ЗАТРАТНОГО_ПОДХОДА"), costShare);
    // Tag names match regardless of letter case.
    QCOMPARE(tag(*tv, "вес_сравнительного_подхода"), comparativeShare);
    QCOMPARE(tag(*tv, "СОГЛАСОВАННАЯ_СТОИМОСТЬ"), reconciled);

    Money value;
    // getCost gives a null amount exactly when the tag text is empty.
    QCOMPARE(tv->getHarmonization().getCost(value).isNull(), reconciled.isEmpty());
    // The shares are not rounded, only their text is.
    Real share;
    // For the default rows the stored share stays 2800/60 = 46.666…; only its text is cut to 46,7.
    if (costShare == QLatin1String("46,7"))
        QVERIFY(qAbs(tv->getHarmonization().getApproachWeight(EXPENDIX, share).getVal() - 2800.0 / 60) < 1e-9);
}

void TestHarmonization::valueFlags_data()
{
    QTest::addColumn<qlonglong>("flags");
    QTest::addColumn<QString>("expected");

    // Default rows with 500000 and 600000, reconciled to 553333 as in the shares table.
    QTest::newRow("no flag") << qlonglong(NONE) << "553333";
    // Both step flags turn 553333 into 555000, so here the step flag chosen does not change the
    // result.
    QTest::newRow("report rounding") << qlonglong(ROUND10) << "555000";
    QTest::newRow("report rounding, other step flag") << qlonglong(ROUND1000) << "555000";
    QTest::newRow("in words")
        << qlonglong(SUMM_IN_WORDS) << "Пятьсот пятьдесят три тысячи триста тридцать три рубля";
    // Rounding comes before the words, so the amount spoken is 555000.
    QTest::newRow("rounded, in words")
        << qlonglong(ROUND100 | SUMM_IN_WORDS) << "Пятьсот пятьдесят пять тысяч рублей";
    // PERCENT and REQUIRED leave an amount tag as it is.
    QTest::newRow("percent leaves an amount alone") << qlonglong(PERCENT | REQUIRED) << "553333";
}

void TestHarmonization::valueFlags()
{
    QFETCH(qlonglong, flags);
    QFETCH(QString, expected);
    cost->cost = rubles(QStringLiteral("500000"));
    comparative->cost = rubles(QStringLiteral("600000"));
    tv->registerApproach(EXPENDIX, *cost);
    tv->registerApproach(ANALOGIXARE, *comparative);
    QCOMPARE(tag(*tv, "СОГЛАСОВАННАЯ_СТОИМОСТЬ", flags), expected);
}

void TestHarmonization::rowsSurviveTheTags_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("lastName");

    // Without СТРОКА_0 nothing loads, and the six defaults are not kept either.
    QTest::newRow("no existence line for row 0")
        << QStringList{QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_0=a")} << 0 << QString();
    // Rows are read from 0 upward while each existence line says yes in any letter case; row 2 is
    // missing, so row 3 is never read.
    QTest::newRow("rows 0, 1 and 3: the gap ends the table")
        << QStringList{QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_СТРОКА_0=Да"), QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_0=a"),
                       QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_СТРОКА_1=да"), QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_1=b"),
                       QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_СТРОКА_3=Да"), QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_3=d")}
        << 2 << "b";
    // Нет ends the reading just as a missing line does.
    QTest::newRow("a row marked absent ends the table")
        << QStringList{QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_СТРОКА_0=Нет"), QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_0=a")}
        << 0 << QString();
}

// Rows reach the tags only as file lines and come back from them; the
// store's own tag map is what a loaded file leaves behind.
void TestHarmonization::rowsSurviveTheTags()
{
    QFETCH(QStringList, lines);
    QFETCH(int, rows);
    QFETCH(QString, lastName);
    tv->registerApproach(EXPENDIX, *cost);
    for (const QString& line : lines) {
        // Each line splits at its first '=' into tag name and value, the way a loaded file fills
        // the store.
        const int eq = line.indexOf(QLatin1Char('='));
        store->setTag(line.left(eq), line.mid(eq + 1));
    }
    Harmonization& h = tv->getHarmonization();
    // load rebuilds the rows from the store's tags, replacing whatever the table held.
    h.load();
    QCOMPARE(h.countCriterion(), rows);
    if (rows > 0) {
        QString name;
        QCOMPARE(h.getCriterion(rows - 1).getName(name), lastName);
    }
}

void TestHarmonization::rowTags()
{
    tv->registerApproach(EXPENDIX, *cost);
    tv->registerApproach(ANALOGIXARE, *comparative);
    Harmonization& h = tv->getHarmonization();
    // Row 2 gets an explicit -1 for the cost approach and no setWeight call for the comparative
    // one.
    setRows(h, QStringLiteral("1,2;3,4;-1,x"));
    h.getCriterion(0).setName(QStringLiteral("Первый"));
    h.getCriterion(1).setName(QStringLiteral("Второй"));
    h.getCriterion(2).setName(QStringLiteral("Третий"));
    h.setAssumptions(QStringLiteral("Допущение"));

    // save writes the assumptions, then for each row its existence line, name and weights; the
    // explicit -1 goes out as an empty ЗП value, while the comparative weight left unset writes no
    // line.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(h.save(out));
    // Empty parts are skipped so a trailing newline does not count as a line.
    const QStringList lines = QString::fromUtf8(out.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected{
        QStringLiteral("ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ=Допущение"),
        QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_СТРОКА_0=Да"),
        QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_0=Первый"),
        QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_ЗП_0=1"),
        QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_СП_0=2"),
        QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_СТРОКА_1=Да"),
        QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_1=Второй"),
        QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_ЗП_1=3"),
        QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_СП_1=4"),
        QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_СТРОКА_2=Да"),
        QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_2=Третий"),
        QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_ЗП_2="),
    };
    QCOMPARE(lines, expected);

    QCOMPARE(tag(*tv, "ТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_1"), QStringLiteral("Второй"));
    QCOMPARE(tag(*tv, "таблица_критериев_вес_сп_1"), QStringLiteral("4"));
    // A -1 weight reads back as an empty string, not as a missing tag.
    QCOMPARE(tag(*tv, "ТАБЛИЦА_КРИТЕРИЕВ_ВЕС_ЗП_2"), QString(QLatin1String("")));
    // The existence flag is a file line only; a row beyond the table goes on
    // down the chain to the approaches.
    QString value;
    // getTag returns false for a name the evaluation object does not answer.
    QVERIFY(!tv->getTag(QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_СТРОКА_0"), value, NONE));
    QVERIFY(!tv->getTag(QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_7"), value, NONE));
    // The fake approach records each name it is asked for, showing the lookup reached it.
    QVERIFY(comparative->asked.contains(QStringLiteral("ТАБЛИЦА_КРИТЕРИЕВ_НАИМЕНОВАНИЕ_7")));

    // Weights of an approach that is not registered when the rows are read
    // are ignored.
    for (const QString& line : expected) {
        const int eq = line.indexOf(QLatin1Char('='));
        store->setTag(line.left(eq), line.mid(eq + 1));
    }
    // Unregistering before load drops the СП lines, and the empty ЗП_2 value loads back as -1.
    tv->unregisterApproach(ANALOGIXARE);
    h.load();
    QCOMPARE(h.countCriterion(), 3);
    QCOMPARE(h.getCriterion(1).getWeight(EXPENDIX), 3);
    QCOMPARE(h.getCriterion(1).getWeight(ANALOGIXARE), -1);
    QCOMPARE(h.getCriterion(2).getWeight(EXPENDIX), -1);
}

void TestHarmonization::assumptionParagraphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paragraphs");

    // Paragraphs split at one or more blank lines, including lines of only spaces and tabs; a
    // single line break stays inside a paragraph.
    QTest::newRow("one blank line, then two and a line of blanks")
        << QStringLiteral("Первое\nещё строка\n\nВторое\n\n \t \n\nТретье")
        << QStringList{QStringLiteral("Первое\nещё строка"), QStringLiteral("Второе"), QStringLiteral("Третье")};
    // Blank lines at either end add no paragraph, and each paragraph is trimmed.
    QTest::newRow("blank lines around the whole text")
        << QStringLiteral("\n\n  Одно  \n\n\n") << QStringList{QStringLiteral("Одно")};
    QTest::newRow("no text") << QString() << QStringList();
}

void TestHarmonization::assumptionParagraphs()
{
    QFETCH(QString, text);
    QFETCH(QStringList, paragraphs);
    Harmonization& h = tv->getHarmonization();
    h.setAssumptions(text);
    for (int i = 0; i < paragraphs.size(); ++i)
        QCOMPARE(tag(*tv, QByteArray("ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ_" + QByteArray::number(i)).constData()), paragraphs.at(i));
    QString value = QStringLiteral("было");
    // The index just past the last paragraph is still answered, as true with an empty value,
    // overwriting the old text in value.
    QVERIFY(tv->getTag(QStringLiteral("ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ_%1").arg(paragraphs.size()), value, NONE));
    QVERIFY(value.isEmpty());
    // A negative index also gives an empty paragraph.
    QVERIFY(h.getAssumptionParagraph(value, -1).isEmpty());
}

void TestHarmonization::brokenInvariantsThrow()
{
    Harmonization& h = tv->getHarmonization();
    const int rows = h.countCriterion();
    // Indexes must lie in 0..count-1; one past the end and -1 both throw, and the failed delete
    // leaves the count unchanged.
    QVERIFY_EXCEPTION_THROWN(h.getCriterion(rows), TorvaException);
    QVERIFY_EXCEPTION_THROWN(h.getCriterion(-1), TorvaException);
    QVERIFY_EXCEPTION_THROWN(h.delCriterion(rows), TorvaException);
    QCOMPARE(h.countCriterion(), rows);

    // Straight from the store, before the evaluation object links itself.
    tv->clear();
    // After clear the store's table is new and not yet linked to an evaluation object, so getCost
    // and initCriterion throw.
    Harmonization& unlinked = store->getHarmonization();
    QVERIFY(!unlinked.isTorvane());
    Money value;
    QVERIFY_EXCEPTION_THROWN(unlinked.getCost(value), TorvaException);
    QVERIFY_EXCEPTION_THROWN(unlinked.initCriterion(), TorvaException);
}

void TestHarmonization::clearFreesTheHarmonization()
{
    tv->registerApproach(EXPENDIX, *cost);
    Harmonization& before = tv->getHarmonization();
    // A seventh row goes after the six defaults.
    before.addCriterion(before.countCriterion());
    QCOMPARE(before.countCriterion(), 7);
    // clear discards the table; the next access builds six default rows again, linked to the
    // evaluation object.
    tv->clear();
    QCOMPARE(tv->getHarmonization().countCriterion(), 6);
    QVERIFY(tv->getHarmonization().isTorvane());
}

QTEST_MAIN(TestHarmonization)
#include "tst_harmonization.moc"
