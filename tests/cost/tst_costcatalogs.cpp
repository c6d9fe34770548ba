/*
 * Checks the cost approach's catalogs: four fixed coefficient tables, the coefficient and tire
 * defaults that ExpendixConfig keeps in Config's external values, and the market-cost and Chilton
 * catalogs, including how each parses its XML import. initTestCase starts a fresh database,
 * attaches a recording appender for debug messages and loads the fixture vehicle catalog. The
 * catalogs and config are singletons shared by every test, so tests put the vehicle selection and
 * settings back when they finish. Import tests load the fixture document first and then the row's
 * document, and compare the stored rows as pipe-joined text with NULL for null columns.
 */
#include "catalog_k_dor.h"
#include "catalog_k_kl.h"
#include "catalog_k_oui.h"
#include "catalog_k_per.h"
#include "costtestsupport.h"
#include "expendixconfig.h"

#include "settings/config.h"

#include <recordingappender.h>

#include <TorvaLog/logger.h>

#include <QtTest>

#include <limits>

using namespace CostTest;
using CatalogFixture::select;

// Registering the pointer type lets a table be a data column, so one test body checks all four
// tables.
Q_DECLARE_METATYPE(SimpleValCatalog*)

class TestCostCatalogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void coefficientTables_data();
    void coefficientTables();
    void coefficientLookups_data();
    void coefficientLookups();
    void defaults_data();
    void defaults();
    void tireCountDefault();

    void identRoundTrip_data();
    void identRoundTrip();
    void marketCostLookups();
    void largeIdsSkipped();
    void marketCostImport_data();
    void marketCostImport();
    void chiltonLookups();
    void chiltonImport_data();
    void chiltonImport();

private:
    // Tests clear its records just before the step they check, so has() only sees messages from
    // that step.
    RecordingAppender log;
};

void TestCostCatalogs::initTestCase()
{
    // A fresh database has to exist before the vehicle catalog rows can be written into it.
    CatalogFixture::fresh();
    Logger::registerAppender(&log);
    QVERIFY(loadVehicleCatalog());
}

void TestCostCatalogs::coefficientTables_data()
{
    QTest::addColumn<SimpleValCatalog*>("table");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<double>>("values");

    // Each name carries its coefficient in parentheses, and the value columns repeat those
    // numbers.
    QTest::newRow("road category")
        << static_cast<SimpleValCatalog*>(&Catalog_K_dor::getInstance())
        << QStringList { "1 категория (0,95)", "2 категория (1,00)", "3 категория (1,05)",
               "4 категория (1,12)", "5 категория (1,20)" }
        << QList<double> { 0.95, 1.00, 1.05, 1.12, 1.20 };
    QTest::newRow("climate zone")
        << static_cast<SimpleValCatalog*>(&Catalog_K_kl::getInstance())
        << QStringList { "Жаркий сухой, очень жаркий сухой, умеренно холодный",
               "Очень холодный", "Умеренно теплый, умеренно теплый влажный, теплый влажный",
               "Умеренный", "Холодный" }
        << QList<double> { 1.06, 1.18, 0.94, 1.00, 1.11 };
    QTest::newRow("configuration")
        << static_cast<SimpleValCatalog*>(&Catalog_K_per::getInstance())
        << QStringList { "Автомобиль с двумя прицепами или автомобиль-самосвал при работе на "
                         "плечах ездки свыше 5 километров",
               "Автомобиль с одним прицепом", "Автомобиль-самосвал с двумя прицепами",
               "Автомобиль-самосвал с одним прицепом или при работе на коротких плечах ездки "
               "(до 5 километров)",
               "Базовый автомобиль", "Седельный тягач" }
        << QList<double> { 1.10, 1.05, 1.20, 1.15, 1.00, 1.02 };
    // The first two names begin with the Latin C (U+0043).
    QTest::newRow("conditions of use")
        << static_cast<SimpleValCatalog*>(&Catalog_K_oui::getInstance())
        << QStringList { QString::fromUtf8("C обычными условиями использования"),
               QString::fromUtf8("Cдаваемые в прокат"),
               "Используемые в автошколах для подготовки водителей" }
        << QList<double> { 1.00, 1.05, 1.10 };
}

// Every name must map to its coefficient and every coefficient back to its name, so within one
// table the values must be distinct. For example, "Очень холодный" gives 1.18, and
// searchName(1.18) gives that name back.
void TestCostCatalogs::coefficientTables()
{
    QFETCH(SimpleValCatalog*, table);
    QFETCH(QStringList, names);
    QFETCH(QList<double>, values);

    // The whole list is compared, so order counts as well as content.
    QCOMPARE(table->getNames(), names);
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(table->getValue(names.at(i)).toDouble(), values.at(i));
        QCOMPARE(table->searchName(values.at(i)), names.at(i));
    }
}

void TestCostCatalogs::coefficientLookups_data()
{
    QTest::addColumn<SimpleValCatalog*>("table");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");

    SimpleValCatalog* oui = &Catalog_K_oui::getInstance();
    // Lookup is by exact text: the Cyrillic С in the next row is a different character, so that
    // row finds no entry and gets an invalid QVariant.
    QTest::newRow("latin first letter") << oui << QString::fromUtf8("C обычными условиями использования")
                                        << QVariant(1.00);
    QTest::newRow("cyrillic first letter finds nothing")
        << oui << QString::fromUtf8("С обычными условиями использования") << QVariant();
    QTest::newRow("unknown name")
        << static_cast<SimpleValCatalog*>(&Catalog_K_dor::getInstance())
        << QStringLiteral("6 категория") << QVariant();
}

void TestCostCatalogs::coefficientLookups()
{
    QFETCH(SimpleValCatalog*, table);
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    QCOMPARE(table->getValue(name), value);
    // A value missing from the table, here 1.03 between 1.02 and 1.05, gives an empty name and not
    // the nearest one.
    QVERIFY(Catalog_K_per::getInstance().searchName(1.03).isEmpty());
}

// An invalid stored value or text that is not a number reads back as the default "1"; numeric text
// such as "1.1" is parsed.
void TestCostCatalogs::defaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none set") << "Kdor" << QVariant() << "1";
    QTest::newRow("set") << "Kkl" << QVariant(1.06) << "1.06";
    QTest::newRow("text that is no number") << "Kper" << QVariant("много") << "1";
    QTest::newRow("number as text") << "Koui" << QVariant("1.1") << "1.1";
}

void TestCostCatalogs::defaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);

    // The raw value goes into the settings directly, past ExpendixConfig's setters, to test how
    // the getters read whatever the settings hold.
    Config::getInstance().setExternalValue(key, stored);
    ExpendixConfig& config = ExpendixConfig::getInstance();
    Real value;
    QString text;
    // Each getter reads only its own key, so the row's key decides which getter is called.
    if (key == "Kdor")
        config.get_K_dor(value);
    else if (key == "Kkl")
        config.get_K_kl(value);
    else if (key == "Kper")
        config.get_K_per(value);
    else
        config.get_K_oui(value);
    QCOMPARE(value.toString(text, false), expected);

    // Clearing brings 1 back, and the settings hold an invalid value.
    config.set_K_dor(Real());
    config.set_K_kl(Real());
    config.set_K_per(Real());
    config.set_K_oui(Real());
    // The getters return the Real they fill, so the pointer-to-member call can be chained into
    // toString.
    for (auto get : { &ExpendixConfig::get_K_dor, &ExpendixConfig::get_K_kl,
             &ExpendixConfig::get_K_per, &ExpendixConfig::get_K_oui }) {
        Real cleared;
        QCOMPARE((config.*get)(cleared).toString(text, false), QStringLiteral("1"));
    }
    QVariant held;
    // After all four are cleared, the row's key holds an invalid value again.
    QVERIFY(!Config::getInstance().getExternalValue(key, held).isValid());

    // A set value is stored under its key as a plain number, 1.15 here. The final reset leaves
    // Kper unset for later rows.
    config.set_K_per(Real(1.15));
    QCOMPARE(Config::getInstance().getExternalValue("Kper", held), QVariant(1.15));
    config.set_K_per(Real());
}

// A tire count of -1 means none is set. A number is stored under "tires", text that is not a
// number reads back as -1, and setting -1 removes the stored value.
void TestCostCatalogs::tireCountDefault()
{
    ExpendixConfig& config = ExpendixConfig::getInstance();
    QCOMPARE(config.getTireCount(), -1);
    config.setTireCount(6);
    QCOMPARE(config.getTireCount(), 6);
    QVariant held;
    QCOMPARE(Config::getInstance().getExternalValue("tires", held), QVariant(6));
    Config::getInstance().setExternalValue("tires", QVariant("шесть"));
    QCOMPARE(config.getTireCount(), -1);
    config.setTireCount(-1);
    QCOMPARE(config.getTireCount(), -1);
    QVERIFY(!Config::getInstance().getExternalValue("tires", held).isValid());
}

// The expected idents fit sign(model)·(|model|·10 + 8000 + s), where the last digit s is 1 in the
// MANUAL row, 2 for NORMAL and 3 for OTHER. For example, NORMAL 57 gives 570 + 8000 + 2 = 8572,
// and NORMAL -250 gives -(2500 + 8000 + 2) = -10502.
void TestCostCatalogs::identRoundTrip_data()
{
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("ident");

    QTest::newRow("normal 57") << int(NORMAL) << 57 << 8572;
    QTest::newRow("other 3") << int(OTHER) << 3 << 8033;
    QTest::newRow("other -1") << int(OTHER) << -1 << -8013;
    QTest::newRow("manual 0") << int(MANUAL) << 0 << 8001;
    QTest::newRow("normal -250") << int(NORMAL) << -250 << -10502;
    QTest::newRow("other large") << int(OTHER) << 200000000 << 2000008003;
    // 214747564·10 + 8003 = 2147483643, which is just under the int limit 2147483647. One more,
    // 214747565, would give 2147483653, which does not fit.
    QTest::newRow("other, largest number") << int(OTHER) << 214747564 << 2147483643;
    QTest::newRow("other, smallest number") << int(OTHER) << -214747564 << -2147483643;
}

void TestCostCatalogs::identRoundTrip()
{
    QFETCH(int, src);
    QFETCH(int, model);
    QFETCH(int, ident);

    // The ident must decode back to the same source and model, including the sign and model 0.
    const vehiclemodel_t key { static_cast<ksource_t>(src), model };
    QCOMPARE(MarketCostVehicleCatalog::toIdent(key), ident);
    const vehiclemodel_t back = MarketCostVehicleCatalog::fromIdent(ident);
    QCOMPARE(int(back.src), src);
    QCOMPARE(back.model, model);
}

void TestCostCatalogs::marketCostLookups()
{
    QVERIFY(importMarketCost(CostApproachFixture::marketCostXml()));
    // Model 2 gets a NULL Kt beside Lt 0.004, for the null-value case below.
    QVERIFY(CatalogFixture::exec("insert into expendix_model values (2, NULL, 0.004)"));
    MarketCostVehicleCatalog& catalog = *MarketCostVehicleCatalog::getInstance();
    SimpleCatalogItems names;
    Real kt;
    Real lt;
    QString text;

    // The model's own pair: one entry, named by the model id.
    catalog.setVehicle(1, 1);
    // 8012 is NORMAL model 1 (10 + 8000 + 2), and its name is the model id as text.
    QCOMPARE(catalog.getNames(names), (SimpleCatalogItems { { 8012, "1" } }));
    QVERIFY(catalog.get_Kt({ NORMAL, 1 }, kt));
    QVERIFY(catalog.get_Lt({ NORMAL, 1 }, lt));
    QCOMPARE(kt.toString(text, false), QStringLiteral("0.1"));
    QCOMPARE(lt.toString(text, false), QStringLiteral("0.002"));

    // A NULL rate is an entry with a null value.
    catalog.setVehicle(1, 2);
    QVERIFY(catalog.get_Kt({ NORMAL, 2 }, kt));
    QVERIFY(kt.isNull());

    // No own row: the named entries of the type, in server id order.
    catalog.setVehicle(1, 7);
    QCOMPARE(catalog.getNames(names),
        (SimpleCatalogItems { { 8053, "Прочие легковые" }, { 8073, "Легковые такси" } }));
    // A failed lookup leaves the output alone, so the 42 must still be there afterwards.
    Real untouched(42.0);
    QVERIFY(!catalog.get_Kt({ NORMAL, 7 }, untouched));
    QCOMPARE(untouched.getVal(), 42.0);
    // Type-wide entries are looked up as OTHER with their server id. Here 7 is "Легковые такси"
    // (ident 8073).
    QVERIFY(catalog.get_Kt({ OTHER, 7 }, kt));
    QCOMPARE(kt.getVal(), 0.15);

    // Setting the same vehicle reloads nothing, a download's reload does.
    QVERIFY(CatalogFixture::exec("delete from expendix_other"));
    catalog.setVehicle(1, 7);
    QCOMPARE(catalog.getNames(names).size(), 2);
    catalog.on_catalog_imported();
    QCOMPARE(catalog.getNames(names).size(), 0);

    // A (-1, -1) vehicle clears the selection, so the shared singleton carries no vehicle into
    // later tests.
    catalog.setVehicle(-1, -1);
    QCOMPARE(catalog.getNames(names).size(), 0);
    QCOMPARE(catalog.getVehicleType(), -1);
}

// Numbers whose ident would not fit an int have no entry: a database filled
// before the import refused them still holds such rows.
void TestCostCatalogs::largeIdsSkipped()
{
    QVERIFY(importMarketCost(CostApproachFixture::marketCostXml()));
    // Inserting the rows directly gets past the import, which refuses ids beyond ±214747564, so
    // the catalog's own load has to skip them.
    QVERIFY(CatalogFixture::execAll({
        "insert into expendix_other values (214747564, 'Верхняя граница', 1, 0.3, 0.001)",
        "insert into expendix_other values (-214747564, 'Нижняя граница', 1, 0.4, 0.002)",
        "insert into expendix_other values (214747565, 'Сверх', 1, 0.5, 0.003)",
        "insert into expendix_other values (-214747565, 'Ниже', 1, 0.5, 0.003)",
        "insert into expendix_other values (2147483647, 'Предел int', 1, 0.5, 0.003)",
        "insert into expendix_other values (-2147483648, 'Предел int снизу', 1, 0.5, 0.003)",
        "insert into expendix_other values (3000000000, 'Вне int', 1, 0.5, 0.003)",
    }));
    MarketCostVehicleCatalog& catalog = *MarketCostVehicleCatalog::getInstance();
    // The reload below is what writes the range message, so records are cleared just before it.
    log.records.clear();
    catalog.on_catalog_imported();
    catalog.setVehicle(1, 7);
    SimpleCatalogItems names;
    // Of the seven inserted rows, only the two at ±214747564 get entries, and all entries are
    // listed by ascending ident.
    QCOMPARE(catalog.getNames(names),
        (SimpleCatalogItems { { -2147483643, "Нижняя граница" }, { 8053, "Прочие легковые" },
            { 8073, "Легковые такси" }, { 2147483643, "Верхняя граница" } }));
    QVERIFY(log.has(Logger::Debug, "beyond the ident's range"));
    Real kt;
    QVERIFY(catalog.get_Kt({ OTHER, -214747564 }, kt));
    QCOMPARE(kt.getVal(), 0.4);
    for (const int model : { 214747565, -214747565, std::numeric_limits<int>::max(),
             std::numeric_limits<int>::min() }) {
        // The int limits overflow the ident too, so toIdent gives 0 for them, and lookups by such
        // a model fail.
        QCOMPARE(MarketCostVehicleCatalog::toIdent({ OTHER, model }), 0);
        QVERIFY(!catalog.get_Kt({ OTHER, model }, kt));
    }
    catalog.setVehicle(-1, -1);
}

// Each row gives the rows expected in expendix_model and expendix_other after the import. Server
// model ids 100 and 200 are stored as local 1 and 2, and server types 10 and 20 as local 1 and 2.
void TestCostCatalogs::marketCostImport_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QString>("logged");

    // The element is matched as "Model", but "kt" does not match the Kt attribute, so Kt is NULL.
    QTest::newRow("element names in any case, attribute names exact")
        << QByteArray("<CostApproach><Model id=\"100\" kt=\"0.3\" Lt=\"0.001\"/></CostApproach>")
        << QStringList { "1|NULL|0.001" } << QStringList() << QString();
    // "nan", "1e999" (which overflows a double) and a missing attribute all store NULL, not a
    // number.
    QTest::newRow("malformed and missing numbers are NULL")
        << QByteArray("<costapproach><model id=\"100\" Kt=\"abc\"/>"
                      "<other id=\"3\" type=\"10\" Kt=\"nan\" Lt=\"1e999\">Прочие</other>"
                      "</costapproach>")
        << QStringList { "1|NULL|NULL" } << QStringList { "3|Прочие|1|NULL|NULL" } << QString();
    QTest::newRow("name kept with its blanks")
        << QByteArray("<costapproach><other id=\"3\" type=\"20\" Kt=\"1\" Lt=\"2\">\n Такси "
                      "</other></costapproach>")
        << QStringList() << QStringList { "3|\n Такси |2|1|2" } << QString();
    QTest::newRow("unknown server model skipped")
        << QByteArray("<costapproach><model id=\"999\" Kt=\"1\" Lt=\"1\"/>"
                      "<model id=\"200\" Kt=\"1\" Lt=\"1\"/></costapproach>")
        << QStringList { "2|1|1" } << QStringList() << "expendix_model undefined GID= 999";
    QTest::newRow("unknown server type skipped")
        << QByteArray("<costapproach><other id=\"3\" type=\"77\" Kt=\"1\" Lt=\"1\">A</other>"
                      "<other id=\"4\" type=\"10\" Kt=\"1\" Lt=\"1\">B</other></costapproach>")
        << QStringList() << QStringList { "4|B|1|1|1" } << "undefined vehicle type GID= 77";
    QTest::newRow("no usable id skipped")
        << QByteArray("<costapproach><other type=\"10\" Kt=\"1\" Lt=\"1\">A</other>"
                      "<other id=\"x\" type=\"10\">B</other><model Kt=\"1\"/>"
                      "<other id=\"4\" type=\"10\" Kt=\"1\" Lt=\"1\">C</other></costapproach>")
        << QStringList() << QStringList { "4|C|1|1|1" } << "no usable id";
    // The second id 4 and the element without a name are refused by the database, which leaves a
    // debug message naming the table.
    QTest::newRow("repeated id keeps the first, no name refused")
        << QByteArray("<costapproach><other id=\"4\" type=\"10\">A</other>"
                      "<other id=\"4\" type=\"10\">B</other><other id=\"5\" type=\"10\"/>"
                      "</costapproach>")
        << QStringList() << QStringList { "4|A|1|NULL|NULL" } << "expendix_other";
    // The catalog's ident holds numbers within ±214747564 only.
    QTest::newRow("ids beyond the ident skipped")
        << QByteArray("<costapproach>"
                      "<other id=\"214747565\" type=\"10\" Kt=\"1\" Lt=\"1\">A</other>"
                      "<other id=\"-214747565\" type=\"10\" Kt=\"1\" Lt=\"1\">B</other>"
                      "<other id=\"2147483647\" type=\"10\" Kt=\"1\" Lt=\"1\">C</other>"
                      "<other id=\"214747564\" type=\"10\" Kt=\"1\" Lt=\"1\">D</other>"
                      "<other id=\"-214747564\" type=\"10\" Kt=\"1\" Lt=\"1\">E</other>"
                      "</costapproach>")
        << QStringList() << QStringList { "-214747564|E|1|1|1", "214747564|D|1|1|1" }
        << "is beyond the catalog's ident";
    QTest::newRow("other elements logged")
        << QByteArray("<costapproach><note/><model id=\"100\" Kt=\"1\" Lt=\"1\"/></costapproach>")
        << QStringList { "1|1|1" } << QStringList() << "invalid tag: \"note\"";
}

// Each row expects only its own document's rows, so a second import replaces the fixture's rows
// and does not add to them.
void TestCostCatalogs::marketCostImport()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, models);
    QFETCH(QStringList, others);
    QFETCH(QString, logged);

    QVERIFY(importMarketCost(CostApproachFixture::marketCostXml()));
    log.records.clear();
    // The import still reports success when elements are skipped or refused.
    QVERIFY(importMarketCost(xml));
    QCOMPARE(select("select id_m, Kt, Lt from expendix_model order by id_m", "NULL"), models);
    QCOMPARE(select("select id_v, name, id_vt, Kt, Lt from expendix_other order by id_v", "NULL"),
        others);
    // An empty logged column means the row checks no message.
    if (!logged.isEmpty())
        QVERIFY2(log.has(Logger::Debug, logged), qPrintable(logged));
}

void TestCostCatalogs::chiltonLookups()
{
    QVERIFY(importChilton(CostApproachFixture::chiltonXml()));
    // Row 3 has NULL function limits and expectation, for the null-value case below. It is written
    // past the import, so load() must follow.
    QVERIFY(CatalogFixture::exec("insert into expendix_chilton values (3,'Прицеп','Масса','т',"
                                 "NULL,NULL,NULL)"));
    ChiltonCatalog& catalog = *ChiltonCatalog::getInstance();
    catalog.load();
    SimpleCatalogItems names;
    QCOMPARE(catalog.getNames(names),
        (SimpleCatalogItems { { 1, "Грузовой" }, { 2, "Автобус" }, { 3, "Прицеп" } }));
    QString text;
    Real value;
    QVERIFY(catalog.getFunction(2, text));
    QCOMPARE(text, QStringLiteral("Пассажировместимость"));
    QVERIFY(catalog.getUnit(1, text));
    QCOMPARE(text, QStringLiteral("т"));
    QVERIFY(catalog.getExpVal(1, value));
    QCOMPARE(value.getVal(), 0.7);
    QVERIFY(catalog.getMinVal(1, value));
    QCOMPARE(value.getVal(), 1.5);
    QVERIFY(catalog.getMaxVal(1, value));
    QCOMPARE(value.getVal(), 40.0);
    QVERIFY(catalog.getExpVal(3, value));
    QVERIFY(value.isNull());

    // Unlike the market-cost catalog, a failed Chilton lookup empties the text output, which held
    // "т" before this call. The value was already null from the row-3 lookup.
    QVERIFY(!catalog.getFunction(-1, text));
    QVERIFY(text.isEmpty());
    QVERIFY(!catalog.getExpVal(-1, value));
    QVERIFY(value.isNull());
}

void TestCostCatalogs::chiltonImport_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("logged");

    // "Exp" does not match the exp attribute, so that column stays NULL. The columns run id, name,
    // function, unit, min, max, exp.
    QTest::newRow("element name in any case, attribute names exact")
        << QByteArray("<x><Chilton id=\"4\" name=\"Тягач\" fname=\"Мощность\" unit=\"кВт\" "
                      "min=\"1\" max=\"2\" Exp=\"0.5\"/></x>")
        << QStringList { "4|Тягач|Мощность|кВт|1|2|NULL" } << QString();
    // An empty string, "inf" and the comma decimal "0,5" each store NULL.
    QTest::newRow("malformed numbers are NULL")
        << QByteArray("<x><chilton id=\"4\" name=\"Т\" fname=\"М\" unit=\"к\" min=\"\" "
                      "max=\"inf\" exp=\"0,5\"/></x>")
        << QStringList { "4|Т|М|к|NULL|NULL|NULL" } << QString();
    // The element without a name and the repeated id 5 are refused by the table, so only the first
    // id 5 remains.
    QTest::newRow("no name refused, repeated id keeps the first")
        << QByteArray("<x><chilton id=\"4\" fname=\"М\" unit=\"к\"/>"
                      "<chilton id=\"5\" name=\"A\" fname=\"М\" unit=\"к\"/>"
                      "<chilton id=\"5\" name=\"B\" fname=\"М\" unit=\"к\"/></x>")
        << QStringList { "5|A|М|к|NULL|NULL|NULL" } << "expendix_chilton";
    QTest::newRow("no usable id skipped")
        << QByteArray("<x><chilton name=\"A\" fname=\"М\" unit=\"к\"/>"
                      "<chilton id=\"6\" name=\"B\" fname=\"М\" unit=\"к\"/></x>")
        << QStringList { "6|B|М|к|NULL|NULL|NULL" } << "no usable id";
}

void TestCostCatalogs::chiltonImport()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, rows);
    QFETCH(QString, logged);

    // The fixture import comes first, so the comparison also shows that its rows were replaced.
    QVERIFY(importChilton(CostApproachFixture::chiltonXml()));
    log.records.clear();
    QVERIFY(importChilton(xml));
    QCOMPARE(select("select * from expendix_chilton order by id_ch", "NULL"), rows);
    if (!logged.isEmpty())
        QVERIFY2(log.has(Logger::Debug, logged), qPrintable(logged));
}

QTEST_GUILESS_MAIN(TestCostCatalogs)
#include "tst_costcatalogs.moc"
