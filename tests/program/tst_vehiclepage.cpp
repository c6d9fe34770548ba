/*
 * Drives the vehicle page of the main window through one PageWindow, typing, picking and clicking
 * as a user would. Each case then saves the evaluation, reads its tags back from the file and
 * reopens it to see what the fields show. initTestCase fills the catalog tables once with two
 * vehicle types and their body types, brands and models. Each case starts a new evaluation on the
 * same window. Data-driven cases set the default locale, so grouping and decimal separators are
 * checked both in Russian and in the C locale.
 */
#include "app/mainwindow.h"
#include "pagewindow.h"
#include "useractions.h"

#include "catalogfixture.h"
#include "popupanswerer.h"
#include "widgettesting.h"

#include "evaluation/evaluationstorage.h"
#include "evaluation/torvane.h"
#include "records/vehicle.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace UserActions;

namespace {

// Items of a combo box in list order, used to check which catalog rows it offers and in what
// order.
QStringList items(QComboBox* combo)
{
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    return names;
}

// A number as a Russian locale groups its digits: blanks become no-break
// spaces.
QString grouped(const char* text)
{
    // For example, grouped("1 600") gives 1, U+00A0, 600, the text expected for 1600 where the
    // digits are grouped.
    return QString::fromUtf8(text).replace(QLatin1Char(' '), QChar(0x00A0));
}

// Reads the text a field shows, whatever its widget type; buttons read as checked or unchecked,
// and any other widget gives an empty string.
QString shown(QWidget* field)
{
    if (QLineEdit* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    if (QComboBox* combo = qobject_cast<QComboBox*>(field))
        return combo->currentText();
    // Date edits are spin boxes, so they are read through QAbstractSpinBox::text.
    if (QAbstractSpinBox* date = qobject_cast<QAbstractSpinBox*>(field))
        return date->text();
    if (QAbstractButton* box = qobject_cast<QAbstractButton*>(field))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    if (QPlainTextEdit* text = qobject_cast<QPlainTextEdit*>(field))
        return text->toPlainText();
    return QString();
}

} // namespace

class TestVehiclePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void fieldToTag_data();
    void fieldToTag();
    void unknownCatalogNamesStay();
    void conversions_data();
    void conversions();
    void mirrors_data();
    void mirrors();
    void typeChangeCascade();
    void brandAndModelChoice();
    void loadAndCatalogReloadEmitNothing();
    void handTypedBrandShows();
    void vinWarningAndCopy_data();
    void vinWarningAndCopy();
    void inventoryGroupFollowsOwner();
    void fillLeavesNothingModified();

private:
    // Looks up a combo box on the page by its object name.
    QComboBox* combo(const char* name) { return page->find<QComboBox>(name); }
    // Built by the first init and reused by later cases; cleanup drops it only after a failure, so
    // the next init builds a new one.
    std::unique_ptr<PageWindow> page;
};

void TestVehiclePage::initTestCase()
{
    CatalogFixture::fresh();
    // Body types 10 and 11 and brands 20 and 21 belong to type 1, Легковой; body types 12 and 13
    // and brand 22 belong to type 2, Грузовой. Both types have a Седан, which typeChangeCascade
    // relies on.
    QVERIFY(CatalogFixture::execAll({
        "insert into vehicletype (id_vt,name) values (1,'Легковой'),(2,'Грузовой')",
        "insert into vehiclebodytype (id_vbt,id_vt,name) values (10,1,'Седан'),(11,1,'Универсал'),"
        "(12,2,'Фургон'),(13,2,'Седан')",
        "insert into vehiclebrand (id_vb,id_vt,name) values (20,1,'Лада'),(21,1,'Audi'),(22,2,'КамАЗ')",
        "insert into vehiclemodel (id_vm,id_vb,name) values (30,20,'Веста'),(31,20,'Гранта'),(32,21,'A4'),"
        "(33,22,'5490')",
    }));
}

void TestVehiclePage::init()
{
    // What a catalog import added in an earlier test.
    QVERIFY(CatalogFixture::execAll(
        { "delete from vehiclemodel where id_vm=34", "delete from vehiclebrand where id_vb=23" }));
    // conversions and mirrors change the default locale; each case starts again from the system
    // locale.
    QLocale::setDefault(QLocale::system());
    // One window for all cases, each on a new evaluation.
    if (page)
        page->startNew();
    else
        page.reset(new PageWindow);
    // Shows the vehicle page by its object name, then waits until the window is active so key and
    // mouse events reach it.
    page->show("pageVehicle");
    QVERIFY(WidgetTesting::showActive(page->window()));
    // As a window that was just built.
    QVERIFY(!page->isModified());
}

void TestVehiclePage::cleanup()
{
    // A case that failed may have left the window in any state.
    if (QTest::currentTestFailed())
        page.reset();
}

void TestVehiclePage::cleanupTestCase()
{
    page.reset();
}

void TestVehiclePage::fieldToTag_data()
{
    QTest::addColumn<QString>("field");
    // "enter" types and leaves, "pick" chooses from the list, "click" ticks
    QTest::addColumn<QString>("action");
    // input is what is typed or picked, tag the key in the saved file, stored the value expected
    // under it, and reshown the text the field shows after reopening.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reshown");

    // This row and the next make the same pick: picking a type stores it and clears the brand
    // chosen at the start of the case.
    QTest::newRow("type") << "vehicleType" << "pick" << "Грузовой" << "ТИП_ТС" << "Грузовой" << "Грузовой";
    QTest::newRow("type empties the brand") << "vehicleType" << "pick" << "Грузовой" << "МАРКА_ТС" << "" << "Грузовой";
    QTest::newRow("body type") << "vehicleBodyType" << "pick" << "Универсал" << "ТИП_КУЗОВА" << "Универсал"
                               << "Универсал";
    QTest::newRow("brand from the list") << "vehicleBrand" << "pick" << "Audi" << "МАРКА_ТС" << "Audi" << "Audi";
    QTest::newRow("brand empties the model") << "vehicleBrand" << "pick" << "Audi" << "МОДЕЛЬ_ТС" << "" << "Audi";
    QTest::newRow("brand by hand") << "vehicleBrand" << "enter" << "Москвич" << "МАРКА_ТС" << "Москвич"
                                   << "Москвич";
    QTest::newRow("model from the list") << "vehicleModel" << "pick" << "Гранта" << "МОДЕЛЬ_ТС" << "Гранта"
                                         << "Гранта";
    QTest::newRow("model by hand") << "vehicleModel" << "enter" << "Калина" << "МОДЕЛЬ_ТС" << "Калина" << "Калина";
    QTest::newRow("equipment") << "vehicleEquipment" << "enter" << "Люкс" << "КОМПЛЕКТАЦИЯ_ТС" << "Люкс" << "Люкс";
    QTest::newRow("transmission") << "vehicleTransmission" << "pick" << "Вариатор" << "ТИП_КПП" << "Вариатор"
                                  << "Вариатор";
    QTest::newRow("registration") << "vehicleRegistration" << "enter" << "77 УА 123456" << "СВИДЕТЕЛЬСТВО_О_РЕГИСТРАЦИИ"
                                  << "77 УА 123456" << "77 УА 123456";
    // Dates are accepted with or without dots and stored as dd.MM.yyyy; short parts such as
    // 1.12.2010 are padded to 01.12.2010.
    QTest::newRow("registration date") << "vehicleRegistrationDate" << "enter" << "05032015"
                                       << "ДАТА_СВИДЕТЕЛЬСТВА_О_РЕГИСТРАЦИИ" << "05.03.2015" << "05.03.2015";
    QTest::newRow("registration date, dots") << "vehicleRegistrationDate" << "enter" << "05.03.2015"
                                             << "ДАТА_СВИДЕТЕЛЬСТВА_О_РЕГИСТРАЦИИ" << "05.03.2015" << "05.03.2015";
    QTest::newRow("passport") << "vehiclePassport" << "enter" << "63 МР 654321" << "ПТС" << "63 МР 654321"
                              << "63 МР 654321";
    QTest::newRow("passport date") << "vehiclePassportDate" << "enter" << "01022014" << "ДАТА_ПТС" << "01.02.2014"
                                   << "01.02.2014";
    // Ticking the duplicate box stores Да, and the box shows as checked after reopening.
    QTest::newRow("passport dupe") << "vehiclePassportDupe" << "click" << "" << "ПТС_ДУБЛИКАТ" << "Да" << "checked";
    QTest::newRow("gov number") << "vehicleGovNumber" << "enter" << "А123ВС77" << "РЕГИСТРАЦИОННЫЙ_ЗНАК"
                                << "А123ВС77" << "А123ВС77";
    QTest::newRow("VIN") << "vehicleVIN" << "enter" << "XTA21070012345678" << "VIN" << "XTA21070012345678"
                         << "XTA21070012345678";
    QTest::newRow("build date") << "vehicleBuildDate" << "enter" << "01122010" << "ДАТА_ВЫПУСКА_ТС" << "01.12.2010"
                                << "01.12.2010";
    QTest::newRow("build date, short parts") << "vehicleBuildDate" << "enter" << "1.12.2010" << "ДАТА_ВЫПУСКА_ТС"
                                             << "01.12.2010" << "01.12.2010";
    QTest::newRow("engine") << "vehicleEngine" << "enter" << "21067-1234" << "НОМЕР_ДВИГАТЕЛЯ" << "21067-1234"
                            << "21067-1234";
    QTest::newRow("engine model") << "vehicleEngineModel" << "enter" << "ВАЗ-21067" << "МОДЕЛЬ_ДВИГАТЕЛЯ"
                                  << "ВАЗ-21067" << "ВАЗ-21067";
    QTest::newRow("chassis") << "vehicleChassis" << "enter" << "отсутствует" << "НОМЕР_ШАССИ" << "отсутствует"
                             << "отсутствует";
    QTest::newRow("body number") << "vehicleBody" << "enter" << "XTA2107001" << "НОМЕР_КУЗОВА" << "XTA2107001"
                                 << "XTA2107001";
    QTest::newRow("color") << "vehicleColor" << "enter" << "Белый" << "ЦВЕТ_КУЗОВА" << "Белый" << "Белый";
    // Numbers are stored plain and shown grouped: 1600 is saved as 1600 and shows as 1 600 with a
    // no-break space.
    QTest::newRow("engine capacity") << "vehicleEngineCapacity" << "enter" << "1600" << "РАБОЧИЙ_ОБЪЕМ" << "1600"
                                     << grouped("1 600");
    QTest::newRow("location") << "vehicleLocation" << "enter" << "г. Самара" << "МЕСТО_НАХОЖДЕНИЯ_ТС" << "г. Самара"
                              << "г. Самара";
    QTest::newRow("power kW") << "vehiclePower" << "enter" << "100" << "МОЩНОСТЬ_КВТ" << "100" << "100";
    // Typing kilowatts also fills the horsepower tag: 100 kW is stored as 135.96, that is 100 ×
    // 1.3596 to two decimals.
    QTest::newRow("power kW mirrored") << "vehiclePower" << "enter" << "100" << "МОЩНОСТЬ_ЛС" << "135.96" << "100";
    QTest::newRow("power hp") << "vehiclePowerA" << "enter" << "100" << "МОЩНОСТЬ_ЛС" << "100" << "100";
    QTest::newRow("mileage km") << "vehicleMileage" << "enter" << "100000" << "ПРОБЕГ_КМ" << "100000"
                                << grouped("100 000");
    // Kilometres also fill the miles tag: 100000 km is stored as 62137, that is 100000 × 0.621371
    // rounded to a whole number.
    QTest::newRow("mileage km mirrored") << "vehicleMileage" << "enter" << "100000" << "ПРОБЕГ_МИЛЬ" << "62137"
                                         << grouped("100 000");
    QTest::newRow("mileage miles") << "vehicleMileageA" << "enter" << "100" << "ПРОБЕГ_МИЛЬ" << "100" << "100";
    QTest::newRow("inspection certificate") << "inspectionCertificate" << "enter" << "12/2024"
                                            << "НОМЕР_АКТА_ОСМОТРА" << "12/2024" << "12/2024";
    QTest::newRow("inspection date") << "inspectionCertificateDate" << "enter" << "10012020" << "ДАТА_АКТА_ОСМОТРА"
                                     << "10.01.2020" << "10.01.2020";
    QTest::newRow("inspection date, dots") << "inspectionCertificateDate" << "enter" << "10.01.2020"
                                           << "ДАТА_АКТА_ОСМОТРА" << "10.01.2020" << "10.01.2020";
    QTest::newRow("inspection result") << "inspectionResult" << "enter" << "вмятина" << "ПРИ_ОСМОТРЕ_ТС_ОБНАРУЖЕНО"
                                       << "вмятина" << "вмятина";
    QTest::newRow("technical state") << "inspectionTechnicalState" << "enter" << "хорошее" << "СОСТОЯНИЕ_ТС"
                                     << "хорошее" << "хорошее";
    QTest::newRow("current usage") << "inspectionCurrentUsage" << "enter" << "такси"
                                   << "ТЕКУЩЕЕ_ИСПОЛЬЗОВАНИЕ_ТС" << "такси" << "такси";
    QTest::newRow("encumbrance") << "inspectionEncumbrance" << "enter" << "залог" << "ОБРЕМЕНЕНИЯ_ТС" << "залог"
                                 << "залог";
    QTest::newRow("inventory") << "vehicleInventory" << "enter" << "00042" << "ИНВЕНТАРНЫЙ_НОМЕР_ТС" << "00042"
                               << "00042";
    // A comma decimal is accepted. The cost is stored with a point and two decimals, 1234567.80,
    // and shown grouped with a comma.
    QTest::newRow("inventory cost") << "vehicleInventoryCost" << "enter" << "1234567,8" << "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС"
                                    << "1234567.80" << grouped("1 234 567,80");
    QTest::newRow("inventory document") << "vehicleInventoryDocument" << "enter" << "ОС-1"
                                        << "ОСНОВАНИЕ_БАЛАНСОВОЙ_СТОИМОСТИ_ТС" << "ОС-1" << "ОС-1";
    QTest::newRow("inventory document date") << "vehicleInventoryDocumentDate" << "enter" << "05062019"
                                             << "ДАТА_БАЛАНСОВОЙ_СТОИМОСТИ_ТС" << "05.06.2019" << "05.06.2019";
    QTest::newRow("inventory document date, dots") << "vehicleInventoryDocumentDate" << "enter" << "05.06.2019"
                                                   << "ДАТА_БАЛАНСОВОЙ_СТОИМОСТИ_ТС" << "05.06.2019" << "05.06.2019";
    QTest::newRow("other facts") << "vehicleOtherFacts" << "enter" << "Был в ДТП" << "ДРУГИЕ_ФАКТОРЫ_ТС"
                                 << "Был в ДТП" << "Был в ДТП";
}

void TestVehiclePage::fieldToTag()
{
    QFETCH(QString, field);
    QFETCH(QString, action);
    QFETCH(QString, input);
    QFETCH(QString, tag);
    QFETCH(QString, stored);
    QFETCH(QString, reshown);
    // Every row starts from a car of a listed brand.
    pick(combo("vehicleType"), QStringLiteral("Легковой"));
    pick(combo("vehicleBrand"), QStringLiteral("Лада"));
    // Object names are ASCII, so toLatin1 gives the name the lookup expects.
    QWidget* target = page->widget(field.toLatin1().constData());
    QVERIFY(target);
    if (action == QLatin1String("pick"))
        pick(target, input);
    else if (action == QLatin1String("click"))
        click(target);
    else
        enter(target, input);
    // Whatever the action, it must mark the page as modified by the user.
    QVERIFY(page->isModified());

    const QString file = page->save();
    // A tag absent from the file reads as (missing), so it cannot be mistaken for a tag saved
    // empty.
    QCOMPARE(PageWindow::tags(file).value(tag, QStringLiteral("(missing)")), stored);
    page->reopen(file);
    QCOMPARE(shown(target), reshown);
    // After reopening, the page is unmodified, like a freshly loaded file.
    QVERIFY(!page->isModified());
}

void TestVehiclePage::unknownCatalogNamesStay()
{
    // A file made with another catalog.
    EvaluationStorage& store = page->evaluation().getStorage();
    store.setTag(QStringLiteral("ТИП_ТС"), QStringLiteral("Вездеход"));
    store.setTag(QStringLiteral("ТИП_КУЗОВА"), QStringLiteral("Кабриолет"));
    store.setTag(QStringLiteral("ТИП_КПП"), QStringLiteral("Гидромеханика"));
    store.setTag(QStringLiteral("МАРКА_ТС"), QStringLiteral("ГАЗ"));
    // fill puts the stored names on the page; none of the type, body type and transmission names
    // exists in the catalog.
    page->fill();
    const QString original = page->save(QStringLiteral("other.kmd"));
    page->reopen(original);
    // A name outside the catalog selects no item, yet the brand combo still shows its name as
    // text.
    QCOMPARE(combo("vehicleType")->currentIndex(), -1);
    QCOMPARE(combo("vehicleBodyType")->currentIndex(), -1);
    QCOMPARE(combo("vehicleTransmission")->currentIndex(), -1);
    QCOMPARE(combo("vehicleBrand")->currentText(), QStringLiteral("ГАЗ"));

    // Saving again keeps the unknown names: a combo with no selection does not blank its tag.
    QMap<QString, QString> tags = PageWindow::tags(page->save(QStringLiteral("kept.kmd")));
    QCOMPARE(tags.value(QStringLiteral("ТИП_ТС")), QStringLiteral("Вездеход"));
    QCOMPARE(tags.value(QStringLiteral("ТИП_КУЗОВА")), QStringLiteral("Кабриолет"));
    QCOMPARE(tags.value(QStringLiteral("ТИП_КПП")), QStringLiteral("Гидромеханика"));

    // Picking a value replaces the name; a new type drops the old body type.
    pick(combo("vehicleTransmission"), QStringLiteral("Автоматическая"));
    pick(combo("vehicleType"), QStringLiteral("Грузовой"));
    tags = PageWindow::tags(page->save(QStringLiteral("picked.kmd")));
    QCOMPARE(tags.value(QStringLiteral("ТИП_ТС")), QStringLiteral("Грузовой"));
    QCOMPARE(tags.value(QStringLiteral("ТИП_КУЗОВА")), QString());
    QCOMPARE(tags.value(QStringLiteral("ТИП_КПП")), QStringLiteral("Автоматическая"));
}

void TestVehiclePage::conversions_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reshown");

    // Every row is made once under ru_RU and once under C. The stored value never depends on the
    // locale; only the shown text does, so 1500 shows as 1 500 in Russian and 1500 in C.
    for (const char* locale : { "ru_RU", "C" }) {
        const QByteArray l(locale);
        const bool ru = l == "ru_RU";
        QTest::newRow(l + " capacity empty") << locale << "vehicleEngineCapacity" << "" << "РАБОЧИЙ_ОБЪЕМ" << ""
                                             << "";
        QTest::newRow(l + " capacity zero") << locale << "vehicleEngineCapacity" << "0" << "РАБОЧИЙ_ОБЪЕМ" << "0"
                                            << "0";
        // Litres typed into the cubic centimetres: the fraction and the unit
        // are refused as typed, and what stays is what is saved.
        QTest::newRow(l + " capacity letters") << locale << "vehicleEngineCapacity" << "1,6 л" << "РАБОЧИЙ_ОБЪЕМ"
                                               << "1" << "1";
        QTest::newRow(l + " mileage empty") << locale << "vehicleMileage" << "" << "ПРОБЕГ_КМ" << "" << "";
        QTest::newRow(l + " miles zero") << locale << "vehicleMileageA" << "0" << "ПРОБЕГ_МИЛЬ" << "0" << "0";
        QTest::newRow(l + " money whole") << locale << "vehicleInventoryCost" << "1500" << "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС"
                                          << "1500" << (ru ? grouped("1 500") : "1500");
        QTest::newRow(l + " money comma") << locale << "vehicleInventoryCost" << "1500,5"
                                          << "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС" << "1500.50"
                                          << (ru ? grouped("1 500,50") : "1500.50");
        QTest::newRow(l + " money million") << locale << "vehicleInventoryCost" << "12345678.09"
                                            << "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС" << "12345678.09"
                                            << (ru ? grouped("12 345 678,09") : "12345678.09");
        // Typed groups are accepted and stripped: 1 050 000 is stored as 1050000.
        QTest::newRow(l + " money typed grouped") << locale << "vehicleInventoryCost" << "1 050 000"
                                                  << "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС" << "1050000"
                                                  << (ru ? grouped("1 050 000") : "1050000");
        QTest::newRow(l + " mileage typed grouped") << locale << "vehicleMileage" << "150 000" << "ПРОБЕГ_КМ"
                                                    << "150000" << (ru ? grouped("150 000") : "150000");
        QTest::newRow(l + " money letters") << locale << "vehicleInventoryCost" << "много"
                                            << "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС" << "" << "";
        QTest::newRow(l + " money groups") << locale << "vehicleInventoryCost" << "1 500 000,50"
                                           << "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС" << "1500000.50"
                                           << (ru ? grouped("1 500 000,50") : "1500000.50");
        // Trailing letters and a leading minus are refused as typed, so "1 500 руб." and -1500
        // both store 1500; a text of letters only, as in the row above, stores nothing.
        QTest::newRow(l + " money with the currency") << locale << "vehicleInventoryCost" << "1 500 руб."
                                                      << "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС" << "1500"
                                                      << (ru ? grouped("1 500") : "1500");
        QTest::newRow(l + " money negative") << locale << "vehicleInventoryCost" << "-1500"
                                             << "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС" << "1500"
                                             << (ru ? grouped("1 500") : "1500");
        // A point fraction is accepted in either locale; ru_RU shows it back with a comma.
        QTest::newRow(l + " power point") << locale << "vehiclePower" << "75.5" << "МОЩНОСТЬ_КВТ" << "75.5"
                                          << (ru ? "75,5" : "75.5");
        QTest::newRow(l + " power letters") << locale << "vehiclePower" << "сто" << "МОЩНОСТЬ_КВТ" << "" << "";
    }
    // A comma fraction is listed only for ru_RU, where the comma is the decimal separator.
    QTest::newRow("ru_RU power comma") << "ru_RU" << "vehiclePowerA" << "102,5" << "МОЩНОСТЬ_ЛС" << "102.5"
                                       << "102,5";
}

void TestVehiclePage::conversions()
{
    QFETCH(QString, locale);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, tag);
    // The locale is set before typing, because the expected text depends on which locale is the
    // default.
    QLocale::setDefault(QLocale(locale));
    QWidget* target = page->widget(field.toLatin1().constData());
    enter(target, typed);
    const QString file = page->save();
    // QTEST compares with the data column of that name, so stored and reshown are never fetched
    // here.
    QTEST(PageWindow::tags(file).value(tag, QStringLiteral("(missing)")), "stored");
    page->reopen(file);
    QTEST(shown(target), "reshown");
}

void TestVehiclePage::mirrors_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mirrored");

    for (const char* locale : { "ru_RU", "C" }) {
        const QByteArray l(locale);
        const bool ru = l == "ru_RU";
        // The other field follows each typed change: 100 kW gives 135.96 hp, 150 kW 203.94 and
        // 75.5 kW 102.65, while 100 hp gives 73.55 kW. The factor is 1.3596, rounded to two
        // decimals with trailing zeros dropped.
        QTest::newRow(l + " 100 kW") << locale << "vehiclePower" << "vehiclePowerA" << "" << "100"
                                     << (ru ? "135,96" : "135.96");
        QTest::newRow(l + " 150 kW") << locale << "vehiclePower" << "vehiclePowerA" << "" << "150"
                                     << (ru ? "203,94" : "203.94");
        QTest::newRow(l + " 100 hp") << locale << "vehiclePowerA" << "vehiclePower" << "" << "100"
                                     << (ru ? "73,55" : "73.55");
        QTest::newRow(l + " 75.5 kW") << locale << "vehiclePower" << "vehiclePowerA" << "" << "75.5"
                                      << (ru ? "102,65" : "102.65");
        // before is typed first. The refused x leaves 5 kW, so hp shows 6.8, which is 6.798
        // rounded.
        QTest::newRow(l + " letter refused") << locale << "vehiclePower" << "vehiclePowerA" << "5" << "x"
                                             << (ru ? "6,8" : "6.8");
        // Distances mirror as whole numbers: 100000 km gives 62137 mi, 100 mi gives 161 km, and 1
        // mi gives 2 km because 1.609 rounds up. A refused 5x leaves 5 km, shown as 3 mi.
        QTest::newRow(l + " 100000 km") << locale << "vehicleMileage" << "vehicleMileageA" << "" << "100000"
                                        << (ru ? grouped("62 137") : "62137");
        QTest::newRow(l + " 100 mi") << locale << "vehicleMileageA" << "vehicleMileage" << "" << "100" << "161";
        QTest::newRow(l + " 1 mi") << locale << "vehicleMileageA" << "vehicleMileage" << "" << "1" << "2";
        QTest::newRow(l + " km letters refused") << locale << "vehicleMileage" << "vehicleMileageA" << "5" << "5x"
                                                 << "3";
    }
    // 12.5 kW is 16.995 hp, which rounds to 17.00 and shows as 17.
    QTest::newRow("ru_RU kW comma") << "ru_RU" << "vehiclePower" << "vehiclePowerA" << "" << "12,5" << "17";
    // Emptying kW keeps the last hp value, the 1.36 from 1 kW, while emptying km also empties
    // miles.
    QTest::newRow("emptied kW keeps hp") << "C" << "vehiclePower" << "vehiclePowerA" << "1" << "" << "1.36";
    QTest::newRow("emptied km empties miles") << "C" << "vehicleMileage" << "vehicleMileageA" << "5" << "" << "";
}

void TestVehiclePage::mirrors()
{
    QFETCH(QString, locale);
    QFETCH(QString, field);
    QFETCH(QString, other);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QLocale::setDefault(QLocale(locale));
    QLineEdit* source = page->find<QLineEdit>(field.toLatin1().constData());
    QLineEdit* target = page->find<QLineEdit>(other.toLatin1().constData());
    // type does not leave the field, unlike enter, so the mirror is checked while focus is still
    // in the source.
    type(source, before);
    type(source, typed);
    QTEST(target->text(), "mirrored");
    // Written by the program: the mirror is not a user edit.
    QVERIFY(!target->isModified());
    // Leaving the source must not change the mirrored value.
    QTest::keyClick(source, Qt::Key_Tab);
    QTEST(target->text(), "mirrored");
}

void TestVehiclePage::typeChangeCascade()
{
    pick(combo("vehicleType"), QStringLiteral("Легковой"));
    // Only the body types of type 1 are offered.
    QCOMPARE(items(combo("vehicleBodyType")), (QStringList { "Седан", "Универсал" }));
    pick(combo("vehicleBodyType"), QStringLiteral("Седан"));
    pick(combo("vehicleBrand"), QStringLiteral("Лада"));
    pick(combo("vehicleModel"), QStringLiteral("Веста"));

    // The spy connects to vehicleType_changed on the window by its string signature.
    QSignalSpy changed(&page->window(), SIGNAL(vehicleType_changed(int)));
    pick(combo("vehicleType"), QStringLiteral("Грузовой"));
    // The signal may come more than once, but each emission carries 2, the id of Грузовой.
    QVERIFY(changed.count() >= 1);
    for (const QList<QVariant>& emission : qAsConst(changed))
        QCOMPARE(emission.at(0).toInt(), 2);
    // Only brand 22 belongs to type 2, and neither a brand nor a model is chosen.
    QCOMPARE(items(combo("vehicleBrand")), QStringList { "КамАЗ" });
    QCOMPARE(combo("vehicleBrand")->currentText(), QString());
    QCOMPARE(combo("vehicleModel")->count(), 0);
    QCOMPARE(combo("vehicleModel")->currentText(), QString());
    // A body type of the same name stays chosen.
    QCOMPARE(items(combo("vehicleBodyType")), (QStringList { "Фургон", "Седан" }));
    QCOMPARE(combo("vehicleBodyType")->currentText(), QStringLiteral("Седан"));
    // The cleared names reach the stored vehicle as well as the combos.
    Vehicle& v = page->evaluation().getVehicle();
    QString text;
    QCOMPARE(v.getType(text), QStringLiteral("Грузовой"));
    QCOMPARE(v.getBrand(text), QString());
    QCOMPARE(v.getModel(text), QString());
}

void TestVehiclePage::brandAndModelChoice()
{
    pick(combo("vehicleType"), QStringLiteral("Легковой"));
    QSignalSpy changed(&page->window(), SIGNAL(vehicleType_changed(int)));
    // Picking a brand fills the model list with that brand's models but chooses none.
    pick(combo("vehicleBrand"), QStringLiteral("Audi"));
    QCOMPARE(items(combo("vehicleModel")), QStringList { "A4" });
    QCOMPARE(combo("vehicleModel")->currentText(), QString());
    QString text;
    QCOMPARE(page->evaluation().getVehicle().getBrand(text), QStringLiteral("Audi"));

    changed.clear();
    // Picking a model emits vehicleType_changed exactly once, carrying the current type id 1.
    pick(combo("vehicleModel"), QStringLiteral("A4"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QCOMPARE(page->evaluation().getVehicle().getModel(text), QStringLiteral("A4"));
}

void TestVehiclePage::loadAndCatalogReloadEmitNothing()
{
    pick(combo("vehicleType"), QStringLiteral("Легковой"));
    pick(combo("vehicleBrand"), QStringLiteral("Лада"));
    pick(combo("vehicleModel"), QStringLiteral("Гранта"));
    // From here on, reopening a file and reloading the catalogs must leave vehicleType_changed
    // silent.
    const QString file = page->save();
    page->fill();

    QSignalSpy changed(&page->window(), SIGNAL(vehicleType_changed(int)));
    page->reopen(file);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(combo("vehicleModel")->currentText(), QStringLiteral("Гранта"));
    QCOMPARE(items(combo("vehicleModel")), (QStringList { "Веста", "Гранта" }));

    // A catalog import added a model and a brand; the page keeps its choice.
    QVERIFY(CatalogFixture::execAll({ "insert into vehiclemodel (id_vm,id_vb,name) values (34,20,'Нива')",
        "insert into vehiclebrand (id_vb,id_vt,name) values (23,1,'BMW')" }));
    // Both import slots are called by name; the model list gains Нива and the brand list BMW,
    // while each combo keeps its choice.
    page->invoke("on_someCatalogs_imported");
    page->invoke("on_vehicleCatalog_imported");
    QCOMPARE(changed.count(), 0);
    // In the order of their ids.
    QCOMPARE(items(combo("vehicleModel")), (QStringList { "Веста", "Гранта", "Нива" }));
    QCOMPARE(items(combo("vehicleBrand")), (QStringList { "Лада", "Audi", "BMW" }));
    QCOMPARE(combo("vehicleType")->currentText(), QStringLiteral("Легковой"));
    QCOMPARE(combo("vehicleBrand")->currentText(), QStringLiteral("Лада"));
    QCOMPARE(combo("vehicleModel")->currentText(), QStringLiteral("Гранта"));
}

void TestVehiclePage::handTypedBrandShows()
{
    EvaluationStorage& store = page->evaluation().getStorage();
    store.setTag(QStringLiteral("ТИП_ТС"), QStringLiteral("Легковой"));
    store.setTag(QStringLiteral("МАРКА_ТС"), QStringLiteral("Москвич"));
    store.setTag(QStringLiteral("МОДЕЛЬ_ТС"), QStringLiteral("412"));
    page->fill();
    // Москвич is not a catalog brand, so no item is chosen and the text is shown as typed. With no
    // matched brand, the model combo lists nothing yet still shows 412.
    QCOMPARE(combo("vehicleBrand")->currentIndex(), -1);
    QCOMPARE(combo("vehicleBrand")->currentText(), QStringLiteral("Москвич"));
    QCOMPARE(combo("vehicleModel")->count(), 0);
    QCOMPARE(combo("vehicleModel")->currentText(), QStringLiteral("412"));
    QCOMPARE(items(combo("vehicleBrand")), (QStringList { "Лада", "Audi" }));
}

void TestVehiclePage::vinWarningAndCopy_data()
{
    QTest::addColumn<QString>("vin");
    QTest::addColumn<int>("warnings");
    // Only a VIN of exactly 17 characters passes silently; 16, 18 and an empty one each raise one
    // warning.
    QTest::newRow("17") << "XTA21070012345678" << 0;
    QTest::newRow("16") << "XTA2107001234567" << 1;
    QTest::newRow("18") << "XTA210700123456789" << 1;
    QTest::newRow("empty") << "" << 1;
}

void TestVehiclePage::vinWarningAndCopy()
{
    QFETCH(QString, vin);
    QFETCH(int, warnings);
    PopupAnswerer boxes("QMessageBox");
    QLineEdit* field = page->find<QLineEdit>("vehicleVIN");
    enter(field, vin);
    QCOMPARE(boxes.count(), warnings);
    if (warnings) {
        QCOMPARE(boxes.texts.first(), QStringLiteral("The length of VIN-code is not 17 as usial. Are you ready ?"));
        QCOMPARE(boxes.titles.first(), QStringLiteral("Warning"));
    }
    // The text stays as entered, and Return warns again.
    QCOMPARE(field->text(), vin);
    field->setFocus();
    // Return in the field runs the check again, so the number of warnings doubles.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(boxes.count(), warnings * 2);

    QLineEdit* body = page->find<QLineEdit>("vehicleBody");
    enter(body, QStringLiteral("старый"));
    // The VIN button copies the VIN over the body number, replacing what it held even when the VIN
    // is empty.
    click(page->widget("vinButton"));
    QCOMPARE(body->text(), vin);
}

void TestVehiclePage::inventoryGroupFollowsOwner()
{
    QGroupBox* group = page->find<QGroupBox>("inventoryGroup");
    EvaluationStorage& store = page->evaluation().getStorage();
    // When the owner is not the customer and is a natural person, fillVehicle hides the inventory
    // group.
    store.setTag(QStringLiteral("СОБСТВЕННИК_ЯВЛЯЕТСЯ_ЗАКАЗЧИКОМ"), QStringLiteral("Нет"));
    store.setTag(QStringLiteral("ПРАВОВАЯ_ФОРМА_СОБСТВЕННИКА"), QStringLiteral("Физическое лицо"));
    store.setTag(QStringLiteral("ИНВЕНТАРНЫЙ_НОМЕР_ТС"), QStringLiteral("77"));
    page->invoke("fillVehicle");
    QVERIFY(group->isHidden());
    QCOMPARE(page->find<QLineEdit>("vehicleInventory")->text(), QStringLiteral("77"));
    // readVehicle still reads the field back while its group is hidden.
    page->find<QLineEdit>("vehicleInventory")->setText(QStringLiteral("78"));
    page->invoke("readVehicle");
    QString text;
    QCOMPARE(page->evaluation().getVehicle().getInventory(text), QStringLiteral("78"));

    // For a legal entity the group is shown again.
    store.setTag(QStringLiteral("ПРАВОВАЯ_ФОРМА_СОБСТВЕННИКА"), QStringLiteral("Юридическое лицо"));
    page->invoke("fillVehicle");
    QVERIFY(!group->isHidden());
}

void TestVehiclePage::fillLeavesNothingModified()
{
    pick(combo("vehicleType"), QStringLiteral("Легковой"));
    enter(page->widget("vehicleOtherFacts"), QStringLiteral("x"));
    bool modified = false;
    // invokeMethod with Qt::DirectConnection runs isModifiedVehicle at once on the window and
    // writes its bool into modified.
    QMetaObject::invokeMethod(&page->window(), "isModifiedVehicle", Qt::DirectConnection, Q_RETURN_ARG(bool, modified));
    QVERIFY(modified);
    // fill resets the vehicle fields' modified state, even after a typed edit.
    page->fill();
    QMetaObject::invokeMethod(&page->window(), "isModifiedVehicle", Qt::DirectConnection, Q_RETURN_ARG(bool, modified));
    QVERIFY(!modified);
}

QTEST_MAIN(TestVehiclePage)
#include "tst_vehiclepage.moc"
