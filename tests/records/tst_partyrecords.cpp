/*
 * Tests how the customer and vehicle-owner records present their data as named tags in an
 * evaluation tag storage. The `set` overloads fill the records from the fixture structs, and the
 * tests then read single tags with getTag, compare whole saved line lists with golden files, and
 * check how the legal-form kind is turned into text and read back. Each test gets a fresh storage,
 * a customer bound to it, and an owner bound to the storage's agreement, the customer and the
 * storage. The owner's switch (setAgreeCustomer) makes the owner's records forward to the
 * customer's. The tests check that this takes effect on references already handed out, that a
 * reference of the wrong kind then throws TorvaException, and that a file saved with the switch on
 * carries none of the owner's own data.
 */
#include "records/agreecustomerontag.h"
#include "evaluation/agreement.h"
#include "records/bankaccount.h"
#include "records/businessman.h"
#include "catalogfixture.h"
#include "evaluation/evaluationtagstorage.h"
#include "records/organization.h"
#include "records/people.h"
#include "records/peopleidentdocument.h"
#include "recordtestutil.h"
#include "base/torvaexception.h"
#include "records/vehicleownerontag.h"

#include <QtTest>

#include <memory>

namespace {

// A null text leaves the field unset, so that the bank directory is asked.
struct BankData {
    // Only bank and raccount are skipped when null; set(BankAccount&, BankData) always writes
    // account and bic, even as empty text.
    QString account, bic, bank, raccount;
};

// The fixtures below are brace-initialized by position, so reordering these members would silently
// shift values, for example swapping leader and leaderA.
struct OrgData {
    QString legalForm, name, location, inn, ogrn;
    QDate ogrnDate;
    // leaderA holds the genitive form of the head's name, which the head-genitive tag reads back
    // as 'Иванова Петра Сергеевича' for customerOrg.
    QString kpp, leader, leaderA, leaderPost, leaderPostA, leaderReason, bux, buxPost;
    // Reported as 'Да' or 'Нет' through the УСНО tags, as the reportTags rows show.
    bool usno;
    QString phone, email;
    BankData bank;
};

// Also positional: docType through docGov fill the person's identity document in set(People&,
// PersonData).
struct PersonData {
    QString first, middle, last, location, inn, phone, email;
    QString docType, docSerial, docNumber;
    QDate docDate;
    QString docGov;
};

// An entrepreneur's own OGRN, tax and accountant data, plus a nested person and bank account, each
// written by its own set overload.
struct BusinessmanData {
    QString ogrn;
    QDate ogrnDate;
    bool usno;
    QString bux, buxPost;
    PersonData person;
    BankData bank;
};

// The customer as a private person. It is also nested in customerBusinessman, so the entrepreneur
// rows expect the same last name and issuing office as the private-person rows.
const PersonData customerPerson { "Иван", "Петрович", "Сидоров", "г. Тула, ул. Мира, д. 1, кв. 2",
    "710000000001", "+7 910 000-00-01", "sidorov@mail.ru", "Паспорт гражданина РФ", "70 05", "123456",
    QDate(2010, 4, 20), "ОВД Центрального района г. Тулы" };

// The owner as a private person, nested in ownerBusinessman in the same way.
const PersonData ownerPerson { "Ольга", "Андреевна", "Белова", "г. Ставрополь, ул. Ленина, д. 3",
    "263500000002", "+7 918 000-00-02", "belova@mail.ru", "Паспорт гражданина РФ", "07 11", "654321",
    QDate(2015, 9, 14), "ОУФМС России по Ставропольскому краю" };

// Every bank field is given, so nothing has to come from the directory. Its BIC and correspondent
// account also match the first row seeded in initTestCase.
const OrgData customerOrg { "Общество с ограниченной ответственностью", "Ромашка",
    "г. Москва, ул. Лесная, д. 5", "7701234567", "1027700000001", QDate(2002, 3, 15), "770101001",
    "Иванов Пётр Сергеевич", "Иванова Петра Сергеевича", "Генеральный директор",
    "Генерального директора", "Устава", "Смирнова Анна Олеговна", "Главный бухгалтер", true,
    "+7 495 123-45-67", "office@romashka.ru",
    { "40702810900000000001", "044525225", "ПАО Сбербанк", "30101810400000000225" } };

// Bank name and correspondent account come from the bank directory.
const OrgData ownerOrg { "Акционерное общество", "Василёк", "г. Ставрополь, пр. Кулакова, д. 10",
    "2635000000", "1022601000000", QDate(2003, 7, 3), "263501001", "Кузнецов Олег Игоревич",
    "Кузнецова Олега Игоревича", "Директор", "Директора", "Устава", "Орлова Вера Павловна",
    "Бухгалтер", false, "+7 865 200-00-00", "info@vasilek.ru",
    { "40702810160000000003", "040702615", QString(), QString() } };

// usno is false, so УСНО_ЗАКАЗЧИКА_ИП reads 'Нет'. The OGRN date of 1 Feb 2004 reads '01.02.2004',
// or '2004' with YEAR.
const BusinessmanData customerBusinessman { "304710000000012", QDate(2004, 2, 1), false,
    "Сидорова Мария Ивановна", "Бухгалтер", customerPerson,
    { "40802810000000000002", "044525225", "ПАО Сбербанк", "30101810400000000225" } };

// A BIC that the bank directory does not know.
const BusinessmanData ownerBusinessman { "315265100000021", QDate(2015, 6, 10), true,
    "Белов Андрей Ильич", "Бухгалтер", ownerPerson,
    { "40802810460000000004", "049999999", QString(), QString() } };

// Takes the data by value. Bank and raccount stay unset when null, so reading them falls back to
// the bank directory; an empty but non-null name counts as set.
void set(BankAccount& b, BankData d)
{
    b.setAccount(d.account);
    b.setBIC(d.bic);
    if (!d.bank.isNull())
        b.setBank(d.bank);
    if (!d.raccount.isNull())
        b.setRAccount(d.raccount);
}

// Writes every field, even empty ones, then fills the nested bank account through the reference
// that getBankAccount returns.
void set(Organization& o, OrgData d)
{
    o.setLegalForm(d.legalForm);
    o.setName(d.name);
    o.setLocation(d.location);
    o.setINN(d.inn);
    o.setOGRN(d.ogrn);
    o.setOGRNDate(d.ogrnDate);
    o.setKPP(d.kpp);
    o.setLeader(d.leader);
    o.setLeaderA(d.leaderA);
    o.setLeaderPost(d.leaderPost);
    o.setLeaderPostA(d.leaderPostA);
    o.setLeaderReason(d.leaderReason);
    o.setBux(d.bux);
    o.setBuxPost(d.buxPost);
    o.setUsno(d.usno);
    o.setPhone(d.phone);
    o.setEmail(d.email);
    set(o.getBankAccount(), d.bank);
}

// Fills the name and contacts, then the identity document reached by reference, so the writes land
// in the document that p hands out.
void set(People& p, PersonData d)
{
    p.setFirstName(d.first);
    p.setMiddleName(d.middle);
    p.setLastName(d.last);
    p.setLocation(d.location);
    p.setINN(d.inn);
    p.setPhone(d.phone);
    p.setEmail(d.email);
    PeopleIdentDocument& doc = p.getIdentDocument();
    doc.setType(d.docType);
    doc.setSerial(d.docSerial);
    doc.setNumber(d.docNumber);
    doc.setDate(d.docDate);
    doc.setGov(d.docGov);
}

// The nested person and bank account are written through the references that b hands out.
// switchWritesReachCustomer relies on this to land the owner's data in the customer while the
// switch is on.
void set(Businessman& b, BusinessmanData d)
{
    b.setOGRN(d.ogrn);
    b.setOGRNDate(d.ogrnDate);
    b.setUsno(d.usno);
    b.setBux(d.bux);
    b.setBuxPost(d.buxPost);
    set(b.getPeople(), d.person);
    set(b.getBankAccount(), d.bank);
}

// Runs call and reports whether it threw TorvaException. A normal return gives false, and any
// other exception propagates and fails the test.
template<typename Record>
bool throwsTorva(Record&& call)
{
    try {
        call();
    } catch (const TorvaException&) {
        return true;
    }
    return false;
}

// Reads a raw tag straight from the storage, bypassing the records. The getTag result is ignored,
// so callers see only what getTag left in val, which starts out as a null QString.
QString stored(EvaluationTagStorage& store, const QString& name)
{
    QString val;
    store.getTag(name, val);
    return val;
}

} // namespace

// The owner is built on the store's agreement, the customer and the store, so it must be destroyed
// before them; cleanup does this each time.
class TestPartyRecords : public QObject
{
    Q_OBJECT

private slots:
    // Runs once: it resets the catalog and seeds the bank directory that bank lookups read.
    void initTestCase();
    void init();
    void cleanup();

    void goldenTagLists_data();
    void goldenTagLists();
    void reportTags_data();
    void reportTags();
    void reasonDocumentTags_data();
    void reasonDocumentTags();
    void kindFromText_data();
    void kindFromText();
    void kindToText_data();
    void kindToText();
    void bankDirectory_data();
    void bankDirectory();
    void appraisalCompanyNames_data();
    void appraisalCompanyNames();
    void fullName();
    void switchWritesReachCustomer_data();
    void switchWritesReachCustomer();
    void forwardingFollowsSwitchAtOnce();
    void staleForwardingRecordThrows();
    void switchOnFileKeepsNoOwnData();

private:
    // Customer and owner filled with data of all three kinds; the customer's
    // kind and the owner's own kind are left as the last fill set them.
    void fillAll();

    // Created fresh in init and reset explicitly in cleanup, so no test sees another's tags.
    std::unique_ptr<EvaluationTagStorage> store;
    std::unique_ptr<AgreeCustomerOnTag> customer;
    // Holds a reference to customer, so it is created after customer and destroyed before it.
    std::unique_ptr<VehicleOwnerOnTag> owner;
};

void TestPartyRecords::initTestCase()
{
    // Starts from an empty catalog, so the bank table holds only the two rows below.
    CatalogFixture::fresh();
    // Two BICs are known: 044525225, whose name and account match the customer fixtures, and
    // 040702615, which ownerOrg leaves to the directory. 049999999 stays unknown.
    QVERIFY(CatalogFixture::execAll({
        "insert into bank (bic,raccount,name) values "
        "('044525225','30101810400000000225','ПАО Сбербанк')",
        "insert into bank (bic,raccount,name) values ('040702615',"
        "'30101810907020000615','Ставропольское отделение № 5230 ПАО Сбербанк')",
    }));
}

void TestPartyRecords::init()
{
    store = std::make_unique<EvaluationTagStorage>();
    customer = std::make_unique<AgreeCustomerOnTag>(*store);
    // The customer must already exist, since the owner takes it by reference.
    owner = std::make_unique<VehicleOwnerOnTag>(store->getAgreement(), *customer, *store);
    // This date is what the reason-document date tag falls back to when no reason document exists,
    // read as 10.01.2024 in reasonDocumentTags.
    QDate agreementDate(2024, 1, 10);
    store->getAgreement().setDate(agreementDate);
}

void TestPartyRecords::cleanup()
{
    // Reverse of init: the owner refers to the customer and store, and the customer refers to the
    // store.
    owner.reset();
    customer.reset();
    store.reset();
}

void TestPartyRecords::fillAll()
{
    // Each kind is selected before its record is fetched, since fetching the record of another
    // kind throws, as kindFromText checks. The customer ends as BUSINESSMAN.
    customer->setType(ORG);
    set(customer->getOrg(), customerOrg);
    customer->setType(PEOPLE);
    set(customer->getPeople(), customerPerson);
    customer->setType(BUSINESSMAN);
    set(customer->getBusinessman(), customerBusinessman);

    set(owner->getSelfOrg(), ownerOrg);
    set(owner->getSelfPeople(), ownerPerson);
    set(owner->getSelfBusinessman(), ownerBusinessman);
    // The switch is left off. The reason document and its date are filled, so owner lines and
    // reason-document reads have values.
    owner->setExistEvalReasonDocument(true);
    QString doc = "Заявка № 17";
    owner->setEvalReasonDocument(doc);
    QDate date(2024, 2, 12);
    owner->setEvalReasonDocumentDate(date);
}

void TestPartyRecords::goldenTagLists_data()
{
    // filled runs fillAll, and saveOwner chooses whose saved lines are compared with the golden
    // file. A kind of -1 leaves the kind as fillAll or init set it.
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("saveOwner");
    QTest::addColumn<int>("customerKind");
    QTest::addColumn<int>("ownerKind");
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<QString>("golden");

    // In each customer row the owner's kind differs from the customer's.
    QTest::newRow("customer ORG") << true << false << int(ORG) << int(PEOPLE) << false << "customer_org.txt";
    QTest::newRow("customer PEOPLE") << true << false << int(PEOPLE) << int(ORG) << false << "customer_people.txt";
    QTest::newRow("customer BUSINESSMAN") << true << false << int(BUSINESSMAN) << int(ORG) << false << "customer_businessman.txt";
    // Without fillAll the golden file describes an untouched record.
    QTest::newRow("customer ORG, nothing entered") << false << false << int(ORG) << -1 << false << "customer_org_new.txt";
    QTest::newRow("customer, no kind") << false << false << -1 << -1 << false << "customer_new.txt";
    QTest::newRow("owner ORG, switch off") << true << true << int(PEOPLE) << int(ORG) << false << "owner_org.txt";
    QTest::newRow("owner PEOPLE, switch off") << true << true << int(ORG) << int(PEOPLE) << false << "owner_people.txt";
    QTest::newRow("owner BUSINESSMAN, switch off") << true << true << int(ORG) << int(BUSINESSMAN) << false << "owner_businessman.txt";
    QTest::newRow("owner, nothing entered") << false << true << -1 << -1 << false << "owner_new.txt";
    // All three switch-on rows share one golden file, so the owner's saved lines with the switch
    // on do not change with the customer's kind.
    QTest::newRow("switch on, customer ORG") << true << true << int(ORG) << int(PEOPLE) << true << "owner_switch_on.txt";
    QTest::newRow("switch on, customer PEOPLE") << true << true << int(PEOPLE) << int(ORG) << true << "owner_switch_on.txt";
    QTest::newRow("switch on, customer BUSINESSMAN") << true << true << int(BUSINESSMAN) << int(PEOPLE) << true << "owner_switch_on.txt";
}

void TestPartyRecords::goldenTagLists()
{
    QFETCH(bool, filled);
    QFETCH(bool, saveOwner);
    QFETCH(int, customerKind);
    QFETCH(int, ownerKind);
    QFETCH(bool, switchOn);
    QFETCH(QString, golden);

    // fillAll runs first because it leaves the customer as BUSINESSMAN; the row's kinds then
    // override that.
    if (filled)
        fillAll();
    if (customerKind >= 0)
        customer->setType(customertype_t(customerKind));
    if (ownerKind >= 0)
        owner->setType(customertype_t(ownerKind));
    // The switch goes on only after both kinds are set.
    if (switchOn)
        owner->setAgreeCustomer(true);

    // The whole line lists are compared, so the order and every key must match the golden file.
    if (saveOwner)
        QCOMPARE(savedLines(*owner), goldenLines(golden));
    else
        QCOMPARE(savedLines(*customer), goldenLines(golden));
}

void TestPartyRecords::reportTags_data()
{
    QTest::addColumn<bool>("askOwner");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<long>("flags");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("expected");

    // C and O label which party a row asks: the customer or the owner.
    const bool C = false;
    const bool O = true;
    // NONE is cast to long to match the flags column type; QTest rejects row data whose type
    // differs from its column.
    const long none = NONE;
    // Only shortens QTest::newRow, so each row fits on one line.
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };

    row("customer ORG: name") << C << int(ORG) << false << "НАИМЕНОВАНИЕ_КОМПАНИИ_ЗАКАЗЧИКА_ЮЛ" << none << true << "Ромашка";
    row("customer ORG: legal form") << C << int(ORG) << false << "ОРГАНИЗАЦИОННО-ПРАВОВАЯ_ФОРМА_ЗАКАЗЧИКА_ЮЛ" << none << true << "Общество с ограниченной ответственностью";
    // ABBREVIATION turns the stored full legal form into 'ООО'.
    row("customer ORG: legal form, ABBREVIATION") << C << int(ORG) << false << "ОРГАНИЗАЦИОННО-ПРАВОВАЯ_ФОРМА_ЗАКАЗЧИКА_ЮЛ" << long(ABBREVIATION) << true << "ООО";
    row("customer ORG: OGRN date") << C << int(ORG) << false << "ДАТА_ПРИСВОЕНИЯ_ОГРН_ЗАКАЗЧИКА_ЮЛ" << none << true << "15.03.2002";
    row("customer ORG: OGRN date, YEAR") << C << int(ORG) << false << "ДАТА_ПРИСВОЕНИЯ_ОГРН_ЗАКАЗЧИКА_ЮЛ" << long(YEAR) << true << "2002";
    row("customer ORG: simplified taxation") << C << int(ORG) << false << "УСНО_ЗАКАЗЧИКА_ЮЛ" << none << true << "Да";
    row("customer ORG: head, genitive") << C << int(ORG) << false << "ФИО_РУКОВОДИТЕЛЯ_РП_ЗАКАЗЧИКА_ЮЛ" << none << true << "Иванова Петра Сергеевича";
    row("customer ORG: head's document") << C << int(ORG) << false << "ОСНОВАНИЕ_РУКОВОДИТЕЛЯ_ЗАКАЗЧИКА_ЮЛ" << none << true << "Устава";
    row("customer ORG: e-mail") << C << int(ORG) << false << "ЭЛ_АДРЕС_ЗАКАЗЧИКА_ЮЛ" << none << true << "office@romashka.ru";
    // SHORT leaves the organization's name whole.
    row("customer ORG: SHORT is not applied") << C << int(ORG) << false << "НАИМЕНОВАНИЕ_КОМПАНИИ_ЗАКАЗЧИКА_ЮЛ" << long(SHORT) << true << "Ромашка";
    row("customer ORG: BIC") << C << int(ORG) << false << "БИК_ЗАКАЗЧИКА_ЮЛ" << none << true << "044525225";
    row("customer ORG: account") << C << int(ORG) << false << "РАСЧЕТНЫЙ_СЧЕТ_ЗАКАЗЧИКА_ЮЛ" << none << true << "40702810900000000001";
    row("customer ORG: correspondent account") << C << int(ORG) << false << "КОРРЕСПОНДЕНТСКИЙ_СЧЕТ_ЗАКАЗЧИКА_ЮЛ" << none << true << "30101810400000000225";
    // getTag returns false for tags of another kind, of another party or of the appraisal company,
    // so value is not checked in these rows.
    row("customer ORG: person tag") << C << int(ORG) << false << "ФАМИЛИЯ_ЗАКАЗЧИКА_ФЛ" << none << false << QString();
    row("customer ORG: entrepreneur tag") << C << int(ORG) << false << "ОГРН_ЗАКАЗЧИКА_ИП" << none << false << QString();
    row("customer ORG: kind tag") << C << int(ORG) << false << "ПРАВОВАЯ_ФОРМА_ЗАКАЗЧИКА" << none << false << QString();
    // Tag names must match exactly: a bare name without the party suffix, or the same name in
    // lower case, gets no answer.
    row("customer ORG: no suffix") << C << int(ORG) << false << "ИНН" << none << false << QString();
    row("customer ORG: lower case") << C << int(ORG) << false << "наименование_компании_заказчика_юл" << none << false << QString();
    row("customer ORG: owner's name") << C << int(ORG) << false << "НАИМЕНОВАНИЕ_КОМПАНИИ_СОБСТВЕННИКА_ЮЛ" << none << false << QString();
    row("customer ORG: appraisal company's name") << C << int(ORG) << false << "НАИМЕНОВАНИЕ_ЮЛ_ОЦЕН_КОМП" << none << false << QString();

    row("customer PEOPLE: first name") << C << int(PEOPLE) << false << "ИМЯ_ЗАКАЗЧИКА_ФЛ" << none << true << "Иван";
    // SHORT reduces first and middle names to an initial and a dot, so Иван becomes 'И.', but it
    // leaves the last name whole.
    row("customer PEOPLE: first name, SHORT") << C << int(PEOPLE) << false << "ИМЯ_ЗАКАЗЧИКА_ФЛ" << long(SHORT) << true << "И.";
    row("customer PEOPLE: middle name, SHORT") << C << int(PEOPLE) << false << "ОТЧЕСТВО_ЗАКАЗЧИКА_ФЛ" << long(SHORT) << true << "П.";
    row("customer PEOPLE: last name, SHORT") << C << int(PEOPLE) << false << "ФАМИЛИЯ_ЗАКАЗЧИКА_ФЛ" << long(SHORT) << true << "Сидоров";
    row("customer PEOPLE: address") << C << int(PEOPLE) << false << "МЕСТО_РЕГИСТРАЦИИ_ЗАКАЗЧИКА_ФЛ" << none << true << "г. Тула, ул. Мира, д. 1, кв. 2";
    row("customer PEOPLE: e-mail") << C << int(PEOPLE) << false << "ЭЛЕКТРОННАЯ_ПОЧТА_ЗАКАЗЧИКА_ФЛ" << none << true << "sidorov@mail.ru";
    row("customer PEOPLE: phone") << C << int(PEOPLE) << false << "ТЕЛЕФОН_ЗАКАЗЧИКА_ФЛ" << none << true << "+7 910 000-00-01";
    row("customer PEOPLE: document kind") << C << int(PEOPLE) << false << "ДОКУМЕНТ_ЗАКАЗЧИКА_ФЛ" << none << true << "Паспорт гражданина РФ";
    row("customer PEOPLE: issued by") << C << int(PEOPLE) << false << "ДОКУМЕНТ_ЗАКАЗЧИКА_ФЛ_ВЫДАН" << none << true << "ОВД Центрального района г. Тулы";
    row("customer PEOPLE: document serial") << C << int(PEOPLE) << false << "СЕРИЯ_ДОКУМЕНТА_ЗАКАЗЧИКА_ФЛ" << none << true << "70 05";
    row("customer PEOPLE: document date") << C << int(PEOPLE) << false << "ДАТА_ДОКУМЕНТА_ЗАКАЗЧИКА_ФЛ" << none << true << "20.04.2010";
    row("customer PEOPLE: document date, YEAR") << C << int(PEOPLE) << false << "ДАТА_ДОКУМЕНТА_ЗАКАЗЧИКА_ФЛ" << long(YEAR) << true << "2010";
    row("customer PEOPLE: organization tag") << C << int(PEOPLE) << false << "НАИМЕНОВАНИЕ_КОМПАНИИ_ЗАКАЗЧИКА_ЮЛ" << none << false << QString();
    row("customer PEOPLE: entrepreneur's person") << C << int(PEOPLE) << false << "ФАМИЛИЯ_ЗАКАЗЧИКА_ИП" << none << false << QString();

    row("customer BUSINESSMAN: OGRN") << C << int(BUSINESSMAN) << false << "ОГРН_ЗАКАЗЧИКА_ИП" << none << true << "304710000000012";
    row("customer BUSINESSMAN: OGRN date, YEAR") << C << int(BUSINESSMAN) << false << "ДАТА_ПРИСВОЕНИЯ_ЗАКАЗЧИКА_ИП" << long(YEAR) << true << "2004";
    // Entrepreneur date tags have no ОГРН part, unlike the organization's, so the
    // organization-style name is not answered.
    row("customer BUSINESSMAN: legal entity's date name") << C << int(BUSINESSMAN) << false << "ДАТА_ПРИСВОЕНИЯ_ОГРН_ЗАКАЗЧИКА_ИП" << none << false << QString();
    row("customer BUSINESSMAN: simplified taxation") << C << int(BUSINESSMAN) << false << "УСНО_ЗАКАЗЧИКА_ИП" << none << true << "Нет";
    row("customer BUSINESSMAN: accountant's post") << C << int(BUSINESSMAN) << false << "ДОЛЖНОСТЬ_БУХГАЛТЕРА_ЗАКАЗЧИКА_ИП" << none << true << "Бухгалтер";
    row("customer BUSINESSMAN: last name") << C << int(BUSINESSMAN) << false << "ФАМИЛИЯ_ЗАКАЗЧИКА_ИП" << none << true << "Сидоров";
    row("customer BUSINESSMAN: first name, SHORT") << C << int(BUSINESSMAN) << false << "ИМЯ_ЗАКАЗЧИКА_ИП" << long(SHORT) << true << "И.";
    row("customer BUSINESSMAN: issued by") << C << int(BUSINESSMAN) << false << "ДОКУМЕНТ_ЗАКАЗЧИКА_ИП_ВЫДАН" << none << true << "ОВД Центрального района г. Тулы";
    row("customer BUSINESSMAN: BIC") << C << int(BUSINESSMAN) << false << "БИК_ЗАКАЗЧИКА_ИП" << none << true << "044525225";
    row("customer BUSINESSMAN: account") << C << int(BUSINESSMAN) << false << "РАСЧЕТНЫЙ_СЧЕТ_ЗАКАЗЧИКА_ИП" << none << true << "40802810000000000002";
    row("customer BUSINESSMAN: private person tag") << C << int(BUSINESSMAN) << false << "ФАМИЛИЯ_ЗАКАЗЧИКА_ФЛ" << none << false << QString();

    row("owner ORG: name") << O << int(ORG) << false << "НАИМЕНОВАНИЕ_КОМПАНИИ_СОБСТВЕННИКА_ЮЛ" << none << true << "Василёк";
    // ownerOrg stores no bank name or correspondent account, so both come from the directory row
    // for 040702615.
    row("owner ORG: bank from the directory") << O << int(ORG) << false << "БАНК_СОБСТВЕННИКА_ЮЛ" << none << true << "Ставропольское отделение № 5230 ПАО Сбербанк";
    row("owner ORG: correspondent account from the directory") << O << int(ORG) << false << "КОРРЕСПОНДЕНТСКИЙ_СЧЕТ_СОБСТВЕННИКА_ЮЛ" << none << true << "30101810907020000615";
    row("owner ORG: customer's name") << O << int(ORG) << false << "НАИМЕНОВАНИЕ_КОМПАНИИ_ЗАКАЗЧИКА_ЮЛ" << none << false << QString();
    row("owner PEOPLE: last name") << O << int(PEOPLE) << false << "ФАМИЛИЯ_СОБСТВЕННИКА_ФЛ" << none << true << "Белова";
    row("owner PEOPLE: issued by") << O << int(PEOPLE) << false << "ДОКУМЕНТ_СОБСТВЕННИКА_ФЛ_ВЫДАН" << none << true << "ОУФМС России по Ставропольскому краю";
    row("owner BUSINESSMAN: OGRN") << O << int(BUSINESSMAN) << false << "ОГРН_СОБСТВЕННИКА_ИП" << none << true << "315265100000021";
    // 049999999 is not in the directory: the tag is still answered, but it is empty.
    row("owner BUSINESSMAN: bank of an unknown BIC") << O << int(BUSINESSMAN) << false << "БАНК_СОБСТВЕННИКА_ИП" << none << true << "";
    row("owner BUSINESSMAN: last name") << O << int(BUSINESSMAN) << false << "ФАМИЛИЯ_СОБСТВЕННИКА_ИП" << none << true << "Белова";
    // The owner's switch, reason-flag and kind tags are not answered by the owner's getTag.
    row("owner: switch tag") << O << int(ORG) << false << "СОБСТВЕННИК_ЯВЛЯЕТСЯ_ЗАКАЗЧИКОМ" << none << false << QString();
    row("owner: reason flag tag") << O << int(ORG) << false << "ДОКУМЕНТ-ОСНОВАНИЯ_ЗАКАЗА-ОПРЕДЕЛЕНИЕ" << none << false << QString();
    row("owner: kind tag") << O << int(ORG) << false << "ПРАВОВАЯ_ФОРМА_СОБСТВЕННИКА" << none << false << QString();

    // With the switch on, the owner's tag names answer with the customer's data, and the
    // customer's tag names get no answer from the owner.
    row("switch on, ORG: name") << O << int(ORG) << true << "НАИМЕНОВАНИЕ_КОМПАНИИ_СОБСТВЕННИКА_ЮЛ" << none << true << "Ромашка";
    row("switch on, ORG: simplified taxation") << O << int(ORG) << true << "УСНО_СОБСТВЕННИКА_ЮЛ" << none << true << "Да";
    row("switch on, ORG: BIC") << O << int(ORG) << true << "БИК_СОБСТВЕННИКА_ЮЛ" << none << true << "044525225";
    row("switch on, ORG: bank") << O << int(ORG) << true << "БАНК_СОБСТВЕННИКА_ЮЛ" << none << true << "ПАО Сбербанк";
    row("switch on, ORG: customer's tag") << O << int(ORG) << true << "НАИМЕНОВАНИЕ_КОМПАНИИ_ЗАКАЗЧИКА_ЮЛ" << none << false << QString();
    // The first name here is the customer's Иван, shortened to 'И.'.
    row("switch on, PEOPLE: first name, SHORT") << O << int(PEOPLE) << true << "ИМЯ_СОБСТВЕННИКА_ФЛ" << long(SHORT) << true << "И.";
    row("switch on, PEOPLE: document number") << O << int(PEOPLE) << true << "НОМЕР_ДОКУМЕНТА_СОБСТВЕННИКА_ФЛ" << none << true << "123456";
    row("switch on, BUSINESSMAN: OGRN") << O << int(BUSINESSMAN) << true << "ОГРН_СОБСТВЕННИКА_ИП" << none << true << "304710000000012";
    row("switch on, BUSINESSMAN: last name") << O << int(BUSINESSMAN) << true << "ФАМИЛИЯ_СОБСТВЕННИКА_ИП" << none << true << "Сидоров";
    row("switch on, BUSINESSMAN: issued by") << O << int(BUSINESSMAN) << true << "ДОКУМЕНТ_СОБСТВЕННИКА_ИП_ВЫДАН" << none << true << "ОВД Центрального района г. Тулы";
    row("switch on, BUSINESSMAN: account") << O << int(BUSINESSMAN) << true << "РАСЧЕТНЫЙ_СЧЕТ_СОБСТВЕННИКА_ИП" << none << true << "40802810000000000002";
    row("switch on, BUSINESSMAN: bank") << O << int(BUSINESSMAN) << true << "БАНК_СОБСТВЕННИКА_ИП" << none << true << "ПАО Сбербанк";
}

void TestPartyRecords::reportTags()
{
    QFETCH(bool, askOwner);
    QFETCH(int, kind);
    QFETCH(bool, switchOn);
    QFETCH(QString, tag);
    QFETCH(long, flags);
    QFETCH(bool, answered);
    QFETCH(QString, expected);

    fillAll();
    if (switchOn) {
        // The owner's own kind is set to a different one (PEOPLE for ORG, otherwise ORG), so a
        // right answer can only come from the customer's kind.
        owner->setType(kind == ORG ? PEOPLE : ORG);
        customer->setType(customertype_t(kind));
        owner->setAgreeCustomer(true);
    } else {
        // Switch off: both parties get the row's kind.
        owner->setType(customertype_t(kind));
        customer->setType(customertype_t(kind));
    }

    // A sentinel value; any answered row must overwrite it with the expected text.
    QString value = QStringLiteral("untouched");
    // Both parties are reached through the Customer base reference.
    Customer& party = askOwner ? static_cast<Customer&>(*owner) : *customer;
    QCOMPARE(party.getTag(tag, value, flags), answered);
    if (answered)
        QCOMPARE(value, expected);
}

void TestPartyRecords::reasonDocumentTags_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<long>("flags");
    QTest::addColumn<QString>("expected");

    // Tag names of the reason document and of its date.
    const QString doc = "ДОКУМЕНТ-ОСНОВАНИЕ_ЗАКАЗА";
    const QString date = "ДАТА_ДОКУМЕНТ-ОСНОВАНИЯ_ЗАКАЗА";
    // Without a reason document, the owner answers with a fixed text and with the agreement date
    // set in init.
    QTest::newRow("no reason document") << false << true << doc << long(NONE) << "Договор на оценку";
    QTest::newRow("no reason document, date of the agreement") << false << true << date << long(NONE) << "10.01.2024";
    QTest::newRow("no reason document, YEAR") << false << true << date << long(YEAR) << "2024";
    QTest::newRow("reason document") << true << true << doc << long(NONE) << "Заявка № 17";
    QTest::newRow("reason document, date") << true << true << date << long(NONE) << "12.02.2024";
    QTest::newRow("reason document, YEAR") << true << true << date << long(YEAR) << "2024";
    // The reason document is flagged as present but was never entered, so both tags answer empty
    // instead of falling back to the agreement.
    QTest::newRow("reason document never entered") << true << false << doc << long(NONE) << "";
    QTest::newRow("reason document never entered, date") << true << false << date << long(NONE) << "";
}

void TestPartyRecords::reasonDocumentTags()
{
    QFETCH(bool, exists);
    QFETCH(bool, stored);
    QFETCH(QString, tag);
    QFETCH(long, flags);
    QFETCH(QString, expected);

    if (stored) {
        QString doc = "Заявка № 17";
        owner->setEvalReasonDocument(doc);
        QDate date(2024, 2, 12);
        owner->setEvalReasonDocumentDate(date);
    }
    // The flag is set after the text, so the flag alone decides which source answers.
    owner->setExistEvalReasonDocument(exists);

    // Each row is checked with the switch both off and on, and the answer must be the same both
    // times.
    for (bool switchOn : { false, true }) {
        owner->setAgreeCustomer(switchOn);
        QString value;
        QVERIFY(owner->getTag(tag, value, flags));
        QCOMPARE(value, expected);
    }
}

void TestPartyRecords::kindFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");

    // With no tag stored, both parties default to PEOPLE.
    QTest::newRow("absent") << QString() << int(PEOPLE);
    QTest::newRow("legal entity") << "Юридическое лицо" << int(ORG);
    QTest::newRow("entrepreneur") << "Индивидуальный предприниматель" << int(BUSINESSMAN);
    QTest::newRow("private person") << "Физическое лицо" << int(PEOPLE);
    // The text must match exactly; a different letter case, or leading or trailing blanks, also
    // fall back to PEOPLE.
    QTest::newRow("other letter case") << "юридическое лицо" << int(PEOPLE);
    QTest::newRow("leading blank") << " Юридическое лицо" << int(PEOPLE);
    QTest::newRow("trailing blank") << "Индивидуальный предприниматель " << int(PEOPLE);
    QTest::newRow("empty") << "" << int(PEOPLE);
}

void TestPartyRecords::kindFromText()
{
    QFETCH(QString, text);
    QFETCH(int, kind);

    // A null text stores nothing, unlike the empty row, which stores an empty tag.
    if (!text.isNull()) {
        store->setTag("ПРАВОВАЯ_ФОРМА_ЗАКАЗЧИКА", text);
        store->setTag("ПРАВОВАЯ_ФОРМА_СОБСТВЕННИКА", text);
    }
    // The kind is read from the stored text, and only the record of that kind can be fetched; the
    // other two throw TorvaException.
    for (Customer* party : { static_cast<Customer*>(customer.get()), static_cast<Customer*>(owner.get()) }) {
        QCOMPARE(int(party->getType()), kind);
        QCOMPARE(throwsTorva([&] { party->getOrg(); }), kind != ORG);
        QCOMPARE(throwsTorva([&] { party->getPeople(); }), kind != PEOPLE);
        QCOMPARE(throwsTorva([&] { party->getBusinessman(); }), kind != BUSINESSMAN);
    }

    // The owner's own kind stays readable while the owner stands for a
    // customer of another kind.
    customer->setType(kind == ORG ? PEOPLE : ORG);
    owner->setAgreeCustomer(true);
    // getType now reports the customer's kind, which was chosen to differ from kind.
    QVERIFY(owner->getType() != kind);
    QCOMPARE(int(owner->getSelfType()), kind);
}

void TestPartyRecords::kindToText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("ORG") << int(ORG) << "Юридическое лицо";
    QTest::newRow("BUSINESSMAN") << int(BUSINESSMAN) << "Индивидуальный предприниматель";
    QTest::newRow("PEOPLE") << int(PEOPLE) << "Физическое лицо";
    // A value past the known kinds is written as the private-person text.
    QTest::newRow("out of range") << 7 << "Физическое лицо";
}

void TestPartyRecords::kindToText()
{
    QFETCH(int, kind);
    QFETCH(QString, text);

    // The owner's kind is set while the switch is on, yet its kind text is still written to the
    // storage.
    customer->setType(customertype_t(kind));
    owner->setAgreeCustomer(true);
    owner->setType(customertype_t(kind));
    // Read straight from the storage, not through the records.
    QCOMPARE(stored(*store, "ПРАВОВАЯ_ФОРМА_ЗАКАЗЧИКА"), text);
    QCOMPARE(stored(*store, "ПРАВОВАЯ_ФОРМА_СОБСТВЕННИКА"), text);
}

void TestPartyRecords::bankDirectory_data()
{
    QTest::addColumn<QString>("bic");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("raccount");
    QTest::addColumn<QString>("expectedBank");
    QTest::addColumn<QString>("expectedRAccount");

    // Null bank or account columns leave the field unset, so the directory supplies it; an empty
    // text counts as set.
    QTest::newRow("both from the directory") << "044525225" << QString() << QString() << "ПАО Сбербанк" << "30101810400000000225";
    QTest::newRow("empty bank name is kept") << "044525225" << "" << QString() << "" << "30101810400000000225";
    // Stored values take precedence over the directory.
    QTest::newRow("stored values win") << "044525225" << "Мой банк" << "30101810000000000999" << "Мой банк" << "30101810000000000999";
    QTest::newRow("unknown BIC") << "049999999" << QString() << QString() << "" << "";
    // With no BIC there is nothing to look up, so both answers are empty.
    QTest::newRow("no BIC") << QString() << QString() << QString() << "" << "";
}

void TestPartyRecords::bankDirectory()
{
    QFETCH(QString, bic);
    QFETCH(QString, bank);
    QFETCH(QString, raccount);
    QFETCH(QString, expectedBank);
    QFETCH(QString, expectedRAccount);

    // The customer must be ORG before getOrg is called, or the call throws.
    customer->setType(ORG);
    BankAccount& account = customer->getOrg().getBankAccount();
    // A null column leaves the field untouched, as set(BankAccount&, BankData) does.
    if (!bic.isNull())
        account.setBIC(bic);
    if (!bank.isNull())
        account.setBank(bank);
    if (!raccount.isNull())
        account.setRAccount(raccount);

    QString value;
    // Both tags are answered even when nothing is stored, falling back to the directory values.
    QVERIFY(account.getTag("БАНК_ЗАКАЗЧИКА_ЮЛ", value, NONE));
    QCOMPARE(value, expectedBank);
    QVERIFY(account.getTag("КОРРЕСПОНДЕНТСКИЙ_СЧЕТ_ЗАКАЗЧИКА_ЮЛ", value, NONE));
    QCOMPARE(value, expectedRAccount);

    // The saved lines carry the directory values too, in the order account, BIC, bank,
    // correspondent account. The account line is empty because the account was never set.
    const QStringList expectedLines { "РАСЧЕТНЫЙ_СЧЕТ_ЗАКАЗЧИКА_ЮЛ=",
        "БИК_ЗАКАЗЧИКА_ЮЛ=" + bic, "БАНК_ЗАКАЗЧИКА_ЮЛ=" + expectedBank,
        "КОРРЕСПОНДЕНТСКИЙ_СЧЕТ_ЗАКАЗЧИКА_ЮЛ=" + expectedRAccount };
    QCOMPARE(savedLines(account), expectedLines);
    // Reading fills nothing in: the directory is asked again next time.
    QCOMPARE(stored(*store, "БАНК_ЗАКАЗЧИКА_ЮЛ"), bank);
}

void TestPartyRecords::appraisalCompanyNames_data()
{
    QTest::addColumn<bool>("entrepreneur");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("expected");

    // Appraisal-company records use their own tag names ending in _ОЦЕН_КОМП, some of them shorter
    // than the party names, such as РАСЧ_СЧЕТ.
    QTest::newRow("ORG name") << false << "НАИМЕНОВАНИЕ_ЮЛ_ОЦЕН_КОМП" << true << "Ромашка";
    QTest::newRow("ORG legal form") << false << "ПРАВОВАЯ_ФОРМА_ЮЛ_ОЦЕН_КОМП" << true << "Общество с ограниченной ответственностью";
    QTest::newRow("ORG address") << false << "МЕСТО_РЕГИСТРАЦИИ_ЮЛ_ОЦЕН_КОМП" << true << "г. Москва, ул. Лесная, д. 5";
    QTest::newRow("ORG OGRN date") << false << "ДАТА_ОГРН_ЮЛ_ОЦЕН_КОМП" << true << "15.03.2002";
    QTest::newRow("ORG head's document") << false << "ДОКУМЕНТ_РУКОВОДИТЕЛЯ_ЮЛ_ОЦЕН_КОМП" << true << "Устава";
    QTest::newRow("ORG taxpayer number") << false << "ИНН_ЮЛ_ОЦЕН_КОМП" << true << "7701234567";
    QTest::newRow("ORG account") << false << "РАСЧ_СЧЕТ_ЮЛ_ОЦЕН_КОМП" << true << "40702810900000000001";
    QTest::newRow("ORG correspondent account") << false << "КОРР_СЧЕТ_ЮЛ_ОЦЕН_КОМП" << true << "30101810400000000225";
    QTest::newRow("ORG bank") << false << "НАИМЕНОВАНИЕ_БАНКА_ЮЛ_ОЦЕН_КОМП" << true << "ПАО Сбербанк";
    // The party-style long names get no answer for the appraisal company.
    QTest::newRow("ORG customer's base name") << false << "НАИМЕНОВАНИЕ_КОМПАНИИ_ЮЛ_ОЦЕН_КОМП" << false << QString();
    QTest::newRow("ORG long account name") << false << "РАСЧЕТНЫЙ_СЧЕТ_ЮЛ_ОЦЕН_КОМП" << false << QString();
    QTest::newRow("BUSINESSMAN OGRN") << true << "ОГРН_ИП_ОЦЕН_КОМП" << true << "304710000000012";
    QTest::newRow("BUSINESSMAN OGRN date") << true << "ДАТА_ПРИСВОЕНИЯ_ИП_ОЦЕН_КОМП" << true << "01.02.2004";
    QTest::newRow("BUSINESSMAN last name") << true << "ФАМИЛИЯ_ИП_ОЦЕН_КОМП" << true << "Сидоров";
    QTest::newRow("BUSINESSMAN issued by") << true << "ДОКУМЕНТ_ИП_ОЦЕН_КОМП_ВЫДАН" << true << "ОВД Центрального района г. Тулы";
    QTest::newRow("BUSINESSMAN account") << true << "РАСЧ_СЧЕТ_ИП_ОЦЕН_КОМП" << true << "40802810000000000002";
}

void TestPartyRecords::appraisalCompanyNames()
{
    QFETCH(bool, entrepreneur);
    QFETCH(QString, tag);
    QFETCH(bool, answered);
    QFETCH(QString, expected);

    // These records are built directly on the store with APPRAISALCOMPANY, outside any party, and
    // filled with the customer fixtures.
    OrganizationOnTag org(*store, APPRAISALCOMPANY);
    BusinessmanOnTag businessman(*store, APPRAISALCOMPANY);
    set(org, customerOrg);
    set(businessman, customerBusinessman);

    QString value;
    // Each row asks only the record of its own kind.
    const bool result = entrepreneur ? businessman.getTag(tag, value, NONE) : org.getTag(tag, value, NONE);
    QCOMPARE(result, answered);
    if (answered)
        QCOMPARE(value, expected);
}

void TestPartyRecords::fullName()
{
    customer->setType(BUSINESSMAN);
    Businessman& businessman = customer->getBusinessman();
    QString first = "Иван";
    QString last = "Сидоров";
    // Names set on the entrepreneur are written to its person's tags, as the stored
    // ИМЯ_ЗАКАЗЧИКА_ИП shows below.
    businessman.setFirstName(first);
    businessman.setLastName(last);

    QString fio;
    // With no middle name, the full name is the last name, the first name and a trailing blank:
    // 'Сидоров Иван '. The person and the entrepreneur give the same text.
    QCOMPARE(businessman.getPeople().getFIO(fio), QString("Сидоров Иван "));
    QCOMPARE(businessman.getFIO(fio), QString("Сидоров Иван "));
    QCOMPARE(stored(*store, "ИМЯ_ЗАКАЗЧИКА_ИП"), first);
}

void TestPartyRecords::switchWritesReachCustomer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("ownGolden");

    // Each kind pairs with the owner's own golden file for that kind.
    QTest::newRow("ORG") << int(ORG) << "owner_org.txt";
    QTest::newRow("PEOPLE") << int(PEOPLE) << "owner_people.txt";
    QTest::newRow("BUSINESSMAN") << int(BUSINESSMAN) << "owner_businessman.txt";
}

// With the switch on, writing the owner's data through the owner's records
// produces in the customer exactly what the owner would have held itself.
void TestPartyRecords::switchWritesReachCustomer()
{
    QFETCH(int, kind);
    QFETCH(QString, ownGolden);

    // The owner's own kind stays at its default, so getType must report the customer's kind.
    customer->setType(customertype_t(kind));
    owner->setAgreeCustomer(true);
    QCOMPARE(int(owner->getType()), kind);
    // Writes go through getOrg, getPeople or getBusinessman, which forward to the customer while
    // the switch is on.
    switch (kind) {
    case ORG:
        set(owner->getOrg(), ownerOrg);
        break;
    case PEOPLE:
        set(owner->getPeople(), ownerPerson);
        break;
    case BUSINESSMAN:
        set(owner->getBusinessman(), ownerBusinessman);
        break;
    }

    // The first four lines of the owner's golden file are dropped. What remains must equal the
    // customer's saved lines once _СОБСТВЕННИКА becomes _ЗАКАЗЧИКА.
    QStringList expected = goldenLines(ownGolden).mid(4);
    expected.replaceInStrings("_СОБСТВЕННИКА", "_ЗАКАЗЧИКА");
    QCOMPARE(savedLines(*customer), expected);

    // With the switch off and the kind set, the owner's own record is checked for leftovers.
    owner->setAgreeCustomer(false);
    owner->setType(customertype_t(kind));
    // Past the first five lines, every value must be empty or 'Нет', so none of the data written
    // above reached the owner's own record.
    const QStringList own = savedLines(*owner).mid(5);
    for (const QString& line : own)
        QVERIFY2(line.endsWith('=') || line.endsWith("=Нет"), qPrintable(line));
}

void TestPartyRecords::forwardingFollowsSwitchAtOnce()
{
    customer->setType(PEOPLE);
    set(customer->getPeople(), customerPerson);
    set(owner->getSelfPeople(), ownerPerson);
    set(owner->getSelfBusinessman(), ownerBusinessman);
    owner->setType(PEOPLE);

    // The owner hands out the same People object on every call, as the address comparison shows.
    People& person = owner->getPeople();
    QCOMPARE(&owner->getPeople(), &person);
    QString value;
    QCOMPARE(person.getLastName(value), QString("Белова"));
    QCOMPARE(person.getIdentDocument().getNumber(value), QString("654321"));

    // Turning the switch on redirects the reference obtained before: it now reads the customer's
    // person, while getSelfPeople still reads the owner's own.
    owner->setAgreeCustomer(true);
    QCOMPARE(person.getLastName(value), QString("Сидоров"));
    QCOMPARE(person.getIdentDocument().getNumber(value), QString("123456"));
    QCOMPARE(owner->getSelfPeople().getLastName(value), QString("Белова"));

    // Nested switches: the entrepreneur's person and its document.
    customer->setType(BUSINESSMAN);
    set(customer->getBusinessman(), customerBusinessman);
    // Fetched while the switch is on; the entrepreneur's nested person, document and bank account
    // follow later switching too.
    Businessman& businessman = owner->getBusinessman();
    QCOMPARE(businessman.getPeople().getIdentDocument().getGov(value), QString("ОВД Центрального района г. Тулы"));
    QCOMPARE(businessman.getBankAccount().getAccount(value), QString("40802810000000000002"));
    // Switch off and kind BUSINESSMAN: the same reference now reads the owner's own entrepreneur.
    owner->setAgreeCustomer(false);
    owner->setType(BUSINESSMAN);
    QCOMPARE(businessman.getPeople().getIdentDocument().getGov(value), QString("ОУФМС России по Ставропольскому краю"));
    QCOMPARE(businessman.getBankAccount().getAccount(value), QString("40802810460000000004"));
}

void TestPartyRecords::staleForwardingRecordThrows()
{
    owner->setType(ORG);
    Organization& org = owner->getOrg();
    QString value;
    // This read is valid while the owner is ORG with the switch off.
    org.getName(value);

    customer->setType(PEOPLE);
    // The owner now stands for a PEOPLE customer. The organization reference held from before
    // throws on use, getOrg throws, and getPeople does not.
    owner->setAgreeCustomer(true);
    QVERIFY(throwsTorva([&] { org.getName(value); }));
    QVERIFY(throwsTorva([&] { owner->getOrg(); }));
    QVERIFY(!throwsTorva([&] { owner->getPeople(); }));
}

// A file saved with the switch on holds none of the owner's own data: after
// its lines are read back, the owner's own records are empty.
void TestPartyRecords::switchOnFileKeepsNoOwnData()
{
    // The test's own records are dropped in reverse order; the storage's own customer and owner
    // are used instead.
    owner.reset();
    customer.reset();

    store->getAgreeCustomer().setType(ORG);
    set(store->getAgreeCustomer().getOrg(), customerOrg);
    VehicleOwner& storeOwner = store->getVehicleOwner();
    // getVehicleOwner returns the same object on repeated calls.
    QCOMPARE(&storeOwner, &store->getVehicleOwner());
    // The owner's own kind and entrepreneur data are written before the switch goes on.
    storeOwner.setType(BUSINESSMAN);
    set(storeOwner.getSelfBusinessman(), ownerBusinessman);
    storeOwner.setAgreeCustomer(true);

    // The saved lines of both parties are written back as raw tags into the cleared storage. Each
    // line is split at its first '=', so a value that contains '=' is kept whole.
    const QStringList lines = savedLines(store->getAgreeCustomer()) + savedLines(storeOwner);
    store->clear();
    for (const QString& line : lines)
        store->setTag(line.section('=', 0, 0), line.section('=', 1));

    VehicleOwner& loaded = store->getVehicleOwner();
    // The switch itself survives the round trip, so the owner reads the customer's organization.
    QVERIFY(loaded.isAgreeCustomer());
    QString value;
    QCOMPARE(loaded.getOrg().getName(value), QString("Ромашка"));
    loaded.setAgreeCustomer(false);
    // With the switch off, the owner reads PEOPLE, the same result as when no kind text is stored.
    QCOMPARE(int(loaded.getType()), int(PEOPLE));
    QVERIFY(loaded.getSelfBusinessman().getOGRN(value).isNull());
    QVERIFY(stored(*store, "ФАМИЛИЯ_СОБСТВЕННИКА_ИП").isNull());
}

// Runs the test class with a non-GUI application object.
QTEST_GUILESS_MAIN(TestPartyRecords)
#include "tst_partyrecords.moc"
