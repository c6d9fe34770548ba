/*
 * Builds the page of the analog approach. Models are set over the approach's analog table and its
 * nine correction tables and bound to their views, and edits flow back into the approach, whose
 * regression and average methods are recalculated into result labels and graphs. fillInputFields
 * loads the approach into the form with filling set, so choices made while loading are not counted
 * as changes. The modified flags of the fields and models, together with choiceModified, are
 * gathered by isModifiedInputFields and cleared by then_evaluation_saved. A VehicleSearch job and
 * the site browser both add analogs, after which the analog tables and then the correction tables
 * are refreshed, each refresh ending in a regression calculation.
 */
#include "analogixwidget.h"

#include "analogincalctablemodel.h"
#include "analogtablegraph.h"
#include "analogtablemodel.h"
#include "approximationgraph.h"
#include "averagegraph.h"
#include "correctiontablemodel.h"
#include "ui_analogixwidget.h"

#include "analogtable.h"
#include "evaluationanalogix.h"
#include "sitebrowser.h"

#include "graphs/approxgraphscene.h"
#include "graphs/approxgraphview.h"
#include "fields/moneyvalidator.h"
#include "fields/numberitemdelegate.h"
#include "fields/realvalidator.h"
#include "graphs/averagegraphscene.h"
#include "fields/checkboxwidget.h"
#include "fields/numberfield.h"
#include "fields/widgetutils.h"

#include "base/informer.h"
#include "base/numbertext.h"
#include "base/tagutils.h"
#include "evaluation/torvane.h"
#include "records/vehicle.h"

#include <TorvaLog/logger.h>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QUrl>

#include <algorithm>

// Resources of a static library are registered by hand, outside any namespace.
static void initAnalogixResources()
{
    Q_INIT_RESOURCE(analogixui);
}

namespace {

// Used for the correction views: columns fit their contents and row numbers are hidden.
void sizeToContents(QTableView* view)
{
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->verticalHeader()->hide();
}

} // namespace

// filling stays true until the end of the constructor, so tab and button changes made during setup
// are not recorded as user choices.
AnalogixWidget::AnalogixWidget(EvaluationAnalogix& approach, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_AnalogixWidget)
    , approach(approach)
    , filling(true)
    , choiceModified(false)
{
    initAnalogixResources();

    analogM = new AnalogTableModel(this);
    calcM = new AnalogInCalcTableModel(this);
    browser = new SiteBrowser(approach, this);
    linearG = new ApproxGraphScene(this);
    logG = new ApproxGraphScene(this);
    expG = new ApproxGraphScene(this);
    powG = new ApproxGraphScene(this);
    avgG = new AverageGraphScene(this);
    modelM = new CorrectionTableModel(this);
    equipmentM = new CorrectionTableModel(this);
    bodyM = new CorrectionTableModel(this);
    powerM = new CorrectionTableModel(this);
    transmissionM = new CorrectionTableModel(this);
    conditionM = new CorrectionTableModel(this);
    stateM = new CorrectionTableModel(this);
    locationM = new CorrectionTableModel(this);
    actualityM = new CorrectionTableModel(this);

    // setupUi must come before connectForm, because connectForm reads the widgets that setupUi
    // creates.
    ui->setupUi(this);
    // Money fields take only what reads as an amount; the bargain is added
    // with its sign.
    MoneyValidator::install(*ui->analogFullCost);
    MoneyValidator::install(*ui->marketCorrectionAmount, MoneyValidator::Signed);
    RealValidator::install(*ui->marketCorrectionPersent, RealValidator::Negative);
    connectForm();

    AnalogTable& at = approach.getAnalogTable();
    // Both analog models read and write the same table held by the approach.
    analogM->setTable(at);
    calcM->setTable(at);
    ui->tableAnalog->setModel(analogM);
    // The price, the power and the mileage of an analog read as the number
    // fields read them.
    ui->tableAnalog->setItemDelegate(new NumberItemDelegate(
        [](QLineEdit& editor, int column) {
            if (column == 3)
                MoneyValidator::install(editor);
            else if (column == 8 || column == 14)
                RealValidator::install(editor, RealValidator::FromZero);
        },
        ui->tableAnalog));
    ui->tableAnalog->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tableAnalog->verticalHeader()->hide();
    ui->tableAnalog->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->tableAnalog->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableAnalogInCalc->setModel(calcM);
    ui->tableAnalogInCalc->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tableAnalogInCalc->verticalHeader()->hide();
    ui->tableAnalogInCalc->setSelectionMode(QAbstractItemView::NoSelection);
    // calcM emits dataChanged only from its check box, when an analog is excluded or included.
    connect(calcM, &AnalogInCalcTableModel::dataChanged, this,
            &AnalogixWidget::on_analogInCalcTable_changed);

    // useCost is true for the first five tables and false for the four after them, and is passed
    // unchanged to setTable.
    struct binding {
        CorrectionTableModel* model;
        bool useCost;
        CorrectionTable& table;
        QTableView* view;
    };
    // The order here follows correctionModels and the view list in correctTablesRefresh, which
    // pairs models with views by position.
    const binding bindings[] = {
        {modelM, true, approach.getModelCorrectionTable(), ui->tableModel},
        {equipmentM, true, approach.getEquipmentCorrectionTable(), ui->tableEquipment},
        {bodyM, true, approach.getBodyCorrectionTable(), ui->tableBody},
        {powerM, true, approach.getPowerCorrectionTable(), ui->tablePower},
        {transmissionM, true, approach.getTransmissionCorrectionTable(), ui->tableTransmission},
        {conditionM, false, approach.getConditionCorrectionTable(), ui->tableCondition},
        {locationM, false, approach.getLocationCorrectionTable(), ui->tableLocation},
        {stateM, false, approach.getStateCorrectionTable(), ui->tableState},
        {actualityM, false, approach.getActualityCorrectionTable(), ui->tableActuality},
    };
    for (const binding& b : bindings) {
        b.model->setTable(b.useCost, b.table);
        b.view->setModel(b.model);
        // A correction's cost and ratio may lower the price as well as raise
        // it.
        b.view->setItemDelegate(new NumberItemDelegate(
            [](QLineEdit& editor, int column) {
                if (column == 2)
                    MoneyValidator::install(editor, MoneyValidator::Signed);
                else if (column == 3)
                    RealValidator::install(editor, RealValidator::Negative);
            },
            b.view));
        sizeToContents(b.view);
        // Each correction model re-reads whenever any analog cell changes.
        connect(analogM, &AnalogTableModel::dataChanged, b.model,
                &CorrectionTableModel::onAnalogTableChanged);
    }

    ui->correctionTab->setTabEnabled(ui->correctionTab->indexOf(ui->tabBrand), false);
    ui->calcTab->setTabEnabled(ui->calcTab->indexOf(ui->tabMod), false);

    const struct {
        ApproxGraphView* view;
        ApproxGraphScene* scene;
    } curves[] = {{ui->graphicsLinear, linearG},
                  {ui->graphicsLog, logG},
                  {ui->graphicsExp, expG},
                  {ui->graphicsPow, powG}};
    for (const auto& c : curves) {
        c.view->setScene(c.scene);
        c.view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c.view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A scene taking focus enlarges its view, and leaving focus restores the grid.
        connect(c.scene, &ApproxGraphScene::gotFocus, this, &AnalogixWidget::on_graphFocused);
        connect(c.scene, &ApproxGraphScene::leaveFocus, this, &AnalogixWidget::on_graphLeaved);
    }
    ui->graphicsAverage->setScene(avgG);
    ui->graphicsAverage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->graphicsAverage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    ui->mainTab->setCurrentWidget(ui->tabAnalog);
    ui->correctionTab->setCurrentWidget(ui->tabModel);
    ui->calcTab->setCurrentWidget(ui->tabRegression);
    // calcTab loses its fourth page; pages 1 and 2 stay the regression and average pages that
    // on_calcTab_currentChanged maps.
    ui->calcTab->removeTab(3);
    ui->stackedGraph->setCurrentWidget(ui->pageGraphRegression);

    // These signals drive the progress bar and the search and cancel buttons.
    connect(&src, &VehicleSearch::start, this, &AnalogixWidget::on_searchRequest_started);
    connect(&src, &VehicleSearch::done_success, this, &AnalogixWidget::on_searchRequest_success);
    connect(&src, &VehicleSearch::done_cancel, this, &AnalogixWidget::on_searchRequest_cancel);
    connect(&src, &VehicleSearch::done_fail, this, &AnalogixWidget::on_searchRequest_fail);
    connect(&src, &VehicleSearch::progress, this, &AnalogixWidget::on_searchRequest_processed);

    // connectForm has already run, so this toggle enables only the single-year field.
    ui->searchOneYear->setChecked(true);
    ui->searchProgressBar->hide();
    ui->buttonCancel->hide();

    browser->readSettings();
    connect(browser, &SiteBrowser::analogTable_changed, this,
            &AnalogixWidget::then_analogTable_changed);

    // The second search tab, the automated panel and the export button stay out of reach.
    ui->searchTab->removeTab(1);
    ui->tabAutomate->hide();
    ui->searchTab->setCurrentWidget(ui->tabManual);
    ui->buttonExportVehicle->hide();
    filling = false;
}

void AnalogixWidget::connectForm()
{
    // Each pair binds one widget's signal to its slot, so wiring another control takes one more
    // row.
    const std::pair<QAbstractButton*, void (AnalogixWidget::*)()> clicked[] = {
        {ui->marketCorrectionIsAmount, &AnalogixWidget::on_marketCorrectionIsAmount_clicked},
        {ui->marketCorrectionIsPersent, &AnalogixWidget::on_marketCorrectionIsPersent_clicked},
        {ui->buttonAddVehicle, &AnalogixWidget::on_buttonAddVehicle_clicked},
        {ui->buttonDelVehicle, &AnalogixWidget::on_buttonDelVehicle_clicked},
        {ui->buttonOpenVehicle, &AnalogixWidget::on_buttonOpenVehicle_clicked},
        {ui->buttonExportVehicle, &AnalogixWidget::on_buttonExportVehicle_clicked},
        {ui->buttonNormalExtended, &AnalogixWidget::on_buttonNormalExtended_clicked},
        {ui->buttonDelUnused, &AnalogixWidget::on_buttonDelUnused_clicked},
        {ui->buttonOpenSite, &AnalogixWidget::on_buttonOpenSite_clicked},
        {ui->buttonSearch, &AnalogixWidget::on_buttonSearch_clicked},
        {ui->buttonCancel, &AnalogixWidget::on_buttonCancel_clicked},
    };
    for (const auto& button : clicked)
        connect(button.first, &QAbstractButton::clicked, this, button.second);

    const std::pair<QAbstractButton*, void (AnalogixWidget::*)(bool)> toggled[] = {
        {ui->searchAnyYear, &AnalogixWidget::on_searchAnyYear_toggled},
        {ui->searchOneYear, &AnalogixWidget::on_searchOneYear_toggled},
        {ui->searchPeriod, &AnalogixWidget::on_searchPeriod_toggled},
    };
    for (const auto& button : toggled)
        connect(button.first, &QAbstractButton::toggled, this, button.second);

    const std::pair<QLineEdit*, void (AnalogixWidget::*)()> finished[] = {
        {ui->analogFullCost, &AnalogixWidget::on_analogFullCost_editingFinished},
        {ui->marketCorrectionAmount, &AnalogixWidget::on_marketCorrectionAmount_editingFinished},
        {ui->marketCorrectionPersent, &AnalogixWidget::on_marketCorrectionPersent_editingFinished},
    };
    for (const auto& field : finished)
        connect(field.first, &QLineEdit::editingFinished, this, field.second);

    connect(ui->isUniformCondition, &QCheckBox::stateChanged, this,
            &AnalogixWidget::on_isUniformCondition_stateChanged);
    connect(ui->calcTab, &QTabWidget::currentChanged, this, &AnalogixWidget::on_calcTab_currentChanged);
    connect(ui->mainTab, &QTabWidget::currentChanged, this, &AnalogixWidget::on_mainTab_currentChanged);
}

AnalogixWidget::~AnalogixWidget()
{
    delete ui;
    delete analogM;
    delete calcM;
    delete browser;
    delete linearG;
    delete logG;
    delete expG;
    delete powG;
    delete avgG;
    for (CorrectionTableModel* m : correctionModels())
        delete m;
}

// The order matters: correctTablesRefresh and the constructor's bindings pair these models with
// views by index.
QList<CorrectionTableModel*> AnalogixWidget::correctionModels() const
{
    return {modelM, equipmentM, bodyM, powerM, transmissionM, conditionM, locationM, stateM,
            actualityM};
}

void AnalogixWidget::fillInputFields()
{
    // While filling is set, the choice handlers that fire leave choiceModified alone.
    filling = true;
    Money m;
    QString text;
    ui->analogFullCost->setText(NumberText::money(approach.getAnalogFullCost(m)));
    // Each modified flag is cleared right after its field is filled, so loading does not count as
    // an edit.
    ui->analogFullCost->setModified(false);

    const MarketCorrection& market = approach.getMarketCorrection();
    ui->isUniformCondition->setChecked(market.getEnabled());
    ui->isUniformCondition->setModified(false);
    ui->marketCorrectionAmount->setText(NumberText::money(market.getAmount()));
    ui->marketCorrectionAmount->setModified(false);
    ui->marketCorrectionPersent->setText(NumberText::real(market.getPercent()));
    ui->marketCorrectionPersent->setModified(false);
    // setChecked does not emit clicked, so the mode handlers do not run while loading.
    ui->marketCorrectionIsAmount->setChecked(market.getCorrectionMode()
                                             == MarketCorrection::MARKET_CORRECTION_AMOUNT);
    ui->marketCorrectionIsPersent->setChecked(market.getCorrectionMode()
                                              == MarketCorrection::MARKET_CORRECTION_PERCENT);

    analogTablesRefresh();
    correctTablesRefresh();

    analogM->setModified(false);
    calcM->setModified(false);
    for (CorrectionTableModel* model : correctionModels())
        model->setModified(false);

    // Changing the page runs on_calcTab_currentChanged, which sets the same method and
    // recalculates its indicators.
    ui->calcTab->setCurrentWidget(approach.getMethod() == EvaluationAnalogix::AVERAGEMETHOD
                                      ? ui->tabAverage
                                      : ui->tabRegression);
    tabConditionRefresh();
    choiceModified = false;
    filling = false;
}

void AnalogixWidget::readInputFields()
{
    readInputFieldsCorrection();
}

void AnalogixWidget::readInputFieldsCorrection()
{
    // All three values are written back whichever field finished editing, whether or not it
    // changed.
    approach.setAnalogFullCost(NumberField::money(*ui->analogFullCost));
    MarketCorrection& market = approach.getMarketCorrection();
    market.setAmount(NumberField::money(*ui->marketCorrectionAmount));
    market.setPercent(NumberField::real(*ui->marketCorrectionPersent));
}

bool AnalogixWidget::isModifiedInputFields()
{
    bool modified = ui->analogFullCost->isModified() || ui->isUniformCondition->isModified()
                    || ui->marketCorrectionAmount->isModified()
                    || ui->marketCorrectionPersent->isModified() || analogM->isModified()
                    || calcM->isModified() || choiceModified;
    // The correction models are combined with the fields, so any single change marks the page as
    // modified.
    for (CorrectionTableModel* model : correctionModels())
        modified = modified || model->isModified();
    return modified;
}

void AnalogixWidget::then_evaluation_saved()
{
    WidgetUtils::clearModifiedFields(*this);
    analogM->setModified(false);
    calcM->setModified(false);
    for (CorrectionTableModel* model : correctionModels())
        model->setModified(false);
    choiceModified = false;
}

void AnalogixWidget::on_analogFullCost_editingFinished()
{
    readInputFieldsCorrection();
}

void AnalogixWidget::on_marketCorrectionAmount_editingFinished()
{
    readInputFieldsCorrection();
}

void AnalogixWidget::on_marketCorrectionPersent_editingFinished()
{
    readInputFieldsCorrection();
}

void AnalogixWidget::on_isUniformCondition_stateChanged(int state)
{
    // Any nonzero state, checked or partly checked, enables the correction.
    approach.getMarketCorrection().setEnabled(state != 0);
    tabConditionRefresh();
}

void AnalogixWidget::on_marketCorrectionIsAmount_clicked()
{
    MarketCorrection& market = approach.getMarketCorrection();
    // Only a real change of mode outside loading counts, so clicking the button that is already
    // chosen marks nothing.
    if (market.getCorrectionMode() != MarketCorrection::MARKET_CORRECTION_AMOUNT && !filling)
        choiceModified = true;
    market.setCorrectionMode(MarketCorrection::MARKET_CORRECTION_AMOUNT);
    tabConditionRefresh();
}

void AnalogixWidget::on_marketCorrectionIsPersent_clicked()
{
    MarketCorrection& market = approach.getMarketCorrection();
    if (market.getCorrectionMode() != MarketCorrection::MARKET_CORRECTION_PERCENT && !filling)
        choiceModified = true;
    market.setCorrectionMode(MarketCorrection::MARKET_CORRECTION_PERCENT);
    tabConditionRefresh();
}

void AnalogixWidget::on_calcTab_currentChanged(int pageIndex)
{
    EvaluationAnalogix::method_t method;
    // Page 1 selects regression and page 2 average; any other page leaves the method unchanged.
    if (pageIndex == 1)
        method = EvaluationAnalogix::REGRESSIONMETHOD;
    else if (pageIndex == 2)
        method = EvaluationAnalogix::AVERAGEMETHOD;
    else
        return;
    if (approach.getMethod() != method && !filling)
        choiceModified = true;
    approach.setMethod(method);
    if (method == EvaluationAnalogix::REGRESSIONMETHOD) {
        indRegression();
        ui->stackedGraph->setCurrentWidget(ui->pageGraphRegression);
    } else {
        indAverage();
        ui->stackedGraph->setCurrentWidget(ui->pageGraphAverage);
    }
}

void AnalogixWidget::on_mainTab_currentChanged(int index)
{
    // Tab 2 shows results and tab 3 graphs. Each ind method returns early unless its method is the
    // current one, so only the chosen method is computed.
    if (index == 2) {
        indRegression();
        indAverage();
    } else if (index == 3) {
        if (approach.getMethod() == EvaluationAnalogix::REGRESSIONMETHOD)
            indGraphRegression();
        indGraphAverage();
    }
}

void AnalogixWidget::on_analogInCalcTable_changed(const QModelIndex&, const QModelIndex&)
{
    // Excluding or including an analog changes which correction rows are
    // active and how the report numbers them.
    correctTablesRefresh();
    indRegression();
    indAverage();
}

// Both analog views are re-read and resized, the mode button and hidden columns are updated, and
// the regression is recalculated over the new lines.
void AnalogixWidget::analogTablesRefresh()
{
    analogM->refresh();
    ui->tableAnalog->resizeColumnsToContents();
    setExtendedButtonText();
    calcM->refresh();
    ui->tableAnalogInCalc->resizeColumnsToContents();
    approach.getRegressionMethod().calc();
}

void AnalogixWidget::correctTablesRefresh()
{
    const QList<QTableView*> views = {ui->tableModel,     ui->tableEquipment, ui->tableBody,
                                      ui->tablePower,     ui->tableTransmission,
                                      ui->tableCondition, ui->tableLocation,  ui->tableState,
                                      ui->tableActuality};
    const QList<CorrectionTableModel*> models = correctionModels();
    // views.at(i) must be the view of models.at(i); both lists hold nine entries in the same
    // order.
    for (int i = 0; i < models.size(); ++i) {
        models.at(i)->refresh();
        views.at(i)->resizeColumnsToContents();
    }
    approach.getRegressionMethod().calc();
}

void AnalogixWidget::tabConditionRefresh()
{
    const MarketCorrection& market = approach.getMarketCorrection();
    // When the correction is disabled, the per-line condition table is shown. When it is enabled,
    // the uniform page is shown with the amount or the percent field enabled according to the
    // mode.
    if (market.getEnabled()) {
        ui->conditionStack->setCurrentWidget(ui->pageConditionUniform);
        const bool amount =
            market.getCorrectionMode() == MarketCorrection::MARKET_CORRECTION_AMOUNT;
        ui->marketCorrectionAmount->setEnabled(amount);
        ui->marketCorrectionPersent->setEnabled(!amount);
    } else {
        ui->conditionStack->setCurrentWidget(ui->pageConditionTable);
    }
}

// Each time the page is shown, the site list is reloaded, the tables are refreshed, and the search
// fields are refilled from the evaluated vehicle. The year is filled only when the build date is
// valid.
void AnalogixWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    then_someCatalog_loaded();
    analogTablesRefresh();
    correctTablesRefresh();
    tabConditionRefresh();

    Vehicle& vehicle = approach.TV().getVehicle();
    QString text;
    ui->searchBrand->setText(vehicle.getBrand(text));
    ui->searchModel->setText(vehicle.getModel(text));
    QDate built;
    if (vehicle.getBuildDate(built).isValid())
        ui->searchYear->setText(QString::number(built.year()));
}

// Results

void AnalogixWidget::setFontWeight(QWidget* widget, int weight)
{
    // A null widget is ignored.
    if (!widget)
        return;
    QFont font = widget->font();
    font.setWeight(weight);
    widget->setFont(font);
}

void AnalogixWidget::indRegression()
{
    // Does nothing unless regression is the chosen method.
    if (approach.getMethod() != EvaluationAnalogix::REGRESSIONMETHOD)
        return;
    RegressionMethod& rm = approach.getRegressionMethod();
    rm.calc();
    const struct {
        Approximation::approximation_t type;
        QLabel* equation;
        QLabel* r2;
    } curves[] = {{Approximation::LINEAR, ui->approxLine, ui->approxLineR2},
                  {Approximation::LOG, ui->approxLog, ui->approxLogR2},
                  {Approximation::EXP, ui->approxExp, ui->approxExpR2},
                  {Approximation::POW, ui->approxPow, ui->approxPowR2}};
    for (const auto& c : curves) {
        // A curve that was not computed shows "n/a" in both of its labels.
        if (rm.isApproximation(c.type)) {
            const Approximation& a = rm.getApproximation(c.type);
            Real r2;
            QString text;
            c.r2->setText(TagUtils::processReal(a.getR2(r2), text));
            c.equation->setText(a.getEquation(text, Approximation::HTML));
        } else {
            c.equation->setText(QStringLiteral("n/a"));
            c.r2->setText(QStringLiteral("n/a"));
        }
    }
    // Every R² label is set back to normal weight first, so bold from an earlier call does not
    // linger; only the best curve's label is then made bold.
    for (const auto& c : curves)
        setFontWeight(c.r2, QFont::Normal);
    if (rm.isBestApproximation()) {
        const Approximation::approximation_t best = rm.getBestApproximation().getType();
        for (const auto& c : curves)
            if (c.type == best)
                setFontWeight(c.r2, QFont::Bold);
    }
    indResult();
}

void AnalogixWidget::indAverage()
{
    if (approach.getMethod() != EvaluationAnalogix::AVERAGEMETHOD)
        return;
    approach.getAverageMethod().calc();
    indResult();
}

void AnalogixWidget::indResult()
{
    Money m;
    QString text;
    // Each value goes to two labels, and fillMandatoryLabel receives the Informer key for that
    // value.
    text = NumberText::money(approach.getRepareCost(m));
    WidgetUtils::fillMandatoryLabel(Informer::REPARE_COST, ui->repareCost, text);
    WidgetUtils::fillMandatoryLabel(Informer::REPARE_COST, ui->repareCost_am, text);

    text = NumberText::money(approach.getFullCost(m));
    WidgetUtils::fillMandatoryLabel(Informer::COMP_APPROACH_ANALOG, ui->fullCost, text);
    WidgetUtils::fillMandatoryLabel(Informer::COMP_APPROACH, ui->fullCost_am, text);

    text = NumberText::money(approach.getCost(m));
    WidgetUtils::fillMandatoryLabel(Informer::COMP_APPROACH, ui->totalCost, text);
    WidgetUtils::fillMandatoryLabel(Informer::COMP_APPROACH, ui->totalCost_am, text);

    const MarketCorrection& market = approach.getMarketCorrection();
    // When disabled, a fixed text is shown. Otherwise the amount gets a currency suffix and the
    // percent a "%" suffix, added only to non-empty text; for example, 10 shows as "10%".
    if (!market.getEnabled()) {
        text = QStringLiteral("не применена");
    } else if (market.getCorrectionMode() == MarketCorrection::MARKET_CORRECTION_AMOUNT) {
        text = NumberText::money(market.getAmount());
        if (!text.isEmpty())
            text += QStringLiteral(" руб.");
    } else {
        market.getPercent().toString(text, true);
        if (!text.isEmpty())
            text += QStringLiteral("%");
    }
    WidgetUtils::fillMandatoryLabel(Informer::COMP_APPROACH, ui->marketCorrection_am, text);
}

// Graphs

namespace {

// A white picture of the scene's rectangle with the whole scene in it.
void renderInto(QGraphicsScene& scene, QPixmap& picture)
{
    // The pixmap size truncates the scene rectangle, so 400.7 by 300.2 gives 400 by 300; the white
    // fill covers any part the scene leaves unpainted.
    const QRectF rect = scene.sceneRect();
    picture = QPixmap(int(rect.width()), int(rect.height()));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    scene.render(&painter, QRectF(), rect, Qt::KeepAspectRatio);
}

} // namespace

void AnalogixWidget::indGraphOne(Approximation::approximation_t type, ApproxGraphScene* scene,
                                 ApproxGraphView* view)
{
    RegressionMethod& rm = approach.getRegressionMethod();
    // A curve that was not computed leaves its scene and stored picture as they were.
    if (!rm.isApproximation(type))
        return;
    Approximation& approx = rm.getApproximation(type);
    AnalogTableGraph points(AnalogTableGraph::AGE, approach.getAnalogTable());
    ApproximationGraph curve(approx);
    scene->drawGraphs(points, curve);
    view->fitInView(scene->sceneRect(), Qt::IgnoreAspectRatio);
    // The rendered picture is stored in the approximation's own graph, so the curve is kept as an
    // image as well as on screen.
    renderInto(*scene, approx.getGraph());
}

void AnalogixWidget::indGraphRegression()
{
    // Each of the four curves is drawn separately; indGraphOne skips any that were not computed.
    if (approach.getMethod() != EvaluationAnalogix::REGRESSIONMETHOD)
        return;
    indGraphOne(Approximation::LINEAR, linearG, ui->graphicsLinear);
    indGraphOne(Approximation::LOG, logG, ui->graphicsLog);
    indGraphOne(Approximation::EXP, expG, ui->graphicsExp);
    indGraphOne(Approximation::POW, powG, ui->graphicsPow);
}

void AnalogixWidget::indGraphAverage()
{
    if (approach.getMethod() != EvaluationAnalogix::AVERAGEMETHOD)
        return;
    AverageMethod& am = approach.getAverageMethod();
    AverageGraph graph(am);
    avgG->drawGraphs(graph);
    ui->graphicsAverage->fitInView(avgG->sceneRect(), Qt::IgnoreAspectRatio);
    // The average graph is rendered into the average method's picture, in the same way as each
    // regression curve.
    renderInto(*avgG, am.getAvgGraph());
}

void AnalogixWidget::indGraph()
{
    if (approach.getMethod() == EvaluationAnalogix::REGRESSIONMETHOD)
        indGraphRegression();
    indGraphAverage();
}

void AnalogixWidget::on_graphFocused(ApproxGraphScene* scene)
{
    const struct {
        ApproxGraphScene* scene;
        ApproxGraphView* view;
        int row;
        // row and column give each view's cell in the 2 by 2 graph grid.
        int column;
    } cells[] = {{linearG, ui->graphicsLinear, 0, 0},
                 {logG, ui->graphicsLog, 0, 1},
                 {expG, ui->graphicsExp, 1, 0},
                 {powG, ui->graphicsPow, 1, 1}};
    for (const auto& c : cells) {
        if (c.scene != scene)
            continue;
        for (const auto& other : cells) {
            if (other.scene == scene)
                continue;
            other.view->hide();
            other.view->setMinimumSize(0, 0);
        }
        // A stretch of 100 against the 1 that on_graphLeaved sets gives the focused row and column
        // nearly all the space.
        ui->gridGraph->setRowStretch(c.row, 100);
        ui->gridGraph->setColumnStretch(c.column, 100);
    }
    show();
}

void AnalogixWidget::on_graphLeaved(ApproxGraphScene*)
{
    for (ApproxGraphView* view :
         {ui->graphicsExp, ui->graphicsLog, ui->graphicsPow, ui->graphicsLinear}) {
        view->show();
        view->setMinimumSize(0, 0);
    }
    // Restores an even 1 to 1 stretch for both rows and both columns.
    for (int i = 0; i < 2; ++i) {
        ui->gridGraph->setRowStretch(i, 1);
        ui->gridGraph->setColumnStretch(i, 1);
    }
    show();
}

// The analog page

void AnalogixWidget::setExtendedButtonText()
{
    // The button names the other mode, and normal mode hides the analog columns 6, 10, 11, 13 and
    // 14.
    const bool normal = approach.getAnalogTable().isNormalMode();
    ui->buttonNormalExtended->setText(normal ? tr("Extended table") : tr("Normal table"));
    for (int column : {6, 10, 11, 13, 14})
        ui->tableAnalog->setColumnHidden(column, normal);
}

void AnalogixWidget::on_buttonAddVehicle_clicked()
{
    approach.getAnalogTable().insertLine();
    analogTablesRefresh();
    correctTablesRefresh();
    analogM->setModified(true);
}

void AnalogixWidget::on_buttonDelVehicle_clicked()
{
    const QModelIndex current = ui->tableAnalog->currentIndex();
    const int currentRow = current.row();
    const int currentColumn = current.column();
    QList<int> rows;
    // Only fully selected rows count, and each row is taken once.
    for (const QModelIndex& index : ui->tableAnalog->selectionModel()->selectedRows(0))
        if (!rows.contains(index.row()))
            rows << index.row();
    if (rows.isEmpty())
        return;
    // Rows are removed from the bottom up, so earlier removals do not shift rows still waiting.
    // With rows 2 and 5 selected, removing 2 first would move 5 to 4.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows)
        analogM->removeRows(row, 1, QModelIndex());
    analogTablesRefresh();
    correctTablesRefresh();

    const int count = approach.getAnalogTable().lineCount();
    // When the current row no longer exists, the row before it is selected. With 3 lines and row 2
    // current, deleting row 2 leaves 2 lines and selects row 1.
    if (currentRow > 0 && currentRow >= count) {
        const QModelIndex previous = analogM->index(currentRow - 1, currentColumn);
        if (previous.isValid())
            ui->tableAnalog->setCurrentIndex(previous);
        else
            ui->tableAnalog->setCurrentIndex(QModelIndex());
    }
    analogM->setModified(true);
}

void AnalogixWidget::on_buttonOpenVehicle_clicked()
{
    QString address;
    approach.getAnalogTable().getSource(ui->tableAnalog->currentIndex().row(), address);
    // The scheme of an address is not case-sensitive: "HTTPS://" is https.
    if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        address.prepend(QLatin1String("http://"));
    LOG_DEBUG() << "open" << address;
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void AnalogixWidget::on_buttonExportVehicle_clicked()
{
}

void AnalogixWidget::on_buttonNormalExtended_clicked()
{
    approach.getAnalogTable().switchNormalExtended();
    analogTablesRefresh();
}

void AnalogixWidget::on_buttonDelUnused_clicked()
{
    approach.getAnalogTable().removeUnused();
    analogTablesRefresh();
}

void AnalogixWidget::then_someCatalog_loaded()
{
    // The known-site catalogue is reloaded into the combo box, and the first site is selected when
    // none is.
    KSC.load();
    SimpleCatalogItems sites;
    WidgetUtils::fillLookup(ui->knownSiteList, KSC.getNames(sites));
    if (ui->knownSiteList->currentIndex() < 0 && ui->knownSiteList->count() > 0)
        ui->knownSiteList->setCurrentIndex(0);
}

void AnalogixWidget::on_buttonOpenSite_clicked()
{
    // The combo box text is used as the address, tolerating small errors.
    browser->openUrl(QUrl(ui->knownSiteList->currentText(), QUrl::TolerantMode));
    browser->show();
}

void AnalogixWidget::then_analogTable_changed()
{
    analogTablesRefresh();
    correctTablesRefresh();
}

// The automated search

void AnalogixWidget::on_searchAnyYear_toggled(bool)
{
    // The toggled value is ignored, so each handler also runs when its button is unchecked.
    ui->searchYear->setEnabled(false);
    ui->searchFrom->setEnabled(false);
    ui->searchTo->setEnabled(false);
}

void AnalogixWidget::on_searchOneYear_toggled(bool)
{
    ui->searchYear->setEnabled(true);
    ui->searchFrom->setEnabled(false);
    ui->searchTo->setEnabled(false);
}

void AnalogixWidget::on_searchPeriod_toggled(bool)
{
    ui->searchYear->setEnabled(false);
    ui->searchFrom->setEnabled(true);
    ui->searchTo->setEnabled(true);
}

void AnalogixWidget::on_buttonSearch_clicked()
{
    const int type = approach.TV().getVehicle().getType();
    // A type of -1 means no vehicle type is set yet; the search is refused with a warning.
    if (type == -1) {
        QMessageBox::warning(this, tr("Undefined vehicle type"),
                             tr("Vehicle type must be setting up first"));
        return;
    }
    const bool force = ui->searchIsForceLoad->isChecked();
    QString brand = ui->searchBrand->text();
    QString model = ui->searchModel->text();
    QString region = ui->searchRegion->text();
    int from = -1;
    int to = -1;
    bool ok = true;
    // For a single year, from and to are both that year. For a period, to is read only when from
    // parsed. For any year, both stay -1. A year that does not parse, such as an empty field, ends
    // the click silently with nothing sent.
    if (ui->searchOneYear->isChecked()) {
        from = ui->searchYear->text().toInt(&ok, 10);
        to = from;
    } else if (ui->searchPeriod->isChecked()) {
        from = ui->searchFrom->text().toInt(&ok, 10);
        if (ok)
            to = ui->searchTo->text().toInt(&ok, 10);
    }
    if (!ok)
        return;
    // The request takes its strings by reference, so the field texts are copied into locals first.
    src.reqSearch(type, force, brand, model, region, from, to);
    ui->searchProgressBar->setValue(0);
    ui->searchProgressBar->show();
    // Searching stays disabled until searchIdle runs at the end of the job.
    ui->buttonSearch->setEnabled(false);
}

void AnalogixWidget::on_buttonCancel_clicked()
{
    src.reqCancel();
}

void AnalogixWidget::on_searchRequest_started()
{
    // Cancel appears only once the job has started.
    ui->buttonCancel->show();
}

void AnalogixWidget::on_searchRequest_processed(int percent)
{
    ui->searchProgressBar->setValue(percent);
}

void AnalogixWidget::searchIdle()
{
    ui->searchProgressBar->hide();
    ui->buttonCancel->hide();
    ui->buttonSearch->setEnabled(true);
}

void AnalogixWidget::on_searchRequest_success()
{
    searchIdle();
    // Lines are appended only when the reply listed vehicles. The message reports the server's
    // total and the number listed, including those skipped as already in the table.
    if (src.respInListVehicles() > 0) {
        src.respAppend(approach.getAnalogTable());
        analogTablesRefresh();
        correctTablesRefresh();
    }
    QMessageBox::information(this, tr("Search result"),
                             tr("Found %1 vehicle(s), loaded into table - %2")
                                 .arg(src.respTotalFoundVehicles())
                                 .arg(src.respInListVehicles()));
}

void AnalogixWidget::on_searchRequest_cancel()
{
    searchIdle();
    QMessageBox::information(this, tr("Search result"), tr("Process is canceled"));
}

void AnalogixWidget::on_searchRequest_fail()
{
    searchIdle();
    // A nonzero result code is reported as a communication error. A zero code means the server
    // answered, so its search code and message are shown instead.
    if (src.respCode() != 0)
        QMessageBox::warning(this, tr("Unable to search vehicles"),
                             tr("Error detected while communicate, please repeating later"));
    else
        QMessageBox::warning(this, tr("Search result"),
                             tr("Result code=%1, %2")
                                 .arg(src.respSearchCode())
                                 .arg(src.respSearchMessage()));
}
