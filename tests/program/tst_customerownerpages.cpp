/*
 * Drives the customer and owner pages of an evaluation through their widgets. It checks three
 * things: the tags a save returns, what reopening shows, and when the pages count as modified.
 * initTestCase seeds one bank and two identity-document kinds and builds the EvaluationWindow
 * around both pages' fill, read and modified hooks; init gives every test and data row a shown
 * window and a new evaluation. Most tests set party kinds on the evaluation's records, fill both
 * pages through fillWith, act as a user would and inspect the results. Tab clicks that change a
 * party's kind raise a question that PopupAnswerer answers, while fills must raise none.
 */
#include "pagetesting.h"

#include "pages/pagepeoplewidget.h"
#include "fields/radiobuttonwidget.h"
#include "popupanswerer.h"

#include "records/agreecustomer.h"
#include "records/bankaccount.h"
#include "records/businessman.h"
#include "records/organization.h"
#include "records/people.h"
#include "records/vehicleowner.h"

#include <catalogfixture.h>
#include <widgettesting.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace PageTesting;

namespace {

// Fill hook names for both pages; fillWith() runs both through callAll().
const QStringList fills { "fillCustomer", "fillOwner" };
const QStringList reads { "readCustomer", "readOwner" };

// The seeded bank row. Typing this BIC is expected to bring this bank name and correspondent
// account into the org's bank fields, while a BIC merely left in place is not looked up.
const QString sberBic = QStringLiteral("044525225");
const QString sberName = QStringLiteral("ПАО СБЕРБАНК");
const QString sberRAccount = QStringLiteral("30101810400000000225");

// How a question box is answered in a test: by its Yes or No button, or by Escape, which closes it
// without either button.
enum Answer { Yes, No, Escape };

} // namespace

// Registered as a metatype so Answer can be a QTest data column read with QFETCH.
Q_DECLARE_METATYPE(Answer)

// The customer and owner pages as the appraiser uses them: party fields of
// every kind typed, read, saved, found in the file and shown again; the kind
// switch question; the owner-is-customer switch and the reason document.
class TestCustomerOwnerPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fieldToTag_data();
    void fieldToTag();
    void newEvaluationShowsPrivatePersonsAndTheAgreement();
    void kindSwitchAsks_data();
    void kindSwitchAsks();
    void ownerKindSwitchShowsTheInventoryGroup_data();
    void ownerKindSwitchShowsTheInventoryGroup();
    void fillsAskNothingAndLeaveNoMarks_data();
    void fillsAskNothingAndLeaveNoMarks();
    void readTakesOnlyTheCurrentKind();
    void ownerIsCustomerHidesTheTabsAndSavesNoOwnParty();
    void switchingToAnotherOwnerShowsTheOwnersOwnData();
    void entrepreneurOwnerIsEditedThroughItsPersonPart();
    void reasonFieldsFollowTheReason();
    void fillKeepsTheStoredBankAndALeftBicLooksUp();
    void typedDocumentKindSurvivesCatalogReloads_data();
    void typedDocumentKindSurvivesCatalogReloads();
    void shiftTabRetracesTheTabChain_data();
    void shiftTabRetracesTheTabChain();

private:
    // Fills the pages from records of the given kinds.
    void fillWith(customertype_t customer, customertype_t owner, bool ownerIsCustomer = false);
    // A field of an editor of the pages, "editor/field", or a page widget.
    QWidget* field(const QString& path) const;
    // Clicks the tab of the tab widget as a person does.
    void clickTab(const char* tabWidget, QWidget* tab);

    std::unique_ptr<EvaluationWindow> w;
    // Every save of a run goes to parties.kmd in this directory.
    QTemporaryDir dir;
    QString file;
};

void TestCustomerOwnerPages::initTestCase()
{
    CatalogFixture::fresh();
    // One bank row for the BIC lookups.
    QVERIFY(CatalogFixture::exec(
        QStringLiteral("insert into bank (bic,raccount,name) values ('%1','%2','%3')")
            .arg(sberBic, sberRAccount, sberName)));
    // Two identity-document kinds for the docType lists; the kind typed in the 'kind not listed'
    // row is not among them.
    QVERIFY(CatalogFixture::execAll(
        { QStringLiteral("insert into peopleidentdoc (name) values ('Паспорт гражданина РФ')"),
            QStringLiteral("insert into peopleidentdoc (name) values ('Военный билет')") }));
    QVERIFY(dir.isValid());
    file = dir.filePath(QStringLiteral("parties.kmd"));
    w.reset(new EvaluationWindow(fills, reads, { "isModifiedCustomer", "isModifiedOwner" }));
}

void TestCustomerOwnerPages::init()
{
    // Every test and data row starts from a shown, active window and a new evaluation, whose
    // defaults newEvaluationShowsPrivatePersonsAndTheAgreement checks.
    QVERIFY(WidgetTesting::showActive(w->window));
    QVERIFY(w->startNew());
}

void TestCustomerOwnerPages::cleanupTestCase()
{
    w.reset();
}

void TestCustomerOwnerPages::fillWith(
    customertype_t customer, customertype_t owner, bool ownerIsCustomer)
{
    // Kinds are set on the records before the fill, so the pages follow them without any question
    // box, as fillsAskNothingAndLeaveNoMarks checks.
    w->evaluation.getAgreeCustomer().setType(customer);
    w->evaluation.getVehicleOwner().setType(owner);
    // With this flag set, the owner tabs end hidden and disabled and no owner-party tag is saved.
    w->evaluation.getVehicleOwner().setAgreeCustomer(ownerIsCustomer);
    QVERIFY(w->callAll(fills));
}

QWidget* TestCustomerOwnerPages::field(const QString& path) const
{
    // A path such as 'customerOrg/inn' splits into the editor 'customerOrg', found in the window,
    // and 'inn', found among its children. A path without '/' gives the page widget itself, and
    // for 'a/b/c' only a and c are used.
    const QStringList parts = path.split(QLatin1Char('/'));
    QWidget* found = w->find<QWidget>(parts.first());
    // A missing first part is returned as null without searching further.
    if (found && parts.size() > 1)
        found = found->findChild<QWidget*>(parts.last());
    return found;
}

void TestCustomerOwnerPages::clickTab(const char* tabWidget, QWidget* tab)
{
    QTabWidget* tabs = w->find<QTabWidget>(QLatin1String(tabWidget));
    // The tab widget's page is brought forward first, since a tab's rectangle has its real place
    // only once the bar is shown.
    w->showPageOf(tabs);
    QTabBar* bar = tabs->tabBar();
    // Clicks the middle of the tab's rectangle; the tab must belong to this tab widget, or indexOf
    // gives -1.
    QTest::mouseClick(
        bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tabs->indexOf(tab)).center());
}

void TestCustomerOwnerPages::fieldToTag_data()
{
    // Party kinds travel as ints and are cast back to customertype_t in fieldToTag; reasonDocument
    // presets the evaluation's reason-document flag before the fill.
    QTest::addColumn<int>("customerKind");
    QTest::addColumn<int>("ownerKind");
    QTest::addColumn<bool>("reasonDocument");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownAgain");

    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // O, P and B are short for ORG, PEOPLE and BUSINESSMAN, to keep each row on one line.
    const int O = ORG, P = PEOPLE, B = BUSINESSMAN;
    // Customer, legal entity
    row("customer org: name") << O << P << false << "customerOrg/orgName" << "Ромашка" << "НАИМЕНОВАНИЕ_КОМПАНИИ_ЗАКАЗЧИКА_ЮЛ" << "Ромашка" << "Ромашка";
    row("customer org: INN") << O << P << false << "customerOrg/inn" << "2635000001" << "ИНН_ЗАКАЗЧИКА_ЮЛ" << "2635000001" << "2635000001";
    // Date fields take digits alone or with dots, and both end the same: 03072003 is saved and
    // shown as 03.07.2003.
    row("customer org: OGRN date") << O << P << false << "customerOrg/ogrnDate" << "03072003" << "ДАТА_ПРИСВОЕНИЯ_ОГРН_ЗАКАЗЧИКА_ЮЛ" << "03.07.2003" << "03.07.2003";
    row("customer org: OGRN date, dots") << O << P << false << "customerOrg/ogrnDate" << "03.07.2003" << "ДАТА_ПРИСВОЕНИЯ_ОГРН_ЗАКАЗЧИКА_ЮЛ" << "03.07.2003" << "03.07.2003";
    // Rows with empty input are check or radio fields: the tag holds Да or Нет, while the reopened
    // widget shows true.
    row("customer org: simplified taxation") << O << P << false << "customerOrg/usno" << "" << "УСНО_ЗАКАЗЧИКА_ЮЛ" << "Да" << "true";
    row("customer org: leader, genitive") << O << P << false << "customerOrg/leaderA" << "Кузнецова О. И." << "ФИО_РУКОВОДИТЕЛЯ_РП_ЗАКАЗЧИКА_ЮЛ" << "Кузнецова О. И." << "Кузнецова О. И.";
    row("customer org: post") << O << P << false << "customerOrg/post" << "Директор" << "ДОЛЖНОСТЬ_РУКОВОДИТЕЛЯ_ЗАКАЗЧИКА_ЮЛ" << "Директор" << "Директор";
    row("customer org: acting on") << O << P << false << "customerOrg/postReason" << "Устава" << "ОСНОВАНИЕ_РУКОВОДИТЕЛЯ_ЗАКАЗЧИКА_ЮЛ" << "Устава" << "Устава";
    row("customer org: accountant") << O << P << false << "customerOrg/bux" << "Орлова В. П." << "ФИО_БУХГАЛТЕРА_ЗАКАЗЧИКА_ЮЛ" << "Орлова В. П." << "Орлова В. П.";
    row("customer org: account") << O << P << false << "customerOrg/account" << "40702810160000000003" << "РАСЧЕТНЫЙ_СЧЕТ_ЗАКАЗЧИКА_ЮЛ" << "40702810160000000003" << "40702810160000000003";
    row("customer org: BIC") << O << P << false << "customerOrg/bic" << sberBic << "БИК_ЗАКАЗЧИКА_ЮЛ" << sberBic << sberBic;
    // The same typed BIC fills two more tags from the seeded bank row; shownAgain stays the BIC
    // because the field checked is the BIC field.
    row("customer org: bank from the BIC") << O << P << false << "customerOrg/bic" << sberBic << "БАНК_ЗАКАЗЧИКА_ЮЛ" << sberName << sberBic;
    row("customer org: correspondent account from the BIC") << O << P << false << "customerOrg/bic" << sberBic << "КОРРЕСПОНДЕНТСКИЙ_СЧЕТ_ЗАКАЗЧИКА_ЮЛ" << sberRAccount << sberBic;
    // Customer, entrepreneur
    row("customer entrepreneur: last name") << B << P << false << "customerBusinessman/lastname" << "Сидоров" << "ФАМИЛИЯ_ЗАКАЗЧИКА_ИП" << "Сидоров" << "Сидоров";
    row("customer entrepreneur: business address") << B << P << false << "customerBusinessman/addressB" << "г. Тула" << "МЕСТО_РЕГИСТРАЦИИ_ЗАКАЗЧИКА_ИП" << "г. Тула" << "г. Тула";
    row("customer entrepreneur: OGRN") << B << P << false << "customerBusinessman/ogrn" << "304710000000012" << "ОГРН_ЗАКАЗЧИКА_ИП" << "304710000000012" << "304710000000012";
    row("customer entrepreneur: account") << B << P << false << "customerBusinessman/account" << "40802810000000000002" << "РАСЧЕТНЫЙ_СЧЕТ_ЗАКАЗЧИКА_ИП" << "40802810000000000002" << "40802810000000000002";
    // Customer, private person
    row("customer person: first name") << P << P << false << "customerPeople/firstname" << "Иван" << "ИМЯ_ЗАКАЗЧИКА_ФЛ" << "Иван" << "Иван";
    row("customer person: address") << P << P << false << "customerPeople/address" << "г. Тула, ул. Мира, д. 1" << "МЕСТО_РЕГИСТРАЦИИ_ЗАКАЗЧИКА_ФЛ" << "г. Тула, ул. Мира, д. 1" << "г. Тула, ул. Мира, д. 1";
    row("customer person: document kind") << P << P << false << "customerPeople/docType" << "Паспорт гражданина РФ" << "ДОКУМЕНТ_ЗАКАЗЧИКА_ФЛ" << "Паспорт гражданина РФ" << "Паспорт гражданина РФ";
    row("customer person: document date") << P << P << false << "customerPeople/docDate" << "10042010" << "ДАТА_ДОКУМЕНТА_ЗАКАЗЧИКА_ФЛ" << "10.04.2010" << "10.04.2010";
    row("customer person: document date, dots") << P << P << false << "customerPeople/docDate" << "10.04.2010" << "ДАТА_ДОКУМЕНТА_ЗАКАЗЧИКА_ФЛ" << "10.04.2010" << "10.04.2010";
    row("customer person: issued by") << P << P << false << "customerPeople/docGov" << "ОВД г. Тулы" << "ДОКУМЕНТ_ЗАКАЗЧИКА_ФЛ_ВЫДАН" << "ОВД г. Тулы" << "ОВД г. Тулы";
    // Owner
    row("owner is the customer") << P << P << false << "ownerIsCustomer" << "" << "СОБСТВЕННИК_ЯВЛЯЕТСЯ_ЗАКАЗЧИКОМ" << "Да" << "true";
    row("reason: a document") << P << P << false << "evalReasonIsOther" << "" << "ДОКУМЕНТ-ОСНОВАНИЯ_ЗАКАЗА-ОПРЕДЕЛЕНИЕ" << "Да" << "true";
    // With reasonDocument set, the reason starts on the document, so choosing the agreement saves
    // Нет under the same tag.
    row("reason: back to the agreement") << P << P << true << "evalReasonIsAgree" << "" << "ДОКУМЕНТ-ОСНОВАНИЯ_ЗАКАЗА-ОПРЕДЕЛЕНИЕ" << "Нет" << "true";
    row("reason document") << P << P << true << "evalReasonDoc" << "Заявка № 17" << "ДОКУМЕНТ-ОСНОВАНИЕ_ЗАКАЗА" << "Заявка № 17" << "Заявка № 17";
    row("reason document date") << P << P << true << "evalReasonDocDate" << "12022024" << "ДАТА_ДОКУМЕНТ-ОСНОВАНИЯ_ЗАКАЗА" << "12.02.2024" << "12.02.2024";
    row("reason document date, dots") << P << P << true << "evalReasonDocDate" << "12.02.2024" << "ДАТА_ДОКУМЕНТ-ОСНОВАНИЯ_ЗАКАЗА" << "12.02.2024" << "12.02.2024";
    row("owner org: name") << P << O << false << "ownerOrg/orgName" << "Василёк" << "НАИМЕНОВАНИЕ_КОМПАНИИ_СОБСТВЕННИКА_ЮЛ" << "Василёк" << "Василёк";
    row("owner org: phone") << P << O << false << "ownerOrg/phone" << "+7 865 200-00-00" << "ТЕЛЕФОН_СОБСТВЕННИКА_ЮЛ" << "+7 865 200-00-00" << "+7 865 200-00-00";
    row("owner org: account") << P << O << false << "ownerOrg/account" << "40702810160000000003" << "РАСЧЕТНЫЙ_СЧЕТ_СОБСТВЕННИКА_ЮЛ" << "40702810160000000003" << "40702810160000000003";
    row("owner person: last name") << P << P << false << "ownerPeople/lastname" << "Белова" << "ФАМИЛИЯ_СОБСТВЕННИКА_ФЛ" << "Белова" << "Белова";
    row("owner person: document number") << P << P << false << "ownerPeople/docNumber" << "654321" << "НОМЕР_ДОКУМЕНТА_СОБСТВЕННИКА_ФЛ" << "654321" << "654321";
    // An entrepreneur owner is typed in the person editor, yet its surname is saved under the ИП
    // tag.
    row("owner entrepreneur: last name of the person part") << P << B << false << "ownerPeople/lastname" << "Белов" << "ФАМИЛИЯ_СОБСТВЕННИКА_ИП" << "Белов" << "Белов";
}

void TestCustomerOwnerPages::fieldToTag()
{
    QFETCH(int, customerKind);
    QFETCH(int, ownerKind);
    QFETCH(bool, reasonDocument);
    QFETCH(QString, widget);
    QFETCH(QString, input);
    QFETCH(QString, tag);
    QFETCH(QString, stored);
    QFETCH(QString, shownAgain);

    // Set before the fill so the reason radio buttons start on the document when the row asks for
    // it.
    w->evaluation.getVehicleOwner().setExistEvalReasonDocument(reasonDocument);
    fillWith(customertype_t(customerKind), customertype_t(ownerKind));
    QWidget* target = field(widget);
    QVERIFY(target);
    // The field's page is brought forward so the field can take focus and key input.
    w->showPageOf(target);
    enter(target, input);
    QVERIFY2(w->isModified(), "the change counts for the save prompt");

    // A missing tag reads as <absent>, which fails against any expected value, an empty one
    // included.
    QCOMPARE(w->save(file).value(tag, QStringLiteral("<absent>")), stored);
    QVERIFY(w->startNew());
    QVERIFY(w->reopen(file));
    // The field is looked up again after reopening and compared by what it shows.
    QCOMPARE(shown(field(widget)), shownAgain);
    // A reopened file counts as unmodified.
    QVERIFY(!w->isModified());
}

void TestCustomerOwnerPages::newEvaluationShowsPrivatePersonsAndTheAgreement()
{
    // Defaults of a new evaluation: the private-person tab on both parties, an enabled owner tab
    // with two tabs, the owner being someone else, and the agreement as reason with its document
    // fields disabled and the date empty.
    QCOMPARE(w->find<QTabWidget>(QStringLiteral("customerTab"))->currentWidget(),
        w->find<QWidget>(QStringLiteral("tabPeople")));
    QTabWidget* ownerTab = w->find<QTabWidget>(QStringLiteral("ownerTab"));
    QCOMPARE(ownerTab->currentWidget(), w->find<QWidget>(QStringLiteral("tabOwnerPeople")));
    QCOMPARE(ownerTab->count(), 2);
    QVERIFY(ownerTab->isEnabled());
    QCOMPARE(shown(field(QStringLiteral("ownerIsOther"))), QStringLiteral("true"));
    QCOMPARE(shown(field(QStringLiteral("evalReasonIsAgree"))), QStringLiteral("true"));
    for (const char* name : { "evalReasonDocLabel", "evalReasonDoc", "evalReasonDateLabel",
             "evalReasonDocDate" })
        QVERIFY2(!field(QLatin1String(name))->isEnabled(), name);
    QCOMPARE(shown(field(QStringLiteral("evalReasonDocDate"))), QString());
}

void TestCustomerOwnerPages::kindSwitchAsks_data()
{
    QTest::addColumn<bool>("owner");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("switched");

    QTest::newRow("customer, Yes") << false << Yes << true;
    QTest::newRow("customer, No") << false << No << false;
    QTest::newRow("customer, Escape") << false << Escape << false;
    QTest::newRow("owner, Yes") << true << Yes << true;
    QTest::newRow("owner, No") << true << No << false;
    QTest::newRow("owner, Escape") << true << Escape << false;
}

void TestCustomerOwnerPages::kindSwitchAsks()
{
    QFETCH(bool, owner);
    QFETCH(Answer, answer);
    QFETCH(bool, switched);

    // Answers each QMessageBox as the row says: Escape by key press, Yes or No by clicking its
    // button.
    PopupAnswerer answerer("QMessageBox", [answer](QWidget* box) {
        QMessageBox* question = qobject_cast<QMessageBox*>(box);
        if (answer == Escape)
            QTest::keyClick(question, Qt::Key_Escape);
        else
            question->button(answer == Yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    const char* tabs = owner ? "ownerTab" : "customerTab";
    QWidget* before = w->find<QWidget>(owner ? "tabOwnerPeople" : "tabPeople");
    QWidget* chosen = w->find<QWidget>(owner ? "tabOwnerOrg" : "tabOrg");
    // Clicking the organisation tab of the chosen party starts the kind switch.
    clickTab(tabs, chosen);

    // Exactly one question, with the fixed title and a text naming the party.
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.titles.first(), QStringLiteral("A you sure"));
    QCOMPARE(answerer.texts.first(),
        owner ? QStringLiteral("Continue switching to new owner type ?")
              : QStringLiteral("Continue switching to new customer type ?"));
    // Only Yes moves the tab; No and Escape leave the private-person tab current.
    QCOMPARE(w->find<QTabWidget>(QLatin1String(tabs))->currentWidget(), switched ? chosen : before);
    const customertype_t kind = owner ? w->evaluation.getVehicleOwner().getType()
                                      : w->evaluation.getAgreeCustomer().getType();
    // The record's kind changes at the confirmed click, before any read hook runs.
    QCOMPARE(kind, switched ? ORG : PEOPLE);
    // A confirmed switch has changed the evaluation: it counts for the save
    // prompt even with nothing else edited.
    QCOMPARE(w->ask(owner ? "isModifiedOwner" : "isModifiedCustomer"), switched);
    // The legal-form tag follows the record: Юридическое лицо after Yes, Физическое лицо
    // otherwise.
    QCOMPARE(w->save(file).value(owner ? QStringLiteral("ПРАВОВАЯ_ФОРМА_СОБСТВЕННИКА")
                                : QStringLiteral("ПРАВОВАЯ_ФОРМА_ЗАКАЗЧИКА")),
        switched ? QStringLiteral("Юридическое лицо") : QStringLiteral("Физическое лицо"));
}

void TestCustomerOwnerPages::ownerKindSwitchShowsTheInventoryGroup_data()
{
    QTest::addColumn<int>("ownerKind");
    QTest::addColumn<QString>("chosenTab");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("shown");

    QTest::newRow("person to organisation, Yes") << int(PEOPLE) << "tabOwnerOrg" << Yes << true;
    QTest::newRow("person to organisation, No") << int(PEOPLE) << "tabOwnerOrg" << No << false;
    QTest::newRow("organisation to person, Yes") << int(ORG) << "tabOwnerPeople" << Yes << false;
    // No keeps the organisation owner, so the group stays shown.
    QTest::newRow("organisation to person, No") << int(ORG) << "tabOwnerPeople" << No << true;
    // An entrepreneur switched to an organisation shows the group just as a private person would.
    QTest::newRow("entrepreneur to organisation, Yes") << int(BUSINESSMAN) << "tabOwnerOrg" << Yes << true;
}

// The vehicle page's inventory group follows the owner's kind at once, not
// only at the next fill.
void TestCustomerOwnerPages::ownerKindSwitchShowsTheInventoryGroup()
{
    QFETCH(int, ownerKind);
    QFETCH(QString, chosenTab);
    QFETCH(Answer, answer);
    QFETCH(bool, shown);

    // Both party pages and the vehicle page are filled, so the group starts out matching the
    // owner's kind: shown only for ORG.
    fillWith(PEOPLE, customertype_t(ownerKind));
    QVERIFY(w->call("fillVehicle"));
    QWidget* group = w->find<QWidget>(QStringLiteral("inventoryGroup"));
    QCOMPARE(group->isHidden(), ownerKind != ORG);

    PopupAnswerer answerer("QMessageBox", [answer](QWidget* box) {
        qobject_cast<QMessageBox*>(box)->button(answer == Yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // The group must follow the answer to the owner switch without another fill of the vehicle
    // page.
    clickTab("ownerTab", w->find<QWidget>(chosenTab));
    QCOMPARE(answerer.count(), 1);
    // isHidden checks the group's own flag; isVisible, after bringing the vehicle page forward,
    // also checks that no ancestor hides it.
    QCOMPARE(group->isHidden(), !shown);
    w->showPageOf(group);
    QCOMPARE(group->isVisible(), shown);
}

void TestCustomerOwnerPages::fillsAskNothingAndLeaveNoMarks_data()
{
    QTest::addColumn<int>("customerKind");
    QTest::addColumn<int>("ownerKind");
    QTest::addColumn<bool>("ownerIsCustomer");
    QTest::addColumn<QString>("customerTab");
    QTest::addColumn<QString>("ownerTab");

    QTest::newRow("org, org") << int(ORG) << int(ORG) << false << "tabOrg" << "tabOwnerOrg";
    // Entrepreneurs have their own customer tab but share the person tab on the owner side.
    QTest::newRow("entrepreneur, entrepreneur") << int(BUSINESSMAN) << int(BUSINESSMAN) << false << "tabBusinessman" << "tabOwnerPeople";
    QTest::newRow("person, org") << int(PEOPLE) << int(ORG) << false << "tabPeople" << "tabOwnerOrg";
    // When the owner is the customer, the owner tab follows the customer's kind, not the owner
    // record's: an ORG customer over a PEOPLE owner shows tabOwnerOrg.
    QTest::newRow("org owning it") << int(ORG) << int(PEOPLE) << true << "tabOrg" << "tabOwnerOrg";
    // Likewise, an entrepreneur customer puts the owner tab on tabOwnerPeople although the owner
    // record says ORG.
    QTest::newRow("entrepreneur owning it") << int(BUSINESSMAN) << int(ORG) << true << "tabBusinessman" << "tabOwnerPeople";
}

void TestCustomerOwnerPages::fillsAskNothingAndLeaveNoMarks()
{
    QFETCH(int, customerKind);
    QFETCH(int, ownerKind);
    QFETCH(bool, ownerIsCustomer);
    QFETCH(QString, customerTab);
    QFETCH(QString, ownerTab);

    // Used here only for its count(): a fill must raise no box.
    PopupAnswerer answerer("QMessageBox");
    fillWith(customertype_t(customerKind), customertype_t(ownerKind), ownerIsCustomer);
    QCOMPARE(answerer.count(), 0);
    QCOMPARE(w->find<QTabWidget>(QStringLiteral("customerTab"))->currentWidget(),
        w->find<QWidget>(customerTab));
    QTabWidget* owner = w->find<QTabWidget>(QStringLiteral("ownerTab"));
    QCOMPARE(owner->currentWidget(), w->find<QWidget>(ownerTab));
    // The owner tab is hidden and disabled exactly when the owner is the customer.
    QCOMPARE(owner->isHidden(), ownerIsCustomer);
    QCOMPARE(owner->isEnabled(), !ownerIsCustomer);
    // The radio buttons a fill sets must not count as user changes, and neither must the pages.
    for (const char* name : { "ownerIsCustomer", "ownerIsOther", "evalReasonIsAgree",
             "evalReasonIsOther" })
        QVERIFY2(!w->find<RadioButtonWidget>(QLatin1String(name))->isModified(), name);
    QVERIFY(!w->isModified());
}

void TestCustomerOwnerPages::readTakesOnlyTheCurrentKind()
{
    // Confirms every kind switch in this test.
    PopupAnswerer yes("QMessageBox", [](QWidget* box) {
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    // Switches to the organisation tab and types a name, then switches back and types a surname:
    // two questions, both answered Yes.
    clickTab("customerTab", w->find<QWidget>(QStringLiteral("tabOrg")));
    type(field(QStringLiteral("customerOrg/orgName")), QStringLiteral("Ромашка"));
    clickTab("customerTab", w->find<QWidget>(QStringLiteral("tabPeople")));
    type(field(QStringLiteral("customerPeople/lastname")), QStringLiteral("Иванов"));
    QCOMPARE(yes.count(), 2);

    // The save takes only the kind now current: the surname is there, while the organisation name
    // typed earlier is not.
    QMap<QString, QString> tags = w->save(file);
    QCOMPARE(tags.value(QStringLiteral("ФАМИЛИЯ_ЗАКАЗЧИКА_ФЛ")), QStringLiteral("Иванов"));
    QVERIFY(!tags.contains(QStringLiteral("НАИМЕНОВАНИЕ_КОМПАНИИ_ЗАКАЗЧИКА_ЮЛ")));

    // Back on the first tab before a fill, its entries are in use again.
    clickTab("customerTab", w->find<QWidget>(QStringLiteral("tabOrg")));
    // Now the organisation name is saved and the surname is not.
    tags = w->save(file);
    QCOMPARE(tags.value(QStringLiteral("НАИМЕНОВАНИЕ_КОМПАНИИ_ЗАКАЗЧИКА_ЮЛ")), QStringLiteral("Ромашка"));
    QVERIFY(!tags.contains(QStringLiteral("ФАМИЛИЯ_ЗАКАЗЧИКА_ФЛ")));
}

void TestCustomerOwnerPages::ownerIsCustomerHidesTheTabsAndSavesNoOwnParty()
{
    // A customer organisation and a private-person owner, whose surname is typed before the owner
    // is made the customer.
    fillWith(ORG, PEOPLE);
    type(field(QStringLiteral("ownerPeople/lastname")), QStringLiteral("Белова"));
    w->showPageOf(field(QStringLiteral("ownerIsCustomer")));
    // Choosing owner-is-customer hides and disables the owner tabs.
    click(field(QStringLiteral("ownerIsCustomer")));
    QTabWidget* ownerTab = w->find<QTabWidget>(QStringLiteral("ownerTab"));
    QVERIFY(ownerTab->isHidden());
    QVERIFY(!ownerTab->isEnabled());

    const QMap<QString, QString> tags = w->save(file);
    QCOMPARE(tags.value(QStringLiteral("СОБСТВЕННИК_ЯВЛЯЕТСЯ_ЗАКАЗЧИКОМ")), QStringLiteral("Да"));
    // No owner-party tag is saved, not even the typed surname; the flag tag itself lacks the
    // '_СОБСТВЕННИКА_' fragment and passes.
    for (const QString& tag : tags.keys())
        QVERIFY2(!tag.contains(QStringLiteral("_СОБСТВЕННИКА_")), qPrintable(tag));
}

void TestCustomerOwnerPages::switchingToAnotherOwnerShowsTheOwnersOwnData()
{
    // The records are set so the customer and the owner's own organisation differ: a private
    // customer Иванов and an owner org Василёк.
    VehicleOwner& owner = w->evaluation.getVehicleOwner();
    w->evaluation.getAgreeCustomer().setType(PEOPLE);
    w->evaluation.getAgreeCustomer().getPeople().setLastName(QStringLiteral("Иванов"));
    owner.setType(ORG);
    owner.getSelfOrg().setName(QStringLiteral("Василёк"));
    // Filled with the owner being the customer, the owner person field shows the customer's
    // surname.
    fillWith(PEOPLE, ORG, true);
    QCOMPARE(shown(field(QStringLiteral("ownerPeople/lastname"))), QStringLiteral("Иванов"));

    w->showPageOf(field(QStringLiteral("ownerIsOther")));
    // Choosing another owner brings back the owner's own record, with its organisation tab current
    // and its name shown.
    click(field(QStringLiteral("ownerIsOther")));
    QTabWidget* ownerTab = w->find<QTabWidget>(QStringLiteral("ownerTab"));
    QVERIFY(!ownerTab->isHidden());
    QCOMPARE(ownerTab->currentWidget(), w->find<QWidget>(QStringLiteral("tabOwnerOrg")));
    QCOMPARE(shown(field(QStringLiteral("ownerOrg/orgName"))), QStringLiteral("Василёк"));
    // A phone is typed on the owner org before the back-and-forth switch.
    type(field(QStringLiteral("ownerOrg/phone")), QStringLiteral("+7 865 200-00-00"));

    // Back and forth before a read keeps what was typed.
    click(field(QStringLiteral("ownerIsCustomer")));
    click(field(QStringLiteral("ownerIsOther")));
    QCOMPARE(shown(field(QStringLiteral("ownerOrg/phone"))), QStringLiteral("+7 865 200-00-00"));

    // What is shown is what is stored.
    const QMap<QString, QString> tags = w->save(file);
    // Owner not the customer, a legal entity with its own name and the typed phone; the customer's
    // surname is still saved alongside.
    QCOMPARE(tags.value(QStringLiteral("СОБСТВЕННИК_ЯВЛЯЕТСЯ_ЗАКАЗЧИКОМ")), QStringLiteral("Нет"));
    QCOMPARE(tags.value(QStringLiteral("ПРАВОВАЯ_ФОРМА_СОБСТВЕННИКА")), QStringLiteral("Юридическое лицо"));
    QCOMPARE(tags.value(QStringLiteral("НАИМЕНОВАНИЕ_КОМПАНИИ_СОБСТВЕННИКА_ЮЛ")), QStringLiteral("Василёк"));
    QCOMPARE(tags.value(QStringLiteral("ТЕЛЕФОН_СОБСТВЕННИКА_ЮЛ")), QStringLiteral("+7 865 200-00-00"));
    QCOMPARE(tags.value(QStringLiteral("ФАМИЛИЯ_ЗАКАЗЧИКА_ФЛ")), QStringLiteral("Иванов"));
}

void TestCustomerOwnerPages::entrepreneurOwnerIsEditedThroughItsPersonPart()
{
    // The owner's own entrepreneur record gets a surname through its person part, plus values for
    // OGRN, simplified taxation, accountant and BIC.
    Businessman& entrepreneur = w->evaluation.getVehicleOwner().getSelfBusinessman();
    w->evaluation.getVehicleOwner().setType(BUSINESSMAN);
    entrepreneur.getPeople().setLastName(QStringLiteral("Белов"));
    entrepreneur.setOGRN(QStringLiteral("315265100000021"));
    entrepreneur.setUsno(true);
    entrepreneur.setBux(QStringLiteral("Белов Андрей Ильич"));
    entrepreneur.getBankAccount().setBIC(QStringLiteral("040702615"));
    fillWith(PEOPLE, BUSINESSMAN);
    // The entrepreneur owner is shown on the person tab.
    QCOMPARE(w->find<QTabWidget>(QStringLiteral("ownerTab"))->currentWidget(),
        w->find<QWidget>(QStringLiteral("tabOwnerPeople")));
    QCOMPARE(shown(field(QStringLiteral("ownerPeople/lastname"))), QStringLiteral("Белов"));

    // Only the surname is edited; the save has it under the ИП tag, and the other entrepreneur
    // values come from the record unchanged.
    type(field(QStringLiteral("ownerPeople/lastname")), QStringLiteral("Белых"));
    const QMap<QString, QString> tags = w->save(file);
    QCOMPARE(tags.value(QStringLiteral("ФАМИЛИЯ_СОБСТВЕННИКА_ИП")), QStringLiteral("Белых"));
    QCOMPARE(tags.value(QStringLiteral("ОГРН_СОБСТВЕННИКА_ИП")), QStringLiteral("315265100000021"));
    QCOMPARE(tags.value(QStringLiteral("УСНО_СОБСТВЕННИКА_ИП")), QStringLiteral("Да"));
    QCOMPARE(tags.value(QStringLiteral("ФИО_БУХГАЛТЕРА_СОБСТВЕННИКА_ИП")), QStringLiteral("Белов Андрей Ильич"));
    QCOMPARE(tags.value(QStringLiteral("БИК_СОБСТВЕННИКА_ИП")), QStringLiteral("040702615"));
}

void TestCustomerOwnerPages::reasonFieldsFollowTheReason()
{
    const QStringList fields { "evalReasonDocLabel", "evalReasonDoc", "evalReasonDateLabel",
        "evalReasonDocDate" };
    // Choosing a document as the reason enables its two fields and their labels; going back to the
    // agreement disables all four again.
    w->showPageOf(field(QStringLiteral("evalReasonIsOther")));
    click(field(QStringLiteral("evalReasonIsOther")));
    for (const QString& name : fields)
        QVERIFY2(field(name)->isEnabled(), qPrintable(name));
    click(field(QStringLiteral("evalReasonIsAgree")));
    for (const QString& name : fields)
        QVERIFY2(!field(name)->isEnabled(), qPrintable(name));
}

void TestCustomerOwnerPages::fillKeepsTheStoredBankAndALeftBicLooksUp()
{
    // The stored bank name and correspondent account differ from the catalog row for the same BIC,
    // so any lookup would show.
    w->evaluation.getAgreeCustomer().setType(ORG);
    BankAccount& account = w->evaluation.getAgreeCustomer().getOrg().getBankAccount();
    account.setBIC(sberBic);
    account.setBank(QStringLiteral("Мой банк"));
    account.setRAccount(QStringLiteral("30101810000000000999"));
    fillWith(ORG, PEOPLE);
    QLineEdit* bic = qobject_cast<QLineEdit*>(field(QStringLiteral("customerOrg/bic")));
    QLineEdit* bank = qobject_cast<QLineEdit*>(field(QStringLiteral("customerOrg/bank")));
    QLineEdit* raccount = qobject_cast<QLineEdit*>(field(QStringLiteral("customerOrg/raccount")));
    // The fill shows the stored values, not the catalog's.
    QCOMPARE(bank->text(), QStringLiteral("Мой банк"));
    QCOMPARE(raccount->text(), QStringLiteral("30101810000000000999"));

    // Passing through the BIC field keeps the stored bank.
    w->showPageOf(bic);
    // Focus enters the BIC field and leaves it by Tab without an edit.
    bic->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bic, Qt::Key_Tab);
    QCOMPARE(bank->text(), QStringLiteral("Мой банк"));
    QCOMPARE(raccount->text(), QStringLiteral("30101810000000000999"));
    // No lookup happened, and the customer page is still unmodified.
    QVERIFY(!w->ask("isModifiedCustomer"));

    // A BIC the user enters is looked up.
    type(bic, sberBic);
    // After the BIC is typed, the bank name and correspondent account come from the seeded catalog
    // row.
    QCOMPARE(bank->text(), sberName);
    QCOMPARE(raccount->text(), sberRAccount);
}

// A catalog reload (the start window's update, a vehicle model import) fills
// the document-kind lists again: what the user typed there stays, is saved,
// and still counts as a change.
void TestCustomerOwnerPages::typedDocumentKindSurvivesCatalogReloads_data()
{
    QTest::addColumn<int>("customerKind");
    QTest::addColumn<int>("ownerKind");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reload");
    QTest::addColumn<QString>("tag");

    const int P = PEOPLE, B = BUSINESSMAN;
    const QString passport = QStringLiteral("Паспорт гражданина РФ");
    const QString other = QStringLiteral("Вид на жительство");
    // Names of the two reload slots, called by name on the window.
    const char* const update = "on_someCatalogs_imported";
    const char* const import = "on_vehicleCatalog_imported";
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    row("customer person, catalog update") << P << P << "customerPeople/docType" << passport << update << "ДОКУМЕНТ_ЗАКАЗЧИКА_ФЛ";
    row("customer person, model import") << P << P << "customerPeople/docType" << passport << import << "ДОКУМЕНТ_ЗАКАЗЧИКА_ФЛ";
    // A kind not in the seeded catalog is typed as free text.
    row("customer person, kind not listed") << P << P << "customerPeople/docType" << other << update << "ДОКУМЕНТ_ЗАКАЗЧИКА_ФЛ";
    row("customer entrepreneur, catalog update") << B << P << "customerBusinessman/docType" << passport << update << "ДОКУМЕНТ_ЗАКАЗЧИКА_ИП";
    row("customer entrepreneur, model import") << B << P << "customerBusinessman/docType" << other << import << "ДОКУМЕНТ_ЗАКАЗЧИКА_ИП";
    row("owner person, catalog update") << P << P << "ownerPeople/docType" << passport << update << "ДОКУМЕНТ_СОБСТВЕННИКА_ФЛ";
    row("owner person, model import") << P << P << "ownerPeople/docType" << other << import << "ДОКУМЕНТ_СОБСТВЕННИКА_ФЛ";
    // An entrepreneur owner's document kind is typed in the person editor, like its surname.
    row("owner entrepreneur, catalog update") << P << B << "ownerPeople/docType" << passport << update << "ДОКУМЕНТ_СОБСТВЕННИКА_ИП";
}

void TestCustomerOwnerPages::typedDocumentKindSurvivesCatalogReloads()
{
    QFETCH(int, customerKind);
    QFETCH(int, ownerKind);
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(QString, reload);
    QFETCH(QString, tag);

    fillWith(customertype_t(customerKind), customertype_t(ownerKind));
    QWidget* target = field(widget);
    QVERIFY(target);
    w->showPageOf(target);
    type(target, typed);
    // Runs the row's reload slot by its name.
    QVERIFY(w->call(reload.toLatin1().constData()));
    // The typed kind is still shown after the list is rebuilt.
    QCOMPARE(shown(target), typed);
    QVERIFY2(w->isModified(), "the typed kind still counts for the save prompt");
    // The typed kind is saved under the party's own tag.
    QCOMPARE(w->save(file).value(tag, QStringLiteral("<absent>")), typed);
}

void TestCustomerOwnerPages::shiftTabRetracesTheTabChain_data()
{
    QTest::addColumn<QString>("tabWidget");
    QTest::addColumn<QString>("last");
    // last names the final field of the party page where the forward walk is expected to end.
    QTest::newRow("entrepreneur customer") << "customerTab"
                                           << "customerBusinessman/buxPost";
    QTest::newRow("organization owner") << "ownerTab"
                                        << "ownerOrg/postA";
}

// From the tab bar through a party page and its bank details and back
// again: Shift+Tab meets every field Tab meets, in reverse.
void TestCustomerOwnerPages::shiftTabRetracesTheTabChain()
{
    QFETCH(QString, tabWidget);
    QFETCH(QString, last);
    // An entrepreneur customer and an organisation owner, the two kinds the rows walk.
    fillWith(BUSINESSMAN, ORG);
    QTabWidget* tabs = w->find<QTabWidget>(tabWidget);
    w->showPageOf(tabs);
    // The forward walk must pass the bank details ('bic') and end at the last field; the backward
    // walk must give the same list.
    const auto walks = WidgetTesting::tabAndBack(tabs->tabBar(), field(last));
    QVERIFY2(walks.first.contains(QStringLiteral("bic")), qPrintable(walks.first.join(' ')));
    // section(..., 1) drops the editor part: 'ownerOrg/postA' becomes 'postA', the name the walk
    // records.
    QCOMPARE(walks.first.last(), last.section(QLatin1Char('/'), 1));
    QCOMPARE(walks.second, walks.first);
}

// Runs the private slots in declared order, each data-driven one once per row.
QTEST_MAIN(TestCustomerOwnerPages)
#include "tst_customerownerpages.moc"
