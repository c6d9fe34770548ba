/*
 * Qt Test cases that drive an AnalogixWidget built over a ComparativeFixture's comparative
 * approach and check what it stores, shows and draws. init builds a fresh fixture and a 1000×700
 * window holding the widget for each test, and cleanup tears them down. Most tests first put
 * analogs and settings into the fixture, then call fillInputFields to copy them into the page.
 * They then act through clicks, typed keys or model setData calls and compare the approach's
 * values, the labels' texts and the isModifiedInputFields flag. The helpers find the page's parts
 * by object name, and UrlCatcher and PopupAnswerer take what would otherwise leave the test
 * process.
 */
#include "../comparative/comparativefixture.h"
#include "../widgets/popupanswerer.h"
#include "../widgets/widgettesting.h"
#include "webenginetesting.h"

#include "analogixwidget.h"
#include "ui_analogixwidget.h"

#include "graphs/approxgraphscene.h"
#include "graphs/approxgraphview.h"
#include "fields/checkboxwidget.h"
#include "knownsearchsitesource.h"
#include "sitebrowser.h"

#include "base/informer.h"
#include "base/numbertext.h"
#include "records/vehicle.h"

#include <catalogfixture.h>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGraphicsSceneMouseEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// Catches the addresses handed to the desktop's web browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Registers this object for both web schemes, so QDesktopServices::openUrl hands each such
    // address to the open slot instead of to a browser.
    UrlCatcher()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~UrlCatcher() override
    {
        // Drops both handlers when the catcher goes out of scope, so a later data row or test
        // starts without this catcher in the way.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    QList<QUrl> urls;

public slots:
    // Collects every address in order of arrival; openOffer expects exactly one per click.
    void open(const QUrl& url) { urls << url; }
};

// The next widget that Tab reaches after `from`, leaving out its own parts.
QWidget* nextTabStop(QWidget* from)
{
    // Walks the focus chain from `from`, skipping its descendants (such as a view's viewport) and
    // widgets whose focus policy lacks Tab. If nothing else qualifies, the loop comes back to
    // `from` and returns it.
    QWidget* w = from->nextInFocusChain();
    while (w != from && (from->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)))
        w = w->nextInFocusChain();
    return w;
}

QString pictureDir()
{
    // QT_TESTCASE_BUILDDIR is a string literal, so the path is pasted together at compile time.
    // mkpath creates the folder if it is missing, so the later picture saves have somewhere to
    // write.
    const QString dir = QStringLiteral(QT_TESTCASE_BUILDDIR "/tests/analogix/pictures");
    QDir().mkpath(dir);
    return dir;
}

// A number as a Russian locale groups its digits: blanks become no-break
// spaces.
QString grouped(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char(' '), QChar(0x00A0));
}

} // namespace

// Each private slot is one test case. A slot ending in _data fills the rows of the slot with the
// same name, which QTest runs once per row between init and cleanup.
class TestAnalogixWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formAlone();
    void initialState();
    void fill_data();
    void fill();
    void modifiedBy_data();
    void modifiedBy();
    void finishingOneEditReadsAll();
    void bargainTakesTheTypographicMinus_data();
    void bargainTakesTheTypographicMinus();
    void numberCellsKeepTheirValue_data();
    void numberCellsKeepTheirValue();
    void resultsFollowCalculationTabs();
    void bestR2InBold();
    void bargainLabel_data();
    void bargainLabel();
    void missingValueMark();
    void focusOnOneGraph();
    void pictures();
    void addAndRemoveRows();
    void currentCellAfterRemoval_data();
    void currentCellAfterRemoval();
    void openOffer_data();
    void openOffer();
    void normalAndExtendedTable();
    void excludingRefreshesCorrections();
    void deleteUnused();
    void knownSites();
    void openSiteAsRoot();
    void showPresetsSearchYear();
    void searchWithoutVehicleType();

private:
    // Searches the widget's descendants by object name. When the name is missing, it logs which
    // one before returning null, so the crash that follows can be traced to the name.
    template <class T> T* child(const char* name)
    {
        T* w = widget->findChild<T*>(QLatin1String(name));
        if (!w)
            qWarning("no child %s", name);
        return w;
    }
    QLabel* label(const char* name) { return child<QLabel>(name); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    QTabWidget* tabs(const char* name) { return child<QTabWidget>(name); }
    QTableView* view(const char* name) { return child<QTableView>(name); }
    // Five analogs 2010 to 2018 with falling prices, used, models in turn.
    void fiveAnalogs();
    void typeInto(const char* name, const QString& text);

    // The fixture owns the approach the widget edits. It is rebuilt in init and released in
    // cleanup after the window.
    std::unique_ptr<ComparativeFixture> f;
    // Owns the widget through Qt parenting, so resetting it also deletes the AnalogixWidget.
    std::unique_ptr<QWidget> window;
    // Non-owning pointer into window. It is set to null in cleanup once the window is gone.
    AnalogixWidget* widget = nullptr;
};

void TestAnalogixWidget::initTestCase()
{
    // Test mode sends QStandardPaths lookups to test folders, so the fresh catalog does not touch
    // the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    CatalogFixture::fresh();
    QVERIFY(KnownSearchSiteSource().createTables());
}

void TestAnalogixWidget::init()
{
    // Empties the known-site tables so each test starts with no sites. knownSites relies on this
    // when it expects an empty list.
    QVERIFY(CatalogFixture::execAll({"delete from analogix_url", "delete from analogix_site"}));
    f.reset(new ComparativeFixture);
    f->setAgreementDate(QDate(2020, 1, 1));
    f->setValuationDate(QDate(2020, 1, 1));
    f->setBuildDate(QDate(2015, 6, 1));
    // This 1,000,000 ruble analog cost is what getAnalogFullCost falls back to once the page's own
    // field is emptied, as finishingOneEditReadsAll checks.
    f->cost.analogCost = ComparativeFixture::rubles(1000000);
    window.reset(new QWidget);
    QVBoxLayout* layout = new QVBoxLayout(window.get());
    // The widget is built directly on f->approach, so the approach must exist before the widget
    // and stay alive as long as it does.
    widget = new AnalogixWidget(f->approach, window.get());
    layout->addWidget(widget);
    window->resize(1000, 700);
}

void TestAnalogixWidget::cleanup()
{
    // The window, and with it the widget, goes first, while the approach it was built on still
    // exists. Only then is the fixture released.
    window.reset();
    widget = nullptr;
    f.reset();
}

void TestAnalogixWidget::fiveAnalogs()
{
    // Three distinct models over five rows (Веста and Гранта twice, Калина once at row 3). fill
    // expects three rows in tableModel, and excludingRefreshesCorrections uses the Калина row.
    const QStringList models = {"Веста", "Гранта", "Веста", "Калина", "Гранта"};
    for (int i = 0; i < 5; ++i) {
        ComparativeFixture::analog_t a;
        // Worked rows: i=0 gives 2010, 300000 rubles, 150000 km; i=1 gives 2012, 450000
        // (300000+130000+20000), 125000 km; i=4 gives 2018, 820000, 50000 km. Row 0's price and
        // mileage are the values numberCellsKeepTheirValue expects a refused entry to leave.
        a.year = 2010 + 2 * i;
        a.price = 300000 + 130000 * i + (i % 2) * 20000;
        a.model = models.at(i);
        a.mileage = 150000 - 25000 * i;
        f->add(a);
        f->table().setBrand(i, "Лада");
        // Sources "auto.example/0" to "auto.example/4" have no scheme; openOffer replaces row 2's.
        f->table().setSource(i, QStringLiteral("auto.example/%1").arg(i));
    }
}

void TestAnalogixWidget::typeInto(const char* name, const QString& text)
{
    QLineEdit* line = edit(name);
    // Gives focus as a click would. selectAll then makes the typed text replace the old content.
    // With empty text the selection stays, which is why finishingOneEditReadsAll follows with
    // Delete.
    line->setFocus(Qt::MouseFocusReason);
    line->selectAll();
    QTest::keyClicks(line, text);
}

// Checks the Designer form on a bare widget, before any AnalogixWidget code changes it.
// initialState then shows what construction alters.
void TestAnalogixWidget::formAlone()
{
    QWidget root;
    Ui_AnalogixWidget form;
    form.setupUi(&root);
    QCOMPARE(root.objectName(), QStringLiteral("AnalogixWidget"));
    // 793×591 is the form's own size; the test window later resizes the widget to fit 1000×700.
    QCOMPARE(root.size(), QSize(793, 591));
    QCOMPARE(form.mainTab->currentWidget(), form.tabCalc);
    QCOMPARE(form.searchTab->currentWidget(), form.tabAutomate);
    QCOMPARE(form.correctionTab->currentWidget(), form.tabCondition);
    QCOMPARE(form.conditionStack->currentWidget(), form.pageConditionUniform);
    QCOMPARE(form.calcTab->currentWidget(), form.tabAverage);
    QCOMPARE(form.stackedGraph->currentWidget(), form.pageGraphAverage);
    QCOMPARE(form.calcTab->count(), 4);
    QVERIFY(!form.tabMod->isEnabled());
    QVERIFY(!form.tabBrand->isEnabled());
    QVERIFY(!form.searchAnyYear->isChecked());
    QVERIFY(!form.searchOneYear->isChecked());
    QVERIFY(!form.searchPeriod->isChecked());
    QVERIFY(form.searchYear->isEnabled() && form.searchFrom->isEnabled()
            && form.searchTo->isEnabled());
    QVERIFY(!form.searchIsForceLoad->isChecked());
    QVERIFY(!form.buttonRefreshSitesList->isEnabled());
    QVERIFY(!form.buttonExportVehicle->isEnabled());
    // The form's progress bar starts at 24; nothing here resets it.
    QCOMPARE(form.searchProgressBar->value(), 24);
    QVERIFY(!form.isUniformCondition->isChecked());
    QVERIFY(form.marketCorrectionAmount->isEnabled() && form.marketCorrectionPersent->isEnabled());
    // Every result and R² label starts as a bold "0", and each formula label starts as "f(x)=".
    for (QLabel* l : {form.fullCost, form.repareCost, form.totalCost, form.fullCost_am,
                      form.repareCost_am, form.totalCost_am, form.marketCorrection_am,
                      form.approxLineR2, form.approxLogR2, form.approxExpR2, form.approxPowR2}) {
        QCOMPARE(l->text(), QStringLiteral("0"));
        QVERIFY(l->font().bold());
    }
    for (QLabel* l : {form.approxLine, form.approxLog, form.approxExp, form.approxPow})
        QCOMPARE(l->text(), QStringLiteral("f(x)="));
    QCOMPARE(form.label->text(), QString::fromUtf8("Сравнительный подход"));
    QCOMPARE(form.label->font().pointSize(), 14);
    QCOMPARE(form.mainTab->tabText(1), QString::fromUtf8("Корректировки"));
    QCOMPARE(form.correctionTab->tabText(8), QString::fromUtf8("Место"));
    QCOMPARE(form.buttonNormalExtended->text(), QStringLiteral("Extended table"));
    QVERIFY(form.label_18->toolTip().contains(QString::fromUtf8("\"Условия\"")));
    QVERIFY(form.tableAnalog->isSortingEnabled());
    QVERIFY(form.tableAnalogInCalc->horizontalHeader()->isSortIndicatorShown());
    QVERIFY(form.graphicsLinear->renderHints().testFlag(QPainter::SmoothPixmapTransform));
    QVERIFY(!form.buttonSearch->icon().isNull());
    // A few links of the form's tab order.
    QCOMPARE(nextTabStop(form.searchAnyYear), form.searchOneYear);
    QCOMPARE(nextTabStop(form.searchTo), form.tableAnalog);
    QCOMPARE(nextTabStop(form.tableAnalog), form.buttonAddVehicle);
    QCOMPARE(nextTabStop(form.tableTransmission), form.tableState);
}

// Compared with formAlone, the built page has 3 calculation tabs instead of 4 and one search tab,
// with tabAutomate and the export button hidden. It opens on regression, tabAnalog and tabModel,
// matching the fixture's REGRESSIONMETHOD.
void TestAnalogixWidget::initialState()
{
    window->show();
    QCOMPARE(f->approach.getMethod(), EvaluationAnalogix::REGRESSIONMETHOD);
    QCOMPARE(tabs("calcTab")->currentWidget(), child<QWidget>("tabRegression"));
    QCOMPARE(child<QStackedWidget>("stackedGraph")->currentWidget(),
             child<QWidget>("pageGraphRegression"));
    QCOMPARE(tabs("calcTab")->count(), 3);
    QCOMPARE(tabs("searchTab")->count(), 1);
    QVERIFY(!child<QWidget>("tabAutomate")->isVisible());
    QVERIFY(!child<QWidget>("buttonExportVehicle")->isVisible());
    QCOMPARE(tabs("mainTab")->currentWidget(), child<QWidget>("tabAnalog"));
    QCOMPARE(tabs("correctionTab")->currentWidget(), child<QWidget>("tabModel"));
    // The first correction tab is disabled and tableBrand has no model, so the page starts on the
    // model corrections.
    QVERIFY(!tabs("correctionTab")->isTabEnabled(0));
    QVERIFY(!view("tableBrand")->model());
    // Construction checks searchOneYear, which enables only searchYear; the form itself checks no
    // search radio at all.
    QVERIFY(child<QRadioButton>("searchOneYear")->isChecked());
    QVERIFY(edit("searchYear")->isEnabled());
    QVERIFY(!edit("searchFrom")->isEnabled());
    QVERIFY(view("tableAnalog")->verticalHeader()->isHidden());
    QCOMPARE(view("tableAnalog")->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view("tableAnalogInCalc")->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(view("tableModel")->model()->columnCount(), 4);
    QCOMPARE(view("tableCondition")->model()->columnCount(), 3);
    QCOMPARE(child<ApproxGraphView>("graphicsLinear")->horizontalScrollBarPolicy(),
             Qt::ScrollBarAlwaysOff);
    // A freshly built page reports no pending edits before anything is filled.
    QVERIFY(!widget->isModifiedInputFields());
}

void TestAnalogixWidget::fill_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("uniform");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("graphs");
    QTest::addColumn<QString>("conditionPage");
    // The third row turns the uniform bargain off, which is what selects the conditions table page
    // rather than the uniform one.
    QTest::newRow("average, bargain by amount")
        << int(EvaluationAnalogix::AVERAGEMETHOD) << true
        << int(MarketCorrection::MARKET_CORRECTION_AMOUNT) << "tabAverage" << "pageGraphAverage"
        << "pageConditionUniform";
    QTest::newRow("regression, bargain by percent")
        << int(EvaluationAnalogix::REGRESSIONMETHOD) << true
        << int(MarketCorrection::MARKET_CORRECTION_PERCENT) << "tabRegression"
        << "pageGraphRegression" << "pageConditionUniform";
    QTest::newRow("regression, no bargain")
        << int(EvaluationAnalogix::REGRESSIONMETHOD) << false
        << int(MarketCorrection::MARKET_CORRECTION_AMOUNT) << "tabRegression"
        << "pageGraphRegression" << "pageConditionTable";
}

void TestAnalogixWidget::fill()
{
    QFETCH(int, method);
    QFETCH(bool, uniform);
    QFETCH(int, mode);
    QFETCH(QString, page);
    QFETCH(QString, graphs);
    QFETCH(QString, conditionPage);

    fiveAnalogs();
    f->approach.setAnalogFullCost(ComparativeFixture::rubles(1200000));
    MarketCorrection& market = f->approach.getMarketCorrection();
    market.setEnabled(uniform);
    market.setCorrectionMode(MarketCorrection::CorrectionMode(mode));
    // 15000.5 must come back as "15 000,50": the amount shows two kopeck digits, and the percent
    // 4.5 shows as "4,5" with a decimal comma.
    market.setAmount(ComparativeFixture::rubles(15000.5));
    market.setPercent(Real(4.5));
    f->approach.setMethod(EvaluationAnalogix::method_t(method));
    window->show();
    widget->fillInputFields();

    QCOMPARE(edit("analogFullCost")->text(), grouped("1 200 000"));
    QCOMPARE(edit("marketCorrectionAmount")->text(), grouped("15 000,50"));
    QCOMPARE(edit("marketCorrectionPersent")->text(), QStringLiteral("4,5"));
    QCOMPARE(child<QCheckBox>("isUniformCondition")->isChecked(), uniform);
    const bool amount = mode == MarketCorrection::MARKET_CORRECTION_AMOUNT;
    QCOMPARE(child<QRadioButton>("marketCorrectionIsAmount")->isChecked(), amount);
    QCOMPARE(child<QRadioButton>("marketCorrectionIsPersent")->isChecked(), !amount);
    // The enabled state of the two edits is checked only with the uniform bargain on. What the
    // edits keep when it is off is checked in finishingOneEditReadsAll.
    if (uniform) {
        QCOMPARE(edit("marketCorrectionAmount")->isEnabled(), amount);
        QCOMPARE(edit("marketCorrectionPersent")->isEnabled(), !amount);
    }
    QCOMPARE(child<QStackedWidget>("conditionStack")->currentWidget()->objectName(), conditionPage);
    QCOMPARE(tabs("calcTab")->currentWidget()->objectName(), page);
    QCOMPARE(child<QStackedWidget>("stackedGraph")->currentWidget()->objectName(), graphs);
    QCOMPARE(int(f->approach.getMethod()), method);
    QCOMPARE(view("tableAnalog")->model()->rowCount(), 5);
    // Three rows, one per distinct model of fiveAnalogs.
    QCOMPARE(view("tableModel")->model()->rowCount(), 3);
    // Filling the page from the approach does not count as an edit.
    QVERIFY(!widget->isModifiedInputFields());

    // Reading back stores what the edits show.
    widget->readInputFields();
    // Money passed by reference to getAnalogFullCost, whose returned value is compared below.
    Money m;
    QCOMPARE(f->approach.getAnalogFullCost(m).getRubles(), 1200000.0);
    QCOMPARE(market.getAmount().getRubles(), 15000.5);
    QCOMPARE(market.getPercent().getVal(), 4.5);
}

// Each row names one user action and whether it must set the modified flag. Switching to the
// input-data page or clicking the bargain mode already chosen must not set it.
void TestAnalogixWidget::modifiedBy_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("modified");
    QTest::newRow("typing the new-analog cost") << "analogFullCost" << true;
    QTest::newRow("typing the bargain amount") << "marketCorrectionAmount" << true;
    QTest::newRow("typing the bargain percent") << "marketCorrectionPersent" << true;
    QTest::newRow("toggling the uniform bargain") << "isUniformCondition" << true;
    QTest::newRow("editing an analog") << "analog" << true;
    QTest::newRow("excluding an analog") << "exclude" << true;
    QTest::newRow("entering a correction cost") << "correction" << true;
    QTest::newRow("adding an analog") << "add" << true;
    QTest::newRow("input data page") << "inputData" << false;
    QTest::newRow("other method") << "average" << true;
    QTest::newRow("other bargain mode") << "percentMode" << true;
    QTest::newRow("same bargain mode") << "amountMode" << false;
    QTest::newRow("nothing") << "" << false;
}

void TestAnalogixWidget::modifiedBy()
{
    QFETCH(QString, action);
    QFETCH(bool, modified);
    fiveAnalogs();
    // With the uniform bargain on, the two bargain edits and their radio buttons respond to input.
    f->approach.getMarketCorrection().setEnabled(true);
    // Only the edit of the chosen bargain mode takes input.
    f->approach.getMarketCorrection().setCorrectionMode(
        action == "marketCorrectionPersent" ? MarketCorrection::MARKET_CORRECTION_PERCENT
                                            : MarketCorrection::MARKET_CORRECTION_AMOUNT);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    widget->fillInputFields();
    // The flag starts cleared so that the comparison at the end reflects only the chosen action.
    QVERIFY(!widget->isModifiedInputFields());

    QTabWidget* main = tabs("mainTab");
    // Covers analogFullCost and the two market edits. Each is on the condition tab and gets "1"
    // typed over its filled value.
    if (action.startsWith("market") || action == "analogFullCost") {
        main->setCurrentWidget(child<QWidget>("tabCorrection"));
        tabs("correctionTab")->setCurrentWidget(child<QWidget>("tabCondition"));
        typeInto(qPrintable(action), "1");
    } else if (action == "isUniformCondition") {
        main->setCurrentWidget(child<QWidget>("tabCorrection"));
        tabs("correctionTab")->setCurrentWidget(child<QWidget>("tabCondition"));
        // The fixture turned the uniform bargain on, so this click switches it off.
        QTest::mouseClick(child<QCheckBox>("isUniformCondition"), Qt::LeftButton);
    } else if (action == "analog") {
        QTableView* t = view("tableAnalog");
        QVERIFY(t->model()->setData(t->model()->index(0, 1), "УАЗ"));
    } else if (action == "exclude") {
        main->setCurrentWidget(child<QWidget>("tabCalc"));
        tabs("calcTab")->setCurrentIndex(0);
        QTableView* t = view("tableAnalogInCalc");
        // A check in column 1 of the calculation table marks an analog as excluded.
        t->model()->setData(t->model()->index(0, 1), int(Qt::Checked), Qt::CheckStateRole);
    } else if (action == "correction") {
        QTableView* t = view("tableModel");
        QVERIFY(t->model()->setData(t->model()->index(0, 2), "500000"));
    } else if (action == "add") {
        QTest::mouseClick(child<QPushButton>("buttonAddVehicle"), Qt::LeftButton);
    } else if (action == "inputData") {
        main->setCurrentWidget(child<QWidget>("tabCalc"));
        // Calc tab index 0 is the input-data page. Going there keeps the regression method and
        // graph page, so nothing is modified.
        tabs("calcTab")->tabBar()->setCurrentIndex(0);
        QCOMPARE(f->approach.getMethod(), EvaluationAnalogix::REGRESSIONMETHOD);
        QCOMPARE(child<QStackedWidget>("stackedGraph")->currentWidget()->objectName(),
                 QStringLiteral("pageGraphRegression"));
    } else if (action == "average") {
        main->setCurrentWidget(child<QWidget>("tabCalc"));
        // Calc tab index 2 is the average page. Choosing it switches the approach's method, which
        // counts as a change.
        tabs("calcTab")->tabBar()->setCurrentIndex(2);
        QCOMPARE(f->approach.getMethod(), EvaluationAnalogix::AVERAGEMETHOD);
    } else if (action.endsWith("Mode")) {
        main->setCurrentWidget(child<QWidget>("tabCorrection"));
        tabs("correctionTab")->setCurrentWidget(child<QWidget>("tabCondition"));
        QTest::mouseClick(child<QRadioButton>(action == "percentMode" ? "marketCorrectionIsPersent"
                                                                      : "marketCorrectionIsAmount"),
                          Qt::LeftButton);
    }
    // After the check, refilling must clear the flag again, whatever the action was.
    QCOMPARE(widget->isModifiedInputFields(), modified);
    widget->fillInputFields();
    QVERIFY(!widget->isModifiedInputFields());
}

void TestAnalogixWidget::finishingOneEditReadsAll()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    f->approach.getMarketCorrection().setEnabled(true);
    widget->fillInputFields();
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabCorrection"));
    tabs("correctionTab")->setCurrentWidget(child<QWidget>("tabCondition"));
    // Picks the percent mode first, so the percent edit takes input and the stored mode below is
    // PERCENT.
    QTest::mouseClick(child<QRadioButton>("marketCorrectionIsPersent"), Qt::LeftButton);
    // setText emits no editingFinished, so these two values reach the approach only because
    // finishing the percent edit with Return reads all the fields.
    edit("analogFullCost")->setText("900000");
    edit("marketCorrectionAmount")->setText("12000");
    typeInto("marketCorrectionPersent", "7,5");
    QTest::keyClick(edit("marketCorrectionPersent"), Qt::Key_Return);
    Money m;
    QCOMPARE(f->approach.getAnalogFullCost(m).getRubles(), 900000.0);
    QCOMPARE(f->approach.getMarketCorrection().getAmount().getRubles(), 12000.0);
    QCOMPARE(f->approach.getMarketCorrection().getPercent().getVal(), 7.5);
    QCOMPARE(f->approach.getMarketCorrection().getCorrectionMode(),
             MarketCorrection::MARKET_CORRECTION_PERCENT);

    // Letters are refused as they are typed: the field keeps its amount.
    typeInto("analogFullCost", "abc");
    QTest::keyClick(edit("analogFullCost"), Qt::Key_Return);
    // The edit keeps the raw "900000" set above, because nothing has refilled and regrouped it.
    QCOMPARE(edit("analogFullCost")->text(), QStringLiteral("900000"));
    QCOMPARE(f->approach.getAnalogFullCost(m).getRubles(), 900000.0);
    // An emptied field stores nothing; the cost falls back to the cost
    // approach's.
    typeInto("analogFullCost", "");
    // typeInto with empty text leaves the old text selected; Delete removes it, and Return then
    // finishes the edit empty.
    QTest::keyClick(edit("analogFullCost"), Qt::Key_Delete);
    QTest::keyClick(edit("analogFullCost"), Qt::Key_Return);
    // 1,000,000 is the cost approach's analog cost set in init.
    QCOMPARE(f->approach.getAnalogFullCost(m).getRubles(), 1000000.0);
    // The bargain may be negative, and is typed as people type amounts.
    QTest::mouseClick(child<QRadioButton>("marketCorrectionIsAmount"), Qt::LeftButton);
    // Blanks between groups, the decimal comma and a trailing currency word are all accepted. The
    // edit is then shown regrouped with no-break spaces and without "RUB".
    typeInto("marketCorrectionAmount", "-12 000,50 RUB");
    QTest::keyClick(edit("marketCorrectionAmount"), Qt::Key_Return);
    QCOMPARE(edit("marketCorrectionAmount")->text(), QString::fromUtf8("-12\u00a0000,50"));
    QCOMPARE(f->approach.getMarketCorrection().getAmount().getRubles(), -12000.5);
    // Percent is chosen again so the uniform switch below is tested with the percent edit as the
    // enabled one.
    QTest::mouseClick(child<QRadioButton>("marketCorrectionIsPersent"), Qt::LeftButton);

    // Switching the uniform bargain off shows the conditions table and keeps
    // the edits as the last mode left them.
    QTest::mouseClick(child<QCheckBox>("isUniformCondition"), Qt::LeftButton);
    QVERIFY(!f->approach.getMarketCorrection().getEnabled());
    QCOMPARE(child<QStackedWidget>("conditionStack")->currentWidget()->objectName(),
             QStringLiteral("pageConditionTable"));
    QVERIFY(!edit("marketCorrectionAmount")->isEnabled());
    QVERIFY(edit("marketCorrectionPersent")->isEnabled());
}

void TestAnalogixWidget::bargainTakesTheTypographicMinus_data()
{
    QTest::addColumn<bool>("paste");

    QTest::newRow("typed") << false;
    QTest::newRow("pasted") << true;
}

// The bargain amount takes the minus sign that texts copied from elsewhere
// carry (U+2212), and the page holds the amount the field shows once left.
void TestAnalogixWidget::bargainTakesTheTypographicMinus()
{
    // Chooses between the two ways WidgetTesting::enterText feeds the text: typed key by key or
    // pasted whole.
    QFETCH(bool, paste);

    window->show();
    window->activateWindow();
    // Keyboard focus and the Tab key need an active window, not only an exposed one.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    f->approach.getMarketCorrection().setEnabled(true);
    f->approach.getMarketCorrection().setCorrectionMode(MarketCorrection::MARKET_CORRECTION_AMOUNT);
    widget->fillInputFields();
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabCorrection"));
    tabs("correctionTab")->setCurrentWidget(child<QWidget>("tabCondition"));
    QLineEdit* amount = edit("marketCorrectionAmount");
    QVERIFY(amount->isEnabled());
    amount->setFocus(Qt::MouseFocusReason);
    amount->selectAll();
    WidgetTesting::enterText(amount, QString::fromUtf8("\u22125"), paste);
    // Tab leaves the field, which is the finishing step that stores the amount and reformats the
    // text.
    QTest::keyClick(amount, Qt::Key_Tab);
    QVERIFY(!amount->hasFocus());
    QCOMPARE(amount->text(), NumberText::money(ComparativeFixture::rubles(-5)));
    // The "refused" property stays false: the U+2212 minus was taken as a sign, not rejected.
    QVERIFY(!amount->property("refused").toBool());
    QCOMPARE(f->approach.getMarketCorrection().getAmount().getRubles(), -5.0);
}

void TestAnalogixWidget::numberCellsKeepTheirValue_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");

    // Column 3 is the price and column 14 the mileage of tableAnalog. A group with fewer than
    // three digits, or words, is refused and leaves row 0's 300000 rubles or 150000 km in place.
    QTest::newRow("analog price, a short group") << "tableAnalog" << 3 << false << "12 34"
                                                 << grouped("300 000");
    // A trailing decimal comma with no kopecks is accepted and shown without it.
    QTest::newRow("analog price, a decimal sign without kopecks")
        << "tableAnalog" << 3 << false << "2 000 000," << grouped("2 000 000");
    QTest::newRow("analog price, words") << "tableAnalog" << 3 << false << "миллион"
                                         << grouped("300 000");
    QTest::newRow("analog mileage, a short group") << "tableAnalog" << 14 << false << "1 25"
                                                   << grouped("150 000");
    // Column 2 of tableModel is the correction cost. A pasted U+2212 minus reads as a normal
    // negative number.
    QTest::newRow("correction cost, the typographic minus pasted")
        << "tableModel" << 2 << true << QString::fromUtf8("\u22125 000") << grouped("-5 000");
}

// A number cell of the comparative tables takes what the number fields take:
// text that is no number leaves the value the cell had, and a number reads
// as it is shown.
void TestAnalogixWidget::numberCellsKeepTheirValue()
{
    QFETCH(QString, table);
    QFETCH(int, column);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, shown);

    fiveAnalogs();
    widget->fillInputFields();
    QTableView* t = view(qPrintable(table));
    // A QTabWidget page's parent is the tab widget's internal stack, whose parent is the
    // QTabWidget itself. Walking up this way makes every enclosing tab page current, so the table
    // is visible and can take the editor.
    for (QWidget* page = t; page && page->parentWidget(); page = page->parentWidget()) {
        if (QTabWidget* pages = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()))
            pages->setCurrentWidget(page);
    }
    QVERIFY(WidgetTesting::showActive(*window));
    const QModelIndex cell = t->model()->index(0, column);
    t->setFocus(Qt::MouseFocusReason);
    t->setCurrentIndex(cell);
    // F2 is an edit key for item views, so the current cell opens its editor.
    QTest::keyClick(t, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    // The editor may appear only after events run, so the check retries until a QLineEdit has
    // focus.
    QTRY_VERIFY((editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())));
    editor->selectAll();
    WidgetTesting::enterText(editor, input, paste);
    QTest::keyClick(editor, Qt::Key_Return);
    // Lets the commit from Return reach the model before the cell is read back.
    QCoreApplication::processEvents();

    QCOMPARE(t->model()->data(cell).toString(), shown);
}

void TestAnalogixWidget::resultsFollowCalculationTabs()
{
    fiveAnalogs();
    // Repair cost 20000 appears grouped in repareCost and enters the total cost.
    f->setRepairCost("20000");
    window->show();
    widget->fillInputFields();
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabCalc"));

    Money full, cost;
    f->approach.getFullCost(full);
    QVERIFY(!full.isNull());
    QCOMPARE(label("fullCost")->text(), NumberText::money(full));
    QVERIFY2(label("fullCost")->text().contains(QChar(0x00A0)), qPrintable(label("fullCost")->text()));
    QCOMPARE(label("repareCost")->text(), grouped("20 000"));
    QCOMPARE(label("totalCost")->text(), NumberText::money(f->approach.getCost(cost)));
    QCOMPARE(label("totalCost_am")->text(), label("totalCost")->text());
    // The fixture's bargain is off here, so the bargain label shows its "not applied" text.
    QCOMPARE(label("marketCorrection_am")->text(), QString::fromUtf8("не применена"));
    // The formula labels carry rich text, and the log curve has a computed R², not the form's "0".
    QVERIFY(label("approxLine")->text().contains("<html"));
    QVERIFY(label("approxLogR2")->text() != QStringLiteral("0"));

    // The average page chooses the average method and shows its value.
    tabs("calcTab")->tabBar()->setCurrentIndex(2);
    QCOMPARE(f->approach.getMethod(), EvaluationAnalogix::AVERAGEMETHOD);
    QCOMPARE(child<QStackedWidget>("stackedGraph")->currentWidget()->objectName(),
             QStringLiteral("pageGraphAverage"));
    // Keeps the regression R² text to show that later edits under the average method leave it
    // unchanged.
    const QString regressionText = label("approxLineR2")->text();
    f->approach.getFullCost(full);
    QCOMPARE(label("fullCost_am")->text(), NumberText::money(full));
    QCOMPARE(label("fullCost")->text(), label("fullCost_am")->text());

    // With the average method the regression page keeps its last texts.
    f->table().setPriceSource(0, ComparativeFixture::rubles(100000));
    QTableView* calc = view("tableAnalogInCalc");
    calc->model()->setData(calc->model()->index(4, 1), int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(label("approxLineR2")->text(), regressionText);
    f->approach.getFullCost(full);
    QCOMPARE(label("fullCost_am")->text(), NumberText::money(full));

    // Back on the regression page the method follows.
    tabs("calcTab")->tabBar()->setCurrentIndex(1);
    QCOMPARE(f->approach.getMethod(), EvaluationAnalogix::REGRESSIONMETHOD);
}

void TestAnalogixWidget::bestR2InBold()
{
    fiveAnalogs();
    window->show();
    widget->fillInputFields();
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabCalc"));
    RegressionMethod& rm = f->approach.getRegressionMethod();
    QVERIFY(rm.isBestApproximation());
    const Approximation::approximation_t best = rm.getBestApproximation().getType();
    // Indexed by approximation type, in the same order as the cast from the loop counter compares
    // against the best type.
    const char* names[] = {"approxLineR2", "approxLogR2", "approxExpR2", "approxPowR2"};
    for (int type = 0; type < 4; ++type)
        QCOMPARE(label(names[type])->font().weight(),
                 int(type == best ? QFont::Bold : QFont::Normal));

    // With fewer than two analogs no curve has a coefficient: nothing bold.
    for (int i = 0; i < 4; ++i)
        f->table().setIsUsed(i, false);
    QTableView* calc = view("tableAnalogInCalc");
    // Setting row 0's exclusion check through the calc model makes the page recompute. Only row 4
    // is then in use, which leaves every curve without a coefficient.
    calc->model()->setData(calc->model()->index(0, 1), int(Qt::Checked), Qt::CheckStateRole);
    for (const char* name : names)
        QCOMPARE(label(name)->font().weight(), int(QFont::Normal));
}

void TestAnalogixWidget::bargainLabel_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("shown");
    const int byAmount = MarketCorrection::MARKET_CORRECTION_AMOUNT;
    const int byPercent = MarketCorrection::MARKET_CORRECTION_PERCENT;
    // With the bargain off, the label shows the same text whatever the mode and amounts are.
    QTest::newRow("off") << false << byAmount << 10000.0 << 5.0 << QString::fromUtf8("не применена");
    QTest::newRow("percent") << true << byPercent << 10000.0 << 5.0 << "5%";
    QTest::newRow("fraction of a percent") << true << byPercent << 0.0 << 2.5 << "2,5%";
    QTest::newRow("amount") << true << byAmount << 10000.0 << 5.0 << grouped("10 000") + QString::fromUtf8(" руб.");
    QTest::newRow("amount with kopecks") << true << byAmount << 10000.05 << 5.0 << grouped("10 000,05") + QString::fromUtf8(" руб.");
    // An amount of -1 stands for no amount at all: bargainLabel stores an empty Money, and the
    // label must show the missing-data mark.
    QTest::newRow("no amount") << true << byAmount << -1.0 << 5.0 << "";
}

void TestAnalogixWidget::bargainLabel()
{
    QFETCH(bool, enabled);
    QFETCH(int, mode);
    QFETCH(double, amount);
    QFETCH(double, percent);
    QFETCH(QString, shown);
    fiveAnalogs();
    MarketCorrection& market = f->approach.getMarketCorrection();
    market.setEnabled(enabled);
    market.setCorrectionMode(MarketCorrection::CorrectionMode(mode));
    // A negative column value selects an empty Money; any other value becomes that many rubles.
    market.setAmount(amount < 0 ? Money() : ComparativeFixture::rubles(amount));
    market.setPercent(Real(percent));
    // The average method is chosen because marketCorrection_am is a label of the average page.
    f->approach.setMethod(EvaluationAnalogix::AVERAGEMETHOD);
    window->show();
    widget->fillInputFields();
    QLabel* l = label("marketCorrection_am");
    if (shown.isEmpty()) {
        // The missing-data mark: no text, the registry's reasons as tip.
        QVERIFY(l->text().isEmpty());
        QVERIFY(!l->toolTip().isEmpty());
    } else {
        QCOMPARE(l->text(), shown);
    }
}

void TestAnalogixWidget::missingValueMark()
{
    fiveAnalogs();
    // Clearing the build-date tag removes the vehicle's build date from the data the regression
    // uses.
    f->store.setTag(QStringLiteral("ДАТА_ВЫПУСКА_ТС"), QString());
    window->show();
    widget->fillInputFields();
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabCalc"));
    // Without the vehicle's build date the regression has no value: the
    // label shows the registry's mark and why the value is missing.
    QLabel* l = label("fullCost");
    QVERIFY(l->text().isEmpty());
    // The mark is a pixmap in an otherwise empty label. Its tooltip includes Informer's standard
    // message for the missing build date.
    QVERIFY(!l->pixmap(Qt::ReturnByValue).isNull());
    QString reason;
    Informer::getInstance()->getStdMessage(Informer::VEHICLE_BUILD_DATE, reason);
    QVERIFY2(l->toolTip().contains(reason), qPrintable(l->toolTip()));
}

void TestAnalogixWidget::focusOnOneGraph()
{
    fiveAnalogs();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    widget->fillInputFields();
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabGraph"));
    QGridLayout* grid = child<QGridLayout>("gridGraph");
    ApproxGraphView* exp = child<ApproxGraphView>("graphicsExp");
    // A click on a graph's viewport enlarges it. The other three views are hidden, and the clicked
    // graph's row 1 and column 0 get stretch 100, so graphicsExp sits at row 1, column 0 of the
    // grid.
    QTest::mouseClick(exp->viewport(), Qt::LeftButton, Qt::NoModifier,
                      exp->viewport()->rect().center());
    for (const char* other : {"graphicsLinear", "graphicsLog", "graphicsPow"})
        QVERIFY2(child<QWidget>(other)->isHidden(), other);
    QVERIFY(exp->isVisible());
    QCOMPARE(grid->rowStretch(1), 100);
    QCOMPARE(grid->columnStretch(0), 100);

    // A second click on the same graph brings back the 2×2 grid with stretch 1 in each of its two
    // rows and columns.
    QTest::mouseClick(exp->viewport(), Qt::LeftButton, Qt::NoModifier,
                      exp->viewport()->rect().center());
    for (const char* name : {"graphicsLinear", "graphicsLog", "graphicsExp", "graphicsPow"})
        QVERIFY2(child<QWidget>(name)->isVisible(), name);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(grid->rowStretch(i), 1);
        QCOMPARE(grid->columnStretch(i), 1);
    }
}

void TestAnalogixWidget::pictures()
{
    fiveAnalogs();
    // Row 1 is left out, so the pictures are drawn from four analogs.
    f->table().setIsUsed(1, false);
    window->show();
    widget->fillInputFields();
    // cacheKey changes when a pixmap is redrawn, so comparing it later shows whether the average
    // picture was touched.
    const qint64 averageBefore = f->approach.getAverageMethod().getAvgGraph().cacheKey();
    // indGraph draws the pictures of the method in use, here regression.
    widget->indGraph();
    RegressionMethod& rm = f->approach.getRegressionMethod();
    const QStringList names = {"linear", "log", "exp", "pow"};
    for (int type = 0; type < 4; ++type) {
        const QPixmap& picture =
            rm.getApproximation(Approximation::approximation_t(type)).getGraph();
        QCOMPARE(picture.size(), QSize(545, 365));
        const QImage image = picture.toImage();
        // Pixel (544, 364) is the last one of a 545×365 picture, so both corners are checked
        // against the white background.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(544, 364), QColor(Qt::white));
        QVERIFY(picture.save(pictureDir() + "/regression-" + names.at(type) + ".png"));
    }
    // The pictures of the method not in use are left alone.
    QCOMPARE(f->approach.getAverageMethod().getAvgGraph().cacheKey(), averageBefore);

    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabCalc"));
    // Switching to the average page makes indGraph draw the average picture instead.
    tabs("calcTab")->tabBar()->setCurrentIndex(2);
    widget->indGraph();
    const QPixmap& average = f->approach.getAverageMethod().getAvgGraph();
    QCOMPARE(average.size(), QSize(545, 365));
    QCOMPARE(average.toImage().pixelColor(0, 0), QColor(Qt::white));
    QVERIFY(average.save(pictureDir() + "/average.png"));

    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabGraph"));
    QVERIFY(widget->grab().save(pictureDir() + "/page-graphs-average.png"));
    tabs("calcTab")->tabBar()->setCurrentIndex(1);
    // The graph tab is left and entered again so that it is shown anew after the switch back to
    // regression.
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabAnalog"));
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabGraph"));
    QVERIFY(widget->grab().save(pictureDir() + "/page-graphs-regression.png"));
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabCalc"));
    QVERIFY(widget->grab().save(pictureDir() + "/page-calculation.png"));
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabAnalog"));
    QVERIFY(widget->grab().save(pictureDir() + "/page-analogs.png"));
}

void TestAnalogixWidget::addAndRemoveRows()
{
    for (int i = 0; i < 7; ++i) {
        // Seven analogs with sources "0" to "6" let the deletion result be read off by source.
        f->add(2010 + i, 300000);
        f->table().setSource(i, QString::number(i));
    }
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    widget->fillInputFields();
    QTableView* t = view("tableAnalog");
    // Rows 2, 5 and 3 are selected out of order. The sources left afterwards, "0", "1", "4" and
    // "6", show that exactly those rows went.
    t->selectionModel()->select(t->model()->index(2, 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    t->selectionModel()->select(t->model()->index(5, 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    t->selectionModel()->select(t->model()->index(3, 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(child<QPushButton>("buttonDelVehicle"), Qt::LeftButton);
    QStringList sources;
    for (int i = 0; i < f->table().lineCount(); ++i) {
        QString s;
        sources << f->table().getSource(i, s);
    }
    QCOMPARE(sources, QStringList({"0", "1", "4", "6"}));
    QVERIFY(widget->isModifiedInputFields());

    widget->fillInputFields();
    // After refilling, a second click deletes nothing and leaves the modified flag unset.
    QTest::mouseClick(child<QPushButton>("buttonDelVehicle"), Qt::LeftButton);
    QCOMPARE(f->table().lineCount(), 4);
    QVERIFY(!widget->isModifiedInputFields());

    QTest::mouseClick(child<QPushButton>("buttonAddVehicle"), Qt::LeftButton);
    QCOMPARE(t->model()->rowCount(), 5);
    // A newly added analog is marked as used.
    QVERIFY(f->table().getIsUsed(4));
    QVERIFY(widget->isModifiedInputFields());
}

void TestAnalogixWidget::currentCellAfterRemoval_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("expectedRow");
    // Removing the current last row moves the current cell up to the new last row. Removing rows 3
    // and 4 together leaves no current cell (-1). Removing row 0 keeps row 0, which now holds what
    // was row 1.
    QTest::newRow("last row") << 4 << QList<int>{4} << 3;
    QTest::newRow("two last rows") << 4 << QList<int>{3, 4} << -1;
    QTest::newRow("first row") << 0 << QList<int>{0} << 0;
}

void TestAnalogixWidget::currentCellAfterRemoval()
{
    QFETCH(int, current);
    QFETCH(QList<int>, removed);
    QFETCH(int, expectedRow);
    fiveAnalogs();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    widget->fillInputFields();
    QTableView* t = view("tableAnalog");
    // Column 2 is the column the current cell must keep when it moves.
    t->setCurrentIndex(t->model()->index(current, 2));
    t->clearSelection();
    for (int row : removed)
        t->selectionModel()->select(t->model()->index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(child<QPushButton>("buttonDelVehicle"), Qt::LeftButton);
    QCOMPARE(t->currentIndex().row(), expectedRow);
    if (expectedRow >= 0)
        QCOMPARE(t->currentIndex().column(), 2);
}

void TestAnalogixWidget::openOffer_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QUrl>("opened");
    QTest::newRow("no scheme") << "auto.example/1" << QUrl("http://auto.example/1");
    QTest::newRow("https") << "https://auto.example/2" << QUrl("https://auto.example/2");
    QTest::newRow("http") << "http://auto.example/3" << QUrl("http://auto.example/3");
    QTest::newRow("scheme in capitals") << "HTTPS://auto.example/4" << QUrl("https://auto.example/4");
    // A source with any other scheme is prefixed the same way. The result is parsed in tolerant
    // mode so it can be compared.
    QTest::newRow("other scheme") << "ftp://auto.example/5" << QUrl("http://ftp://auto.example/5",
                                                                  QUrl::TolerantMode);
}

void TestAnalogixWidget::openOffer()
{
    QFETCH(QString, source);
    QFETCH(QUrl, opened);
    fiveAnalogs();
    f->table().setSource(2, source);
    // Created before the click and destroyed when the test returns, so exactly the one opened
    // address is caught.
    UrlCatcher catcher;
    window->show();
    widget->fillInputFields();
    QTableView* t = view("tableAnalog");
    // Row 2 is current; the open button acts on the current row's source.
    t->setCurrentIndex(t->model()->index(2, 1));
    QTest::mouseClick(child<QPushButton>("buttonOpenVehicle"), Qt::LeftButton);
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first(), opened);
}

void TestAnalogixWidget::normalAndExtendedTable()
{
    fiveAnalogs();
    window->show();
    widget->fillInputFields();
    QPushButton* button = child<QPushButton>("buttonNormalExtended");
    QTableView* t = view("tableAnalog");
    // In normal mode, columns 6, 10, 11, 13 and 14 of the 15 are hidden. The extended mode shows
    // all 15.
    const QList<int> extended = {6, 10, 11, 13, 14};
    QCOMPARE(button->text(), QStringLiteral("Extended table"));
    for (int c = 0; c < 15; ++c)
        QCOMPARE(t->isColumnHidden(c), extended.contains(c));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->text(), QStringLiteral("Normal table"));
    for (int c = 0; c < 15; ++c)
        QVERIFY(!t->isColumnHidden(c));
    // The chosen mode is stored in the analog table, yet switching it is not counted as an input
    // change.
    QVERIFY(!f->table().isNormalMode());
    QVERIFY(!widget->isModifiedInputFields());
}

void TestAnalogixWidget::excludingRefreshesCorrections()
{
    fiveAnalogs();
    window->show();
    widget->fillInputFields();
    ModelCorrectionTable& models = f->approach.getModelCorrectionTable();
    // Калина is the model of row 3 only, so excluding that row leaves no active analog for its
    // correction row.
    const int kalina = models.findName(QString::fromUtf8("Калина"));
    QVERIFY(kalina >= 0);
    QVERIFY(models.isActive(kalina));
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabCalc"));
    tabs("calcTab")->tabBar()->setCurrentIndex(0);
    QTableView* calc = view("tableAnalogInCalc");
    calc->setFocus();
    calc->setCurrentIndex(calc->model()->index(3, 1));
    // Space toggles the check of the current cell, here row 3's exclusion check.
    QTest::keyClick(calc, Qt::Key_Space);
    QVERIFY(!f->table().getIsUsed(3));
    // At once, not at the next show: the report must not number this row.
    QVERIFY(!models.isActive(kalina));
    QTest::keyClick(calc, Qt::Key_Space);
    QVERIFY(f->table().getIsUsed(3));
    QVERIFY(models.isActive(kalina));
}

void TestAnalogixWidget::deleteUnused()
{
    fiveAnalogs();
    f->table().setIsUsed(1, false);
    f->table().setIsUsed(3, false);
    window->show();
    widget->fillInputFields();
    tabs("mainTab")->setCurrentWidget(child<QWidget>("tabCalc"));
    tabs("calcTab")->tabBar()->setCurrentIndex(0);
    // Rows 1 and 3 are unused, so deleting unused rows leaves 3 in both the calculation table and
    // the analog table.
    QTest::mouseClick(child<QPushButton>("buttonDelUnused"), Qt::LeftButton);
    QCOMPARE(view("tableAnalogInCalc")->model()->rowCount(), 3);
    QCOMPARE(view("tableAnalog")->model()->rowCount(), 3);
}

void TestAnalogixWidget::knownSites()
{
    window->show();
    QComboBox* sites = child<QComboBox>("knownSiteList");
    // init emptied the site tables, so the combo starts with no item and no current index.
    QCOMPARE(sites->count(), 0);
    QCOMPARE(sites->currentIndex(), -1);

    QVERIFY(CatalogFixture::execAll({"insert into analogix_site values (1,'http://cars.example/')",
                                     "insert into analogix_site values (2,'http://auto.example/')"}));
    // Reloads the site list from the catalog. The first site becomes current.
    widget->then_someCatalog_loaded();
    QCOMPARE(sites->count(), 2);
    QCOMPARE(sites->currentIndex(), 0);
    QCOMPARE(sites->currentText(), QStringLiteral("http://cars.example/"));
    sites->setCurrentIndex(1);
    // Showing the page again reloads the list and keeps the choice.
    window->hide();
    window->show();
    QCOMPARE(sites->currentText(), QStringLiteral("http://auto.example/"));
}

// Started as root without the user's own sandbox switch, the page and its
// site browser start no web engine; opening a site shows the browser window
// with what to do instead.
void TestAnalogixWidget::openSiteAsRoot()
{
    // Makes SiteBrowser's root check report true for this test only. The destructor restores it
    // even if a QVERIFY returns early.
    struct Root {
        Root()
        {
            SiteBrowser::setRootCheck([] { return true; });
        }
        ~Root() { SiteBrowser::setRootCheck(nullptr); }
    } root;
    // Checked before and after, to show that the widget does not set the sandbox switch itself.
    QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    QVERIFY(
        CatalogFixture::execAll({ "insert into analogix_site values (1,'http://cars.example/')" }));
    widget->then_someCatalog_loaded();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // webEngineStarted comes from the web-engine test helpers. The page shows without starting the
    // engine.
    QVERIFY(!webEngineStarted());

    QTest::mouseClick(child<QPushButton>("buttonOpenSite"), Qt::LeftButton);
    SiteBrowser* browser = widget->findChild<SiteBrowser*>();
    QVERIFY(browser);
    QVERIFY(browser->isVisible());
    QVERIFY(browser->isWindow());
    QCOMPARE(browser->windowTitle(), QStringLiteral("http://cars.example/"));
    QLabel* notice = browser->findChild<QLabel*>("sandboxNotice");
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")),
        qPrintable(notice->text()));
    // The browser window holds no web view at all, only the notice.
    for (const QWidget* w : browser->findChildren<QWidget*>())
        QVERIFY(!w->inherits("QWebEngineView"));
    QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    QVERIFY(!webEngineStarted());
    // The page goes on working.
    QTest::mouseClick(child<QPushButton>("buttonAddVehicle"), Qt::LeftButton);
    // No analogs were added in this test, so the one row is the one just created.
    QCOMPARE(view("tableAnalog")->model()->rowCount(), 1);
}

void TestAnalogixWidget::showPresetsSearchYear()
{
    Vehicle& vehicle = f->tv.getVehicle();
    // With no build date, showing the page leaves the year typed by hand.
    vehicle.setBuildDate(QDate());
    edit("searchYear")->setText("1999");
    window->show();
    QCOMPARE(edit("searchYear")->text(), QStringLiteral("1999"));
    window->hide();
    vehicle.setBuildDate(QDate(2008, 3, 15));
    window->show();
    // Once the vehicle has a build date, showing the page again fills its year into the search
    // field.
    QCOMPARE(edit("searchYear")->text(), QStringLiteral("2008"));
}

void TestAnalogixWidget::searchWithoutVehicleType()
{
    window->show();
    // Answers each QMessageBox that pops up and records its title and text, so the test does not
    // block.
    PopupAnswerer answerer("QMessageBox");
    // Calls the search button's slot by name, as a click would, with no vehicle type set in the
    // fixture.
    QMetaObject::invokeMethod(widget, "on_buttonSearch_clicked");
    QCOMPARE(answerer.count(), 1);
    QCOMPARE(answerer.titles.first(), QStringLiteral("Undefined vehicle type"));
    QCOMPARE(answerer.texts.first(), QStringLiteral("Vehicle type must be setting up first"));
    // The refused search leaves the search button enabled.
    QVERIFY(child<QPushButton>("buttonSearch")->isEnabled());

    // The period choice enables only the from and to edits. Any year disables all three year
    // edits.
    child<QRadioButton>("searchPeriod")->setChecked(true);
    QVERIFY(!edit("searchYear")->isEnabled());
    QVERIFY(edit("searchFrom")->isEnabled() && edit("searchTo")->isEnabled());
    child<QRadioButton>("searchAnyYear")->setChecked(true);
    QVERIFY(!edit("searchYear")->isEnabled() && !edit("searchTo")->isEnabled());
}

KELMORA_WEBENGINE_TEST_MAIN(TestAnalogixWidget)

#include "tst_analogixwidget.moc"
