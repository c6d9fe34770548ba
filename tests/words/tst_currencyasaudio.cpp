/*
 * Checks CurrencyAsAudio, which turns an amount of roubles into the names of the sound clips that
 * voice it. Each data row feeds one amount to the same converter. convertAsList must return true
 * and give the exact clip list. convert, reached through a Currency reference, must give those
 * names joined by single spaces. Amounts it cannot voice still return true, with an empty list or
 * a null string.
 */
#include <Lexigit/currencyasaudio.h>

#include <QtTest>

#include <limits>

class TestCurrencyAsAudio : public QObject
{
    Q_OBJECT

private slots:
    void convertAsList_data();
    void convertAsList();
    void convert_data();
    void convert();

private:
    // One converter serves every row, so a conversion must not leave state that changes the result
    // of the next row.
    CurrencyAsAudio m_audio;
};

void TestCurrencyAsAudio::convertAsList_data()
{
    QTest::addColumn<double>("money");
    QTest::addColumn<QStringList>("expected");

    // 123 becomes 100, 20 and 3, and the rouble clip follows its last number, 3, in the 2-4 form;
    // 45 kopecks become 40 and 5, and the kopeck clip takes the 5-0 form after the 5.
    QTest::newRow("rubles and kopecks")
        << 123.45 << QStringList{"100", "20", "3", "rouble_2-4", "40", "5", "cent_5-0"};
    // One and two take the m clip before roubles and millions and the f clip before kopecks and
    // thousands, as these rows show.
    QTest::newRow("masculine and feminine 1")
        << 1.01 << QStringList{"1m", "rouble_1", "1f", "cent_1"};
    QTest::newRow("masculine and feminine 2")
        << 2.02 << QStringList{"2m", "rouble_2-4", "2f", "cent_2-4"};
    QTest::newRow("feminine thousand after twenty")
        << 21000.0 << QStringList{"20", "1f", "thousands_1", "rouble_5-0"};
    QTest::newRow("one million") << 1000000.0 << QStringList{"1m", "миллион", "rouble_5-0"};
    QTest::newRow("kopecks only") << 0.5 << QStringList{"50", "cent_5-0"};
    QTest::newRow("1000") << 1000.0 << QStringList{"1f", "thousands_1", "rouble_5-0"};
    QTest::newRow("2000") << 2000.0 << QStringList{"2f", "thousands_2-4", "rouble_5-0"};
    QTest::newRow("5000") << 5000.0 << QStringList{"5", "thousands_5-0", "rouble_5-0"};
    // Eleven and twelve are single clips, and the unit clip after them takes the 5-0 form, as it
    // does after five.
    QTest::newRow("teens are one clip") << 11.12 << QStringList{"11", "rouble_5-0", "12", "cent_5-0"};
    // A zero tens or units place gives no clip, so 5 kopecks are voiced by the single clip "5".
    QTest::newRow("no zero clips")
        << 100.05 << QStringList{"100", "rouble_5-0", "5", "cent_5-0"};
    QTest::newRow("ten") << 10.0 << QStringList{"10", "rouble_5-0"};
    QTest::newRow("2 million") << 2000000.0 << QStringList{"2m", "миллиона", "rouble_5-0"};
    QTest::newRow("1 billion") << 1e9 << QStringList{"1m", "миллиард", "rouble_5-0"};
    QTest::newRow("5 billion") << 5e9 << QStringList{"5", "миллиардов", "rouble_5-0"};
    QTest::newRow("largest voiced")
        << 999999999999.99
        << QStringList{"900", "90", "9", "миллиардов", "900", "90", "9", "миллионов",
                       "900", "90", "9", "thousands_5-0", "900", "90", "9", "rouble_5-0",
                       "90", "9", "cent_5-0"};

    // Zero, amounts that round to no kopecks, and negatives all give an empty list.
    QTest::newRow("zero") << 0.0 << QStringList();
    QTest::newRow("rounds to no kopecks") << 0.004 << QStringList();
    QTest::newRow("negative") << -1.01 << QStringList();
    // No clips exist past the billions: these must not be voiced as a smaller amount.
    QTest::newRow("one trillion") << 1e12 << QStringList();
    QTest::newRow("trillion with billions") << 1234000000000.0 << QStringList();
    QTest::newRow("past 64 bits") << 1e17 << QStringList();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QStringList();
}

void TestCurrencyAsAudio::convertAsList()
{
    QFETCH(double, money);
    QFETCH(QStringList, expected);

    // The stale entry shows that the list is replaced and not appended to.
    QStringList list{QStringLiteral("stale")};
    QVERIFY(m_audio.convertAsList(money, list));
    QCOMPARE(list, expected);
}

void TestCurrencyAsAudio::convert_data()
{
    QTest::addColumn<double>("money");
    QTest::addColumn<QString>("expected");

    QTest::newRow("leading digit stays") << 1.01 << "1m rouble_1 1f cent_1";
    QTest::newRow("kopecks only") << 0.5 << "50 cent_5-0";
    QTest::newRow("zero") << 0.0 << QString();
    QTest::newRow("past the clips") << 1e12 << QString();
}

void TestCurrencyAsAudio::convert()
{
    QFETCH(double, money);
    QFETCH(QString, expected);

    Currency& converter = m_audio;
    QString text = QStringLiteral("stale");
    QVERIFY(converter.convert(money, text));
    // A null expectation demands a null string, not just an empty one.
    if (expected.isNull())
        QVERIFY2(text.isNull(), qPrintable(text));
    else
        QCOMPARE(text, expected);
}

QTEST_GUILESS_MAIN(TestCurrencyAsAudio)
#include "tst_currencyasaudio.moc"
