/*
 * Tests the person record behind appraisers and specialists against a fresh database, the catalog,
 * tag files and report tags. initTestCase prepares the database once, and init empties the person
 * tables before every test row, so each row starts with no people. fill sets every field, and
 * fields flattens a record into one list, so a single comparison checks a whole save-and-load or
 * write-and-read round trip. The file tests write numbered tag lines into a buffer and read them
 * back through EvaluationTagStorage. The failure tests break the schema with SQL, try a save,
 * repair it, and then check both tables.
 */
#include "appraisers/appraiser.h"
#include "appraisers/appraisercatalog.h"
#include "appraisertestsupport.h"

#include <QBuffer>

using namespace support;

namespace {

// Gives every field a value that differs from a new record's, so any field that is lost in a round
// trip shows up. The added info holds a newline and a backslash, which the file tests expect to
// see escaped as \n and \\.
void fill(Appraiser& a, Appraiser::appraisertype_t kind)
{
    a.setType(kind);
    a.setFirstName(QStringLiteral("Иван"));
    a.setMiddleName(QStringLiteral("Ильич"));
    a.setLastName(QStringLiteral("Петров"));
    a.setLocation(QStringLiteral("Москва, ул. Ленина, 1"));
    a.setAddInfo(QStringLiteral("строка 1\nстрока 2 \\ конец"));
    a.setCategory(QStringLiteral("высшая"));
    a.setDiplomNumber(QStringLiteral("123456"));
    a.setDiplomSerial(QStringLiteral("ПП-1"));
    a.setDiplomOrg(QStringLiteral("МГУ"));
    a.setDiplomDate(QDate(2010, 6, 30));
    a.setSRO(QStringLiteral("РОО"));
    a.setSRONumber(QStringLiteral("0042"));
    a.setSROLocation(QStringLiteral("Москва"));
    a.setInsurNumber(QStringLiteral("П-77"));
    a.setInsurOrg(QStringLiteral("Ингосстрах"));
    a.setInsurDate(QDate(2016, 1, 15));
    a.setInsurLimit(300000);
    a.setAge(12);
}

// Every field as text, in one list, so two records compare in one step.
QStringList fields(const Appraiser& a)
{
    // Each getter gets its own local buffer, so no two calls in the list share an argument.
    QString f, m, l, loc, info, cat, dn, ds, dorg, sro, sron, srol, in, iorg;
    QDate dd, id;
    // The order matters: entries 0 to 5 are type, the three names, location and added info.
    // Entries 6 onward (category through responsibility) are the ones the specialist checks reset
    // to a new record's values.
    return { QString::number(a.getType()), a.getFirstName(f), a.getMiddleName(m), a.getLastName(l),
        a.getLocation(loc), a.getAddInfo(info), a.getCategory(cat), a.getDiplomNumber(dn),
        a.getDiplomSerial(ds), a.getDiplomOrg(dorg), a.getDiplomDate(dd).toString(Qt::ISODate),
        a.getSRO(sro), a.getSRONumber(sron), a.getSROLocation(srol), a.getInsurNumber(in),
        a.getInsurOrg(iorg), a.getInsurDate(id).toString(Qt::ISODate),
        QString::number(a.getInsurLimit()), QString::number(a.getAge()),
        a.getAdditionalResponsilbility() ? "yes" : "no" };
}

// Meant for tests that have stored exactly one person. If the table is empty, value(0) gives an
// empty variant and the result is 0.
int onlySpecialistId()
{
    return rows(QStringLiteral("select id_spec from specialist")).value(0).toInt();
}

} // namespace

// QTest runs each private slot as a test. A slot named with _data supplies the rows that its
// same-named test reads with QFETCH.
class TestAppraiser : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void firstSaveInsertsSecondUpdates_data();
    void firstSaveInsertsSecondUpdates();
    void kindChangeRewritesAppraiserRow();
    void loadingMissingIdLeavesNoTags();

    void catalogNames();
    void catalogFindIndex();

    void fileLinesInOrder_data();
    void fileLinesInOrder();
    void readBackFromEvaluation_data();
    void readBackFromEvaluation();
    void typeText_data();
    void typeText();

    void reportTags_data();
    void reportTags();

    void failedSaveCommitsNothing_data();
    void failedSaveCommitsNothing();
};

void TestAppraiser::initTestCase()
{
    useFreshDatabase();
}

// QTest calls this before each data row, not once per function, so rows never see people left by
// earlier rows.
void TestAppraiser::init()
{
    emptyAppraiserTables();
}

void TestAppraiser::firstSaveInsertsSecondUpdates_data()
{
    QTest::addColumn<int>("kind");
    // An appraiser is stored in both tables, and a specialist only in the specialist table.
    QTest::addColumn<int>("appraiserRows");
    QTest::newRow("appraiser") << int(Appraiser::APPRAISER) << 1;
    QTest::newRow("specialist") << int(Appraiser::SPECIALIST) << 0;
}

void TestAppraiser::firstSaveInsertsSecondUpdates()
{
    QFETCH(int, kind);
    QFETCH(int, appraiserRows);

    Appraiser a;
    fill(a, Appraiser::appraisertype_t(kind));
    QVERIFY(a.save());
    // The first save on a new record inserts one row.
    QCOMPARE(count("specialist"), 1);
    QCOMPARE(count("appraiser"), appraiserRows);
    const int id = onlySpecialistId();

    // The second save must update in place. Unchanged row counts show that no second person was
    // inserted, and the limit of -1 checks that a negative number is stored as it is.
    a.setLastName(QStringLiteral("Сидоров"));
    a.setInsurLimit(-1);
    QVERIFY(a.save());
    QCOMPARE(count("specialist"), 1);
    QCOMPARE(count("appraiser"), appraiserRows);
    QCOMPARE(rows("select lastname from specialist"), QStringList { "Сидоров" });

    Appraiser loaded(id);
    QStringList expected = fields(a);
    if (kind == Appraiser::SPECIALIST) {
        // Only the specialist's own columns travel; the rest stay as a new record has them.
        const QStringList fresh = fields(Appraiser());
        // For example, category at index 6 of a loaded specialist equals a new record's category,
        // not "высшая".
        for (int i = 6; i < expected.size(); ++i)
            expected[i] = fresh[i];
    }
    QCOMPARE(fields(loaded), expected);
}

void TestAppraiser::kindChangeRewritesAppraiserRow()
{
    Appraiser a;
    fill(a, Appraiser::APPRAISER);
    QVERIFY(a.save());
    const int id = onlySpecialistId();
    // The catalog holds names only as of its last load, so it is reloaded after every change
    // before reading names.
    AppraiserCatalog::getInstance().load();
    QCOMPARE(AppraiserCatalog::getInstance().getNames().value(id),
        QStringLiteral("Петров Иван Ильич (оценщик)"));

    // The record is loaded from the database, so it still holds the appraiser columns in memory
    // after its type is switched.
    Appraiser edited(id);
    edited.setType(Appraiser::SPECIALIST);
    QVERIFY(edited.save());
    // Saving as a specialist deletes the appraiser row while keeping the specialist row and its
    // id.
    QCOMPARE(count("appraiser"), 0);
    AppraiserCatalog::getInstance().load();
    QCOMPARE(AppraiserCatalog::getInstance().getNames().value(id),
        QStringLiteral("Петров Иван Ильич (специалист)"));
    QCOMPARE(Appraiser(id).getType(), Appraiser::SPECIALIST);

    // Back again on the same object: the appraiser row is written anew.
    edited.setType(Appraiser::APPRAISER);
    QVERIFY(edited.save());
    // The rewritten row reuses the same id and brings back the diploma number and limit that the
    // object kept in memory. The test reads the row's columns as one string joined by "|".
    QCOMPARE(rows("select id_appr, diplom_number, insur_limit from appraiser"),
        QStringList { QString::number(id) + "|123456|300000" });
}

void TestAppraiser::loadingMissingIdLeavesNoTags()
{
    Appraiser a;
    fill(a, Appraiser::APPRAISER);
    // 4711 is not stored, so load reports failure.
    QVERIFY(!a.load(4711));
    QString value = QStringLiteral("unchanged");
    // A failed load leaves the record unable to answer report tags, and getTag leaves the output
    // string untouched.
    QVERIFY(!a.getTag(QStringLiteral("ФАМИЛИЯ_ОЦЕНЩИКА"), value, NONE));
    QCOMPARE(value, QStringLiteral("unchanged"));
    QString name;
    // Fields set before the failed load survive it.
    QCOMPARE(a.getLastName(name), QStringLiteral("Петров"));

    // For an unknown id the catalog still returns an object: a specialist with an empty last name.
    // The test owns the object and frees it through QScopedPointer.
    QScopedPointer<Appraiser> fromCatalog(AppraiserCatalog::getInstance().getAppraiser(4711));
    QCOMPARE(fromCatalog->getType(), Appraiser::SPECIALIST);
    QCOMPARE(fromCatalog->getLastName(name), QString());
}

void TestAppraiser::catalogNames()
{
    QVERIFY(exec("insert into specialist (id_spec, firstname, lastname, middlename) values (5, "
                "'Анна', 'Яковлева', 'Петровна')"));
    // A person with no names gets a label made of empty parts joined by spaces: "" + " " + "" + "
    // " + "" + " (специалист)" gives three leading spaces.
    QVERIFY(exec("insert into specialist (id_spec) values (3)"));
    QVERIFY(exec("insert into specialist (id_spec, firstname, lastname, middlename) values (8, "
                "'Олег', 'Белов', '')"));
    // Whether a row is in the appraiser table decides the "(оценщик)" suffix. Id 8's empty middle
    // name leaves two spaces before the bracket.
    QVERIFY(exec("insert into appraiser (id_appr) values (8)"));

    AppraiserCatalog::getInstance().load();
    const QMap<int, QString> expected { { 3, "   (специалист)" },
        { 5, "Яковлева Анна Петровна (специалист)" }, { 8, "Белов Олег  (оценщик)" } };
    QCOMPARE(AppraiserCatalog::getInstance().getNames(), expected);
    // The keys come out ascending (3, 5, 8) even though they were inserted as 5, 3, 8.
    QCOMPARE(AppraiserCatalog::getInstance().getNames().keys(), (QList<int> { 3, 5, 8 }));

    QVERIFY(exec("delete from specialist"));
    // A reload replaces the earlier names rather than merging with them, so deleting everyone
    // leaves the map empty.
    AppraiserCatalog::getInstance().load();
    QVERIFY(AppraiserCatalog::getInstance().getNames().isEmpty());
}

void TestAppraiser::catalogFindIndex()
{
    QVERIFY(exec("insert into specialist (id_spec, firstname, lastname, middlename) values (9, "
                "'Иван', 'Петров', 'Ильич')"));
    QVERIFY(exec("insert into specialist (id_spec, firstname, lastname, middlename) values (4, "
                "'Иван', 'Петров', 'Ильич')"));
    QVERIFY(exec("insert into specialist (id_spec, firstname, lastname, middlename) values (6, "
                "'Иван', 'Петров', 'Ильич')"));
    // The three people share a name. Only id 6 is an appraiser.
    QVERIFY(exec("insert into appraiser (id_appr) values (6)"));
    AppraiserCatalog& catalog = AppraiserCatalog::getInstance();
    catalog.load();

    Appraiser copy;
    copy.setFirstName(QStringLiteral("Иван"));
    copy.setMiddleName(QStringLiteral("Ильич"));
    copy.setLastName(QStringLiteral("Петров"));
    // With no type set, the record counts as a specialist. Among specialists 9 and 4, id 4 is
    // found, not 9, which was inserted first.
    QCOMPARE(catalog.findIndex(copy), 4);
    copy.setType(Appraiser::APPRAISER);
    // The kind takes part in the match, so only the appraiser with id 6 fits.
    QCOMPARE(catalog.findIndex(copy), 6);
    copy.setLastName(QStringLiteral("петров"));
    // Names are matched case-sensitively, and -1 means no match.
    QCOMPARE(catalog.findIndex(copy), -1);
}

void TestAppraiser::fileLinesInOrder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("expected");
    // The marker and type lines come first, then the remaining tags in alphabetical order. Each
    // tag carries the index passed to save as "_2". Dates are written as dd.MM.yyyy, a false
    // responsibility is written as "Нет", and in the added info a newline becomes \n and a
    // backslash becomes \\.
    QTest::newRow("appraiser")
        << int(Appraiser::APPRAISER)
        << QStringList { "ОЦЕНЩИК_2=true", "ТИП_ОЦЕНЩИКА_2=ОЦЕНЩИК",
               "ДАТА_ВЫДАЧИ_ДИПЛОМА_ОЦЕНЩИКА_2=30.06.2010",
               "ДАТА_СТРАХОВОГО_ПОЛИСА_ОЦЕНЩИКА_2=15.01.2016", "ДИПЛОМ_ОЦЕНЩИКА_ВЫДАН_2=МГУ",
               "ДОПОЛН_ИНФОРМАЦИЯ_ОЦЕНЩИКА_2=строка 1\\nстрока 2 \\\\ конец",
               "ДОПОЛН_ОТВЕТСТВЕН_ОЦЕНЩИКА_2=Нет", "ИМЯ_ОЦЕНЩИКА_2=Иван",
               "КАТЕГОРИЯ_ОЦЕНЩИКА_2=высшая", "ЛИМИТ_ОТВЕТСТВЕННОСТИ_ОЦЕНЩИКА_2=300000",
               "МЕСТОНАХОЖДЕНИЕ_ОЦЕНЩИКА_2=Москва, ул. Ленина, 1",
               "МЕСТОНАХОЖДЕНИЕ_СРО_ОЦЕНЩИКА_2=Москва", "НОМЕР_В_РЕЕСТРЕ_ОЦЕНЩИКА_2=0042",
               "НОМЕР_ДИПЛОМА_ОЦЕНЩИКА_2=123456", "ОТЧЕСТВО_ОЦЕНЩИКА_2=Ильич",
               "СВЕДЕНИЯ_СРО_ОЦЕНЩИКА_2=РОО", "СЕРИЯ_ДИПЛОМА_ОЦЕНЩИКА_2=ПП-1", "СТАЖ_ОЦЕНЩИКА_2=12",
               "СТРАХОВАЯ_КОМПАНИЯ_ОЦЕНЩИКА_2=Ингосстрах", "СТРАХОВОЙ_ПОЛИС_ОЦЕНЩИКА_2=П-77",
               "ФАМИЛИЯ_ОЦЕНЩИКА_2=Петров" };
    // A specialist writes only its own tags, under specialist names, and no appraiser-only fields.
    QTest::newRow("specialist") << int(Appraiser::SPECIALIST)
                                << QStringList { "ОЦЕНЩИК_2=true", "ТИП_ОЦЕНЩИКА_2=СПЕЦИАЛИСТ",
                                       "ДОП_ИНФ_СПЕЦИАЛИСТА_2=строка 1\\nстрока 2 \\\\ конец",
                                       "ИМЯ_СПЕЦИАЛИСТА_2=Иван",
                                       "МЕСТОНАХОЖДЕНИЕ_СПЕЦИАЛИСТА_2=Москва, ул. Ленина, 1",
                                       "ОТЧЕСТВО_СПЕЦИАЛИСТА_2=Ильич",
                                       "ФАМИЛИЯ_СПЕЦИАЛИСТА_2=Петров" };
    // A record left untouched writes just the marker and type lines, and its type reads as
    // specialist.
    QTest::newRow("never given a kind")
        << 0 << QStringList { "ОЦЕНЩИК_2=true", "ТИП_ОЦЕНЩИКА_2=СПЕЦИАЛИСТ" };
}

void TestAppraiser::fileLinesInOrder()
{
    QFETCH(int, kind);
    QFETCH(QStringList, expected);
    Appraiser a;
    // A kind of 0 means the record is left exactly as constructed.
    if (kind)
        fill(a, Appraiser::appraisertype_t(kind));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QVERIFY(a.save(2, out));
    QCOMPARE(lines(out.data()), expected);
}

void TestAppraiser::readBackFromEvaluation_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("appraiser") << int(Appraiser::APPRAISER);
    QTest::newRow("specialist") << int(Appraiser::SPECIALIST);
}

void TestAppraiser::readBackFromEvaluation()
{
    QFETCH(int, kind);
    Appraiser a;
    fill(a, Appraiser::appraisertype_t(kind));
    // True responsibility, age -1 and a null diploma date check values that fill does not cover.
    // The result of save is not checked here.
    a.setAdditionalResponcibility(true);
    a.setAge(-1);
    a.setDiplomDate(QDate());
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    a.save(3, out);

    EvaluationTagStorage store;
    // readBack turns the written lines into tags in the store, and the constructor below reads
    // back the tags numbered 3.
    readBack(out.data(), store);
    const Appraiser copy(3, store);
    QStringList expected = fields(a);
    if (kind == Appraiser::SPECIALIST) {
        // A specialist's file holds no appraiser tags, so the copy keeps a new record's values
        // from index 6 onward.
        const QStringList fresh = fields(Appraiser());
        for (int i = 6; i < expected.size(); ++i)
            expected[i] = fresh[i];
    }
    QCOMPARE(fields(copy), expected);
}

void TestAppraiser::typeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::newRow("upper") << "ОЦЕНЩИК" << int(Appraiser::APPRAISER);
    QTest::newRow("lower") << "оценщик" << int(Appraiser::APPRAISER);
    QTest::newRow("mixed") << "Оценщик" << int(Appraiser::APPRAISER);
    QTest::newRow("specialist") << "СПЕЦИАЛИСТ" << int(Appraiser::SPECIALIST);
    // Any text other than ОЦЕНЩИК in some letter case gives a specialist, and that includes empty
    // text.
    QTest::newRow("empty") << "" << int(Appraiser::SPECIALIST);
    // The text is not trimmed, so a leading space breaks the match.
    QTest::newRow("blank around") << " ОЦЕНЩИК" << int(Appraiser::SPECIALIST);
}

void TestAppraiser::typeText()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    EvaluationTagStorage store;
    store.setTag(QStringLiteral("ТИП_ОЦЕНЩИКА_1"), text);
    QCOMPARE(int(Appraiser(1, store).getType()), kind);
}

void TestAppraiser::reportTags_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("value");

    const int A = Appraiser::APPRAISER;
    const int S = Appraiser::SPECIALIST;
    QTest::newRow("first name") << A << "Иван"
                                << "ИМЯ_ОЦЕНЩИКА" << int(NONE) << true << "Иван";
    // SHORT turns a first or middle name into its first letter plus a period. A one-letter name
    // stays without a period, and an empty name stays empty.
    QTest::newRow("first name short") << A << "Иван"
                                      << "ИМЯ_ОЦЕНЩИКА" << int(SHORT) << true << "И.";
    QTest::newRow("one letter short") << A << "И"
                                      << "ИМЯ_ОЦЕНЩИКА" << int(SHORT) << true << "И";
    QTest::newRow("empty short") << A << ""
                                 << "ИМЯ_ОЦЕНЩИКА" << int(SHORT) << true << "";
    QTest::newRow("middle name short") << A << "Иван"
                                       << "ОТЧЕСТВО_ОЦЕНЩИКА" << int(SHORT) << true << "И.";
    // The last name ignores SHORT.
    QTest::newRow("last name never short") << A << "Иван"
                                           << "ФАМИЛИЯ_ОЦЕНЩИКА" << int(SHORT) << true << "Петров";
    QTest::newRow("diploma date") << A << "Иван"
                                  << "ДАТА_ВЫДАЧИ_ДИПЛОМА_ОЦЕНЩИКА" << int(NONE) << true
                                  << "30.06.2010";
    // YEAR keeps only the year of a date.
    QTest::newRow("diploma year") << A << "Иван"
                                  << "ДАТА_ВЫДАЧИ_ДИПЛОМА_ОЦЕНЩИКА" << int(YEAR) << true << "2010";
    QTest::newRow("limit") << A << "Иван"
                           << "ЛИМИТ_ОТВЕТСТВЕННОСТИ_ОЦЕНЩИКА" << int(NONE) << true << "300000";
    QTest::newRow("responsibility") << A << "Иван"
                                    << "ДОПОЛН_ОТВЕТСТВЕН_ОЦЕНЩИКА" << int(NONE) << true << "Нет";
    // Each kind answers only its own tags. Unanswered tags return false and leave the "-" put in
    // beforehand.
    QTest::newRow("specialist tag of appraiser")
        << A << "Иван"
        << "ФАМИЛИЯ_СПЕЦИАЛИСТА" << int(NONE) << false << "-";
    // The type and marker tags exist only in files. Report tags are asked for without an index
    // suffix.
    QTest::newRow("type is no report tag") << A << "Иван"
                                           << "ТИП_ОЦЕНЩИКА" << int(NONE) << false << "-";
    QTest::newRow("marker is no report tag") << A << "Иван"
                                             << "ОЦЕНЩИК" << int(NONE) << false << "-";
    QTest::newRow("indexed name") << A << "Иван"
                                  << "ФАМИЛИЯ_ОЦЕНЩИКА_1" << int(NONE) << false << "-";
    QTest::newRow("specialist name") << S << "Иван"
                                     << "ИМЯ_СПЕЦИАЛИСТА" << int(SHORT) << true << "И.";
    // Report values come out unescaped, with the real newline and backslash.
    QTest::newRow("specialist info")
        << S << "Иван"
        << "ДОП_ИНФ_СПЕЦИАЛИСТА" << int(NONE) << true << "строка 1\nстрока 2 \\ конец";
    QTest::newRow("appraiser tag of specialist") << S << "Иван"
                                                 << "ФАМИЛИЯ_ОЦЕНЩИКА" << int(NONE) << false << "-";
    QTest::newRow("category of specialist") << S << "Иван"
                                            << "КАТЕГОРИЯ_ОЦЕНЩИКА" << int(NONE) << false << "-";
}

void TestAppraiser::reportTags()
{
    QFETCH(int, kind);
    QFETCH(QString, firstName);
    QFETCH(QString, tag);
    QFETCH(int, flags);
    QFETCH(bool, answered);
    QFETCH(QString, value);

    Appraiser a;
    fill(a, Appraiser::appraisertype_t(kind));
    // Overrides fill's first name so the rows can try short forms of other names.
    a.setFirstName(firstName);
    QString result = QStringLiteral("-");
    QCOMPARE(a.getTag(tag, result, flags), answered);
    QCOMPARE(result, value);
}

void TestAppraiser::failedSaveCommitsNothing_data()
{
    // breakIt is SQL that makes the save fail, and mendIt undoes it. stored says whether the
    // record was saved before, so that the failing save is an update rather than an insert.
    QTest::addColumn<QStringList>("breakIt");
    QTest::addColumn<QStringList>("mendIt");
    QTest::addColumn<bool>("stored");

    QTest::newRow("new, appraiser table missing")
        << QStringList { "alter table appraiser rename to appraiser_gone" }
        << QStringList { "alter table appraiser_gone rename to appraiser" } << false;
    QTest::newRow("new, appraiser insert refused") << QStringList {
        "create trigger refuse before insert on appraiser begin select raise(abort, 'refused'); end"
    } << QStringList { "drop trigger refuse" } << false;
    // query_only makes SQLite refuse every write on this connection.
    QTest::newRow("new, read-only database") << QStringList { "pragma query_only = 1" }
                                             << QStringList { "pragma query_only = 0" } << false;
    QTest::newRow("stored, appraiser update refused") << QStringList {
        "create trigger refuse before update on appraiser begin select raise(abort, 'refused'); end"
    } << QStringList { "drop trigger refuse" } << true;
    QTest::newRow("stored, read-only database") << QStringList { "pragma query_only = 1" }
                                                << QStringList { "pragma query_only = 0" } << true;
}

void TestAppraiser::failedSaveCommitsNothing()
{
    QFETCH(QStringList, breakIt);
    QFETCH(QStringList, mendIt);
    QFETCH(bool, stored);

    Appraiser a;
    fill(a, Appraiser::APPRAISER);
    if (stored)
        QVERIFY(a.save());
    // A snapshot of both tables, compared after the failed save to show that the save left no
    // partial write.
    const QStringList before = rows("select * from specialist") + rows("select * from appraiser");

    a.setLastName(QStringLiteral("Сидоров"));
    for (const QString& sql : breakIt)
        QVERIFY(exec(sql));
    const bool saved = a.save();
    // Repairs run before any check. A failing QVERIFY returns at once and would otherwise leave a
    // renamed table, a trigger or a read-only connection for the tests that follow.
    for (const QString& sql : mendIt)
        QVERIFY(exec(sql));
    QVERIFY(!saved);
    // For a new appraiser whose appraiser insert fails, the specialist row that may already have
    // been written must not remain.
    QCOMPARE(rows("select * from specialist") + rows("select * from appraiser"), before);

    // The record still knows where it stands: saving again writes one person.
    QVERIFY(a.save());
    // One row in each table shows that the failed save left a new record marked as new and a
    // stored record still tied to its id.
    QCOMPARE(count("specialist"), 1);
    QCOMPARE(count("appraiser"), 1);
    QCOMPARE(rows("select lastname from specialist"), QStringList { "Сидоров" });
}

// QTEST_MAIN builds main. The moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(TestAppraiser)
#include "tst_appraiser.moc"
