#pragma once

#include "base/constants.h"
#include "pages/templatestodocumentsbatchw.h"

#include <QDate>
#include <QErrorMessage>
#include <QMainWindow>
#include <QMap>
#include <QModelIndex>
#include <QString>

class AgreeAppraiser;
class AppraisalCompanyWindow;
class AppraiserWidget;
class AppraiserWindow;
class BankAccount;
class BankAccountAutoCompleter;
class BankAccountWidget;
class BankCatalogWindow;
class Businessman;
class CatalogUpdater;
class CriterionTableModel;
class EquipmentTableModel;
class FieldCompleterWindow;
class HarmonizationTableModel;
class Organization;
class PageOrgWidget;
class PagePeopleWidget;
class People;
class PluginApproachInterface;
class PropertiesWindow;
class QCloseEvent;
class QComboBox;
class TemplatesListModel;
class QLineEdit;
class QTableView;
class QWidget;
class Torvane;
class TorvaneModel;
class Ui_MainWindow;
class VehicleBrandWindow;
class VehicleModelWindow;

// The program's one window: the section navigator beside the stack of input
// pages, the menus and the toolbar. It holds the evaluation for the run, the
// models of the pages, the dialogs once opened, the catalog updater and the
// approach plug-ins linked onto their pages.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // frame
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Takes up the evaluation for the run; called once at start-up.
    void useTorvane(Torvane& evaluation);
    void clearTorvane();
    // Null before useTorvane.
    Torvane* TV() const;

    void readSettings();
    void writeSettings();

    // plug-in host
    bool isApproach(evaluationapproach_t approach) const;
    // Throws TorvaException when no plug-in is registered for the approach.
    PluginApproachInterface& getApproach(evaluationapproach_t approach) const;

    // The folder the plug-ins are loaded from by absolute path: "plugins"
    // beside the program unless a test set another.
    static QString pluginFolder();
    static void setPluginFolder(const QString& folder);

    // file commands and aggregates
    // A new evaluation, as the New command makes, after the save prompt.
    void blank();
    // Opens a start window over the main window; start-up passes true.
    void showStartWindow(bool isStartup);

    // documents page

    // agreement and job

    // customer and owner

    // vehicle

    // photos and market analysis

    // appraisers

    // equipment and repair

    // harmonization

protected:
    // file commands and aggregates
    // Refused while a save runs; otherwise after the save prompt.
    void closeEvent(QCloseEvent* event) override;

signals:
    void vehicleType_changed(int vt);
    // The evaluation was written whole: the plug-ins clear their modified
    // marks, as the pages have done.
    void evaluation_saved();

private slots:
    // frame
    void on_actionBanks_triggered();
    void on_actionVehicle_brands_triggered();
    void on_actionVehicle_models_triggered();
    void on_actionAppraisal_companies_triggered();
    void on_actionAppraisers_triggered();
    void on_actionOptions_triggered();
    void on_actionHistoryOfValues_triggered();
    void on_actionAbout_triggered();
    void on_actionStartWindow_triggered();
    void on_actionToolbar_triggered();
    void on_actionCalculation_triggered();
    void on_actionExit_triggered();
    void on_documentDir_changed();
    void on_treeView_clicked(const QModelIndex& index);
    void on_stackedWidget_currentChanged(int index);

    // plug-in host
    void makeGraphics();

    // file commands and aggregates
    void fillInputFields();
    void readInputFields();
    bool isModifiedInputFields();
    // After a save: every page and plug-in shows what the file holds, and
    // keeps showing it.
    void clearModifiedInputFields();
    void on_actionNew_triggered();
    void on_actionLoad_triggered();
    void loadFile(const QString& fileName);
    void on_actionSave_triggered();
    void on_actionSave_as_triggered();
    // A recent evaluation chosen in a start window.
    void then_recentFile_selected(const QString& fileName);

    // documents page
    void fillTemplatesList();
    void on_refreshTemplates_clicked();
    // Says why a list the user asked for could not be had.
    void then_templatesList_loaded(const QString& failure);
    void on_selTemplates_clicked();
    void on_unselTemplates_clicked();
    void on_openDocDirectory_clicked();
    void on_changeDocDirectory_clicked();
    void on_buttonBatchGenerate_clicked();
    void on_batchGenerate_progressed(QString& partName, int partPercent, int totalPercent);
    void on_batchGenerate_done();
    void on_buttonTemplate_clicked();
    void on_buttonTarget_clicked();
    void on_buttonGenerate_clicked();

    // agreement and job
    void fillAgreement();
    void readAgreement();
    bool isModifiedAgreement();
    void fillEvaluationJob();
    void readEvaluationJob();
    bool isModifiedEvaluationJob();
    void on_agreeDate_dateChanged(const QDate& date);
    void on_evaluationDate_dateChanged(const QDate& date);
    void on_evaluationFinish_dateChanged(const QDate& date);
    void on_evaluationReportToday_clicked();
    void on_buttonStdAssumption_clicked();

    // customer and owner
    void fillCustomer();
    void readCustomer();
    bool isModifiedCustomer();
    void fillOwner();
    void readOwner();
    bool isModifiedOwner();
    void on_customerTab_currentChanged(int index);
    void on_ownerTab_currentChanged(int index);
    void on_ownerIsCustomer_clicked();
    void on_ownerIsOther_clicked();
    void on_evalReasonIsAgree_clicked();
    void on_evalReasonIsOther_clicked();

    // vehicle
    void fillVehicle();
    void readVehicle();
    bool isModifiedVehicle();
    void fillCatalogs();
    void fillVehicleCatalogs();
    void fillVehicleTypeRelatedPopup(int vehicleType, bool isForce);
    void fillVehicleBrandRelatedPopup(int vehicleBrand, bool isForce);
    void setLookupIndex(QComboBox* combo, int id);
    int getLookupIdent(QComboBox* combo);
    void on_vehicleType_currentIndexChanged(int index);
    void on_vehicleBrand_currentIndexChanged(int index);
    void on_vehicleModel_currentIndexChanged(int index);
    void on_vehicleVIN_editingFinished();
    void on_vinButton_clicked();
    void on_vehiclePower_textEdited(const QString& text);
    void on_vehiclePower_editingFinished();
    void on_vehiclePowerA_textEdited(const QString& text);
    void on_vehiclePowerA_editingFinished();
    void on_vehicleMileage_textEdited(const QString& text);
    void on_vehicleMileage_editingFinished();
    void on_vehicleMileageA_textEdited(const QString& text);
    void on_vehicleMileageA_editingFinished();
    void on_vehicleCatalog_imported();
    void on_someCatalogs_imported();

    // photos and market analysis
    void fillPhotos();
    bool isModifiedPhotos();
    void on_photoSlider_valueChanged(int value);
    void on_photoPrev_clicked();
    void on_photoNext_clicked();
    void on_photoAddButton_clicked();
    void on_photoDelButton_clicked();
    void on_photoTitleButton_clicked();
    void on_photoView_linkActivated(const QString& link);
    void fillAnalysis();
    void readAnalysis();
    bool isModifiedAnalysis();

    // appraisers
    void fillAppraisers();
    void readAppraisers();
    bool isModifiedAppraisers();
    void on_addAppraiser_clicked();
    void on_delAppraiser_clicked(AppraiserWidget* widget);
    void on_selAppraiser_clicked(AppraiserWidget* widget, int id);
    void on_selAppraisalCompany_clicked(AppraiserWidget* widget, int id);
    void on_appraiserCatalog_changed();
    void on_appraisalCompanyCatalog_changed();

    // equipment and repair
    void fillEquipment();
    void readEquipment();
    bool isModifiedEquipment();
    void on_addAppendedEquipment_clicked();
    void on_delAppendedEquipment_clicked();
    void on_addRemovedEquipment_clicked();
    void on_delRemovedEquipment_clicked();
    void on_addReplaceEquipment_clicked();
    void on_delReplaceEquipment_clicked();

    // harmonization
    void fillHarmonization();
    void readHarmonization();
    bool isModifiedHarmonization();
    void on_buttonAddCriterion_clicked();
    void on_buttonDelCriterion_clicked();
    void on_harmonizedCost_changed();

private:
    // frame
    // The form's controls to their "on_" slots.
    void connectForm();
    void initCompleters();
    void prepareCatalogUpdater();

    // plug-in host
    void loadPlugins();
    void tryLoadPlugin(evaluationapproach_t approach, const QString& name, QWidget* page);
    void unloadPlugins();

    // file commands and aggregates
    // The save prompt: true when the caller may drop the current input.
    bool askForSaveAndContinue();
    bool saveDataFile();
    bool saveAsDataFile();
    // Loads the file into the pages; false, after telling the user, when it
    // is no evaluation file.
    bool openEvaluation(const QString& fileName);
    void prepareEvaluationsDir();
    void showFileInTitle(const QString& fileName);
    void showSaveError(const QString& fileName);

    // documents page
    // Whether the templates list being loaded was asked for with the
    // refresh button; a fill loads it without a word.
    bool templatesRefreshAsked = false;

    // agreement and job
    // Proposes the deadline: the agreement date plus the configured days.
    void defaultEvaluationDays();
    // What the guaranty's check box showed after the last fill.
    bool guarantyResponsibilityFilled = false;
    // The deadline stays between the agreement date, as last proposed or
    // filled, and a year after the window was built.
    QDate evaluationFinishFloor;
    const QDate evaluationFinishCeiling = QDate::currentDate().addYears(1);

    // customer and owner
    void selectCustomerPage(customertype_t type);
    customertype_t parseCustomerPage(int index);
    void selectOwnerPage(customertype_t type);
    customertype_t parseOwnerPage(int index);
    bool askKindSwitch(const QString& text);
    // The owner tabs from the customer's records (the owner is the customer)
    // or from the owner's own ones, on the tab of that kind.
    void fillOwnerTabs(bool isCustomer);
    void setEvalReasonFieldsEnabled(bool enabled);
    void readCustomerOrg(Organization& org, PageOrgWidget& page);
    void fillCustomerOrg(Organization& org, PageOrgWidget& page);
    bool isModifiedCustomerOrg(PageOrgWidget& page);
    void readCustomerPeople(People& people, PagePeopleWidget& page);
    void fillCustomerPeople(People& people, PagePeopleWidget& page);
    bool isModifiedCustomerPeople(PagePeopleWidget& page);
    void readCustomerBusinessman(Businessman& businessman, PagePeopleWidget& page);
    void fillCustomerBusinessman(Businessman& businessman, PagePeopleWidget& page);
    bool isModifiedCustomerBusinessman(PagePeopleWidget& page);
    void readBankAccount(BankAccount& account, BankAccountWidget& editor);
    void fillBankAccount(BankAccount& account, BankAccountWidget& editor);
    bool isModifiedBankAccount(BankAccountWidget& editor);
    // A confirmed kind switch has changed the record since the last fill.
    bool customerKindSwitched = false;
    bool ownerKindSwitched = false;
    // Whether the owner tabs show the owner's own data, not the customer's.
    bool ownerTabsShowOwnData = false;

    // vehicle
    void mirrorPower(const QString& text, QLineEdit* other, double factor);
    void mirrorMileage(const QString& text, QLineEdit* other, double factor);

    // photos and market analysis
    void showPhoto(int idx);
    // The slider's range for that many photographs.
    void setPhotoCount(int count);

    // appraisers
    void fillAppraiser(AgreeAppraiser& entry, AppraiserWidget& widget);
    // Null when the page holds its most widgets already.
    AppraiserWidget* appendAppraiserWidget();
    void removeAllAppraiserWidgets();
    void removeAppraiserWidget(AppraiserWidget* widget);
    void reindexAppraiserWidget(int oldIndex, int newIndex);
    // Reads the page, then refills every widget with the catalog's new names.
    void refreshAppraiserWidgets(bool persons);
    static const int maxAppraiserWidgets = 10;

    // equipment and repair
    void addEquipmentLine(EquipmentTableModel* model);
    void delEquipmentLine(EquipmentTableModel* model, QTableView* view);

    // harmonization

    // The members in their order of declaration, construction and
    // destruction; each section puts its own at its place.
    Ui_MainWindow* ui;
    Torvane* torvane;
    TorvaneModel* tvM;
    TemplatesListModel* tlM;
    EquipmentTableModel* eqAddM;
    EquipmentTableModel* eqDelM;
    EquipmentTableModel* eqReplM;
    CriterionTableModel* criterianM;
    HarmonizationTableModel* harmonizationM;
    BankAccountAutoCompleter* bac;
    BankCatalogWindow* banks;
    VehicleBrandWindow* vehicleBrands;
    VehicleModelWindow* vehicleModels;
    AppraisalCompanyWindow* appraisalCompany;
    AppraiserWindow* appraiser;
    PropertiesWindow* properties;
    FieldCompleterWindow* histValues;
    QErrorMessage M;
    QString appTitle;
    int appraiserWidgetsCnt;
    AppraiserWidget* appraiserWidgets[maxAppraiserWidgets] = {};
    bool automated;
    bool saving;
    QString templatesDir;
    QString evaluationsDir;
    TemplatesToDocumentsBatchW batch;
    QMap<evaluationapproach_t, PluginApproachInterface*> approachPlugins;
    CatalogUpdater* catalogUpdater;
    // vehicle: names of a loaded evaluation that the catalog lacks, kept by
    // read until the user picks a value
    QString keptVehicleType;
    QString keptBodyType;
    QString keptTransmission;
};
