/*
 * Tests the vehicle record stored as tags (VehicleOnTag over an EvaluationTagStorage). It checks
 * that setters write the right tags, that getters read them back, that getTag reports values under
 * formatting flags, and that saving gives the expected ordered tag=value lines. initTestCase sets
 * a Russian default locale and loads a small vehicle catalog once, and the catalog-name and
 * real-number cases depend on both. init and cleanup give every test function and data row a fresh
 * store. fill supplies the values the full reference list and the report rows expect, and
 * fieldCases is one shared table that eachFieldKeepsItsOwnTag and its _data function index into.
 */
#include "catalogfixture.h"
#include "evaluation/evaluationtagstorage.h"
#include "base/money.h"
#include "base/real.h"
#include "recordtestutil.h"
#include "catalog/vehiclebodytypecatalog.h"
#include "catalog/vehiclebrandcatalog.h"
#include "records/vehicleontag.h"

#include <QLocale>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Reads a tag straight from the store rather than through the vehicle, so a test sees the raw text
// a setter wrote; it returns whatever getTag left in val, which starts empty.
QString stored(EvaluationTagStorage& store, const QString& name)
{
    QString val;
    store.getTag(name, val);
    return val;
}

QString lineOf(const QStringList& lines, const QString& tag)
{
    // Anchoring "tag=" at the start of a line keeps, for example, a VIN_1 line from matching VIN;
    // zero or several matches give a marker such as "<0 lines>", so a failed compare shows the
    // count.
    const QStringList found = lines.filter(QRegularExpression("^" + tag + "="));
    return found.size() == 1 ? found.first() : QStringLiteral("<%1 lines>").arg(found.size());
}

void fill(Vehicle& v)
{
    QString text;
    QDate date;
    // t and d reuse one QString and one QDate, so each setter has to take its value before the
    // next t or d call overwrites it.
    auto t = [&](const char* s) -> QString& { text = QString::fromUtf8(s); return text; };
    auto d = [&](int y, int m, int day) -> QDate& { date = QDate(y, m, day); return date; };

    // Type and transmission are set by id, not by name; type 1 is the passenger-car row that
    // initTestCase inserts.
    v.setType(1);
    v.setBrand(t("Лада"));
    v.setBodyType(t("Седан"));
    v.setModel(t("Веста"));
    v.setTransmission(3);
    v.setEquipment(t("Comfort"));
    v.setRegistration(t("99 12 345678"));
    v.setRegistrationDate(d(2019, 6, 5));
    v.setPassport(t("63 ОХ 123456"));
    v.setPassportDate(d(2019, 6, 1));
    v.setPassportDupe(true);
    v.setGovNumber(t("А123ВС 777"));
    v.setBuildDate(d(2019, 3, 15));
    v.setVIN(t("XTAGFL110KY123456"));
    v.setEngine(t("21129 1234567"));
    v.setChassis(t("отсутствует"));
    v.setEngineModel(t("ВАЗ-21129"));
    v.setBodyNumber(t("XTAGFL110KY123456"));
    v.setColor(t("белый"));
    v.setLocation(t("г. Самара, ул. Победы, д. 7"));
    v.setEngineCapacity(1596);
    Real kw(78.5);
    v.setEnginePower(kw);
    Real hp(106.7);
    v.setEnginePowerA(hp);
    v.setMileage(45210);
    v.setMileageA(28092);
    v.setInspectionCertificate(t("17/24"));
    v.setInspectionCertificateDate(d(2024, 2, 12));
    v.setInspectionResult(t("Скол на лобовом стекле\nЦарапина на бампере"));
    v.setTechnicalState(t("хорошее"));
    v.setCurrentUsage(t("по назначению"));
    v.setEncumbrance(t("не выявлены"));
    v.setInventory(t("ОС-0042"));
    Money book;
    // reportTags expects this book value to give "745000" under ROUND1000 and the reference list's
    // line with no flag.
    book.let(745000L, 50);
    v.setInventoryCost(book);
    v.setInventoryDoc(t("Инвентарная карточка ОС-6"));
    v.setInventoryDocDate(d(2023, 12, 31));
    v.setOtherFacts(t("нет"));
}

// One field set through its setter, with the line it must give and a check
// that its getter reads it back.
struct FieldCase {
    // Tag name in the store and in saved lines.
    const char* tag;
    // Text expected after "tag=" in the saved lines once set has run.
    const char* line;
    std::function<void(Vehicle&)> set;
    // True when the matching getter returns exactly the value that set wrote.
    std::function<bool(const Vehicle&)> readsBack;
};

// The static vector is built once, so the _data function and the test see the same order and a
// row's index always names the same case.
const std::vector<FieldCase>& fieldCases()
{
    using V = Vehicle;
    auto text = [](const char* s) { return QString::fromUtf8(s); };
    // For text fields the value written is also the expected saved line; the lambdas copy the
    // member-function pointers, so the cases outlive this call.
    auto textField = [text](const char* tag, const char* s, void (V::*set)(const QString&),
                         QString& (V::*get)(QString&) const) {
        return FieldCase { tag, s, [=](V& v) { (v.*set)(text(s)); },
            [=](const V& v) {
                QString got;
                return (v.*get)(got) == text(s);
            } };
    };
    // The saved line for a date is given separately in day.month.year form, e.g. QDate(2003, 2, 1)
    // must save as "01.02.2003".
    auto dateField = [](const char* tag, const char* line, QDate date,
                         void (V::*set)(const QDate&), QDate& (V::*get)(QDate&) const) {
        return FieldCase { tag, line, [=](V& v) { (v.*set)(date); },
            [=](const V& v) {
                QDate got;
                return (v.*get)(got) == date;
            } };
    };
    auto intField = [](const char* tag, const char* line, int n, void (V::*set)(int),
                        int (V::*get)() const) {
        return FieldCase { tag, line, [=](V& v) { (v.*set)(n); },
            [=](const V& v) { return (v.*get)() == n; } };
    };
    // readsBack rejects a null Real before comparing; 55.5 and 75.25 are exact in binary, so the
    // == compare does not depend on rounding.
    auto realField = [](const char* tag, const char* line, double d,
                         void (V::*set)(const Real&), Real& (V::*get)(Real&) const) {
        return FieldCase { tag, line, [=](V& v) { (v.*set)(Real(d)); },
            [=](const V& v) {
                Real got;
                return !(v.*get)(got).isNull() && got.getVal() == d;
            } };
    };
    // Type 2 and transmission 2 are set by id, yet their saved lines hold names, so the save goes
    // through the name lookups.
    static const std::vector<FieldCase> cases = {
        { "ТИП_ТС", "Грузовой автомобиль", [](V& v) { v.setType(2); },
            [](const V& v) { return v.getType() == 2; } },
        textField("МАРКА_ТС", "Москвич", &V::setBrand, &V::getBrand),
        textField("ТИП_КУЗОВА", "Хэтчбек", &V::setBodyType, &V::getBodyType),
        textField("МОДЕЛЬ_ТС", "2141", &V::setModel, &V::getModel),
        { "ТИП_КПП", "Автоматическая", [](V& v) { v.setTransmission(2); },
            [](const V& v) { return v.getTransmission() == 2; } },
        textField("КОМПЛЕКТАЦИЯ_ТС", "Люкс", &V::setEquipment, &V::getEquipment),
        textField("СВИДЕТЕЛЬСТВО_О_РЕГИСТРАЦИИ", "77 01 000001", &V::setRegistration,
            &V::getRegistration),
        dateField("ДАТА_СВИДЕТЕЛЬСТВА_О_РЕГИСТРАЦИИ", "01.02.2003", QDate(2003, 2, 1),
            &V::setRegistrationDate, &V::getRegistrationDate),
        textField("ПТС", "77 ТА 000002", &V::setPassport, &V::getPassport),
        dateField("ДАТА_ПТС", "04.05.2006", QDate(2006, 5, 4), &V::setPassportDate,
            &V::getPassportDate),
        { "ПТС_ДУБЛИКАТ", "Да", [](V& v) { v.setPassportDupe(true); },
            [](const V& v) { return v.getPassportDupe(); } },
        textField("РЕГИСТРАЦИОННЫЙ_ЗНАК", "В003ОР 99", &V::setGovNumber, &V::getGovNumber),
        dateField("ДАТА_ВЫПУСКА_ТС", "07.08.2009", QDate(2009, 8, 7), &V::setBuildDate,
            &V::getBuildDate),
        textField("VIN", "VIN0000000000004", &V::setVIN, &V::getVIN),
        textField("НОМЕР_ДВИГАТЕЛЯ", "ДВ-5", &V::setEngine, &V::getEngine),
        textField("НОМЕР_ШАССИ", "Ш-6", &V::setChassis, &V::getChassis),
        textField("МОДЕЛЬ_ДВИГАТЕЛЯ", "М-7", &V::setEngineModel, &V::getEngineModel),
        textField("НОМЕР_КУЗОВА", "К-8", &V::setBodyNumber, &V::getBodyNumber),
        textField("ЦВЕТ_КУЗОВА", "синий", &V::setColor, &V::getColor),
        textField("МЕСТО_НАХОЖДЕНИЯ_ТС", "г. Тула", &V::setLocation, &V::getLocation),
        intField("РАБОЧИЙ_ОБЪЕМ", "1499", 1499, &V::setEngineCapacity, &V::getEngineCapacity),
        realField("МОЩНОСТЬ_КВТ", "55.5", 55.5, &V::setEnginePower, &V::getEnginePower),
        realField("МОЩНОСТЬ_ЛС", "75.25", 75.25, &V::setEnginePowerA, &V::getEnginePowerA),
        intField("ПРОБЕГ_КМ", "1201", 1201, &V::setMileage, &V::getMileage),
        intField("ПРОБЕГ_МИЛЬ", "746", 746, &V::setMileageA, &V::getMileageA),
        textField("НОМЕР_АКТА_ОСМОТРА", "9/10", &V::setInspectionCertificate,
            &V::getInspectionCertificate),
        dateField("ДАТА_АКТА_ОСМОТРА", "11.12.2013", QDate(2013, 12, 11),
            &V::setInspectionCertificateDate, &V::getInspectionCertificateDate),
        textField("ПРИ_ОСМОТРЕ_ТС_ОБНАРУЖЕНО", "вмятина", &V::setInspectionResult,
            &V::getInspectionResult),
        textField("СОСТОЯНИЕ_ТС", "удовлетворительное", &V::setTechnicalState,
            &V::getTechnicalState),
        textField("ТЕКУЩЕЕ_ИСПОЛЬЗОВАНИЕ_ТС", "такси", &V::setCurrentUsage, &V::getCurrentUsage),
        textField("ОБРЕМЕНЕНИЯ_ТС", "залог", &V::setEncumbrance, &V::getEncumbrance),
        textField("ИНВЕНТАРНЫЙ_НОМЕР_ТС", "ОС-14", &V::setInventory, &V::getInventory),
        { "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС", "1500.15",
            [](V& v) {
                Money m;
                // A single-argument let of 150015 is expected to save as "1500.15", and readsBack
                // checks the SIMPLEDIGITAL text, not a raw number.
                m.let(150015L);
                v.setInventoryCost(m);
            },
            [](const V& v) {
                Money got;
                QString shown;
                return !v.getInventoryCost(got).isNull()
                    && got.toString(shown, Money::SIMPLEDIGITAL) == "1500.15";
            } },
        textField("ОСНОВАНИЕ_БАЛАНСОВОЙ_СТОИМОСТИ_ТС", "акт ОС-1", &V::setInventoryDoc,
            &V::getInventoryDoc),
        dateField("ДАТА_БАЛАНСОВОЙ_СТОИМОСТИ_ТС", "16.01.2017", QDate(2017, 1, 16),
            &V::setInventoryDocDate, &V::getInventoryDocDate),
        textField("ДРУГИЕ_ФАКТОРЫ_ТС", "тюнинг", &V::setOtherFacts, &V::getOtherFacts),
    };
    return cases;
}

} // namespace

class TestVehicle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesAllLinesInOrder_data();
    void savesAllLinesInOrder();
    void eachFieldKeepsItsOwnTag_data();
    void eachFieldKeepsItsOwnTag();
    void reportTags_data();
    void reportTags();
    void catalogNames_data();
    void catalogNames();
    void brandFollowsVehicleType();
    void unknownIdsStoreEmptyNames();
    void integers_data();
    void integers();
    void unreadableDate();
    void realsFollowTheLocale();

private:
    // Recreated in init and released in cleanup, so QtTest gives each test function and each data
    // row an empty store and no tag carries over.
    std::unique_ptr<EvaluationTagStorage> store;
};

void TestVehicle::initTestCase()
{
    // Set once for the whole run; the comma expected in power values, e.g. "106,7", comes from
    // this locale.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    CatalogFixture::fresh();
    // Ids the tests rely on: types 1 and 2, body types 50 and 51, brands 10 and 11 under type 1
    // and 12 under type 2, models 100 to 102 under brands 10 to 12.
    QVERIFY(CatalogFixture::execAll({
        "insert into vehicletype (id_vt,name,treadminh) values (1,'Легковой автомобиль',1.6)",
        "insert into vehicletype (id_vt,name,treadminh) values (2,'Грузовой автомобиль',1.0)",
        "insert into vehiclebodytype (id_vbt,id_vt,name) values (50,1,'Седан')",
        "insert into vehiclebodytype (id_vbt,id_vt,name) values (51,2,'Самосвал')",
        "insert into vehiclebrand (id_vb,id_vt,name) values (10,1,'Лада')",
        "insert into vehiclebrand (id_vb,id_vt,name) values (11,1,'Kia')",
        "insert into vehiclebrand (id_vb,id_vt,name) values (12,2,'КАМАЗ')",
        "insert into vehiclemodel (id_vm,id_vb,name) values (100,10,'Веста')",
        "insert into vehiclemodel (id_vm,id_vb,name) values (101,11,'Rio')",
        "insert into vehiclemodel (id_vm,id_vb,name) values (102,12,'65115')",
    }));
    // Body types are looked up under vehicle type 1, where catalogNames expects Седан to be id 50.
    VehicleBodyTypeCatalog::getInstance()->setVehicleType(1);
}

void TestVehicle::init()
{
    store = std::make_unique<EvaluationTagStorage>();
}

void TestVehicle::cleanup()
{
    store.reset();
}

void TestVehicle::savesAllLinesInOrder_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("golden");

    QTest::newRow("every field") << true << "vehicle.txt";
    QTest::newRow("nothing entered") << false << "vehicle_empty.txt";
}

void TestVehicle::savesAllLinesInOrder()
{
    QFETCH(bool, filled);
    QFETCH(QString, golden);

    VehicleOnTag vehicle(*store);
    // With nothing entered, the vehicle must still save every line of the empty reference list in
    // the same order.
    if (filled)
        fill(vehicle);
    QCOMPARE(savedLines(vehicle), goldenLines(golden));
}

void TestVehicle::eachFieldKeepsItsOwnTag_data()
{
    QTest::addColumn<int>("index");

    for (size_t i = 0; i < fieldCases().size(); ++i)
        QTest::newRow(fieldCases()[i].tag) << int(i);
}

// A setter that writes another field's tag, or a getter that reads one,
// shows as a changed line elsewhere or a value that does not read back.
void TestVehicle::eachFieldKeepsItsOwnTag()
{
    QFETCH(int, index);
    const FieldCase& field = fieldCases()[size_t(index)];

    VehicleOnTag vehicle(*store);
    field.set(vehicle);
    QVERIFY(field.readsBack(vehicle));

    // Starting from the empty list and changing only this field's line means that any other line a
    // setter touched makes the final compare fail.
    QStringList expected = goldenLines("vehicle_empty.txt");
    const QString tag = QString::fromUtf8(field.tag);
    // In the empty list the passport-duplicate flag saves as "Нет", not blank, so that is the line
    // to find for it.
    const int at = expected.indexOf(tag + "=" + (tag == "ПТС_ДУБЛИКАТ" ? "Нет" : ""));
    // Fails if the tag is missing from the empty reference list.
    QVERIFY(at >= 0);
    expected[at] = tag + "=" + QString::fromUtf8(field.line);
    QCOMPARE(savedLines(vehicle), expected);
}

void TestVehicle::reportTags_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<long>("flags");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("expected");

    // Every line of the reference tag list is a report tag with the same
    // value, but for reals, which follow the locale, and the escaped text.
    const QStringList lines = goldenLines("vehicle.txt");
    for (const QString& line : lines) {
        // section('=', 1) keeps everything after the first '=', so a value that itself holds '='
        // stays whole.
        const QString tag = line.section('=', 0, 0);
        QString value = line.section('=', 1);
        // Reference lines hold the two characters backslash and n where a value has a line break,
        // e.g. fill's two-line inspection result.
        value.replace("\\n", "\n");
        // Report tags for the two power values use the locale's comma, so 78.5 in the file becomes
        // "78,5".
        if (tag == "МОЩНОСТЬ_КВТ" || tag == "МОЩНОСТЬ_ЛС")
            value.replace('.', ',');
        QTest::newRow(qPrintable(tag)) << tag << long(NONE) << true << value;
    }
    // YEAR takes only the year of a date; it leaves text unchanged, SHORT does not shorten a
    // brand, and indexed, lower-case or unknown names are not answered.
    QTest::newRow("build date, YEAR") << "ДАТА_ВЫПУСКА_ТС" << long(YEAR) << true << "2019";
    QTest::newRow("inspection date, YEAR") << "ДАТА_АКТА_ОСМОТРА" << long(YEAR) << true << "2024";
    QTest::newRow("book value, ROUND1000") << "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС" << long(ROUND1000) << true << "745000";
    QTest::newRow("SHORT is not applied") << "МАРКА_ТС" << long(SHORT) << true << "Лада";
    QTest::newRow("YEAR on a text") << "VIN" << long(YEAR) << true << "XTAGFL110KY123456";
    QTest::newRow("indexed name") << "VIN_1" << long(NONE) << false << QString();
    QTest::newRow("lower case") << "марка_тс" << long(NONE) << false << QString();
    QTest::newRow("unknown") << "ТС" << long(NONE) << false << QString();
}

void TestVehicle::reportTags()
{
    QFETCH(QString, tag);
    QFETCH(long, flags);
    QFETCH(bool, answered);
    QFETCH(QString, expected);

    VehicleOnTag vehicle(*store);
    fill(vehicle);
    // The sentinel shows that getTag leaves value untouched when it answers false.
    QString value = QStringLiteral("untouched");
    QCOMPARE(vehicle.getTag(tag, value, flags), answered);
    QCOMPARE(value, answered ? expected : QStringLiteral("untouched"));
}

void TestVehicle::catalogNames_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("reported");

    QTest::newRow("type") << "ТИП_ТС" << "Легковой автомобиль" << 1 << "Легковой автомобиль";
    // Names of type and transmission that the catalog lacks report as empty, and a case difference
    // counts as a miss; body type, brand and model report the stored name even without an id.
    QTest::newRow("type not in the catalog") << "ТИП_ТС" << "Снегоход" << -1 << "";
    QTest::newRow("type in other letter case") << "ТИП_ТС" << "легковой автомобиль" << -1 << "";
    QTest::newRow("transmission") << "ТИП_КПП" << "Автоматическая" << 2 << "Автоматическая";
    QTest::newRow("transmission not in the catalog") << "ТИП_КПП" << "Ручная" << -1 << "";
    QTest::newRow("body type") << "ТИП_КУЗОВА" << "Седан" << 50 << "Седан";
    QTest::newRow("body type not in the catalog") << "ТИП_КУЗОВА" << "Кабриолет" << -1 << "Кабриолет";
    QTest::newRow("brand") << "МАРКА_ТС" << "Kia" << 11 << "Kia";
    QTest::newRow("brand not in the catalog") << "МАРКА_ТС" << "Москвич" << -1 << "Москвич";
    QTest::newRow("model") << "МОДЕЛЬ_ТС" << "Rio" << 101 << "Rio";
    QTest::newRow("model not in the catalog") << "МОДЕЛЬ_ТС" << "Ceed" << -1 << "Ceed";
}

// A name that the local catalog does not know gets no id, but survives a
// save: an evaluation made with another catalog must not lose it.
void TestVehicle::catalogNames()
{
    QFETCH(QString, tag);
    QFETCH(QString, name);
    QFETCH(int, id);
    QFETCH(QString, reported);

    // The type and brand tags set here are the context for the lookups; the rows expect Kia as 11
    // and Rio as 101 with them.
    QString type = "Легковой автомобиль";
    QString brand = "Kia";
    store->setTag("ТИП_ТС", type);
    store->setTag("МАРКА_ТС", brand);
    store->setTag(tag, name);
    VehicleOnTag vehicle(*store);

    // Starts at -2, which no row expects, so a tag that none of the branches handles fails the
    // compare.
    int gotId = -2;
    if (tag == "ТИП_ТС")
        gotId = vehicle.getType();
    else if (tag == "ТИП_КПП")
        gotId = vehicle.getTransmission();
    else if (tag == "ТИП_КУЗОВА")
        gotId = vehicle.getBodyType();
    else if (tag == "МАРКА_ТС")
        gotId = vehicle.getBrand();
    else if (tag == "МОДЕЛЬ_ТС")
        gotId = vehicle.getModel();
    QCOMPARE(gotId, id);

    QString value;
    QVERIFY(vehicle.getTag(tag, value, NONE));
    QCOMPARE(value, reported);
    // For type, the name overload of the getter must agree with the report tag.
    if (tag == "ТИП_ТС")
        QCOMPARE(vehicle.getType(value), reported);
    // The saved line keeps the raw stored name even when the id is -1.
    QCOMPARE(lineOf(savedLines(vehicle), tag), tag + "=" + name);
}

void TestVehicle::brandFollowsVehicleType()
{
    VehicleOnTag vehicle(*store);
    QString name = "КАМАЗ";
    // КАМАЗ belongs to type 2, so with no type set the brand has no id.
    vehicle.setBrand(name);
    QCOMPARE(vehicle.getBrand(), -1);

    // After setType(2) the same stored name resolves to 12, and the brand catalog now follows type
    // 2, so model 65115 resolves to 102.
    vehicle.setType(2);
    QCOMPARE(vehicle.getBrand(), 12);
    QCOMPARE(VehicleBrandCatalog::getInstance()->getVehicleType(), 2);
    name = "65115";
    vehicle.setModel(name);
    QCOMPARE(vehicle.getModel(), 102);

    QString absent;
    // empty is made while the store still holds type 2 and the brand, and is cleared afterwards;
    // -1 from every getter shows that they read the store on each call.
    VehicleOnTag empty(*store);
    store->clear();
    QCOMPARE(empty.getBrand(), -1);
    QCOMPARE(empty.getModel(), -1);
    QCOMPARE(empty.getType(), -1);
    QCOMPARE(empty.getTransmission(), -1);
    QCOMPARE(empty.getBodyType(), -1);
    QVERIFY(empty.getType(absent).isEmpty());
}

void TestVehicle::unknownIdsStoreEmptyNames()
{
    VehicleOnTag vehicle(*store);
    // setType writes the catalog name, and an id that is not in the catalog writes an empty
    // string.
    vehicle.setType(2);
    QCOMPARE(stored(*store, "ТИП_ТС"), QString("Грузовой автомобиль"));
    vehicle.setType(99);
    QCOMPARE(stored(*store, "ТИП_ТС"), QString(""));
    // Transmission names do not come from the inserted tables: id 5 has a name, and 0 writes
    // empty.
    vehicle.setTransmission(5);
    QCOMPARE(stored(*store, "ТИП_КПП"), QString("Робот. с двумя сцеплениями"));
    vehicle.setTransmission(0);
    QCOMPARE(stored(*store, "ТИП_КПП"), QString(""));
}

void TestVehicle::integers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    // Only whole decimal numbers read as ints; a fraction, empty text or words give -1.
    QTest::newRow("whole number") << "45210" << 45210;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("fraction") << "12.5" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("text") << "много" << -1;
}

void TestVehicle::integers()
{
    QFETCH(QString, text);
    QFETCH(int, value);

    store->setTag("ПРОБЕГ_КМ", text);
    VehicleOnTag vehicle(*store);
    QCOMPARE(vehicle.getMileage(), value);
    // -1 reports, saves and stores as empty text, so writing it back with setMileage or
    // setEngineCapacity reads back as -1 again.
    const QString shown = value == -1 ? QString("") : QString::number(value);
    QString report;
    QVERIFY(vehicle.getTag("ПРОБЕГ_КМ", report, NONE));
    QCOMPARE(report, shown);
    QCOMPARE(lineOf(savedLines(vehicle), "ПРОБЕГ_КМ"), "ПРОБЕГ_КМ=" + shown);

    vehicle.setMileage(value);
    QCOMPARE(stored(*store, "ПРОБЕГ_КМ"), shown);
    vehicle.setEngineCapacity(value);
    QCOMPARE(stored(*store, "РАБОЧИЙ_ОБЪЕМ"), shown);
    QCOMPARE(vehicle.getEngineCapacity(), value);
}

void TestVehicle::unreadableDate()
{
    // Not the day.month.year form, so the date reads as invalid.
    QString text = "2019-03-15";
    store->setTag("ДАТА_ВЫПУСКА_ТС", text);
    VehicleOnTag vehicle(*store);
    QDate date;
    QVERIFY(!vehicle.getBuildDate(date).isValid());
    QString report = "untouched";
    // getTag still answers true, with empty text even under YEAR, and the saved line is empty too:
    // unlike an unknown catalog name, an unreadable date is not kept.
    QVERIFY(vehicle.getTag("ДАТА_ВЫПУСКА_ТС", report, YEAR));
    QCOMPARE(report, QString(""));
    QCOMPARE(lineOf(savedLines(vehicle), "ДАТА_ВЫПУСКА_ТС"), QString("ДАТА_ВЫПУСКА_ТС="));
}

// The store keeps the user's locale form, the file the form with a point;
// both read back.
void TestVehicle::realsFollowTheLocale()
{
    VehicleOnTag vehicle(*store);
    Real kw(1078.25);
    vehicle.setEnginePower(kw);
    // The store holds QLocale's two-decimal text in the Russian default, so with a comma, while
    // the saved line uses a point and no grouping.
    QCOMPARE(stored(*store, "МОЩНОСТЬ_КВТ"), QLocale().toString(1078.25, 'f', 2));
    QString report;
    QVERIFY(vehicle.getTag("МОЩНОСТЬ_КВТ", report, NONE));
    QCOMPARE(report, QLocale().toString(1078.25, 'f', 2));
    QCOMPARE(lineOf(savedLines(vehicle), "МОЩНОСТЬ_КВТ"), QString("МОЩНОСТЬ_КВТ=1078.25"));

    // A point-form value, as saved in a file, also reads back, and its report uses the locale
    // comma.
    QString fileForm = "106.7";
    store->setTag("МОЩНОСТЬ_ЛС", fileForm);
    Real hp;
    QCOMPARE(vehicle.getEnginePowerA(hp).getVal(), 106.7);
    QVERIFY(vehicle.getTag("МОЩНОСТЬ_ЛС", report, NONE));
    QCOMPARE(report, QString("106,7"));

    // Unreadable text gives a null Real and an empty report; the other power tag keeps its value.
    QString unreadable = "мощный";
    store->setTag("МОЩНОСТЬ_ЛС", unreadable);
    QVERIFY(vehicle.getEnginePowerA(hp).isNull());
    QVERIFY(vehicle.getTag("МОЩНОСТЬ_ЛС", report, NONE));
    QCOMPARE(report, QString(""));
    QCOMPARE(vehicle.getEnginePower(kw).getVal(), 1078.25);
}

// Runs the tests without a GUI application; the .moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestVehicle)
#include "tst_vehicle.moc"
