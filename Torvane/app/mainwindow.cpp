/*
 * Builds the program's main window and ties its form to an evaluation object and a set of models.
 * The constructor creates the models and the form, wires every action, button and field to its
 * handler through tables of member function pointers, and sets up validators, table views and
 * history completers. useTorvane hands the evaluation to every model and fills the form.
 * clearTorvane detaches the models and leaves the evaluation pointer null; handlers that compute,
 * such as the calculation, dereference it. Catalog and option windows are created on first use and
 * kept until the window is destroyed. A tree view click picks the page shown in the stacked
 * widget.
 */
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "dialogs/aboutwindow.h"
#include "dialogs/catalogs/appraisalcompanywindow.h"
#include "dialogs/catalogs/appraiserwindow.h"
#include "dialogs/catalogs/bankaccountautocompleter.h"
#include "bank/bankaccountwidget.h"
#include "dialogs/catalogs/bankcatalogwindow.h"
#include "bank/bankguarantywidget.h"
#include "catalog/catalogupdater.h"
#include "pages/criteriontablemodel.h"
#include "fields/dateeditwidget.h"
#include "dialogs/dialogresources.h"
#include "pages/equipmenttablemodel.h"
#include "catalog/fieldcompletermodel.h"
#include "dialogs/fieldcompleterwindow.h"
#include "pages/harmonizationtablemodel.h"
#include "fields/countvalidator.h"
#include "fields/moneyvalidator.h"
#include "fields/numberitemdelegate.h"
#include "fields/realvalidator.h"
#include "pages/pageorgwidget.h"
#include "pages/pagepeoplewidget.h"
#include "app/propertieswindow.h"
#include "fields/qcomboboxnowheel.h"
#include "fields/qlabelfixaspect.h"
#include "fields/radiobuttonwidget.h"
#include "pages/templateslistmodel.h"
#include "app/torvanemodel.h"
#include "app/treeitemtm.h"
#include "dialogs/catalogs/vehiclebrandwindow.h"
#include "dialogs/catalogs/vehiclemodelwindow.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "catalog/download/bankcatalogsourcerbc.h"
#include "catalog/download/peoplecatalogsource.h"
#include "catalog/download/vehiclecatalogsource.h"
#include "evaluation/harmonization.h"
#include "evaluation/torvane.h"
#include "settings/config.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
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
    // Touches only the models and the catalog updater made in the initializer list, so it can run
    // before the form exists; it starts the window with no evaluation.
    clearTorvane();
    // Must come before connectForm and every ui access below, since the ui pointers are filled
    // only here.
    ui->setupUi(this);
    connectForm();

    appTitle = tr("Kelmora");
    setWindowIcon(QIcon(QStringLiteral(":/icons/32x32/application.ico")));
    setWindowIconText(appTitle);
    setWindowTitle(appTitle);

    ui->labelExpendix->hide();
    ui->labelAnalogix->hide();

    ui->treeView->setModel(tvM);
    ui->treeView->expandAll();

    // All five bank account fields report to the same autocompleter, so an account entered in one
    // is offered in the others.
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
    ui->ownerTab->removeTab(2);

    ui->templatesList->setModel(tlM);
    ui->inspectionCertificateDate->setNullAsToday(true);
    // Like the finish date's ceiling, this is computed once; a window kept open for days keeps the
    // limit of the day it was built.
    ui->inspectionCertificateDate->setCeiling(QDate::currentDate().addDays(30));

    // Money fields take only what reads as an amount.
    for (QLineEdit* field : { ui->agreeAmount, ui->vehicleInventoryCost, ui->repairAmount })
        MoneyValidator::install(*field);
    for (QLineEdit* field : { ui->vehiclePower, ui->vehiclePowerA })
        RealValidator::install(*field, RealValidator::FromZero);
    for (QLineEdit* field : { ui->vehicleEngineCapacity, ui->vehicleMileage, ui->vehicleMileageA })
        CountValidator::install(*field);

    // Each view gets its model, single row selection and no row numbers.
    const std::pair<QTableView*, QAbstractItemModel*> tables[] = { { ui->tableAppendEquipment, eqAddM },
        { ui->tableRemoveEquipment, eqDelM }, { ui->tableReplaceEquipment, eqReplM },
        { ui->tableCriterion, criterianM }, { ui->tableHarmonization, harmonizationM } };
    for (const auto& table : tables) {
        table.first->setModel(table.second);
        table.first->setSelectionMode(QAbstractItemView::SingleSelection);
        table.first->verticalHeader()->hide();
    }
    // The number cells of the equipment refuse what their column cannot hold:
    // the amounts what the money fields take, the wear 0 to 100 per cent.
    const std::pair<QTableView*, EquipmentTableModel*> equipment[] = { { ui->tableAppendEquipment, eqAddM },
        { ui->tableRemoveEquipment, eqDelM }, { ui->tableReplaceEquipment, eqReplM } };
    // Each equipment view gets a delegate that installs a validator on every number cell editor,
    // chosen by the column being edited.
    for (const auto& [view, model] : equipment) {
        // The lambda captures a const pointer, so deciding the column kind cannot change the
        // model.
        const EquipmentTableModel* cells = model;
        view->setItemDelegate(new NumberItemDelegate(
            [cells](QLineEdit& editor, int column) {
                // For example, an amount column gets the money validator and a wear column accepts
                // 0 to 100. Any other column gets an editor with no validator.
                if (cells->isAmountColumn(column))
                    MoneyValidator::install(editor);
                else if (cells->isWearColumn(column))
                    RealValidator::install(editor, RealValidator::FromZero, 100);
            },
            view));
    }
    ui->tableAppendEquipment->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    ui->tableRemoveEquipment->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    // Comes after the loop, which had set single selection, so the harmonization table ends with
    // no selection at all.
    ui->tableHarmonization->setSelectionMode(QAbstractItemView::NoSelection);
    for (QTableView* view : { ui->tableAppendEquipment, ui->tableRemoveEquipment, ui->tableReplaceEquipment,
             ui->tableCriterion, ui->tableHarmonization })
        view->resizeColumnsToContents();
    // Set after the resize to contents, so the first column takes the width that is left over.
    ui->tableCriterion->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui->tableHarmonization->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // A change in the criterion table calls the harmonized cost handler again.
    connect(criterianM, &CriterionTableModel::criterionChanged, this, &MainWindow::on_harmonizedCost_changed);

    ui->stackedWidget->setCurrentWidget(ui->pageAgreement);
    ui->equipmentTab->setCurrentWidget(ui->tabRemoveEquipment);

    // Needs the form's line edits, so it runs after setupUi.
    initCompleters();

    ui->mainToolBar->addAction(ui->actionNew);
    ui->mainToolBar->addAction(ui->actionLoad);
    ui->mainToolBar->addAction(ui->actionSave);
    ui->mainToolBar->addSeparator();
    ui->mainToolBar->addAction(ui->actionCalculation);
    ui->mainToolBar->addSeparator();
    ui->mainToolBar->addAction(ui->actionOptions);

    connect(tlM, &TemplatesListModel::loadEnded, this, &MainWindow::then_templatesList_loaded);
    connect(&batch, &TemplatesToDocumentsBatch::progress, this,
        &MainWindow::on_batchGenerate_progressed);
    connect(&batch, qOverload<>(&TemplatesToDocumentsBatch::done), this,
        &MainWindow::on_batchGenerate_done);
    // Both batch options are read from their check boxes once, at build time.
    batch.setAsk(ui->askOverrideDocument->isChecked());
    batch.setOpen(ui->autoOpenDocuments->isChecked());

    M.setWindowTitle(windowTitle());
    // automated stays true for the whole constructor, so any handler reached by a signal fired
    // during setup finds it set; it is false from here on.
    automated = false;
}

MainWindow::~MainWindow()
{
    // Disconnects first, so no progress or done signal of the batch reaches this window while its
    // parts are being deleted.
    disconnect(&batch, nullptr, this, nullptr);
    // A history model lets go of its field when it goes, so it must go
    // first.
    for (QCompleter* completer : findChildren<QCompleter*>()) {
        // Only completers built by initCompleters have this model; other completers are left to
        // their parents.
        if (qobject_cast<FieldCompleterModel*>(completer->model()))
            delete completer;
    }
    unloadPlugins();
    delete ui;
    delete bac;
    delete tvM;
    delete tlM;
    delete eqAddM;
    delete eqDelM;
    delete eqReplM;
    delete catalogUpdater;
    delete banks;
    delete vehicleBrands;
    delete vehicleModels;
    delete appraisalCompany;
    delete appraiser;
    delete properties;
}

// The evaluation is kept by pointer and never deleted here; it has to stay alive until
// clearTorvane or the window's end.
void MainWindow::useTorvane(Torvane& evaluation)
{
    torvane = &evaluation;
    // Plugins are loaded before any model sees the evaluation.
    loadPlugins();
    tvM->setTorvane(evaluation);
    ui->treeView->expandAll();
    // The three equipment models share one evaluation; the second argument tells each which list
    // its table shows.
    eqAddM->setTorvane(evaluation, APPEND);
    eqDelM->setTorvane(evaluation, REMOVE);
    eqReplM->setTorvane(evaluation, REPLACE);
    criterianM->setTorvane(evaluation);
    harmonizationM->setTorvane(evaluation);
    // The fills come after the models are attached, and the catalog updater is prepared last.
    fillCatalogs();
    fillTemplatesList();
    fillInputFields();
    prepareCatalogUpdater();
}

void MainWindow::clearTorvane()
{
    // The updater is cleared first and the pointer nulled last, so no model keeps the old
    // evaluation once TV() returns null.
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
    // Null before the first useTorvane and after clearTorvane.
    return torvane;
}

void MainWindow::connectForm()
{
    // A new action needs a row in this table, or its handler is never called.
    const std::pair<QAction*, void (MainWindow::*)()> actions[] = {
        { ui->actionBanks, &MainWindow::on_actionBanks_triggered },
        { ui->actionVehicle_brands, &MainWindow::on_actionVehicle_brands_triggered },
        { ui->actionVehicle_models, &MainWindow::on_actionVehicle_models_triggered },
        { ui->actionAppraisal_companies, &MainWindow::on_actionAppraisal_companies_triggered },
        { ui->actionAppraisers, &MainWindow::on_actionAppraisers_triggered },
        { ui->actionOptions, &MainWindow::on_actionOptions_triggered },
        { ui->actionHistoryOfValues, &MainWindow::on_actionHistoryOfValues_triggered },
        { ui->actionAbout, &MainWindow::on_actionAbout_triggered },
        { ui->actionStartWindow, &MainWindow::on_actionStartWindow_triggered },
        { ui->actionToolbar, &MainWindow::on_actionToolbar_triggered },
        { ui->actionCalculation, &MainWindow::on_actionCalculation_triggered },
        { ui->actionExit, &MainWindow::on_actionExit_triggered },
        { ui->actionNew, &MainWindow::on_actionNew_triggered },
        { ui->actionLoad, &MainWindow::on_actionLoad_triggered },
        { ui->actionSave, &MainWindow::on_actionSave_triggered },
        { ui->actionSave_as, &MainWindow::on_actionSave_as_triggered },
    };
    for (const auto& action : actions)
        connect(action.first, &QAction::triggered, this, action.second);

    const std::pair<QAbstractButton*, void (MainWindow::*)()> buttons[] = {
        { ui->refreshTemplates, &MainWindow::on_refreshTemplates_clicked },
        { ui->selTemplates, &MainWindow::on_selTemplates_clicked },
        { ui->unselTemplates, &MainWindow::on_unselTemplates_clicked },
        { ui->openDocDirectory, &MainWindow::on_openDocDirectory_clicked },
        { ui->changeDocDirectory, &MainWindow::on_changeDocDirectory_clicked },
        { ui->buttonBatchGenerate, &MainWindow::on_buttonBatchGenerate_clicked },
        { ui->buttonTemplate, &MainWindow::on_buttonTemplate_clicked },
        { ui->buttonTarget, &MainWindow::on_buttonTarget_clicked },
        { ui->buttonGenerate, &MainWindow::on_buttonGenerate_clicked },
        { ui->evaluationReportToday, &MainWindow::on_evaluationReportToday_clicked },
        { ui->buttonStdAssumption, &MainWindow::on_buttonStdAssumption_clicked },
        { ui->ownerIsCustomer, &MainWindow::on_ownerIsCustomer_clicked },
        { ui->ownerIsOther, &MainWindow::on_ownerIsOther_clicked },
        { ui->evalReasonIsAgree, &MainWindow::on_evalReasonIsAgree_clicked },
        { ui->evalReasonIsOther, &MainWindow::on_evalReasonIsOther_clicked },
        { ui->vinButton, &MainWindow::on_vinButton_clicked },
        { ui->photoPrev, &MainWindow::on_photoPrev_clicked },
        { ui->photoNext, &MainWindow::on_photoNext_clicked },
        { ui->photoAddButton, &MainWindow::on_photoAddButton_clicked },
        { ui->photoDelButton, &MainWindow::on_photoDelButton_clicked },
        { ui->photoTitleButton, &MainWindow::on_photoTitleButton_clicked },
        { ui->addAppraiser, &MainWindow::on_addAppraiser_clicked },
        { ui->addAppendedEquipment, &MainWindow::on_addAppendedEquipment_clicked },
        { ui->delAppendedEquipment, &MainWindow::on_delAppendedEquipment_clicked },
        { ui->addRemovedEquipment, &MainWindow::on_addRemovedEquipment_clicked },
        { ui->delRemovedEquipment, &MainWindow::on_delRemovedEquipment_clicked },
        { ui->addReplaceEquipment, &MainWindow::on_addReplaceEquipment_clicked },
        { ui->delReplaceEquipment, &MainWindow::on_delReplaceEquipment_clicked },
        { ui->buttonAddCriterion, &MainWindow::on_buttonAddCriterion_clicked },
        { ui->buttonDelCriterion, &MainWindow::on_buttonDelCriterion_clicked },
    };
    for (const auto& button : buttons)
        connect(button.first, &QAbstractButton::clicked, this, button.second);

    const std::pair<QDateEdit*, void (MainWindow::*)(const QDate&)> dates[] = {
        { ui->agreeDate, &MainWindow::on_agreeDate_dateChanged },
        { ui->evaluationDate, &MainWindow::on_evaluationDate_dateChanged },
        { ui->evaluationFinish, &MainWindow::on_evaluationFinish_dateChanged },
    };
    for (const auto& date : dates)
        connect(date.first, &QDateEdit::dateChanged, this, date.second);

    const std::pair<QComboBox*, void (MainWindow::*)(int)> combos[] = {
        { ui->vehicleType, &MainWindow::on_vehicleType_currentIndexChanged },
        { ui->vehicleBrand, &MainWindow::on_vehicleBrand_currentIndexChanged },
        { ui->vehicleModel, &MainWindow::on_vehicleModel_currentIndexChanged },
    };
    // qOverload<int> picks the int signal out of the overloaded currentIndexChanged.
    for (const auto& combo : combos)
        connect(combo.first, qOverload<int>(&QComboBox::currentIndexChanged), this, combo.second);

    const std::pair<QLineEdit*, void (MainWindow::*)(const QString&)> edited[] = {
        { ui->vehiclePower, &MainWindow::on_vehiclePower_textEdited },
        { ui->vehiclePowerA, &MainWindow::on_vehiclePowerA_textEdited },
        { ui->vehicleMileage, &MainWindow::on_vehicleMileage_textEdited },
        { ui->vehicleMileageA, &MainWindow::on_vehicleMileageA_textEdited },
    };
    // textEdited fires only on typing, not on setText, so filling the form from code does not call
    // these handlers.
    for (const auto& field : edited)
        connect(field.first, &QLineEdit::textEdited, this, field.second);

    const std::pair<QLineEdit*, void (MainWindow::*)()> finished[] = {
        { ui->vehicleVIN, &MainWindow::on_vehicleVIN_editingFinished },
        { ui->vehiclePower, &MainWindow::on_vehiclePower_editingFinished },
        { ui->vehiclePowerA, &MainWindow::on_vehiclePowerA_editingFinished },
        { ui->vehicleMileage, &MainWindow::on_vehicleMileage_editingFinished },
        { ui->vehicleMileageA, &MainWindow::on_vehicleMileageA_editingFinished },
    };
    // editingFinished fires on Return or when the field loses focus; power and mileage fields are
    // connected here as well as above.
    for (const auto& field : finished)
        connect(field.first, &QLineEdit::editingFinished, this, field.second);

    connect(ui->customerTab, &QTabWidget::currentChanged, this,
        &MainWindow::on_customerTab_currentChanged);
    connect(
        ui->ownerTab, &QTabWidget::currentChanged, this, &MainWindow::on_ownerTab_currentChanged);
    connect(ui->treeView, &QTreeView::clicked, this, &MainWindow::on_treeView_clicked);
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this,
        &MainWindow::on_stackedWidget_currentChanged);
    connect(
        ui->photoSlider, &QSlider::valueChanged, this, &MainWindow::on_photoSlider_valueChanged);
    connect(ui->photoView, &QLabel::linkActivated, this, &MainWindow::on_photoView_linkActivated);
}

void MainWindow::prepareCatalogUpdater()
{
    // The sources are created with the window as their parent.
    catalogUpdater->addCatalogSource(new VehicleCatalogSource(this));
    catalogUpdater->addCatalogSource(new PeopleCatalogSource(this));
    catalogUpdater->addCatalogSource(new BankCatalogSourceRBC(this));
    // When an update finishes, the window's imported handler runs.
    connect(catalogUpdater, &CatalogUpdater::update_done, this, &MainWindow::on_someCatalogs_imported);
}

void MainWindow::initCompleters()
{
    // The agreement page's four history fields, then the vehicle page's two.
    // The line edit keeps its completer and the completer its history, so
    // both go with the window.
    for (QLineEdit* field : { ui->agreeLocation, ui->evaluationGoal, ui->evaluationUsage,
             ui->evaluationResultLimits, ui->vehicleColor, ui->vehicleLocation }) {
        QCompleter* completer = new QCompleter(field);
        field->setCompleter(completer);
        // The model is given the field's object name, so each field gets its own history.
        completer->setModel(new FieldCompleterModel(field->objectName(), field, completer));
    }
}

void MainWindow::readSettings()
{
    QVariant state;
    QVariant geometry;
    Config::getInstance().getWindowSettings(objectName(), state, geometry);
    restoreGeometry(geometry.toByteArray());
    // Version 0 matches saveState(0) in writeSettings.
    restoreState(state.toByteArray(), 0);
    // The toolbar is shown even if the saved state had it hidden.
    ui->mainToolBar->show();
    QString documents;
    ui->targetDocDirectory->setText(Config::getInstance().getDocumentDir(documents));
    // The templates location is a URL built from the catalog server setting, kept as a string.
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
    // Created once with this window as parent and reused on later triggers, so any state inside it
    // survives closing.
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
        // The signal is connected only when the window is created, so repeated triggers add no
        // duplicate connections.
        connect(vehicleModels, &VehicleModelWindow::imported, this, &MainWindow::on_vehicleCatalog_imported);
    }
    vehicleModels->show();
}

void MainWindow::on_actionAppraisal_companies_triggered()
{
    if (!appraisalCompany) {
        appraisalCompany = new AppraisalCompanyWindow(this);
        // String-based SIGNAL and SLOT are matched at run time; a misspelt name only prints a
        // warning when connecting.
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
    // A modal dialog on the stack, destroyed when exec returns.
    AboutWindow about(this);
    about.exec();
}

void MainWindow::on_actionStartWindow_triggered()
{
    showStartWindow(false);
}

void MainWindow::on_actionToolbar_triggered()
{
    // Toggles: a hidden toolbar is shown and a visible one hidden.
    ui->mainToolBar->setVisible(ui->mainToolBar->isHidden());
}

void MainWindow::on_actionCalculation_triggered()
{
    // Reads the form into the evaluation first, so the cost reflects what is on screen. Needs an
    // evaluation, as torvane is dereferenced.
    readInputFields();
    Money cost;
    torvane->getHarmonization().getCost(cost);
    ui->costHarmonized->setText(NumberText::money(cost));
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

void MainWindow::on_documentDir_changed()
{
    QString documents;
    // Called after the options window reports a new document path, re-reading the path from
    // Config.
    ui->targetDocDirectory->setText(Config::getInstance().getDocumentDir(documents));
}

void MainWindow::on_treeView_clicked(const QModelIndex& index)
{
    // A click on empty space gives an invalid index and changes nothing.
    if (!index.isValid())
        return;
    // The tree's model is tvM, whose items are TreeItemTM, so the internal pointer is cast to that
    // type.
    const treeitemtmkey_t key = static_cast<TreeItemTM*>(index.internalPointer())->getPageKey();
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
        // The approach pages are filled from the evaluation, so the form is read into it before
        // they are shown.
        readInputFields();
        page = ui->pageExpendix;
        break;
    case COMPAREAPPROACHPAGE:
        readInputFields();
        page = ui->pageAnalogix;
        break;
    case HARMONIZATIONPAGE:
        readInputFields();
        // The harmonization table is also refilled after the read.
        fillHarmonization();
        page = ui->pageApproachHarm;
        break;
    case BATCHREPORTPAGE:
        page = ui->pageReportBatch;
        break;
    case NONEPAGE:
    case CUSTOMREPORTPAGE:
        // These keys leave the default, the not-implemented page.
        break;
    }
    ui->stackedWidget->setCurrentWidget(page);
}

// Connected in connectForm; it does nothing with the new index.
void MainWindow::on_stackedWidget_currentChanged(int) { }
