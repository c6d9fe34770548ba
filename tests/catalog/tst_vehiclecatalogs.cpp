/*
 * Checks the vehicle lookup catalogs against a fresh database filled once in initTestCase. The
 * type catalog is checked with its tread minimum, and the transmission catalog with its fixed
 * list. The body type, brand and model catalogs list rows only for the type or brand set as their
 * filter. The catalogs are process-wide instances reached through getInstance, so the filter each
 * slot sets and the rows it inserts carry into the slots after it, and the slots depend on running
 * in the declared order. The helpers at the top let one data-driven test reach any of the three
 * filtered catalogs through a Kind value.
 */
#include "catalogfixture.h"
#include "base/real.h"
#include "catalog/vehiclebodytypecatalog.h"
#include "catalog/vehiclebrandcatalog.h"
#include "catalog/vehiclemodelcatalog.h"
#include "catalog/vehicletransmissioncatalog.h"
#include "catalog/vehicletypecatalog.h"

#include <QtTest>

namespace {

// Fills a fresh list through getNames and returns what getNames gives back, so each call reflects
// the catalog's contents at that moment.
SimpleCatalogItems namesOf(const SimpleCatalog* cat)
{
    SimpleCatalogItems out;
    return cat->getNames(out);
}

enum Kind { Bodies, Brands, Models };

// Models, and any value outside the enum, leave the switch and get the model catalog.
SimpleCatalog* catalogOf(Kind kind)
{
    switch (kind) {
    case Bodies:
        return VehicleBodyTypeCatalog::getInstance();
    case Brands:
        return VehicleBrandCatalog::getInstance();
    case Models:
        break;
    }
    return VehicleModelCatalog::getInstance();
}

// Body types and brands filter by vehicle type id, models by brand id. As the later tests show, a
// value different from the current one reloads the list, so no separate load call is needed.
void setFilter(Kind kind, int value)
{
    switch (kind) {
    case Bodies:
        VehicleBodyTypeCatalog::getInstance()->setVehicleType(value);
        break;
    case Brands:
        VehicleBrandCatalog::getInstance()->setVehicleType(value);
        break;
    case Models:
        VehicleModelCatalog::getInstance()->setVehicleBrand(value);
        break;
    }
}

} // namespace

// Registers Kind with the meta-type system so it can be a column in filters_data and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestVehicleCatalogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filteredCatalogsListNothingUntilFiltered();
    void types();
    void treadMinimum_data();
    void treadMinimum();
    void transmissionsAreBuiltIn();
    void filters_data();
    void filters();
    void sameFilterReloadsOnlyBodyTypes();
    void importReloadsUnderCurrentFilter();
    void missingTableGivesEmptyCatalog();
};

void TestVehicleCatalogs::initTestCase()
{
    CatalogFixture::fresh();
    // Ids run against the name order, so a list kept in name order shows.
    QVERIFY(CatalogFixture::execAll({
        "insert into vehicletype (id_vt,name,treadminh) values (1,'Легковой',1.6)",
        "insert into vehicletype (id_vt,name,treadminh) values (2,'Грузовой',1)",
        "insert into vehicletype (id_vt,name,treadminh) values (3,'Автобус',NULL)",
        "insert into vehicletype (id_vt,name,treadminh) values (4,'Мотоцикл','нет')",
        "insert into vehiclebodytype (id_vbt,id_vt,name) values (10,1,'Универсал')",
        "insert into vehiclebodytype (id_vbt,id_vt,name) values (11,1,'Седан')",
        "insert into vehiclebodytype (id_vbt,id_vt,name) values (12,2,'Фургон')",
        "insert into vehiclebrand (id_vb,id_vt,name) values (20,1,'Лада')",
        "insert into vehiclebrand (id_vb,id_vt,name) values (21,1,'Audi')",
        "insert into vehiclebrand (id_vb,id_vt,name) values (22,2,'КамАЗ')",
        "insert into vehiclemodel (id_vm,id_vb,name) values (30,20,'Веста')",
        "insert into vehiclemodel (id_vm,id_vb,name) values (31,20,'Гранта')",
        "insert into vehiclemodel (id_vm,id_vb,name) values (32,21,'A4')",
        "insert into transmission (id_trans,name) values (1,'Из загрузки')",
        "insert into transmission (id_trans,name) values (6,'Шестая')",
    }));
}

// Runs before any filter is set. Each filtered catalog starts at -1 and stays empty even after an
// explicit load, although matching rows exist.
void TestVehicleCatalogs::filteredCatalogsListNothingUntilFiltered()
{
    QCOMPARE(VehicleBodyTypeCatalog::getInstance()->getVehicleType(), -1);
    QCOMPARE(VehicleBrandCatalog::getInstance()->getVehicleType(), -1);
    QCOMPARE(VehicleModelCatalog::getInstance()->getVehicleBrand(), -1);
    for (Kind kind : {Bodies, Brands, Models}) {
        QVERIFY(namesOf(catalogOf(kind)).isEmpty());
        catalogOf(kind)->load();
        QVERIFY(namesOf(catalogOf(kind)).isEmpty());
    }
}

void TestVehicleCatalogs::types()
{
    // The catalog keeps id order, not name order.
    const SimpleCatalogItems expected{{1, "Легковой"}, {2, "Грузовой"}, {3, "Автобус"}, {4, "Мотоцикл"}};
    QCOMPARE(namesOf(VehicleTypeCatalog::getInstance()), expected);
}

void TestVehicleCatalogs::treadMinimum_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("height");

    QTest::newRow("fraction") << 1 << true << 1.6;
    QTest::newRow("whole number") << 2 << true << 1.0;
    QTest::newRow("null in the table") << 3 << false << 0.0;
    QTest::newRow("not a number") << 4 << false << 0.0;
    QTest::newRow("unknown type") << 9 << false << 0.0;
    QTest::newRow("no type") << -1 << false << 0.0;
}

void TestVehicleCatalogs::treadMinimum()
{
    QFETCH(int, type);
    QFETCH(bool, found);
    QFETCH(double, height);
    // Starts non-null so the test can see a failed lookup clear it. A found type returns true with
    // the height set; otherwise the call returns false and leaves the Real null. The text 'нет', a
    // NULL, the unknown id 9 and -1 all count as not found.
    Real h(7.5);
    QCOMPARE(VehicleTypeCatalog::getInstance()->getTreadMinHeight(type, h), found);
    QCOMPARE(h.isNull(), !found);
    if (found)
        QCOMPARE(h.getVal(), height);
}

void TestVehicleCatalogs::transmissionsAreBuiltIn()
{
    // The table holds 'Из загрузки' and 'Шестая', yet the catalog lists these five fixed names,
    // both at first and after on_catalog_imported.
    const SimpleCatalogItems expected{{1, "Ручная механическая"},
                                      {2, "Автоматическая"},
                                      {3, "Вариатор"},
                                      {4, "Робот. с одним сцеплением"},
                                      {5, "Робот. с двумя сцеплениями"}};
    VehicleTransmissionCatalog* cat = VehicleTransmissionCatalog::getInstance();
    QCOMPARE(namesOf(cat), expected);
    cat->on_catalog_imported();
    QCOMPARE(namesOf(cat), expected);
}

void TestVehicleCatalogs::filters_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("filter");
    QTest::addColumn<SimpleCatalogItems>("expected");

    QTest::newRow("bodies of cars") << Bodies << 1 << SimpleCatalogItems{{10, "Универсал"}, {11, "Седан"}};
    QTest::newRow("bodies of lorries") << Bodies << 2 << SimpleCatalogItems{{12, "Фургон"}};
    QTest::newRow("bodies of a type without any") << Bodies << 3 << SimpleCatalogItems();
    QTest::newRow("brands of cars") << Brands << 1 << SimpleCatalogItems{{20, "Лада"}, {21, "Audi"}};
    QTest::newRow("brands of lorries") << Brands << 2 << SimpleCatalogItems{{22, "КамАЗ"}};
    // Rows run in order against the same instances, and -1 here replaces the brand filter 2 set by
    // the previous row, emptying the list.
    QTest::newRow("brands after no filter") << Brands << -1 << SimpleCatalogItems();
    QTest::newRow("models of a brand") << Models << 20 << SimpleCatalogItems{{30, "Веста"}, {31, "Гранта"}};
    QTest::newRow("models of another brand") << Models << 21 << SimpleCatalogItems{{32, "A4"}};
    QTest::newRow("models of a brand without any") << Models << 22 << SimpleCatalogItems();
}

void TestVehicleCatalogs::filters()
{
    QFETCH(Kind, kind);
    QFETCH(int, filter);
    QFETCH(SimpleCatalogItems, expected);
    // Each row's value differs from the previous row's, so setting it loads the matching rows by
    // itself.
    setFilter(kind, filter);
    QCOMPARE(namesOf(catalogOf(kind)), expected);
}

void TestVehicleCatalogs::sameFilterReloadsOnlyBodyTypes()
{
    // The previous test left bodies at 3, brands at -1 and models at 22, so these values differ
    // and load the lists before the inserts below.
    setFilter(Bodies, 2);
    setFilter(Brands, 2);
    setFilter(Models, 21);
    QVERIFY(CatalogFixture::execAll({
        "insert into vehiclebodytype (id_vbt,id_vt,name) values (13,2,'Самосвал')",
        "insert into vehiclebrand (id_vb,id_vt,name) values (23,2,'МАЗ')",
        "insert into vehiclemodel (id_vm,id_vb,name) values (33,21,'A6')",
    }));

    // Repeating the same values: body types pick up the new row 13, while brands and models keep
    // their old lists until the explicit loads further down.
    setFilter(Bodies, 2);
    setFilter(Brands, 2);
    setFilter(Models, 21);
    QCOMPARE(namesOf(catalogOf(Bodies)), (SimpleCatalogItems{{12, "Фургон"}, {13, "Самосвал"}}));
    QCOMPARE(namesOf(catalogOf(Brands)), (SimpleCatalogItems{{22, "КамАЗ"}}));
    QCOMPARE(namesOf(catalogOf(Models)), (SimpleCatalogItems{{32, "A4"}}));

    catalogOf(Brands)->load();
    catalogOf(Models)->load();
    QCOMPARE(namesOf(catalogOf(Brands)), (SimpleCatalogItems{{22, "КамАЗ"}, {23, "МАЗ"}}));
    QCOMPARE(namesOf(catalogOf(Models)), (SimpleCatalogItems{{32, "A4"}, {33, "A6"}}));
}

void TestVehicleCatalogs::importReloadsUnderCurrentFilter()
{
    setFilter(Brands, 1);
    QVERIFY(CatalogFixture::execAll({
        "insert into vehiclebrand (id_vb,id_vt,name) values (24,1,'BMW')",
        "insert into vehicletype (id_vt,name,treadminh) values (5,'Прицеп',0.8)",
        "update vehicletype set treadminh=2 where id_vt=3",
    }));

    // Called by name, so on_catalog_imported has to be known to the meta-object system.
    QMetaObject::invokeMethod(catalogOf(Brands), "on_catalog_imported");
    QMetaObject::invokeMethod(VehicleTypeCatalog::getInstance(), "on_catalog_imported");

    // The reload keeps brand filter 1 and brings in BMW; the type catalog picks up the new type 5
    // and the changed tread minimum of type 3.
    QCOMPARE(VehicleBrandCatalog::getInstance()->getVehicleType(), 1);
    QCOMPARE(namesOf(catalogOf(Brands)), (SimpleCatalogItems{{20, "Лада"}, {21, "Audi"}, {24, "BMW"}}));
    QString name;
    QCOMPARE(VehicleTypeCatalog::getInstance()->getName(5, name), QStringLiteral("Прицеп"));
    Real h;
    QVERIFY(VehicleTypeCatalog::getInstance()->getTreadMinHeight(3, h));
    QCOMPARE(h.getVal(), 2.0);
}

void TestVehicleCatalogs::missingTableGivesEmptyCatalog()
{
    // Loads brand 20's models first, so the empty list after the rename comes from the failed load
    // and not from an unset filter.
    setFilter(Models, 20);
    QVERIFY(!namesOf(catalogOf(Models)).isEmpty());
    QVERIFY(CatalogFixture::execAll({
        "alter table vehiclemodel rename to vehiclemodel_away",
        "alter table vehicletype rename to vehicletype_away",
    }));
    // With the tables renamed the queries find nothing. Each load leaves its catalog empty, and
    // the tread lookup fails instead of using rows loaded earlier.
    catalogOf(Models)->load();
    VehicleTypeCatalog::getInstance()->load();
    QVERIFY(namesOf(catalogOf(Models)).isEmpty());
    QVERIFY(namesOf(VehicleTypeCatalog::getInstance()).isEmpty());
    Real h;
    QVERIFY(!VehicleTypeCatalog::getInstance()->getTreadMinHeight(1, h));
    // Puts both tables back under their own names for any later use of the fixture database.
    QVERIFY(CatalogFixture::execAll({
        "alter table vehiclemodel_away rename to vehiclemodel",
        "alter table vehicletype_away rename to vehicletype",
    }));
}

QTEST_GUILESS_MAIN(TestVehicleCatalogs)
#include "tst_vehiclecatalogs.moc"
