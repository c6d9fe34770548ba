/*
 * Data-driven Qt tests fix how Money rounds, formats, parses, does arithmetic and compares,
 * including its null state. The helper kop builds an amount from a count of kopecks through let.
 * The helper text renders an amount through toString. Both helpers feed the data tables, so each
 * row carries readable amounts. NumberText is exercised for the locale-aware screen form, while
 * Money's own text is checked to stay plain. Tests that switch the default locale restore it, so
 * rows that follow see the locale they expect.
 */
#include "base/money.h"
#include "base/moneyexception.h"
#include "base/numbertext.h"
#include "base/real.h"
#include "base/torvaexception.h"

#include <QtTest>

#include <functional>

// Registration is required before QTest::addColumn and QFETCH can carry these types, including the
// lambdas used by the arithmetic rows.
Q_DECLARE_METATYPE(Money)
Q_DECLARE_METATYPE(Money::MoneyFormat)
Q_DECLARE_METATYPE(std::function<Money()>)

namespace {

// Every expected value in the file is built here from a kopeck count, for example kop(123405) for
// 1234.05. What is returned is the amount let leaves in the local Money.
Money kop(money_t kopecks)
{
    Money m;
    return m.let(kopecks);
}

// SIMPLEDIGITAL is the default because most rows compare against the plain form. toString fills s
// and returns it, so the result can be used in place.
QString text(const Money& m, Money::MoneyFormat mf = Money::SIMPLEDIGITAL)
{
    QString s;
    return m.toString(s, mf);
}

} // namespace

namespace QTest {
// This specialisation makes a failing QCOMPARE print amounts instead of raw bytes. A null amount
// renders as an empty string, so it is printed as "null" to stay visible. qstrdup is used because
// QTest frees the returned buffer with delete[].
template<>
char* toString(const Money& m)
{
    return qstrdup(m.isNull() ? "null" : qPrintable(text(m)));
}
} // namespace QTest

// Each X_data slot fills the table that its slot X then runs once per row.
class TestMoney : public QObject
{
    Q_OBJECT

private slots:
    void roundSmart_data();
    void roundSmart();
    void truncateCentsPart_data();
    void truncateCentsPart();
    void toString_data();
    void toString();
    void fromString_data();
    void fromString();
    void textRoundTrip_data();
    void textRoundTrip();
    void unsupportedFormatsThrow();
    void localeForm_data();
    void localeForm();
    void readsLocaleForm_data();
    void readsLocaleForm();
    void letRublesAndKopecks_data();
    void letRublesAndKopecks();
    void letFromRealRoundsToNearestKopeck_data();
    void letFromRealRoundsToNearestKopeck();
    void readers();
    void arithmetic_data();
    void arithmetic();
    void comparisons_data();
    void comparisons();
    void debugStream();
};

// The positive rows imply that about two leading digits are kept. For example, 14.49 becomes 10
// and 14.50 becomes 20. From 10 000 rubles up the rows step by halves, so 12 749.99 becomes 12 500
// and 12 849.99 becomes 13 000.
void TestMoney::roundSmart_data()
{
    QTest::addColumn<Money>("amount");
    QTest::addColumn<Money>("expected");

    const QList<QPair<money_t, money_t>> table = {
        {4, 0},
        {15, 20},
        {101, 100},
        {145, 200},
        {1449, 1000},
        {1450, 2000},
        {5500, 6000},
        {12345, 10000},
        {87654, 90000},
        {99999, 100000},
        {123456, 120000},
        {567890, 570000},
        {1000999, 1000000},
        {1234567, 1250000},
        {1274999, 1250000},
        {1284999, 1300000},
        {12345678, 12500000},
        {123456789, 125000000},
    };
    // Each table row is named after its input amount, for example "1234.56", so a failure points
    // straight at the value.
    for (const auto& row : table)
        QTest::addRow("%s", qPrintable(text(kop(row.first)))) << kop(row.first) << kop(row.second);

    QTest::newRow("one ruble stays") << kop(100) << kop(100);
    QTest::newRow("1.05 drops the kopecks") << kop(105) << kop(100);
    QTest::newRow("1000.00 stays") << kop(100000) << kop(100000);
    QTest::newRow("10010.00") << kop(1001000) << kop(1000000);
    QTest::newRow("zero") << kop(0) << kop(0);
    // The negative rows expect only trailing digits dropped toward zero in steps of ten kopecks.
    // So -123.45 becomes -123.40, whereas 123.45 becomes 100.
    QTest::newRow("-0.05 toward zero") << kop(-5) << kop(0);
    QTest::newRow("-0.17 toward zero") << kop(-17) << kop(-10);
    QTest::newRow("-123.45 toward zero") << kop(-12345) << kop(-12340);
    QTest::newRow("null stays null") << Money() << Money();
}

void TestMoney::roundSmart()
{
    QFETCH(Money, amount);
    QFETCH(Money, expected);

    QCOMPARE(amount.roundSmart(), expected);
}

// The rows expect rounding to whole rubles with halves going away from zero: 12.50 becomes 13 and
// -12.50 becomes -13.
void TestMoney::truncateCentsPart_data()
{
    QTest::addColumn<Money>("amount");
    QTest::addColumn<Money>("expected");

    QTest::newRow("12.49") << kop(1249) << kop(1200);
    QTest::newRow("12.50 rounds up") << kop(1250) << kop(1300);
    QTest::newRow("-12.49") << kop(-1249) << kop(-1200);
    QTest::newRow("-12.50 rounds away from zero") << kop(-1250) << kop(-1300);
    QTest::newRow("0.50") << kop(50) << kop(100);
    QTest::newRow("-0.50") << kop(-50) << kop(-100);
    QTest::newRow("null") << Money() << Money();
}

void TestMoney::truncateCentsPart()
{
    QFETCH(Money, amount);
    QFETCH(Money, expected);

    QCOMPARE(amount.truncateCentsPart(), expected);
}

void TestMoney::toString_data()
{
    QTest::addColumn<Money>("amount");
    QTest::addColumn<Money::MoneyFormat>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole rubles") << kop(123400) << Money::SIMPLEDIGITAL << "1234";
    QTest::newRow("kopecks padded") << kop(123405) << Money::SIMPLEDIGITAL << "1234.05";
    QTest::newRow("trailing zero kept") << kop(123450) << Money::SIMPLEDIGITAL << "1234.50";
    QTest::newRow("negative") << kop(-1234) << Money::SIMPLEDIGITAL << "-12.34";
    QTest::newRow("negative whole") << kop(-1200) << Money::SIMPLEDIGITAL << "-12";
    QTest::newRow("negative kopecks only") << kop(-5) << Money::SIMPLEDIGITAL << "-0.05";
    QTest::newRow("negative half ruble") << kop(-50) << Money::SIMPLEDIGITAL << "-0.50";
    QTest::newRow("zero") << kop(0) << Money::SIMPLEDIGITAL << "0";
    QTest::newRow("full, whole rubles") << kop(123400) << Money::FULLDIGITAL << "1234.00";
    QTest::newRow("full, negative kopecks only") << kop(-5) << Money::FULLDIGITAL << "-0.05";
    QTest::newRow("full, zero") << kop(0) << Money::FULLDIGITAL << "0.00";
    QTest::newRow("null, simple") << Money() << Money::SIMPLEDIGITAL << "";
    QTest::newRow("null, full") << Money() << Money::FULLDIGITAL << "";
    QTest::newRow("null, words") << Money() << Money::FULLWORD << "";
}

void TestMoney::toString()
{
    QFETCH(Money, amount);
    QFETCH(Money::MoneyFormat, format);
    QFETCH(QString, expected);

    // Under ru_RU a locale-aware formatter would use a comma and grouping. The plain expected
    // strings therefore show that toString ignores the locale.
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    QCOMPARE(text(amount, format), expected);
    QLocale::setDefault(QLocale::c());
}

// A point or a comma separates kopecks. A single kopeck digit means tens, so "12.5" gives 1250. A
// third digit onward is cut without rounding, so "12.567" gives 1256. Blanks, grouping, an empty
// part or more than one separator fail and yield null. The rubles part may go past 32 bits up to
// 9999999999.
void TestMoney::fromString_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<Money>("expected");

    QTest::newRow("whole rubles") << "1234" << true << kop(123400);
    QTest::newRow("comma, one kopeck digit") << "1234,5" << true << kop(123450);
    QTest::newRow("point, one kopeck digit") << "12.5" << true << kop(1250);
    QTest::newRow("three kopeck digits cut") << "1234.567" << true << kop(123456);
    QTest::newRow("cut, not rounded") << "12.567" << true << kop(1256);
    QTest::newRow("minus zero, two digits") << "-0.50" << true << kop(-50);
    QTest::newRow("minus zero, one digit") << "-0.5" << true << kop(-50);
    QTest::newRow("minus zero, kopecks") << "-0.05" << true << kop(-5);
    QTest::newRow("negative") << "-12.34" << true << kop(-1234);
    QTest::newRow("plus sign") << "+7.01" << true << kop(701);
    QTest::newRow("32-bit maximum") << "2147483647.99" << true << kop(214748364799);
    QTest::newRow("32-bit minimum") << "-2147483648.99" << true << kop(-214748364899);
    QTest::newRow("empty") << "" << false << Money();
    QTest::newRow("empty kopecks") << "12." << false << Money();
    QTest::newRow("empty rubles") << ".5" << false << Money();
    QTest::newRow("three parts") << "1.2.3" << false << Money();
    QTest::newRow("letters in kopecks") << "12,ab" << false << Money();
    QTest::newRow("letters") << "abc" << false << Money();
    QTest::newRow("beyond 32 bits") << "2147483648" << true << kop(Q_INT64_C(214748364800));
    QTest::newRow("the largest amount") << "9999999999.99" << true << kop(Q_INT64_C(999999999999));
    QTest::newRow("beyond the largest amount") << "10000000000" << false << Money();
    QTest::newRow("leading blank") << " 12" << false << Money();
    QTest::newRow("grouped") << "1 234" << false << Money();
}

void TestMoney::fromString()
{
    QFETCH(QString, input);
    QFETCH(bool, ok);
    QFETCH(Money, expected);

    // The target starts at 9.99, so a failing parse must set it to null rather than leave the old
    // amount in place.
    Money parsed = kop(999);
    // The flag starts opposite to the expected outcome, so the test proves that fromString writes
    // it.
    bool parsedOk = !ok;
    QCOMPARE(Money::fromString(parsed, input, Money::SIMPLEDIGITAL, &parsedOk), expected);
    QCOMPARE(parsedOk, ok);

    Money byMember = kop(999);
    // The member form reports success through its bool return and changes the object itself.
    QCOMPARE(byMember.fromString(input, Money::SIMPLEDIGITAL), ok);
    QCOMPARE(byMember, expected);

    Money withoutFlag;
    // A null flag pointer must be accepted and still give the same amount.
    QCOMPARE(Money::fromString(withoutFlag, input, Money::SIMPLEDIGITAL, nullptr), expected);
}

// Each amount must survive text() followed by fromString unchanged. For a null amount the empty
// text fails to parse and leaves null, which is why ok is compared with !isNull.
void TestMoney::textRoundTrip_data()
{
    QTest::addColumn<Money>("amount");

    QTest::newRow("null") << Money();
    QTest::newRow("zero") << kop(0);
    QTest::newRow("kopecks") << kop(5);
    QTest::newRow("-0.05") << kop(-5);
    QTest::newRow("-0.50") << kop(-50);
    QTest::newRow("negative whole") << kop(-123400);
    QTest::newRow("rubles and kopecks") << kop(123405);
    QTest::newRow("32-bit rubles maximum") << kop(214748364799);
    QTest::newRow("32-bit rubles minimum") << kop(-214748364899);
}

void TestMoney::textRoundTrip()
{
    QFETCH(Money, amount);

    // The target starts at 0.01, so recovering null proves the failed parse wrote null.
    Money back = kop(1);
    bool ok = false;
    Money::fromString(back, text(amount), Money::SIMPLEDIGITAL, &ok);
    QCOMPARE(ok, !amount.isNull());
    QCOMPARE(back, amount);
}

// For a non-null amount, FULLWORD and an undefined enum value 7 both throw when formatting.
// Parsing with FULLDIGITAL throws. Parsing an empty string with FULLWORD instead reports failure
// and leaves null, since the unguarded call would otherwise abort the test.
void TestMoney::unsupportedFormatsThrow()
{
    QString s;
    QVERIFY_EXCEPTION_THROWN(kop(100).toString(s, Money::FULLWORD), MoneyException);
    QVERIFY_EXCEPTION_THROWN(kop(100).toString(s, Money::MoneyFormat(7)), MoneyException);
    Money m;
    QVERIFY_EXCEPTION_THROWN(Money::fromString(m, QStringLiteral("1"), Money::FULLDIGITAL, nullptr), MoneyException);
    bool ok = true;
    Money::fromString(m, QString(), Money::FULLWORD, &ok);
    QVERIFY(!ok);
    QVERIFY(m.isNull());
}

// The ru_RU rows expect groups split by no-break spaces and a comma before kopecks. Whole amounts
// drop the kopecks, so 1 050 000.00 shows as "1 050 000". en_US groups with commas and de_DE
// groups with points.
void TestMoney::localeForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Money>("value");
    QTest::addColumn<QString>("expected");

    // The no-break space is built from its code point, so each expected string spells out exactly
    // which space is meant.
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("ru: grouped whole rubles") << "ru_RU" << kop(105000000) << "1" + nbsp + "050" + nbsp + "000";
    QTest::newRow("ru: kopecks after a comma") << "ru_RU" << kop(123456750) << "1" + nbsp + "234" + nbsp + "567,50";
    QTest::newRow("ru: below a thousand") << "ru_RU" << kop(99901) << "999,01";
    QTest::newRow("ru: negative kopecks only") << "ru_RU" << kop(-5) << "-0,05";
    QTest::newRow("ru: negative") << "ru_RU" << kop(-150000) << "-1" + nbsp + "500";
    QTest::newRow("ru: null") << "ru_RU" << Money() << "";
    QTest::newRow("en: grouped") << "en_US" << kop(105000050) << "1,050,000.50";
    QTest::newRow("de: grouped") << "de_DE" << kop(150000) << "1.500";
}

// The screen's form of an amount follows the user's locale; the file's form
// stays the same.
void TestMoney::localeForm()
{
    QFETCH(QString, locale);
    QFETCH(Money, value);
    QFETCH(QString, expected);

    // The default locale is restored before any QCOMPARE, because a failing QCOMPARE returns from
    // the slot and would otherwise leave the changed locale for the next row.
    const QLocale saved;
    QLocale::setDefault(QLocale(locale));
    const QString shown = NumberText::money(value);
    bool ok = false;
    const Money back = NumberText::toMoney(shown, &ok);
    // The plain text is taken while the test locale is still active. This proves toString ignores
    // it: no no-break space and no comma may appear.
    const QString plain = text(value);
    QLocale::setDefault(saved);

    QCOMPARE(shown, expected);
    QCOMPARE(ok, !value.isNull());
    QCOMPARE(back, value);
    QVERIFY(!plain.contains(QChar(0x00A0)) && !plain.contains(QLatin1Char(',')));
}

// The rows expect toMoney to accept the plain form, a decimal comma, and typed blanks, no-break
// spaces or narrow no-break spaces between groups. Letters, a trailing unit and empty input fail.
// A lone separator followed by one or two digits is read as a decimal mark, so de "1.50" gives
// 1.50 while "1.500" gives 1500.
void TestMoney::readsLocaleForm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<Money>("expected");

    QTest::newRow("ru: plain form") << "ru_RU" << "1050000.50" << kop(105000050);
    QTest::newRow("ru: decimal comma") << "ru_RU" << "1050000,5" << kop(105000050);
    QTest::newRow("ru: typed blanks") << "ru_RU" << "1 050 000,50" << kop(105000050);
    QTest::newRow("ru: no-break spaces") << "ru_RU" << QString::fromUtf8("1\u00a0050\u00a0000") << kop(105000000);
    QTest::newRow("ru: narrow no-break spaces") << "ru_RU" << QString::fromUtf8("2\u202f500") << kop(250000);
    QTest::newRow("ru: letters") << "ru_RU" << QString::fromUtf8("пять тысяч") << Money();
    QTest::newRow("ru: a unit after it") << "ru_RU" << QString::fromUtf8("1 250 000,50 руб.") << Money();
    QTest::newRow("ru: empty") << "ru_RU" << "" << Money();
    QTest::newRow("en: grouped") << "en_US" << "1,050,000.50" << kop(105000050);
    QTest::newRow("en: a comma as decimal separator") << "en_US" << "1,5" << kop(150);
    QTest::newRow("de: a point between the groups") << "de_DE" << "1.500" << kop(150000);
    QTest::newRow("de: groups and kopecks") << "de_DE" << "1.050.000,50" << kop(105000050);
    QTest::newRow("de: a point as decimal separator") << "de_DE" << "1.50" << kop(150);
}

void TestMoney::readsLocaleForm()
{
    QFETCH(QString, locale);
    QFETCH(QString, input);
    QFETCH(Money, expected);

    const QLocale saved;
    QLocale::setDefault(QLocale(locale));
    bool ok = false;
    const Money value = NumberText::toMoney(input, &ok);
    QLocale::setDefault(saved);

    QCOMPARE(value, expected);
    // Every failing row expects null, so success is tied to a non-null expected amount.
    QCOMPARE(ok, !expected.isNull());
}

// The result is rubles × 100 + kopecks, with the kopecks carrying their own sign. So (12, -5)
// gives 1195 and (-12, 5) gives -1200 + 5 = -1195. 30000000 rubles and 1 kopeck make 3000000001,
// which is past 32 bits.
void TestMoney::letRublesAndKopecks_data()
{
    QTest::addColumn<long>("rubles");
    QTest::addColumn<int>("cents");
    QTest::addColumn<Money>("expected");

    QTest::newRow("plain") << 12L << 34 << kop(1234);
    QTest::newRow("100 kopecks add a ruble") << 12L << 100 << kop(1300);
    QTest::newRow("negative kopecks subtract") << 12L << -5 << kop(1195);
    QTest::newRow("negative rubles") << -12L << 5 << kop(-1195);
    QTest::newRow("kopecks beyond 32 bits") << 30000000L << 1 << kop(3000000001);
}

void TestMoney::letRublesAndKopecks()
{
    QFETCH(long, rubles);
    QFETCH(int, cents);
    QFETCH(Money, expected);

    Money m;
    QCOMPARE(m.let(rubles, cents), expected);
    // 100 kopecks are accepted by the "100 kopecks add a ruble" row, while 101 must throw
    // TorvaException.
    QVERIFY_EXCEPTION_THROWN(m.let(rubles, 101), TorvaException);
}

void TestMoney::letFromRealRoundsToNearestKopeck_data()
{
    QTest::addColumn<double>("rubles");
    QTest::addColumn<Money>("expected");

    QTest::newRow("0.29 lies just below") << 0.29 << kop(29);
    QTest::newRow("just below a whole ruble") << 24999.999999 << kop(2500000);
    QTest::newRow("below half") << 12.344 << kop(1234);
    QTest::newRow("above half") << 12.346 << kop(1235);
    QTest::newRow("exact half") << 0.125 << kop(13);
    QTest::newRow("negative exact half") << -0.125 << kop(-13);
    QTest::newRow("decimal half") << 0.285 << kop(29);
    QTest::newRow("negative decimal half") << -0.285 << kop(-29);
    QTest::newRow("large amount") << 12345678.91 << kop(1234567891);
}

void TestMoney::letFromRealRoundsToNearestKopeck()
{
    QFETCH(double, rubles);
    QFETCH(Money, expected);

    Money m;
    QCOMPARE(m.let(Real(rubles)), expected);
}

// getRublesPart cuts toward zero, so -1.50 gives -1 and -0.05 gives 0. After clear the amount is
// null and both readers throw MoneyException.
void TestMoney::readers()
{
    QCOMPARE(kop(123456).getRubles(), 1234.56);
    QCOMPARE(kop(-150).getRublesPart(), -1L);
    QCOMPARE(kop(-5).getRublesPart(), 0L);
    Money m = kop(5);
    QVERIFY(!m.isNull());
    m.clear();
    QVERIFY(m.isNull());
    QVERIFY_EXCEPTION_THROWN(m.getRubles(), MoneyException);
    QVERIFY_EXCEPTION_THROWN(m.getRublesPart(), MoneyException);
}

// Each row stores a lambda, so the operation runs inside the test slot where a failure is reported
// against the row. A null operand, or a divisor of zero, yields null.
void TestMoney::arithmetic_data()
{
    QTest::addColumn<std::function<Money()>>("operation");
    QTest::addColumn<Money>("expected");

    using F = std::function<Money()>;
    QTest::newRow("sum") << F([] { return kop(150) + kop(-200); }) << kop(-50);
    QTest::newRow("sum, null left") << F([] { return Money() + kop(1); }) << Money();
    QTest::newRow("sum, null right") << F([] { return kop(1) + Money(); }) << Money();
    QTest::newRow("difference") << F([] { return kop(150) - kop(200); }) << kop(-50);
    QTest::newRow("difference, null") << F([] { return kop(1) - Money(); }) << Money();
    QTest::newRow("added") << F([] {
        Money m = kop(150);
        m += kop(50);
        return m;
    }) << kop(200);
    QTest::newRow("added, null right") << F([] {
        Money m = kop(150);
        return m += Money();
    }) << Money();
    QTest::newRow("added, null left") << F([] {
        Money m;
        return m += kop(1);
    }) << Money();
    // The product multiplies the kopeck counts: 300 × -7 = -2100 kopecks.
    QTest::newRow("product of amounts") << F([] { return kop(300) * kop(-7); }) << kop(-2100);
    QTest::newRow("product of amounts, null") << F([] { return Money() * kop(7); }) << Money();
    QTest::newRow("times double") << F([] { return kop(1000) * 0.333; }) << kop(333);
    // Halves in the double product go upward: 5 × 0.5 = 2.5 gives 3, while -5 × 0.5 = -2.5 gives
    // -2.
    QTest::newRow("times double, half up") << F([] { return kop(5) * 0.5; }) << kop(3);
    QTest::newRow("times double, negative half up") << F([] { return kop(-5) * 0.5; }) << kop(-2);
    QTest::newRow("times double, null") << F([] { return Money() * 2.0; }) << Money();
    QTest::newRow("times real") << F([] { return kop(1000) * Real(0.333); }) << kop(333);
    QTest::newRow("times null real") << F([] { return kop(1000) * Real(); }) << Money();
    QTest::newRow("null times real") << F([] { return Money() * Real(1); }) << Money();
    // Dividing two amounts gives a plain ratio held as kopecks: 10000 / 4000 = 2.5 gives 3. The
    // negative row expects -270 / 100 = -2.7 to give -2.
    QTest::newRow("ratio 2.5 rounds up") << F([] { return kop(10000) / kop(4000); }) << kop(3);
    QTest::newRow("ratio 2.45 rounds down") << F([] { return kop(245) / kop(100); }) << kop(2);
    QTest::newRow("ratio 0.5 rounds up") << F([] { return kop(1) / kop(2); }) << kop(1);
    QTest::newRow("negative ratio truncated") << F([] { return kop(-270) / kop(100); }) << kop(-2);
    QTest::newRow("negative by negative") << F([] { return kop(-250) / kop(-100); }) << kop(3);
    QTest::newRow("ratio by zero") << F([] { return kop(1) / kop(0); }) << Money();
    QTest::newRow("ratio with null") << F([] { return Money() / kop(2); }) << Money();
    // The proportion a × b / c must not lose the intermediate product. In the large row, 10^9 ×
    // 10^9 / (5 × 10^8) = 2 × 10^9 kopecks.
    QTest::newRow("proportion") << F([] { return kop(10000) * kop(30000) / kop(20000); }) << kop(15000);
    QTest::newRow("proportion of ten million rubles") << F([] {
        return kop(1000000000) * kop(1000000000) / kop(500000000);
    }) << kop(2000000000);
    // Dividing by an integer sends halves upward: 1001 / 2 = 500.5 gives 501, and -1001 / 2 =
    // -500.5 gives -500.
    QTest::newRow("by integer, half up") << F([] { return kop(1001) / 2L; }) << kop(501);
    QTest::newRow("by integer, negative half up") << F([] { return kop(-1001) / 2L; }) << kop(-500);
    QTest::newRow("by integer beyond 32 bits") << F([] { return kop(10000000001) / 2L; }) << kop(5000000001);
    QTest::newRow("by integer zero") << F([] { return kop(1001) / 0L; }) << Money();
    QTest::newRow("null by integer") << F([] { return Money() / 2L; }) << Money();
    QTest::newRow("divided in place, half up") << F([] {
        Money m = kop(1001);
        return m /= 2;
    }) << kop(501);
    QTest::newRow("divided in place, thirds") << F([] {
        Money m = kop(1000);
        return m /= 3;
    }) << kop(333);
    QTest::newRow("divided in place, negative") << F([] {
        Money m = kop(-1001);
        return m /= 2;
    }) << kop(-500);
    QTest::newRow("divided in place, negative toward zero") << F([] {
        Money m = kop(-140);
        return m /= 100;
    }) << kop(0);
    QTest::newRow("divided in place, null") << F([] {
        Money m;
        return m /= 2;
    }) << Money();
}

void TestMoney::arithmetic()
{
    QFETCH(std::function<Money()>, operation);
    QFETCH(Money, expected);

    QCOMPARE(operation(), expected);
}

// Null equals only null. Against any other amount, all of ==, < and > are false, in both orders.
void TestMoney::comparisons_data()
{
    QTest::addColumn<Money>("a");
    QTest::addColumn<Money>("b");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");

    QTest::newRow("null and null") << Money() << Money() << true << false << false;
    QTest::newRow("null and zero") << Money() << kop(0) << false << false << false;
    QTest::newRow("zero and null") << kop(0) << Money() << false << false << false;
    QTest::newRow("less") << kop(-1) << kop(1) << false << true << false;
    QTest::newRow("greater") << kop(2) << kop(1) << false << false << true;
    QTest::newRow("equal") << kop(7) << kop(7) << true << false << false;
}

void TestMoney::comparisons()
{
    QFETCH(Money, a);
    QFETCH(Money, b);
    QFETCH(bool, equal);
    QFETCH(bool, less);
    QFETCH(bool, greater);

    QCOMPARE(a == b, equal);
    QCOMPARE(a < b, less);
    QCOMPARE(a > b, greater);
}

// Under ru_RU, QDebug still prints each amount in the plain form, quoted and followed by a space.
// A null amount prints as "".
void TestMoney::debugStream()
{
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    QString out;
    QDebug(&out) << kop(-5) << Money() << kop(123456);
    QCOMPARE(out, QStringLiteral("\"-0.05\" \"\" \"1234.56\" "));
    QLocale::setDefault(QLocale::c());
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
