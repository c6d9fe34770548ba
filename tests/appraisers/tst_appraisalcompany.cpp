/*
 * Tests AppraisalCompany, an appraisal firm that is either a legal entity or an entrepreneur. The
 * tests cover saving it to the catalog database and loading it back, writing it as numbered
 * evaluation tag lines and rebuilding it from those tags, answering report tags, and the catalog's
 * display names and lookup. initTestCase makes a fresh database once. init empties the appraiser
 * tables and puts one bank in the bank directory under BIC 044525225. The fill helpers give a
 * company fixed data of either kind. storeAndReload, tagLines and answers turn a company into
 * database rows, tag lines or report answers, and the tests compare those.
 */
#include "appraisers/appraisalbankaccount.h"
#include "appraisers/appraisalbusinessman.h"
#include "appraisers/appraisalcompany.h"
#include "appraisers/appraisalcompanycatalog.h"
#include "appraisers/appraisalorg.h"
#include "appraisertestsupport.h"
#include "records/peopleidentdocument.h"
#include "base/torvaexception.h"

#include <QBuffer>
#include <QPainter>

using namespace support;

namespace {

// Converts a UTF-8 literal to a QString and passes it to the given BankAccount setter through the
// member pointer, so account fields can be set from char literals.
void set(void (BankAccount::*setter)(const QString&), BankAccount& account, const char* text)
{
    QString value = QString::fromUtf8(text);
    (account.*setter)(value);
}

// Policy fields shared by both kinds. In the file, 1 March 2015 shows as 01.03.2015 and the false
// additional-responsibility flag shows as "Нет".
void fillPolicy(AppraisalCompany& c)
{
    c.setPolicyNumber(QStringLiteral("ПОЛ-1"));
    c.setPolicyInsurer(QStringLiteral("РЕСО"));
    c.setPolicyDate(QDate(2015, 3, 1));
    c.setPolicyLimit(5000000);
    c.setPolicyAdditionalResponsibility(false);
    c.setAddInfo(QStringLiteral("Оценка с 1998 года"));
}

// Makes c a legal entity with every organization field set. The name and INN parameters let tests
// build companies that differ or match.
void fillOrg(AppraisalCompany& c, const QString& name = QStringLiteral("Эксперт"),
    const QString& inn = QStringLiteral("7701000001"))
{
    c.setType(ORG);
    fillPolicy(c);
    Organization& o = c.getOrg();
    QString v;
    o.setLegalForm(v = QStringLiteral("Общество с ограниченной ответственностью"));
    o.setName(v = name);
    o.setLocation(v = QStringLiteral("Москва"));
    o.setINN(v = inn);
    o.setOGRN(v = QStringLiteral("1027700000001"));
    QDate d(2002, 8, 14);
    o.setOGRNDate(d);
    o.setKPP(v = QStringLiteral("770101001"));
    o.setUsno(true);
    o.setLeader(v = QStringLiteral("Иванов И. И."));
    o.setLeaderA(v = QStringLiteral("Иванова И. И."));
    o.setLeaderPost(v = QStringLiteral("директор"));
    o.setLeaderPostA(v = QStringLiteral("директора"));
    o.setLeaderReason(v = QStringLiteral("Устав"));
    o.setBux(v = QStringLiteral("Сидорова А. А."));
    o.setBuxPost(v = QStringLiteral("главный бухгалтер"));
    o.setPhone(v = QStringLiteral("+7 495 000-00-00"));
    o.setEmail(v = QStringLiteral("mail@example.ru"));
    // This BIC matches the directory row that init inserts, so the bank name and correspondent
    // account are filled from it.
    BankAccount& b = o.getBankAccount();
    set(&BankAccount::setBIC, b, "044525225");
    set(&BankAccount::setAccount, b, "40702810000000000001");
}

// Makes c an entrepreneur with an identity document and an account whose BIC is not in the
// directory, so the bank name and correspondent account stay empty.
void fillBman(AppraisalCompany& c, const QString& inn = QStringLiteral("770200000002"))
{
    c.setType(BUSINESSMAN);
    fillPolicy(c);
    Businessman& b = c.getBusinessman();
    QString v;
    b.setFirstName(v = QStringLiteral("Пётр"));
    b.setMiddleName(v = QStringLiteral("Петрович"));
    b.setLastName(v = QStringLiteral("Смирнов"));
    b.setLocation(v = QStringLiteral("Тула"));
    b.setINN(v = inn);
    b.setEmail(v = QStringLiteral("ip@example.ru"));
    b.setPhone(v = QStringLiteral("+7 487 000-00-00"));
    b.setOGRN(v = QStringLiteral("304770000000001"));
    QDate d(2004, 2, 10);
    b.setOGRNDate(d);
    b.setUsno(false);
    b.setBux(v = QStringLiteral("Смирнова М. П."));
    b.setBuxPost(v = QStringLiteral("бухгалтер"));
    PeopleIdentDocument& doc = b.getIdentDocument();
    doc.setType(v = QStringLiteral("Паспорт гражданина РФ"));
    doc.setSerial(v = QStringLiteral("7000"));
    doc.setNumber(v = QStringLiteral("123456"));
    QDate issued(2001, 5, 5);
    doc.setDate(issued);
    doc.setGov(v = QStringLiteral("ОВД Тулы"));
    BankAccount& a = b.getBankAccount();
    set(&BankAccount::setBIC, a, "044525999");
    set(&BankAccount::setAccount, a, "40802810000000000002");
}

// Writes the company's evaluation tag lines, with tag names ending in _index, to an in-memory
// buffer and returns them split into lines.
QStringList tagLines(AppraisalCompany& c, int index)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    c.save(index, out);
    return lines(out.data());
}

// Every field of a company and its details as "name=value" report answers.
QStringList answers(AppraisalCompany& c)
{
    // Tags are asked without a number. A company answers only its own kind's tags, so the suffix
    // follows its type.
    QStringList tags = { "ТИП_ОЦЕНОЧНОЙ_КОМПАНИИ" };
    QString suffix = c.getType() == ORG ? "_ЮЛ_ОЦЕН_КОМП" : "_ИП_ОЦЕН_КОМП";
    for (const char* base :
        { "СТРАХ_ПОЛИС", "СТРАХОВАЯ_КОМПАНИЯ", "ДАТА_СОСТ_СТРАХ_ПОЛИСА", "ЛИМИТ_ОТВЕТСТВ",
            "ДОПОЛН_ОТВЕТСТВ", "ДОПОЛН_ИНФОРМАЦИЯ", "ПРАВОВАЯ_ФОРМА", "НАИМЕНОВАНИЕ",
            "МЕСТО_РЕГИСТРАЦИИ", "ИНН", "ОГРН", "ДАТА_ОГРН", "КПП", "ФИО_РУКОВОДИТЕЛЯ",
            "ФИО_РУКОВОДИТЕЛЯ_РП", "ДОЛЖНОСТЬ_РУКОВОДИТЕЛЯ", "ДОЛЖНОСТЬ_РУКОВОДИТЕЛЯ_РП",
            "ДОКУМЕНТ_РУКОВОДИТЕЛЯ", "ФИО_БУХГАЛТЕРА", "ДОЛЖНОСТЬ_БУХГАЛТЕРА", "УСНО", "ТЕЛЕФОН",
            "ЭЛ_АДРЕС", "ИМЯ", "ОТЧЕСТВО", "ФАМИЛИЯ", "ЭЛЕКТРОННАЯ_ПОЧТА", "ДАТА_ПРИСВОЕНИЯ",
            "ДОКУМЕНТ", "СЕРИЯ_ДОКУМЕНТА", "НОМЕР_ДОКУМЕНТА", "ДАТА_ДОКУМЕНТА",
            "НАИМЕНОВАНИЕ_БАНКА", "РАСЧ_СЧЕТ", "КОРР_СЧЕТ", "БИК" })
        tags << QString::fromUtf8(base) + suffix;
    // The issuer tag of the identity document puts _ВЫДАН after the suffix, unlike the other tags.
    tags << "ДОКУМЕНТ" + suffix + "_ВЫДАН";
    QStringList result;
    for (const QString& tag : tags) {
        QString value;
        // Only answered tags are listed, so the list's size counts what a kind answers; both kinds
        // answer 27 in firstSaveInsertsSecondUpdates.
        if (c.getTag(tag, value, NONE))
            result << tag + "=" + value;
    }
    return result;
}

// A company gets the tag names of its kind when it is loaded, as every copy
// that goes into an evaluation is.
void storeAndReload(AppraisalCompany& c)
{
    QVERIFY(c.save());
    // The highest id is the row the save just inserted.
    c.load(rows(QStringLiteral("select max(id_apprcomp) from appraisalcompany")).value(0).toInt());
}

// Used only while the table holds exactly one company.
int onlyCompanyId()
{
    return rows(QStringLiteral("select id_apprcomp from appraisalcompany")).value(0).toInt();
}

// A small one-colour pixmap; a logo round trip is checked by sampling pixel (1, 1).
QPixmap picture(Qt::GlobalColor color)
{
    QPixmap p(4, 3);
    p.fill(color);
    return p;
}

} // namespace

class TestAppraisalCompany : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstSaveInsertsSecondUpdates_data();
    void firstSaveInsertsSecondUpdates();
    void storedCompanyTurnedLegalEntityGetsOrgRow();
    void linkToMissingBankAccount();
    void bankDirectoryCompletion_data();
    void bankDirectoryCompletion();
    void brokenInvariantsThrow();

    void catalogDisplayNames();
    void catalogFindIndex();

    void fileLinesInOrder_data();
    void fileLinesInOrder();
    void readBackFromEvaluation_data();
    void readBackFromEvaluation();
    void missingTagsReadAsEmpty();
    void logoFoundByInn();

    void reportTags_data();
    void reportTags();

    void failedSaveCommitsNothing_data();
    void failedSaveCommitsNothing();
};

void TestAppraisalCompany::initTestCase()
{
    // Made once per run; each test's init clears the tables in it.
    useFreshDatabase();
}

void TestAppraisalCompany::init()
{
    // Each test starts with empty appraiser tables and the one known bank, so the row counts below
    // start from zero.
    emptyAppraiserTables();
    QVERIFY(exec("insert into bank (bic, raccount, name) values ('044525225', "
                "'30101810400000000225', 'ПАО Сбербанк')"));
}

void TestAppraisalCompany::firstSaveInsertsSecondUpdates_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("legal entity") << int(ORG);
    QTest::newRow("entrepreneur") << int(BUSINESSMAN);
}

// The first save inserts one row into the company, details, account and link tables. The second
// save updates those same rows rather than adding more.
void TestAppraisalCompany::firstSaveInsertsSecondUpdates()
{
    QFETCH(int, kind);
    const bool isOrg = kind == ORG;
    const QString details = isOrg ? "org" : "businessman";
    const QString link = isOrg ? "bankaccount2org" : "bankaccount2bman";

    AppraisalCompany c;
    isOrg ? fillOrg(c) : fillBman(c);
    c.setLogo(picture(Qt::red));
    QVERIFY(c.save());
    const int id = onlyCompanyId();
    QCOMPARE(count("appraisalcompany"), 1);
    QCOMPARE(count(details), 1);
    QCOMPARE(count("bankaccount"), 1);
    QCOMPARE(count(link), 1);
    // The details row points back to the company's id.
    QCOMPARE(rows("select id_apprcomp from " + details), QStringList { QString::number(id) });

    c.setPolicyNumber(QStringLiteral("ПОЛ-2"));
    QString v = QStringLiteral("40702810000000000009");
    (isOrg ? c.getOrg().getBankAccount() : c.getBusinessman().getBankAccount()).setAccount(v);
    QVERIFY(c.save());
    QCOMPARE(count("appraisalcompany"), 1);
    QCOMPARE(count(details), 1);
    QCOMPARE(count("bankaccount"), 1);
    QCOMPARE(count(link), 1);
    QCOMPARE(rows("select police_number from appraisalcompany"), QStringList { "ПОЛ-2" });
    QCOMPARE(rows("select account from bankaccount"), QStringList { "40702810000000000009" });

    // A company built from the id, and the same object reloaded with load(id), give the same
    // answers. The red logo survives, and a freshly loaded company is not marked changed.
    AppraisalCompany loaded(id);
    QCOMPARE(loaded.getType(), customertype_t(kind));
    const QStringList loadedAnswers = answers(loaded);
    QCOMPARE(loadedAnswers.size(), 27);
    QVERIFY(loadedAnswers.contains(
        "СТРАХ_ПОЛИС" + QString(isOrg ? "_ЮЛ" : "_ИП") + "_ОЦЕН_КОМП=ПОЛ-2"));
    c.load(id);
    QCOMPARE(loadedAnswers, answers(c));
    QPixmap logo;
    QVERIFY(loaded.isLogo());
    QCOMPARE(loaded.getLogo(logo).toImage().pixelColor(1, 1), QColor(Qt::red));
    QVERIFY(!loaded.isChanged());
}

// A stored entrepreneur reopened and filled as a legal entity must get an org row under the same
// company id, with its account linked to it.
void TestAppraisalCompany::storedCompanyTurnedLegalEntityGetsOrgRow()
{
    AppraisalCompany c;
    fillBman(c);
    QVERIFY(c.save());
    const int id = onlyCompanyId();

    AppraisalCompany edited(id);
    fillOrg(edited, QStringLiteral("Бывший ИП"));
    QVERIFY(edited.save());
    QCOMPARE(rows("select id_apprcomp, name, inn from org"),
        QStringList { QString::number(id) + "|Бывший ИП|7701000001" });
    QCOMPARE(rows("select count(*) from bankaccount2org b join org o using (id_org) join "
                  "bankaccount a using (id_ba)"),
        QStringList { "1" });
    // Saving again updates that org row instead of adding a second one.
    QVERIFY(edited.save());
    QCOMPARE(count("org"), 1);

    // After a reload the catalog shows the new org name with the " (ЮЛ)" mark.
    AppraisalCompanyCatalog::getInstance().load();
    QCOMPARE(AppraisalCompanyCatalog::getInstance().getNames().value(id),
        QStringLiteral("Бывший ИП (ЮЛ)"));
    AppraisalCompany reloaded(id);
    QString name;
    QCOMPARE(reloaded.getOrg().getName(name), QStringLiteral("Бывший ИП"));
    // The account read back is the one fillOrg set, not the entrepreneur's.
    QCOMPARE(reloaded.getOrg().getBankAccount().getAccount(name),
        QStringLiteral("40702810000000000001"));
}

void TestAppraisalCompany::linkToMissingBankAccount()
{
    // The link points to account id 99, which has no row. Loading gives an empty account, and the
    // save inserts a new account and repoints the link to it.
    QVERIFY(exec("insert into appraisalcompany (id_apprcomp, companytype) values (7, 0)"));
    QVERIFY(exec("insert into org (id_org, id_apprcomp, name) values (3, 7, 'Без счета')"));
    QVERIFY(exec("insert into bankaccount2org (id_ba, id_org) values (99, 3)"));

    AppraisalCompany c(7);
    QString value;
    BankAccount& account = c.getOrg().getBankAccount();
    QCOMPARE(account.getAccount(value), QString());
    set(&BankAccount::setAccount, account, "40702810000000000077");
    QVERIFY(c.save());

    const QString newId = rows("select id_ba from bankaccount").value(0);
    QCOMPARE(rows("select id_org, id_ba from bankaccount2org"), QStringList { "3|" + newId });
    AppraisalCompany reloaded(7);
    QCOMPARE(reloaded.getOrg().getBankAccount().getAccount(value),
        QStringLiteral("40702810000000000077"));
}

void TestAppraisalCompany::bankDirectoryCompletion_data()
{
    QTest::addColumn<QString>("bic");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("corr");
    // A known BIC fills the bank name and correspondent account from the directory. An unknown or
    // empty BIC clears both earlier values to empty.
    QTest::newRow("known") << "044525225"
                           << "ПАО Сбербанк"
                           << "30101810400000000225";
    QTest::newRow("unknown") << "000000000"
                             << ""
                             << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestAppraisalCompany::bankDirectoryCompletion()
{
    QFETCH(QString, bic);
    QFETCH(QString, bank);
    QFETCH(QString, corr);
    AppraisalBankAccount account(ORG, -1);
    QString v = QStringLiteral("старый банк");
    account.setBank(v);
    account.setRAccount(v);
    account.setBIC(bic);
    QCOMPARE(account.getBank(v), bank);
    QCOMPARE(account.getRAccount(v), corr);
    // Setting the BIC marks the account changed.
    QVERIFY(account.isChanged());
    // Values set after the BIC win over the directory.
    account.setBank(v = QStringLiteral("Свой банк"));
    QCOMPARE(account.getBank(v), QStringLiteral("Свой банк"));
}

void TestAppraisalCompany::brokenInvariantsThrow()
{
    // Company 5 has companytype 1, which gets no catalog name in catalogDisplayNames; loading it
    // throws, as does loading id 4711, which has no row.
    QVERIFY(exec("insert into appraisalcompany (id_apprcomp, companytype) values (5, 1)"));
    QVERIFY_EXCEPTION_THROWN(AppraisalCompany(4711), TorvaException);
    QVERIFY_EXCEPTION_THROWN(AppraisalCompany(5), TorvaException);
    QVERIFY_EXCEPTION_THROWN(
        AppraisalCompanyCatalog::getInstance().getAppraisalCompany(4711), TorvaException);

    AppraisalCompany c;
    // Setting PEOPLE throws and leaves the type at ORG; asking for the people details throws too.
    QVERIFY_EXCEPTION_THROWN(c.setType(PEOPLE), TorvaException);
    QCOMPARE(c.getType(), ORG);
    QVERIFY_EXCEPTION_THROWN(c.getPeople(), TorvaException);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // Stream saves of the company and of its account are called without an index here; both throw
    // and write nothing to the buffer.
    QVERIFY_EXCEPTION_THROWN(c.save(out), TorvaException);
    QVERIFY_EXCEPTION_THROWN(c.getOrg().getBankAccount().save(out), TorvaException);
    QCOMPARE(out.size(), 0);
}

void TestAppraisalCompany::catalogDisplayNames()
{
    // Types 0 and 2 are named as legal entity and entrepreneur. Companies 2 and 3 have no details
    // row, and company 5 of type 1 is left out of the names.
    QVERIFY(exec("insert into appraisalcompany (id_apprcomp, companytype) values (1, 0), (2, 0), "
                "(3, 2), (4, 2), (5, 1)"));
    QVERIFY(exec("insert into org (id_apprcomp, name) values (1, 'Эксперт')"));
    QVERIFY(exec(
        "insert into businessman (id_apprcomp, firstname, lastname) values (4, 'Иван', 'Иванов')"));

    AppraisalCompanyCatalog::getInstance().load();
    // An org shows as its name plus " (ЮЛ)". An entrepreneur shows as "last first middle (ИП)"
    // with the spaces kept even when the parts are empty. So company 3, with no row, becomes three
    // spaces and "(ИП)", and company 4, with no middle name, gets two spaces before the mark.
    const QMap<int, QString> expected { { 1, "Эксперт (ЮЛ)" }, { 2, " (ЮЛ)" }, { 3, "   (ИП)" },
        { 4, "Иванов Иван  (ИП)" } };
    QCOMPARE(AppraisalCompanyCatalog::getInstance().getNames(), expected);

    // The display name of the stored entrepreneur matches its catalog entry.
    AppraisalCompany bman(4);
    QString name;
    // makeName builds the same string for a loaded company, and findIndex maps it back to id 4.
    QCOMPARE(AppraisalCompanyCatalog::getInstance().makeName(bman, name), expected.value(4));
    QCOMPARE(AppraisalCompanyCatalog::getInstance().findIndex(bman), 4);
}

void TestAppraisalCompany::catalogFindIndex()
{
    // All three share the default INN, and two share the name "Альфа".
    for (const char* name : { "Гамма", "Альфа", "Альфа" }) {
        AppraisalCompany c;
        fillOrg(c, QString::fromUtf8(name));
        QVERIFY(c.save());
    }
    AppraisalCompanyCatalog& catalog = AppraisalCompanyCatalog::getInstance();
    catalog.load();
    const QList<int> ids = catalog.getNames().keys();
    QCOMPARE(ids.size(), 3);

    AppraisalCompany copy;
    fillOrg(copy, QStringLiteral("Альфа"));
    // The names map is keyed by id in ascending order, so ids.at(1) is the first "Альфа".
    // findIndex returns that one, not "Гамма" and not the second copy.
    QCOMPARE(catalog.findIndex(copy), ids.at(1));
    fillBman(copy);
    // The same data as an entrepreneur matches no entry.
    QCOMPARE(catalog.findIndex(copy), -1);
}

void TestAppraisalCompany::fileLinesInOrder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");
    // The kind comes first, then the policy lines, the organization's details and the bank lines.
    // The bank name and correspondent account come from the directory through the BIC.
    QTest::newRow("legal entity")
        << int(ORG)
        << QStringList { "ТИП_ОЦЕНОЧНОЙ_КОМПАНИИ_1=Юридическое лицо",
               "ДАТА_СОСТ_СТРАХ_ПОЛИСА_ЮЛ_ОЦЕН_КОМП_1=01.03.2015",
               "ДОПОЛН_ИНФОРМАЦИЯ_ЮЛ_ОЦЕН_КОМП_1=Оценка с 1998 года",
               "ДОПОЛН_ОТВЕТСТВ_ЮЛ_ОЦЕН_КОМП_1=Нет", "ЛИМИТ_ОТВЕТСТВ_ЮЛ_ОЦЕН_КОМП_1=5000000",
               "СТРАХ_ПОЛИС_ЮЛ_ОЦЕН_КОМП_1=ПОЛ-1", "СТРАХОВАЯ_КОМПАНИЯ_ЮЛ_ОЦЕН_КОМП_1=РЕСО",
               "ДАТА_ОГРН_ЮЛ_ОЦЕН_КОМП_1=14.08.2002", "ДОКУМЕНТ_РУКОВОДИТЕЛЯ_ЮЛ_ОЦЕН_КОМП_1=Устав",
               "ДОЛЖНОСТЬ_БУХГАЛТЕРА_ЮЛ_ОЦЕН_КОМП_1=главный бухгалтер",
               "ДОЛЖНОСТЬ_РУКОВОДИТЕЛЯ_РП_ЮЛ_ОЦЕН_КОМП_1=директора",
               "ДОЛЖНОСТЬ_РУКОВОДИТЕЛЯ_ЮЛ_ОЦЕН_КОМП_1=директор", "ИНН_ЮЛ_ОЦЕН_КОМП_1=7701000001",
               "КПП_ЮЛ_ОЦЕН_КОМП_1=770101001", "МЕСТО_РЕГИСТРАЦИИ_ЮЛ_ОЦЕН_КОМП_1=Москва",
               "НАИМЕНОВАНИЕ_ЮЛ_ОЦЕН_КОМП_1=Эксперт", "ОГРН_ЮЛ_ОЦЕН_КОМП_1=1027700000001",
               "ПРАВОВАЯ_ФОРМА_ЮЛ_ОЦЕН_КОМП_1=Общество с ограниченной ответственностью",
               "ТЕЛЕФОН_ЮЛ_ОЦЕН_КОМП_1=+7 495 000-00-00", "УСНО_ЮЛ_ОЦЕН_КОМП_1=Да",
               "ФИО_БУХГАЛТЕРА_ЮЛ_ОЦЕН_КОМП_1=Сидорова А. А.",
               "ФИО_РУКОВОДИТЕЛЯ_РП_ЮЛ_ОЦЕН_КОМП_1=Иванова И. И.",
               "ФИО_РУКОВОДИТЕЛЯ_ЮЛ_ОЦЕН_КОМП_1=Иванов И. И.",
               "ЭЛ_АДРЕС_ЮЛ_ОЦЕН_КОМП_1=mail@example.ru",
               "НАИМЕНОВАНИЕ_БАНКА_ЮЛ_ОЦЕН_КОМП_1=ПАО Сбербанк", "БИК_ЮЛ_ОЦЕН_КОМП_1=044525225",
               "РАСЧ_СЧЕТ_ЮЛ_ОЦЕН_КОМП_1=40702810000000000001",
               "КОРР_СЧЕТ_ЮЛ_ОЦЕН_КОМП_1=30101810400000000225" };
    // The entrepreneur's file has no identity document lines. Its bank name and correspondent
    // account are empty because its BIC is not in the directory.
    QTest::newRow("entrepreneur")
        << int(BUSINESSMAN)
        << QStringList { "ТИП_ОЦЕНОЧНОЙ_КОМПАНИИ_1=Индивидуальный предприниматель",
               "ДАТА_СОСТ_СТРАХ_ПОЛИСА_ИП_ОЦЕН_КОМП_1=01.03.2015",
               "ДОПОЛН_ИНФОРМАЦИЯ_ИП_ОЦЕН_КОМП_1=Оценка с 1998 года",
               "ДОПОЛН_ОТВЕТСТВ_ИП_ОЦЕН_КОМП_1=Нет", "ЛИМИТ_ОТВЕТСТВ_ИП_ОЦЕН_КОМП_1=5000000",
               "СТРАХ_ПОЛИС_ИП_ОЦЕН_КОМП_1=ПОЛ-1", "СТРАХОВАЯ_КОМПАНИЯ_ИП_ОЦЕН_КОМП_1=РЕСО",
               "ИМЯ_ИП_ОЦЕН_КОМП_1=Пётр", "ОТЧЕСТВО_ИП_ОЦЕН_КОМП_1=Петрович",
               "ФАМИЛИЯ_ИП_ОЦЕН_КОМП_1=Смирнов", "МЕСТО_РЕГИСТРАЦИИ_ИП_ОЦЕН_КОМП_1=Тула",
               "ИНН_ИП_ОЦЕН_КОМП_1=770200000002", "ЭЛЕКТРОННАЯ_ПОЧТА_ИП_ОЦЕН_КОМП_1=ip@example.ru",
               "ТЕЛЕФОН_ИП_ОЦЕН_КОМП_1=+7 487 000-00-00", "ОГРН_ИП_ОЦЕН_КОМП_1=304770000000001",
               "ДАТА_ПРИСВОЕНИЯ_ИП_ОЦЕН_КОМП_1=10.02.2004", "УСНО_ИП_ОЦЕН_КОМП_1=Нет",
               "ФИО_БУХГАЛТЕРА_ИП_ОЦЕН_КОМП_1=Смирнова М. П.",
               "ДОЛЖНОСТЬ_БУХГАЛТЕРА_ИП_ОЦЕН_КОМП_1=бухгалтер",
               "НАИМЕНОВАНИЕ_БАНКА_ИП_ОЦЕН_КОМП_1=", "БИК_ИП_ОЦЕН_КОМП_1=044525999",
               "РАСЧ_СЧЕТ_ИП_ОЦЕН_КОМП_1=40802810000000000002", "КОРР_СЧЕТ_ИП_ОЦЕН_КОМП_1=" };
}

void TestAppraisalCompany::fileLinesInOrder()
{
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    AppraisalCompany c;
    kind == ORG ? fillOrg(c) : fillBman(c);
    storeAndReload(c);
    // Index 1 gives every tag the _1 suffix.
    QCOMPARE(tagLines(c, 1), expected);
}

void TestAppraisalCompany::readBackFromEvaluation_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("legal entity") << int(ORG);
    QTest::newRow("entrepreneur") << int(BUSINESSMAN);
}

void TestAppraisalCompany::readBackFromEvaluation()
{
    QFETCH(int, kind);
    AppraisalCompany c;
    kind == ORG ? fillOrg(c) : fillBman(c);
    // An empty policy date and a true flag test values that fillPolicy does not set.
    c.setPolicyDate(QDate());
    c.setPolicyAdditionalResponsibility(true);
    storeAndReload(c);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // The lines are written with index 2; the copy below is built from the store with the same
    // index, so it reads those _2 tags.
    c.save(2, out);
    EvaluationTagStorage store;
    readBack(out.data(), store);
    AppraisalCompany copy(2, store);
    QCOMPARE(copy.getType(), customertype_t(kind));

    QStringList expected = answers(c);
    if (kind == BUSINESSMAN) {
        // The identity document stays in the catalog database.
        for (QString& line : expected) {
            if (line.startsWith("ДОКУМЕНТ_") || line.startsWith("СЕРИЯ_ДОКУМЕНТА")
                || line.startsWith("НОМЕР_ДОКУМЕНТА") || line.startsWith("ДАТА_ДОКУМЕНТА"))
                line = line.section('=', 0, 0) + "=";
        }
    }
    QCOMPARE(answers(copy), expected);
    // Writing the copy out again gives the same lines as the original.
    QCOMPARE(tagLines(copy, 2), tagLines(c, 2));
}

void TestAppraisalCompany::missingTagsReadAsEmpty()
{
    // With an empty store the copy is an entrepreneur with a null policy date, a limit of -1 and
    // no logo. It still writes those tags with empty values.
    EvaluationTagStorage store;
    AppraisalCompany copy(1, store);
    QCOMPARE(copy.getType(), BUSINESSMAN);
    QDate date;
    QVERIFY(copy.getPolicyDate(date).isNull());
    QCOMPARE(copy.getPolicyLimit(), -1);
    QVERIFY(!copy.isLogo());
    const QStringList written = tagLines(copy, 1);
    QVERIFY(written.contains("ЛИМИТ_ОТВЕТСТВ_ИП_ОЦЕН_КОМП_1="));
    QVERIFY(written.contains("ДАТА_СОСТ_СТРАХ_ПОЛИСА_ИП_ОЦЕН_КОМП_1="));
}

void TestAppraisalCompany::logoFoundByInn()
{
    // A copy built from tags gets a logo only when its INN matches a stored company's, here
    // 7701999999; another INN gives none.
    AppraisalCompany stored;
    fillOrg(stored, QStringLiteral("С логотипом"), QStringLiteral("7701999999"));
    stored.setLogo(picture(Qt::blue));
    QVERIFY(stored.save());

    struct Case {
        const char* inn;
        bool logo;
    };
    for (const Case& test : { Case { "7701999999", true }, Case { "7701000000", false } }) {
        AppraisalCompany source;
        fillOrg(source, QStringLiteral("Копия"), QString::fromUtf8(test.inn));
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        source.save(1, out);
        EvaluationTagStorage store;
        readBack(out.data(), store);
        AppraisalCompany copy(1, store);
        QCOMPARE(copy.isLogo(), test.logo);

        // A catalog that cannot be asked costs the copy its logo, not the program.
        QVERIFY(exec("alter table org rename to org_gone"));
        // With the org table renamed, the lookup fails. The copy is still built, without a logo,
        // and takes its name from the tags.
        AppraisalCompany broken(1, store);
        QVERIFY(exec("alter table org_gone rename to org"));
        QVERIFY(!broken.isLogo());
        QString name;
        QCOMPARE(broken.getOrg().getName(name), QStringLiteral("Копия"));
    }
}

void TestAppraisalCompany::reportTags_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("value");

    // Short names for the kind column.
    const int O = ORG;
    const int B = BUSINESSMAN;
    QTest::newRow("policy date") << O << "ДАТА_СОСТ_СТРАХ_ПОЛИСА_ЮЛ_ОЦЕН_КОМП" << int(NONE) << true
                                 << "01.03.2015";
    // YEAR reduces the date to its year.
    QTest::newRow("policy year") << O << "ДАТА_СОСТ_СТРАХ_ПОЛИСА_ЮЛ_ОЦЕН_КОМП" << int(YEAR) << true
                                 << "2015";
    QTest::newRow("overlimit false")
        << O << "ДОПОЛН_ОТВЕТСТВ_ЮЛ_ОЦЕН_КОМП" << int(NONE) << true << "Нет";
    QTest::newRow("org name") << O << "НАИМЕНОВАНИЕ_ЮЛ_ОЦЕН_КОМП" << int(NONE) << true << "Эксперт";
    // ABBREVIATION turns the legal form into its initials.
    QTest::newRow("legal form initials")
        << O << "ПРАВОВАЯ_ФОРМА_ЮЛ_ОЦЕН_КОМП" << int(ABBREVIATION) << true << "ООО";
    QTest::newRow("org account") << O << "РАСЧ_СЧЕТ_ЮЛ_ОЦЕН_КОМП" << int(NONE) << true
                                 << "40702810000000000001";
    // These rows expect getTag to return false and leave the result "-": the kind tag itself, a
    // tag of the other kind, and a tag of another party.
    QTest::newRow("kind tag") << O << "ТИП_ОЦЕНОЧНОЙ_КОМПАНИИ" << int(NONE) << false << "-";
    QTest::newRow("entrepreneur tag of org")
        << O << "СТРАХ_ПОЛИС_ИП_ОЦЕН_КОМП" << int(NONE) << false << "-";
    QTest::newRow("customer name")
        << O << "НАИМЕНОВАНИЕ_КОМПАНИИ_ЗАКАЗЧИКА_ЮЛ" << int(NONE) << false << "-";
    QTest::newRow("entrepreneur policy")
        << B << "СТРАХ_ПОЛИС_ИП_ОЦЕН_КОМП" << int(NONE) << true << "ПОЛ-1";
    // SHORT gives the initial with a dot.
    QTest::newRow("entrepreneur short name")
        << B << "ИМЯ_ИП_ОЦЕН_КОМП" << int(SHORT) << true << "П.";
    QTest::newRow("entrepreneur document")
        << B << "ДОКУМЕНТ_ИП_ОЦЕН_КОМП_ВЫДАН" << int(NONE) << true << "ОВД Тулы";
    QTest::newRow("entrepreneur bic")
        << B << "БИК_ИП_ОЦЕН_КОМП" << int(NONE) << true << "044525999";
    QTest::newRow("org tag of entrepreneur")
        << B << "НАИМЕНОВАНИЕ_ЮЛ_ОЦЕН_КОМП" << int(NONE) << false << "-";
}

void TestAppraisalCompany::reportTags()
{
    QFETCH(int, kind);
    QFETCH(QString, tag);
    QFETCH(int, flags);
    QFETCH(bool, answered);
    QFETCH(QString, value);

    AppraisalCompany c;
    kind == ORG ? fillOrg(c) : fillBman(c);
    storeAndReload(c);
    // The result is preset to "-" so an unanswered tag can be seen to leave it unchanged.
    QString result = QStringLiteral("-");
    QCOMPARE(c.getTag(tag, result, flags), answered);
    QCOMPARE(result, value);
}

void TestAppraisalCompany::failedSaveCommitsNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("breakIt");
    QTest::addColumn<QString>("mendIt");

    // A trigger that aborts every insert into the named table; drop removes it.
    const QString trigger
        = "create trigger refuse before insert on %1 begin select raise(abort, 'refused'); end";
    const QString drop = "drop trigger refuse";
    QTest::newRow("new org, details table missing")
        << int(ORG) << false << "alter table org rename to org_gone"
        << "alter table org_gone rename to org";
    QTest::newRow("new org, account link refused")
        << int(ORG) << false << trigger.arg("bankaccount2org") << drop;
    QTest::newRow("new entrepreneur, account refused")
        << int(BUSINESSMAN) << false << trigger.arg("bankaccount") << drop;
    QTest::newRow("new entrepreneur, account link refused")
        << int(BUSINESSMAN) << false << trigger.arg("bankaccount2bman") << drop;
    // query_only makes every write fail, for both a new company and a stored one.
    QTest::newRow("new org, read-only database") << int(ORG) << false << "pragma query_only = 1"
                                                 << "pragma query_only = 0";
    QTest::newRow("stored org, read-only database") << int(ORG) << true << "pragma query_only = 1"
                                                    << "pragma query_only = 0";
    // This trigger refuses only updates, so it is reached only once the company is already stored.
    QTest::newRow("stored entrepreneur, details update refused")
        << int(BUSINESSMAN) << true
        << "create trigger refuse before update on businessman begin select raise(abort, "
           "'refused'); end"
        << drop;
}

void TestAppraisalCompany::failedSaveCommitsNothing()
{
    QFETCH(int, kind);
    QFETCH(bool, stored);
    QFETCH(QString, breakIt);
    QFETCH(QString, mendIt);
    const QStringList tables { "appraisalcompany", "org", "businessman", "bankaccount",
        "bankaccount2org", "bankaccount2bman" };
    // Each table's name followed by all its rows, so a change in any of the six tables shows up in
    // the comparison.
    auto snapshot = [&tables] {
        QStringList all;
        for (const QString& table : tables)
            all << table << rows("select * from " + table);
        return all;
    };

    AppraisalCompany c;
    kind == ORG ? fillOrg(c) : fillBman(c);
    if (stored)
        QVERIFY(c.save());
    const QStringList before = snapshot();

    c.setPolicyNumber(QStringLiteral("ПОЛ-9"));
    // The database is mended before the checks: a failing QVERIFY returns at once and would leave
    // it broken for the next data row.
    QVERIFY(exec(breakIt));
    const bool saved = c.save();
    QVERIFY(exec(mendIt));
    QVERIFY(!saved);
    // A failed save leaves all six tables exactly as they were, so none of the steps it had
    // already done remain.
    QCOMPARE(snapshot(), before);

    // After mending, the same object saves, and there is one row per table. So the failed attempt
    // left no partial row, and the retry does not insert twice.
    QVERIFY(c.save());
    QCOMPARE(count("appraisalcompany"), 1);
    QCOMPARE(count(kind == ORG ? "org" : "businessman"), 1);
    QCOMPARE(count("bankaccount"), 1);
    QCOMPARE(count(kind == ORG ? "bankaccount2org" : "bankaccount2bman"), 1);
    QCOMPARE(rows("select police_number from appraisalcompany"), QStringList { "ПОЛ-9" });
}

QTEST_MAIN(TestAppraisalCompany)
#include "tst_appraisalcompany.moc"
