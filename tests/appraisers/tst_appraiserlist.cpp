/*
 * Checks AppraiserList, the list of engaged appraisers and specialists that an
 * EvaluationTagStorage hands out for one evaluation. engaged() writes test data as tag lines,
 * saving each Person's degree, Appraiser and AppraisalCompany under a 1-based index, and readBack
 * loads those lines into a store. saved() writes the list back out so it can be compared or read
 * again. The tests cover how many entries the ОЦЕНЩИК_n markers yield, how report tags map to list
 * entries, round trips through save and load, editing, choosing a catalog entry, and the store's
 * ownership of the list.
 */
#include "appraisers/agreeappraiser.h"
#include "appraisers/appraisalcompany.h"
#include "appraisers/appraiser.h"
#include "appraisers/appraiserlist.h"
#include "appraisertestsupport.h"
#include "records/organization.h"
#include "base/tagutils.h"

#include <QBuffer>

using namespace support;

namespace {

// One engaged entry as engaged() writes it; company also gives the policy number, as "ПОЛИС "
// followed by the company name.
struct Person {
    Appraiser::appraisertype_t kind;
    const char* lastName;
    const char* degree;
    const char* company;
};

// The tag lines of engaged appraisers as an evaluation file holds them.
QByteArray engaged(const QList<Person>& people)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // Indexes start at 1, matching the ОЦЕНЩИК_1, ОЦЕНЩИК_2 numbering that the list reads back.
    int index = 0;
    for (const Person& p : people) {
        ++index;
        QByteArray line;
        QString tag;
        QString value = QString::fromUtf8(p.degree);
        // Each entry is written as its degree line, then the Appraiser's lines, then the
        // company's, all under the same index; the list's own save must reproduce this order line
        // for line, which engagedAppraiserLines checks.
        out.write(TagUtils::mkTagLine(
            TagUtils::appendIndex(QStringLiteral("СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА"), index, tag), value,
            line));
        Appraiser person;
        person.setType(p.kind);
        person.setLastName(QString::fromUtf8(p.lastName));
        person.save(index, out);
        AppraisalCompany company;
        QString name = QString::fromUtf8(p.company);
        company.getOrg().setName(name);
        // The policy number is derived from the name, so a policy tag shows which company
        // answered, as in the "company of second specialist" row.
        company.setPolicyNumber(QStringLiteral("ПОЛИС ") + name);
        company.save(index, out);
    }
    return out.data();
}

// Writes the whole list as it would go into an evaluation file, so the bytes can be compared or
// read back into another store.
QByteArray saved(AppraiserList& list)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    list.save(out);
    return out.data();
}

QString lastName(AgreeAppraiser* a)
{
    QString name;
    return a ? a->getAppraiser().getLastName(name) : QStringLiteral("<none>");
}

// Appraisers and specialists alternate, so list indexes 1 and 3 are appraisers and 2 and 4 are
// specialists; this lets reportIndexes show that report numbers differ from list indexes.
const QList<Person> mixed { { Appraiser::APPRAISER, "Первый", "50%", "Альфа" },
    { Appraiser::SPECIALIST, "Второй", "10%", "Бета" },
    { Appraiser::APPRAISER, "Третий", "30%", "Гамма" },
    { Appraiser::SPECIALIST, "Четвёртый", "10%", "Дельта" } };

} // namespace

class TestAppraiserList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void countsMarkers_data();
    void countsMarkers();
    void reportIndexes_data();
    void reportIndexes();
    void engagedAppraiserLines();
    void removeRenumberSaveLoad();
    void saveClosesGaps();
    void listEditing();
    void catalogChoiceAndDeletedEntry();
    void storeHandsOutOneListPerEvaluation();
};

// The database is replaced once for the whole run, while init() empties the appraiser tables
// before each test and data row, so the catalog row saved by catalogChoiceAndDeletedEntry does not
// reach other tests.
void TestAppraiserList::initTestCase()
{
    useFreshDatabase();
}

void TestAppraiserList::init()
{
    emptyAppraiserTables();
}

// Counting stops at the first index whose marker is missing or holds the placeholder text, and any
// other value counts, even "false". With { "true", "", "true" } only ОЦЕНЩИК_1 comes before the
// gap, so ОЦЕНЩИК_3 is never reached and the count is 1.
void TestAppraiserList::countsMarkers_data()
{
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<int>("expected");
    QTest::newRow("none") << QStringList {} << 0;
    QTest::newRow("three") << QStringList { "true", "true", "true" } << 3;
    QTest::newRow("gap at 2") << QStringList { "true", "", "true" } << 1;
    QTest::newRow("nothing chosen at 2")
        << QStringList { "true", "Выберите оценщика или специалиста...", "true" } << 1;
    QTest::newRow("any other text counts") << QStringList { "да", "false" } << 2;
}

void TestAppraiserList::countsMarkers()
{
    QFETCH(QStringList, markers);
    QFETCH(int, expected);
    EvaluationTagStorage store;
    for (int i = 0; i < markers.size(); ++i) {
        QString value = markers.at(i);
        // An empty marker is not written at all, which is what makes the gap.
        if (!value.isEmpty())
            store.setTag(QStringLiteral("ОЦЕНЩИК_") + QString::number(i + 1), value);
    }
    AppraiserList& list = store.getAppraiserList();
    QCOMPARE(list.count(), expected);
    // Building the list from stored tags does not mark it modified.
    QVERIFY(!list.isModified());
    for (int i = 1; i <= expected; ++i)
        QCOMPARE(list.getAppraiser(i)->getIndex(), i);
    // One past the last index yields null; with no entries, that is index 1.
    QVERIFY(!list.getAppraiser(expected + 1));
}

// Report tags number appraisers and specialists separately. With mixed, the appraisers "Первый"
// and "Третий" answer to 1 and 2, while specialists start at 4: "Второй" (list index 2) is 4 and
// "Четвёртый" (list index 4) is 5. Degree and company tags use the same numbering, so
// СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_4 is the first specialist's 10%. Tags with index 0, with no index or
// with another base are not answered.
void TestAppraiserList::reportIndexes_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("value");
    QTest::newRow("appraiser 1") << "ФАМИЛИЯ_ОЦЕНЩИКА_1" << true << "Первый";
    QTest::newRow("appraiser 2 is list index 3") << "ФАМИЛИЯ_ОЦЕНЩИКА_2" << true << "Третий";
    QTest::newRow("no third appraiser") << "ФАМИЛИЯ_ОЦЕНЩИКА_3" << false << "-";
    QTest::newRow("4 is no appraiser") << "ФАМИЛИЯ_ОЦЕНЩИКА_4" << false << "-";
    QTest::newRow("specialist 4 is list index 2") << "ФАМИЛИЯ_СПЕЦИАЛИСТА_4" << true << "Второй";
    QTest::newRow("specialist 5 is list index 4") << "ФАМИЛИЯ_СПЕЦИАЛИСТА_5" << true << "Четвёртый";
    QTest::newRow("1 is no specialist") << "ФАМИЛИЯ_СПЕЦИАЛИСТА_1" << false << "-";
    QTest::newRow("degree of first specialist") << "СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_4" << true << "10%";
    QTest::newRow("degree of second appraiser") << "СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_2" << true << "30%";
    QTest::newRow("company of second appraiser")
        << "НАИМЕНОВАНИЕ_ЮЛ_ОЦЕН_КОМП_2" << true << "Гамма";
    QTest::newRow("company of second specialist")
        << "СТРАХ_ПОЛИС_ЮЛ_ОЦЕН_КОМП_5" << true << "ПОЛИС Дельта";
    QTest::newRow("index 0") << "ФАМИЛИЯ_ОЦЕНЩИКА_0" << false << "-";
    QTest::newRow("no index") << "ФАМИЛИЯ_ОЦЕНЩИКА" << false << "-";
    QTest::newRow("unknown base") << "ФАМИЛИЯ_ЗАКАЗЧИКА_ФЛ_1" << false << "-";
}

void TestAppraiserList::reportIndexes()
{
    QFETCH(QString, tag);
    QFETCH(bool, answered);
    QFETCH(QString, value);
    EvaluationTagStorage store;
    readBack(engaged(mixed), store);
    // Starting from "-" shows that an unanswered tag leaves the result untouched.
    QString result = QStringLiteral("-");
    QCOMPARE(store.getAppraiserList().getTag(tag, result, NONE), answered);
    QCOMPARE(result, value);
}

void TestAppraiserList::engagedAppraiserLines()
{
    // Only the first two entries are used, so the check of where entry 2 begins sees a complete
    // entry 1 before it.
    const QByteArray source = engaged({ mixed.at(0), mixed.at(1) });
    EvaluationTagStorage store;
    readBack(source, store);
    QCOMPARE(lines(saved(store.getAppraiserList())), lines(source));
    // An entry starts with its degree, then ОЦЕНЩИК_n and the appraiser's own lines; the company's
    // lines come after the last name, and the next entry's degree comes after the company's last
    // line, КОРР_СЧЕТ_ЮЛ_ОЦЕН_КОМП_1.
    QCOMPARE(names(source).mid(0, 4),
        (QStringList { "СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_1", "ОЦЕНЩИК_1", "ТИП_ОЦЕНЩИКА_1",
            "ДАТА_ВЫДАЧИ_ДИПЛОМА_ОЦЕНЩИКА_1" }));
    QVERIFY(names(source).indexOf("ТИП_ОЦЕНОЧНОЙ_КОМПАНИИ_1")
        > names(source).indexOf("ФАМИЛИЯ_ОЦЕНЩИКА_1"));
    QVERIFY(names(source).indexOf("СТЕПЕНЬ_УЧАСТИЯ_ОЦЕНЩИКА_2")
        > names(source).indexOf("КОРР_СЧЕТ_ЮЛ_ОЦЕН_КОМП_1"));
}

void TestAppraiserList::removeRenumberSaveLoad()
{
    EvaluationTagStorage store;
    readBack(engaged(mixed.mid(0, 3)), store);
    AppraiserList& list = store.getAppraiserList();
    // Removing marks the list modified. Removing 2 of 3 entries leaves a count of 2, so the loop
    // runs once and moves entry 3 to index 2.
    QVERIFY(list.removeAppraiser(2));
    QVERIFY(list.isModified());
    for (int j = 2; j <= list.count(); ++j)
        QVERIFY(list.reindexAppraiser(j + 1, j));

    // The moved entry keeps its name, degree and company through save and load.
    EvaluationTagStorage reopened;
    readBack(saved(list), reopened);
    AppraiserList& again = reopened.getAppraiserList();
    QCOMPARE(again.count(), 2);
    QCOMPARE(lastName(again.getAppraiser(1)), QStringLiteral("Первый"));
    QCOMPARE(lastName(again.getAppraiser(2)), QStringLiteral("Третий"));
    QString degree;
    QCOMPARE(again.getAppraiser(2)->getDegree(degree), QStringLiteral("30%"));
    QString name;
    QCOMPARE(again.getAppraiser(2)->getAppraisalCompany().getOrg().getName(name),
        QStringLiteral("Гамма"));
}

void TestAppraiserList::saveClosesGaps()
{
    EvaluationTagStorage store;
    readBack(engaged(mixed.mid(0, 3)), store);
    AppraiserList& list = store.getAppraiserList();
    QVERIFY(list.removeAppraiser(2));

    // Entry 2 was removed without renumbering, yet saving still writes the entries as 1 and 2 with
    // no index 3. Afterwards, index 2 of the live list also answers with "Третий".
    const QByteArray written = saved(list);
    QVERIFY(names(written).contains("ФАМИЛИЯ_ОЦЕНЩИКА_2"));
    QVERIFY(!names(written).contains("ОЦЕНЩИК_3"));
    QCOMPARE(lastName(list.getAppraiser(2)), QStringLiteral("Третий"));

    EvaluationTagStorage reopened;
    readBack(written, reopened);
    // Reading the saved lines back gives two entries, the second being the former entry 3.
    QCOMPARE(reopened.getAppraiserList().count(), 2);
    QCOMPARE(lastName(reopened.getAppraiserList().getAppraiser(2)), QStringLiteral("Третий"));
}

void TestAppraiserList::listEditing()
{
    EvaluationTagStorage store;
    readBack(engaged(mixed.mid(0, 1)), store);
    AppraiserList& list = store.getAppraiserList();

    // createAppraiser on an index that already exists returns that entry and changes nothing.
    AgreeAppraiser* first = list.getAppraiser(1);
    QCOMPARE(list.createAppraiser(1), first);
    QVERIFY(!list.isModified());

    // A new entry at count + 1 takes that index and starts as a specialist with an empty degree
    // and last name, and it marks the list modified.
    AgreeAppraiser* added = list.createAppraiser(list.count() + 1);
    QVERIFY(list.isModified());
    QCOMPARE(added->getIndex(), 2);
    QString text;
    QCOMPARE(added->getDegree(text), QString());
    QCOMPARE(added->getAppraiser().getType(), Appraiser::SPECIALIST);
    QCOMPARE(lastName(added), QString());

    added->getAppraiser().setLastName(QStringLiteral("Временный"));
    // Choosing catalog id 0 replaces the edited data and leaves an empty last name.
    added->setAppraiser(0);
    QCOMPARE(lastName(added), QString());

    // Modified is cleared so the failing calls below can be shown not to set it. Reindexing onto
    // the occupied index 2, reindexing from the missing index 5 and removing the missing index 7
    // all return false and leave entry 1 in place.
    list.setModified(false);
    QVERIFY(!list.reindexAppraiser(1, 2));
    QVERIFY(!list.reindexAppraiser(5, 6));
    QCOMPARE(list.getAppraiser(1), first);
    QVERIFY(!list.removeAppraiser(7));
    QVERIFY(!list.isModified());
}

void TestAppraiserList::catalogChoiceAndDeletedEntry()
{
    Appraiser person;
    person.setType(Appraiser::APPRAISER);
    person.setLastName(QStringLiteral("Из каталога"));
    person.setDiplomNumber(QStringLiteral("Д-1"));
    // save() with no arguments writes the person to the catalog database, and its id is read from
    // the specialist table; init() emptied the tables, so the first row is this person.
    QVERIFY(person.save());
    const int id = rows("select id_spec from specialist").value(0).toInt();

    EvaluationTagStorage store;
    readBack(engaged(mixed.mid(0, 1)), store);
    AgreeAppraiser* a = store.getAppraiserList().getAppraiser(1);
    // Choosing that id replaces the name read from the file with the catalog's.
    a->setAppraiser(id);
    QCOMPARE(lastName(a), QStringLiteral("Из каталога"));

    // With both catalog tables emptied, choosing the same id again keeps the data already chosen,
    // and saving writes the catalog person's diploma number under index 1.
    QVERIFY(exec("delete from appraiser"));
    QVERIFY(exec("delete from specialist"));
    a->setAppraiser(id);
    QCOMPARE(lastName(a), QStringLiteral("Из каталога"));
    QVERIFY(lines(saved(store.getAppraiserList())).contains("НОМЕР_ДИПЛОМА_ОЦЕНЩИКА_1=Д-1"));

    // -1 goes back to the entry as it was read from the evaluation file.
    a->setAppraiser(-1);
    QCOMPARE(lastName(a), QStringLiteral("Первый"));
}

void TestAppraiserList::storeHandsOutOneListPerEvaluation()
{
    EvaluationTagStorage store;
    readBack(engaged(mixed), store);
    AppraiserList& list = store.getAppraiserList();
    // The store returns the same list object on every call, and clear() empties it.
    QCOMPARE(&store.getAppraiserList(), &list);
    QCOMPARE(list.count(), 4);
    store.clear();
    QCOMPARE(store.getAppraiserList().count(), 0);
}

QTEST_MAIN(TestAppraiserList)
#include "tst_appraiserlist.moc"
