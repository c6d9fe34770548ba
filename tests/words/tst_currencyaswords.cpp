/*
 * Checks CurrencyAsWords, which spells an amount of roubles and kopecks in Russian. The data rows
 * cover how each number agrees with рубль, копейка and the group words up to trillions, and how
 * amounts round to whole kopecks. They also cover amounts with no spelling, for which convert
 * still returns true but sets a null string. Another slot checks that convertAsList gives the same
 * words in lower case, one per entry. The last slot checks that Unit and the inherited verb2idx
 * throw a C string on out-of-range input.
 */
#include <Lexigit/currencyaswords.h>
#include <Lexigit/unit.h>

#include <QtTest>

#include <limits>

namespace {

// The library's broken invariants throw a bare C string.
using CString = const char*;

// Re-exports the inherited verb2idx as public so the test can call it with a bad index.
class Engine : public CurrencyAsWords
{
public:
    using Common::verb2idx;
};

} // namespace

class TestCurrencyAsWords : public QObject
{
    Q_OBJECT

private slots:
    void convert_data();
    void convert();
    void convertAsListKeepsWordsAsSpoken();
    void brokenInvariantsThrow();

private:
    // One converter serves every row: a conversion must leave its tables as they were.
    CurrencyAsWords m_words;
};

void TestCurrencyAsWords::convert_data()
{
    QTest::addColumn<double>("money");
    QTest::addColumn<QString>("expected");

    // A null QString: rows that carry it expect convert to set a null string.
    const QString none;

    QTest::newRow("rubles and kopecks") << 123.45 << "Сто двадцать три рубля сорок пять копеек";
    // Рубль takes the masculine один and два, and копейка the feminine одна and две; 21 keeps the
    // form that its last digit asks for.
    QTest::newRow("one ruble one kopeck") << 1.01 << "Один рубль одна копейка";
    QTest::newRow("two rubles two kopecks") << 2.02 << "Два рубля две копейки";
    QTest::newRow("twenty-one of each")
        << 21.21 << "Двадцать один рубль двадцать одна копейка";
    QTest::newRow("kopecks only") << 0.5 << "Пятьдесят копеек";
    QTest::newRow("whole rubles") << 100.0 << "Сто рублей";
    // Тысяча is feminine too, so its count takes одна and две, as the rows for 21000 and 22000
    // show below.
    QTest::newRow("one thousand") << 1000.0 << "Одна тысяча рублей";
    QTest::newRow("hundred and one thousand") << 101000.0 << "Сто одна тысяча рублей";
    QTest::newRow("two million") << 2000000.0 << "Два миллиона рублей";
    QTest::newRow("every group")
        << 1234567890.12
        << "Один миллиард двести тридцать четыре миллиона пятьсот шестьдесят семь тысяч "
           "восемьсот девяносто рублей двенадцать копеек";

    // 0.004 rounds to zero kopecks and so spells nothing, like zero itself.
    QTest::newRow("zero") << 0.0 << none;
    QTest::newRow("rounds to no kopecks") << 0.004 << none;
    // Rounding is half up on the kopeck: 0.005 gives 1 kopeck, and 0.125, which is 12.5 kopecks,
    // gives 13.
    QTest::newRow("half a kopeck rounds up") << 0.005 << "Одна копейка";
    QTest::newRow("half of 12.5 kopecks rounds up") << 0.125 << "Тринадцать копеек";
    // Negative amounts give null rather than the spelling of their magnitude.
    QTest::newRow("negative") << -123.45 << none;
    QTest::newRow("negative kopecks") << -0.01 << none;
    QTest::newRow("negative million") << -1000000.0 << none;

    QTest::newRow("1") << 1.0 << "Один рубль";
    QTest::newRow("2") << 2.0 << "Два рубля";
    QTest::newRow("4") << 4.0 << "Четыре рубля";
    QTest::newRow("5") << 5.0 << "Пять рублей";
    QTest::newRow("10") << 10.0 << "Десять рублей";
    // Teens take рублей, whatever their last digit.
    QTest::newRow("11") << 11.0 << "Одиннадцать рублей";
    QTest::newRow("12.12") << 12.12 << "Двенадцать рублей двенадцать копеек";
    QTest::newRow("13") << 13.0 << "Тринадцать рублей";
    QTest::newRow("14") << 14.0 << "Четырнадцать рублей";
    QTest::newRow("19") << 19.0 << "Девятнадцать рублей";
    QTest::newRow("20") << 20.0 << "Двадцать рублей";
    QTest::newRow("21") << 21.0 << "Двадцать один рубль";
    QTest::newRow("22") << 22.0 << "Двадцать два рубля";
    QTest::newRow("101") << 101.0 << "Сто один рубль";
    QTest::newRow("110") << 110.0 << "Сто десять рублей";
    QTest::newRow("111") << 111.0 << "Сто одиннадцать рублей";
    QTest::newRow("0.01") << 0.01 << "Одна копейка";
    QTest::newRow("0.02") << 0.02 << "Две копейки";
    QTest::newRow("0.05") << 0.05 << "Пять копеек";
    QTest::newRow("0.11") << 0.11 << "Одиннадцать копеек";
    QTest::newRow("0.21") << 0.21 << "Двадцать одна копейка";
    QTest::newRow("0.99") << 0.99 << "Девяносто девять копеек";

    QTest::newRow("1001") << 1001.0 << "Одна тысяча один рубль";
    QTest::newRow("1000.01") << 1000.01 << "Одна тысяча рублей одна копейка";
    QTest::newRow("2000") << 2000.0 << "Две тысячи рублей";
    QTest::newRow("5000") << 5000.0 << "Пять тысяч рублей";
    QTest::newRow("11000") << 11000.0 << "Одиннадцать тысяч рублей";
    QTest::newRow("21000") << 21000.0 << "Двадцать одна тысяча рублей";
    QTest::newRow("22000") << 22000.0 << "Двадцать две тысячи рублей";
    QTest::newRow("1000000") << 1000000.0 << "Один миллион рублей";
    QTest::newRow("1000001") << 1000001.0 << "Один миллион один рубль";
    QTest::newRow("2001000") << 2001000.0 << "Два миллиона одна тысяча рублей";
    QTest::newRow("5000000") << 5000000.0 << "Пять миллионов рублей";
    QTest::newRow("21000000") << 21000000.0 << "Двадцать один миллион рублей";
    QTest::newRow("1000000000") << 1e9 << "Один миллиард рублей";
    QTest::newRow("2000000000") << 2e9 << "Два миллиарда рублей";
    QTest::newRow("5000000000") << 5e9 << "Пять миллиардов рублей";
    QTest::newRow("largest below a trillion")
        << 999999999999.99
        << "Девятьсот девяносто девять миллиардов девятьсот девяносто девять миллионов "
           "девятьсот девяносто девять тысяч девятьсот девяносто девять рублей девяносто "
           "девять копеек";

    // Trillions are spelled here, beyond the largest amount the audio clips can voice.
    QTest::newRow("one trillion") << 1e12 << "Один триллион рублей";
    QTest::newRow("trillion keeps its billions")
        << 1234000000000.0 << "Один триллион двести тридцать четыре миллиарда рублей";
    QTest::newRow("trillion and a ruble and a kopeck")
        << 1000000000001.01 << "Один триллион один рубль одна копейка";
    QTest::newRow("2 trillion") << 2e12 << "Два триллиона рублей";
    QTest::newRow("5 trillion") << 5e12 << "Пять триллионов рублей";
    QTest::newRow("21 trillion") << 21e12 << "Двадцать один триллион рублей";
    QTest::newRow("every group with trillions")
        << 12345678901234.56
        << "Двенадцать триллионов триста сорок пять миллиардов шестьсот семьдесят восемь "
           "миллионов девятьсот одна тысяча двести тридцать четыре рубля пятьдесят шесть "
           "копеек";
    QTest::newRow("999 trillion") << 999e12 << "Девятьсот девяносто девять триллионов рублей";

    // From a thousand trillion up the amount has no group word, so the result is null and not the
    // amount cut to its lower groups; 1234 trillion must not read as 234 trillion.
    QTest::newRow("a thousand trillion is past the groups") << 1e15 << none;
    QTest::newRow("not cut to its last three trillions") << 1234e12 << none;
    QTest::newRow("within 64 bits, past the groups") << 9e16 << none;
    QTest::newRow("past 64 bits") << 1e17 << none;
    // The largest double, the infinities and NaN, none of which fit an integer, also give null.
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << none;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << none;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << none;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << none;
}

void TestCurrencyAsWords::convert()
{
    QFETCH(double, money);
    QFETCH(QString, expected);

    Currency& converter = m_words;
    // The previous text must be replaced even when the result is null.
    QString text = QStringLiteral("прежний текст");
    QVERIFY(converter.convert(money, text));
    if (expected.isNull())
        QVERIFY2(text.isNull(), qPrintable(text));
    else
        QCOMPARE(text, expected);
}

void TestCurrencyAsWords::convertAsListKeepsWordsAsSpoken()
{
    // The list keeps each word in lower case as spoken; in the joined text of convert, only the
    // first letter is capitalised.
    QStringList list{QStringLiteral("прежнее")};
    QVERIFY(m_words.convertAsList(123.45, list));
    QCOMPARE(list, (QStringList{"сто", "двадцать", "три", "рубля", "сорок", "пять", "копеек"}));

    // Reusing the list checks that a zero amount clears the words left by the last call.
    QVERIFY(m_words.convertAsList(0, list));
    QVERIFY(list.isEmpty());
}

void TestCurrencyAsWords::brokenInvariantsThrow()
{
    // sex() throws on a default Unit. After setSexMap({1, 0}) sets two entries, sexMap throws for
    // 2 and for -1, which both lie outside them. verb2idx throws for -1.
    Unit unit;
    QVERIFY_EXCEPTION_THROWN(unit.sex(), CString);
    unit.setSexMap({1, 0});
    QVERIFY_EXCEPTION_THROWN(unit.sexMap(2), CString);
    QVERIFY_EXCEPTION_THROWN(unit.sexMap(-1), CString);
    QVERIFY_EXCEPTION_THROWN(Engine().verb2idx(-1), CString);
}

QTEST_GUILESS_MAIN(TestCurrencyAsWords)
#include "tst_currencyaswords.moc"
