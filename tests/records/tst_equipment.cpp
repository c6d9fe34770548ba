/*
 * Checks how EquipmentOnTag reads its three equipment tables (appended, removed and replaced
 * parts) from tag lines placed in an EvaluationTagStorage, answers report tags from them, edits
 * lines in memory and writes the lines back. Each test fills a fresh store through put, builds an
 * EquipmentOnTag over it, then reads a table, a tag or the saved output. Saved output comes from
 * savedLines in recordtestutil.h, which writes into a buffer and splits it into one string per
 * line. The Russian default locale, set once, is what makes locale-formatted values differ from
 * the C form written to files.
 */
#include "records/equipmentontag.h"
#include "records/equipmenttable.h"
#include "evaluation/evaluationtagstorage.h"
#include "base/money.h"
#include "base/real.h"
#include "recordtestutil.h"

#include <QLocale>
#include <QtTest>

#include <memory>

namespace {

// Tags as an opened evaluation file leaves them in the store.
void put(EvaluationTagStorage& store, const QStringList& lines)
{
    // Splits each line at its first '=', so a value may itself contain '='. A line with no '='
    // gives eq as -1, and both left(-1) and mid(0) return the whole line, so it becomes both tag
    // and value.
    for (const QString& line : lines) {
        const int eq = line.indexOf('=');
        QString value = line.mid(eq + 1);
        store.setTag(line.left(eq), value);
    }
}

// Builds a Money through let; for example rubles(12345, 67) is the cost that saveLines expects to
// be written as 12345.67.
Money rubles(long amount, int kopecks = 0)
{
    Money m;
    m.let(amount, kopecks);
    return m;
}

// Every role other than APPEND and REMOVE, REPLACE included, selects the table of replaced parts.
EquipmentTable& table(Equipment& equipment, int role)
{
    switch (role) {
    case APPEND:
        return equipment.getAppended();
    case REMOVE:
        return equipment.getRemoved();
    default:
        return equipment.getReplaced();
    }
}

const QStringList fileLines {
    "ДОУКОМПЛЕКТАЦИЯ_СТРОКА_0=Да",
    "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0=Фаркоп",
    "ДОУКОМПЛЕКТАЦИЯ_ИСТОЧНИК_0=autodoc.ru",
    "ДОУКОМПЛЕКТАЦИЯ_ЦЕНА_0=12345.67",
    "ДОУКОМПЛЕКТАЦИЯ_РАБОТА_0=1500",
    "ДОУКОМПЛЕКТАЦИЯ_АМОРТИЗАЦИЯ_0=Нет",
    "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_0=12.5",
    "ДОУКОМПЛЕКТАЦИЯ_СТРОКА_1=Да",
    "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_1=Коврики",
    "ДОУКОМПЛЕКТАЦИЯ_АМОРТИЗАЦИЯ_1=Да",
    "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_1=0",
    "РАЗУКОМПЛЕКТАЦИЯ_СТРОКА_0=Да",
    "РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0=Запасное колесо",
    "РАЗУКОМПЛЕКТАЦИЯ_ЦЕНА_0=4000",
    "РАЗУКОМПЛЕКТАЦИЯ_АМОРТИЗАЦИЯ_0=Да",
    "РАЗУКОМПЛЕКТАЦИЯ_ИЗНОС_0=30",
    "ПЕРЕОБОРУДОВАНИЕ_СТРОКА_0=Да",
    "ПЕРЕОБОРУДОВАНИЕ_ДЕТАЛЬ_0=Литые диски",
    "ПЕРЕОБОРУДОВАНИЕ_ЦЕНА_0=40000",
    "ПЕРЕОБОРУДОВАНИЕ_АМОРТИЗАЦИЯ_0=Да",
    "ПЕРЕОБОРУДОВАНИЕ_ИЗНОС_0=20",
    "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ДЕТАЛЬ_0=Штампованные диски",
    "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ИСТОЧНИК_0=exist.ru",
    "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ЦЕНА_0=12000",
    "ПП_ДЛЯ_РАСЧ_СТОИМ_РЕМ=AudaPad Web",
    "ЛИЦ_ПП_ДЛЯ_РАСЧ_СТОИМ_РЕМ=A-0042",
};

} // namespace

class TestEquipment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadStopsAtFirstGap_data();
    void loadStopsAtFirstGap();
    void reportTags_data();
    void reportTags();
    void saveLines_data();
    void saveLines();
    void removeRenumbers();
    void insertLine_data();
    void insertLine();
    void linesOutsideTheTable();
    void editsStayInMemory();
    void sectionSave();

private:
    // Replaced before each test run in init and released in cleanup, so no tag carries over from
    // one test or data row to the next.
    std::unique_ptr<EvaluationTagStorage> store;
};

void TestEquipment::initTestCase()
{
    // reportTags expects wear in this locale, with a decimal comma (12,5), while saved lines keep
    // the C form (12.5).
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

void TestEquipment::init()
{
    store = std::make_unique<EvaluationTagStorage>();
}

void TestEquipment::cleanup()
{
    store.reset();
}

void TestEquipment::loadStopsAtFirstGap_data()
{
    // Each marker is "index=value" for one СТРОКА tag. loaded holds the names expected in the
    // table, in order.
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<QStringList>("loaded");

    QTest::newRow("two lines") << QStringList { "0=Да", "1=Да" } << QStringList { "деталь 0", "деталь 1" };
    // Index 2 is missing, so index 3 is never reached even though its marker says Да.
    QTest::newRow("gap after line 1") << QStringList { "0=Да", "1=Да", "3=Да" } << QStringList { "деталь 0", "деталь 1" };
    QTest::newRow("Нет ends the table") << QStringList { "0=Да", "1=Нет", "2=Да" } << QStringList { "деталь 0" };
    // Marker values are matched whatever their letter case.
    QTest::newRow("letter case") << QStringList { "0=да", "1=ДА" } << QStringList { "деталь 0", "деталь 1" };
    QTest::newRow("no line 0") << QStringList { "1=Да" } << QStringList {};
    QTest::newRow("empty marker") << QStringList { "0=" } << QStringList {};
    QTest::newRow("unreadable marker") << QStringList { "0=1" } << QStringList {};
}

void TestEquipment::loadStopsAtFirstGap()
{
    QFETCH(QStringList, markers);
    QFETCH(QStringList, loaded);

    for (const QString& marker : markers) {
        // The part before '=' is the line index, reused for the matching ДЕТАЛЬ tag, so line n is
        // named "деталь n".
        const QString index = marker.section('=', 0, 0);
        put(*store, { "ДОУКОМПЛЕКТАЦИЯ_СТРОКА_" + marker,
                        "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_" + index + "=деталь " + index });
    }
    EquipmentOnTag equipment(*store);
    EquipmentTable& added = equipment.getAppended();
    QCOMPARE(added.lineCount(), loaded.size());
    for (int n = 0; n < loaded.size(); ++n) {
        QString name;
        // getName's return value is compared, not the string passed in.
        QCOMPARE(added.getName(n, name), loaded.at(n));
    }
    const QStringList saved = savedLines(added);
    QCOMPARE(saved.filter("_СТРОКА_").size(), loaded.size());
    QCOMPARE(saved.filter("ДЕТАЛЬ_3").size(), 0);
}

void TestEquipment::reportTags_data()
{
    QTest::addColumn<QString>("tag");
    // The flags column is long, and each row must stream a long, hence the casts below. QTest
    // stops the run when a row's value type differs from its column's type.
    QTest::addColumn<long>("flags");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("expected");

    // A null QString as expected means getTag answers the tag but leaves no value.
    const long none = NONE;
    const QString null;
    QTest::newRow("added: name") << "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0" << none << true << "Фаркоп";
    QTest::newRow("added: source") << "ДОУКОМПЛЕКТАЦИЯ_ИСТОЧНИК_0" << none << true << "autodoc.ru";
    QTest::newRow("added: price") << "ДОУКОМПЛЕКТАЦИЯ_ЦЕНА_0" << none << true << "12345.67";
    // With ROUND1000 the stored price 12345.67 is expected to be reported as 12500.
    QTest::newRow("added: price, ROUND1000") << "ДОУКОМПЛЕКТАЦИЯ_ЦЕНА_0" << long(ROUND1000) << true << "12500";
    QTest::newRow("added: work") << "ДОУКОМПЛЕКТАЦИЯ_РАБОТА_0" << none << true << "1500";
    // The file holds 12.5; the Russian locale set in initTestCase makes it 12,5.
    QTest::newRow("added: wear in the locale") << "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_0" << none << true << "12,5";
    QTest::newRow("added: flag follows nonzero wear") << "ДОУКОМПЛЕКТАЦИЯ_АМОРТИЗАЦИЯ_0" << none << true << "Да";
    QTest::newRow("added: flag follows zero wear") << "ДОУКОМПЛЕКТАЦИЯ_АМОРТИЗАЦИЯ_1" << none << true << "Нет";
    // Missing values and indexes past the table's end are still answered, but with a null value.
    QTest::newRow("added: value missing from a line") << "ДОУКОМПЛЕКТАЦИЯ_ИСТОЧНИК_1" << none << true << null;
    QTest::newRow("added: price missing from a line") << "ДОУКОМПЛЕКТАЦИЯ_ЦЕНА_1" << long(ROUND100) << true << null;
    QTest::newRow("added: name beyond the table") << "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_2" << none << true << null;
    QTest::newRow("added: price beyond the table") << "ДОУКОМПЛЕКТАЦИЯ_ЦЕНА_2" << none << true << null;
    QTest::newRow("added: wear beyond the table") << "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_7" << none << true << null;
    QTest::newRow("added: flag beyond the table") << "ДОУКОМПЛЕКТАЦИЯ_АМОРТИЗАЦИЯ_2" << none << true << null;
    // Columns that a table lacks, tags without an index and line markers are not answered at all.
    QTest::newRow("added: replaced-part column") << "ДОУКОМПЛЕКТАЦИЯ_СНЯТО_ДЕТАЛЬ_0" << none << false << null;
    QTest::newRow("added: no index") << "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ" << none << false << null;
    QTest::newRow("added: line marker") << "ДОУКОМПЛЕКТАЦИЯ_СТРОКА_0" << none << false << null;
    QTest::newRow("removed: name") << "РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0" << none << true << "Запасное колесо";
    QTest::newRow("removed: flag") << "РАЗУКОМПЛЕКТАЦИЯ_АМОРТИЗАЦИЯ_0" << none << true << "Да";
    // The removed table has no wear column: the tag is answered, but with no value.
    QTest::newRow("removed: no wear") << "РАЗУКОМПЛЕКТАЦИЯ_ИЗНОС_0" << none << true << null;
    QTest::newRow("removed: replaced-part column") << "РАЗУКОМПЛЕКТАЦИЯ_СНЯТО_ЦЕНА_0" << none << false << null;
    QTest::newRow("replaced: name") << "ПЕРЕОБОРУДОВАНИЕ_ДЕТАЛЬ_0" << none << true << "Литые диски";
    QTest::newRow("replaced: wear") << "ПЕРЕОБОРУДОВАНИЕ_ИЗНОС_0" << none << true << "20";
    QTest::newRow("replaced: part taken off") << "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ДЕТАЛЬ_0" << none << true << "Штампованные диски";
    QTest::newRow("replaced: source of the part taken off") << "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ИСТОЧНИК_0" << none << true << "exist.ru";
    QTest::newRow("replaced: price of the part taken off") << "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ЦЕНА_0" << none << true << "12000";
    QTest::newRow("replaced: part taken off beyond the table") << "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ДЕТАЛЬ_1" << none << true << null;
    // Answered as 0 although fileLines has no such tag.
    QTest::newRow("repair cost never entered") << "СТОИМОСТЬ_ВОССТ_РЕМОНТА" << none << true << "0";
    QTest::newRow("repair program") << "ПП_ДЛЯ_РАСЧ_СТОИМ_РЕМ" << none << true << "AudaPad Web";
    QTest::newRow("repair program licence") << "ЛИЦ_ПП_ДЛЯ_РАСЧ_СТОИМ_РЕМ" << none << true << "A-0042";
    // Without a table prefix the tag belongs to nothing.
    QTest::newRow("unknown") << "ДЕТАЛЬ_0" << none << false << null;
}

void TestEquipment::reportTags()
{
    QFETCH(QString, tag);
    QFETCH(long, flags);
    QFETCH(bool, answered);
    QFETCH(QString, expected);

    put(*store, fileLines);
    EquipmentOnTag equipment(*store);
    // Preset so that a null answer shows getTag really wrote the value. Unanswered rows return
    // before the value is checked.
    QString value = QStringLiteral("untouched");
    QCOMPARE(equipment.getTag(tag, value, flags), answered);
    if (!answered)
        return;
    // QCOMPARE treats a null and an empty QString as equal, so the next check separately tells
    // them apart.
    QCOMPARE(value, expected);
    // A repeated template row ends at the first copy without any value.
    QCOMPARE(value.isNull(), expected.isNull());
}

// The wear goes into the file in the C form, like every number there: a
// text in the writer's locale would read differently, or not at all, on a
// machine of another locale.
void TestEquipment::saveLines_data()
{
    // The role is carried as an int and mapped back to a table by table().
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("expected");

    // The appended table writes no АМОРТИЗАЦИЯ column, although the flag was set, and writes wear
    // in the C form.
    QTest::newRow("APPEND") << int(APPEND) << QStringList {
        "ДОУКОМПЛЕКТАЦИЯ_СТРОКА_0=Да", "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0=Фаркоп",
        "ДОУКОМПЛЕКТАЦИЯ_ИСТОЧНИК_0=autodoc.ru", "ДОУКОМПЛЕКТАЦИЯ_ЦЕНА_0=12345.67",
        "ДОУКОМПЛЕКТАЦИЯ_РАБОТА_0=1500", "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_0=12.5",
        "ДОУКОМПЛЕКТАЦИЯ_СТРОКА_1=Да", "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_1=", "ДОУКОМПЛЕКТАЦИЯ_ИСТОЧНИК_1=",
        "ДОУКОМПЛЕКТАЦИЯ_ЦЕНА_1=", "ДОУКОМПЛЕКТАЦИЯ_РАБОТА_1=", "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_1=" };
    QTest::newRow("REMOVE") << int(REMOVE) << QStringList {
        "РАЗУКОМПЛЕКТАЦИЯ_СТРОКА_0=Да", "РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0=Фаркоп",
        "РАЗУКОМПЛЕКТАЦИЯ_ИСТОЧНИК_0=autodoc.ru", "РАЗУКОМПЛЕКТАЦИЯ_ЦЕНА_0=12345.67",
        "РАЗУКОМПЛЕКТАЦИЯ_РАБОТА_0=1500", "РАЗУКОМПЛЕКТАЦИЯ_АМОРТИЗАЦИЯ_0=Да",
        "РАЗУКОМПЛЕКТАЦИЯ_СТРОКА_1=Да", "РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_1=", "РАЗУКОМПЛЕКТАЦИЯ_ИСТОЧНИК_1=",
        "РАЗУКОМПЛЕКТАЦИЯ_ЦЕНА_1=", "РАЗУКОМПЛЕКТАЦИЯ_РАБОТА_1=", "РАЗУКОМПЛЕКТАЦИЯ_АМОРТИЗАЦИЯ_1=Нет" };
    QTest::newRow("REPLACE") << int(REPLACE) << QStringList {
        "ПЕРЕОБОРУДОВАНИЕ_СТРОКА_0=Да", "ПЕРЕОБОРУДОВАНИЕ_ДЕТАЛЬ_0=Фаркоп",
        "ПЕРЕОБОРУДОВАНИЕ_ИСТОЧНИК_0=autodoc.ru", "ПЕРЕОБОРУДОВАНИЕ_ЦЕНА_0=12345.67",
        "ПЕРЕОБОРУДОВАНИЕ_РАБОТА_0=1500", "ПЕРЕОБОРУДОВАНИЕ_АМОРТИЗАЦИЯ_0=Да",
        "ПЕРЕОБОРУДОВАНИЕ_ИЗНОС_0=12.5", "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ДЕТАЛЬ_0=Штампованные диски",
        "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ИСТОЧНИК_0=exist.ru", "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ЦЕНА_0=12000",
        "ПЕРЕОБОРУДОВАНИЕ_СТРОКА_1=Да", "ПЕРЕОБОРУДОВАНИЕ_ДЕТАЛЬ_1=", "ПЕРЕОБОРУДОВАНИЕ_ИСТОЧНИК_1=",
        "ПЕРЕОБОРУДОВАНИЕ_ЦЕНА_1=", "ПЕРЕОБОРУДОВАНИЕ_РАБОТА_1=", "ПЕРЕОБОРУДОВАНИЕ_АМОРТИЗАЦИЯ_1=Нет",
        "ПЕРЕОБОРУДОВАНИЕ_ИЗНОС_1=", "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ДЕТАЛЬ_1=",
        "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ИСТОЧНИК_1=", "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ЦЕНА_1=" };
}

// Every field is set on every kind; each kind writes only its own columns.
void TestEquipment::saveLines()
{
    QFETCH(int, role);
    QFETCH(QStringList, expected);

    EquipmentOnTag equipment(*store);
    EquipmentTable& t = table(equipment, role);
    QVERIFY(t.insertLine(0));
    QVERIFY(t.insertLine(1));
    QString name = "Фаркоп";
    QString source = "autodoc.ru";
    QString rname = "Штампованные диски";
    QString rsource = "exist.ru";
    Money cost = rubles(12345, 67);
    Money work = rubles(1500);
    Money rcost = rubles(12000);
    Real wear(12.5);
    t.setName(0, name);
    t.setSource(0, source);
    t.setCost(0, cost);
    t.setCostOfWork(0, work);
    t.setIsDeprecated(0, true);
    t.setDeprecated(0, wear);
    t.setReplacedName(0, rname);
    t.setReplacedSource(0, rsource);
    t.setReplacedCost(0, rcost);

    QCOMPARE(savedLines(t), expected);
}

void TestEquipment::removeRenumbers()
{
    put(*store, { "РАЗУКОМПЛЕКТАЦИЯ_СТРОКА_0=Да", "РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0=Аптечка",
                    "РАЗУКОМПЛЕКТАЦИЯ_СТРОКА_1=Да", "РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_1=Домкрат",
                    "РАЗУКОМПЛЕКТАЦИЯ_СТРОКА_2=Да", "РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_2=Огнетушитель" });
    EquipmentOnTag equipment(*store);
    EquipmentTable& removed = equipment.getRemoved();
    // Index 3 equals lineCount and -1 is negative; both are refused and all three lines stay.
    QVERIFY(!removed.removeLine(3));
    QVERIFY(!removed.removeLine(-1));
    QVERIFY(removed.removeLine(0));
    QCOMPARE(removed.lineCount(), 2);

    QString value;
    QVERIFY(equipment.getTag("РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0", value, NONE));
    QCOMPARE(value, QString("Домкрат"));
    const QStringList saved = savedLines(removed);
    QCOMPARE(saved.filter("_СТРОКА_"), (QStringList { "РАЗУКОМПЛЕКТАЦИЯ_СТРОКА_0=Да", "РАЗУКОМПЛЕКТАЦИЯ_СТРОКА_1=Да" }));
    QCOMPARE(saved.filter("_ДЕТАЛЬ_"), (QStringList { "РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0=Домкрат", "РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_1=Огнетушитель" }));
}

void TestEquipment::insertLine_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("names");

    // On a two-line table every position from 0 to lineCount is accepted. A position past
    // lineCount, or a negative one, is refused and leaves the table unchanged.
    QTest::newRow("before the first") << 0 << true << QStringList { "", "Аптечка", "Домкрат" };
    QTest::newRow("between") << 1 << true << QStringList { "Аптечка", "", "Домкрат" };
    QTest::newRow("at lineCount appends") << 2 << true << QStringList { "Аптечка", "Домкрат", "" };
    QTest::newRow("beyond lineCount") << 3 << false << QStringList { "Аптечка", "Домкрат" };
    QTest::newRow("negative") << -1 << false << QStringList { "Аптечка", "Домкрат" };
}

void TestEquipment::insertLine()
{
    QFETCH(int, pos);
    QFETCH(bool, accepted);
    QFETCH(QStringList, names);

    put(*store, { "ДОУКОМПЛЕКТАЦИЯ_СТРОКА_0=Да", "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0=Аптечка",
                    "ДОУКОМПЛЕКТАЦИЯ_СТРОКА_1=Да", "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_1=Домкрат" });
    EquipmentOnTag equipment(*store);
    EquipmentTable& added = equipment.getAppended();
    QCOMPARE(added.insertLine(pos), accepted);
    QCOMPARE(added.lineCount(), names.size());
    for (int n = 0; n < names.size(); ++n) {
        QString name;
        QCOMPARE(added.getName(n, name), names.at(n));
    }
    // A newly inserted line has a null cost, a null wear and an unset flag.
    if (accepted) {
        Money cost;
        Real wear;
        QVERIFY(added.getCost(pos, cost).isNull());
        QVERIFY(added.getDeprecated(pos, wear).isNull());
        QVERIFY(!added.isDeprecated(pos, nullptr));
    }
}

void TestEquipment::linesOutsideTheTable()
{
    put(*store, fileLines);
    EquipmentOnTag equipment(*store);
    EquipmentTable& replaced = equipment.getReplaced();
    QString name = "Спойлер";
    Money cost = rubles(100);
    // Each of these indexes lies outside the single loaded line, so the setters change nothing and
    // lineCount stays 1.
    replaced.setName(1, name);
    replaced.setCost(-1, cost);
    replaced.setIsDeprecated(5, true);
    QCOMPARE(replaced.lineCount(), 1);

    bool valid = true;
    QVERIFY(!replaced.isDeprecated(1, &valid));
    QVERIFY(!valid);
    QVERIFY(replaced.isDeprecated(0, &valid));
    QVERIFY(valid);
    // Preset to show that getName returns null for a missing line.
    QString value = "x";
    QVERIFY(replaced.getName(1, value).isNull());
    QVERIFY(replaced.getCost(-1, cost).isNull());

    // Replaced-part fields exist only in the table of replaced parts.
    EquipmentTable& added = equipment.getAppended();
    QString rname = "Штатная магнитола";
    // The appended table ignores the replaced-part setter, and its replaced-part getters return
    // null.
    added.setReplacedName(0, rname);
    QVERIFY(added.getReplacedName(0, value).isNull());
    Money rcost;
    QVERIFY(added.getReplacedCost(0, rcost).isNull());
    Real wear;
    QVERIFY(equipment.getRemoved().getDeprecated(0, wear).isNull());
}

void TestEquipment::editsStayInMemory()
{
    put(*store, fileLines);
    EquipmentOnTag equipment(*store);
    QString name = "Рейлинги";
    // The edit changes EquipmentOnTag's copy only: the store still holds the file's name, while
    // getTag answers with the new one.
    equipment.getAppended().setName(0, name);
    QString stored;
    store->getTag("ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0", stored);
    QCOMPARE(stored, QString("Фаркоп"));

    QString value;
    QVERIFY(equipment.getTag("ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0", value, NONE));
    QCOMPARE(value, name);
}

// Tables never touched are loaded during the save and written back.
void TestEquipment::sectionSave()
{
    put(*store, fileLines);
    EquipmentOnTag equipment(*store);
    Money cost;
    // Compares the returned Money; no repair cost tag was put in the store, so it is expected to
    // be zero.
    QCOMPARE(equipment.getRepairCost(cost), rubles(0));

    // The order is fixed: repair cost first, then the two tags outside any table, then the
    // appended, removed and replaced tables. Columns absent from the file are written empty, and
    // the appended table's АМОРТИЗАЦИЯ tags are not written.
    const QStringList expected {
        "СТОИМОСТЬ_ВОССТ_РЕМОНТА=0",
        "ПП_ДЛЯ_РАСЧ_СТОИМ_РЕМ=AudaPad Web",
        "ЛИЦ_ПП_ДЛЯ_РАСЧ_СТОИМ_РЕМ=A-0042",
        "ДОУКОМПЛЕКТАЦИЯ_СТРОКА_0=Да",
        "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0=Фаркоп",
        "ДОУКОМПЛЕКТАЦИЯ_ИСТОЧНИК_0=autodoc.ru",
        "ДОУКОМПЛЕКТАЦИЯ_ЦЕНА_0=12345.67",
        "ДОУКОМПЛЕКТАЦИЯ_РАБОТА_0=1500",
        "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_0=12.5",
        "ДОУКОМПЛЕКТАЦИЯ_СТРОКА_1=Да",
        "ДОУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_1=Коврики",
        "ДОУКОМПЛЕКТАЦИЯ_ИСТОЧНИК_1=",
        "ДОУКОМПЛЕКТАЦИЯ_ЦЕНА_1=",
        "ДОУКОМПЛЕКТАЦИЯ_РАБОТА_1=",
        "ДОУКОМПЛЕКТАЦИЯ_ИЗНОС_1=0",
        "РАЗУКОМПЛЕКТАЦИЯ_СТРОКА_0=Да",
        "РАЗУКОМПЛЕКТАЦИЯ_ДЕТАЛЬ_0=Запасное колесо",
        "РАЗУКОМПЛЕКТАЦИЯ_ИСТОЧНИК_0=",
        "РАЗУКОМПЛЕКТАЦИЯ_ЦЕНА_0=4000",
        "РАЗУКОМПЛЕКТАЦИЯ_РАБОТА_0=",
        "РАЗУКОМПЛЕКТАЦИЯ_АМОРТИЗАЦИЯ_0=Да",
        "ПЕРЕОБОРУДОВАНИЕ_СТРОКА_0=Да",
        "ПЕРЕОБОРУДОВАНИЕ_ДЕТАЛЬ_0=Литые диски",
        "ПЕРЕОБОРУДОВАНИЕ_ИСТОЧНИК_0=",
        "ПЕРЕОБОРУДОВАНИЕ_ЦЕНА_0=40000",
        "ПЕРЕОБОРУДОВАНИЕ_РАБОТА_0=",
        "ПЕРЕОБОРУДОВАНИЕ_АМОРТИЗАЦИЯ_0=Да",
        "ПЕРЕОБОРУДОВАНИЕ_ИЗНОС_0=20",
        "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ДЕТАЛЬ_0=Штампованные диски",
        "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ИСТОЧНИК_0=exist.ru",
        "ПЕРЕОБОРУДОВАНИЕ_СНЯТО_ЦЕНА_0=12000",
    };
    QCOMPARE(savedLines(equipment), expected);

    // 25300 rubles and 50 kopecks are expected as 25300.50, with two decimals, on the first line.
    Money repair = rubles(25300, 50);
    equipment.setRepairCost(repair);
    QCOMPARE(savedLines(equipment).first(), QString("СТОИМОСТЬ_ВОССТ_РЕМОНТА=25300.50"));
}

// Runs the tests under a QCoreApplication without GUI. The moc include below is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestEquipment)
#include "tst_equipment.moc"
