/*
 * Tests the analog table of the comparative approach, each case on a fresh ComparativeFixture
 * whose cost approach answers 1,000,000 rubles for a new analog. The cases cover saving lines as
 * tag text and loading them back from the store up to the first missing line. They also cover
 * answering report tags by line number, the change stamp, and derived values: age, corrected
 * price, minimum and maximum ranges, and the age-ordered sample. For sorting, the padded text keys
 * from the static getters are checked apart from the order the sorts actually produce.
 */
#include "comparativefixture.h"
#include "sample.h"

#include "base/tagutils.h"

#include <QBuffer>
#include <QDateTime>
#include <QThread>
#include <QtTest>

// The analog table: its lines in the tag store and the evaluation file, its
// report tags and change stamp, and what it computes from the lines.
class TestAnalogTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newLineSaved();
    void loadStopsAtFirstGap();
    void extendedModeRoundTrip();
    void reportTags_data();
    void reportTags();
    void removeUnused();
    void changeStamp();

    void age_data();
    void age();
    void correctedPrice();
    void bargainMakesConditionZero();
    void unknownValueHasNoPrice();
    void degenerateRatios_data();
    void degenerateRatios();
    void ranges();
    void sample();

    void sortByYear();
    void sortTextOrder();
    void sortNumbersByValue_data();
    void sortNumbersByValue();
    void keyTexts();

private:
    // Builds a per-line tag name. For example, the word МОДЕЛЬ with i = 3 gives
    // СП_ТАБЛИЦА_АНАЛОГОВ_МОДЕЛЬ_3.
    QString line(const QString& word, int i) const
    {
        return QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_") + word + QLatin1Char('_') + QString::number(i);
    }
    // Tests put a line's index or a letter into its model, so this list of models in table order
    // shows where each line ended up after a load, removal or sort.
    QStringList order(AnalogTable& t) const
    {
        QStringList names;
        QString name;
        for (int i = 0; i < t.lineCount(); ++i)
            names << t.getModel(i, name);
        return names;
    }

    ComparativeFixture* f = nullptr;
};

void TestAnalogTable::init()
{
    // Set before the fixture is built, so number text made through the default locale uses the C
    // format that the expected strings are written in.
    QLocale::setDefault(QLocale::c());
    f = new ComparativeFixture;
    f->cost.analogCost = ComparativeFixture::rubles(1000000);
}

void TestAnalogTable::cleanup()
{
    delete f;
    f = nullptr;
}

// A new line is used, has year -1, and has null power, mileage and price. Saving writes the mode
// line first, then one tag line per field in a fixed order, with an empty value for every unset
// field.
void TestAnalogTable::newLineSaved()
{
    AnalogTable& t = f->table();
    QVERIFY(t.insertLine());
    QVERIFY(t.getIsUsed(0));
    QCOMPARE(t.getYear(0), -1);
    Real r;
    QVERIFY(t.getPower(0, r).isNull());
    QVERIFY(t.getMileage(0, r).isNull());
    Money m;
    QVERIFY(t.getPriceSource(0, m).isNull());

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(t.save(buffer));
    // SkipEmptyParts drops the empty piece after the final newline, so the list holds only tag
    // lines.
    const QStringList lines = QString::fromUtf8(buffer.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected = {
        QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_РАСШИРЕННАЯ=Нет"),
        line(QStringLiteral("СТРОКА"), 0) + QStringLiteral("=Да"),
        line(QStringLiteral("УЧАСТВУЕТ_В_РАСЧЕТАХ"), 0) + QStringLiteral("=Да"),
        line(QStringLiteral("МОДЕЛЬ"), 0) + QLatin1Char('='),
        line(QStringLiteral("МАРКА"), 0) + QLatin1Char('='),
        line(QStringLiteral("КОМПЛЕКТАЦИЯ"), 0) + QLatin1Char('='),
        line(QStringLiteral("ТИП_КУЗОВА"), 0) + QLatin1Char('='),
        line(QStringLiteral("КПП"), 0) + QLatin1Char('='),
        line(QStringLiteral("УСЛОВИЯ"), 0) + QLatin1Char('='),
        line(QStringLiteral("АКТУАЛЬНОСТЬ"), 0) + QLatin1Char('='),
        line(QStringLiteral("СОСТОЯНИЕ"), 0) + QLatin1Char('='),
        line(QStringLiteral("ИСТОЧНИК"), 0) + QLatin1Char('='),
        line(QStringLiteral("МЕСТО"), 0) + QLatin1Char('='),
        line(QStringLiteral("ГОД_ВЫПУСКА"), 0) + QLatin1Char('='),
        line(QStringLiteral("МОЩНОСТЬ"), 0) + QLatin1Char('='),
        line(QStringLiteral("ПРОБЕГ"), 0) + QLatin1Char('='),
        line(QStringLiteral("ЦЕНА"), 0) + QLatin1Char('='),
    };
    QCOMPARE(lines, expected);
}

void TestAnalogTable::loadStopsAtFirstGap()
{
    EvaluationStorage& s = f->store;
    for (int i : {0, 1, 3}) {
        s.setTag(line(QStringLiteral("СТРОКА"), i), true);
        s.setTag(line(QStringLiteral("МОДЕЛЬ"), i), QStringLiteral("M%1").arg(i));
        s.setTag(line(QStringLiteral("УЧАСТВУЕТ_В_РАСЧЕТАХ"), i), true);
    }
    // Line 1 has no used flag and loads as not used; its year is no number.
    s.setTag(line(QStringLiteral("УЧАСТВУЕТ_В_РАСЧЕТАХ"), 1), QString());
    // Text that is not a number leaves the year at -1, the same as a line without a year.
    s.setTag(line(QStringLiteral("ГОД_ВЫПУСКА"), 1), QStringLiteral("две тысячи"));
    s.setTag(line(QStringLiteral("ГОД_ВЫПУСКА"), 0), 2010);
    // The price is written with a comma and is expected to load as 350000.50.
    s.setTag(line(QStringLiteral("ЦЕНА"), 0), QStringLiteral("350000,5"));
    s.setTag(line(QStringLiteral("МОЩНОСТЬ"), 0), QStringLiteral("150.5"));
    // Infinite power and NaN mileage load as null values, not as numbers.
    s.setTag(line(QStringLiteral("МОЩНОСТЬ"), 1), QStringLiteral("inf"));
    s.setTag(line(QStringLiteral("ПРОБЕГ"), 1), QStringLiteral("nan"));

    AnalogTable& t = f->table();
    t.loadFromStorage();
    QCOMPARE(t.lineCount(), 2);
    QCOMPARE(order(t), QStringList({QStringLiteral("M0"), QStringLiteral("M1")}));
    QVERIFY(t.getIsUsed(0));
    QVERIFY(!t.getIsUsed(1));
    QCOMPARE(t.getYear(0), 2010);
    QCOMPARE(t.getYear(1), -1);
    Money m;
    QCOMPARE(t.getPriceSource(0, m), ComparativeFixture::rubles(350000.50));
    Real r;
    QCOMPARE(t.getPower(0, r).getVal(), 150.5);
    QVERIFY(t.getPower(1, r).isNull());
    QVERIFY(t.getMileage(1, r).isNull());
}

// An empty table in extended mode saves only the mode line, with the value Да.
void TestAnalogTable::extendedModeRoundTrip()
{
    AnalogTable& t = f->table();
    QVERIFY(t.isNormalMode());
    t.switchNormalExtended();
    QVERIFY(t.isExtendedMode());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    t.save(buffer);
    QCOMPARE(buffer.data(), QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_РАСШИРЕННАЯ=Да\n").toUtf8());
    f->store.setTag(QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_РАСШИРЕННАЯ"), QStringLiteral("Да"));
    // Switching back to normal first means that only the load can make the mode extended again.
    t.setNormalMode();
    t.loadFromStorage();
    QVERIFY(t.isExtendedMode());
    // Text other than Да, as here, loads as normal mode.
    f->store.setTag(QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_РАСШИРЕННАЯ"), QStringLiteral("может быть"));
    t.loadFromStorage();
    QVERIFY(t.isNormalMode());
}

void TestAnalogTable::reportTags_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<qlonglong>("flags");
    QTest::addColumn<QString>("expected");

    const QString na = QStringLiteral("<not answered>");
    // ROUND1000 leaves a text tag unchanged.
    QTest::newRow("model") << line(QStringLiteral("МОДЕЛЬ"), 0) << qlonglong(ROUND1000) << "Corolla";
    // A line number past the last line is still answered, with empty text, unlike a name without a
    // number.
    QTest::newRow("model beyond the lines") << line(QStringLiteral("МОДЕЛЬ"), 7) << qlonglong(NONE) << "";
    QTest::newRow("model without a number") << QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_МОДЕЛЬ") << qlonglong(NONE) << na;
    // The line marker is saved to the file but is not answered as a report tag.
    QTest::newRow("line marker") << line(QStringLiteral("СТРОКА"), 0) << qlonglong(NONE) << na;
    QTest::newRow("used") << line(QStringLiteral("УЧАСТВУЕТ_В_РАСЧЕТАХ"), 0) << qlonglong(NONE) << "Да";
    QTest::newRow("used beyond the lines") << line(QStringLiteral("УЧАСТВУЕТ_В_РАСЧЕТАХ"), 9) << qlonglong(NONE) << "Нет";
    QTest::newRow("year") << line(QStringLiteral("ГОД_ВЫПУСКА"), 0) << qlonglong(NONE) << "2010";
    QTest::newRow("year missing") << line(QStringLiteral("ГОД_ВЫПУСКА"), 1) << qlonglong(NONE) << "";
    // Mileage is answered as whole units: 120000.6 gives 120001.
    QTest::newRow("mileage") << line(QStringLiteral("ПРОБЕГ"), 0) << qlonglong(NONE) << "120001";
    QTest::newRow("source price") << line(QStringLiteral("ЦЕНА"), 0) << qlonglong(NONE) << "333333.33";
    // With ROUND1000 the answer is not the nearest thousand: 333333.33 is answered as 335000.
    QTest::newRow("source price rounded") << line(QStringLiteral("ЦЕНА"), 0) << qlonglong(ROUND1000) << "335000";
    // With no corrections set, the corrected price is the source price rounded to rubles:
    // 333333.33 gives 333333.
    QTest::newRow("corrected price") << line(QStringLiteral("СКОРРЕКТ_ЦЕНА"), 0) << qlonglong(NONE) << "333333";
    QTest::newRow("corrected price missing") << line(QStringLiteral("СКОРРЕКТ_ЦЕНА"), 1) << qlonglong(NONE) << "";
    QTest::newRow("mode") << QStringLiteral("СП_ТАБЛИЦА_АНАЛОГОВ_РАСШИРЕННАЯ") << qlonglong(NONE) << "Нет";
    // Tag names are matched with their case, so the lower-case form is not answered.
    QTest::newRow("lower case base") << QStringLiteral("сп_таблица_аналогов_модель_0") << qlonglong(NONE) << na;
}

void TestAnalogTable::reportTags()
{
    QFETCH(QString, tag);
    QFETCH(qlonglong, flags);
    QFETCH(QString, expected);
    ComparativeFixture::analog_t a;
    a.year = 2010;
    a.price = 333333.33;
    a.model = QStringLiteral("Corolla");
    a.mileage = 120000.6;
    f->add(a);
    f->add(-1, -1);
    f->refreshTables();
    QString value;
    // Asks the table directly, so the row's flags reach the table's own getTag.
    const bool answered = f->table().getTag(tag, value, static_cast<tagflag_t>(flags));
    QCOMPARE(answered ? value : QStringLiteral("<not answered>"), expected);
}

void TestAnalogTable::removeUnused()
{
    AnalogTable& t = f->table();
    for (bool used : {true, false, false, true}) {
        const int i = f->add(2010, 1, used);
        t.setModel(i, QString::number(i));
    }
    t.removeUnused();
    QCOMPARE(order(t), QStringList({QStringLiteral("0"), QStringLiteral("3")}));

    // The stamp is taken 1 ms ahead and the test then sleeps 2 ms, so every earlier change lies
    // before the stamp and any later one falls at or after it.
    const qint64 after = QDateTime::currentMSecsSinceEpoch() + 1;
    QThread::msleep(2);
    // A removal that finds nothing to remove, and removeLine(2) on a two-line table that returns
    // false, must both leave the table unchanged.
    t.removeUnused();
    QVERIFY(!t.isChanged(after));
    QVERIFY(!t.removeLine(2));
    QVERIFY(!t.isChanged(after));
}

// Inserting an empty line and sorting do not count as changes, but setting a year does.
void TestAnalogTable::changeStamp()
{
    AnalogTable& t = f->table();
    t.insertLine();
    const qint64 after = QDateTime::currentMSecsSinceEpoch() + 1;
    QThread::msleep(2);
    QVERIFY(!t.isChanged(after));
    t.insertLine();
    QVERIFY(!t.isChanged(after));
    t.sortByYear(Qt::DescendingOrder);
    QVERIFY(!t.isChanged(after));
    t.setYear(0, 2001);
    QVERIFY(t.isChanged(after));
}

// Age is the number of days from 1 January of the year of manufacture to the valuation date,
// divided by 365.25. Its text has one decimal, and its key is ten wide with two decimals. For
// example, 2010 to 11 June 2016 is 2353 days, giving 6.442, which shows as "6.4" with the key "
// 6.44".
void TestAnalogTable::age_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("valuation");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("key");

    QTest::newRow("worked example") << 2010 << QDate(2016, 6, 11) << "6.4" << "      6.44";
    // Zero days, a negative span, a missing year and a missing valuation date all give no age and
    // an empty key.
    QTest::newRow("first of January") << 2016 << QDate(2016, 1, 1) << "" << "";
    // One day gives 1 / 365.25 = 0.0027, whose text is "0" and whose key is "      0.00".
    QTest::newRow("one day later") << 2016 << QDate(2016, 1, 2) << "0" << "      0.00";
    QTest::newRow("built after the valuation") << 2017 << QDate(2016, 1, 2) << "" << "";
    QTest::newRow("no year") << -1 << QDate(2016, 1, 2) << "" << "";
    QTest::newRow("no valuation date") << 2010 << QDate() << "" << "";
}

void TestAnalogTable::age()
{
    QFETCH(int, year);
    QFETCH(QDate, valuation);
    QFETCH(QString, age);
    QFETCH(QString, key);
    f->setValuationDate(valuation);
    f->add(year, 100000);
    Real r;
    QString text;
    QCOMPARE(f->table().getAge(0, r).toString(text, false), age);
    QCOMPARE(AnalogTable::ageGetter(f->table(), 0, text), key);
    if (year == 2010 && valuation.isValid())
        QCOMPARE(r.getVal(), 2353 / 365.25);
    if (!r.isNull() && year == 2016)
        QCOMPARE(r.getVal(), 1 / 365.25);
}

// 333,333.33 × 1.045 = 348,333.33 (kopecks rounded first), less 10,000.00,
// then rounded to rubles.
void TestAnalogTable::correctedPrice()
{
    ComparativeFixture::analog_t a;
    a.year = 2010;
    a.price = 333333.33;
    a.model = QStringLiteral("M");
    a.body = QStringLiteral("B");
    a.location = QStringLiteral("L");
    f->add(a);
    f->refreshTables();
    EvaluationAnalogix& x = f->approach;
    // Each correction is set on row 0 of its table; after refreshTables, that row holds the only
    // model, body or location the table has.
    x.getModelCorrectionTable().setCorrection(0, Real(1.1));
    x.getBodyCorrectionTable().setCorrection(0, Real(0.95));
    x.getLocationCorrectionTable().setCost(0, ComparativeFixture::rubles(-10000));
    Real ratio;
    // The ratios multiply to 1.045; the cost correction of -10000 is kept apart and applied after
    // the ratio.
    QCOMPARE(f->table().getCorrection(0, ratio).getVal(), 1.1 * 0.95);
    Money m;
    QCOMPARE(f->table().getCorrectionAdd(0, m), ComparativeFixture::rubles(-10000));
    QCOMPARE(f->table().getPrice(0, m), ComparativeFixture::rubles(338333));
    QString key;
    // The corrected-price key is whole rubles right-aligned to ten characters, while the
    // source-price key keeps the kopecks.
    QCOMPARE(AnalogTable::priceGetter(f->table(), 0, key), QStringLiteral("    338333"));
    QCOMPARE(AnalogTable::pricesrcGetter(f->table(), 0, key), QStringLiteral(" 333333.33"));
}

// A line with the condition торг has no corrected price until the market correction is enabled;
// then its price is the source price, 100000.
void TestAnalogTable::bargainMakesConditionZero()
{
    ComparativeFixture::analog_t a;
    a.price = 100000;
    a.condition = QStringLiteral("торг");
    f->add(a);
    Money m;
    QVERIFY(f->table().getPrice(0, m).isNull());
    f->approach.getMarketCorrection().setEnabled(true);
    QCOMPARE(f->table().getPrice(0, m), ComparativeFixture::rubles(100000));
}

void TestAnalogTable::unknownValueHasNoPrice()
{
    ComparativeFixture::analog_t a;
    a.price = 100000;
    a.model = QStringLiteral("A");
    f->add(a);
    f->refreshTables();
    Money m;
    QCOMPARE(f->table().getPrice(0, m), ComparativeFixture::rubles(100000));
    // The model is changed without calling refreshTables, so the model correction table has no row
    // for B and the price becomes null.
    f->table().setModel(0, QStringLiteral("B"));
    QVERIFY(f->table().getPrice(0, m).isNull());
    // Indexes 5 and -1 are outside the table and also give null values rather than failing.
    QVERIFY(f->table().getPrice(5, m).isNull());
    Real r;
    QVERIFY(f->table().getCorrection(-1, r).isNull());
}

void TestAnalogTable::degenerateRatios_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("beyond an amount") << 1e300;
}

// A typed-in ratio comes from text and may be anything.
void TestAnalogTable::degenerateRatios()
{
    QFETCH(double, ratio);
    ComparativeFixture::analog_t a;
    a.price = 100000;
    a.model = QStringLiteral("A");
    f->add(a);
    f->refreshTables();
    // Infinity, NaN and 1e300 times 100000 rubles all give no corrected price.
    f->approach.getModelCorrectionTable().setCorrection(0, Real(ratio));
    Money m;
    QVERIFY(f->table().getPrice(0, m).isNull());
    // Sorting must cope with the null price from the degenerate ratio; this test only requires the
    // call to return.
    f->table().sortByPrice(Qt::AscendingOrder);
}

// The lines are two used ones (2010 at 300000, 2012 at 400000), one not used (2005 at 100000), and
// one used line with nothing set. A false argument counts used lines only; a true argument counts
// every line.
void TestAnalogTable::ranges()
{
    f->setValuationDate(QDate(2016, 6, 11));
    ComparativeFixture::analog_t a;
    a.year = 2010;
    a.price = 300000;
    a.mileage = 50000;
    f->add(a);
    a.year = 2012;
    a.price = 400000;
    a.mileage = 30000;
    f->add(a);
    a.used = false;
    a.year = 2005;
    a.price = 100000;
    a.mileage = 200000;
    f->add(a);
    f->add(-1, -1);

    AnalogTable& t = f->table();
    Money m;
    Real r;
    QCOMPARE(t.getMinPrice(m, false), ComparativeFixture::rubles(300000));
    QCOMPARE(t.getMinPrice(m, true), ComparativeFixture::rubles(100000));
    QCOMPARE(t.getMaxPrice(m, true), ComparativeFixture::rubles(400000));
    QCOMPARE(t.getMaxMileage(r, false).getVal(), 50000.0);
    QCOMPARE(t.getMaxMileage(r, true).getVal(), 200000.0);
    QCOMPARE(t.getMinMileage(r, true).getVal(), 30000.0);
    // The maximum age among the used lines is that of 2010: 2353 days / 365.25.
    QCOMPARE(t.getMaxAge(r, false).getVal(), QDate(2010, 1, 1).daysTo(QDate(2016, 6, 11)) / 365.25);
    QCOMPARE(t.getMaxAge(r, true).getVal(), QDate(2005, 1, 1).daysTo(QDate(2016, 6, 11)) / 365.25);

    // Used lines without a corrected price: no range, even though a line
    // that does not take part has one.
    t.setPriceSource(0, Money());
    t.setPriceSource(1, Money());
    QVERIFY(t.getMinPrice(m, false).isNull());
    QVERIFY(!t.getMinPrice(m, true).isNull());
}

// Of the six lines, only the three that are used and have both a year and a price enter the
// sample; the line not used, the one without a year and the one without a price stay out.
void TestAnalogTable::sample()
{
    f->setValuationDate(QDate(2016, 6, 11));
    f->add(2010, 300000);
    f->add(2012, 400000);
    f->add(2010, 310000);
    f->add(2011, 350000, false);
    f->add(-1, 100000);
    f->add(2009, -1);
    Sample s;
    f->table().getSample(s);
    QCOMPARE(s.size(), 3);
    QList<Money> prices;
    for (auto it = s.begin(); it != s.end(); ++it)
        prices << it->second;
    // Ascending age; equal ages in table order.
    QCOMPARE(prices, QList<Money>({ComparativeFixture::rubles(400000), ComparativeFixture::rubles(300000), ComparativeFixture::rubles(310000)}));
}

// Years 2010, none, 2008, 2010. Ascending puts the missing year first and keeps A before D;
// repeating the sort changes nothing, and descending still keeps A before D, with the missing year
// last.
void TestAnalogTable::sortByYear()
{
    AnalogTable& t = f->table();
    const QStringList names = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    const int years[] = {2010, -1, 2008, 2010};
    for (int i = 0; i < 4; ++i) {
        f->add(years[i], 1);
        t.setModel(i, names.at(i));
    }
    t.sortByYear(Qt::AscendingOrder);
    QCOMPARE(order(t), QStringList({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("D")}));
    t.sortByYear(Qt::AscendingOrder);
    QCOMPARE(order(t), QStringList({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("D")}));
    t.sortByYear(Qt::DescendingOrder);
    QCOMPARE(order(t), QStringList({QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("B")}));
}

void TestAnalogTable::sortTextOrder()
{
    AnalogTable& t = f->table();
    // The brands mix a null string, a leading space, two cases of one word, and Cyrillic.
    const QStringList brands = {QStringLiteral("Волга"), QStringLiteral("audi"), QStringLiteral("Audi"), QString(), QStringLiteral(" Z")};
    for (const QString& b : brands) {
        t.insertLine();
        t.setBrand(t.lineCount() - 1, b);
        t.setModel(t.lineCount() - 1, b);
    }
    t.sortByBrand(Qt::AscendingOrder);
    // The ascending order matches comparison by character code: the null brand, then the space,
    // then capital A before small a, then Cyrillic. Descending is the exact reverse.
    QCOMPARE(order(t), QStringList({QString(), QStringLiteral(" Z"), QStringLiteral("Audi"), QStringLiteral("audi"), QStringLiteral("Волга")}));
    t.sortByBrand(Qt::DescendingOrder);
    QCOMPARE(order(t), QStringList({QStringLiteral("Волга"), QStringLiteral("audi"), QStringLiteral("Audi"), QStringLiteral(" Z"), QString()}));
}

void TestAnalogTable::sortNumbersByValue_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QStringList>("ascending");
    QTest::addColumn<QStringList>("descending");

    // Lines 0 to 4 hold 1000, 999.99, nothing, 12345678 and 1000 again; the
    // corrected price of 999.99 is 1000.
    QTest::newRow("source price") << "pricesrc" << QStringList({"2", "1", "0", "4", "3"}) << QStringList({"3", "0", "4", "1", "2"});
    QTest::newRow("corrected price") << "price" << QStringList({"2", "0", "1", "4", "3"}) << QStringList({"3", "0", "1", "4", "2"});
    QTest::newRow("power") << "power" << QStringList({"2", "1", "0", "4", "3"}) << QStringList({"3", "0", "4", "1", "2"});
    QTest::newRow("mileage") << "mileage" << QStringList({"2", "1", "0", "4", "3"}) << QStringList({"3", "0", "4", "1", "2"});
}

// The text keys put 999.99 after 1000 and an amount wider than ten
// characters anywhere; the sort compares the numbers, equal ones in table
// order both ways, a missing one where the empty key goes.
void TestAnalogTable::sortNumbersByValue()
{
    QFETCH(QString, column);
    QFETCH(QStringList, ascending);
    QFETCH(QStringList, descending);
    AnalogTable& t = f->table();
    const double values[] = {1000, 999.99, -1, 12345678, 1000};
    for (int i = 0; i < 5; ++i) {
        ComparativeFixture::analog_t a;
        a.price = values[i];
        a.power = values[i];
        a.mileage = values[i];
        f->add(a);
        t.setModel(i, QString::number(i));
    }
    f->refreshTables();
    // Picks the sort method for the row's column, so all four columns share one body.
    void (AnalogTable::*sort)(Qt::SortOrder) = nullptr;
    if (column == QLatin1String("pricesrc"))
        sort = &AnalogTable::sortByPriceSrc;
    else if (column == QLatin1String("price"))
        sort = &AnalogTable::sortByPrice;
    else if (column == QLatin1String("power"))
        sort = &AnalogTable::sortByPower;
    else
        sort = &AnalogTable::sortByMileage;
    (t.*sort)(Qt::AscendingOrder);
    QCOMPARE(order(t), ascending);
    (t.*sort)(Qt::DescendingOrder);
    QCOMPARE(order(t), descending);
}

void TestAnalogTable::keyTexts()
{
    ComparativeFixture::analog_t a;
    a.year = 2010;
    a.power = 150.5;
    a.mileage = 120000.4;
    a.price = 999.99;
    f->add(a);
    f->add(-1, -1);
    f->refreshTables();
    QString key;
    const AnalogTable& t = f->table();
    QCOMPARE(AnalogTable::yearGetter(t, 0, key), QStringLiteral("      2010"));
    // The power key is twenty wide with five decimals, and the mileage key is twenty wide in whole
    // units, so 120000.4 gives 120000.
    QCOMPARE(AnalogTable::powerGetter(t, 0, key), QStringLiteral("           150.50000"));
    QCOMPARE(AnalogTable::mileageGetter(t, 0, key), QStringLiteral("              120000"));
    // The corrected price of 999.99 rounds to 1000, while the source price keeps 999.99.
    QCOMPARE(AnalogTable::priceGetter(t, 0, key), QStringLiteral("      1000"));
    QCOMPARE(AnalogTable::pricesrcGetter(t, 0, key), QStringLiteral("    999.99"));
    // A line without values and a line past the end both give an empty key from every getter,
    // including age.
    for (auto getter : {AnalogTable::yearGetter, AnalogTable::powerGetter, AnalogTable::mileageGetter,
                        AnalogTable::priceGetter, AnalogTable::pricesrcGetter, AnalogTable::ageGetter}) {
        QVERIFY(getter(t, 1, key).isEmpty());
        QVERIFY(getter(t, 9, key).isEmpty());
    }
}

QTEST_MAIN(TestAnalogTable)
#include "tst_analogtable.moc"
