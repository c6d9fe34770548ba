/*
 * Drives the program's real main window through one appraisal from start to finished report,
 * checking at each step what the user would see. Qt Test runs the private slots in declaration
 * order, and each step depends on what the earlier ones left behind: the filled form, the amounts
 * kept in costValue, comparativeValue and harmonized, and the file path in saved. initTestCase
 * prepares the catalog rows, two photographs and a report template, then starts the window. It
 * also installs a message-box answerer and file-dialog answers, so that no step ever blocks on a
 * dialog. Most steps save a screenshot under APPRAISAL_PNG_DIR, and cleanupTestCase undoes the
 * global settings.
 */
#include "webenginetesting.h"

#include "app/filedialogs.h"
#include "app/mainwindow.h"
#include "mainwindowfixture.h"
#include "programtesting.h"
#include "useractions.h"

#include "appraisers/appraisalcompanycatalog.h"
#include "appraisers/appraisercatalog.h"
#include "base/constants.h"
#include "base/money.h"
#include "base/numbertext.h"
#include "evaluation/harmonization.h"
#include "evaluation/torvane.h"

#include <catalogfixture.h>
#include <costapproachfixture.h>
#include <docxfixture.h>
#include <officetext.h>
#include <popupanswerer.h>
#include <templatesfixture.h>
#include <widgettesting.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolBox>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace UserActions;

namespace {

// Three minutes, used as the timeout both for the template list to fill and for document
// generation to finish.
const int waitMs = 180000;
// The same name is used three times: for the template file written in initTestCase, for the list
// handed to fixture->start, and as the row documents expects in the template list.
const QString templateName = QStringLiteral("appraisal.docx");

// Analogs as the appraiser copies them from offers: model, price, year.
struct Analog {
    const char* model;
    const char* price;
    const char* year;
};
// Six analogs of one model, with prices falling by year; comparativeApproach enters each one, and
// saveNewLoad checks all six rows by index after reloading, with the count 6 written into both
// places.
const Analog analogs[] = {
    { "Веста", "1050000", "2021" },
    { "Веста", "980000", "2020" },
    { "Веста", "905000", "2019" },
    { "Веста", "850000", "2018" },
    { "Веста", "790000", "2017" },
    { "Веста", "745000", "2016" },
};

// Field values entered and expected back: page widget, field, text.
struct Entry {
    // Object name of an ancestor widget; the field is found beneath it through in().
    const char* page;
    const char* field;
    const char* text;
    // What the field shows once the evaluation is opened again, when that
    // differs from what was typed: numbers come back in the user's locale.
    const char* reshown = nullptr;
};
// startsNew and saveNewLoad check that no field shows its text after New. inputPages types the
// entries page by page and types the owner's row as entries[6], so that row must stay seventh.
// costApproach types the pageExpendix rows through typeOn.
const Entry entries[] = {
    { "pageAgreement", "agreeNumber", "АБ-42" },
    { "pageAgreement", "agreeLocation", "г. Тверь" },
    { "pageAgreement", "evaluationGoal", "Определение рыночной стоимости" },
    { "customerPeople", "lastname", "Иванов" },
    { "customerPeople", "firstname", "Пётр" },
    { "customerPeople", "middlename", "Сергеевич" },
    { "ownerOrg", "orgName", "Ромашка" },
    { "pageVehicle", "vehicleVIN", "XTA219010M0123456" },
    { "pageVehicle", "vehicleGovNumber", "А123ВС69" },
    { "pageVehicle", "vehicleMileage", "60000", "60\u00a0000" },
    { "pageEquipment", "repairAmount", "15000", "15\u00a0000" },
    { "pageExpendix", "priceCost", "1300000", "1\u00a0300\u00a0000" },
    { "pageExpendix", "priceSource", "Дилер" },
    { "pageExpendix", "tireTreadInitial", "8" },
    { "pageExpendix", "tireTreadActual", "5" },
    { "pageExpendix", "tireCount", "4" },
    { "pageExpendix", "tireAnalogCost", "6000", "6\u00a0000" },
    { "pageExpendix", "batteryAnalogCost", "5500", "5\u00a0500" },
    { "pageExpendix", "obsOwnerCount", "2" },
};

QString digits(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return text;
}

// An amount as the pages show it (the user's locale) in the form the
// reports write it.
QString reportForm(const QString& shown)
{
    QString text;
    // Parses the locale-formatted page text into Money, then writes it out in the SIMPLEDIGITAL
    // form, so the expected report lines follow the report's number style rather than the page's.
    return NumberText::toMoney(shown).toString(text, Money::SIMPLEDIGITAL);
}

} // namespace

// A step of a helper that checks; the test function stops where it failed.
#define STEP(call)                                                                                 \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// One appraisal as a new user makes it, in the real main window with both
// real plug-ins: the pages filled with the keyboard and the mouse, both
// approaches and their harmonization, saved, reopened and turned into a
// document that a word processor reads.
class TestAppraisal : public QObject {
    Q_OBJECT

private slots:
    // Called by Qt Test once before the first step and once after the last.
    void initTestCase();
    void cleanupTestCase();

    // The step slots; they run in this order and are not independent.
    void startsNew();
    void inputPages();
    void costApproach();
    void comparativeApproach();
    void harmonization();
    void saveNewLoad();
    void documents();

private:
    // Looks up a named widget beneath a named page; returns null after a warning when either is
    // missing.
    template <class T = QWidget> T* in(const char* page, const char* name) const;
    QLineEdit* edit(const Entry& entry) const { return in<QLineEdit>(entry.page, entry.field); }
    // Clicks the navigator's node and checks that its page shows.
    void open(int group, int row, const char* page);
    // The helpers below use QCOMPARE or QVERIFY, which return only from the helper itself; callers
    // wrap them in STEP to stop the step too.
    void clickAction(QAction* action);
    void clickTab(QTabWidget* tabs, int index);
    void openToolBoxPage(QToolBox* box, const char* page);
    void grab(const char* name);
    QAction* action(const char* name) const { return fixture->child<QAction>(name); }

    // Passed to TemplatesFixture::prepareClient and set back as the default configuration in
    // cleanupTestCase.
    QSslConfiguration defaultTls;
    // The program's own texts, as start-up installs them.
    QTranslator translators[3];
    // Owns the main window; it is created in initTestCase and reset in cleanupTestCase.
    std::unique_ptr<MainWindowFixture> fixture;
    // Answers every QMessageBox; its count is cumulative over all steps, so later steps compare
    // against 1, which is the owner-kind question from inputPages.
    std::unique_ptr<PopupAnswerer> boxes;
    // The user's own files: photographs and the report template.
    QTemporaryDir files;
    // Returned by the open-files dialog answer when the photo page adds pictures.
    QStringList photos;
    // Set in saveNewLoad and returned by both the save-file and the open-file dialog answers.
    QString saved;
    // Shown results, kept for the later steps.
    QString costValue;
    QString comparativeValue;
    QString harmonized;
};

template <class T> T* TestAppraisal::in(const char* page, const char* name) const
{
    QWidget* parent = fixture->child<QWidget>(page);
    // A missing page gives null here, without calling findChild on it.
    T* found = parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!found)
        qWarning("no %s in %s", name, page);
    return found;
}

void TestAppraisal::open(int group, int row, const char* page)
{
    // openPage is given the navigator's group and row; the result must equal the expected page
    // name, e.g. (1, 1) gives "pageExpendix".
    QCOMPARE(fixture->openPage(group, row), QLatin1String(page));
}

void TestAppraisal::clickAction(QAction* action)
{
    // Clicks the toolbar button that shows the action instead of triggering the action, so the
    // user's path is tested; an action missing from the toolbar fails here.
    QWidget* button = fixture->child<QToolBar>("mainToolBar")->widgetForAction(action);
    QVERIFY(button);
    click(button);
}

void TestAppraisal::clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    // Clicks the centre of the tab's rectangle; the comparison then shows whether the tab really
    // became current.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

void TestAppraisal::openToolBoxPage(QToolBox* box, const char* page)
{
    // indexOf gives -1 when the named page is not a child of this box, which fails the check
    // below.
    const int index = box->indexOf(box->findChild<QWidget*>(QLatin1String(page)));
    QVERIFY(index >= 0);
    // The tool box's page buttons carry the page titles.
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        // The box's page buttons are matched by their internal object name and their title; the
        // first match wins, and the final comparison catches a wrong page when two titles are
        // equal.
        if (button->objectName() == QLatin1String("qt_toolbox_toolboxbutton")
            && button->text() == box->itemText(index)) {
            click(button);
            break;
        }
    }
    QCOMPARE(box->currentIndex(), index);
}

void TestAppraisal::grab(const char* name)
{
    // Lets pending paint and layout events run first, so the screenshot shows the state the step
    // just set.
    QCoreApplication::processEvents();
    const QString file
        = QStringLiteral(APPRAISAL_PNG_DIR "/appraisal-%1.png").arg(QLatin1String(name));
    QVERIFY2(fixture->window->grab().save(file), qPrintable(file));
}

void TestAppraisal::initTestCase()
{
    // The first two letters of the locale name, e.g. "ru_RU" gives "ru", so the files looked up
    // are KelmoraC_ru and its two siblings.
    const QString language = QLocale().name().left(2);
    const char* const translations[] = { "KelmoraC_", "Kelmora_", "KelmoraW_" };
    for (int i = 0; i < 3; ++i) {
        // The translator is installed whatever load returns. inputPages compares box texts through
        // QCoreApplication::translate, so that check holds in either case.
        translators[i].load(
            QLatin1String(translations[i]) + language, QCoreApplication::applicationDirPath());
        QCoreApplication::installTranslator(&translators[i]);
    }

    QString error;
    CatalogFixture::fresh();
    QVERIFY2(TemplatesFixture::prepareClient(defaultTls, error), qPrintable(error));
    // The catalogs a new user has after the first download: a vehicle type,
    // brand and model, the model's wear rates for the cost approach, and one
    // appraiser of an appraisal company.
    QStringList rows = CostApproachFixture::vehicleCatalogRows();
    // costApproach expects the model's Kt of 0.1 to show as "0,1". The specialist, appraiser and
    // company rows give the picks "Сидоров Иван Петрович (оценщик)" and "Бета (ЮЛ)".
    rows << "create table if not exists expendix_other (id_v integer primary key, "
            "name varchar(50) not null, id_vt integer not null, Kt numeric, Lt numeric)"
         << "create table if not exists expendix_model (id_m integer primary key, Kt numeric, "
            "Lt numeric)"
         << "insert into expendix_model (id_m, Kt, Lt) values (1, 0.1, 0.002)"
         << "insert into specialist (id_spec, firstname, lastname, middlename, location) values "
            "(1, 'Иван', 'Сидоров', 'Петрович', 'г. Тула')"
         << "insert into appraiser (id_appr, diplom_number, insur_limit, age) values "
            "(1, 'ПП 123', 300000, 12)"
         << "insert into appraisalcompany (id_apprcomp, companytype) values (1, 0)"
         << "insert into org (id_apprcomp, name, inn) values (1, 'Бета', '7702')";
    QVERIFY(CatalogFixture::execAll(rows));
    // The singleton catalogs load after the rows are inserted; loaded earlier, they would lack the
    // appraiser and company that inputPages picks.
    AppraiserCatalog::getInstance().load();
    AppraisalCompanyCatalog::getInstance().load();

    // Two photographs as a camera leaves them.
    QVERIFY(files.isValid());
    // The first image is red and the second blue, each with white shapes inside x 60–260 and y
    // 110–190 and text at the top. This leaves the corner near (300, 230) in the background
    // colour, which documents checks.
    for (int i = 0; i < 2; ++i) {
        QImage photo(320, 240, QImage::Format_RGB32);
        photo.fill(i == 0 ? QColor(200, 40, 40) : QColor(40, 40, 200));
        QPainter painter(&photo);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(60, 110, 200, 60, 20, 20);
        painter.drawEllipse(85, 150, 40, 40);
        painter.drawEllipse(195, 150, 40, 40);
        painter.drawText(10, 20, QStringLiteral("photo %1").arg(i + 1));
        // Painting must end before the image is saved.
        painter.end();
        const QString file = files.filePath(QStringLiteral("photo-%1.jpg").arg(i));
        QVERIFY(photo.save(file, "JPG"));
        photos << file;
    }

    // The report template: the parties, the vehicle, both approaches, the
    // harmonized value in figures and words, a photograph and the graph.
    DocxFixture docx;
    // Small green and blue placeholder pictures. documents expects rId8 to hold a 320×240
    // photograph and rId9 a 545×365 graph, so both placeholders must have been replaced.
    docx.media << qMakePair(QStringLiteral("image1.jpeg"), DocxFixture::jpeg(8, 8, 0x00ff00))
               << qMakePair(QStringLiteral("image2.jpeg"), DocxFixture::jpeg(8, 8, 0x0000ff));
    docx.images << qMakePair(QStringLiteral("rId8"), QStringLiteral("media/image1.jpeg"))
                << qMakePair(QStringLiteral("rId9"), QStringLiteral("media/image2.jpeg"));
    using F = DocxFixture;
    // The tags are written XML-escaped, as they stand in the document's text. The #R# form of the
    // harmonized value is expected as the amount in words, and documents checks that no "<#"
    // survives.
    docx.body = F::paragraph(F::run("Договор &lt;#НОМЕР_ДОГОВОРА#&gt;"))
        + F::paragraph(F::run("Заказчик &lt;#ФАМИЛИЯ_ЗАКАЗЧИКА_ФЛ#&gt; &lt;#ИМЯ_ЗАКАЗЧИКА_ФЛ#&gt;"))
        + F::paragraph(F::run("Собственник &lt;#НАИМЕНОВАНИЕ_КОМПАНИИ_СОБСТВЕННИКА_ЮЛ#&gt;"))
        + F::paragraph(F::run("ТС &lt;#МАРКА_ТС#&gt; &lt;#МОДЕЛЬ_ТС#&gt; VIN &lt;#VIN#&gt; "
                              "знак &lt;#РЕГИСТРАЦИОННЫЙ_ЗНАК#&gt;"))
        + F::paragraph(F::run("Затратный &lt;#ЗП_СТОИМОСТЬ_ТС_ЗАТРАТНЫМ_ПОДХОДОМ#&gt;"))
        + F::paragraph(F::run("Сравнительный &lt;#СП_СТОИМОСТЬ#&gt;"))
        + F::paragraph(F::run("Итог &lt;#СОГЛАСОВАННАЯ_СТОИМОСТЬ#&gt; "
                              "(&lt;#СОГЛАСОВАННАЯ_СТОИМОСТЬ#R#&gt;)"))
        + F::paragraph(F::picture("photo-0.jpg", "rId8", 1))
        + F::paragraph(F::picture("graphic-0.jpg", "rId9", 2)) + F::paragraph(F::run("Конец"));
    const QString docxFile = files.filePath(templateName);
    QVERIFY(docx.write(docxFile));

    // The program's template list comes from the catalogue server, here the
    // stand-in serving the template folder's file.
    fixture = std::make_unique<MainWindowFixture>();
    // Starts the window with the template list and the template file's bytes.
    QVERIFY(fixture->start({ templateName }, ProgramTesting::readFile(docxFile)));
    // Both approach plug-ins must be loaded, or the cost and comparative steps have no pages.
    QVERIFY(fixture->window->isApproach(EXPENDIX));
    QVERIFY(fixture->window->isApproach(ANALOGIXARE));
    // The size is fixed before showing, so all screenshots share one size.
    fixture->window->resize(1280, 960);
    QVERIFY(WidgetTesting::showActive(*fixture->window));

    // The user agrees to change a party's kind and, having saved, would not
    // save again; any other box is a fault of the scenario and is closed.
    boxes = std::make_unique<PopupAnswerer>("QMessageBox", [](QWidget* window) {
        QMessageBox* box = qobject_cast<QMessageBox*>(window);
        QAbstractButton* answer = box ? box->button(QMessageBox::Yes) : nullptr;
        for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>()) {
            if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                answer = button;
        }
        if (answer)
            answer->click();
        else
            window->close();
    });
    // Every open-files dialog returns the two photographs made above.
    FileDialogs::setOpenFileNamesAnswer(
        [this](QWidget*, const QString&, const QString&, const QString&) { return photos; });
}

void TestAppraisal::cleanupTestCase()
{
    // The answerer goes first, then the window. The dialog answers are reset to empty functions,
    // and the TLS default is set back to defaultTls.
    boxes.reset();
    fixture.reset();
    FileDialogs::setOpenFileNamesAnswer({});
    FileDialogs::setSaveFileNameAnswer({});
    FileDialogs::setOpenFileNameAnswer({});
    QSslConfiguration::setDefaultConfiguration(defaultTls);
}

void TestAppraisal::startsNew()
{
    // New on an untouched form; a count of 0 shows that it asked nothing.
    STEP(clickAction(action("actionNew")));
    // Nothing was entered yet, so nothing asks to save.
    QCOMPARE(boxes->count(), 0);
    QCOMPARE(fixture->child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(),
        QStringLiteral("pageAgreement"));
    // Each field from the table must not already show the text that later steps type.
    for (const Entry& e : entries)
        QVERIFY2(edit(e)->text() != QString::fromUtf8(e.text), e.field);
}

void TestAppraisal::inputPages()
{
    STEP(open(0, 0, "pageAgreement"));
    // Dates are typed as digits only and the editor adds the separators: "05032024" shows as
    // "05.03.2024".
    enter(in("pageAgreement", "agreeDate"), QStringLiteral("01032024"));
    enter(in("pageAgreement", "evaluationDate"), QStringLiteral("05032024"));
    QCOMPARE(in<QAbstractSpinBox>("pageAgreement", "evaluationDate")->text(),
        QStringLiteral("05.03.2024"));
    // Only the agreement page's entries are typed here; the other pages follow below.
    for (const Entry& e : entries) {
        if (qstrcmp(e.page, "pageAgreement") == 0)
            enter(edit(e), QString::fromUtf8(e.text));
    }
    STEP(grab("agreement"));

    STEP(open(0, 1, "pageCustomer"));
    QTabWidget* customer = fixture->child<QTabWidget>("customerTab");
    STEP(clickTab(customer, customer->indexOf(fixture->child<QWidget>("tabPeople"))));
    for (const Entry& e : entries) {
        if (qstrcmp(e.page, "customerPeople") == 0)
            enter(edit(e), QString::fromUtf8(e.text));
    }
    STEP(grab("customer"));

    STEP(open(0, 2, "pageOwner"));
    // ownerIsOther is checked before the organisation tab is chosen. The switch of kind then
    // raises the one confirmation that the answerer accepts with Yes.
    click(fixture->child<QWidget>("ownerIsOther"));
    QTabWidget* owner = fixture->child<QTabWidget>("ownerTab");
    STEP(clickTab(owner, owner->indexOf(fixture->child<QWidget>("tabOwnerOrg"))));
    // The owner was a person: the program asks before it changes the kind.
    QCOMPARE(boxes->texts,
        QStringList {
            QCoreApplication::translate("MainWindow", "Continue switching to new owner type ?") });
    // entries[6] is the owner organisation's name.
    enter(edit(entries[6]), QString::fromUtf8(entries[6].text));
    STEP(grab("owner"));

    STEP(open(0, 3, "pageVehicle"));
    // Type, brand and model are picked in that order; the check after them confirms that the last
    // pick took.
    pick(in("pageVehicle", "vehicleType"), QStringLiteral("Легковой"));
    pick(in("pageVehicle", "vehicleBrand"), QStringLiteral("Лада"));
    pick(in("pageVehicle", "vehicleModel"), QStringLiteral("Веста"));
    QCOMPARE(in<QComboBox>("pageVehicle", "vehicleModel")->currentText(), QStringLiteral("Веста"));
    enter(in("pageVehicle", "vehicleBuildDate"), QStringLiteral("01062018"));
    for (const Entry& e : entries) {
        if (qstrcmp(e.page, "pageVehicle") == 0)
            enter(edit(e), QString::fromUtf8(e.text));
    }
    STEP(grab("vehicle"));

    STEP(open(0, 4, "pageAppraiser"));
    // The appraiser combo exists only after this click; saveNewLoad later checks that New removes
    // it.
    click(in("pageAppraiser", "addAppraiser"));
    QComboBox* appraiser = in<QComboBox>("pageAppraiser", "appraiser");
    QVERIFY(appraiser);
    pick(appraiser, QStringLiteral("Сидоров Иван Петрович (оценщик)"));
    QCOMPARE(appraiser->currentText(), QStringLiteral("Сидоров Иван Петрович (оценщик)"));
    pick(in("pageAppraiser", "appraisalCompany"), QStringLiteral("Бета (ЮЛ)"));
    enter(in("pageAppraiser", "degree"), QStringLiteral("100%"));
    STEP(grab("appraisers"));

    STEP(open(0, 5, "pagePhoto"));
    // The dialog answer supplies both photographs, so the count label must contain 2 and the view
    // must hold a picture.
    click(in("pagePhoto", "photoAddButton"));
    QCOMPARE(in<QLabel>("pagePhoto", "photoCount")->text().contains(QLatin1Char('2')), true);
    QVERIFY(!in<QLabel>("pagePhoto", "photoView")->pixmap(Qt::ReturnByValue).isNull());
    STEP(grab("photos"));

    STEP(open(1, 0, "pageEquipment"));
    QTabWidget* equipment = fixture->child<QTabWidget>("equipmentTab");
    STEP(clickTab(equipment, equipment->indexOf(fixture->child<QWidget>("tabRepair"))));
    enter(in("pageEquipment", "repairAmount"), QStringLiteral("15000"));
    STEP(grab("equipment"));
}

void TestAppraisal::costApproach()
{
    STEP(open(1, 1, "pageExpendix"));
    QToolBox* box = in<QToolBox>("pageExpendix", "toolBox");
    STEP(openToolBoxPage(box, "pageFullCost"));
    // Choosing the price method reveals the methodPrice block.
    click(in("pageExpendix", "approachByPrice"));
    QVERIFY(!in("pageExpendix", "methodPrice")->isHidden());
    // Types each pageExpendix entry whose field lies beneath the given tool-box page and skips the
    // rest, so one table serves every page. Calling it for pageTire, for example, types only the
    // tyre fields.
    const auto typeOn = [this](const char* page) {
        for (const Entry& e : entries) {
            QLineEdit* field = qstrcmp(e.page, "pageExpendix") == 0
                ? in<QLineEdit>("pageExpendix", e.field)
                : nullptr;
            if (field && fixture->child<QWidget>(page)->isAncestorOf(field))
                enter(field, QString::fromUtf8(e.text));
        }
    };
    typeOn("pageFullCost");
    // The priceCost entry of 1300000 must come back grouped with no-break spaces; on failure the
    // label's tooltip is printed.
    QVERIFY2(in<QLabel>("pageExpendix", "fullCost")->text() == QString::fromUtf8("1\u00a0300\u00a0000"),
        qPrintable(in<QLabel>("pageExpendix", "fullCost")->toolTip()));
    STEP(grab("cost-fullcost"));

    STEP(openToolBoxPage(box, "pageMarketCost"));
    // The model's wear rates come from the catalog, the mileage from the
    // vehicle page.
    QCOMPARE(in<QLabel>("pageExpendix", "marketCost_Kt")->text(), QStringLiteral("0,1"));
    QVERIFY2(digits(in<QLabel>("pageExpendix", "marketCost")->text()).toInt() > 0,
        qPrintable(in<QLabel>("pageExpendix", "marketCost")->toolTip()));
    STEP(grab("cost-market"));

    STEP(openToolBoxPage(box, "pageTire"));
    typeOn("pageTire");
    // Tyre and battery wear are shown as negative amounts, i.e. deductions.
    QVERIFY(in<QLabel>("pageExpendix", "tireCost")->text().startsWith(QLatin1Char('-')));
    STEP(grab("cost-tires"));

    STEP(openToolBoxPage(box, "pageBattery"));
    typeOn("pageBattery");
    QVERIFY(in<QLabel>("pageExpendix", "batteryCost")->text().startsWith(QLatin1Char('-')));
    STEP(grab("cost-battery"));

    STEP(openToolBoxPage(box, "pageObsolescence"));
    typeOn("pageObsolescence");
    // Checked here; saveNewLoad expects it to be checked after reloading.
    click(in("pageExpendix", "obsAccident"));
    QVERIFY(in<QAbstractButton>("pageExpendix", "obsAccident")->isChecked());
    STEP(grab("cost-obsolescence"));

    STEP(openToolBoxPage(box, "pageResult"));
    // Kept as shown text for harmonization, saveNewLoad and documents.
    costValue = in<QLabel>("pageExpendix", "totalCost")->text();
    QVERIFY2(digits(costValue).toInt() > 0, qPrintable(costValue));
    STEP(grab("cost-result"));
}

void TestAppraisal::comparativeApproach()
{
    STEP(open(1, 2, "pageAnalogix"));
    QTabWidget* main = in<QTabWidget>("pageAnalogix", "mainTab");
    STEP(clickTab(main, main->indexOf(in("pageAnalogix", "tabAnalog"))));
    QTableView* table = in<QTableView>("pageAnalogix", "tableAnalog");
    QPushButton* add = in<QPushButton>("pageAnalogix", "buttonAddVehicle");
    int row = 0;
    // Each click adds exactly one row; then brand, model, price and year go into columns 1, 2, 3
    // and 5, and column 4 is not touched.
    for (const Analog& a : analogs) {
        click(add);
        QCOMPARE(table->model()->rowCount(), row + 1);
        STEP(editCell(table, row, 1, QStringLiteral("Лада")));
        STEP(editCell(table, row, 2, QString::fromUtf8(a.model)));
        STEP(editCell(table, row, 3, QString::fromUtf8(a.price)));
        STEP(editCell(table, row, 5, QString::fromUtf8(a.year)));
        QCOMPARE(table->model()->index(row, 2).data().toString(), QString::fromUtf8(a.model));
        QCOMPARE(table->model()->index(row, 5).data().toString(), QString::fromUtf8(a.year));
        ++row;
    }
    STEP(grab("comparative-analogs"));

    // Average is visited and then regression, so regression is the current tab; saveNewLoad
    // expects it after reloading.
    STEP(clickTab(main, main->indexOf(in("pageAnalogix", "tabCalc"))));
    QTabWidget* calc = in<QTabWidget>("pageAnalogix", "calcTab");
    // Away and back, as a user who looks at the average first.
    STEP(clickTab(calc, calc->indexOf(in("pageAnalogix", "tabAverage"))));
    STEP(clickTab(calc, calc->indexOf(in("pageAnalogix", "tabRegression"))));
    // All six analogs reach the calculation table.
    QCOMPARE(in<QTableView>("pageAnalogix", "tableAnalogInCalc")->model()->rowCount(), 6);
    comparativeValue = in<QLabel>("pageAnalogix", "totalCost")->text();
    QVERIFY2(digits(comparativeValue).toInt() > 0, qPrintable(comparativeValue));
    // The regression's R² label must show some nonzero digit.
    QVERIFY(digits(in<QLabel>("pageAnalogix", "approxLineR2")->text()).toInt() > 0);
    STEP(grab("comparative-calculation"));

    STEP(clickTab(main, main->indexOf(in("pageAnalogix", "tabGraph"))));
    // The graph tab must show the regression graph page.
    QCOMPARE(in<QStackedWidget>("pageAnalogix", "stackedGraph")->currentWidget()->objectName(),
        QStringLiteral("pageGraphRegression"));
    STEP(grab("comparative-graphs"));
}

void TestAppraisal::harmonization()
{
    STEP(open(1, 3, "pageApproachHarm"));
    QTableView* criteria = in<QTableView>("pageApproachHarm", "tableCriterion");
    // One criterion of the user's own: the standard ones go, the last row
    // holds the totals.
    if (criteria->model()->rowCount() < 2)
        click(in("pageApproachHarm", "buttonAddCriterion"));
    while (criteria->model()->rowCount() > 2) {
        const int before = criteria->model()->rowCount();
        const QModelIndex second = criteria->model()->index(1, 0);
        QTest::mouseClick(criteria->viewport(), Qt::LeftButton, Qt::NoModifier,
            criteria->visualRect(second).center());
        click(in("pageApproachHarm", "buttonDelCriterion"));
        QCOMPARE(criteria->model()->rowCount(), before - 1);
    }
    STEP(editCell(criteria, 0, 0, QStringLiteral("Достоверность")));
    // Three parts to the cost approach, one to the comparative.
    int costColumn = -1;
    Torvane& tv = *fixture->tv;
    QString costName;
    tv.getHarmonization().getApproachName(EXPENDIX, costName);
    for (int c = 1; c < criteria->model()->columnCount(); ++c) {
        if (criteria->model()->headerData(c, Qt::Horizontal).toString() == costName)
            costColumn = c;
    }
    QVERIFY(costColumn > 0);
    // Weights 3 and 1 give shares of 3/4 and 1/4; saveNewLoad reads the totals row back as "3/75"
    // and "1/25".
    STEP(editCell(criteria, 0, costColumn, QStringLiteral("3")));
    STEP(editCell(criteria, 0, costColumn == 1 ? 2 : 1, QStringLiteral("1")));
    enter(in("pageApproachHarm", "evaluationReportDate"), QStringLiteral("10032024"));
    QCOMPARE(in<QAbstractSpinBox>("pageApproachHarm", "evaluationReportDate")->text(),
        QStringLiteral("10.03.2024"));

    STEP(clickAction(action("actionCalculation")));
    harmonized = in<QLabel>("pageApproachHarm", "costHarmonized")->text();
    // 0.75 of the cost approach and 0.25 of the comparative approach.
    const double expected
        = 0.75 * NumberText::toMoney(costValue).getRubles()
        + 0.25 * NumberText::toMoney(comparativeValue).getRubles();
    QVERIFY2(qAbs(NumberText::toMoney(harmonized).getRubles() - expected) <= 1.0,
        qPrintable(
            QStringLiteral("%1 for %2 and %3").arg(harmonized, costValue, comparativeValue)));
    STEP(grab("harmonization"));
}

void TestAppraisal::saveNewLoad()
{
    // The save dialog answer returns this path, so Save writes there without a real dialog.
    saved = fixture->path(QStringLiteral("appraisal.kmd"));
    FileDialogs::setSaveFileNameAnswer(
        [this](QWidget*, const QString&, const QString&, const QString&) { return saved; });
    STEP(clickAction(action("actionSave")));
    QVERIFY(QFile::exists(saved));

    // The save cleared every modified mark, of the pages and of both
    // plug-ins: New asks nothing.
    STEP(clickAction(action("actionNew")));
    QCOMPARE(boxes->count(), 1);
    for (const Entry& e : entries)
        QVERIFY2(edit(e)->text() != QString::fromUtf8(e.text), e.field);
    QCOMPARE(in<QTableView>("pageAnalogix", "tableAnalog")->model()->rowCount(), 0);
    QCOMPARE(in<QComboBox>("pageVehicle", "vehicleModel")->currentText(), QString());
    QVERIFY(!in<QLabel>("pagePhoto", "photoCount")->text().contains(QLatin1Char('2')));
    // The engaged appraiser's editor goes at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!fixture->child<QWidget>("pageAppraiser")
                 ->findChild<QComboBox*>(QStringLiteral("appraiser")));

    FileDialogs::setOpenFileNameAnswer(
        [this](QWidget*, const QString&, const QString&, const QString&) { return saved; });
    STEP(clickAction(action("actionLoad")));
    QCOMPARE(boxes->count(), 1);

    for (const Entry& e : entries)
        QCOMPARE(edit(e)->text(), QString::fromUtf8(e.reshown ? e.reshown : e.text));
    // Reads a widget's visible value by its type: combo text, spin-box text, "checked" or
    // "unchecked" for buttons, label text, or empty for any other kind.
    const auto shown = [this](const char* page, const char* name) {
        QWidget* field = in(page, name);
        if (QComboBox* combo = qobject_cast<QComboBox*>(field))
            return combo->currentText();
        if (QAbstractSpinBox* spin = qobject_cast<QAbstractSpinBox*>(field))
            return spin->text();
        if (QAbstractButton* button = qobject_cast<QAbstractButton*>(field))
            return QString::fromLatin1(button->isChecked() ? "checked" : "unchecked");
        if (QLabel* label = qobject_cast<QLabel*>(field))
            return label->text();
        return QString();
    };
    QCOMPARE(shown("pageAgreement", "agreeDate"), QStringLiteral("01.03.2024"));
    QCOMPARE(shown("pageAgreement", "evaluationDate"), QStringLiteral("05.03.2024"));
    QCOMPARE(fixture->child<QTabWidget>("customerTab")->currentWidget()->objectName(),
        QStringLiteral("tabPeople"));
    QCOMPARE(shown("pageOwner", "ownerIsOther"), QStringLiteral("checked"));
    QCOMPARE(fixture->child<QTabWidget>("ownerTab")->currentWidget()->objectName(),
        QStringLiteral("tabOwnerOrg"));
    QCOMPARE(shown("pageVehicle", "vehicleType"), QStringLiteral("Легковой"));
    QCOMPARE(shown("pageVehicle", "vehicleBrand"), QStringLiteral("Лада"));
    QCOMPARE(shown("pageVehicle", "vehicleModel"), QStringLiteral("Веста"));
    QCOMPARE(shown("pageVehicle", "vehicleBuildDate"), QStringLiteral("01.06.2018"));
    QCOMPARE(
        shown("pageAppraiser", "appraiser"), QStringLiteral("Сидоров Иван Петрович (оценщик)"));
    QCOMPARE(shown("pageAppraiser", "appraisalCompany"), QStringLiteral("Бета (ЮЛ)"));
    QCOMPARE(in<QLineEdit>("pageAppraiser", "degree")->text(), QStringLiteral("100%"));
    QVERIFY(in<QLabel>("pagePhoto", "photoCount")->text().contains(QLatin1Char('2')));
    QCOMPARE(shown("pageExpendix", "approachByPrice"), QStringLiteral("checked"));
    QCOMPARE(shown("pageExpendix", "obsAccident"), QStringLiteral("checked"));
    // The reloaded cost result must equal the text shown before saving.
    QCOMPARE(shown("pageExpendix", "totalCost"), costValue);

    QAbstractItemModel* table = in<QTableView>("pageAnalogix", "tableAnalog")->model();
    QCOMPARE(table->rowCount(), 6);
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(table->index(row, 1).data().toString(), QStringLiteral("Лада"));
        QCOMPARE(table->index(row, 2).data().toString(), QString::fromUtf8(analogs[row].model));
        // Prices are compared through digits, since the table shows them grouped.
        QCOMPARE(
            digits(table->index(row, 3).data().toString()), QString::fromUtf8(analogs[row].price));
        QCOMPARE(table->index(row, 5).data().toString(), QString::fromUtf8(analogs[row].year));
    }
    QCOMPARE(in<QTabWidget>("pageAnalogix", "calcTab")->currentWidget()->objectName(),
        QStringLiteral("tabRegression"));
    QCOMPARE(shown("pageAnalogix", "totalCost"), comparativeValue);

    STEP(open(1, 3, "pageApproachHarm"));
    QAbstractItemModel* criteria = in<QTableView>("pageApproachHarm", "tableCriterion")->model();
    QCOMPARE(criteria->rowCount(), 2);
    QCOMPARE(criteria->index(0, 0).data().toString(), QStringLiteral("Достоверность"));
    QStringList weights;
    for (int c = 1; c < criteria->columnCount(); ++c)
        weights << criteria->index(0, c).data().toString() + QLatin1Char('/')
                + criteria->index(1, c).data().toString();
    // Each column gives "weight/share"; sorting makes the check independent of the order of the
    // approach columns.
    weights.sort();
    QCOMPARE(weights, QStringList({ "1/25", "3/75" }));
    QCOMPARE(shown("pageApproachHarm", "costHarmonized"), harmonized);
    QCOMPARE(shown("pageApproachHarm", "evaluationReportDate"), QStringLiteral("10.03.2024"));

    bool modified = true;
    // The method is called by name through the meta-object system. modified starts as true, so a
    // failed call cannot pass the check below.
    QVERIFY(QMetaObject::invokeMethod(fixture->window, "isModifiedInputFields",
        Qt::DirectConnection, Q_RETURN_ARG(bool, modified)));
    QVERIFY(!modified);
}

void TestAppraisal::documents()
{
    STEP(open(2, 0, "pageReportBatch"));
    QTableView* list = fixture->child<QTableView>("templatesList");
    // The template list is filled from the catalogue server, so the test waits up to waitMs for
    // its single row.
    QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), 1, waitMs);
    QCOMPARE(list->model()->index(0, 0).data().toString(), templateName);
    STEP(grab("documents"));

    QPushButton* generate = fixture->child<QPushButton>("buttonBatchGenerate");
    // The button is disabled while generation runs; becoming enabled again marks the end, after
    // which the progress bar is hidden and no new box has appeared.
    click(generate);
    QTRY_VERIFY_WITH_TIMEOUT(generate->isEnabled(), waitMs);
    QVERIFY(fixture->child<QProgressBar>("progressBatchGenerate")->isHidden());
    QCOMPARE(boxes->count(), 1);

    const QDir folder(fixture->child<QLineEdit>("targetDocDirectory")->text());
    QStringList made;
    // Searches recursively beneath the target folder; one template must give exactly one .docx.
    QDirIterator it(
        folder.path(), { QStringLiteral("*.docx") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        made << it.next();
    QCOMPARE(made.size(), 1);

    // The two pictures are in the package and the document points to them.
    DocxPackage package;
    QVERIFY(package.open(made.first()));
    // An empty name means no part of the package was malformed.
    QCOMPARE(package.firstMalformedPart(), QString());
    const QString document = QString::fromUtf8(package.entry(QStringLiteral("word/document.xml")));
    const QString rels
        = QString::fromUtf8(package.entry(QStringLiteral("word/_rels/document.xml.rels")));
    QMap<QByteArray, QImage> images;
    // For each relationship id, the document must embed it, the relationships part must map it to
    // a file under media/, and that file must load as an image.
    for (const char* id : { "rId8", "rId9" }) {
        QVERIFY2(document.contains(QStringLiteral("r:embed=\"%1\"").arg(QLatin1String(id))), id);
        const QRegularExpression target(
            QStringLiteral("Id=\"%1\"[^>]*Target=\"(media/[^\"]+)\"").arg(QLatin1String(id)));
        const QRegularExpressionMatch m = target.match(rels);
        QVERIFY2(m.hasMatch(), qPrintable(rels));
        const QByteArray picture = package.entry(QStringLiteral("word/") + m.captured(1));
        QVERIFY2(images[id].loadFromData(picture), id);
    }
    // The first photograph, red where nothing is drawn on it; the linear
    // trend's graph at its scene's size on white.
    const QImage& photo = images["rId8"];
    QCOMPARE(photo.size(), QSize(320, 240));
    // (300, 230) lies outside the white shapes, so after JPEG the red background must still read
    // as red: red above 150 and blue below 100.
    QVERIFY(qRed(photo.pixel(300, 230)) > 150 && qBlue(photo.pixel(300, 230)) < 100);
    const QImage& graph = images["rId9"];
    QCOMPARE(graph.size(), QSize(545, 365));
    // A near-white corner, with lightness above 240, shows the graph's white background.
    QVERIFY(QColor(graph.pixel(2, 2)).lightness() > 240);

    // A copy beside the pictures of the pages, for a person to open.
    const QString copy = QStringLiteral(APPRAISAL_PNG_DIR "/appraisal-document.docx");
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(copy);
    QVERIFY(QFile::copy(made.first(), copy));
    QString text;
    QString error;
    // Converts the generated document to plain text; no "<#" may remain, so every tag was
    // replaced.
    QVERIFY2(OfficeText::convert(made.first(), fixture->path(QStringLiteral("text")), text, error),
        qPrintable(error));
    QVERIFY(!text.contains(QLatin1String("<#")));
    QString words;
    // The words that replace the #R# form of the harmonized tag must name roubles.
    fixture->tv->getTag(QStringLiteral("СОГЛАСОВАННАЯ_СТОИМОСТЬ"), words, SUMM_IN_WORDS);
    QVERIFY(words.contains(QStringLiteral("рубл")));
    // Amounts go through reportForm, so they match the report's SIMPLEDIGITAL form rather than the
    // page's.
    const QStringList expected = {
        QStringLiteral("Договор АБ-42"),
        QStringLiteral("Заказчик Иванов Пётр"),
        QStringLiteral("Собственник Ромашка"),
        QStringLiteral("ТС Лада Веста VIN XTA219010M0123456 знак А123ВС69"),
        QStringLiteral("Затратный ") + reportForm(costValue),
        QStringLiteral("Сравнительный ") + reportForm(comparativeValue),
        QStringLiteral("Итог ") + reportForm(harmonized) + QStringLiteral(" (") + words + QStringLiteral(")"),
        QStringLiteral("Конец"),
    };
    for (const QString& line : expected)
        QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral("\n---\n") + text));
}

KELMORA_WEBENGINE_TEST_MAIN(TestAppraisal)

#include "tst_appraisal.moc"
