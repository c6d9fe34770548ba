/*
 * Drives the agreement and evaluation job page through one EvaluationWindow that all tests share:
 * fields are typed or clicked, or the evaluation is changed directly and pushed into the widgets
 * with callAll(fills). Results are checked in what the widgets show, in the tag map save() returns
 * and again after reopen(). initTestCase seeds the catalog with one bank, creates the window and
 * shows the agreement page. Before every test or row, init sets the proposed deadline to 14 days
 * and starts a new evaluation, so no test sees another's values. Every save writes the same file
 * in the temporary directory, and each test overwrites it.
 */
#include "pagetesting.h"

#include "base/money.h"
#include "evaluation/agreement.h"
#include "evaluation/evaluationjob.h"
#include "records/bankguaranty.h"
#include "settings/config.h"

#include <catalogfixture.h>
#include <widgettesting.h>

#include "fields/dateeditwidget.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PageTesting;

namespace {

// Names handed to EvaluationWindow; callAll(fills) runs after a test changes the evaluation object
// directly, so the widgets show the new values before anything is typed.
const QStringList fills { "fillAgreement", "fillEvaluationJob" };
const QStringList reads { "readAgreement", "readEvaluationJob" };

// initTestCase inserts this BIC and name into the catalog's bank table;
// fillKeepsTheStoredBankOfTheGuaranty expects typing the BIC to bring up this name.
const QString sberBic = QStringLiteral("044525225");
const QString sberName = QStringLiteral("ПАО СБЕРБАНК");

// The dotted form the date fields show and the file stores: 5 March 2024 gives "05.03.2024".
QString day(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// The digits a person types into a date field.
QString digits(const QDate& date)
{
    // 5 March 2024 gives "05032024"; the date fields take this without the dots.
    return date.toString(QStringLiteral("ddMMyyyy"));
}

// Types over the whole date field as a person does: a click into its text,
// everything selected, the date typed, Tab to leave.
void typeOver(QWidget* widget, const QString& text)
{
    // The first QLineEdit inside the date widget receives the click. It lands 6 pixels from the
    // left at half height, inside the text, so the field gets focus the way a mouse gives it.
    QLineEdit* line = widget->findChild<QLineEdit*>();
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(6, line->height() / 2));
    // Ctrl+A selects the whole old date, so the typed text replaces it instead of being inserted
    // into it.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget, text);
    QTest::keyClick(widget, Qt::Key_Tab);
}

// The user's locale for the time of one test or row, put back after it.
struct PinnedLocale {
    // The destructor restores the system locale, not the default in force before, so no row hands
    // its locale to the next test. It also runs when a QVERIFY or QCOMPARE returns early from the
    // test.
    explicit PinnedLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~PinnedLocale() { QLocale::setDefault(QLocale::system()); }
};

// A number as a locale groups its digits: blanks become no-break spaces.
QString grouped(const char* text)
{
    // Lets a row write its expected text with plain blanks: "1 500" becomes "1", U+00A0, "500".
    return QString::fromUtf8(text).replace(QLatin1Char(' '), QChar(0x00A0));
}

} // namespace

// The agreement and evaluation job page as the appraiser uses it: each field
// typed or clicked, read into the evaluation, saved, found in the file and
// shown again after the file is opened.
class TestAgreementPage : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once, init before each test function and before each of its data
    // rows, and cleanupTestCase once at the end; each _data function builds the rows its
    // same-named test fetches.
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fieldToTag_data();
    void fieldToTag();
    void newEvaluationShowsTodayAndTheProposedDeadline();
    void agreementDateProposesTheDeadline_data();
    void agreementDateProposesTheDeadline();
    void storedDeadlineIsKeptOrRaised_data();
    void storedDeadlineIsKeptOrRaised();
    void moneyFieldsShowWhatIsSaved_data();
    void moneyFieldsShowWhatIsSaved();
    void amountsSettledWhenLeftOrSaved_data();
    void amountsSettledWhenLeftOrSaved();
    void programAmountKeptWhenLeft();
    void datesTypedAsPeopleType_data();
    void datesTypedAsPeopleType();
    void deadlineNotBeforeTheAgreement();
    void reportDateStaysBetweenValuationDateAndDeadline();
    void todayButtonKeepsTheRange();
    void standardWordingsGoIntoTheAssumptions();
    void fillKeepsTheStoredBankOfTheGuaranty();
    void tabReachesEveryField_data();
    void tabReachesEveryField();
    void shiftTabRetracesTheTabChain_data();
    void shiftTabRetracesTheTabChain();

private:
    // Ticks the guaranty where asked and shows the page of the agreement
    // number, the first field of its Tab chain.
    QWidget* agreementNumber(bool guaranty);

    // Created in initTestCase and released in cleanupTestCase.
    std::unique_ptr<EvaluationWindow> w;
    // Removed with its contents when the test object is destroyed. file is the one path every save
    // writes and every reopen reads.
    QTemporaryDir dir;
    QString file;
};

void TestAgreementPage::initTestCase()
{
    // Starts from a fresh catalog, then adds the one bank the BIC lookup expects. A failed insert
    // in initTestCase stops the whole test case.
    CatalogFixture::fresh();
    QVERIFY(CatalogFixture::exec(QStringLiteral("insert into bank (bic,raccount,name) values "
                                                "('%1','30101810400000000225','%2')")
                                     .arg(sberBic, sberName)));
    // If the temporary directory could not be made, filePath would point nowhere usable, so the
    // case stops here.
    QVERIFY(dir.isValid());
    file = dir.filePath(QStringLiteral("agreement.kmd"));
    // The third list names the page's modification checks; tests query them one at a time with
    // ask().
    w.reset(
        new EvaluationWindow(fills, reads, { "isModifiedAgreement", "isModifiedEvaluationJob" }));
    // Brings the agreement page to the front of the stack; widgets on a hidden page can take
    // neither focus nor typed keys.
    w->find<QStackedWidget>(QStringLiteral("stackedWidget"))
        ->setCurrentWidget(w->find<QWidget>(QStringLiteral("pageAgreement")));
    QVERIFY(WidgetTesting::showActive(w->window));
}

void TestAgreementPage::init()
{
    // Several tests change this setting. Resetting it gives every test the 14 days that
    // newEvaluationShowsTodayAndTheProposedDeadline and deadlineNotBeforeTheAgreement count on.
    Config::getInstance().setEvaluationDays(14);
    // Made active again before each test so simulated keys and focus changes reach the window.
    QVERIFY(WidgetTesting::showActive(w->window));
    // A new evaluation for every test and row: empty fields, today's dates, nothing modified.
    QVERIFY(w->startNew());
}

void TestAgreementPage::cleanupTestCase()
{
    w.reset();
}

void TestAgreementPage::fieldToTag_data()
{
    // widget is the field's object name, input is what enter() puts in, guaranty says whether the
    // guaranty must be on first, tag is the key in the saved map, stored is its value there and
    // shownAgain is the field's text after reopening.
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("guaranty");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownAgain");

    // Five days ahead is after today's agreement date of a new evaluation, so the deadline field
    // accepts it.
    const QDate deadline = QDate::currentDate().addDays(5);
    // Returns the new row so each line can stream its column values onto it.
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    row("number") << "agreeNumber"
                  << "Д-17/2024" << false << "НОМЕР_ДОГОВОРА"
                  << "Д-17/2024"
                  << "Д-17/2024";
    row("agreement date") << "agreeDate"
                          << "05032024" << false << "ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА"
                          << "05.03.2024"
                          << "05.03.2024";
    // Amounts are shown in the user's locale: digit groups apart by no-break
    // spaces, a decimal comma; the file keeps the plain form.
    const QString nbsp(QChar(0x00A0));
    // "1500,5" is saved as "1500.50", with a point and two decimals, and shown again as "1",
    // no-break space, "500,50".
    row("price with kopecks") << "agreeAmount"
                              << "1500,5" << false << "СТОИМОСТЬ_УСЛУГ"
                              << "1500.50"
                              << "1" + nbsp + "500,50";
    row("whole price") << "agreeAmount"
                       << "1500" << false << "СТОИМОСТЬ_УСЛУГ"
                       << "1500"
                       << "1" + nbsp + "500";
    row("price typed in groups") << "agreeAmount"
                                 << "1 050 000" << false << "СТОИМОСТЬ_УСЛУГ"
                                 << "1050000"
                                 << "1" + nbsp + "050" + nbsp + "000";
    row("price with the currency") << "agreeAmount"
                                   << "1 250 000,50 руб." << false << "СТОИМОСТЬ_УСЛУГ"
                                   << "1250000.50"
                                   << "1" + nbsp + "250" + nbsp + "000,50";
    row("place") << "agreeLocation"
                 << "г. Ставрополь" << false << "МЕСТО_ЗАКЛЮЧЕНИЯ_ДОГОВОРА"
                 << "г. Ставрополь"
                 << "г. Ставрополь";
    // The checkbox takes no text. The file stores "Да" for it, while shown() reports the box as
    // "true".
    row("guaranty taken into account") << "guarantyAdditionalResponsibility"
                                       << "" << false << "БАНКОВСКАЯ_ГАРАНТИЯ"
                                       << "Да"
                                       << "true";
    // These rows switch the guaranty on first, because its fields are disabled otherwise.
    row("guarantor BIC") << "guarantyBIC"
                         << "044525999" << true << "БИК_БАНКА_ГАРАНТА"
                         << "044525999"
                         << "044525999";
    row("guarantor bank") << "guarantyBankName"
                          << "АО Банк" << true << "БАНК_ГАРАНТ"
                          << "АО Банк"
                          << "АО Банк";
    row("guaranty number") << "guarantyNumber"
                           << "Г-15" << true << "НОМЕР_БАНКОВСКОЙ_ГАРАНТИИ"
                           << "Г-15"
                           << "Г-15";
    row("guaranty date") << "guarantyDate"
                         << "04032021" << true << "ДАТА_БАНКОВСКОЙ_ГАРАНТИИ"
                         << "04.03.2021"
                         << "04.03.2021";
    row("whole guaranty sum") << "guarantyLimit"
                              << "2500" << true << "СУММА_БАНКОВСКОЙ_ГАРАНТИИ"
                              << "2500"
                              << "2" + nbsp + "500";
    row("guaranty sum with groups and the currency")
        << "guarantyLimit"
        << "2 000 000 руб." << true << "СУММА_БАНКОВСКОЙ_ГАРАНТИИ"
        << "2000000"
        << "2" + nbsp + "000" + nbsp + "000";
    row("guaranty sum with kopecks") << "guarantyLimit"
                                     << "2500.75" << true << "СУММА_БАНКОВСКОЙ_ГАРАНТИИ"
                                     << "2500.75"
                                     << "2" + nbsp + "500,75";
    row("purpose") << "evaluationGoal"
                   << "Определение рыночной стоимости" << false << "ЦЕЛЬ_ОЦЕНКИ"
                   << "Определение рыночной стоимости"
                   << "Определение рыночной стоимости";
    row("usage") << "evaluationUsage"
                 << "Для суда" << false << "ИСПОЛЬЗОВАНИЕ_РЕЗУЛЬТАТОВ_ОЦЕНКИ"
                 << "Для суда"
                 << "Для суда";
    row("limits on use") << "evaluationResultLimits"
                         << "Только для суда" << false << "ОГРАНИЧЕНИЯ_РЕЗУЛЬТАТОВ_ОЦЕНКИ"
                         << "Только для суда"
                         << "Только для суда";
    row("valuation date") << "evaluationDate"
                          << "01022024" << false << "ДАТА_ОЦЕНКИ"
                          << "01.02.2024"
                          << "01.02.2024";
    // Computed from today because the deadline may not come before the agreement date, which a new
    // evaluation sets to today.
    row("deadline") << "evaluationFinish" << digits(deadline) << false << "ДАТА_ЗАВЕРШЕНИЯ_ОЦЕНКИ"
                    << day(deadline) << day(deadline);
    row("assumptions") << "evaluationEstimationAndLimits"
                       << "Допущение 1\nДопущение 2" << false << "ДОПУЩЕНИЯ_И_ОГРАНИЧЕНИЯ"
                       << "Допущение 1\nДопущение 2"
                       << "Допущение 1\nДопущение 2";
}

void TestAgreementPage::fieldToTag()
{
    QFETCH(QString, widget);
    QFETCH(QString, input);
    QFETCH(bool, guaranty);
    QFETCH(QString, tag);
    QFETCH(QString, stored);
    QFETCH(QString, shownAgain);

    // The guaranty's fields are enabled while it is taken into account.
    if (guaranty) {
        // The flag is set in the evaluation and pushed into the widgets by the fills, so the test
        // never has to click the checkbox.
        w->evaluation.getAgreement().getBankGuaranty().setResponsibility(true);
        QVERIFY(w->callAll(fills));
    }
    QWidget* field = w->find<QWidget>(widget);
    QVERIFY(field);
    enter(field, input);
    // The edit must count as a change, or the save prompt would let it be lost.
    QVERIFY2(w->isModified(), "the change counts for the save prompt");

    // A tag missing from the map yields "<absent>", so it cannot match an expected empty value by
    // accident.
    QCOMPARE(w->save(file).value(tag, QStringLiteral("<absent>")), stored);
    // A new evaluation clears the field first, so after reopen the value can only come from the
    // file.
    QVERIFY(w->startNew());
    QVERIFY(w->reopen(file));
    QCOMPARE(shown(w->find<QWidget>(widget)), shownAgain);
    // A freshly opened file counts as unmodified.
    QVERIFY(!w->isModified());
}

void TestAgreementPage::newEvaluationShowsTodayAndTheProposedDeadline()
{
    const QDate today = QDate::currentDate();
    // A new evaluation shows today for the agreement and valuation dates, and today plus init's 14
    // days for the deadline.
    QCOMPARE(shown(w->find<QWidget>(QStringLiteral("agreeDate"))), day(today));
    QCOMPARE(shown(w->find<QWidget>(QStringLiteral("evaluationDate"))), day(today));
    QCOMPARE(shown(w->find<QWidget>(QStringLiteral("evaluationFinish"))), day(today.addDays(14)));
    for (const char* name : { "agreeNumber", "agreeAmount", "agreeLocation", "guarantyBIC",
             "guarantyBankName", "guarantyNumber", "guarantyLimit", "guarantyDate" })
        QVERIFY2(shown(w->find<QWidget>(QLatin1String(name))).isEmpty(), name);
    // An unchecked box reads as "false", and its fields stay disabled, as the next line checks.
    QCOMPARE(shown(w->find<QWidget>(QStringLiteral("guarantyAdditionalResponsibility"))),
        QStringLiteral("false"));
    QVERIFY(!w->find<QWidget>(QStringLiteral("guarantyNumber"))->isEnabled());
    QVERIFY(!w->isModified());
}

void TestAgreementPage::agreementDateProposesTheDeadline_data()
{
    QTest::addColumn<QDate>("agreement");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("deadline");

    const QDate today = QDate::currentDate();
    // Deadline = agreement + days: 30 days ago + 14 gives 16 days ago; 30 days ago + 3 gives 27
    // days ago; yesterday + 365 gives today + 364, which is still inside a year from today.
    QTest::newRow("default days") << today.addDays(-30) << 14 << today.addDays(-16);
    QTest::newRow("configured days") << today.addDays(-30) << 3 << today.addDays(-27);
    QTest::newRow("a year of days") << today.addDays(-1) << 365 << today.addDays(364);
}

void TestAgreementPage::agreementDateProposesTheDeadline()
{
    QFETCH(QDate, agreement);
    QFETCH(int, days);
    QFETCH(QDate, deadline);

    Config::getInstance().setEvaluationDays(days);
    type(w->find<QWidget>(QStringLiteral("agreeDate")), digits(agreement));
    QCOMPARE(shown(w->find<QWidget>(QStringLiteral("agreeDate"))), day(agreement));
    QCOMPARE(shown(w->find<QWidget>(QStringLiteral("evaluationFinish"))), day(deadline));
    // Typing the agreement date counts as a change to the agreement part.
    QVERIFY(w->ask("isModifiedAgreement"));

    // A fill does not propose: the stored deadline stays.
    QCOMPARE(w->save(file).value(QStringLiteral("ДАТА_ЗАВЕРШЕНИЯ_ОЦЕНКИ")), day(deadline));
    // With one day set, a fill that proposed a deadline would show the agreement date plus one;
    // showing the stored date proves the fill keeps what was saved.
    Config::getInstance().setEvaluationDays(1);
    QVERIFY(w->reopen(file));
    QCOMPARE(shown(w->find<QWidget>(QStringLiteral("evaluationFinish"))), day(deadline));
}

void TestAgreementPage::storedDeadlineIsKeptOrRaised_data()
{
    QTest::addColumn<QDate>("agreement");
    QTest::addColumn<QDate>("stored");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("shownDeadline");

    const QDate today = QDate::currentDate();
    // kept: 5 March is after 1 March. raised: 5 March is before 10 March, so 10 March is shown.
    // proposed: 1 March + 14 gives 15 March. cut: today + 30 + 365 is more than a year away, so
    // today plus one year is shown.
    QTest::newRow("kept") << QDate(2024, 3, 1) << QDate(2024, 3, 5) << 14 << "05.03.2024";
    QTest::newRow("before the agreement: raised to it")
        << QDate(2024, 3, 10) << QDate(2024, 3, 5) << 14 << "10.03.2024";
    QTest::newRow("none: proposed") << QDate(2024, 3, 1) << QDate() << 14 << "15.03.2024";
    QTest::newRow("none, proposed beyond a year from today: cut")
        << today.addDays(30) << QDate() << 365 << day(today.addYears(1));
}

void TestAgreementPage::storedDeadlineIsKeptOrRaised()
{
    QFETCH(QDate, agreement);
    QFETCH(QDate, stored);
    QFETCH(int, days);
    QFETCH(QString, shownDeadline);

    Config::getInstance().setEvaluationDays(days);
    w->evaluation.getAgreement().setDate(agreement);
    w->evaluation.getEvaluationJob().setFinishDate(stored);
    // Both dates are set in the evaluation, not typed, so only the fill decides what the deadline
    // field shows.
    QVERIFY(w->callAll(fills));
    QCOMPARE(shown(w->find<QWidget>(QStringLiteral("evaluationFinish"))), shownDeadline);
    // Adjusting the shown deadline during a fill is not counted as a change to the job part.
    QVERIFY(!w->ask("isModifiedEvaluationJob"));
}

void TestAgreementPage::moneyFieldsShowWhatIsSaved_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("guaranty");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");

    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Letters leave the field empty and the tag saved empty. A leading minus is dropped, so
    // "-1500" shows and saves as 1500.
    row("price in words") << "agreeAmount" << false << "пять тысяч" << "" << "СТОИМОСТЬ_УСЛУГ" << "";
    row("price with the currency") << "agreeAmount" << false << "1 250 000,50 руб." << QString::fromUtf8("1\u00a0250\u00a0000,50")
                                   << "СТОИМОСТЬ_УСЛУГ" << "1250000.50";
    row("price, minus refused") << "agreeAmount" << false << "-1500" << QString::fromUtf8("1\u00a0500") << "СТОИМОСТЬ_УСЛУГ"
                                << "1500";
    row("guaranty sum in words") << "guarantyLimit" << true << "два миллиона" << ""
                                 << "СУММА_БАНКОВСКОЙ_ГАРАНТИИ" << "";
    row("guaranty sum with groups") << "guarantyLimit" << true << "2 000 000,5" << QString::fromUtf8("2\u00a0000\u00a0000,50")
                                    << "СУММА_БАНКОВСКОЙ_ГАРАНТИИ" << "2000000.50";
}

// Letters are refused as they are typed: what a money field shows is what is
// saved.
void TestAgreementPage::moneyFieldsShowWhatIsSaved()
{
    QFETCH(QString, field);
    QFETCH(bool, guaranty);
    QFETCH(QString, typed);
    QFETCH(QString, shownText);
    QFETCH(QString, tag);
    QFETCH(QString, stored);

    // The guaranty sum field is editable only while the guaranty is on.
    if (guaranty) {
        w->evaluation.getAgreement().getBankGuaranty().setResponsibility(true);
        QVERIFY(w->callAll(fills));
    }
    QWidget* edit = w->find<QWidget>(field);
    type(edit, typed);
    QCOMPARE(shown(edit), shownText);
    // The saved value must match what the field showed, in the file's plain form.
    QCOMPARE(w->save(file).value(tag, QStringLiteral("<absent>")), stored);
}

void TestAgreementPage::amountsSettledWhenLeftOrSaved_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("guaranty");
    // Typed and left first; empty for none.
    QTest::addColumn<QString>("held");
    // Typed over what the field holds, key by key; "<BackSpace>" erases its
    // last digit instead.
    QTest::addColumn<QString>("typed");
    // Save while the field still has the focus instead of leaving it with Tab.
    QTest::addColumn<bool>("saveInField");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");

    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // Most rows run under ru_RU: groups apart by no-break spaces, a decimal comma.
    const QString ru = QStringLiteral("ru_RU");
    const QString price = QStringLiteral("СТОИМОСТЬ_УСЛУГ");
    // A text that is no number gives way to the amount the field held.
    row("price, last digit erased, left") << ru << "agreeAmount" << false << "1000000"
                                          << "<BackSpace>" << false << grouped("1 000 000") << true
                                          << price << "1000000";
    // Same erased digit, but saved while the field still has focus: the save must settle the text
    // just as leaving the field does.
    row("price, last digit erased, saved") << ru << "agreeAmount" << false << "1000000"
                                           << "<BackSpace>" << true << grouped("1 000 000") << true
                                           << price << "1000000";
    // The field holds 1500. Over it "12 34" is typed, whose second group has two digits; it is
    // refused, and the field goes back to "1 500", which is saved.
    row("price typed in a short group, left") << ru << "agreeAmount" << false << "1500" << "12 34"
                                              << false << grouped("1 500") << true << price << "1500";
    row("price typed in a short group, saved") << ru << "agreeAmount" << false << "1500" << "12 34"
                                               << true << grouped("1 500") << true << price << "1500";
    // The kopecks never join the whole part.
    row("price, kopecks after a short group") << ru << "agreeAmount" << false << "1500" << "12 34,5"
                                              << false << grouped("1 500") << true << price << "1500";
    // A number is shown as the program prints it.
    row("guaranty sum with a trailing comma")
        << ru << "guarantyLimit" << true << "" << "2 000 000," << false << grouped("2 000 000") << false
        << "СУММА_БАНКОВСКОЙ_ГАРАНТИИ" << "2000000";
    // ",50" alone is taken as 0.50: shown "0,50", saved "0.50".
    row("price, kopecks without the rubles, saved") << ru << "agreeAmount" << false << "" << ",50"
                                                    << true << "0,50" << false << price << "0.50";
    // Under de_CH the typographic apostrophe is accepted as the group separator. The row expects
    // "1’234.50" shown and 1234.50 saved.
    row("de_CH price with the typographic apostrophe")
        << "de_CH" << "agreeAmount" << false << "" << QString::fromUtf8("1\u2019234,5") << false
        << QString::fromUtf8("1\u2019234.50") << false << price << "1234.50";
}

// An amount typed key by key is settled when the field is left or the page
// is saved: a number shows as the program prints it and is saved as shown; a
// text that is no number gives way to the amount the field held, marked as
// refused, and that amount is saved.
void TestAgreementPage::amountsSettledWhenLeftOrSaved()
{
    QFETCH(QString, locale);
    QFETCH(QString, field);
    QFETCH(bool, guaranty);
    QFETCH(QString, held);
    QFETCH(QString, typed);
    QFETCH(bool, saveInField);
    QFETCH(QString, shownText);
    QFETCH(bool, refused);
    QFETCH(QString, tag);
    QFETCH(QString, stored);

    // Held for the whole test, so any field formatting below uses the row's locale.
    const PinnedLocale pinned(locale);
    if (guaranty) {
        w->evaluation.getAgreement().getBankGuaranty().setResponsibility(true);
        QVERIFY(w->callAll(fills));
    }
    // Money fields are plain QLineEdits, which gives direct access to text(), focus and the
    // "refused" property.
    QLineEdit* edit = w->find<QLineEdit>(field);
    QVERIFY(edit);
    // Typing the held amount first gives the field a value to fall back on when the typed text is
    // refused.
    if (!held.isEmpty())
        type(edit, held);
    // Read after the held amount is in, so the check below proves the typed keys changed the text.
    const QString before = edit->text();
    // Focus is given before the keys, so the Tab or the save afterwards is what settles the text.
    edit->setFocus(Qt::MouseFocusReason);
    if (typed == QLatin1String("<BackSpace>")) {
        // Cursor to the end without selecting, so Backspace erases only the last character.
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        // Everything selected, so the typed text replaces the held amount.
        edit->selectAll();
        WidgetTesting::enterText(edit, typed);
    }
    // A row whose keys left the text as it was would test nothing.
    QVERIFY2(edit->text() != before, qPrintable(edit->text()));
    // Still inside the field, so nothing has been settled yet.
    QVERIFY(edit->hasFocus());

    QMap<QString, QString> tags;
    if (saveInField) {
        tags = w->save(file);
    } else {
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        // Checked once after leaving and again after the save below: saving must not change a
        // field that is already settled.
        QCOMPARE(edit->text(), shownText);
        QCOMPARE(edit->property("refused").toBool(), refused);
        tags = w->save(file);
    }
    QCOMPARE(edit->text(), shownText);
    QCOMPARE(edit->property("refused").toBool(), refused);
    QCOMPARE(tags.value(tag, QStringLiteral("<absent>")), stored);
}

// What the program prints in the user's locale its own field reads back: an
// amount filled in, grouped in lakhs in India, stays when the field is
// entered and left, and is saved.
void TestAgreementPage::programAmountKeptWhenLeft()
{
    // Under en_IN, one million is grouped in lakhs as "10,00,000".
    const PinnedLocale pinned(QStringLiteral("en_IN"));
    Money amount;
    // Money::let with 1000000 and 0; the last check expects this amount saved as 1000000.
    w->evaluation.getAgreement().setAmount(amount.let(1000000, 0));
    QVERIFY(w->callAll(fills));
    QLineEdit* edit = w->find<QLineEdit>(QStringLiteral("agreeAmount"));
    QCOMPARE(edit->text(), QStringLiteral("10,00,000"));

    // Entering and leaving without typing must leave the text as it was, not refused, and must not
    // count as a change.
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(edit->text(), QStringLiteral("10,00,000"));
    QVERIFY(!edit->property("refused").toBool());
    QVERIFY(!w->isModified());
    QCOMPARE(w->save(file).value(QStringLiteral("СТОИМОСТЬ_УСЛУГ"), QStringLiteral("<absent>")),
        QStringLiteral("1000000"));
}

void TestAgreementPage::datesTypedAsPeopleType_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("tag");

    // Today plus five days is a deadline the field accepts after today's agreement date.
    const QDate today = QDate::currentDate();
    const QDate deadline = today.addDays(5);
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // The agreement, valuation and deadline fields show dates from the start;
    // the guaranty's is empty.
    row("agreement date, dots") << "pageAgreement" << "agreeDate" << "15.03.2015" << "15.03.2015"
                                << "ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА";
    row("agreement date, digits") << "pageAgreement" << "agreeDate" << "15032015" << "15.03.2015"
                                  << "ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА";
    row("valuation date, short parts") << "pageAgreement" << "evaluationDate" << "1.2.2024"
                                       << "01.02.2024" << "ДАТА_ОЦЕНКИ";
    row("deadline, dots") << "pageAgreement" << "evaluationFinish" << day(deadline) << day(deadline)
                          << "ДАТА_ЗАВЕРШЕНИЯ_ОЦЕНКИ";
    row("empty guaranty date, dots") << "pageAgreement" << "guarantyDate" << "04.03.2021"
                                     << "04.03.2021" << "ДАТА_БАНКОВСКОЙ_ГАРАНТИИ";
    row("empty guaranty date, digits") << "pageAgreement" << "guarantyDate" << "04032021"
                                       << "04.03.2021" << "ДАТА_БАНКОВСКОЙ_ГАРАНТИИ";
    // Refused: the field keeps what it showed.
    row("agreement date, partial") << "pageAgreement" << "agreeDate" << "15.03" << day(today)
                                   << "ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА";
    row("valuation date, impossible") << "pageAgreement" << "evaluationDate" << "30.02.2024"
                                      << day(today) << "ДАТА_ОЦЕНКИ";
    row("empty guaranty date, partial") << "pageAgreement" << "guarantyDate" << "0403" << ""
                                        << "ДАТА_БАНКОВСКОЙ_ГАРАНТИИ";
    row("empty guaranty date, impossible") << "pageAgreement" << "guarantyDate" << "31.04.2021"
                                           << "" << "ДАТА_БАНКОВСКОЙ_ГАРАНТИИ";
}

// A date typed over a date field with or without the dots is that date in the
// field and in the file; a partial or impossible one changes nothing.
void TestAgreementPage::datesTypedAsPeopleType()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QString, tag);

    // Every row turns the guaranty on so its date field is enabled; the other fields are
    // unaffected.
    w->evaluation.getAgreement().getBankGuaranty().setResponsibility(true);
    QVERIFY(w->callAll(fills));
    // Looked up within the page and only among date widgets.
    QWidget* edit = w->find<QWidget>(page)->findChild<DateEditWidget*>(field);
    QVERIFY(edit);
    const QString before = shown(edit);
    typeOver(edit, typed);
    QCOMPARE(shown(edit), expected);
    // Modified exactly when the shown date changed, and refused exactly when it did not; every
    // accepted row differs from the date shown before.
    QCOMPARE(w->isModified(), expected != before);
    QCOMPARE(edit->property("refused").toBool(), expected == before);

    // A refused entry leaves the old value in the file, which is empty for the guaranty date.
    QCOMPARE(w->save(file).value(tag, QStringLiteral("<absent>")), expected);
    QVERIFY(w->reopen(file));
    QCOMPARE(shown(w->find<QWidget>(page)->findChild<DateEditWidget*>(field)), expected);
}

// The deadline is never before the agreement date: not typed, not set, and
// not after the page is filled again.
void TestAgreementPage::deadlineNotBeforeTheAgreement()
{
    // 1 March typed as the agreement date proposes 1 March + 14 = 15 March as the deadline.
    DateEditWidget* deadline = w->find<DateEditWidget>(QStringLiteral("evaluationFinish"));
    type(w->find<QWidget>(QStringLiteral("agreeDate")), QStringLiteral("01.03.2024"));
    QCOMPARE(shown(w->find<QWidget>(QStringLiteral("agreeDate"))), QStringLiteral("01.03.2024"));
    QCOMPARE(shown(deadline), QStringLiteral("15.03.2024"));

    // Both ways of typing an earlier deadline give the agreement date instead.
    type(deadline, QStringLiteral("20.02.2024"));
    QCOMPARE(shown(deadline), QStringLiteral("01.03.2024"));
    typeOver(deadline, QStringLiteral("20022024"));
    QCOMPARE(shown(deadline), QStringLiteral("01.03.2024"));

    type(deadline, QStringLiteral("15.03.2024"));
    QCOMPARE(w->save(file).value(QStringLiteral("ДАТА_ЗАВЕРШЕНИЯ_ОЦЕНКИ")), QStringLiteral("15.03.2024"));
    QVERIFY(w->reopen(file));
    type(deadline, QStringLiteral("20.02.2024"));
    QCOMPARE(shown(deadline), QStringLiteral("01.03.2024"));
    // A date set by the program is raised as well, both before and after the page is filled again.
    deadline->setDate(QDate(2024, 2, 20));
    QCOMPARE(shown(deadline), QStringLiteral("01.03.2024"));
    QVERIFY(w->callAll(fills));
    deadline->setDate(QDate(2024, 2, 20));
    QCOMPARE(shown(deadline), QStringLiteral("01.03.2024"));
}

void TestAgreementPage::reportDateStaysBetweenValuationDateAndDeadline()
{
    // The agreement comes before the valuation date, so only the valuation date and the deadline
    // bound the report date, which starts at 15 February.
    w->evaluation.getAgreement().setDate(QDate(2024, 1, 20));
    w->evaluation.getEvaluationJob().setDate(QDate(2024, 2, 1));
    w->evaluation.getEvaluationJob().setFinishDate(QDate(2024, 3, 1));
    QVERIFY(w->callAll(fills));
    DateEditWidget* report = w->find<DateEditWidget>(QStringLiteral("evaluationReportDate"));
    QVERIFY(report);
    report->setDate(QDate(2024, 2, 15));

    // The valuation date moves past the report date, so the report date is raised to 20 February.
    type(w->find<QWidget>(QStringLiteral("evaluationDate")), QStringLiteral("20022024"));
    QCOMPARE(shown(report), QStringLiteral("20.02.2024"));
    QVERIFY2(report->isModified(), "a moved report date is a change to save");

    report->setDate(QDate(2024, 2, 28));
    // The deadline moves below the report date of 28 February, so the report date is lowered to 25
    // February.
    type(w->find<QWidget>(QStringLiteral("evaluationFinish")), QStringLiteral("25022024"));
    QCOMPARE(shown(report), QStringLiteral("25.02.2024"));

    // Inside the range nothing moves.
    report->setDate(QDate(2024, 2, 22));
    // The range is now 20 to 24 February, and 22 February lies inside it.
    type(w->find<QWidget>(QStringLiteral("evaluationFinish")), QStringLiteral("24022024"));
    QCOMPARE(shown(report), QStringLiteral("22.02.2024"));
    QVERIFY(!report->isModified());
}

void TestAgreementPage::todayButtonKeepsTheRange()
{
    const QDate today = QDate::currentDate();
    struct Case {
        QDate valuation;
        QDate deadline;
        QDate report;
    };
    // Today inside the range gives today; a deadline 5 days ago gives that deadline; a valuation
    // date 2 days ahead gives that valuation date.
    const Case cases[] = {
        { today.addDays(-10), today.addDays(10), today },
        { today.addDays(-10), today.addDays(-5), today.addDays(-5) },
        { today.addDays(2), today.addDays(10), today.addDays(2) },
    };
    DateEditWidget* report = w->find<DateEditWidget>(QStringLiteral("evaluationReportDate"));
    QVERIFY(report);
    for (const Case& c : cases) {
        // The agreement is set one day before the valuation date so the agreement date adds no
        // bound of its own.
        w->evaluation.getAgreement().setDate(c.valuation.addDays(-1));
        w->evaluation.getEvaluationJob().setDate(c.valuation);
        w->evaluation.getEvaluationJob().setFinishDate(c.deadline);
        QVERIFY(w->callAll(fills));
        // A date far outside every range, so each case's expected date differs from it and the
        // button's effect can be seen.
        report->setDate(QDate(2000, 1, 1));
        click(w->find<QWidget>(QStringLiteral("evaluationReportToday")));
        QCOMPARE(shown(report), day(c.report));
        QVERIFY2(report->isModified(), "Today is a change to save");
    }
}

void TestAgreementPage::standardWordingsGoIntoTheAssumptions()
{
    QPlainTextEdit* assumptions = w->find<QPlainTextEdit>(QStringLiteral("assumptions"));
    QVERIFY(assumptions);
    QPushButton* button = w->find<QPushButton>(QStringLiteral("buttonStdAssumption"));
    // Two clicks open two pickers. Both are non-modal, and the test uses the newer one.
    click(button);
    click(button);
    const QList<QDialog*> pickers = w->window.findChildren<QDialog*>(QStringLiteral("LimitsWindow"));
    QCOMPARE(pickers.size(), 2);
    QDialog* picker = pickers.last();
    QVERIFY(picker->isVisible());
    QVERIFY(!picker->isModal());

    QListView* list = picker->findChild<QListView*>(QStringLiteral("listView"));
    QVERIFY(list && list->model()->rowCount() > 0);
    list->setCurrentIndex(list->model()->index(0, 0));
    const QString wording = list->model()->index(0, 0).data().toString();
    click(picker->findChild<QWidget*>(QStringLiteral("buttonInsert")));
    // On an empty field the chosen wording is inserted followed by a blank line.
    QCOMPARE(assumptions->toPlainText(), wording + QStringLiteral("\n\n"));
    // The pickers are deleted here so they do not stay as children of the shared window for later
    // tests.
    qDeleteAll(pickers);
}

void TestAgreementPage::fillKeepsTheStoredBankOfTheGuaranty()
{
    // The stored bank name differs from the catalog's name for the same BIC; the fill must keep
    // the stored one.
    BankGuaranty& guaranty = w->evaluation.getAgreement().getBankGuaranty();
    guaranty.setResponsibility(true);
    guaranty.setBIC(sberBic);
    guaranty.setBank(QStringLiteral("Банк из договора"));
    QVERIFY(w->callAll(fills));
    QLineEdit* bank = w->find<QLineEdit>(QStringLiteral("guarantyBankName"));
    QCOMPARE(bank->text(), QStringLiteral("Банк из договора"));

    // Passing through the BIC field asks no directory.
    QLineEdit* bic = w->find<QLineEdit>(QStringLiteral("guarantyBIC"));
    // Focus passes through the BIC field without any typing: no lookup, and no change counted.
    bic->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bic, Qt::Key_Tab);
    QCOMPARE(bank->text(), QStringLiteral("Банк из договора"));
    QVERIFY(!w->ask("isModifiedAgreement"));

    // A BIC the user enters is looked up.
    type(bic, sberBic);
    // The BIC typed by hand is found among the banks inserted in initTestCase.
    QCOMPARE(bank->text(), sberName);
}

// Tab from the agreement number passes every field of the page once, the
// guaranty's own fields where they can be edited and the deadline right after
// the valuation date.
void TestAgreementPage::tabReachesEveryField_data()
{
    QTest::addColumn<bool>("guaranty");
    QTest::addColumn<QStringList>("fields");

    // The expected order: the agreement fields, then either the guaranty editor as a single stop
    // or its five fields, then the job fields.
    const QStringList agreement { "agreeNumber", "agreeDate", "agreeAmount", "agreeLocation" };
    const QStringList job { "guarantyAdditionalResponsibility", "evaluationGoal", "evaluationUsage",
        "evaluationResultLimits", "evaluationDate", "evaluationFinish",
        "evaluationEstimationAndLimits" };
    // The guaranty editor keeps the focus itself while its fields are off.
    QTest::newRow("no guaranty") << false << agreement + QStringList { "bankGuaranty" } + job;
    QTest::newRow("guaranty taken into account")
        << true
        << agreement
            + QStringList { "guarantyNumber", "guarantyDate", "guarantyBIC", "guarantyBankName",
                  "guarantyLimit" }
            + job;
}

QWidget* TestAgreementPage::agreementNumber(bool guaranty)
{
    // The checkbox is clicked, so the guaranty fields are enabled the way a user enables them.
    if (guaranty)
        click(w->find<QWidget>(QStringLiteral("guarantyAdditionalResponsibility")));
    QWidget* number = w->find<QWidget>(QStringLiteral("agreeNumber"));
    // The number's page is shown so it and the fields after it can take focus.
    w->showPageOf(number);
    return number;
}

void TestAgreementPage::tabReachesEveryField()
{
    QFETCH(bool, guaranty);
    QFETCH(QStringList, fields);

    agreementNumber(guaranty)->setFocus(Qt::MouseFocusReason);
    // The count is one less than the list, since the first name is the field that already has
    // focus.
    QCOMPARE(WidgetTesting::tabChain(fields.size() - 1), fields);
}

void TestAgreementPage::shiftTabRetracesTheTabChain_data()
{
    // Both directions are checked against the same rows and chains.
    tabReachesEveryField_data();
}

// Shift+Tab from the last field walks every field back to the first, the
// guaranty's too, and none keeps it.
void TestAgreementPage::shiftTabRetracesTheTabChain()
{
    QFETCH(bool, guaranty);
    QFETCH(QStringList, fields);

    // Walks forward from the agreement number to the last field, then back with Shift+Tab; the
    // second list must equal the first, so the way back passes the same fields.
    const auto walks = WidgetTesting::tabAndBack(
        agreementNumber(guaranty), w->find<QWidget>(QStringLiteral("evaluationEstimationAndLimits")));
    QCOMPARE(walks.first, fields);
    QCOMPARE(walks.second, walks.first);
}

// QTEST_MAIN creates the application and runs the private slots in the order they are declared;
// the moc include below is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAgreementPage)
#include "tst_agreementpage.moc"
