/*
 * Tests the correction tables, which turn the analog table's distinct values into priced rows, and
 * the bargain correction. Each test gets a fresh ComparativeFixture from init(). The fixture's
 * cost approach supplies the new-vehicle cost of 1,200,000 that the ratios are computed from. Rows
 * are built by refreshFromAnalogTable(), saved through save() into a buffer or restored with
 * loadFromStorage() from tags set on the fixture's store. Report tags are then read through the
 * fixture. The default locale is process-wide, so init() resets it to C before each test because
 * some tests change it.
 */
#include "comparativefixture.h"

#include <QBuffer>
#include <QtTest>

#include <limits>

// The nine correction tables and the bargain correction.
class TestCorrectionTables : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refreshKeepsAppendsRemoves();
    void ratio_data();
    void ratio();
    void costTableRows();
    void reportTagsReachActiveRows();
    void saveAndLoad();
    void loadStopsAtFirstGap();
    void powerRowsAcrossLocales();
    void tablePrefixes();

    void bargainDefaultsAndClear();
    void bargainSaveAndLoad_data();
    void bargainSaveAndLoad();
    void bargainReportTags();

private:
    // Joins the row names with commas and appends "(-)" to each inactive row, so a single string
    // shows both the row order and which rows are active.
    QString rowNames(const CorrectionTable& t) const
    {
        QStringList names;
        QString name;
        for (int i = 0; i < t.lineCount(); ++i)
            names << t.getName(i, name) + (t.isActive(i) ? QString() : QStringLiteral("(-)"));
        return names.join(QLatin1Char(','));
    }
    // Returns what save() writes, decoded as UTF-8, so a test can compare the exact tag lines
    // including escapes and their order.
    QString saved(CorrectionTable& t) const
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        t.save(buffer);
        return QString::fromUtf8(buffer.data());
    }

    // Owned here: created in init() and deleted in cleanup(), so no test sees another's analogs,
    // storage or tables.
    ComparativeFixture* f = nullptr;
};

void TestCorrectionTables::init()
{
    QLocale::setDefault(QLocale::c());
    f = new ComparativeFixture;
    // Correction ratios divide this new-vehicle cost by a row's cost, so 1,000,000 on a row gives
    // 1.2.
    f->cost.analogCost = ComparativeFixture::rubles(1200000);
}

void TestCorrectionTables::cleanup()
{
    delete f;
    f = nullptr;
}

void TestCorrectionTables::refreshKeepsAppendsRemoves()
{
    ComparativeFixture::analog_t a;
    // The four bodies give two rows: the case-differing spellings stay separate, the empty body
    // makes no row, and the repeated "Седан" adds nothing.
    for (const QString& body : {QStringLiteral("Седан"), QStringLiteral("седан"), QString(), QStringLiteral("Седан")}) {
        a.body = body;
        f->add(a);
    }
    BodyCorrectionTable& t = f->approach.getBodyCorrectionTable();
    t.refreshFromAnalogTable();
    QCOMPARE(rowNames(t), QStringLiteral("Седан,седан"));
    t.setCost(0, ComparativeFixture::rubles(1000000));
    Real r;
    QCOMPARE(f->table().getCorrection(2, r).getVal(), 1.0);

    // A new value is appended; a value only on unused lines stays inactive
    // with its money; a value no line carries goes with its money.
    f->table().setBody(2, QStringLiteral("Хэтчбек"));
    f->table().setIsUsed(0, false);
    f->table().setIsUsed(3, false);
    f->table().setBody(1, QStringLiteral("Универсал"));
    t.refreshFromAnalogTable();
    QCOMPARE(rowNames(t), QStringLiteral("Седан(-),Универсал,Хэтчбек"));
    Money m;
    // The inactive "Седан" row still holds the 1,000,000 set before the refresh.
    QCOMPARE(t.getCost(0, m), ComparativeFixture::rubles(1000000));

    f->table().setBody(0, QStringLiteral("Хэтчбек"));
    f->table().setBody(3, QStringLiteral("Хэтчбек"));
    t.refreshFromAnalogTable();
    QCOMPARE(rowNames(t), QStringLiteral("Универсал,Хэтчбек"));
    f->table().setBody(0, QStringLiteral("Седан"));
    t.refreshFromAnalogTable();
    // "Седан" comes back as a new row at index 2 with no cost, because the money went when the row
    // was dropped.
    QVERIFY(t.getCost(2, m).isNull());
}

void TestCorrectionTables::ratio_data()
{
    QTest::addColumn<double>("rowCost");
    QTest::addColumn<double>("manual");
    QTest::addColumn<double>("newCost");
    QTest::addColumn<QString>("expected");

    // -1 marks a column as not set; ratio() skips setCost or setCorrection, or clears the new
    // cost, for such a row.
    const double none = -1;
    // 1,200,000 / 1,000,000 = 1.2. With no row cost the ratio is the neutral 1. A manual value
    // wins whether or not a new cost exists. No new cost, a zero row cost or an infinite manual
    // value leave the ratio null, shown as an empty string.
    QTest::newRow("computed") << 1000000.0 << none << 1200000.0 << "1.2";
    QTest::newRow("no row cost") << none << none << 1200000.0 << "1";
    QTest::newRow("manual") << 1000000.0 << 0.95 << 1200000.0 << "0.95";
    QTest::newRow("manual without a new cost") << 1000000.0 << 0.95 << none << "0.95";
    QTest::newRow("no new cost") << 1000000.0 << none << none << "";
    QTest::newRow("row cost zero") << 0.0 << none << 1200000.0 << "";
    QTest::newRow("manual infinite") << 1000000.0 << std::numeric_limits<double>::infinity() << 1200000.0 << "";
}

void TestCorrectionTables::ratio()
{
    QFETCH(double, rowCost);
    QFETCH(double, manual);
    QFETCH(double, newCost);
    QFETCH(QString, expected);
    ComparativeFixture::analog_t a;
    a.model = QStringLiteral("M");
    a.price = 100000;
    f->add(a);
    ModelCorrectionTable& t = f->approach.getModelCorrectionTable();
    t.refreshFromAnalogTable();
    if (rowCost >= 0)
        t.setCost(0, ComparativeFixture::rubles(rowCost));
    if (manual >= 0)
        t.setCorrection(0, Real(manual));
    f->cost.analogCost = newCost >= 0 ? ComparativeFixture::rubles(newCost) : Money();
    Real r;
    QString text;
    // The ratio is read both by row index and by the row's name; the two lookups must agree.
    QCOMPARE(t.getCorrection(0, r).toString(text, false), expected);
    QCOMPARE(t.getCorrection(QStringLiteral("M"), r).toString(text, false), expected);
    QCOMPARE(t.isManualCorrection(0), manual >= 0);
    Money price;
    // The analog line's price is expected to be null exactly when its ratio is null, so a missing
    // ratio blocks the price.
    QCOMPARE(f->table().getPrice(0, price).isNull(), expected.isEmpty());
    // A null Real clears the manual value, so the row goes back to the computed ratio.
    t.setCorrection(0, Real());
    QVERIFY(!t.isManualCorrection(0));
}

void TestCorrectionTables::costTableRows()
{
    ComparativeFixture::analog_t a;
    a.location = QStringLiteral("Москва");
    f->add(a);
    LocationCorrectionTable& t = f->approach.getLocationCorrectionTable();
    t.refreshFromAnalogTable();
    Money m;
    // A row of this table starts with a cost of 0 rather than null.
    QCOMPARE(t.getCost(0, m), ComparativeFixture::rubles(0));
    Real r;
    t.setCorrection(0, Real(2));
    // This table ignores a manual ratio: after setCorrection the correction still reads null.
    QVERIFY(t.getCorrection(0, r).isNull());
    // Out-of-range index 3 gives null. An empty name gives the neutral 0, while a name with no row
    // gives null.
    QVERIFY(t.getCost(3, m).isNull());
    QCOMPARE(t.getCost(QString(), m), ComparativeFixture::rubles(0));
    QVERIFY(t.getCost(QStringLiteral("Тверь"), m).isNull());
    // Only three tags are written, and the cost goes under the _КОРРЕКТИРОВКА_ key; no _ЦЕНА_ line
    // appears for this table.
    QCOMPARE(saved(t), QStringLiteral("СП_ТАБЛ_КОРР_МЕСТО_СТРОКА_0=Да\n"
                                      "СП_ТАБЛ_КОРР_МЕСТО_НАЗВАНИЕ_0=Москва\n"
                                      "СП_ТАБЛ_КОРР_МЕСТО_КОРРЕКТИРОВКА_0=0\n"));
    QString tip;
    QCOMPARE(t.getCostToolTip(tip), QStringLiteral("LocationCostToolTip"));
    // The cost has a tooltip, but the correction column has none.
    QVERIFY(t.getCorrectionToolTip(tip).isEmpty());
}

void TestCorrectionTables::reportTagsReachActiveRows()
{
    ComparativeFixture::analog_t a;
    for (const char* model : {"A", "B", "C"}) {
        a.model = QString::fromLatin1(model);
        // Model "A" goes onto an unused line, so its row is inactive.
        a.used = a.model != QLatin1String("A");
        f->add(a);
    }
    f->refreshTables();
    ModelCorrectionTable& t = f->approach.getModelCorrectionTable();
    // Index 2 is C's row in the table. In the report tags, though, C is number 1, because tag
    // numbers count only active rows.
    t.setCost(2, ComparativeFixture::rubles(600000));
    QCOMPARE(f->tag(QStringLiteral("СП_ТАБЛ_КОРР_МОДЕЛЬ_НАЗВАНИЕ_0")), QStringLiteral("B"));
    QCOMPARE(f->tag(QStringLiteral("СП_ТАБЛ_КОРР_МОДЕЛЬ_НАЗВАНИЕ_1")), QStringLiteral("C"));
    QCOMPARE(f->tag(QStringLiteral("СП_ТАБЛ_КОРР_МОДЕЛЬ_НАЗВАНИЕ_2")), QStringLiteral("<not answered>"));
    // 1,200,000 / 600,000 gives the ratio 2 read by the _КОРРЕКТИРОВКА_1 tag below.
    QCOMPARE(f->tag(QStringLiteral("СП_ТАБЛ_КОРР_МОДЕЛЬ_ЦЕНА_1"), ROUND1000), QStringLiteral("600000"));
    // B has no cost, so its price tag is empty rather than unanswered.
    QCOMPARE(f->tag(QStringLiteral("СП_ТАБЛ_КОРР_МОДЕЛЬ_ЦЕНА_0")), QString());
    QCOMPARE(f->tag(QStringLiteral("СП_ТАБЛ_КОРР_МОДЕЛЬ_КОРРЕКТИРОВКА_1")), QStringLiteral("2"));
    // Row-flag tags and a name tag without an index are not report tags.
    QCOMPARE(f->tag(QStringLiteral("СП_ТАБЛ_КОРР_МОДЕЛЬ_СТРОКА_0")), QStringLiteral("<not answered>"));
    QCOMPARE(f->tag(QStringLiteral("СП_ТАБЛ_КОРР_МОДЕЛЬ_НАЗВАНИЕ")), QStringLiteral("<not answered>"));
}

void TestCorrectionTables::saveAndLoad()
{
    ComparativeFixture::analog_t a;
    a.model = QStringLiteral("A");
    f->add(a);
    // The model holds a real backslash followed by "n"; the save must escape it, not turn it into
    // a line break.
    a.model = QStringLiteral("B\\n");
    f->add(a);
    ModelCorrectionTable& t = f->approach.getModelCorrectionTable();
    t.refreshFromAnalogTable();
    t.setCost(0, ComparativeFixture::rubles(1000000.5));
    t.setCorrection(1, Real(0.95));
    const QString text = saved(t);
    // The half ruble is written with two decimals. A row with no cost still writes an empty _ЦЕНА_
    // line. Only row 1, which has a manual ratio, writes _КОРРЕКТИРОВКА_. The backslash is
    // doubled.
    QCOMPARE(text, QStringLiteral("СП_ТАБЛ_КОРР_МОДЕЛЬ_СТРОКА_0=Да\n"
                                  "СП_ТАБЛ_КОРР_МОДЕЛЬ_НАЗВАНИЕ_0=A\n"
                                  "СП_ТАБЛ_КОРР_МОДЕЛЬ_ЦЕНА_0=1000000.50\n"
                                  "СП_ТАБЛ_КОРР_МОДЕЛЬ_СТРОКА_1=Да\n"
                                  "СП_ТАБЛ_КОРР_МОДЕЛЬ_НАЗВАНИЕ_1=B\\\\n\n"
                                  "СП_ТАБЛ_КОРР_МОДЕЛЬ_ЦЕНА_1=\n"
                                  "СП_ТАБЛ_КОРР_МОДЕЛЬ_КОРРЕКТИРОВКА_1=0.95\n"));
    // Feeds each saved line back as a tag, taking the name before the first '=' and undoing the
    // doubled backslash so the store holds the raw value.
    for (const QString& l : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int eq = l.indexOf(QLatin1Char('='));
        f->store.setTag(l.left(eq), l.mid(eq + 1).replace(QStringLiteral("\\\\"), QStringLiteral("\\")));
    }
    // A separate table built on the same approach, so it can only learn the rows from the storage.
    ModelCorrectionTable copy(f->approach);
    copy.loadFromStorage();
    QCOMPARE(saved(copy), text);
    // The loaded rows read as inactive, yet saving them reproduces the same text.
    QCOMPARE(rowNames(copy), QStringLiteral("A(-),B\\n(-)"));
}

void TestCorrectionTables::loadStopsAtFirstGap()
{
    EvaluationStorage& s = f->store;
    // Rows 0, 1 and 3 are written, and row 2 is left out.
    for (int i : {0, 1, 3}) {
        s.setTag(QStringLiteral("СП_ТАБЛ_КОРР_СОСТОЯНИЕ_СТРОКА_%1").arg(i), true);
        s.setTag(QStringLiteral("СП_ТАБЛ_КОРР_СОСТОЯНИЕ_НАЗВАНИЕ_%1").arg(i), QString::number(i));
        s.setTag(QStringLiteral("СП_ТАБЛ_КОРР_СОСТОЯНИЕ_КОРРЕКТИРОВКА_%1").arg(i), QStringLiteral("-500"));
    }
    // Marks row 1 as not present, so loading ends there and row 3 is never reached.
    s.setTag(QStringLiteral("СП_ТАБЛ_КОРР_СОСТОЯНИЕ_СТРОКА_1"), QStringLiteral("Нет"));
    StateCorrectionTable& t = f->approach.getStateCorrectionTable();
    t.loadFromStorage();
    QCOMPARE(rowNames(t), QStringLiteral("0(-)"));
    Money m;
    // The stored -500 becomes this table's row cost, read from the _КОРРЕКТИРОВКА_ key.
    QCOMPARE(t.getCost(0, m), ComparativeFixture::rubles(-500));
}

// Rows saved under a decimal comma keep their money where the point is the
// decimal separator, and the other way round; the row names stay as stored.
void TestCorrectionTables::powerRowsAcrossLocales()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    ComparativeFixture::analog_t a;
    a.power = 150.5;
    f->add(a);
    a.power = 1500;
    f->add(a);
    PowerCorrectionTable& t = f->approach.getPowerCorrectionTable();
    t.refreshFromAnalogTable();
    QString name;
    // Under the Russian locale the row names are formatted numbers: a decimal comma, and a
    // no-break space as the thousands separator.
    QCOMPARE(t.getName(0, name), QStringLiteral("150,5"));
    QCOMPARE(t.getName(1, name), QStringLiteral("1\u00a0500"));
    t.setCost(0, ComparativeFixture::rubles(1000000));
    t.setCost(1, ComparativeFixture::rubles(1500000));

    QLocale::setDefault(QLocale::c());
    t.refreshFromAnalogTable();
    QCOMPARE(rowNames(t), QStringLiteral("150,5,1\u00a0500"));
    Real r;
    // 1,200,000 / 1,000,000 = 1.2 and 1,200,000 / 1,500,000 = 0.8.
    QCOMPARE(f->table().getCorrection(0, r).getVal(), 1.2);
    QCOMPARE(f->table().getCorrection(1, r).getVal(), 0.8);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    t.refreshFromAnalogTable();
    QCOMPARE(t.lineCount(), 2);
    // A third locale still matches both lines to the two existing rows and adds none.
    QCOMPARE(f->table().getCorrection(1, r).getVal(), 0.8);
}

void TestCorrectionTables::tablePrefixes()
{
    const QStringList expected = {
        QStringLiteral("СП_ТАБЛ_КОРР_МОДЕЛЬ"), QStringLiteral("СП_ТАБЛ_КОРР_КОМПЛЕКТАЦИЯ"),
        QStringLiteral("СП_ТАБЛ_КОРР_ТИП_КУЗОВА"), QStringLiteral("СП_ТАБЛ_КОРР_МОЩНОСТЬ"),
        QStringLiteral("СП_ТАБЛ_КОРР_КПП"), QStringLiteral("СП_ТАБЛ_КОРР_УСЛОВИЯ"),
        QStringLiteral("СП_ТАБЛ_КОРР_МЕСТО"), QStringLiteral("СП_ТАБЛ_КОРР_СОСТОЯНИЕ"),
        QStringLiteral("СП_ТАБЛ_КОРР_АКТУАЛЬНОСТЬ")};
    QStringList prefixes;
    QList<int> modes;
    QString prefix;
    // Walks the nine tables in the order the approach returns them; the order of both lists
    // depends on it.
    for (const CorrectionTable* t : f->approach.correctionTables()) {
        prefixes << t->getTagPrefix(prefix);
        modes << t->getUsageMode();
    }
    QCOMPARE(prefixes, expected);
    // The last four tables are in the other mode; the МЕСТО table among them ignores manual ratios
    // in costTableRows().
    QCOMPARE(modes, QList<int>({0, 0, 0, 0, 0, 1, 1, 1, 1}));
}

void TestCorrectionTables::bargainDefaultsAndClear()
{
    MarketCorrection& m = f->approach.getMarketCorrection();
    QVERIFY(!m.getEnabled());
    QCOMPARE(m.getCorrectionMode(), MarketCorrection::MARKET_CORRECTION_PERCENT);
    // Before any clear the percent is 100. After clear() it is 0, so a cleared correction differs
    // from a freshly built one.
    QCOMPARE(m.getPercent().getVal(), 100.0);
    QVERIFY(m.getAmount().isNull());
    m.setEnabled(true);
    m.setAmount(ComparativeFixture::rubles(5));
    m.setCorrectionMode(MarketCorrection::MARKET_CORRECTION_AMOUNT);
    m.clear();
    QVERIFY(!m.getEnabled());
    QCOMPARE(m.getCorrectionMode(), MarketCorrection::MARKET_CORRECTION_PERCENT);
    QCOMPARE(m.getPercent().getVal(), 0.0);
    QVERIFY(m.getAmount().isNull());
}

void TestCorrectionTables::bargainSaveAndLoad_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("expected");

    // Each stored entry is a name without the shared prefix, followed by a value. Expected is the
    // saved text with the prefix removed and lines joined by '|'.
    QTest::newRow("nothing stored") << QStringList()
                                    << "ТОРГ=Нет|ТОРГ_ВАРИАНТ=ПРОЦЕНТЫ|КОРР_ТОРГ=|КОРР_ТОРГ_СУММА=";
    QTest::newRow("amount mode") << QStringList({"ТОРГ=Да", "ТОРГ_ВАРИАНТ=СУММА", "КОРР_ТОРГ=7.5", "КОРР_ТОРГ_СУММА=-5000"})
                                 << "ТОРГ=Да|ТОРГ_ВАРИАНТ=СУММА|КОРР_ТОРГ=7.5|КОРР_ТОРГ_СУММА=-5000";
    // The yes flag is read regardless of case, but the mode is not, so "сумма" falls back to
    // percent. A non-number percent is left empty.
    QTest::newRow("mode in another case") << QStringList({"ТОРГ=да", "ТОРГ_ВАРИАНТ=сумма", "КОРР_ТОРГ=много"})
                                          << "ТОРГ=Да|ТОРГ_ВАРИАНТ=ПРОЦЕНТЫ|КОРР_ТОРГ=|КОРР_ТОРГ_СУММА=";
}

void TestCorrectionTables::bargainSaveAndLoad()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, expected);
    const QString prefix = QStringLiteral("СП_СТОИМОСТЬ_СРАВН_ПОДХОД_");
    for (const QString& l : stored) {
        const int eq = l.indexOf(QLatin1Char('='));
        f->store.setTag(prefix + l.left(eq), l.mid(eq + 1));
    }
    MarketCorrection& m = f->approach.getMarketCorrection();
    m.loadFromStorage();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(m.save(buffer));
    QString text = QString::fromUtf8(buffer.data());
    // Strips the prefix and the final newline, so the lines can be joined with '|' and compared
    // with expected.
    text.remove(prefix);
    text.chop(1);
    QCOMPARE(text.replace(QLatin1Char('\n'), QLatin1Char('|')), expected);
}

void TestCorrectionTables::bargainReportTags()
{
    MarketCorrection& m = f->approach.getMarketCorrection();
    m.setPercent(Real(12.5));
    m.setAmount(ComparativeFixture::rubles(12345));
    const QString prefix = QStringLiteral("СП_СТОИМОСТЬ_СРАВН_ПОДХОД_");
    // While disabled the flag tag reports "НЕТ"; once enabled it reports the chosen mode instead.
    QCOMPARE(f->tag(prefix + QStringLiteral("ТОРГ")), QStringLiteral("НЕТ"));
    QCOMPARE(f->tag(prefix + QStringLiteral("КОРР_ТОРГ")), QStringLiteral("12.5"));
    QCOMPARE(f->tag(prefix + QStringLiteral("КОРР_ТОРГ_СУММА"), ROUND1000), QStringLiteral("12500"));
    // The mode has no report tag of its own; it is reported only through the flag tag.
    QCOMPARE(f->tag(prefix + QStringLiteral("ТОРГ_ВАРИАНТ")), QStringLiteral("<not answered>"));
    m.setEnabled(true);
    QCOMPARE(f->tag(prefix + QStringLiteral("ТОРГ")), QStringLiteral("ПРОЦЕНТЫ"));
    m.setCorrectionMode(MarketCorrection::MARKET_CORRECTION_AMOUNT);
    QCOMPARE(f->tag(prefix + QStringLiteral("ТОРГ")), QStringLiteral("СУММА"));
}

QTEST_MAIN(TestCorrectionTables)
#include "tst_correctiontables.moc"
