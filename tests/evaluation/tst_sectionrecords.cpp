/*
 * Checks the three section records reached through one EvaluationTagStorage: the agreement, the
 * evaluation job and the manual analysis. Each row fills a fresh storage with raw name/value pairs
 * through fill. It then does one of three things: asks the sections for one tag with formatting
 * flags, asks the job for its finish date and day count, or saves one section to a buffer and
 * compares the text. The rows pin the values the sections derive rather than echo: the tax from
 * the fee, the guaranty Да/Нет text, the finish date and day count from the term text, and the
 * outline offered for an empty market analysis.
 */
#include "evaluation/agreement.h"
#include "records/bankguaranty.h"
#include "evaluation/evaluationjob.h"
#include "evaluation/evaluationtagstorage.h"
#include "evaluation/manualanalyze.h"

#include <QBuffer>
#include <QtTest>

namespace {

using Tags = QList<QPair<QString, QString>>;

// Expected text of the market analysis when it is absent or empty; savedLines_data reuses it with
// each line feed written as backslash-n.
const QString outline = QStringLiteral(
    "Анализ рынка объекта оценки:\n"
    "Анализ других внешних факторов, не относящихся непосредственно к объекту оценки, но "
    "влияющих на его стоимость:\n"
    "Информация по всем ценообразующим факторам, использующимся при определении стоимости:\n"
    "Описание значений или диапазонов значений ценообразующих факторов:");

// Stores the pairs in list order, one setTag call each; an empty list leaves the storage as
// constructed, which rows use to stand for a new evaluation.
void fill(EvaluationTagStorage& store, const Tags& tags)
{
    for (const auto& t : tags)
        store.setTag(t.first, t.second);
}

} // namespace

// Data-driven QtTest cases: each slot ending in _data builds the table that the slot of the same
// base name runs once per row.
class TestSectionRecords : public QObject
{
    Q_OBJECT

private slots:
    void reportTags_data();
    void reportTags();
    void finishDate_data();
    void finishDate();
    void savedLines_data();
    void savedLines();
};

void TestSectionRecords::reportTags_data()
{
    // Columns: stored tags, the tag asked for, formatting flags, whether some section claims the
    // name, and the expected answer text.
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QString>("name");
    QTest::addColumn<long>("flags");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("value");

    const QString fee = QStringLiteral("СТОИМОСТЬ_УСЛУГ");
    const QString tax = QStringLiteral("СТОИМОСТЬ_УСЛУГ_НДС");
    const QString agreed = QStringLiteral("ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА");
    const QString finish = QStringLiteral("ДАТА_ЗАВЕРШЕНИЯ_ОЦЕНКИ");
    const QString term = QStringLiteral("СРОК_ПРОВЕДЕНИЯ_ОЦЕНКИ");
    const QString days = QStringLiteral("СРОК_ПРОВЕДЕНИЯ_ОЦЕНКИ_ДНЕЙ");
    const QString analysis = QStringLiteral("АНАЛИЗ_РЫНКА");
    const Tags march = { { agreed, "01.03.2016" } };
    const long none = NONE;

    // Tax rows imply 18% of the fee: 1000 gives 180; 0.05 gives 0.009, which rounds up to 0.01;
    // 0.02 gives 0.0036, which rounds down to 0; 0.25 gives 0.045, half a kopeck, which rounds up
    // to 0.05.
    QTest::newRow("tax of 1000 rubles") << Tags { { fee, "1000" } } << tax << none << true << "180";
    QTest::newRow("tax of 5 kopecks rounds 0.9 up") << Tags { { fee, "0.05" } } << tax << none << true << "0.01";
    QTest::newRow("tax of 2 kopecks rounds 0.36 down") << Tags { { fee, "0.02" } } << tax << none << true << "0";
    QTest::newRow("tax of 25 kopecks rounds a half up") << Tags { { fee, "0.25" } } << tax << none << true << "0.05";
    // With no fee, or an empty one, the tax is still a claimed tag but its text is empty.
    QTest::newRow("tax without fee") << Tags {} << tax << none << true << "";
    QTest::newRow("tax of an empty fee") << Tags { { fee, "" } } << tax << none << true << "";
    // A stored tax is not returned: the answer follows the fee, 100 giving 18 rather than the
    // stored 999.
    QTest::newRow("stored tax is recomputed") << Tags { { fee, "100" }, { tax, "999" } } << tax << none << true << "18";
    // ROUND1000 on 12345.67 expects 12500, the same result tst_tagutils expects from ROUND10 and
    // ROUND100.
    QTest::newRow("fee rounded") << Tags { { fee, "12345.67" } } << fee << long(ROUND1000) << true << "12500";
    QTest::newRow("agreement year") << march << agreed << long(YEAR) << true << "2016";
    // Agreement dates are read only as day.month.year; an impossible day or a year-first text both
    // give an empty answer while the name stays claimed.
    QTest::newRow("agreement date of 31 February") << Tags { { agreed, "31.02.2016" } } << agreed << none << true << "";
    QTest::newRow("agreement date year first") << Tags { { agreed, "2016-03-01" } } << agreed << none << true << "";
    // The number comes back with its blanks and slash, and SHORT does not shorten it.
    QTest::newRow("agreement number as stored") << Tags { { "НОМЕР_ДОГОВОРА", " 17/16 " } } << "НОМЕР_ДОГОВОРА" << long(SHORT) << true << " 17/16 ";
    // Names are matched with their case: the lower-case fee name is claimed by no section, so
    // answer keeps its preset text.
    QTest::newRow("lower-case name") << Tags { { fee, "1000" } } << fee.toLower() << none << false << "untouched";
    // The guaranty flag answers Нет when absent and the capitalised Да for a stored lower-case да.
    QTest::newRow("guaranty not given") << Tags {} << "БАНКОВСКАЯ_ГАРАНТИЯ" << none << true << "Нет";
    QTest::newRow("guaranty given") << Tags { { "БАНКОВСКАЯ_ГАРАНТИЯ", "да" } } << "БАНКОВСКАЯ_ГАРАНТИЯ" << none << true << "Да";
    QTest::newRow("guaranty amount absent") << Tags {} << "СУММА_БАНКОВСКОЙ_ГАРАНТИИ" << none << true << "";
    QTest::newRow("guaranty year") << Tags { { "ДАТА_БАНКОВСКОЙ_ГАРАНТИИ", "05.04.2015" } } << "ДАТА_БАНКОВСКОЙ_ГАРАНТИИ" << long(YEAR) << true << "2015";
    // A stored BIC alone leaves the bank name empty.
    QTest::newRow("guaranty bank not looked up by BIC") << Tags { { "БИК_БАНКА_ГАРАНТА", "044525225" } } << "БАНК_ГАРАНТ" << none << true << "";

    // Term and day-count rows count from the agreement date 01.03.2016: a finish of 15.03.2016
    // gives 14 days, and 25.02.2016 gives -5 because February 2016 has 29 days.
    QTest::newRow("term until the finish date") << march + Tags { { finish, "15.03.2016" } } << term << none << true << "до 15.03.2016";
    QTest::newRow("day count") << march + Tags { { finish, "15.03.2016" } } << days << none << true << "14";
    QTest::newRow("finish before agreement") << march + Tags { { finish, "25.02.2016" } } << days << none << true << "-5";
    // A stored day count with no finish date or term text is not echoed back: the answer is empty.
    QTest::newRow("stored day count is ignored") << march + Tags { { days, "99" } } << days << none << true << "";
    // Without a finish date the term text is returned as written, and its leading 14 becomes the
    // day count.
    QTest::newRow("term text kept without finish date") << march + Tags { { term, "14 дней" } } << term << none << true << "14 дней";
    QTest::newRow("day count from term text") << march + Tags { { term, "14 дней" } } << days << none << true << "14";
    QTest::newRow("new evaluation term") << Tags {} << term << none << true << "";
    QTest::newRow("new evaluation day count") << Tags {} << days << none << true << "";
    QTest::newRow("finish year") << Tags { { finish, "15.03.2016" } } << finish << long(YEAR) << true << "2016";
    QTest::newRow("report date") << Tags { { "ДАТА_ОТЧЕТА", "02.03.2016" } } << "ДАТА_ОТЧЕТА" << none << true << "02.03.2016";
    // ДАТА alone is a tag of no section, so every getTag in the chain returns false.
    QTest::newRow("unknown name") << march << "ДАТА" << none << false << "untouched";

    // A missing or empty analysis answers with the outline, but a text of blanks counts as written
    // and is returned as it is.
    QTest::newRow("outline for a new analysis") << Tags {} << analysis << none << true << outline;
    QTest::newRow("outline for an emptied analysis") << Tags { { analysis, "" } } << analysis << none << true << outline;
    QTest::newRow("blank analysis is kept") << Tags { { analysis, "  " } } << analysis << none << true << "  ";
    QTest::newRow("sources absent") << Tags {} << "ПЕРЕЧЕНЬ_ИСТОЧНИКОВ" << none << true << "";
    // Multi-line text comes back from getTag with a real line feed; only save writes it as
    // backslash-n.
    QTest::newRow("conclusions") << Tags { { "ВЫВОДЫ_ПО_АНАЛИЗУ", "а\nб" } } << "ВЫВОДЫ_ПО_АНАЛИЗУ" << long(LOWERCASE) << true << "а\nб";
}

void TestSectionRecords::reportTags()
{
    QFETCH(Tags, tags);
    QFETCH(QString, name);
    QFETCH(long, flags);
    QFETCH(bool, known);
    QFETCH(QString, value);

    EvaluationTagStorage store;
    fill(store, tags);
    // Preset so rows with known false show that a section declining a name also leaves answer
    // alone.
    QString answer = QStringLiteral("untouched");
    // The || chain stops at the first section that claims the name, so a later section never
    // overwrites an earlier answer.
    const bool answered = store.getAgreement().getTag(name, answer, flags)
        || store.getEvaluationJob().getTag(name, answer, flags)
        || store.getManualAnalyze().getTag(name, answer, flags);
    QCOMPARE(answered, known);
    QCOMPARE(answer, value);
}

void TestSectionRecords::finishDate_data()
{
    // Columns: stored tags, the date getFinishDate should return and the count getDays should
    // give, with an invalid QDate and -1 meaning none.
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QDate>("finish");
    QTest::addColumn<int>("days");

    const QString agreed = QStringLiteral("ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА");
    const QString finish = QStringLiteral("ДАТА_ЗАВЕРШЕНИЯ_ОЦЕНКИ");
    const QString term = QStringLiteral("СРОК_ПРОВЕДЕНИЯ_ОЦЕНКИ");
    const Tags march = { { agreed, "01.03.2016" } };

    // A readable stored finish date wins over the date in the term text: 15.03 rather than 20.03,
    // 14 days after 01.03.
    QTest::newRow("stored") << march + Tags { { finish, "15.03.2016" }, { term, "до 20.03.2016" } } << QDate(2016, 3, 15) << 14;
    // Without a stored date, the dd.MM.yyyy inside the term text is taken even amid other words:
    // 20.03.2016 is 19 days after 01.03.2016.
    QTest::newRow("date in the term text") << march + Tags { { term, "в течение 10 дней, до 20.03.2016 г." } } << QDate(2016, 3, 20) << 19;
    QTest::newRow("impossible date in the term text") << march + Tags { { term, "10 дней, до 31.02.2016" } } << QDate() << -1;
    // A stored date in another form is skipped and the term text 14 is read as a day count
    // instead: 01.03.2016 plus 14 days is again 15.03.2016.
    QTest::newRow("unreadable stored date") << march + Tags { { finish, "15/03/2016" }, { term, "14" } } << QDate(2016, 3, 15) << 14;
    // A day count needs two digits: 10 gives 11.03.2016, a lone 5 gives nothing, and of 123 only
    // 12 is read, giving 13.03.2016.
    QTest::newRow("two-digit day count") << march + Tags { { term, "срок 10 рабочих дней" } } << QDate(2016, 3, 11) << 10;
    QTest::newRow("one-digit day count") << march + Tags { { term, "5 дней" } } << QDate() << -1;
    QTest::newRow("three digits: first two count") << march + Tags { { term, "123 дня" } } << QDate(2016, 3, 13) << 12;
    // Counting needs the agreement date: a count alone gives no date, while a stored date alone is
    // returned but with no day count.
    QTest::newRow("day count without agreement date") << Tags { { term, "14 дней" } } << QDate() << -1;
    QTest::newRow("stored date without agreement date") << Tags { { finish, "15.03.2016" } } << QDate(2016, 3, 15) << -1;
    QTest::newRow("nothing") << march << QDate() << -1;
}

void TestSectionRecords::finishDate()
{
    QFETCH(Tags, tags);
    QFETCH(QDate, finish);
    QFETCH(int, days);

    EvaluationTagStorage store;
    fill(store, tags);
    EvaluationJob& job = store.getEvaluationJob();
    // Preset to a valid date so rows expecting an invalid QDate show the result is not this
    // argument passed back.
    QDate date(2000, 1, 1);
    QCOMPARE(job.getFinishDate(date), finish);
    QCOMPARE(job.getDays(), days);
}

void TestSectionRecords::savedLines_data()
{
    // Rows pick the section to save by number (0 agreement, 1 job, anything else analysis) and
    // give the exact text expected: one name=value line per field in a fixed order, empty fields
    // included.
    QTest::addColumn<int>("record");
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QString>("lines");

    QTest::newRow("new agreement with its guaranty") << 0 << Tags {}
        << "НОМЕР_ДОГОВОРА=\nДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА=\nСТОИМОСТЬ_УСЛУГ=\nМЕСТО_ЗАКЛЮЧЕНИЯ_ДОГОВОРА=\n"
           "НОМЕР_БАНКОВСКОЙ_ГАРАНТИИ=\nДАТА_БАНКОВСКОЙ_ГАРАНТИИ=\nСУММА_БАНКОВСКОЙ_ГАРАНТИИ=\n"
           "БАНК_ГАРАНТ=\nБИК_БАНКА_ГАРАНТА=\nБАНКОВСКАЯ_ГАРАНТИЯ=Нет\n";
    // The stored tax is left out of the saved lines, 1500,5 written with a comma is saved as
    // 1500.50, and a guaranty given as true is saved as Да.
    QTest::newRow("agreement without the stored tax")
        << 0
        << Tags { { "НОМЕР_ДОГОВОРА", "7" }, { "СТОИМОСТЬ_УСЛУГ_НДС", "1" }, { "СТОИМОСТЬ_УСЛУГ", "1500,5" },
               { "МЕСТО_ЗАКЛЮЧЕНИЯ_ДОГОВОРА", "Тверь" }, { "ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА", "01.03.2016" },
               { "СУММА_БАНКОВСКОЙ_ГАРАНТИИ", "100" }, { "БАНКОВСКАЯ_ГАРАНТИЯ", "true" } }
        << "НОМЕР_ДОГОВОРА=7\nДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА=01.03.2016\nСТОИМОСТЬ_УСЛУГ=1500.50\n"
           "МЕСТО_ЗАКЛЮЧЕНИЯ_ДОГОВОРА=Тверь\nНОМЕР_БАНКОВСКОЙ_ГАРАНТИИ=\nДАТА_БАНКОВСКОЙ_ГАРАНТИИ=\n"
           "СУММА_БАНКОВСКОЙ_ГАРАНТИИ=100\nБАНК_ГАРАНТ=\nБИК_БАНКА_ГАРАНТА=\nБАНКОВСКАЯ_ГАРАНТИЯ=Да\n";
    // The job saves the line feed in its goal as backslash-n, omits the stored day count, and
    // saves 15.03.2016 as the finish date, 14 days after the agreement.
    QTest::newRow("job with a finish date from its term text")
        << 1
        << Tags { { "ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА", "01.03.2016" }, { "СРОК_ПРОВЕДЕНИЯ_ОЦЕНКИ", "14 дней" },
               { "СРОК_ПРОВЕДЕНИЯ_ОЦЕНКИ_ДНЕЙ", "14" }, { "ЦЕЛЬ_ОЦЕНКИ", "продажа\nавтомобиля" } }
        << "ЦЕЛЬ_ОЦЕНКИ=продажа\\nавтомобиля\nИСПОЛЬЗОВАНИЕ_РЕЗУЛЬТАТОВ_ОЦЕНКИ=\n"
           "ОГРАНИЧЕНИЯ_РЕЗУЛЬТАТОВ_ОЦЕНКИ=\nДОПУЩЕНИЯ_И_ОГРАНИЧЕНИЯ=\nСРОК_ПРОВЕДЕНИЯ_ОЦЕНКИ=14 дней\n"
           "ДАТА_ОЦЕНКИ=\nДАТА_ОТЧЕТА=\nДАТА_ЗАВЕРШЕНИЯ_ОЦЕНКИ=15.03.2016\n";
    // Even an untouched analysis saves the outline text, not an empty value.
    QTest::newRow("new analysis saves its outline") << 2 << Tags {}
        << "АНАЛИЗ_РЫНКА=" + QString(outline).replace("\n", "\\n")
            + "\nПЕРЕЧЕНЬ_ИСТОЧНИКОВ=\nВЫВОДЫ_ПО_АНАЛИЗУ=\n";
}

void TestSectionRecords::savedLines()
{
    QFETCH(int, record);
    QFETCH(Tags, tags);
    QFETCH(QString, lines);

    EvaluationTagStorage store;
    fill(store, tags);
    // In-memory device: save must report success on it before its bytes are compared as UTF-8.
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    bool ok = false;
    if (record == 0)
        ok = store.getAgreement().save(out);
    else if (record == 1)
        ok = store.getEvaluationJob().save(out);
    else
        ok = store.getManualAnalyze().save(out);
    QVERIFY(ok);
    QCOMPARE(QString::fromUtf8(out.data()), lines);
}

QTEST_MAIN(TestSectionRecords)
#include "tst_sectionrecords.moc"
