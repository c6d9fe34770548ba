/*
 * Tests the appraiser pages: the personal appraiser details page, the organisation and
 * entrepreneur company pages, and the engaged-appraiser widget with its two choice lists. Each
 * test builds a widget, drives it through its setters or through real key and mouse input, and
 * checks getters, child widgets found by object name, emitted signals, the modified flag and the
 * focus order. Focus tests host the widget between "before" and "after" widgets with the
 * WidgetTesting helpers and need a shown, active window.
 */
#include "pages/appraiserwidget.h"
#include "pages/logowidget.h"
#include "pages/pageappraiserwidget.h"
#include "pages/pageorgappraiserwidget.h"
#include "pages/pageorgwidget.h"
#include "pages/pagepeopleappraiserwidget.h"
#include "pages/pagepeoplewidget.h"
#include "fields/qcomboboxnowheel.h"
#include "widgettesting.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using namespace WidgetTesting;

// Needed so the spies' first argument can be read back as an AppraiserWidget pointer with
// QVariant::value.
Q_DECLARE_METATYPE(AppraiserWidget*)

namespace {

// Ties a line edit's object name to its setter and getter, so one loop can fill and check every
// plain text field.
struct AppraiserText {
    const char* object;
    void (PageAppraiserWidget::*set)(const QString&);
    QString& (PageAppraiserWidget::*get)(QString&) const;
};

const QList<AppraiserText> appraiserFields {
    { "lastname", &PageAppraiserWidget::setLastName, &PageAppraiserWidget::getLastName },
    { "firstname", &PageAppraiserWidget::setFirstName, &PageAppraiserWidget::getFirstName },
    { "middlename", &PageAppraiserWidget::setMiddleName, &PageAppraiserWidget::getMiddleName },
    { "location", &PageAppraiserWidget::setLocation, &PageAppraiserWidget::getLocation },
    { "memberSRO", &PageAppraiserWidget::setMemberSRO, &PageAppraiserWidget::getMemberSRO },
    { "reestrSRO", &PageAppraiserWidget::setReestrSRO, &PageAppraiserWidget::getReestrSRO },
    { "locationSRO", &PageAppraiserWidget::setLocationSRO, &PageAppraiserWidget::getLocationSRO },
    { "diplomSerial", &PageAppraiserWidget::setDiplomSerial,
        &PageAppraiserWidget::getDiplomSerial },
    { "diplomNumber", &PageAppraiserWidget::setDiplomNumber,
        &PageAppraiserWidget::getDiplomNumber },
    { "diplomOrg", &PageAppraiserWidget::setDiplomOrg, &PageAppraiserWidget::getDiplomOrg },
    { "insurNumber", &PageAppraiserWidget::setInsurNumber, &PageAppraiserWidget::getInsurNumber },
    { "insurOrg", &PageAppraiserWidget::setInsurOrg, &PageAppraiserWidget::getInsurOrg },
    { "appraiserCategory", &PageAppraiserWidget::setAppraiserCategory,
        &PageAppraiserWidget::getAppraiserCategory },
};

// Each text field gets the same prefix followed by its own object name. A getter wired to the
// wrong edit then returns a value that does not match.
void fillAppraiser(PageAppraiserWidget& page)
{
    for (const AppraiserText& field : appraiserFields)
        (page.*field.set)(QStringLiteral("знач %1").arg(QLatin1String(field.object)));
    page.setDiplomDate(QDate(2005, 6, 1));
    page.setInsurDate(QDate(2020, 1, 15));
    page.setInsurLimit(300000);
    page.setAppraiserAge(12);
    page.setOtherInfo(QStringLiteral("кандидат наук\nэксперт"));
}

// Lists a combo box as "text=id" in display order, for example "Б=1"; an item with no data reads
// as 0.
QStringList itemsOf(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << QStringLiteral("%1=%2").arg(combo->itemText(i)).arg(combo->itemData(i).toInt());
    return items;
}

// The page takes the focus from the widget after it for Shift+Tab: the focus
// goes to the page's last field, and Shift+Tab walks from there through every
// field Tab walks to it, in reverse, out to the widget before.
template <class Page> void enterBackwards(const QString& last)
{
    Hosted<Page> shown;
    QVERIFY(showActive(shown.window));
    // Mouse focus on the after widget first makes the Backtab focus look like it came from the
    // widget that follows the page.
    shown.after->setFocus(Qt::MouseFocusReason);
    shown.widget->setFocus(Qt::BacktabFocusReason);
    QCOMPARE(focusName(), last);
    const auto walks = tabAndBack(shown.before, QApplication::focusWidget());
    QCOMPARE(walks.first.first(), QStringLiteral("before"));
    QCOMPARE(walks.first.last(), last);
    // The backward walk, as tabAndBack returns it, must name the same widgets as the forward walk
    // from before.
    QCOMPARE(walks.second, walks.first);
}

} // namespace

class TestAppraiserPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void appraiserPageFields();
    void appraiserPageModesByName();
    void appraiserPageNumbers_data();
    void appraiserPageNumbers();
    void limitsTypedOrPasted_data();
    void limitsTypedOrPasted();
    void appraiserPageClear();
    void appraiserPageFocusAndTabOrder();

    void orgCompanyPage();
    void orgCompanyPageFocusAndTabOrder();
    void entrepreneurCompanyPage();

    void engagedTitleAndLists();
    void engagedSelection();
    void engagedSignals();
    void engagedModifiedRules();
    void engagedDetailsAndDelete();
    void engagedFocusAndTabOrder();

    void backtabEntersAtTheLastField_data();
    void backtabEntersAtTheLastField();
};

void TestAppraiserPages::initTestCase()
{
    // Redirects standard locations to test folders, so nothing a page reads or writes touches the
    // user's own settings.
    QStandardPaths::setTestModeEnabled(true);
}

void TestAppraiserPages::appraiserPageFields()
{
    PageAppraiserWidget page;
    QVERIFY(page.isAppraiser());
    QVERIFY(!page.isSpecialist());
    // -1 means no number was entered; an invalid date means no date.
    QCOMPARE(page.getInsurLimit(), -1);
    QCOMPARE(page.getAppraiserAge(), -1);
    QDate date;
    QVERIFY2(!page.getDiplomDate(date).isValid(), "a new page has no dates");
    QVERIFY(!page.getInsurDate(date).isValid());

    fillAppraiser(page);
    QString out;
    for (const AppraiserText& field : appraiserFields) {
        QCOMPARE(
            (page.*field.get)(out), QStringLiteral("знач %1").arg(QLatin1String(field.object)));
        // The getter and the line edit with the field's object name must agree, so each setter is
        // checked to write to its own edit.
        QCOMPARE(page.findChild<QLineEdit*>(QLatin1String(field.object))->text(), out);
    }
    QCOMPARE(page.getDiplomDate(date), QDate(2005, 6, 1));
    QCOMPARE(page.getInsurDate(date), QDate(2020, 1, 15));
    QCOMPARE(page.getInsurLimit(), 300000);
    QCOMPARE(page.getAppraiserAge(), 12);
    QCOMPARE(page.getOtherInfo(out), QStringLiteral("кандидат наук\nэксперт"));
    page.setDiplomDate(QDate());
    QVERIFY(!page.getDiplomDate(date).isValid());
}

void TestAppraiserPages::appraiserPageModesByName()
{
    PageAppraiserWidget page;
    fillAppraiser(page);
    QWidget* appraiserPart = page.findChild<QWidget*>(QStringLiteral("appraiserPart"));
    QWidget* fioPart = page.findChild<QWidget*>(QStringLiteral("fioPart"));
    QVERIFY(appraiserPart->isVisibleTo(&page));

    // setProperty returns true only for a declared property, so this also checks that
    // appraiserVisible exists and is not added as a dynamic property.
    QVERIFY(page.setProperty("appraiserVisible", false));
    QVERIFY(page.isSpecialist());
    QVERIFY(!appraiserPart->isVisibleTo(&page));
    QString out;
    // Hiding a part keeps the values entered in it.
    QCOMPARE(page.getDiplomNumber(out), QStringLiteral("знач diplomNumber"));
    page.setProperty("appraiserVisible", true);
    QVERIFY(page.isAppraiser());
    QVERIFY(appraiserPart->isVisibleTo(&page));
    page.setSpecialist();
    QCOMPARE(page.property("appraiserVisible").toBool(), false);

    QVERIFY(page.property("fio").toBool());
    QVERIFY(page.setProperty("fio", false));
    QVERIFY(!page.isFIO());
    QVERIFY(!fioPart->isVisibleTo(&page));
    QCOMPARE(page.getLastName(out), QStringLiteral("знач lastname"));
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("otherInfo"))->isVisibleTo(&page));
}

void TestAppraiserPages::appraiserPageNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");

    // Shown in the user's locale, its digit groups apart; read back in that
    // form or plain.
    const QString grouped = QString::fromUtf8("1\u00a0500\u00a0000");
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("zero") << "0" << 0 << "0";
    QTest::newRow("digits") << "1500000" << 1500000 << grouped;
    QTest::newRow("groups with blanks") << "1 500 000" << 1500000 << grouped;
    QTest::newRow("groups as shown") << grouped << 1500000 << grouped;
    // Set as a whole, text with letters reads as no amount (-1). limitsTypedOrPasted types the
    // same text key by key and keeps 15.
    QTest::newRow("letters") << "15 лет" << -1 << "";
}

void TestAppraiserPages::appraiserPageNumbers()
{
    QFETCH(QString, typed);
    QFETCH(int, value);

    PageAppraiserWidget page;
    // Both number fields parse the same way, so one typed text is checked against each.
    page.findChild<QLineEdit*>(QStringLiteral("insurLimit"))->setText(typed);
    page.findChild<QLineEdit*>(QStringLiteral("appraiserAge"))->setText(typed);
    QCOMPARE(page.getInsurLimit(), value);
    QCOMPARE(page.getAppraiserAge(), value);
    // Writing the parsed value back shows its formatted form; -1 shows an empty field.
    page.setInsurLimit(value);
    QTEST(page.findChild<QLineEdit*>(QStringLiteral("insurLimit"))->text(), "shown");

    PageOrgAppraiserWidget company;
    company.findChild<QLineEdit*>(QStringLiteral("policeLimit"))->setText(typed);
    // The company page's policy limit follows the same parsing rules as the person's insurance
    // limit.
    QCOMPARE(company.getPolicyLimit(), value);
}

void TestAppraiserPages::limitsTypedOrPasted_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("limit");

    const QString nbsp(QChar(0x00A0));
    for (const char* field : { "insurLimit", "policeLimit" }) {
        // Names each row "field: case" and fills its first column, so every case below runs once
        // for each of the two fields.
        auto row = [field](const char* name) -> QTestData& {
            return QTest::addRow("%s: %s", field, name) << QString::fromLatin1(field);
        };
        row("words") << false << "пять тысяч"
                     << "" << -1;
        row("letters after the amount") << false << "15 лет"
                                        << "15" << 15;
        row("groups typed as spaces") << false << "1 000 000"
                                      << "1" + nbsp + "000" + nbsp + "000" << 1000000;
        row("the locale's groups") << false << "1" + nbsp + "000" + nbsp + "000"
                                   << "1" + nbsp + "000" + nbsp + "000" << 1000000;
        row("pasted amount") << true << "1 000 000"
                             << "1" + nbsp + "000" + nbsp + "000" << 1000000;
        row("pasted with the currency") << true << "1 000 000 руб."
                                        << "" << -1;
        // Kopecks are taken and dropped: the limit is its whole rubles, and
        // the field shows them once left.
        row("kopecks typed") << false << "30000000,50"
                             << "30" + nbsp + "000" + nbsp + "000" << 30000000;
        row("kopecks typed in groups") << false << "30 000 000,50"
                                       << "30" + nbsp + "000" + nbsp + "000" << 30000000;
        row("kopecks pasted after a point") << true << "30000000.5"
                                            << "30" + nbsp + "000" + nbsp + "000" << 30000000;
        row("pasted with kopecks") << true << "1 000 000,50"
                                   << "1" + nbsp + "000" + nbsp + "000" << 1000000;
        // The kopecks left after the refused currency join no group of the
        // rubles: the field holds no amount rather than a larger one.
        row("kopecks in words") << false << "1 250 000 руб. 50 коп."
                                << "" << -1;
        // The minus key is refused, so only the digits remain.
        row("minus") << false << "-500"
                     << "500" << 500;
        // Typed key by key, the tenth digit is refused, which leaves 300 000 000 and not the
        // larger number.
        row("more rubles than the limit holds") << false << "3000000000"
                                                << "300" + nbsp + "000" + nbsp + "000" << 300000000;
    }
}

// A limit of whole rubles takes what reads as an amount, as it is typed or
// pasted, and nothing else; it reads as the amount's whole rubles, never as
// a larger number made of its parts.
void TestAppraiserPages::limitsTypedOrPasted()
{
    QFETCH(QString, field);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(int, limit);

    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    // Both pages share one window, so findChild by the field's object name reaches whichever page
    // holds that field.
    PageAppraiserWidget* person = new PageAppraiserWidget(&window);
    PageOrgAppraiserWidget* company = new PageOrgAppraiserWidget(&window);
    layout->addWidget(person);
    layout->addWidget(company);
    QVERIFY(showActive(window));
    QLineEdit* line = window.findChild<QLineEdit*>(field);
    enterText(line, input, paste);
    // Moving focus away lets the field reformat its text before it is read.
    QTest::keyClick(line, Qt::Key_Tab);
    QCOMPARE(line->text(), shown);
    QCOMPARE(
        field == QLatin1String("insurLimit") ? person->getInsurLimit() : company->getPolicyLimit(),
        limit);
}

void TestAppraiserPages::appraiserPageClear()
{
    PageAppraiserWidget page;
    fillAppraiser(page);
    page.setFIO(false);
    page.setSpecialist();
    // clear empties the values but keeps the modes: the page stays a specialist page with its name
    // part hidden.
    page.clear();
    QString out;
    for (const AppraiserText& field : appraiserFields)
        QVERIFY2((page.*field.get)(out).isEmpty(), field.object);
    QDate date;
    QVERIFY(!page.getDiplomDate(date).isValid());
    QVERIFY(!page.getInsurDate(date).isValid());
    QCOMPARE(page.getInsurLimit(), -1);
    QCOMPARE(page.getAppraiserAge(), -1);
    QCOMPARE(page.getOtherInfo(out), QString());
    QVERIFY(page.isSpecialist());
    QVERIFY(!page.isFIO());
}

void TestAppraiserPages::appraiserPageFocusAndTabOrder()
{
    Hosted<PageAppraiserWidget> shown;
    QVERIFY(showActive(shown.window));
    QCOMPARE(shown.widget->focusPolicy(), Qt::TabFocus);
    QCOMPARE(shown.handOff(), QStringLiteral("lastname"));
    fillAppraiser(*shown.widget);
    // Counting the field the walk starts on, 17 Tab presses visit these 18 fields in order.
    QCOMPARE(tabChain(17),
        QStringList({ "lastname", "firstname", "middlename", "location", "memberSRO", "reestrSRO",
            "locationSRO", "diplomSerial", "diplomNumber", "diplomDate", "diplomOrg", "insurNumber",
            "insurDate", "insurOrg", "insurLimit", "appraiserAge", "appraiserCategory",
            "otherInfo" }));
}

void TestAppraiserPages::orgCompanyPage()
{
    PageOrgAppraiserWidget page;
    QVERIFY(page.getOrg().isShowExtendedFields());
    QCheckBox* box = page.findChild<QCheckBox*>(QStringLiteral("policeAdditionalResponsibility"));
    QVERIFY(!box->isVisibleTo(&page));
    QVERIFY(!box->isEnabled());
    // The box stays hidden, disabled and checked, and the setter below cannot uncheck it, so the
    // answer stays true.
    QVERIFY(box->isChecked());
    QVERIFY(page.getPolicyAdditionalResponsibility());
    QCOMPARE(page.getPolicyLimit(), -1);
    QString out;
    QCOMPARE(page.getPolicyNumber(out), QString());
    QCOMPARE(page.getPolicyInsurer(out), QString());
    QDate date;
    QVERIFY(!page.getPolicyDate(date).isValid());

    page.setPolicyAdditionalResponsibility(false);
    QVERIFY(box->isChecked());
    QVERIFY(page.getPolicyAdditionalResponsibility());
    for (const char* field : { "policeNumber", "policyDate", "policeInsurer", "policeLimit" })
        QVERIFY2(page.findChild<QWidget*>(QLatin1String(field))->isEnabled(), field);

    page.setPolicyNumber(QStringLiteral("ОС-77"));
    page.setPolicyInsurer(QStringLiteral("Страховщик"));
    // Zero is a real amount, shown as "0", and is kept apart from -1, which shows an empty field.
    page.setPolicyLimit(0);
    QCOMPARE(
        page.findChild<QLineEdit*>(QStringLiteral("policeLimit"))->text(), QStringLiteral("0"));
    QCOMPARE(page.getPolicyLimit(), 0);
    page.setPolicyLimit(-1);
    QCOMPARE(page.getPolicyLimit(), -1);
    page.setPolicyLimit(5000000);
    page.setPolicyDate(QDate(2021, 9, 9));
    QCOMPARE(page.getPolicyDate(date), QDate(2021, 9, 9));
    page.getOrg().setName(QStringLiteral("ООО Оценка"));
    QPixmap logo(20, 20);
    logo.fill(Qt::red);
    page.getLogo().setImage(logo);

    page.clear();
    QCOMPARE(page.getPolicyNumber(out), QString());
    QCOMPARE(page.getPolicyInsurer(out), QString());
    QCOMPARE(page.getPolicyLimit(), -1);
    QVERIFY2(!page.getPolicyDate(date).isValid(), "a new company inherits no policy date");
    QCOMPARE(page.getOrg().getName(out), QString());
    // clear also empties the nested organisation name and the logo image, but the responsibility
    // box stays checked.
    QVERIFY(page.getLogo().getImage(logo).isNull());
    QVERIFY(box->isChecked());
}

void TestAppraiserPages::orgCompanyPageFocusAndTabOrder()
{
    Hosted<PageOrgAppraiserWidget> shown;
    QVERIFY(showActive(shown.window));
    QCOMPARE(shown.widget->focusPolicy(), Qt::TabFocus);
    QCOMPARE(shown.handOff(), QStringLiteral("orgName"));
    // The walk starts in the middle of the page, at buxPost, to check that the policy fields
    // follow it; 4 presses visit 5 fields.
    shown.window.findChild<QLineEdit*>(QStringLiteral("buxPost"))->setFocus(Qt::MouseFocusReason);
    QCOMPARE(tabChain(4),
        QStringList({ "buxPost", "policeNumber", "policyDate", "policeInsurer", "policeLimit" }));
}

void TestAppraiserPages::entrepreneurCompanyPage()
{
    Hosted<PagePeopleAppraiserWidget> shown;
    QVERIFY(showActive(shown.window));
    QVERIFY(shown.widget->getPeople().isBusinessVisible());
    QPixmap image;
    QVERIFY(shown.widget->getLogo().getImage(image).isNull());
    QCOMPARE(shown.widget->focusPolicy(), Qt::TabFocus);
    QCOMPARE(shown.handOff(), QStringLiteral("lastname"));

    shown.widget->getPeople().setLastName(QStringLiteral("Сидоров"));
    shown.widget->getLogo().setDescription(QStringLiteral("с 2001 года"));
    // clear reaches the nested people and logo parts as well.
    shown.widget->clear();
    QString out;
    QCOMPARE(shown.widget->getPeople().getLastName(out), QString());
    QCOMPARE(shown.widget->getLogo().getDescription(out), QString());
}

void TestAppraiserPages::engagedTitleAndLists()
{
    AppraiserWidget widget;
    QGroupBox* group = widget.findChild<QGroupBox*>(QStringLiteral("groupBox"));
    // With no title index the group title has no number; setting index 2 adds "№2" to it.
    QCOMPARE(widget.getTitleIndex(), -1);
    QCOMPARE(group->title(), QStringLiteral("Физическое лицо, привлекаемое к оценке"));
    QCOMPARE(widget.getAppraiser(), 0);
    QCOMPARE(widget.getAppraisalCompany(), 0);
    QVERIFY(!widget.getPageAppraiser()->isVisibleTo(&widget));

    widget.setTitleIndex(2);
    QCOMPARE(widget.getTitleIndex(), 2);
    QCOMPARE(group->title(), QStringLiteral("Физическое лицо №2, привлекаемое к оценке"));

    QComboBoxNoWheel* appraiser = widget.findChild<QComboBoxNoWheel*>(QStringLiteral("appraiser"));
    QComboBoxNoWheel* company
        = widget.findChild<QComboBoxNoWheel*>(QStringLiteral("appraisalCompany"));
    // Items do not keep the order they were given in: {3 "А", 1 "Б"} lists as Б=1 then А=3.
    widget.setAppraiserList({ { 3, QStringLiteral("А") }, { 1, QStringLiteral("Б") } });
    widget.setAppraisalCompanyList(
        { { 7, QStringLiteral("ООО Оценка") }, { 5, QStringLiteral("ИП Смирнов") } });
    QCOMPARE(itemsOf(appraiser), QStringList({ "Б=1", "А=3" }));
    QCOMPARE(itemsOf(company), QStringList({ "ИП Смирнов=5", "ООО Оценка=7" }));
    // Filling the lists selects nothing, and 0 stands for no choice.
    QCOMPARE(widget.getAppraiser(), 0);
    QCOMPARE(widget.getAppraisalCompany(), 0);
    QVERIFY(!appraiser->duplicatesEnabled());
    QVERIFY(!company->duplicatesEnabled());
}

void TestAppraiserPages::engagedSelection()
{
    AppraiserWidget widget;
    QComboBoxNoWheel* appraiser = widget.findChild<QComboBoxNoWheel*>(QStringLiteral("appraiser"));
    widget.setAppraiserList({ { 3, QStringLiteral("А") }, { 1, QStringLiteral("Б") } });
    widget.setAppraiser(3);
    QCOMPARE(widget.getAppraiser(), 3);
    // An unknown id clears the selection and reads 0 rather than keeping the earlier choice.
    widget.setAppraiser(9);
    QCOMPARE(appraiser->currentIndex(), -1);
    QCOMPARE(widget.getAppraiser(), 0);

    // A name that is already listed is not chosen by this call; the selection stays empty.
    widget.setAppraiser(QStringLiteral("Б"));
    QCOMPARE(appraiser->currentIndex(), -1);
    widget.setAppraiser(1);
    // A name that is not listed goes in at the top with id -1 and becomes the choice.
    widget.setAppraiser(QStringLiteral("Уволенный"));
    QCOMPARE(itemsOf(appraiser), QStringList({ "Уволенный=-1", "Б=1", "А=3" }));
    QCOMPARE(widget.getAppraiser(), -1);
    widget.setAppraiser(3);
    // The name is already listed, so it is not added again and the choice stays on id 3.
    widget.setAppraiser(QStringLiteral("Уволенный"));
    QCOMPARE(appraiser->count(), 3);
    QCOMPARE(widget.getAppraiser(), 3);

    widget.setAppraisalCompanyList({ { 7, QStringLiteral("ООО Оценка") } });
    widget.setAppraisalCompany(7);
    QCOMPARE(widget.getAppraisalCompany(), 7);
    // A company name that is not listed works the same way and reads -1.
    widget.setAppraisalCompany(QStringLiteral("ЗАО Былое"));
    QCOMPARE(widget.getAppraisalCompany(), -1);

    widget.setDegree(QStringLiteral("50%"));
    // clear empties the degree and resets both choices to 0.
    widget.clear();
    QString degree;
    QCOMPARE(widget.getDegree(degree), QString());
    QCOMPARE(widget.getAppraiser(), 0);
    QCOMPARE(widget.getAppraisalCompany(), 0);
}

void TestAppraiserPages::engagedSignals()
{
    Hosted<AppraiserWidget> shown;
    QVERIFY(showActive(shown.window));
    AppraiserWidget* widget = shown.widget;
    QSignalSpy appraiser(widget, &AppraiserWidget::appraiserChanged);
    QSignalSpy company(widget, &AppraiserWidget::appraisalCompanyChanged);
    // The second signal argument is the id; each call also empties the spy, so every check sees
    // only the emissions since the last one.
    auto ids = [](QSignalSpy& spy) {
        QList<int> result;
        for (const QList<QVariant>& args : spy)
            result << args.at(1).toInt();
        spy.clear();
        return result;
    };

    widget->setAppraiserList({ { 3, QStringLiteral("А") }, { 1, QStringLiteral("Б") } });
    // Filling the list emits twice: first the id of the item that comes first, 1, then 0 once the
    // selection is cleared.
    QCOMPARE(ids(appraiser), QList<int>({ 1, 0 }));
    widget->setAppraiser(3);
    QCOMPARE(ids(appraiser), QList<int> { 3 });
    // Checks that the lambda emptied the spy.
    QCOMPARE(appraiser.count(), 0);
    // The name goes in at the top, which moves the current item, then is chosen.
    widget->setAppraiser(QStringLiteral("Уволенный"));
    QCOMPARE(ids(appraiser), QList<int>({ 3, -1 }));
    widget->setAppraiserList({ { 3, QStringLiteral("А") } });
    // Replacing the list always ends on 0, whatever was chosen before.
    QCOMPARE(ids(appraiser).last(), 0);

    widget->setAppraisalCompanyList(
        { { 7, QStringLiteral("ООО Оценка") }, { 5, QStringLiteral("ИП") } });
    // Discards the emissions caused by filling the company list.
    ids(company);
    QComboBoxNoWheel* combo
        = shown.window.findChild<QComboBoxNoWheel*>(QStringLiteral("appraisalCompany"));
    combo->setFocus(Qt::MouseFocusReason);
    // Down moves from no selection to the first listed company, id 5, and emits once with the
    // widget as the first argument.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(company.count(), 1);
    QCOMPARE(company.first().at(0).value<AppraiserWidget*>(), widget);
    QCOMPARE(ids(company), QList<int> { 5 });
}

void TestAppraiserPages::engagedModifiedRules()
{
    Hosted<AppraiserWidget> shown;
    QVERIFY(showActive(shown.window));
    AppraiserWidget* widget = shown.widget;
    widget->setAppraiserList({ { 3, QStringLiteral("А") }, { 1, QStringLiteral("Б") } });
    widget->setAppraisalCompanyList({ { 7, QStringLiteral("ООО Оценка") } });
    widget->setAppraiser(1);
    widget->clearModified();
    QVERIFY(!widget->isModified());

    widget->setDegree(QStringLiteral("100%"));
    // Values set by the program do not count as edits; only user input does.
    QVERIFY2(!widget->isModified(), "the degree shown by the program");
    QLineEdit* degree = shown.window.findChild<QLineEdit*>(QStringLiteral("degree"));
    degree->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(degree, QStringLiteral("5"));
    QVERIFY(widget->isModified());
    widget->clearModified();
    QVERIFY(!widget->isModified());

    QComboBoxNoWheel* appraiser
        = shown.window.findChild<QComboBoxNoWheel*>(QStringLiteral("appraiser"));
    appraiser->setFocus(Qt::MouseFocusReason);
    // Down moves from Б=1, the first item, to А=3, and that user choice marks the widget modified.
    QTest::keyClick(appraiser, Qt::Key_Down);
    QCOMPARE(widget->getAppraiser(), 3);
    QVERIFY(widget->isModified());
    widget->clearModified();
    // Unlike setDegree, choosing a company through the setter does mark the widget modified.
    widget->setAppraisalCompany(7);
    QVERIFY(widget->isModified());
    widget->clearModified();
    QVERIFY(!widget->isModified());
}

void TestAppraiserPages::engagedDetailsAndDelete()
{
    Hosted<AppraiserWidget> shown;
    QVERIFY(showActive(shown.window));
    AppraiserWidget* widget = shown.widget;
    PageAppraiserWidget* details = widget->getPageAppraiser();
    QCOMPARE(
        details, shown.window.findChild<PageAppraiserWidget*>(QStringLiteral("pageAppraiser")));
    QVERIFY(!details->isVisible());
    QCheckBox* addInfo = shown.window.findChild<QCheckBox*>(QStringLiteral("addInfo"));
    QVERIFY(!addInfo->isChecked());

    // Clicks a point inside the check box near its left edge, at half its height, to toggle it as
    // a user would.
    QTest::mouseClick(addInfo, Qt::LeftButton, Qt::NoModifier, QPoint(5, addInfo->height() / 2));
    QVERIFY(addInfo->isChecked());
    QVERIFY(details->isVisible());
    // The details open read-only: disabled, out of the focus chain, in appraiser mode and with the
    // name fields hidden.
    QVERIFY(!details->isEnabled());
    QCOMPARE(details->focusPolicy(), Qt::NoFocus);
    QVERIFY(details->isAppraiser());
    QVERIFY(!details->isFIO());
    QVERIFY(!shown.window.findChild<QLineEdit*>(QStringLiteral("lastname"))->isVisible());
    QTest::mouseClick(addInfo, Qt::LeftButton, Qt::NoModifier, QPoint(5, addInfo->height() / 2));
    QVERIFY(!details->isVisible());

    QToolButton* remove = shown.window.findChild<QToolButton*>(QStringLiteral("buttonDelete"));
    QCOMPARE(remove->text(), QStringLiteral("Удалить"));
    QVERIFY(!remove->icon().isNull());
    QSignalSpy deleted(widget, &AppraiserWidget::buttonDelete_clicked);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.first().at(0).value<AppraiserWidget*>(), widget);
    // The delete icon comes from the widget library's resources, so that resource must be linked
    // into the test.
    QVERIFY(!QPixmap(QStringLiteral(":/TorvaWidgets/icons/16x16/del.png")).isNull());
}

void TestAppraiserPages::engagedFocusAndTabOrder()
{
    Hosted<AppraiserWidget> shown;
    QVERIFY(showActive(shown.window));
    QCOMPARE(shown.widget->focusPolicy(), Qt::TabFocus);
    QCOMPARE(shown.handOff(), QStringLiteral("appraiser"));
    // Tab leaves the widget after its delete button and goes on to the host's after widget.
    QCOMPARE(tabChain(5),
        QStringList(
            { "appraiser", "degree", "appraisalCompany", "addInfo", "buttonDelete", "after" }));
}

void TestAppraiserPages::backtabEntersAtTheLastField_data()
{
    // A page type cannot be a data column, so each row picks one by number and the switch below
    // maps it to a template instance.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("last");
    QTest::newRow("appraiser page") << 0 << "otherInfo";
    QTest::newRow("engaged appraiser") << 1 << "buttonDelete";
    // The company pages end in a nested part, so backward focus must enter at that part's last
    // field, logoDesc.
    QTest::newRow("organisation company, nested") << 2 << "logoDesc";
    QTest::newRow("entrepreneur company, nested") << 3 << "logoDesc";
}

void TestAppraiserPages::backtabEntersAtTheLastField()
{
    QFETCH(int, page);
    QFETCH(QString, last);
    switch (page) {
    case 0:
        enterBackwards<PageAppraiserWidget>(last);
        break;
    case 1:
        enterBackwards<AppraiserWidget>(last);
        break;
    case 2:
        enterBackwards<PageOrgAppraiserWidget>(last);
        break;
    // Row 3, and any number not matched above, tests the entrepreneur page.
    default:
        enterBackwards<PagePeopleAppraiserWidget>(last);
    }
}

// Creates the application object and runs every private slot in order. The moc include is needed
// because the test class is declared in this file.
QTEST_MAIN(TestAppraiserPages)
#include "tst_appraiserpages.moc"
