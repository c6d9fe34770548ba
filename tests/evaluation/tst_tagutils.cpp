/*
 * Pins how TagUtils turns tag values into text and back: escaped name=value lines, parsing of
 * booleans, numbers, dates and money, the formatting flags, role suffixes, indexed tag names and
 * XML escaping. Most cases are data-driven, with each _data slot filling the table its twin slot
 * runs row by row. init sets a Russian default locale before every test and cleanup resets it to
 * C, so rows can show which texts follow the locale and which keep a fixed form.
 */
#include "base/tagutils.h"

#include <Lexigit/currencyaswords.h>
#include "base/money.h"
#include "base/real.h"

#include <QLocale>
#include <QtTest>

#include <functional>

// Registers the types used as test-data columns; the std::function column lets each tagLines row
// carry code that builds its line only when the row runs.
Q_DECLARE_METATYPE(Money)
Q_DECLARE_METATYPE(customertype_t)
Q_DECLARE_METATYPE(customerrole_t)
Q_DECLARE_METATYPE(std::function<QByteArray()>)

namespace {

// No-break space, the digit-group separator the tests expect from ru_RU in numbers such as 1
// 234,5.
const QString nbsp = QString(QChar(0x00A0));

// Builds a Money of the given number of kopecks by calling let on a default Money and returning
// its result, so kop(1250) stands for 12.50.
Money kop(money_t kopecks)
{
    Money m;
    return m.let(kopecks);
}

} // namespace

// Each slot ending in _data builds the rows its twin slot runs; init and cleanup wrap every test
// function.
class TestTagUtils : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tagLines_data();
    void tagLines();
    void textLineEscapesTheCallersString();
    void parseBool_data();
    void parseBool();
    void parseInt_data();
    void parseInt();
    void parseDatesRealsAndMoney();
    void valueTextsFollowTheLocale();
    void shortFlag_data();
    void shortFlag();
    void abbreviationFlag_data();
    void abbreviationFlag();
    void dateFlag_data();
    void dateFlag();
    void moneyFlags_data();
    void moneyFlags();
    void roleSuffixes_data();
    void roleSuffixes();
    void indexedNames_data();
    void indexedNames();
    void xmlValues_data();
    void xmlValues();
};

// Every test sees a Russian user locale, so a text that must not depend on
// it shows that it does not.
void TestTagUtils::init()
{
    QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
}

void TestTagUtils::cleanup()
{
    // Restores the C locale after each test so the Russian default from init does not stay in
    // effect.
    QLocale::setDefault(QLocale::c());
}

void TestTagUtils::tagLines_data()
{
    // Each row captures the tag name and calls one mkTagLine overload inside a lambda; the
    // expected column holds the UTF-8 bytes of the whole line, ending in a line feed.
    QTest::addColumn<std::function<QByteArray()>>("build");
    QTest::addColumn<QByteArray>("expected");

    using F = std::function<QByteArray()>;
    const QString name = QStringLiteral("ИМЯ");
    // A backslash becomes two, a line feed becomes \n and a carriage return \r, so every value
    // stays on a single line.
    QTest::newRow("escapes backslash, line feed, carriage return") << F([name] {
        QString value = QStringLiteral("a\\b\nc\r");
        QByteArray line;
        return TagUtils::mkTagLine(name, value, line);
    }) << QStringLiteral("ИМЯ=a\\\\b\\nc\\r\n").toUtf8();
    // An equals sign in the value is not escaped, and a line buffer holding old content is
    // replaced rather than appended to.
    QTest::newRow("equals sign and Cyrillic stay") << F([name] {
        QString value = QStringLiteral("x=Ёж");
        QByteArray line("old content");
        return TagUtils::mkTagLine(name, value, line);
    }) << QStringLiteral("ИМЯ=x=Ёж\n").toUtf8();
    // -1 is the absent integer and writes an empty value; other negatives such as -25 are written.
    QTest::newRow("absent integer") << F([name] {
        QByteArray line;
        return TagUtils::mkTagLine(name, -1, line);
    }) << QStringLiteral("ИМЯ=\n").toUtf8();
    QTest::newRow("negative integer") << F([name] {
        QByteArray line;
        return TagUtils::mkTagLine(name, -25, line);
    }) << QStringLiteral("ИМЯ=-25\n").toUtf8();
    // Booleans are written as Да and Нет rather than true and false.
    QTest::newRow("true") << F([name] {
        QByteArray line;
        return TagUtils::mkTagLine(name, true, line);
    }) << QStringLiteral("ИМЯ=Да\n").toUtf8();
    QTest::newRow("false") << F([name] {
        QByteArray line;
        return TagUtils::mkTagLine(name, false, line);
    }) << QStringLiteral("ИМЯ=Нет\n").toUtf8();
    // Null Money and null Real write empty values; -5 kopecks writes -0.05.
    QTest::newRow("null money") << F([name] {
        QByteArray line;
        return TagUtils::mkTagLine(name, Money(), line);
    }) << QStringLiteral("ИМЯ=\n").toUtf8();
    QTest::newRow("money") << F([name] {
        QByteArray line;
        return TagUtils::mkTagLine(name, kop(-5), line);
    }) << QStringLiteral("ИМЯ=-0.05\n").toUtf8();
    QTest::newRow("null real") << F([name] {
        QByteArray line;
        return TagUtils::mkTagLine(name, Real(), line);
    }) << QStringLiteral("ИМЯ=\n").toUtf8();
    // Real is written with a dot and no grouping even under the Russian locale set by init.
    QTest::newRow("real in the C form") << F([name] {
        QByteArray line;
        return TagUtils::mkTagLine(name, Real(1234.5), line);
    }) << QStringLiteral("ИМЯ=1234.5\n").toUtf8();
    // Dates are written as dd.MM.yyyy, and an invalid date as an empty value.
    QTest::newRow("date") << F([name] {
        QByteArray line;
        return TagUtils::mkTagLine(name, QDate(2016, 6, 1), line);
    }) << QStringLiteral("ИМЯ=01.06.2016\n").toUtf8();
    QTest::newRow("invalid date") << F([name] {
        QByteArray line;
        return TagUtils::mkTagLine(name, QDate(), line);
    }) << QStringLiteral("ИМЯ=\n").toUtf8();
}

void TestTagUtils::tagLines()
{
    QFETCH(std::function<QByteArray()>, build);
    QFETCH(QByteArray, expected);

    QCOMPARE(build(), expected);
}

void TestTagUtils::textLineEscapesTheCallersString()
{
    // mkTagLine escapes the QString it is given in place, so afterwards the caller's value holds
    // the doubled backslash and \n; a caller needing the original must pass a copy.
    QString value = QStringLiteral("a\\b\nc");
    QByteArray line;
    TagUtils::mkTagLine(QStringLiteral("ИМЯ"), value, line);
    QCOMPARE(value, QStringLiteral("a\\\\b\\nc"));
}

void TestTagUtils::parseBool_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("ok");

    // TRUE, Да, false and НЕТ are accepted in the cases shown; yes, 1 and empty text are rejected,
    // returning false with the flag cleared.
    QTest::newRow("TRUE") << "TRUE" << true << true;
    QTest::newRow("Да") << "Да" << true << true;
    QTest::newRow("false") << "false" << false << true;
    QTest::newRow("НЕТ") << "НЕТ" << false << true;
    QTest::newRow("yes") << "yes" << false << false;
    QTest::newRow("1") << "1" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestTagUtils::parseBool()
{
    QFETCH(QString, input);
    QFETCH(bool, expected);
    QFETCH(bool, ok);

    // Preset to the opposite of the expected flag, so the check proves parseBool writes it.
    bool parsed = !ok;
    QCOMPARE(TagUtils::parseBool(input, &parsed), expected);
    QCOMPARE(parsed, ok);
}

void TestTagUtils::parseInt_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ok");

    // -1 is returned both for empty or non-numeric text and for a written -1; only the flag tells
    // them apart.
    QTest::newRow("empty is absent") << "" << -1 << false;
    QTest::newRow("written -1") << "-1" << -1 << true;
    QTest::newRow("number") << "42" << 42 << true;
    QTest::newRow("text") << "abc" << -1 << false;
}

void TestTagUtils::parseInt()
{
    QFETCH(QString, input);
    QFETCH(int, expected);
    QFETCH(bool, ok);

    bool parsed = !ok;
    QCOMPARE(TagUtils::parseInt(input, &parsed), expected);
    QCOMPARE(parsed, ok);
}

void TestTagUtils::parseDatesRealsAndMoney()
{
    bool ok = true;
    QDate date(2000, 1, 1);
    // 31.02.2016 gives an invalid date with the flag cleared, whatever valid date is passed in.
    QVERIFY(!TagUtils::parseDate(QStringLiteral("31.02.2016"), &ok, date).isValid());
    QVERIFY(!ok);
    QCOMPARE(TagUtils::parseDate(QStringLiteral("01.06.2016"), &ok, date), QDate(2016, 6, 1));
    QVERIFY(ok);

    Real real;
    // parseReal accepts the ru_RU form with a no-break space and comma as well as the C form with
    // a dot; empty text gives a null Real with the flag cleared.
    QCOMPARE(TagUtils::parseReal("1" + nbsp + "234,5", &ok, real).getVal(), 1234.5);
    QVERIFY(ok);
    QCOMPARE(TagUtils::parseReal(QStringLiteral("1234.5"), &ok, real).getVal(), 1234.5);
    QVERIFY(ok);
    QVERIFY(TagUtils::parseReal(QString(), &ok, real).isNull());
    QVERIFY(!ok);

    Money money;
    // Money accepts a comma, 12,5 being 1250 kopecks; the flag pointer may be nullptr, as in the
    // 1.2.3 case, which gives a null Money.
    QCOMPARE(TagUtils::parseMoney(QStringLiteral("12,5"), &ok, money), kop(1250));
    QVERIFY(ok);
    QVERIFY(TagUtils::parseMoney(QStringLiteral("1.2.3"), nullptr, money).isNull());
    QVERIFY(TagUtils::parseMoney(QString(), &ok, money).isNull());
    QVERIFY(!ok);
}

void TestTagUtils::valueTextsFollowTheLocale()
{
    QString text;
    // processReal formats with the locale, giving 1 234,5 under ru_RU, while processMoney keeps
    // the fixed form 1234.50; processInt treats only -1 as absent.
    QCOMPARE(TagUtils::processReal(Real(1234.5), text), "1" + nbsp + "234,5");
    QCOMPARE(TagUtils::processMoney(kop(123450), text), QStringLiteral("1234.50"));
    QCOMPARE(TagUtils::processInt(-1, text), QString());
    QCOMPARE(TagUtils::processInt(-2, text), QStringLiteral("-2"));
    QCOMPARE(TagUtils::processDate(QDate(2016, 6, 1), text), QStringLiteral("01.06.2016"));
}

void TestTagUtils::shortFlag_data()
{
    QTest::addColumn<qlonglong>("flags");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // SHORT reduces a word longer than one letter to its first letter and a dot, even with other
    // flags set beside it; without SHORT the text is returned unchanged.
    QTest::newRow("name") << qlonglong(SHORT) << "Иван" << "И.";
    QTest::newRow("among other flags") << qlonglong(REQUIRED | SHORT | LOWERCASE) << "Петрович" << "П.";
    QTest::newRow("one letter stays") << qlonglong(SHORT) << "И" << "И";
    QTest::newRow("empty stays") << qlonglong(SHORT) << "" << "";
    QTest::newRow("flag not set") << qlonglong(ABBREVIATION) << "Иван" << "Иван";
}

void TestTagUtils::shortFlag()
{
    QFETCH(qlonglong, flags);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    QCOMPARE(TagUtils::condProcessFlagSHORT(tagflag_t(flags), input), expected);
}

void TestTagUtils::abbreviationFlag_data()
{
    QTest::addColumn<qlonglong>("flags");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // ABBREVIATION joins the upper-cased first letters of the longer words: банк with four letters
    // counts, while ИП, с and ко are skipped. Doubled blanks do no harm, and text with no such
    // word gives an empty result.
    QTest::newRow("short words skipped") << qlonglong(ABBREVIATION) << "Общество с ограниченной ответственностью"
                                         << "ООО";
    QTest::newRow("double blank") << qlonglong(ABBREVIATION) << "Открытое  акционерное общество" << "ОАО";
    QTest::newRow("lower case made upper") << qlonglong(ABBREVIATION) << "закрытое акционерное общество"
                                           << "ЗАО";
    QTest::newRow("four letters count") << qlonglong(ABBREVIATION) << "банк ИП фонд" << "БФ";
    QTest::newRow("no long word") << qlonglong(ABBREVIATION) << "ИП и ко" << "";
    QTest::newRow("flag not set") << qlonglong(SHORT) << "Открытое акционерное общество"
                                  << "Открытое акционерное общество";
}

void TestTagUtils::abbreviationFlag()
{
    QFETCH(qlonglong, flags);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    QCOMPARE(TagUtils::condProcessFlagABBREVIATION(tagflag_t(flags), input), expected);
}

void TestTagUtils::dateFlag_data()
{
    QTest::addColumn<qlonglong>("flags");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    // YEAR gives only the year; any other flags give dd.MM.yyyy, and an invalid date gives empty
    // text either way.
    QTest::newRow("year") << qlonglong(YEAR) << QDate(2016, 6, 1) << "2016";
    QTest::newRow("full date") << qlonglong(NONE) << QDate(2016, 6, 1) << "01.06.2016";
    QTest::newRow("other flags give the full date") << qlonglong(SHORT | ROUND10) << QDate(2016, 12, 31)
                                                    << "31.12.2016";
    QTest::newRow("year of an invalid date") << qlonglong(YEAR) << QDate() << "";
    QTest::newRow("invalid date") << qlonglong(NONE) << QDate() << "";
}

void TestTagUtils::dateFlag()
{
    QFETCH(qlonglong, flags);
    QFETCH(QDate, date);
    QFETCH(QString, expected);

    // Preset so the rows show the previous text is replaced.
    QString text = QStringLiteral("old");
    QCOMPARE(TagUtils::condProcessFlagDATE(tagflag_t(flags), date, text), expected);
}

void TestTagUtils::moneyFlags_data()
{
    QTest::addColumn<qlonglong>("flags");
    QTest::addColumn<Money>("amount");
    QTest::addColumn<QString>("expected");

    // Without a flag the amount is written with two decimals and a dot; each ROUND flag on
    // 12345.67 expects 12500, and ROUND10 on 145.00 expects 200.
    QTest::newRow("no flag") << qlonglong(NONE) << kop(1234567) << "12345.67";
    QTest::newRow("ROUND10") << qlonglong(ROUND10) << kop(1234567) << "12500";
    QTest::newRow("ROUND100") << qlonglong(ROUND100) << kop(1234567) << "12500";
    QTest::newRow("ROUND1000") << qlonglong(ROUND1000) << kop(1234567) << "12500";
    QTest::newRow("ROUND10, a half rounds twice") << qlonglong(ROUND10) << kop(14500) << "200";
    QTest::newRow("not a money flag") << qlonglong(LOWERCASE | PERCENT | SHORT) << kop(123450) << "1234.50";
    QTest::newRow("in words") << qlonglong(SUMM_IN_WORDS) << kop(12345)
                              << QStringLiteral("Сто двадцать три рубля сорок пять копеек");
    // The expected words for the rounded row come from CurrencyAsWords itself on 12500.0, so that
    // row checks that rounding happens before the sum is spelled out, not the wording.
    QString roundedWords;
    CurrencyAsWords().convert(12500.0, roundedWords);
    QTest::newRow("rounded in words") << qlonglong(ROUND100 | SUMM_IN_WORDS) << kop(1234567) << roundedWords;
    QTest::newRow("one kopeck in words") << qlonglong(SUMM_IN_WORDS) << kop(1) << QStringLiteral("Одна копейка");
    // A negative sum in words, and a null amount under any flags, give empty text.
    QTest::newRow("negative in words") << qlonglong(SUMM_IN_WORDS) << kop(-100) << "";
    QTest::newRow("null") << qlonglong(NONE) << Money() << "";
    QTest::newRow("null, rounded in words") << qlonglong(ROUND10 | SUMM_IN_WORDS) << Money() << "";
}

void TestTagUtils::moneyFlags()
{
    QFETCH(qlonglong, flags);
    QFETCH(Money, amount);
    QFETCH(QString, expected);

    // The copy checks that condProcessFlagMONEY leaves the caller's amount as it was, rounding
    // only the text.
    const Money before = amount;
    QString text = QStringLiteral("old");
    QCOMPARE(TagUtils::condProcessFlagMONEY(tagflag_t(flags), amount, text), expected);
    QVERIFY(amount == before);
}

void TestTagUtils::roleSuffixes_data()
{
    QTest::addColumn<customertype_t>("kind");
    QTest::addColumn<customerrole_t>("role");
    QTest::addColumn<QString>("expected");

    // For customer and owner the role part comes before the kind part; for the appraisal company
    // the kind comes first. A kind or role outside the named values drops just that part.
    QTest::newRow("organization, customer") << ORG << CUSTOMER << "_ЗАКАЗЧИКА_ЮЛ";
    QTest::newRow("person, customer") << PEOPLE << CUSTOMER << "_ЗАКАЗЧИКА_ФЛ";
    QTest::newRow("entrepreneur, customer") << BUSINESSMAN << CUSTOMER << "_ЗАКАЗЧИКА_ИП";
    QTest::newRow("organization, owner") << ORG << VEHICLEOWNER << "_СОБСТВЕННИКА_ЮЛ";
    QTest::newRow("person, owner") << PEOPLE << VEHICLEOWNER << "_СОБСТВЕННИКА_ФЛ";
    QTest::newRow("entrepreneur, owner") << BUSINESSMAN << VEHICLEOWNER << "_СОБСТВЕННИКА_ИП";
    QTest::newRow("organization, appraisal company") << ORG << APPRAISALCOMPANY << "_ЮЛ_ОЦЕН_КОМП";
    QTest::newRow("person, appraisal company") << PEOPLE << APPRAISALCOMPANY << "_ФЛ_ОЦЕН_КОМП";
    QTest::newRow("entrepreneur, appraisal company") << BUSINESSMAN << APPRAISALCOMPANY << "_ИП_ОЦЕН_КОМП";
    QTest::newRow("unknown kind") << customertype_t(3) << CUSTOMER << "_ЗАКАЗЧИКА";
    QTest::newRow("unknown role") << ORG << customerrole_t(3) << "_ЮЛ";
}

void TestTagUtils::roleSuffixes()
{
    QFETCH(customertype_t, kind);
    QFETCH(customerrole_t, role);
    QFETCH(QString, expected);

    // Preset so the rows show mkRole replaces the old suffix rather than appending to it.
    QString suffix = QStringLiteral("_СТАРОЕ");
    QCOMPARE(TagUtils::mkRole(kind, role, suffix), expected);
}

void TestTagUtils::indexedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("index");

    // extractIndex splits at the last underscore and reads the digits after it as the index, so
    // A_1_2 gives A_1 and 2, and A_007 gives A and 7.
    QTest::newRow("criteria row") << "ТАБЛИЦА_КРИТЕРИЕВ_2" << true << "ТАБЛИЦА_КРИТЕРИЕВ" << 2;
    QTest::newRow("last underscore splits") << "A_1_2" << true << "A_1" << 2;
    QTest::newRow("leading zeros") << "A_007" << true << "A" << 7;
    // An index too large for int fails, yet base A and index 0 are still written; the other
    // failures leave both outputs as preset.
    QTest::newRow("beyond int") << "A_99999999999" << false << "A" << 0;
    QTest::newRow("no index") << "ОЦЕНЩИК" << false << "untouched" << -5;
    QTest::newRow("nothing before the underscore") << "_5" << false << "untouched" << -5;
    QTest::newRow("letters after the digits") << "A_5B" << false << "untouched" << -5;
}

void TestTagUtils::indexedNames()
{
    QFETCH(QString, name);
    QFETCH(bool, split);
    QFETCH(QString, base);
    QFETCH(int, index);

    QString destTag = QStringLiteral("untouched");
    int idx = -5;
    QCOMPARE(TagUtils::extractIndex(name, idx, destTag), split);
    QCOMPARE(destTag, base);
    QCOMPARE(idx, index);

    // Only after a successful split is appendIndex checked to rebuild base_index; A_007 comes back
    // as A_7, without its leading zeros.
    if (split) {
        QString rebuilt;
        QCOMPARE(TagUtils::appendIndex(base, index, rebuilt), base + '_' + QString::number(index));
    }
}

void TestTagUtils::xmlValues_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // All five XML special characters are replaced, an existing entity has its ampersand escaped
    // again, and other text, guillemets and Cyrillic included, is kept.
    QTest::newRow("all five") << "A&B <c> \"d\" 'e'" << "A&amp;B &lt;c&gt; &quot;d&quot; &apos;e&apos;";
    QTest::newRow("entity escaped again") << "&amp;" << "&amp;amp;";
    QTest::newRow("plain text") << "ООО «Ромашка»" << "ООО «Ромашка»";
}

void TestTagUtils::xmlValues()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);

    QCOMPARE(TagUtils::toXmlValue(input), expected);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI application object.
QTEST_GUILESS_MAIN(TestTagUtils)
#include "tst_tagutils.moc"
