/*
 * Builds the main evaluation window: the page tree switches the stacked pages, and the equipment,
 * criterion and harmonization tables each get their own model. useTorvane attaches an evaluation,
 * hands it to every model and fills the forms, and clearTorvane detaches it. Catalog dialogs are
 * created on first use with this window as parent, then kept and shown again on later requests.
 * Window geometry and state go through Config in readSettings and writeSettings.
 */
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "aboutwindow.h"
#include "appraisalcompanywindow.h"
#include "appraiserwindow.h"
#include "bankaccountautocompleter.h"
#include "bankaccountwidget.h"
#include "bankcatalogwindow.h"
#include "bankguarantywidget.h"
#include "catalogupdater.h"
#include "criteriontablemodel.h"
#include "dateeditwidget.h"
#include "dialogresources.h"
#include "equipmenttablemodel.h"
#include "fieldcompletermodel.h"
#include "fieldcompleterwindow.h"
#include "harmonizationtablemodel.h"
#include "pageorgwidget.h"
#include "pagepeoplewidget.h"
#include "propertieswindow.h"
#include "templateslistmodel.h"
#include "torvanemodel.h"
#include "treeitemtm.h"
#include "vehiclebrandwindow.h"
#include "vehiclemodelwindow.h"

#include "base/money.h"
#include "catalog/download/bankcatalogsourcerbc.h"
#include "catalog/download/peoplecatalogsource.h"
#include "catalog/download/vehiclecatalogsource.h"
#include "evaluation/harmonization.h"
#include "evaluation/torvane.h"
#include "settings/config.h"

#include <QCheckBox>
#include <QCompleter>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    , torvane(nullptr)
    , tvM(new TorvaneModel(this))
    , tlM(new TemplatesListModel(this))
    , eqAddM(new EquipmentTableModel(this))
    , eqDelM(new EquipmentTableModel(this))
    , eqReplM(new EquipmentTableModel(this))
    , criterianM(new CriterionTableModel(this))
    , harmonizationM(new HarmonizationTableModel(this))
    , bac(new BankAccountAutoCompleter())
    , banks(nullptr)
    , vehicleBrands(nullptr)
    , vehicleModels(nullptr)
    , appraisalCompany(nullptr)
    , appraiser(nullptr)
    , properties(nullptr)
    , histValues(nullptr)
    , appraiserWidgetsCnt(0)
    , automated(true)
    , saving(false)
    , catalogUpdater(new CatalogUpdater(this))
{
    initDialogResources();
    // Only models and the catalog updater are touched here, so this can run before the form
    // exists.
    clearTorvane();
    ui->setupUi(this);

    appTitle = tr("Kelmora");
    setWindowIcon(QIcon(QStringLiteral(":/icons/32x32/application.ico")));
    setWindowIconText(appTitle);
    setWindowTitle(appTitle);

    ui->labelExpendix->hide();
    ui->labelAnalogix->hide();

    ui->treeView->setModel(tvM);
    ui->treeView->expandAll();

    // The bank guaranty and every bank account field of the customer and owner pages report to the
    // one shared bank account completer.
    ui->bankGuaranty->registerListener(*bac);
    ui->customerOrg->getBankAccount().registerListener(*bac);
    ui->customerBusinessman->getBankAccount().registerListener(*bac);
    ui->ownerOrg->getBankAccount().registerListener(*bac);
    ui->ownerBusinessman->getBankAccount().registerListener(*bac);

    ui->agreeDate->setNullAsToday(true);
    ui->evaluationDate->setNullAsToday(true);
    ui->evaluationFinish->setNullAsToday(true);
    // Fixed once, from the day the window was built.
    ui->evaluationFinish->setCeiling(QDate::currentDate().addYears(1));

    // An owner is an organization or a private person.
    ui->ownerTab->setTabEnabled(2, false);
    // Removing the tab shifts any later tabs down by one index.
    ui->ownerTab->removeTab(2);

    ui->templatesList->setModel(tlM);
    ui->inspectionCertificateDate->setNullAsToday(true);
    // At most 30 days ahead, counted from the day the window was built.
    ui->inspectionCertificateDate->setCeiling(QDate::currentDate().addDays(30));

    // Each table view is paired with its model. All of them get single selection and no row
    // header, and the harmonization table is then set to no selection at all.
    const std::pair<QTableView*, QAbstractItemModel*> tables[] = { { ui->tableAppendEquipment, eqAddM },
        { ui->tableRemoveEquipment, eqDelM }, { ui->tableReplaceEquipment, eqReplM },
        { ui->tableCriterion, criterianM }, { ui->tableHarmonization, harmonizationM } };
    for (const auto& table : tables) {
        table.first->setModel(table.second);
        table.first->setSelectionMode(QAbstractItemView::SingleSelection);
        table.first->verticalHeader()->hide();
    }
    ui->tableAppendEquipment->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    ui->tableRemoveEquipment->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    ui->tableHarmonization->setSelectionMode(QAbstractItemView::NoSelection);
    for (QTableView* view : { ui->tableAppendEquipment, ui->tableRemoveEquipment, ui->tableReplaceEquipment,
             ui->tableCriterion, ui->tableHarmonization })
        view->resizeColumnsToContents();
    ui->tableCriterion->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->tableHarmonization->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    connect(criterianM, &CriterionTableModel::criterionChanged, this, &MainWindow::on_harmonizedCost_changed);

    ui->stackedWidget->setCurrentWidget(ui->pageAgreement);
    ui->equipmentTab->setCurrentWidget(ui->tabRemoveEquipment);

    initCompleters();

    ui->mainToolBar->addAction(ui->actionNew);
    ui->mainToolBar->addAction(ui->actionLoad);
    ui->mainToolBar->addAction(ui->actionSave);
    ui->mainToolBar->addSeparator();
    ui->mainToolBar->addAction(ui->actionCalculation);
    ui->mainToolBar->addSeparator();
    ui->mainToolBar->addAction(ui->actionOptions);

    connect(&batch, &TemplatesToDocumentsBatch::progress, this,
        &MainWindow::on_batchGenerate_progressed);
    connect(&batch, qOverload<>(&TemplatesToDocumentsBatch::done), this,
        &MainWindow::on_batchGenerate_done);
    // Taken from the checkboxes' states at construction.
    batch.setAsk(ui->askOverrideDocument->isChecked());
    batch.setOpen(ui->autoOpenDocuments->isChecked());

    M.setWindowTitle(windowTitle());
    // Cleared once construction is done; it stays true while the constructor runs.
    automated = false;
}

MainWindow::~MainWindow()
{
    // Batch signals must not reach the window while its members are being destroyed.
    disconnect(&batch, nullptr, this, nullptr);
    // A history model lets go of its field when it goes, so it must go
    // first.
    for (QCompleter* completer : findChildren<QCompleter*>()) {
        if (qobject_cast<FieldCompleterModel*>(completer->model()))
            delete completer;
    }
    unloadPlugins();
    delete ui;
    delete bac;
    // These models are parented to the window but deleted here. A deleted QObject leaves its
    // parent's children, so the window's own teardown does not delete them again.
    delete tvM;
    delete tlM;
    delete eqAddM;
    delete eqDelM;
    delete eqReplM;
    delete catalogUpdater;
    // Dialogs that were never opened are still null, and deleting null does nothing.
    delete banks;
    delete vehicleBrands;
    delete vehicleModels;
    delete appraisalCompany;
    delete appraiser;
    delete properties;
}

void MainWindow::useTorvane(Torvane& evaluation)
{
    // The evaluation is kept by pointer, so it must outlive the window or be detached with
    // clearTorvane first.
    torvane = &evaluation;
    loadPlugins();
    tvM->setTorvane(evaluation);
    // Expanded again, since the tree model now holds the evaluation's pages.
    ui->treeView->expandAll();
    // One equipment model class serves all three tables, told apart by the APPEND, REMOVE and
    // REPLACE kind.
    eqAddM->setTorvane(evaluation, APPEND);
    eqDelM->setTorvane(evaluation, REMOVE);
    eqReplM->setTorvane(evaluation, REPLACE);
    criterianM->setTorvane(evaluation);
    harmonizationM->setTorvane(evaluation);
    fillCatalogs();
    fillTemplatesList();
    fillInputFields();
    prepareCatalogUpdater();
}

void MainWindow::clearTorvane()
{
    catalogUpdater->clear();
    tvM->clearTorvane();
    eqAddM->clearTorvane();
    eqDelM->clearTorvane();
    eqReplM->clearTorvane();
    criterianM->clearTorvane();
    torvane = nullptr;
}

Torvane* MainWindow::TV() const
{
    // Null before useTorvane and after clearTorvane.
    return torvane;
}

void MainWindow::prepareCatalogUpdater()
{
    // The three download sources are parented to the window, and the updater reports completion to
    // on_someCatalogs_imported.
    catalogUpdater->addCatalogSource(new VehicleCatalogSource(this));
    catalogUpdater->addCatalogSource(new PeopleCatalogSource(this));
    catalogUpdater->addCatalogSource(new BankCatalogSourceRBC(this));
    connect(catalogUpdater, &CatalogUpdater::update_done, this, &MainWindow::on_someCatalogs_imported);
}

void MainWindow::initCompleters()
{
    // The agreement page's four history fields, then the vehicle page's two.
    // The line edit keeps its completer and the completer its history, so
    // both go with the window.
    for (QLineEdit* field : { ui->agreeLocation, ui->evaluationGoal, ui->evaluationUsage,
             ui->evaluationResultLimits, ui->vehicleColor, ui->vehicleLocation }) {
        // Each completer is a child of its line edit. Its history model is keyed by the edit's
        // object name, the same keys that FieldCompleterWindow offers.
        QCompleter* completer = new QCompleter(field);
        field->setCompleter(completer);
        completer->setModel(new FieldCompleterModel(field->objectName(), field, completer));
    }
}

void MainWindow::readSettings()
{
    QVariant state;
    QVariant geometry;
    Config::getInstance().getWindowSettings(objectName(), state, geometry);
    restoreGeometry(geometry.toByteArray());
    // Version 0 matches the version writeSettings saves with.
    restoreState(state.toByteArray(), 0);
    // Shown even when the restored state had hidden it.
    ui->mainToolBar->show();
    QString documents;
    ui->targetDocDirectory->setText(Config::getInstance().getDocumentDir(documents));
    // Holds the catalog server's address of the templates list script, as text.
    templatesDir = Config::getInstance()
                       .getCatalogServerUrl(QStringLiteral("/cgi-bin/TemplatesList.cgi"))
                       .toString();
}

void MainWindow::writeSettings()
{
    Config& config = Config::getInstance();
    config.setWindowSettings(objectName(), saveState(0), saveGeometry());
    config.save();
}

void MainWindow::on_actionBanks_triggered()
{
    // Created on the first request with this window as parent, and the same instance serves every
    // later opening.
    if (!banks)
        banks = new BankCatalogWindow(this);
    banks->show();
}

void MainWindow::on_actionVehicle_brands_triggered()
{
    if (!vehicleBrands)
        vehicleBrands = new VehicleBrandWindow(this);
    vehicleBrands->show();
}

void MainWindow::on_actionVehicle_models_triggered()
{
    if (!vehicleModels) {
        vehicleModels = new VehicleModelWindow(this);
        // Connected only at creation, so reopening never adds a second connection.
        connect(vehicleModels, &VehicleModelWindow::imported, this, &MainWindow::on_vehicleCatalog_imported);
    }
    vehicleModels->show();
}

void MainWindow::on_actionAppraisal_companies_triggered()
{
    if (!appraisalCompany) {
        appraisalCompany = new AppraisalCompanyWindow(this);
        // A string-based connection: a wrong name fails only at run time, with a warning rather
        // than a build error.
        connect(appraisalCompany, SIGNAL(CatalogChanged()), this,
            SLOT(on_appraisalCompanyCatalog_changed()));
    }
    appraisalCompany->setListShow();
    appraisalCompany->show();
}

void MainWindow::on_actionAppraisers_triggered()
{
    if (!appraiser) {
        appraiser = new AppraiserWindow(this);
        connect(appraiser, SIGNAL(CatalogChanged()), this, SLOT(on_appraiserCatalog_changed()));
    }
    appraiser->setListShow();
    appraiser->show();
}

void MainWindow::on_actionOptions_triggered()
{
    if (!properties) {
        properties = new PropertiesWindow(this);
        connect(properties, SIGNAL(documentPath_changed()), this, SLOT(on_documentDir_changed()));
    }
    properties->show();
}

void MainWindow::on_actionHistoryOfValues_triggered()
{
    if (!histValues)
        histValues = new FieldCompleterWindow(this);
    histValues->show();
}

void MainWindow::on_actionAbout_triggered()
{
    // Modal and on the stack, so it is gone once the dialog closes.
    AboutWindow about(this);
    about.exec();
}

void MainWindow::on_actionStartWindow_triggered()
{
    showStartWindow(false);
}

void MainWindow::on_actionToolbar_triggered()
{
    // Toggles: the toolbar is shown when hidden and hidden when shown.
    ui->mainToolBar->setVisible(ui->mainToolBar->isHidden());
}

void MainWindow::on_actionCalculation_triggered()
{
    // The form is read into the evaluation first so the cost reflects it; this needs an evaluation
    // set by useTorvane.
    readInputFields();
    Money cost;
    torvane->getHarmonization().getCost(cost);
    QString text;
    cost.toString(text, Money::SIMPLEDIGITAL);
    ui->costHarmonized->setText(text);
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

void MainWindow::on_documentDir_changed()
{
    QString documents;
    ui->targetDocDirectory->setText(Config::getInstance().getDocumentDir(documents));
}

void MainWindow::on_treeView_clicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Every index of the tree model points at a TreeItemTM, whose key names the page.
    const treeitemtmkey_t key = static_cast<TreeItemTM*>(index.internalPointer())->getPageKey();
    // Keys without a page of their own, NONEPAGE and CUSTOMREPORTPAGE, fall back to this one.
    QWidget* page = ui->pageNotImplemented;
    switch (key) {
    case AGREEMENTPAGE:
        page = ui->pageAgreement;
        break;
    case CUSTOMERPAGE:
        page = ui->pageCustomer;
        break;
    case OWNERPAGE:
        page = ui->pageOwner;
        break;
    case VEHICLEPAGE:
        page = ui->pageVehicle;
        break;
    case APPRAISERPAGE:
        page = ui->pageAppraiser;
        break;
    case PHOTOPAGE:
        page = ui->pagePhoto;
        break;
    case ANALYSISPAGE:
        page = ui->pageAnalysis;
        break;
    case EQUIPMENTPAGE:
        page = ui->pageEquipment;
        break;
    case COSTAPPROACHPAGE:
        // Calculation pages read the form into the evaluation before they are shown; the
        // harmonization page also fills its table.
        readInputFields();
        page = ui->pageExpendix;
        break;
    case COMPAREAPPROACHPAGE:
        readInputFields();
        page = ui->pageAnalogix;
        break;
    case HARMONIZATIONPAGE:
        readInputFields();
        fillHarmonization();
        page = ui->pageApproachHarm;
        break;
    case BATCHREPORTPAGE:
        page = ui->pageReportBatch;
        break;
    case NONEPAGE:
    case CUSTOMREPORTPAGE:
        break;
    }
    ui->stackedWidget->setCurrentWidget(page);
}

// Page changes need no work here; pages that need fresh input are prepared in on_treeView_clicked.
void MainWindow::on_stackedWidget_currentChanged(int) { }
