/*
 * Tests the LimitsCatalog singleton: which section a fresh instance shows, the texts each section
 * yields by one-based id, the section titles by number, and that choosing the section already
 * shown does not reload. QtTest runs the slots in declaration order, and every case except
 * sameSectionDoesNotReload shares one singleton. freshInstanceShowsFirstSection must therefore run
 * before sections(), which moves the current section and leaves it on the last data row. The text
 * helper reads from whatever section the singleton currently shows.
 */
#include "catalog/limitscatalog.h"

#include <QtTest>

namespace {

// Returns the text with this id in the singleton's current section; the output argument is
// discarded, and the returned string is what the tests check.
QString text(int id)
{
    QString out;
    return LimitsCatalog::getInstance()->getName(id, out);
}

// Counts the reloads that follow its construction.
class CountingLimits : public LimitsCatalog
{
public:
    int loads = 0;
    // Counts each call and then runs the real load, so the catalog's contents are unchanged. If
    // the base constructor loads, that call runs LimitsCatalog::load, because the override is not
    // yet active during base construction. That is why loads starts at zero even though the
    // catalog already holds section 1's two texts.
    void load() override
    {
        ++loads;
        LimitsCatalog::load();
    }
};

} // namespace

class TestLimitsCatalog : public QObject
{
    Q_OBJECT

private slots:
    void freshInstanceShowsFirstSection();
    void sections_data();
    void sections();
    void sameSectionDoesNotReload();
    void titles_data();
    void titles();
};

void TestLimitsCatalog::freshInstanceShowsFirstSection()
{
    // This relies on no earlier case having called setSection on the singleton; a new instance
    // starts on section 1, which has 2 texts, out of 5 sections.
    LimitsCatalog* cat = LimitsCatalog::getInstance();
    QCOMPARE(cat->getSection(), 1);
    QCOMPARE(cat->count(), 2);
    QCOMPARE(cat->countSections(), 5);
    QVERIFY(text(1).startsWith(QStringLiteral("Пунктом 19 ФСО №1 установлено, что «Оценщик должен провести анализ")));
    // The second text is three paragraphs.
    QVERIFY(text(2).startsWith(QStringLiteral("Техническое состояние объекта оценки оказывает существенное влияние")));
    // Three paragraphs joined by single newlines give exactly 2 newline characters; the next check
    // rules out blank lines between them.
    QCOMPARE(text(2).count(QLatin1Char('\n')), 2);
    QVERIFY(!text(2).contains(QStringLiteral("\n\n")));
}

void TestLimitsCatalog::sections_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QStringList>("beginnings");

    QTest::newRow("primary information")
        << 1
        << QStringList{"Пунктом 19 ФСО №1 установлено, что «Оценщик должен провести анализ",
                       "Техническое состояние объекта оценки оказывает существенное влияние"};
    QTest::newRow("calculations")
        << 2
        << QStringList{"Все расчеты, выполняемые для целей подготовки настоящего Отчета, производятся в "
                       "программе «Кельмора». ",
                       "Наиболее эффективное использование объекта оценки предполагает"};
    QTest::newRow("results") << 3
                             << QStringList{"Результаты оценки могут быть использованы только в указанных в "
                                            "Отчете об оценке целях."};
    QTest::newRow("general")
        << 4
        << QStringList{"Отчет достоверен лишь в полном объеме. Приложения являются его неотъемлемой частью.",
                       "Ни Заказчик, ни Оценщик не могут использовать Отчет иначе, чем это предусмотрено "
                       "договором. ",
                       "Исходя из вероятностной природы рыночной стоимости, указанной в ст.3 135-ФЗ"};
    QTest::newRow("by law")
        << 5
        << QStringList{"Пунктом 26 ФСО №1 установлено: «Итоговая величина стоимости объекта оценки",
                       "Пунктом 11 ФСО №3 установлено, что «Информация, предоставленная заказчиком"};
    // Sections outside 1..5, including 0 and negatives, yield no texts, and count() is 0.
    QTest::newRow("none") << 0 << QStringList();
    QTest::newRow("past the last") << 6 << QStringList();
    QTest::newRow("negative") << -1 << QStringList();
}

void TestLimitsCatalog::sections()
{
    QFETCH(int, section);
    QFETCH(QStringList, beginnings);
    LimitsCatalog* cat = LimitsCatalog::getInstance();
    cat->setSection(section);
    // getSection returns the stored number even when it is out of range, such as 6 or -1.
    QCOMPARE(cat->getSection(), section);
    QCOMPARE(cat->count(), beginnings.size());
    for (int i = 0; i < beginnings.size(); ++i)
        QVERIFY2(text(i + 1).startsWith(beginnings.at(i)), qPrintable(text(i + 1)));
    // Ids are one-based, so both 0 and count()+1 give an empty text. For section 4 that means ids
    // 1 to 3 have texts, and 0 and 4 are empty.
    QVERIFY(text(beginnings.size() + 1).isEmpty());
    QVERIFY(text(0).isEmpty());

    // Short texts are whole, and the first law quote ends on its guillemet.
    if (section == 3 || section == 4)
        QCOMPARE(text(1), beginnings.first());
    // For section 5, the first text must end exactly on "6 месяцев»".
    if (section == 5)
        QVERIFY(text(1).endsWith(QStringLiteral("6 месяцев»")));
}

void TestLimitsCatalog::sameSectionDoesNotReload()
{
    // A private instance, so the shared singleton's section and its load count do not affect this
    // case.
    CountingLimits cat;
    QCOMPARE(cat.getSection(), 1);
    QCOMPARE(cat.count(), 2);
    // The catalog already shows section 1, so selecting it again must not call load.
    cat.setSection(1);
    QCOMPARE(cat.loads, 0);
    // Moving to section 4 loads once, and repeating 4 does not, so loads ends at 1. Section 4 then
    // holds 3 texts.
    cat.setSection(4);
    cat.setSection(4);
    QCOMPARE(cat.loads, 1);
    QCOMPARE(cat.count(), 3);
}

void TestLimitsCatalog::titles_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("isNull");

    // Section 0 gives an empty but non-null title, while 6 and -1 give a null string; the isNull
    // column tells these two cases apart.
    QTest::newRow("no section") << 0 << "" << false;
    QTest::newRow("first") << 1 << "Относительно первичной информации по объекту оценки и рыночной информации"
                           << false;
    QTest::newRow("second") << 2 << "Относительно выполняемых расчетов" << false;
    QTest::newRow("third") << 3 << "Относительно результатов расчетов" << false;
    QTest::newRow("fourth") << 4 << "Общего плана" << false;
    QTest::newRow("last") << 5 << "Законодательно установленные ограничения и допущения" << false;
    QTest::newRow("past the last") << 6 << QString() << true;
    QTest::newRow("negative") << -1 << QString() << true;
}

void TestLimitsCatalog::titles()
{
    QFETCH(int, section);
    QFETCH(QString, title);
    QFETCH(bool, isNull);
    const QString got = LimitsCatalog::getInstance()->getSectionName(section);
    QCOMPARE(got, title);
    // QString equality treats null and empty strings as equal, so only this check separates
    // section 0's empty title from the null title of an absent section.
    QCOMPARE(got.isNull(), isNull);
}

QTEST_GUILESS_MAIN(TestLimitsCatalog)
#include "tst_limitscatalog.moc"
