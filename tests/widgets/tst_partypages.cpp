/*
 * Tests the organisation page and the person page: each text field's setter, getter and typed
 * input, modified tracking, which widgets the extended and business modes show or enable, the
 * document type list, clearing, and tab order. TextField pairs a child's object name with
 * member-function pointers to the page's setter and getter. The orgFields and peopleFields tables
 * feed data-driven rows and let a test fill every field at once and read them all back. Hosted
 * wraps a page in a window with a button before it; the tests use its widget, window, before, edit
 * and type members. Typing and focus checks run on a shown, active window, while visibility checks
 * use isVisibleTo on pages never shown.
 */
#include "bank/bankaccountwidget.h"
#include "fields/checkboxwidget.h"
#include "fields/dateeditwidget.h"
#include "pages/pageorgwidget.h"
#include "pages/pagepeoplewidget.h"
#include "fields/qcomboboxnowheel.h"
#include "widgettesting.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

using namespace WidgetTesting;

namespace {

// One line-edit field of a page: object is the child's object name and the data row name, set and
// get point to the page's accessors, and get fills and returns the QString it is given.
template <class Page> struct TextField {
    const char* object;
    void (Page::*set)(const QString&);
    QString& (Page::*get)(QString&) const;
};

// Fourteen organisation fields in this order; orgClear builds its expected list from this size.
const QList<TextField<PageOrgWidget>> orgFields {
    { "orgName", &PageOrgWidget::setName, &PageOrgWidget::getName },
    { "inn", &PageOrgWidget::setINN, &PageOrgWidget::getINN },
    { "kpp", &PageOrgWidget::setKPP, &PageOrgWidget::getKPP },
    { "ogrn", &PageOrgWidget::setOGRN, &PageOrgWidget::getOGRN },
    { "location", &PageOrgWidget::setLocation, &PageOrgWidget::getLocation },
    { "phone", &PageOrgWidget::setPhone, &PageOrgWidget::getPhone },
    { "email", &PageOrgWidget::setEmail, &PageOrgWidget::getEmail },
    { "leader", &PageOrgWidget::setLeader, &PageOrgWidget::getLeader },
    { "post", &PageOrgWidget::setPost, &PageOrgWidget::getPost },
    { "postReason", &PageOrgWidget::setPostReason, &PageOrgWidget::getPostReason },
    { "leaderA", &PageOrgWidget::setLeaderA, &PageOrgWidget::getLeaderA },
    { "postA", &PageOrgWidget::setPostA, &PageOrgWidget::getPostA },
    { "bux", &PageOrgWidget::setBux, &PageOrgWidget::getBux },
    { "buxPost", &PageOrgWidget::setBuxPost, &PageOrgWidget::getBuxPost },
};

// Twelve person fields; ogrn, bux and buxPost sit in the business-only part, which
// peopleTextFields_data flags by name.
const QList<TextField<PagePeopleWidget>> peopleFields {
    { "lastname", &PagePeopleWidget::setLastName, &PagePeopleWidget::getLastName },
    { "firstname", &PagePeopleWidget::setFirstName, &PagePeopleWidget::getFirstName },
    { "middlename", &PagePeopleWidget::setMiddleName, &PagePeopleWidget::getMiddleName },
    { "docSerial", &PagePeopleWidget::setDocSerial, &PagePeopleWidget::getDocSerial },
    { "docNumber", &PagePeopleWidget::setDocNumber, &PagePeopleWidget::getDocNumber },
    { "docGov", &PagePeopleWidget::setDocGov, &PagePeopleWidget::getDocGov },
    { "phone", &PagePeopleWidget::setPhone, &PagePeopleWidget::getPhone },
    { "email", &PagePeopleWidget::setEmail, &PagePeopleWidget::getEmail },
    { "inn", &PagePeopleWidget::setINN, &PagePeopleWidget::getINN },
    { "ogrn", &PagePeopleWidget::setOGRN, &PagePeopleWidget::getOGRN },
    { "bux", &PagePeopleWidget::setBux, &PagePeopleWidget::getBux },
    { "buxPost", &PagePeopleWidget::setBuxPost, &PagePeopleWidget::getBuxPost },
};

// Gives each field a distinct text built from its object name, e.g. the inn field gets "знач inn",
// so a setter wired to the wrong edit shows up as a wrong value.
template <class Page> void fillAll(Page& page, const QList<TextField<Page>>& fields)
{
    for (const TextField<Page>& field : fields)
        (page.*field.set)(QStringLiteral("знач %1").arg(QLatin1String(field.object)));
}

// Collects each getter's result in table order; one QString is reused as the out-parameter and
// each returned value is copied into the list before the next call overwrites it.
template <class Page> QStringList allTexts(Page& page, const QList<TextField<Page>>& fields)
{
    QStringList texts;
    QString out;
    for (const TextField<Page>& field : fields)
        texts << (page.*field.get)(out);
    return texts;
}

// Returns the names not visible relative to the page, adding " missing" for names no child has, so
// a wrong object name fails the comparison instead of counting as hidden. isVisibleTo works on a
// page that was never shown.
QStringList hiddenOf(QWidget& page, const QStringList& names)
{
    QStringList hidden;
    for (const QString& name : names) {
        QWidget* w = page.findChild<QWidget*>(name);
        if (!w)
            hidden << name + QStringLiteral(" missing");
        else if (!w->isVisibleTo(&page))
            hidden << name;
    }
    return hidden;
}

// Returns the names not enabled relative to the page; unlike hiddenOf it uses the lookup directly,
// so every name must exist.
QStringList disabledOf(QWidget& page, const QStringList& names)
{
    QStringList disabled;
    for (const QString& name : names) {
        if (!page.findChild<QWidget*>(name)->isEnabledTo(&page))
            disabled << name;
    }
    return disabled;
}

} // namespace

class TestPartyPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void orgTextFields_data();
    void orgTextFields();
    void orgInnLimit();
    void orgExtendedFieldsByName();
    void orgDateAndTaxFlag();
    void orgBankDetailsApart();
    void orgClear();
    void orgTabOrderAndFocus();

    void peopleTextFields_data();
    void peopleTextFields();
    void peopleModeByName();
    void peopleAddressByMode();
    void peopleDocTypes();
    void peopleModifiedByCodeAndUser();
    void peopleClear_data();
    void peopleClear();
    void peopleTabOrderAndFocus();
};

void TestPartyPages::initTestCase()
{
    // Test mode keeps standard locations apart from the user's own during the run.
    QStandardPaths::setTestModeEnabled(true);
}

void TestPartyPages::orgTextFields_data()
{
    QTest::addColumn<int>("field");
    // One row per orgFields entry, named after its object, carrying only the table index.
    for (int i = 0; i < orgFields.size(); ++i)
        QTest::newRow(orgFields[i].object) << i;
}

void TestPartyPages::orgTextFields()
{
    QFETCH(int, field);
    const TextField<PageOrgWidget>& f = orgFields[field];

    Hosted<PageOrgWidget> shown;
    // Extended mode is turned on first so the accountant fields are shown and can take typed
    // input.
    shown.widget->showExtendedFields(true);
    QVERIFY(showActive(shown.window));
    fillAll(*shown.widget, orgFields);
    // Program setters leave the modified flag unset; only user edits count.
    QVERIFY2(!shown.widget->isModified(), "filled by the program");
    QString out;
    QCOMPARE((shown.widget->*f.get)(out), QStringLiteral("знач %1").arg(QLatin1String(f.object)));
    // The edit found by the row's object name must hold the getter's text, proving the name and
    // the pointer pair belong together.
    QCOMPARE(shown.edit(f.object)->text(), out);

    // The typed 1 must reach the getter as the last character and set the modified flag;
    // clearModified then resets it.
    shown.type(f.object, QStringLiteral("1"));
    QVERIFY(shown.widget->isModified());
    QCOMPARE((shown.widget->*f.get)(out).right(1), QStringLiteral("1"));
    shown.widget->clearModified();
    QVERIFY(!shown.widget->isModified());
}

void TestPartyPages::orgInnLimit()
{
    PageOrgWidget page;
    // A 13-digit INN is cut to 12 characters by the edit's max length, while the other fields keep
    // the QLineEdit default of 32767.
    page.setINN(QStringLiteral("1234567890123"));
    QString inn;
    QCOMPARE(page.getINN(inn), QStringLiteral("123456789012"));
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("inn"))->maxLength(), 12);
    for (const char* other : { "kpp", "ogrn", "orgName" })
        QCOMPARE(page.findChild<QLineEdit*>(QLatin1String(other))->maxLength(), 32767);
}

void TestPartyPages::orgExtendedFieldsByName()
{
    PageOrgWidget page;
    // usno and buxGroupBox appear only in extended mode; the others are visible in either mode.
    const QStringList extended { "usno", "buxGroupBox" };
    const QStringList always { "leaderGroupBox", "bankAccount", "orgName" };
    QVERIFY(!page.isShowExtendedFields());
    QCOMPARE(hiddenOf(page, extended), extended);
    QCOMPARE(hiddenOf(page, always), QStringList());

    page.setBux(QStringLiteral("Петрова"));
    page.setUsno(true);
    // setProperty returns true only for a declared property, so this also checks that
    // ShowExtendedFields is registered with the meta-object.
    QVERIFY(page.setProperty("ShowExtendedFields", true));
    QVERIFY(page.isShowExtendedFields());
    QCOMPARE(page.property("ShowExtendedFields").toBool(), true);
    QCOMPARE(hiddenOf(page, extended), QStringList());

    // Hiding the fields again keeps their values, and the usno change made earlier still marks the
    // page modified.
    page.setProperty("ShowExtendedFields", false);
    QString bux;
    QCOMPARE(page.getBux(bux), QStringLiteral("Петрова"));
    QVERIFY(page.getUsno());
    QVERIFY2(page.isModified(), "hidden fields still count");
}

void TestPartyPages::orgDateAndTaxFlag()
{
    Hosted<PageOrgWidget> shown;
    shown.widget->showExtendedFields(true);
    QVERIFY(showActive(shown.window));
    PageOrgWidget& page = *shown.widget;
    QDate date;

    // The line-edit and date setters leave the modified flag unset, whether the date given is
    // invalid or valid.
    page.setName(QStringLiteral("ООО Ромашка"));
    QVERIFY(!page.isModified());
    page.setOGRNDate(QDate());
    QVERIFY2(!page.getOGRNDate(date).isValid(), "an absent date stays absent");
    QVERIFY(!page.isModified());
    page.setOGRNDate(QDate(2012, 7, 1));
    QCOMPARE(page.getOGRNDate(date), QDate(2012, 7, 1));
    QVERIFY(!page.isModified());

    // The check box setter, unlike the others, does set the modified flag.
    page.setUsno(true);
    QVERIFY2(page.isModified(), "the check box changed");
    page.clearModified();
    QVERIFY(!page.isModified());

    // Selecting the day section and typing 05 then Return changes only the day from 1 to 5,
    // leaving month and year from the setter, and marks the page modified.
    DateEditWidget* ogrnDate = shown.window.findChild<DateEditWidget*>(QStringLiteral("ogrnDate"));
    ogrnDate->setFocus();
    ogrnDate->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(ogrnDate, QStringLiteral("05"));
    QTest::keyClick(ogrnDate, Qt::Key_Return);
    QCOMPARE(page.getOGRNDate(date), QDate(2012, 7, 5));
    QVERIFY(page.isModified());
}

void TestPartyPages::orgBankDetailsApart()
{
    Hosted<PageOrgWidget> shown;
    QVERIFY(showActive(shown.window));
    // Account edits count only on the bank account widget, so both flags are cleared before typing
    // and the page's own flag must stay clear.
    shown.widget->getBankAccount().setAccount(QStringLiteral("40702810000000000001"));
    shown.widget->clearModified();
    shown.widget->getBankAccount().clearModified();
    shown.type("account", QStringLiteral("9"));
    QVERIFY(!shown.widget->isModified());
    QVERIFY(shown.widget->getBankAccount().isModified());
    // getBankAccount returns the child named bankAccount, the same object the user types into.
    QCOMPARE(&shown.widget->getBankAccount(),
        shown.window.findChild<BankAccountWidget*>(QStringLiteral("bankAccount")));
}

void TestPartyPages::orgClear()
{
    PageOrgWidget page;
    page.showExtendedFields(true);
    fillAll(page, orgFields);
    page.setOGRNDate(QDate(2012, 7, 1));
    page.setUsno(true);
    page.getBankAccount().setBIC(QStringLiteral("044525225"));
    page.getBankAccount().setAccount(QStringLiteral("40702810000000000001"));

    // clear must empty every text field, the date, the check box and the bank account, reset both
    // modified flags, and keep the extended mode as it was.
    page.clear();
    QStringList empty;
    for (int i = 0; i < orgFields.size(); ++i)
        empty << QString();
    QCOMPARE(allTexts(page, orgFields), empty);
    QDate date;
    QVERIFY(!page.getOGRNDate(date).isValid());
    QVERIFY(!page.getUsno());
    QVERIFY(!page.isModified());
    QString text;
    QCOMPARE(page.getBankAccount().getBIC(text), QString());
    QCOMPARE(page.getBankAccount().getAccount(text), QString());
    QVERIFY(!page.getBankAccount().isModified());
    QVERIFY(page.isShowExtendedFields());
}

void TestPartyPages::orgTabOrderAndFocus()
{
    Hosted<PageOrgWidget> shown;
    shown.widget->showExtendedFields(true);
    QVERIFY(showActive(shown.window));
    QCOMPARE(shown.widget->focusPolicy(), Qt::TabFocus);
    // Focus starts on the button before the page, so tab-reason focus on the page passes to its
    // first field, orgName.
    shown.before->setFocus(Qt::MouseFocusReason);
    shown.widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), QStringLiteral("orgName"));
    // Twenty names for an argument of 19: identity fields, the date and usno, the bank account's
    // bic, raccount, account and bank, then the leader and accountant fields.
    QCOMPARE(tabChain(19),
        QStringList({ "orgName", "inn", "kpp", "ogrn", "ogrnDate", "location", "phone", "email",
            "usno", "bic", "raccount", "account", "bank", "leader", "post", "postReason", "leaderA",
            "postA", "bux", "buxPost" }));
}

void TestPartyPages::peopleTextFields_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("business");
    for (int i = 0; i < peopleFields.size(); ++i) {
        const QString name = QLatin1String(peopleFields[i].object);
        // Rows for ogrn, bux and buxPost turn business mode on because those edits are hidden
        // otherwise; e.g. buxPost is flagged by its bux prefix.
        const bool business
            = name == QLatin1String("ogrn") || name.startsWith(QLatin1String("bux"));
        QTest::newRow(peopleFields[i].object) << i << business;
    }
}

void TestPartyPages::peopleTextFields()
{
    QFETCH(int, field);
    QFETCH(bool, business);
    const TextField<PagePeopleWidget>& f = peopleFields[field];

    Hosted<PagePeopleWidget> shown;
    // Business mode is set before showing so the typed edit is visible when the row needs it.
    shown.widget->setBusinessVisible(business);
    QVERIFY(showActive(shown.window));
    fillAll(*shown.widget, peopleFields);
    QVERIFY2(!shown.widget->isModified(), "filled by the program");
    QString out;
    QCOMPARE((shown.widget->*f.get)(out), QStringLiteral("знач %1").arg(QLatin1String(f.object)));

    // Typing " 1" checks the leading space is kept, read back with right(2).
    shown.type(f.object, QStringLiteral(" 1"));
    QVERIFY(shown.widget->isModified());
    QCOMPARE((shown.widget->*f.get)(out).right(2), QStringLiteral(" 1"));
    shown.widget->clearModified();
    QVERIFY(!shown.widget->isModified());
}

void TestPartyPages::peopleModeByName()
{
    PagePeopleWidget page;
    // In person mode every business widget is hidden; the labels and addressB are only hidden,
    // while the five names in enabledOnlyInBusiness are also disabled.
    const QStringList business { "addressB", "addressBLabel", "ogrn", "ogrnLabel", "ogrnDate",
        "ogrnDateLabel", "usno", "bankAccount", "groupBux" };
    const QStringList enabledOnlyInBusiness { "ogrn", "ogrnDate", "usno", "bankAccount",
        "groupBux" };
    const QStringList always { "lastname", "firstname", "middlename", "phone", "email", "inn" };
    QVERIFY(!page.isBusinessVisible());
    QCOMPARE(hiddenOf(page, business), business);
    QCOMPARE(disabledOf(page, business), enabledOnlyInBusiness);
    // The identity-document group and the common fields are visible in person mode.
    QCOMPARE(hiddenOf(page, QStringList { "groupIdentDoc" } + always), QStringList());

    QVERIFY(page.setProperty("businessVisible", true));
    QVERIFY(page.isBusinessVisible());
    QCOMPARE(hiddenOf(page, business + always), QStringList());
    QCOMPARE(disabledOf(page, business), QStringList());
    // Business mode hides the identity-document group.
    QCOMPARE(hiddenOf(page, { "groupIdentDoc" }), QStringList { "groupIdentDoc" });

    page.setProperty("businessVisible", false);
    QCOMPARE(hiddenOf(page, business), business);
}

void TestPartyPages::peopleAddressByMode()
{
    PagePeopleWidget page;
    QString address;
    // The page keeps two addresses, address for person mode and addressB for business mode;
    // getAddress and setAddress act on the one the current mode uses, and switching modes keeps
    // both texts.
    page.setAddress(QStringLiteral("прописка"));
    page.setBusinessVisible(true);
    QCOMPARE(page.getAddress(address), QString());
    page.setAddress(QStringLiteral("офис"));
    QCOMPARE(page.getAddress(address), QStringLiteral("офис"));
    QCOMPARE(
        page.findChild<QLineEdit*>(QStringLiteral("address"))->text(), QStringLiteral("прописка"));
    page.setBusinessVisible(false);
    QCOMPARE(page.getAddress(address), QStringLiteral("прописка"));
    QCOMPARE(
        page.findChild<QLineEdit*>(QStringLiteral("addressB"))->text(), QStringLiteral("офис"));
}

void TestPartyPages::peopleDocTypes()
{
    PagePeopleWidget page;
    // The list is given out of id order; the combo box holds the items sorted by id, 1, 2, 3, and
    // starts with no selection.
    page.setDocTypeList({ { 3, QStringLiteral("Загранпаспорт") }, { 1, QStringLiteral("Паспорт") },
        { 2, QStringLiteral("Военный билет") } });
    QComboBoxNoWheel* docType = page.findChild<QComboBoxNoWheel*>(QStringLiteral("docType"));
    QStringList names;
    QList<int> ids;
    for (int i = 0; i < docType->count(); ++i) {
        names << docType->itemText(i);
        ids << docType->itemData(i).toInt();
    }
    QCOMPARE(names, QStringList({ "Паспорт", "Военный билет", "Загранпаспорт" }));
    QCOMPARE(ids, QList<int>({ 1, 2, 3 }));
    QString type;
    QCOMPARE(page.getDocType(type), QString());
    QCOMPARE(docType->currentIndex(), -1);

    // A type not in the list is kept as the shown text without adding an item, so the count stays
    // 3.
    page.setDocType(QStringLiteral("Удостоверение беженца"));
    QCOMPARE(page.getDocType(type), QStringLiteral("Удостоверение беженца"));
    QCOMPARE(docType->count(), 3);

    // A list filled again keeps the kind shown, listed or not.
    page.setDocTypeList({ { 5, QStringLiteral("Паспорт") } });
    QCOMPARE(page.getDocType(type), QStringLiteral("Удостоверение беженца"));
    // currentIndex -1 shows the kept text is not matched to any item of the new list.
    QCOMPARE(docType->currentIndex(), -1);
    page.setDocType(QStringLiteral("Паспорт"));
    // Refilling with a list that contains the shown type reselects that item, here the one with id
    // 1.
    page.setDocTypeList({ { 1, QStringLiteral("Паспорт") }, { 2, QStringLiteral("Военный билет") },
        { 3, QStringLiteral("Загранпаспорт") } });
    QCOMPARE(page.getDocType(type), QStringLiteral("Паспорт"));
    QCOMPARE(docType->currentData().toInt(), 1);

    // Series and number are free text whatever the type.
    page.setDocType(QStringLiteral("Паспорт"));
    page.setDocSerial(QStringLiteral(" 45 07 "));
    page.setDocNumber(QStringLiteral("1234567890123 AB"));
    QCOMPARE(page.getDocSerial(type), QStringLiteral(" 45 07 "));
    QCOMPARE(page.getDocNumber(type), QStringLiteral("1234567890123 AB"));
}

void TestPartyPages::peopleModifiedByCodeAndUser()
{
    Hosted<PagePeopleWidget> shown;
    QVERIFY(showActive(shown.window));
    PagePeopleWidget& page = *shown.widget;
    QVERIFY(!page.isModified());

    // Replacing the type list and calling the line-edit and date setters leave the modified flag
    // unset, while the combo box and check box setters set it.
    page.setDocTypeList({ { 1, QStringLiteral("Паспорт") } });
    QVERIFY2(!page.isModified(), "a new type list is no change");
    page.setDocDate(QDate(2010, 3, 3));
    page.setOGRNDate(QDate());
    page.setLastName(QStringLiteral("Иванов"));
    QVERIFY2(!page.isModified(), "line-edit and date setters");
    page.setDocType(QStringLiteral("Паспорт"));
    QVERIFY(page.isModified());
    page.clearModified();
    page.setUsno(true);
    QVERIFY(page.isModified());
    page.clearModified();

    // Both addresses count in both modes.
    page.setBusinessVisible(true);
    // Marking the person address edit as modified still marks the page modified while business
    // mode is on.
    shown.window.findChild<QLineEdit*>(QStringLiteral("address"))->setModified(true);
    QVERIFY(page.isModified());
    page.clearModified();

    QComboBoxNoWheel* docType
        = shown.window.findChild<QComboBoxNoWheel*>(QStringLiteral("docType"));
    page.setBusinessVisible(false);
    // The combo box is focused first so key clicks reach it; typing there counts as a user change.
    docType->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(docType, QStringLiteral("X"));
    QVERIFY(page.isModified());
    page.clearModified();

    // Focus moves into the bank account before business mode shows it; typing a BIC digit marks
    // only the bank account widget, not the page.
    page.getBankAccount().setFocus();
    shown.widget->setBusinessVisible(true);
    shown.type("bic", QStringLiteral("0"));
    QVERIFY(!page.isModified());
    QVERIFY(page.getBankAccount().isModified());
}

void TestPartyPages::peopleClear_data()
{
    QTest::addColumn<bool>("business");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("addressB");

    // Each row sets the mode current at clear: the address of that mode is emptied and the other
    // keeps its text.
    QTest::newRow("person mode keeps the business address") << false << ""
                                                            << "офис";
    QTest::newRow("entrepreneur mode keeps the registration address") << true << "прописка"
                                                                      << "";
}

void TestPartyPages::peopleClear()
{
    QFETCH(bool, business);
    QFETCH(QString, address);
    QFETCH(QString, addressB);

    PagePeopleWidget page;
    page.setDocTypeList(
        { { 1, QStringLiteral("Паспорт") }, { 2, QStringLiteral("Военный билет") } });
    fillAll(page, peopleFields);
    page.setAddress(QStringLiteral("прописка"));
    // address is set in person mode and addressB in business mode, then the page switches to the
    // row's mode.
    page.setBusinessVisible(true);
    page.setAddress(QStringLiteral("офис"));
    page.setBusinessVisible(business);
    page.setDocType(QStringLiteral("Паспорт"));
    page.setDocDate(QDate(2010, 3, 3));
    page.setOGRNDate(QDate(2011, 4, 4));
    page.setUsno(true);
    page.getBankAccount().setBIC(QStringLiteral("044525225"));

    page.clear();
    QStringList empty;
    for (int i = 0; i < peopleFields.size(); ++i)
        empty << QString();
    QCOMPARE(allTexts(page, peopleFields), empty);
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("address"))->text(), address);
    QCOMPARE(page.findChild<QLineEdit*>(QStringLiteral("addressB"))->text(), addressB);
    QString text;
    QCOMPARE(page.getDocType(text), QString());
    // clear empties the selected type but keeps the two list items.
    QCOMPARE(page.findChild<QComboBoxNoWheel*>(QStringLiteral("docType"))->count(), 2);
    QDate date;
    QVERIFY(!page.getDocDate(date).isValid());
    QVERIFY(!page.getOGRNDate(date).isValid());
    QVERIFY(!page.getUsno());
    QVERIFY(!page.isModified());
    QCOMPARE(page.getBankAccount().getBIC(text), QString());
    // The mode set before clear survives it.
    QCOMPARE(page.isBusinessVisible(), business);
}

void TestPartyPages::peopleTabOrderAndFocus()
{
    Hosted<PagePeopleWidget> person;
    QVERIFY(showActive(person.window));
    QCOMPARE(person.widget->focusPolicy(), Qt::TabFocus);
    person.before->setFocus(Qt::MouseFocusReason);
    // Focus starts on the button before the page, so tab-reason focus on the page passes to its
    // first field, lastname.
    person.widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), QStringLiteral("lastname"));
    // Eleven names for an argument of 10: in person mode the chain runs through the names, the
    // document fields, the person address, docGov, phone and email.
    QCOMPARE(tabChain(10),
        QStringList({ "lastname", "firstname", "middlename", "docType", "docSerial", "docNumber",
            "docDate", "address", "docGov", "phone", "email" }));

    Hosted<PagePeopleWidget> business;
    business.widget->setBusinessVisible(true);
    QVERIFY(showActive(business.window));
    business.widget->setFocus(Qt::TabFocusReason);
    // Fifteen names for an argument of 14: business mode drops the document fields, puts addressB
    // after the names, and adds inn, ogrn, the date, usno, the bank account fields and bux.
    QCOMPARE(tabChain(14),
        QStringList({ "lastname", "firstname", "middlename", "addressB", "phone", "email", "inn",
            "ogrn", "ogrnDate", "usno", "bic", "raccount", "account", "bank", "bux" }));
}

QTEST_MAIN(TestPartyPages)
#include "tst_partypages.moc"
