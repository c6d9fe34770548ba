/*
 * Tests Torvane's tag lookup and approach registry, using an EvaluationTagStorage and two
 * FakeApproach objects registered under EXPENDIX and ANALOGIXARE. init builds a fresh store,
 * Torvane and both fakes before every test and cleanup deletes them, so answers, asked lists and
 * clear counts never carry over between rows. Each test fills a fake's answers map and calls
 * getTag or getAnalogFullCost. It then checks the result and what the fake recorded: the flags it
 * got, the upper-cased names it was asked for and how many clears it saw. The data rows fix how
 * flags post-process an answer and which source answers a tag first.
 */
#include "evaluation/agreement.h"
#include "evaluation/evaluationtagstorage.h"
#include "fakeapproach.h"
#include "base/money.h"
#include "base/torvaexception.h"
#include "evaluation/torvane.h"

#include <QLocale>
#include <QtTest>

class TestTorvane : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void flags_data();
    void flags();
    void whoAnswers_data();
    void whoAnswers();
    void unknownTag();
    void analogFullCost();
    void approachRegistry();

private:
    EvaluationTagStorage* store = nullptr;
    Torvane* tv = nullptr;
    FakeApproach* cost = nullptr;
    FakeApproach* comparative = nullptr;
};

void TestTorvane::initTestCase()
{
    // The Russian default locale makes the comma the decimal separator, which the PERCENT row with
    // "0,15" relies on.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestTorvane::init()
{
    store = new EvaluationTagStorage;
    // Torvane is given the store by reference, so cleanup deletes tv before the store.
    tv = new Torvane(*store);
    cost = new FakeApproach(QStringLiteral("ЗП"), QStringLiteral("Затратный подход"));
    comparative = new FakeApproach(QStringLiteral("СП"), QStringLiteral("Сравнительный подход"));
    // whoAnswers shows the EXPENDIX approach is asked before the ANALOGIXARE one.
    tv->registerApproach(EXPENDIX, *cost);
    tv->registerApproach(ANALOGIXARE, *comparative);
}

void TestTorvane::cleanup()
{
    // tv goes first, before the store and the fakes it was handed references to.
    delete tv;
    delete store;
    delete cost;
    delete comparative;
}

void TestTorvane::flags_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<qlonglong>("flags");
    QTest::addColumn<QString>("expected");

    // With NONE only the surrounding blanks and tab go; the case stays.
    QTest::newRow("blanks trimmed without flags") << " \t слово  " << qlonglong(NONE) << "слово";
    QTest::newRow("lower case") << "  Иванов И.И. " << qlonglong(LOWERCASE) << "иванов и.и.";
    // LOWERCASE acts only as the sole flag: together with REQUIRED the text comes back as it was.
    QTest::newRow("lower case with another flag is not applied")
        << "Иванов" << qlonglong(LOWERCASE | REQUIRED) << "Иванов";
    // PERCENT multiplies by 100 and accepts both the locale comma and a C point: 0,15 and 0.15
    // both give 15.
    QTest::newRow("percent of a locale number") << "0,15" << qlonglong(PERCENT) << "15";
    QTest::newRow("percent of a C number") << " 0.15 " << qlonglong(PERCENT) << "15";
    // 0.125 × 100 gives 12.5 with no padding to two places; 0.123456 × 100 gives 12.3456, rounded
    // to 12.35. Both results use a point, not the locale comma.
    QTest::newRow("percent keeps two decimals") << "0.125" << qlonglong(PERCENT) << "12.5";
    QTest::newRow("percent rounds to two decimals") << "0,123456" << qlonglong(PERCENT) << "12.35";
    // Text that is no number passes through unchanged; getTag still succeeds.
    QTest::newRow("percent of a text that is no number") << "много" << qlonglong(PERCENT) << "много";
    QTest::newRow("percent with another flag is not applied") << "0,15" << qlonglong(PERCENT | SHORT) << "0,15";
    // An empty answer stays empty and still counts as found.
    QTest::newRow("an empty answer") << "" << qlonglong(PERCENT) << "";
}

void TestTorvane::flags()
{
    QFETCH(QString, answer);
    QFETCH(qlonglong, flags);
    QFETCH(QString, expected);
    // The answer is stored under the upper-case name while the request below is in mixed case, so
    // the lookup upper-cases the name before asking the approach.
    cost->answers.insert(QStringLiteral("ЗП_ЗНАЧЕНИЕ"), answer);
    QString value;
    QVERIFY(tv->getTag(QStringLiteral("зп_Значение"), value, flags));
    QCOMPARE(value, expected);
    // The approach gets the caller's flags unchanged.
    QCOMPARE(cost->lastFlags, static_cast<tagflag_t>(flags));
}

void TestTorvane::whoAnswers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("costKnows");
    QTest::addColumn<QString>("comparativeKnows");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("costAsked");
    QTest::addColumn<bool>("comparativeAsked");

    // The agreement number was set with blanks around it and comes back trimmed; neither approach
    // is asked, though both know the tag.
    QTest::newRow("a record before the approaches")
        << "номер_договора" << "из затратного" << "из сравнительного" << "№ 12/7" << false << false;
    // The reconciliation tag answers empty without asking any approach, even though the cost fake
    // has an answer for it.
    QTest::newRow("the reconciliation before the approaches")
        << "ДОПУЩЕНИЯ_ПРИ_ОЦЕНКЕ" << "из затратного" << "" << "" << false << false;
    // The cost approach answers, so the comparative one is never asked.
    QTest::newRow("the cost approach before the comparative one")
        << "ЗП_ЦЕНА" << "100" << "200" << "100" << true << false;
    // The cost fake is asked and has nothing, so the comparative answer is used.
    QTest::newRow("the comparative approach after the cost one")
        << "СП_ЦЕНА" << "" << "200" << "200" << true << true;
    // Neither approach knows the tag, so the built-in value answers after both were asked.
    QTest::newRow("the version") << "версия" << "" << "" << "1.2.37" << true << true;
    QTest::newRow("the build date") << "ДАТА_СБОРКИ" << "" << "" << "11.06.2016" << true << true;
    // An approach's answer wins over the built-in version, and the comparative one is then not
    // asked.
    QTest::newRow("an approach before the version") << "ВЕРСИЯ" << "9.9" << "" << "9.9" << true << false;
}

void TestTorvane::whoAnswers()
{
    QFETCH(QString, name);
    QFETCH(QString, costKnows);
    QFETCH(QString, comparativeKnows);
    QFETCH(QString, expected);
    QFETCH(bool, costAsked);
    QFETCH(bool, comparativeAsked);

    tv->getAgreement().setNumber(QStringLiteral("  № 12/7 "));
    const QString upper = name.toUpper();
    if (!costKnows.isEmpty())
        cost->answers.insert(upper, costKnows);
    if (!comparativeKnows.isEmpty())
        comparative->answers.insert(upper, comparativeKnows);

    // A non-empty starting value shows that getTag overwrites it.
    QString value = QStringLiteral("было");
    QVERIFY(tv->getTag(name, value, NONE));
    QCOMPARE(value, expected);
    QCOMPARE(cost->asked.contains(upper), costAsked);
    QCOMPARE(comparative->asked.contains(upper), comparativeAsked);
}

void TestTorvane::unknownTag()
{
    QString value = QStringLiteral("было");
    // An unknown tag returns false and leaves value null, not merely empty.
    QVERIFY(!tv->getTag(QStringLiteral("нет_такого"), value, LOWERCASE));
    QVERIFY(value.isNull());
    // Each approach is asked exactly once, with the name upper-cased even though LOWERCASE was
    // passed.
    QCOMPARE(cost->asked, QStringList{QStringLiteral("НЕТ_ТАКОГО")});
    QCOMPARE(comparative->asked, QStringList{QStringLiteral("НЕТ_ТАКОГО")});

    // Without approaches nothing answers their tags.
    tv->unregisterApproach(EXPENDIX);
    tv->unregisterApproach(ANALOGIXARE);
    // The cost fake still knows the tag but is no longer registered, so nothing answers.
    cost->answers.insert(QStringLiteral("ЗП_ЦЕНА"), QStringLiteral("1"));
    QVERIFY(!tv->getTag(QStringLiteral("ЗП_ЦЕНА"), value, NONE));
}

void TestTorvane::analogFullCost()
{
    // Only the EXPENDIX approach's analog cost is returned; the comparative one's 1 is ignored.
    cost->analogCost.let(123456LL);
    comparative->analogCost.let(1LL);
    Money m;
    QCOMPARE(tv->getAnalogFullCost(m), cost->analogCost);
    tv->unregisterApproach(EXPENDIX);
    // Even with m preset to 5, the result is null once EXPENDIX is unregistered.
    m.let(5LL);
    QVERIFY(tv->getAnalogFullCost(m).isNull());
}

void TestTorvane::approachRegistry()
{
    // An unregistered approach is reported absent, and asking for it throws TorvaException.
    QVERIFY(!tv->isApproach(APPROACHINCOME));
    QVERIFY_EXCEPTION_THROWN(tv->getApproach(APPROACHINCOME), TorvaException);
    // Registered objects live through a clear and hear of it.
    tv->clear();
    QVERIFY(tv->isApproach(EXPENDIX));
    QCOMPARE(cost->clears, 1);
    QCOMPARE(&tv->getApproach(ANALOGIXARE), static_cast<EvaluationApproach*>(comparative));
}

QTEST_MAIN(TestTorvane)
#include "tst_torvane.moc"
