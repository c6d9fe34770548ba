/*
 * Tests ExpendixWidget, the cost approach's page, by driving it through ExpendixPage the way a
 * user does: typing key by key, choosing list entries, clicking method and option buttons, and
 * switching tool-box pages. Each test builds a fresh page over its own CostTest::Evaluation,
 * usually runs fillExample and fillInputFields, then checks the shown figures, the modified flag
 * and the tags in the store. Tags reach the store either when a field is finished or when
 * readInputFields runs. Several tests save to a file in the temporary dir and load it into a new
 * Evaluation to see what persists. initTestCase imports the vehicle catalog and both cost catalogs
 * once; tests that import other catalog contents import the fixture's again at the end.
 */
#include "expendixpage.h"

#include "chiltoncatalogsource.h"
#include "marketcostvehiclecatalogsource.h"

#include "fields/checkboxwidget.h"
#include "fields/dateeditwidget.h"
#include "fields/radiobuttonwidget.h"
#include "widgettesting.h"

#include <QAbstractButton>
#include <QCompleter>
#include <QGroupBox>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace CostTest;

namespace {

// The fixture's catalog with named entries of negative numbers, -1 among them.
QByteArray marketCostWithNegativeRows()
{
    QByteArray xml = CostApproachFixture::marketCostXml();
    // Both entries go in just before the closing tag so they join the catalog's other entries;
    // their Kt of 0.2 and 0.25 are what otherModelList expects to see shown as 0,2 and 0,25.
    xml.replace("</costapproach>",
        "  <other id=\"-3\" type=\"10\" Kt=\"0.2\" Lt=\"0.004\">Легковые прежних лет</other>\n"
        "  <other id=\"-1\" type=\"10\" Kt=\"0.25\" Lt=\"0.005\">Легковые без модели</other>\n"
        "</costapproach>");
    return xml;
}

// A number as a Russian locale groups its digits: blanks become no-break
// spaces.
QString grouped(const char* text)
{
    // For example, grouped("1 000 000") gives the digits separated by U+00A0, matching what the
    // Russian locale prints.
    return QString::fromUtf8(text).replace(QLatin1Char(' '), QChar(0x00A0));
}

// Like stored in the settings test: it calls a MarketCost getter on the page's evaluation through
// a member pointer and returns the Real as a double.
double coefficient(ExpendixPage& page, Real& (MarketCost::*get)(Real&) const)
{
    Real value;
    return (page.e.cost.getMarketCost().*get)(value).getVal();
}

} // namespace

class TestExpendixWidget : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void freshWidget();
    void fillShowsRecord();
    void editsReachSavedFile_data();
    void editsReachSavedFile();
    void fullCostMethods_data();
    void fullCostMethods();
    void numbersSettledWhenLeft_data();
    void numbersSettledWhenLeft();
    void indexTypedOrPasted_data();
    void indexTypedOrPasted();
    void priceListLock();
    void obsolescenceFigures_data();
    void obsolescenceFigures();
    void startDateChoices_data();
    void startDateChoices();
    void datesTypedWithDots_data();
    void datesTypedWithDots();
    void mileageChoice();
    void treadMinFallsBackOnTypeChange();
    void otherModelList_data();
    void otherModelList();
    void resultMarks();
    void pageSwitchReads();
    void catalogRefillKeepsCoefficients_data();
    void catalogRefillKeepsCoefficients();
    void unknownCoefficient();
    void staleFieldsNotCarriedOver_data();
    void staleFieldsNotCarriedOver();
    void tireHistoryShared();
    void catalogReloadKeepsTheMarks();

private:
    // Holds the .kmd files the tests save; each test writes its own file name and overwrites it on
    // every row.
    QTemporaryDir dir;
};

void TestExpendixWidget::initTestCase()
{
    // The catalogs must be in place before any page is built: freshWidget already expects two
    // entries in chiltonVehicleType.
    CatalogFixture::fresh();
    QVERIFY(loadVehicleCatalog());
    QVERIFY(importMarketCost(CostApproachFixture::marketCostXml()));
    QVERIFY(importChilton(CostApproachFixture::chiltonXml()));
    QVERIFY(dir.isValid());
}

void TestExpendixWidget::freshWidget()
{
    ExpendixPage page;
    // A fresh page opens on pageFullCost with all four method groups hidden, because no method is
    // chosen yet.
    QCOMPARE(page.find<QToolBox>("toolBox")->currentWidget()->objectName(),
        QStringLiteral("pageFullCost"));
    for (const char* group : { "methodPrice", "methodIndex", "methodSale", "methodChilton" })
        QVERIFY(page.find<QGroupBox>(group)->isHidden());
    QCOMPARE(page.list("chiltonVehicleType")->count(), 2);
    // The market-cost lists start on the same default entries as the settings page.
    QCOMPARE(page.list("marketCost_K_dor")->currentText(), QStringLiteral("2 категория (1,00)"));
    QCOMPARE(page.list("marketCost_K_oui")->currentText(),
        QStringLiteral("C обычными условиями использования"));
    QVERIFY(page.find<QLabel>("label_K_per")->toolTip().contains(QStringLiteral("Седельный тягач")));
    // Building the widget stores nothing.
    QCOMPARE(page.tag("ЗП_К_ДОР"), QString());
}

// The worked example: market cost 1000000 × e^(−0.7) rounded, the tire and
// battery corrections negative, no obsolescence.
void TestExpendixWidget::fillShowsRecord()
{
    ExpendixPage page;
    // fillExample changes only the store; the page shows nothing until fillInputFields reads it.
    page.e.fillExample();
    page.widget->fillInputFields();

    // Filling from the store does not count as a change by the user.
    QVERIFY(!page.widget->isModifiedInputFields());
    QVERIFY(page.find<QAbstractButton>("approachByPrice")->isChecked());
    QVERIFY(!page.find<QGroupBox>("methodPrice")->isHidden());
    QVERIFY(page.find<QGroupBox>("methodSale")->isHidden());
    // Amounts in the user's locale, grouped like every other number.
    QCOMPARE(page.text("priceCost"), grouped("1 000 000"));
    QCOMPARE(page.text("fullCost"), grouped("1 000 000"));
    QCOMPARE(page.text("marketCostSource"), QStringLiteral("Справочник моделей"));
    QCOMPARE(page.text("marketCostAge"), QStringLiteral("5"));
    // Five years of 365.25 days less one: 0.1 × 4.9993 + 0.002 × 100.
    QCOMPARE(page.text("marketCostOmega"), QStringLiteral("0,6999"));
    QCOMPARE(page.text("marketCostExp"), QStringLiteral("2,72"));
    QCOMPARE(page.text("marketCost"), grouped("496 619"));
    QVERIFY(page.find<QComboBox>("vehicleModel")->isHidden());
    QCOMPARE(page.text("tireCount"), QStringLiteral("4"));
    QCOMPARE(page.text("tireTreadMin"), QStringLiteral("1,6"));
    QVERIFY(page.find<QAbstractButton>("tireIsReplaced")->isChecked());
    QVERIFY(page.find<QWidget>("tireReplaceDate")->isEnabled());
    // With no obsolescence, total = 496 619 − 841 − 987 = 494 791, which the last check expects.
    QCOMPARE(page.text("tireCost"), QStringLiteral("-841"));
    QCOMPARE(page.text("batteryCost"), QStringLiteral("-987"));
    QCOMPARE(page.text("obsOwnerCount"), QStringLiteral("1"));
    QCOMPARE(page.text("obs_K"), QStringLiteral("0"));
    QCOMPARE(page.text("fullCost_dup"), grouped("1 000 000"));
    QCOMPARE(page.text("tireCost_dup"), QStringLiteral("-841"));
    QCOMPARE(page.text("batteryCost_dup"), QStringLiteral("-987"));
    QCOMPARE(page.text("totalCost"), grouped("494 791"));
}

void TestExpendixWidget::editsReachSavedFile_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("stored");

    // Amounts are stored in plain form, with a point and two decimals: 1234,5 becomes 1234.50.
    QTest::newRow("price, decimal comma") << "priceCost" << "1234,5" << "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ" << "1234.50";
    // The blank between thousands is dropped, and a whole amount is stored without decimals.
    QTest::newRow("price, blank between thousands")
        << "priceCost" << "1 234" << "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ" << "1234";
    // The no-break spaces the field itself prints are accepted too, so a shown amount can be typed
    // back.
    QTest::newRow("price, as shown") << "priceCost" << grouped("1 234 567,5") << "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ"
                                     << "1234567.50";
    // Letters are refused as they are typed: what the field shows is saved.
    QTest::newRow("price in words") << "priceCost" << "пять тысяч" << "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ" << "";
    // The currency suffix is dropped as it is typed, and the number before it is kept.
    QTest::newRow("price with the currency")
        << "priceCost" << "1 250 000,50 руб." << "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ" << "1250000.50";
    // The minus key is refused, so only the digits reach the field.
    QTest::newRow("price, minus refused") << "priceCost" << "-5000" << "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ" << "5000";
    QTest::newRow("tire price in words") << "tireAnalogCost" << "дорого" << "ЗП_СТОИМОСТЬ_НОВ_АНАЛОГА_ШИНЫ" << "";
    QTest::newRow("tire price with groups")
        << "tireAnalogCost" << "12 500,5" << "ЗП_СТОИМОСТЬ_НОВ_АНАЛОГА_ШИНЫ" << "12500.50";
    QTest::newRow("dealer") << "priceSource" << "Автосалон" << "ЗП_ИСТОЧНИК_ПРАЙСА" << "Автосалон";
    // A width keeps only the decimals it has, 12.5 rather than 12.50, whether typed with a comma
    // or a point.
    QTest::newRow("tire width, comma") << "tireWidth" << "12,5" << "ЗП_ШИРИНА_ШИНЫ" << "12.5";
    QTest::newRow("tire width, point") << "tireWidth" << "12.5" << "ЗП_ШИРИНА_ШИНЫ" << "12.5";
    QTest::newRow("tire width with unit") << "tireWidth" << "12 мм" << "ЗП_ШИРИНА_ШИНЫ" << "12";
    QTest::newRow("wheels") << "tireCount" << "6" << "ЗП_КОЛИЧЕСТВО_ШИН" << "6";
    // The minus is refused, so "-1" wheels become 1.
    QTest::newRow("wheels typed -1") << "tireCount" << "-1" << "ЗП_КОЛИЧЕСТВО_ШИН" << "1";
    QTest::newRow("tire price source") << "tireAnalogSource" << "Прайс" << "ЗП_ИСТОЧНИК_НОВ_АНАЛОГА_ШИНЫ" << "Прайс";
    QTest::newRow("battery price") << "batteryAnalogCost" << "4500" << "ЗП_СТОИМОСТЬ_НОВ_АКБ" << "4500";
    QTest::newRow("battery price with the currency")
        << "batteryAnalogCost" << "4 500 руб." << "ЗП_СТОИМОСТЬ_НОВ_АКБ" << "4500";
    QTest::newRow("battery source") << "batterySource" << "Магазин" << "ЗП_ИСТОЧНИК_НОВ_АКБ" << "Магазин";
    QTest::newRow("owners") << "obsOwnerCount" << "4" << "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ" << "4";
    // Letters leave the owner count empty, and an empty tag is saved.
    QTest::newRow("owners, not a number") << "obsOwnerCount" << "abc" << "ЗП_КОЛИЧЕСТВО_ВЛАДЕЛЬЦЕВ" << "";
}

// Typing counts as a change of the page, and Save (which reads the pages
// first) puts the value into the file.
void TestExpendixWidget::editsReachSavedFile()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, tag);
    QFETCH(QString, stored);

    ExpendixPage page;
    page.e.fillExample();
    page.widget->fillInputFields();
    // type finishes with Return; the field holds the new text, and the page now reports a change.
    page.type(field.toUtf8().constData(), typed);
    QVERIFY(page.widget->isModifiedInputFields());
    // readInputFields moves the fields into the store; save writes only what the store holds.
    page.widget->readInputFields();
    const QString file = dir.filePath(QStringLiteral("edited.kmd"));
    QVERIFY(page.e.tv.save(file));

    // A new Evaluation, so the tag can only have come from the file.
    Evaluation loaded;
    QVERIFY(loaded.tv.load(file));
    QString value;
    QCOMPARE(loaded.store.getTag(tag, value), stored);
}

void TestExpendixWidget::fullCostMethods_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("cost");

    // With the price list, the typed price is the full cost.
    QTest::newRow("price list") << "approachByPrice" << "methodPrice"
                                << QStringList { "priceCost=900000" } << "ПРАЙС-ЛИСТ" << grouped("900 000");
    // Index method: 500000 × 1,5 = 750 000.
    QTest::newRow("index") << "approachByIndex" << "methodIndex"
                           << QStringList { "indexHistoryCost=500000", "indexValue=1,5" } << "РОССТАТ"
                           << grouped("750 000");
    // Sale ratio: 600000 × 1200000 / 800000 = 900 000.
    QTest::newRow("sale") << "approachBySale" << "methodSale"
                          << QStringList { "saleAnalogCost=800000", "saleAnalogCurrentCost=1200000",
                                 "saleCost=600000" }
                          << "СООТНОШЕНИЕ_СТОИМОСТИ" << grouped("900 000");
    // Transport kind "Грузовой", exponent 0.7: 1000000 × 2^0.7.
    QTest::newRow("Chilton") << "approachByChilton" << "methodChilton"
                             << QStringList { "chiltonVehicleType=Грузовой", "chiltonCost=1000000",
                                    "chiltonAnalogValue=10", "chiltonValue=20" }
                             << "ЧИЛТОНА" << grouped("1 624 505");
}

// A new evaluation shows no method; a click shows the method's group, the
// entries give the cost, and the method reaches the file.
void TestExpendixWidget::fullCostMethods()
{
    QFETCH(QString, button);
    QFETCH(QString, group);
    QFETCH(QStringList, fields);
    QFETCH(QString, method);
    QFETCH(QString, cost);

    ExpendixPage page;
    page.widget->fillInputFields();
    // With no method chosen, the full cost shows the mark, and its tool tip gives the reason.
    QVERIFY(page.marked("fullCost"));
    QCOMPARE(page.find<QLabel>("fullCost")->toolTip(),
        QStringLiteral("Не выбран метод расчета полной стоимости"));
    QVERIFY(!page.widget->isModifiedInputFields());

    // Clicking a method counts as a change and shows that method's group.
    page.find<QAbstractButton>(button.toUtf8().constData())->click();
    QVERIFY(!page.find<QGroupBox>(group.toUtf8().constData())->isHidden());
    QVERIFY(page.widget->isModifiedInputFields());
    for (const QString& entry : fields) {
        const QStringList parts = entry.split(QLatin1Char('='));
        const QByteArray name = parts.at(0).toUtf8();
        // Combo-box fields are chosen from their entries, and all other fields are typed.
        if (page.widget->findChild<QComboBox*>(QLatin1String(name)))
            page.choose(name.constData(), parts.at(1));
        else
            page.type(name.constData(), parts.at(1));
    }
    QCOMPARE(page.text("fullCost"), cost);
    // Only the approachByChilton row shows a kind's function and exponent, which come from the
    // chosen kind.
    if (button == QLatin1String("approachByChilton")) {
        QCOMPARE(page.text("chiltonFunction"), QStringLiteral("Грузоподъемность"));
        QCOMPARE(page.text("chiltonExp"), QStringLiteral("0,7"));
    }

    const QString file = dir.filePath(QStringLiteral("method.kmd"));
    QVERIFY(page.e.tv.save(file));
    Evaluation loaded;
    QVERIFY(loaded.tv.load(file));
    QString stored;
    QCOMPARE(loaded.store.getTag(QStringLiteral("ЗП_ИСП_МЕТОД"), stored), method);
    // A page filled from the loaded file checks the same method button, shows the same cost and
    // reports no change.
    ExpendixPage reopened;
    QVERIFY(reopened.e.tv.load(file));
    reopened.widget->fillInputFields();
    QVERIFY(reopened.find<QAbstractButton>(button.toUtf8().constData())->isChecked());
    QCOMPARE(reopened.text("fullCost"), cost);
    QVERIFY(!reopened.widget->isModifiedInputFields());
}

void TestExpendixWidget::numbersSettledWhenLeft_data()
{
    QTest::addColumn<QString>("locale");
    // The method clicked first; empty for none.
    QTest::addColumn<QString>("method");
    // Typed into other fields first, "field=text".
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tag");
    // The tag in the saved file, in its plain form.
    QTest::addColumn<QString>("stored");
    // The full cost the page then shows; empty when not looked at.
    QTest::addColumn<QString>("cost");

    // A trailing comma is dropped when the field is left; the field shows the amount grouped, and
    // the store holds it plain.
    QTest::newRow("price with a trailing comma")
        << "ru_RU" << "approachByPrice" << QStringList() << "priceCost" << "1 500 000,"
        << grouped("1 500 000") << "ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ" << "1500000" << grouped("1 500 000");
    // A comma parts groups where the locale groups with it.
    QTest::newRow("en_US index grouped with commas")
        << "en_US" << "approachByIndex" << QStringList { "indexHistoryCost=500" } << "indexValue"
        << "1000,000" << "1,000,000" << "ЗП_Р_БАЗИСНЫЙ_ИНДЕКС" << "1000000" << "500,000,000";
    // Typed "-4" wheels settle as 4; the empty cost column means the full cost is not checked in
    // this row.
    QTest::newRow("wheels, the minus refused")
        << "ru_RU" << "" << QStringList() << "tireCount" << "-4" << "4" << "ЗП_КОЛИЧЕСТВО_ШИН" << "4"
        << "";
}

// A number typed key by key and left with Tab shows as the program prints
// it, and the page holds what the field shows.
void TestExpendixWidget::numbersSettledWhenLeft()
{
    QFETCH(QString, locale);
    QFETCH(QString, method);
    QFETCH(QStringList, before);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, tag);
    QFETCH(QString, cost);

    // The locale is set for this row only. QVERIFY returns early on failure, so a destructor puts
    // the system locale back on every way out.
    QLocale::setDefault(QLocale(locale));
    struct Restore {
        ~Restore() { QLocale::setDefault(QLocale::system()); }
    } restore;
    ExpendixPage page;
    page.widget->fillInputFields();
    // The window must be shown and active so that Tab really moves the focus away and the field's
    // leave handling runs.
    page.window.show();
    page.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    if (!method.isEmpty())
        page.find<QAbstractButton>(method.toUtf8().constData())->click();
    for (const QString& entry : before) {
        const QStringList parts = entry.split(QLatin1Char('='));
        page.type(parts.at(0).toUtf8().constData(), parts.at(1));
    }
    QLineEdit* line = page.edit(field.toUtf8().constData());
    page.open(line);
    line->setFocus(Qt::MouseFocusReason);
    line->selectAll();
    WidgetTesting::enterText(line, typed);
    QTest::keyClick(line, Qt::Key_Tab);
    // Tab must have moved the focus away, or the field would not have been settled.
    QVERIFY(!line->hasFocus());
    QTEST(line->text(), "shown");
    // The field did not flag the settled text as refused.
    QVERIFY(!line->property("refused").toBool());
    if (!cost.isEmpty())
        QCOMPARE(page.text("fullCost"), cost);
    page.widget->readInputFields();
    const QString file = dir.filePath(QStringLiteral("settled.kmd"));
    QVERIFY(page.e.tv.save(file));
    Evaluation loaded;
    QVERIFY(loaded.tv.load(file));
    QString value;
    QTEST(loaded.store.getTag(tag, value), "stored");
}

void TestExpendixWidget::indexTypedOrPasted_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // Empty for no cost: the result shows its mark.
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("stored");

    // Cost = 500000 × index: 1,25 gives 625 000.
    QTest::newRow("fraction") << false << "1,25" << "1,25" << grouped("625 000") << "1,25";
    // A typed point is taken as the decimal separator and shown as the locale comma.
    QTest::newRow("fraction after a point") << false << "1.25" << "1,25" << grouped("625 000") << "1,25";
    // ",5" gains its leading zero, and 500000 × 0,5 = 250 000.
    QTest::newRow("below one, without the zero") << false << ",5" << "0,5" << grouped("250 000") << "0,5";
    // The typed minus is refused, leaving 2, so the cost is 1 000 000.
    QTest::newRow("minus") << false << "-2" << "2" << grouped("1 000 000") << "2";
    QTest::newRow("letters") << false << "индекс" << "" << "" << "";
    QTest::newRow("letters and a minus") << false << "и-2" << "2" << grouped("1 000 000") << "2";
    // Zero is refused in any form, so the field stays empty and the full cost shows its mark.
    QTest::newRow("zero") << false << "0" << "" << "" << "";
    QTest::newRow("zero with a fraction") << false << "0,00" << "" << "" << "";
    // Pasted text with a minus or letters is refused whole, unlike the same text typed.
    QTest::newRow("pasted with a minus") << true << "-2" << "" << "" << "";
    QTest::newRow("pasted in letters") << true << "два" << "" << "" << "";
    QTest::newRow("pasted") << true << "1,5" << "1,5" << grouped("750 000") << "1,5";
}

// The base index takes positive numbers only, as they are typed or pasted:
// the cost of a new analog is never negative for want of a check.
void TestExpendixWidget::indexTypedOrPasted()
{
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, cost);

    ExpendixPage page;
    page.widget->fillInputFields();
    // The index method is chosen and the history cost set first, so each row's index alone decides
    // the cost.
    page.find<QAbstractButton>("approachByIndex")->click();
    page.type("indexHistoryCost", QStringLiteral("500000"));
    QLineEdit* index = page.edit("indexValue");
    WidgetTesting::enterText(index, input, paste);
    // Return finishes the field, so its text is settled and stored before the checks.
    QTest::keyClick(index, Qt::Key_Return);
    QTEST(index->text(), "shown");
    if (cost.isEmpty())
        QVERIFY(page.marked("fullCost"));
    else
        QCOMPARE(page.text("fullCost"), cost);
    // Unlike amounts, the index tag holds the text as the field shows it, comma included.
    QTEST(page.tag("ЗП_Р_БАЗИСНЫЙ_ИНДЕКС"), "stored");
}

// The price list holds the model as produced and its spare parts as made;
// another method unlocks both answers without changing them.
void TestExpendixWidget::priceListLock()
{
    ExpendixPage page;
    // The evaluation starts withdrawn for 3 years, which shows 6 as obs_K1.
    page.e.set(QStringLiteral("ЗП_СНЯТО_С_ПРОИЗВОДСТВА"), QStringLiteral("Да"));
    page.e.set(QStringLiteral("ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ"), QStringLiteral("3"));
    page.widget->fillInputFields();
    auto* produced = page.find<RadioButtonWidget>("vehicleIsProduced");
    auto* withdrawn = page.find<RadioButtonWidget>("vehicleIsDeprecated");
    auto* spares = page.find<CheckBoxWidget>("obsSpares");
    QVERIFY(withdrawn->isChecked());
    QCOMPARE(page.text("obs_K1"), QStringLiteral("6"));

    // The price list forces "produced" and spares checked and disables them; the spares part
    // becomes 0.
    page.find<QAbstractButton>("approachByPrice")->click();
    QVERIFY(produced->isChecked());
    QVERIFY(!withdrawn->isEnabled());
    QVERIFY(!page.find<QWidget>("vehicleDeprecateAge")->isEnabled());
    QVERIFY(spares->isChecked());
    QVERIFY(!spares->isEnabled());
    QCOMPARE(page.text("obs_K2"), QStringLiteral("0"));

    // Another method enables the answers again but leaves them as the price list set them, so the
    // years field stays disabled while "produced" is checked.
    page.find<QAbstractButton>("approachByIndex")->click();
    QVERIFY(produced->isChecked());
    QVERIFY(withdrawn->isEnabled());
    QVERIFY(!page.find<QWidget>("vehicleDeprecateAge")->isEnabled());
    QVERIFY(spares->isChecked());
    QVERIFY(spares->isEnabled());

    // The withdrawn answer now stores its years: 11 give 20.
    withdrawn->click();
    page.type("vehicleDeprecateAge", QStringLiteral("11"));
    QCOMPARE(page.tag("ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ"), QStringLiteral("11"));
    QCOMPARE(page.text("obs_K1"), QStringLiteral("20"));
}

void TestExpendixWidget::obsolescenceFigures_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("owners");
    QTest::addColumn<QString>("production");
    QTest::addColumn<QString>("ownersPart");
    QTest::addColumn<QString>("total");

    // Parts add up: 3 years give 6 and 3 owners give 0, total 6; 10 years and 4 owners give 20
    // each, total 40.
    QTest::newRow("3 years, 3 owners") << "3" << "3" << "6" << "0" << "6";
    QTest::newRow("10 years, 4 owners") << "10" << "4" << "20" << "20" << "40";
    // 11 years give 20, the same as 10.
    QTest::newRow("11 years") << "11" << "1" << "20" << "0" << "20";
    // Missing years leave the production part empty and mark the total, while the owners part
    // still shows 0.
    QTest::newRow("years missing") << "" << "1" << "" << "0" << "";
    QTest::newRow("owners missing") << "3" << "" << "6" << "" << "";
    // The typed minus is refused, so -1 owners become 1, which gives 0.
    QTest::newRow("owners typed -1, the minus refused") << "3" << "-1" << "6" << "0" << "6";
}

// The withdrawn model's years and the owners give their parts; a missing
// one leaves its part empty and the total marked.
void TestExpendixWidget::obsolescenceFigures()
{
    QFETCH(QString, years);
    QFETCH(QString, owners);
    QFETCH(QString, production);
    QFETCH(QString, ownersPart);
    QFETCH(QString, total);

    ExpendixPage page;
    page.e.fillExample();
    // The index method keeps the withdrawn and spares answers editable, which the price list would
    // lock.
    page.e.set(QStringLiteral("ЗП_ИСП_МЕТОД"), QStringLiteral("РОССТАТ"));
    // The tag's letter before "ТИ" is the Latin C.
    const QString spares = QStringLiteral("ЗП_ЗАП_ЧА") + QLatin1Char('C') + QStringLiteral("ТИ_ВЫПУСКАЮТСЯ");
    page.e.set(spares, QStringLiteral("Да"));
    page.widget->fillInputFields();
    QVERIFY(page.find<QAbstractButton>("obsSpares")->isChecked());
    QCOMPARE(page.text("obs_K2"), QStringLiteral("0"));
    // Only the withdrawn answer enables the years field.
    page.find<QAbstractButton>("vehicleIsDeprecated")->click();
    QVERIFY(page.edit("vehicleDeprecateAge")->isEnabled());
    page.type("vehicleDeprecateAge", years);
    page.type("obsOwnerCount", owners);
    QCOMPARE(page.text("obs_K1"), production);
    QCOMPARE(page.text("obs_K4"), ownersPart);
    if (total.isEmpty())
        QVERIFY(page.marked("obs_K"));
    else
        QCOMPARE(page.text("obs_K"), total);

    // An accident adds 5 as K3, and the click stores "Да" at once.
    page.find<QAbstractButton>("obsAccident")->click();
    QCOMPARE(page.text("obs_K3"), QStringLiteral("5"));
    QCOMPARE(page.tag("ЗП_МАШИНА_ПОПАДАЛА_В_ДТП"), QStringLiteral("Да"));
    // Clearing spares gives 20 as K2, and the click stores "Нет" under the Latin-C tag.
    page.find<QAbstractButton>("obsSpares")->click();
    QCOMPARE(page.text("obs_K2"), QStringLiteral("20"));
    QString stored;
    QCOMPARE(page.e.store.getTag(spares, stored), QStringLiteral("Нет"));
}

void TestExpendixWidget::startDateChoices_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("flagTag");
    QTest::addColumn<QString>("dateTag");

    QTest::newRow("tires") << "tireIsFirst" << "tireIsReplaced" << "tireReplaceDate"
                           << "ЗП_СЧИТАТЬ_ЭКСП_ШИНЫ_С_ДАТЫ" << "ЗП_ДАТА_ИЗГ_ШИН";
    QTest::newRow("battery") << "batteryIsFirst" << "batteryIsReplaced" << "batteryReplaceDate"
                             << "ЗП_СЧИТАТЬ_ЭКСП_АКБ_С_ДАТЫ" << "ЗП_ДАТА_ИЗГ_АКБ";
}

// Counting from the build date disables the date; counting from a given
// date stores the date the field shows, the build date after a fill.
void TestExpendixWidget::startDateChoices()
{
    QFETCH(QString, first);
    QFETCH(QString, replaced);
    QFETCH(QString, date);
    QFETCH(QString, flagTag);
    QFETCH(QString, dateTag);

    ExpendixPage page;
    page.e.fillExample();
    // Flag "Нет" and an empty date: the page counts from the build date, with the date field
    // disabled.
    page.e.set(flagTag, QStringLiteral("Нет"));
    page.e.set(dateTag, QString());
    page.widget->fillInputFields();
    auto* field = page.find<DateEditWidget>(date.toUtf8().constData());
    QVERIFY(page.find<QAbstractButton>(first.toUtf8().constData())->isChecked());
    QVERIFY(!field->isEnabled());
    QVERIFY(!page.widget->isModifiedInputFields());

    // Choosing "replaced" counts as a change and stores "Да" at once, together with the date the
    // field showed after the fill, even though the date tag was emptied.
    page.find<QAbstractButton>(replaced.toUtf8().constData())->click();
    QVERIFY(field->isEnabled());
    QVERIFY(page.widget->isModifiedInputFields());
    QCOMPARE(page.tag(flagTag.toUtf8().constData()), QStringLiteral("Да"));
    QCOMPARE(page.tag(dateTag.toUtf8().constData()), QStringLiteral("01.01.2010"));

    // Going back to the build date disables the field and stores "Нет" again.
    page.find<QAbstractButton>(first.toUtf8().constData())->click();
    QVERIFY(!field->isEnabled());
    QCOMPARE(page.tag(flagTag.toUtf8().constData()), QStringLiteral("Нет"));
}

void TestExpendixWidget::datesTypedWithDots_data()
{
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("dateTag");
    QTest::addColumn<QString>("stored");

    QTest::newRow("tires, dots") << "tireIsReplaced" << "tireReplaceDate" << "15.03.2015"
                                 << "ЗП_ДАТА_ИЗГ_ШИН" << "15.03.2015";
    // Digits without dots are split into day, month and year.
    QTest::newRow("tires, digits") << "tireIsReplaced" << "tireReplaceDate" << "15032015"
                                   << "ЗП_ДАТА_ИЗГ_ШИН" << "15.03.2015";
    // One-digit day and month are padded to two.
    QTest::newRow("battery, short parts") << "batteryIsReplaced" << "batteryReplaceDate" << "5.3.2015"
                                          << "ЗП_ДАТА_ИЗГ_АКБ" << "05.03.2015";
    // Refused: the date shown before stays.
    QTest::newRow("battery, partial refused") << "batteryIsReplaced" << "batteryReplaceDate" << "05.03"
                                              << "ЗП_ДАТА_ИЗГ_АКБ" << "";
    // 31 June does not exist, so the date is refused.
    QTest::newRow("tires, impossible refused") << "tireIsReplaced" << "tireReplaceDate" << "31.06.2015"
                                               << "ЗП_ДАТА_ИЗГ_ШИН" << "";
}

// A replacement date typed over the shown one, with or without the dots, is
// stored; a partial or impossible one leaves the date shown.
void TestExpendixWidget::datesTypedWithDots()
{
    QFETCH(QString, replaced);
    QFETCH(QString, date);
    QFETCH(QString, typed);
    QFETCH(QString, dateTag);
    QFETCH(QString, stored);

    ExpendixPage page;
    page.e.fillExample();
    page.widget->fillInputFields();
    page.window.show();
    page.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page.window));
    page.find<QAbstractButton>(replaced.toUtf8().constData())->click();
    auto* field = page.find<DateEditWidget>(date.toUtf8().constData());
    page.open(field);
    QDate shown;
    // For refused rows the expected date is the one shown before typing.
    if (stored.isEmpty())
        stored = field->getDate(shown).toString(QStringLiteral("dd.MM.yyyy"));
    QLineEdit* line = field->findChild<QLineEdit*>();
    // The click at the left edge puts the focus in the inner line edit; Ctrl+A then selects
    // everything so the keys replace it.
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(6, line->height() / 2));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, typed);
    // Tab leaves the date field, and the typed date is accepted or refused at that point.
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(field->getDate(shown).toString(QStringLiteral("dd.MM.yyyy")), stored);
    page.widget->readInputFields();
    QCOMPARE(page.tag(dateTag.toUtf8().constData()), stored);
}

// Omega = Kt × age + Lt × mileage / 1000 with the odometer's or the typed
// mileage; the typed text stays in the disabled field.
void TestExpendixWidget::mileageChoice()
{
    ExpendixPage page;
    page.e.fillExample();
    page.widget->fillInputFields();
    QVERIFY(page.find<QAbstractButton>("mileageIsOdometer")->isChecked());
    QVERIFY(!page.edit("milage")->isEnabled());

    page.find<QAbstractButton>("milageIsCustom")->click();
    QVERIFY(page.edit("milage")->isEnabled());
    page.type("milage", QStringLiteral("120000"));
    QCOMPARE(page.tag("ЗП_ПРОБЕГ"), QStringLiteral("120000"));
    // Typed mileage of 120000 gives 0.1 × 4.9993 + 0.002 × 120 = 0,7399.
    QCOMPARE(page.text("marketCostOmega"), QStringLiteral("0,7399"));

    // Back to the odometer, the field is disabled but keeps 120 000 grouped, and the omega returns
    // to 0,6999.
    page.find<QAbstractButton>("mileageIsOdometer")->click();
    QVERIFY(!page.edit("milage")->isEnabled());
    QCOMPARE(page.text("milage"), grouped("120 000"));
    QCOMPARE(page.text("marketCostOmega"), QStringLiteral("0,6999"));

    page.find<QAbstractButton>("milageIsCustom")->click();
    // The unit is refused as typed; the mileage stays.
    page.type("milage", QStringLiteral("120 000 км"));
    QCOMPARE(page.tag("ЗП_ПРОБЕГ"), QStringLiteral("120000"));
    QCOMPARE(page.text("marketCostOmega"), QStringLiteral("0,7399"));
}

// A typed minimum tread gives way to the new type's default when the
// vehicle page reports another type.
void TestExpendixWidget::treadMinFallsBackOnTypeChange()
{
    ExpendixPage page;
    page.e.fillExample();
    page.widget->fillInputFields();
    page.type("tireTreadMin", QStringLiteral("3"));
    QCOMPARE(page.tag("ЗП_МИН_ВЫСОТА_ПРОТЕКТОРА"), QStringLiteral("3"));

    // The vehicle type is changed in the store, and the slot is called directly, as the vehicle
    // page's signal would call it.
    page.e.tv.getVehicle().setType(2);
    page.widget->on_vehicleType_changed(2);
    // The typed 3 gives way to type 2's default of 1, and the tag is cleared so that the default
    // applies.
    QCOMPARE(page.text("tireTreadMin"), QStringLiteral("1"));
    QCOMPARE(page.tag("ЗП_МИН_ВЫСОТА_ПРОТЕКТОРА"), QString());

    // Clearing the field stores no minimum: the type's default applies.
    page.e.tv.getVehicle().setType(1);
    // An empty field stores no minimum, and a fill then shows type 1's default of 1,6.
    page.type("tireTreadMin", QString());
    QCOMPARE(page.tag("ЗП_МИН_ВЫСОТА_ПРОТЕКТОРА"), QString());
    page.widget->fillInputFields();
    QCOMPARE(page.text("tireTreadMin"), QStringLiteral("1,6"));
}

// A model without its own wear rates offers the named entries of its type;
// choosing one stores it and gives the figures, and a fill shows it again.
// Nothing chosen shows no entry and no rates, though an entry has the
// number -1.
void TestExpendixWidget::otherModelList_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kt");

    QTest::newRow("positive number") << QStringLiteral("Легковые такси") << QStringLiteral("0,15");
    QTest::newRow("negative number")
        << QStringLiteral("Легковые прежних лет") << QStringLiteral("0,2");
    QTest::newRow("number -1") << QStringLiteral("Легковые без модели") << QStringLiteral("0,25");
}

void TestExpendixWidget::otherModelList()
{
    QFETCH(QString, entry);
    QFETCH(QString, kt);

    // This catalog adds the two negative-numbered entries; the fixture's catalog is imported again
    // at the end.
    QVERIFY(importMarketCost(marketCostWithNegativeRows()));
    ExpendixPage page;
    page.e.fillExample();
    QString model = QStringLiteral("Гранта");
    page.e.tv.getVehicle().setModel(model);
    page.widget->fillInputFields();
    QComboBox* list = page.list("vehicleModel");
    QVERIFY(!list->isHidden());
    QVERIFY(!page.find<QLabel>("vehicleModelLabel")->isHidden());
    // Four entries are offered, none chosen: no Kt is shown and the market cost is marked.
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->count(), 4);
    QCOMPARE(page.text("marketCost_Kt"), QString());
    QVERIFY(page.marked("marketCost"));

    // The entry is stored by its name, and the source then reads as the catalog of other models.
    page.choose("vehicleModel", entry);
    QCOMPARE(page.tag("ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС"), entry);
    QCOMPARE(page.text("marketCostSource"), QStringLiteral("Справочник прочих моделей"));
    QCOMPARE(page.text("marketCost_Kt"), kt);
    QVERIFY(!page.marked("marketCost"));

    // A fill selects the entry again from the stored name and reports no change.
    page.widget->fillInputFields();
    QCOMPARE(list->currentText(), entry);
    QCOMPARE(page.text("marketCost_Kt"), kt);
    QVERIFY(!page.widget->isModifiedInputFields());

    // A name the catalog no longer holds is nothing chosen again.
    page.e.set(QStringLiteral("ЗП_МОДЕЛЬ_ПРОЧЕГО_ТС"), QStringLiteral("Снятая запись"));
    page.widget->fillInputFields();
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(page.text("marketCost_Kt"), QString());
    QVERIFY(importMarketCost(CostApproachFixture::marketCostXml()));
}

// Figures that cannot be computed show the mark of their code with the
// reasons, never "0".
void TestExpendixWidget::resultMarks()
{
    ExpendixPage page;
    page.widget->fillInputFields();
    // The result page is opened so that its labels are checked as they are shown.
    page.open(page.find<QWidget>("pageResult"));
    // Every result figure is marked, with a tool tip that gives a real reason rather than the
    // generic no-description text.
    for (const char* name : { "fullCost_dup", "tireCost_dup", "batteryCost_dup", "obs_K_dup", "totalCost" }) {
        QVERIFY2(page.marked(name), name);
        QVERIFY2(page.find<QLabel>(name)->toolTip()
                != QStringLiteral("Нет описания причин по которым это значение отсутствует"),
            name);
    }
    for (const char* name : { "fullCost", "marketCost", "tireCost", "batteryCost", "obs_K" })
        QVERIFY2(page.marked(name), name);
    // Empty equipment tables add nothing.
    QCOMPARE(page.text("totalAddEquipment"), QStringLiteral("0"));

    // Once the inputs are there the marks give way to the figures.
    page.e.fillExample();
    page.widget->fillInputFields();
    QVERIFY(!page.marked("totalCost"));
    // With the inputs filled, the obsolescence copy shows 0 instead of a mark.
    QCOMPARE(page.text("obs_K_dup"), QStringLiteral("0"));
}

// Opening the result page stores the fields first, unless the widget fills
// itself.
void TestExpendixWidget::pageSwitchReads()
{
    ExpendixPage page;
    page.e.fillExample();
    page.widget->fillInputFields();
    QLineEdit* source = page.edit("priceSource");
    // setText without Return or a page switch stores nothing yet.
    source->setText(QStringLiteral("Дилер"));
    // Moving to another input page does not store the field; only opening the result page does.
    page.open(page.find<QWidget>("pageTire"));
    QCOMPARE(page.tag("ЗП_ИСТОЧНИК_ПРАЙСА"), QString());
    page.open(page.find<QWidget>("pageResult"));
    QCOMPARE(page.tag("ЗП_ИСТОЧНИК_ПРАЙСА"), QStringLiteral("Дилер"));
}

void TestExpendixWidget::catalogRefillKeepsCoefficients_data()
{
    QTest::addColumn<bool>("chilton");
    QTest::newRow("Chilton download") << true;
    QTest::newRow("market-cost download") << false;
}

// A finished download reloads its catalog and refills the lists; the
// evaluation's coefficients and choices stay and are shown again.
void TestExpendixWidget::catalogRefillKeepsCoefficients()
{
    QFETCH(bool, chilton);
    ExpendixPage page;
    ChiltonCatalogSource chiltonSource;
    MarketCostVehicleCatalogSource marketSource;
    // Both sources' done signals reach the widget's slot, so each row checks that either download
    // triggers the same refill.
    QObject::connect(&chiltonSource, SIGNAL(done()), page.widget, SLOT(on_someCatalog_loaded()));
    QObject::connect(&marketSource, SIGNAL(done()), page.widget, SLOT(on_someCatalog_loaded()));
    page.e.fillExample();
    // The Автобус kind is stored before the new catalog places a kind ahead of it, so its index
    // shifts.
    page.e.set(QStringLiteral("ЗП_ИСП_МЕТОД"), QStringLiteral("ЧИЛТОНА"));
    page.e.set(QStringLiteral("ЗП_Ч_ТИП_ТС"), QStringLiteral("Автобус"));
    page.widget->fillInputFields();
    page.choose("marketCost_K_dor", QStringLiteral("4 категория (1,12)"));
    page.choose("marketCost_K_per", QStringLiteral("Седельный тягач"));
    QCOMPARE(coefficient(page, &MarketCost::get_Kdor), 1.12);

    // The new Chilton catalog adds a kind before the chosen one.
    QVERIFY(importChilton(QByteArray(CostApproachFixture::chiltonXml())
                              .replace("</costapproach>",
                                  "<chilton id=\"0\" name=\"Прицеп\" fname=\"Масса\" unit=\"т\" "
                                  "min=\"1\" max=\"20\" exp=\"0.8\"/></costapproach>")));
    // Only the row's source reports done; the catalog is reloaded and the lists are refilled.
    QVERIFY(QMetaObject::invokeMethod(
        chilton ? static_cast<QObject*>(&chiltonSource) : &marketSource, "done"));

    // The list has three kinds now, and the choice follows the name Автобус, not its old position.
    QCOMPARE(page.list("chiltonVehicleType")->count(), 3);
    QCOMPARE(page.list("chiltonVehicleType")->currentText(), QStringLiteral("Автобус"));
    QCOMPARE(page.tag("ЗП_Ч_ТИП_ТС"), QStringLiteral("Автобус"));
    QCOMPARE(coefficient(page, &MarketCost::get_Kdor), 1.12);
    QCOMPARE(coefficient(page, &MarketCost::get_Kper), 1.02);
    // The K_kl tag stays empty, though its list shows the default "Умеренный"; a refill stores no
    // defaults.
    QCOMPARE(page.tag("ЗП_К_КЛ"), QString());
    QCOMPARE(page.list("marketCost_K_dor")->currentText(), QStringLiteral("4 категория (1,12)"));
    QCOMPARE(page.list("marketCost_K_per")->currentText(), QStringLiteral("Седельный тягач"));
    QCOMPARE(page.list("marketCost_K_kl")->currentText(), QStringLiteral("Умеренный"));
    // The user's choices still count as changes; the refill adds none.
    QVERIFY(page.widget->isModifiedMarketCost());
    // After a fill clears the changes, a further refill adds none.
    page.widget->fillInputFields();
    QVERIFY(QMetaObject::invokeMethod(&marketSource, "done"));
    QVERIFY(!page.widget->isModifiedInputFields());
    // The fixture's kinds are imported back for the tests that follow.
    QVERIFY(importChilton(CostApproachFixture::chiltonXml()));
}

// A coefficient that no entry carries shows no entry; it stays stored and
// enters the figures.
void TestExpendixWidget::unknownCoefficient()
{
    ExpendixPage page;
    page.e.fillExample();
    page.widget->fillInputFields();
    page.choose("marketCost_K_kl", QStringLiteral("Холодный"));
    // 1.3 matches no K_dor entry.
    page.e.set(QStringLiteral("ЗП_К_ДОР"), QStringLiteral("1.3"));
    page.widget->fillInputFields();
    QCOMPARE(page.list("marketCost_K_dor")->currentIndex(), -1);
    QCOMPARE(page.list("marketCost_K_kl")->currentText(), QStringLiteral("Холодный"));
    // The stored 1.3 still enters the coefficient sum, though the list shows no entry.
    QCOMPARE(page.text("marketCost_Ksum"), QStringLiteral("1,443"));
    // Reading the page leaves 1.3 in place rather than emptying it for want of a chosen entry, and
    // counts no change.
    page.widget->readInputFields();
    QCOMPARE(page.tag("ЗП_К_ДОР"), QStringLiteral("1.3"));
    QVERIFY(!page.widget->isModifiedInputFields());
}

void TestExpendixWidget::staleFieldsNotCarriedOver_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tag");

    QTest::newRow("typed-in mileage") << "milage" << "milageIsCustom" << "ЗП_ПРОБЕГ";
    QTest::newRow("years since withdrawal") << "vehicleDeprecateAge" << "vehicleIsDeprecated"
                                            << "ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ";
    QTest::newRow("sale group") << "saleCost" << "approachBySale" << "ЗП_ПР_СТОИМ_ТС_НА_ДАТУ_ПР";
    QTest::newRow("index group") << "indexHistoryCost" << "approachByIndex" << "ЗП_Р_СТОИМОСТЬ_АНАЛОГА";
}

// After another evaluation was filled, choosing an option or method in this
// one stores this one's values, not the previous evaluation's.
void TestExpendixWidget::staleFieldsNotCarriedOver()
{
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, tag);

    ExpendixPage page;
    page.e.fillExample();
    // The first evaluation sets values for every field the rows test, so each field shows text
    // after the fill.
    page.e.set(QStringLiteral("ЗП_СЧИТАТЬ_ПО_ОДОМЕТРУ"), QStringLiteral("Да"));
    page.e.set(QStringLiteral("ЗП_ПРОБЕГ"), QStringLiteral("50000"));
    page.e.set(QStringLiteral("ЗП_СНЯТО_С_ПРОИЗВОДСТВА"), QStringLiteral("Да"));
    page.e.set(QStringLiteral("ЗП_СНЯТО_С_ПРОИЗВОДСТВА_ЛЕТ"), QStringLiteral("3"));
    page.e.set(QStringLiteral("ЗП_ПР_СТОИМ_ТС_НА_ДАТУ_ПР"), QStringLiteral("700000"));
    page.e.set(QStringLiteral("ЗП_Р_СТОИМОСТЬ_АНАЛОГА"), QStringLiteral("400000"));
    page.widget->fillInputFields();
    QVERIFY(!page.text(field.toUtf8().constData()).isEmpty());

    // The next evaluation holds none of these.
    page.e.tv.clear();
    page.e.fillExample();
    page.e.set(QStringLiteral("ЗП_ИСП_МЕТОД"), QString());
    page.widget->fillInputFields();
    QCOMPARE(page.text(field.toUtf8().constData()), QString());
    // The option or method is chosen after the fill, so only the now-empty field is read; the tag
    // must stay empty.
    page.find<QAbstractButton>(button.toUtf8().constData())->click();
    page.widget->readInputFields();
    QCOMPARE(page.tag(tag.toUtf8().constData()), QString());
}

// The tire model and the new analog share one value history; each other
// field keeps its own.
void TestExpendixWidget::tireHistoryShared()
{
    ExpendixPage page;
    page.widget->fillInputFields();
    // Text typed on one page is offered by the completers of pages built later.
    page.type("tireModel", QStringLiteral("Nokian Hakkapeliitta"));

    ExpendixPage later;
    const QString typed = QStringLiteral("Nokian Hakkapeliitta");
    // Searches the completer model of a later page's field for an exact match of the value.
    auto offered = [&later](const char* name, const QString& value) {
        const QAbstractItemModel* history = later.edit(name)->completer()->model();
        for (int row = 0; row < history->rowCount(); ++row)
            if (history->index(row, 0).data().toString() == value)
                return true;
        return false;
    };
    QVERIFY(offered("tireModel", typed));
    QVERIFY(offered("tireAnalog", typed));
    // tireWidth keeps a separate history, so the tire model's text is not offered there.
    QVERIFY(!offered("tireWidth", typed));
}

// The catalogs loaded again fill the lists again: no change of an untouched
// page, and a choice the user made still counts.
void TestExpendixWidget::catalogReloadKeepsTheMarks()
{
    ExpendixPage page;
    page.widget->fillInputFields();
    QVERIFY(!page.widget->isModifiedInputFields());
    // The slot is invoked by name, as a finished download's signal calls it.
    QVERIFY(QMetaObject::invokeMethod(page.widget, "on_someCatalog_loaded"));
    QVERIFY2(!page.widget->isModifiedInputFields(), "a reload of an untouched page");

    page.find<QAbstractButton>("approachByChilton")->click();
    QVERIFY(QMetaObject::invokeMethod(page.widget, "then_evaluation_saved"));
    page.choose("chiltonVehicleType", QStringLiteral("Грузовой"));
    QVERIFY(page.widget->isModifiedInputFields());
    QVERIFY(QMetaObject::invokeMethod(page.widget, "on_someCatalog_loaded"));
    // The reload keeps the chosen kind, and the choice still counts as a change.
    QCOMPARE(page.list("chiltonVehicleType")->currentText(), QStringLiteral("Грузовой"));
    QVERIFY2(page.widget->isModifiedInputFields(), "the user's choice after a reload");
}

QTEST_MAIN(TestExpendixWidget)
#include "tst_expendixwidget.moc"
