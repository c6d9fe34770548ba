/*
 * These tests fix how Real, a double with a null state and a display precision, behaves. They
 * cover locale-aware and file-form text, parsing in the locale with a C-form fallback, and
 * precision that shapes only text. They also cover fuzzy equality beside plain ordering, null
 * carried through operations, rounding, QVariant conversions and debug output. cleanup runs after
 * each test function and row, putting the default locale back to C.
 */
#include "base/real.h"
#include "base/torvaexception.h"

#include <QLocale>
#include <QVariant>
#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(Real)
Q_DECLARE_METATYPE(std::function<Real()>)

namespace {

// The no-break space that ru_RU uses between digit groups.
const QString nbsp = QString(QChar(0x00A0));

Real withPrecision(double value, unsigned short accuracy)
{
    Real r(value);
    r.precision(accuracy);
    return r;
}

QString text(const Real& r, bool useLocale)
{
    QString s;
    return r.toString(s, useLocale);
}

} // namespace

class TestReal : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void toString_data();
    void toString();
    void fromString_data();
    void fromString();
    void precisionOnlyShapesText();
    void operations_data();
    void operations();
    void comparisons_data();
    void comparisons();
    void getRound_data();
    void getRound();
    void nullIsNeverReadAsNumber();
    void variants();
    void debugStreamUsesTheFileForm();
};

void TestReal::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

// By default five decimals are kept and rounded, so 0.1234567 gives "0.12346" and 1e-06 gives "0".
// Trailing zeros after the point are stripped, but zeros before it stay. With useLocale, ru_RU
// groups with no-break spaces and uses a comma; without it the C form is used. Null gives an empty
// string.
void TestReal::toString_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Real>("value");
    QTest::addColumn<bool>("useLocale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("C, trailing zeros stripped") << "C" << Real(1234.5) << true << "1234.5";
    QTest::newRow("C, whole number loses the point") << "C" << Real(2.0) << true << "2";
    QTest::newRow("C, zeros before the point stay") << "C" << Real(1000) << true << "1000";
    QTest::newRow("C, five decimals rounded") << "C" << Real(0.1234567) << false << "0.12346";
    QTest::newRow("C, below the precision") << "C" << Real(1e-06) << false << "0";
    QTest::newRow("C, negative") << "C" << Real(-12.25) << false << "-12.25";
    QTest::newRow("C, two decimals") << "C" << withPrecision(1234.567, 2) << false << "1234.57";
    QTest::newRow("C, no decimals") << "C" << withPrecision(1234.4, 0) << false << "1234";
    QTest::newRow("C, no decimals keeps zeros") << "C" << withPrecision(1230, 0) << false << "1230";
    QTest::newRow("C, null") << "C" << Real() << true << "";
    QTest::newRow("ru, grouped with no-break space") << "ru_RU" << Real(1234.5) << true << "1" + nbsp + "234,5";
    QTest::newRow("ru, comma stripped") << "ru_RU" << Real(2.0) << true << "2";
    QTest::newRow("ru, million") << "ru_RU" << Real(1000000) << true << "1" + nbsp + "000" + nbsp + "000";
    QTest::newRow("ru, negative") << "ru_RU" << withPrecision(-1234.567, 2) << true << "-1" + nbsp + "234,57";
    QTest::newRow("ru, file form") << "ru_RU" << Real(1234.5) << false << "1234.5";
    QTest::newRow("ru, null") << "ru_RU" << Real() << true << "";
}

void TestReal::toString()
{
    QFETCH(QString, locale);
    QFETCH(Real, value);
    QFETCH(bool, useLocale);
    QFETCH(QString, expected);

    QLocale::setDefault(QLocale(locale));
    QCOMPARE(text(value, useLocale), expected);
}

// The locale form is tried first, and the C form is also accepted, so ru_RU reads both "12,5" and
// "12.5". Failure clears the flag and leaves the value null.
void TestReal::fromString_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");

    QTest::newRow("C, point") << "C" << "12.5" << true << 12.5;
    QTest::newRow("C, negative") << "C" << "-0.25" << true << -0.25;
    QTest::newRow("C, text") << "C" << "abc" << false << 0.0;
    QTest::newRow("C, empty") << "C" << "" << false << 0.0;
    QTest::newRow("ru, comma") << "ru_RU" << "12,5" << true << 12.5;
    QTest::newRow("ru, point through the C form") << "ru_RU" << "12.5" << true << 12.5;
    QTest::newRow("ru, grouped") << "ru_RU" << "1" + nbsp + "234,5" << true << 1234.5;
    QTest::newRow("ru, text") << "ru_RU" << "abc" << false << 0.0;
    QTest::newRow("ru, empty") << "ru_RU" << "" << false << 0.0;
}

void TestReal::fromString()
{
    QFETCH(QString, locale);
    QFETCH(QString, input);
    QFETCH(bool, ok);
    QFETCH(double, expected);

    QLocale::setDefault(QLocale(locale));
    // The value starts at 99, so a failing parse must actively set null.
    Real r(99);
    bool parsed = !ok;
    r.fromString(input, &parsed);
    QCOMPARE(parsed, ok);
    QCOMPARE(r.isNull(), !ok);
    if (ok)
        QCOMPARE(r.getVal(), expected);
}

// Precision changes only the text: getVal and == still see 3.14159. let keeps the precision, while
// assigning a double resets it to the default five decimals. After a sum the precision of the left
// operand applies: 2.25 shown with one decimal gives "2.3".
void TestReal::precisionOnlyShapesText()
{
    Real r(3.14159);
    r.precision(7);
    QCOMPARE(text(r, false), QStringLiteral("3.14159"));

    r.precision(2);
    QCOMPARE(text(r, false), QStringLiteral("3.14"));
    QCOMPARE(r.getVal(), 3.14159);
    QVERIFY(r == Real(3.14159));

    r.let(2.71828);
    QCOMPARE(text(r, false), QStringLiteral("2.72"));
    r = 2.71828;
    QCOMPARE(text(r, false), QStringLiteral("2.71828"));

    Real e;
    e.precision(2);
    e.letE();
    QVERIFY(!e.isNull());
    QCOMPARE(e.getVal(), 193.0 / 71.0);
    QCOMPARE(text(e, false), QStringLiteral("2.72"));

    Real sum = withPrecision(1.25, 1);
    sum += Real(1.0);
    QCOMPARE(sum.getVal(), 2.25);
    QCOMPARE(text(sum, false), QStringLiteral("2.3"));
}

// Division treats a divisor as zero below some tiny magnitude: 1e-11 still divides, giving 1e11,
// while 1e-13 yields null. Every operation in the table, including the double-minus-Real and pow
// forms, yields null when either side is null.
void TestReal::operations_data()
{
    QTest::addColumn<std::function<Real()>>("operation");
    QTest::addColumn<Real>("expected");

    using F = std::function<Real()>;
    QTest::newRow("sum") << F([] { return Real(1.5) + Real(2.25); }) << Real(3.75);
    QTest::newRow("difference") << F([] { return Real(1.5) - Real(2.25); }) << Real(-0.75);
    QTest::newRow("product") << F([] { return Real(1.5) * Real(-2); }) << Real(-3);
    QTest::newRow("quotient") << F([] { return Real(1.0) / Real(1e-11); }) << Real(1e11);
    QTest::newRow("quotient by fuzzy zero") << F([] { return Real(1.0) / Real(1e-13); }) << Real();
    QTest::newRow("double minus real") << F([] { return 1.0 - Real(0.25); }) << Real(0.75);
    QTest::newRow("power") << F([] { return pow(Real(2), Real(10)); }) << Real(1024);
    QTest::newRow("sum with null") << F([] { return Real(1) + Real(); }) << Real();
    QTest::newRow("difference with null") << F([] { return Real() - Real(1); }) << Real();
    QTest::newRow("product with null") << F([] { return Real(1) * Real(); }) << Real();
    QTest::newRow("quotient of null") << F([] { return Real() / Real(2); }) << Real();
    QTest::newRow("quotient by null") << F([] { return Real(2) / Real(); }) << Real();
    QTest::newRow("double minus null") << F([] { return 1.0 - Real(); }) << Real();
    QTest::newRow("power of null") << F([] { return pow(Real(), Real(2)); }) << Real();
    QTest::newRow("added null") << F([] {
        Real r(1);
        r += Real();
        return r;
    }) << Real();
    QTest::newRow("added to null") << F([] {
        Real r;
        r += Real(1);
        return r;
    }) << Real();
}

void TestReal::operations()
{
    QFETCH(std::function<Real()>, operation);
    QFETCH(Real, expected);

    const Real result = operation();
    // Null-ness is compared on its own first, so a null-versus-value mismatch is reported as such.
    QCOMPARE(result.isNull(), expected.isNull());
    QVERIFY(result == expected);
}

// == is fuzzy while < and > compare plainly. So 0.1 + 0.2 equals 0.3 yet is greater, and 1e-13
// equals 0 while 1e-10 does not. At 1e15 the tolerance is relative, so adding 0.5 still compares
// equal, yet the sum counts as greater. Null equals only null and is never ordered.
void TestReal::comparisons_data()
{
    QTest::addColumn<Real>("a");
    QTest::addColumn<Real>("b");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");

    QTest::newRow("binary fractions: equal, yet plainly greater") << Real(0.1 + 0.2) << Real(0.3) << true << false << true;
    QTest::newRow("tiny equals zero") << Real(1e-13) << Real(0) << true << false << true;
    QTest::newRow("small differs from zero") << Real(1e-10) << Real(0) << false << false << true;
    QTest::newRow("large relative tolerance") << Real(1e15) << Real(1e15 + 0.5) << true << true << false;
    QTest::newRow("plain order") << Real(1) << Real(2) << false << true << false;
    QTest::newRow("null and null") << Real() << Real() << true << false << false;
    QTest::newRow("null and zero") << Real() << Real(0) << false << false << false;
    QTest::newRow("zero and null") << Real(0) << Real() << false << false << false;
}

void TestReal::comparisons()
{
    QFETCH(Real, a);
    QFETCH(Real, b);
    QFETCH(bool, equal);
    QFETCH(bool, less);
    QFETCH(bool, greater);

    QCOMPARE(a == b, equal);
    QCOMPARE(a < b, less);
    QCOMPARE(a > b, greater);
}

void TestReal::getRound_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<long>("expected");

    QTest::newRow("half up") << 2.5 << 3L;
    QTest::newRow("below half") << 2.4999 << 2L;
    QTest::newRow("negative half toward positive") << -2.5 << -2L;
    QTest::newRow("negative beyond half") << -2.6 << -3L;
    QTest::newRow("negative small half") << -0.5 << 0L;
}

void TestReal::getRound()
{
    QFETCH(double, value);
    QFETCH(long, expected);

    QCOMPARE(Real(value).getRound(), expected);
}

// A null value renders as an empty string. getVal, getRound and isZERO throw TorvaException
// instead of reading a number. letNull and clear both make the value null.
void TestReal::nullIsNeverReadAsNumber()
{
    Real r(5);
    r.letNull();
    QVERIFY(r.isNull());
    QCOMPARE(text(r, false), QString());
    QVERIFY_EXCEPTION_THROWN(r.getVal(), TorvaException);
    QVERIFY_EXCEPTION_THROWN(r.getRound(), TorvaException);
    QVERIFY_EXCEPTION_THROWN(r.isZERO(), TorvaException);
    r.let(0);
    QVERIFY(r.isZERO());
    r.clear();
    QVERIFY(r.isNull());
}

// Assigning a QVariant that cannot convert gives null. Assigning a number also resets the
// precision, which is why 1.23456 later prints in full. The free function let writes a Real into a
// QVariant and returns it, and a null Real leaves the variant invalid.
void TestReal::variants()
{
    Real r(1);
    r.precision(1);
    r = QVariant(QStringLiteral("abc"));
    QVERIFY(r.isNull());

    r.precision(1);
    r = QVariant(2);
    QVERIFY(!r.isNull());
    QCOMPARE(r.getVal(), 2.0);
    r.let(1.23456);
    QCOMPARE(text(r, false), QStringLiteral("1.23456"));

    QVariant v(7);
    QVERIFY(!let(v, Real()).isValid());
    QVERIFY(!v.isValid());
    QCOMPARE(let(v, Real(2.5)).toDouble(), 2.5);
    QCOMPARE(v.toDouble(), 2.5);
}

// Debug output uses the file form even under ru_RU, quoted and followed by a space, and a null
// value prints "". With noquote and nospace, only the bare text remains.
void TestReal::debugStreamUsesTheFileForm()
{
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
    QString out;
    QDebug(&out) << Real(1234.5) << Real();
    QCOMPARE(out, QStringLiteral("\"1234.5\" \"\" "));
    out.clear();
    QDebug(&out).noquote().nospace() << Real(0.5);
    QCOMPARE(out, QStringLiteral("0.5"));
}

QTEST_GUILESS_MAIN(TestReal)
#include "tst_real.moc"
