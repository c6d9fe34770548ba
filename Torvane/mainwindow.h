#pragma once

#include "base/constants.h"

#include <QErrorMessage>
#include <QMainWindow>
#include <QMap>
#include <QModelIndex>
#include <QString>

class AppraisalCompanyWindow;
class AppraiserWindow;
class BankAccountAutoCompleter;
class BankCatalogWindow;
class CatalogUpdater;
class FieldCompleterWindow;
class PluginApproachInterface;
class PropertiesWindow;
class QLineEdit;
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

    // documents page

    // agreement and job

    // customer and owner

    // vehicle

    // photos and market analysis

    // appraisers

    // equipment and repair

    // harmonization

signals:
    void vehicleType_changed(int vt);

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

    // documents page

    // agreement and job

    // customer and owner

    // vehicle

    // photos and market analysis

    // appraisers

    // equipment and repair

    // harmonization

private:
    // frame
    void initCompleters();
    void prepareCatalogUpdater();

    // plug-in host
    void loadPlugins();
    void tryLoadPlugin(evaluationapproach_t approach, const QString& name, QWidget* page);
    void unloadPlugins();

    // file commands and aggregates

    // documents page

    // agreement and job

    // customer and owner

    // vehicle

    // photos and market analysis

    // appraisers

    // equipment and repair

    // harmonization

    // The members in their order of declaration, construction and
    // destruction; each section puts its own at its place.
    Ui_MainWindow* ui;
    Torvane* ___tv;
    TorvaneModel* tvM;
    // tlM (documents page)
    // eqAddM, eqDelM, eqReplM (equipment and repair)
    // criterianM, harmonizationM (harmonization)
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
    // appraiserWidgets (appraisers)
    bool automated;
    bool saving;
    QString templatesDir;
    QString evaluationsDir;
    // batch (documents page)
    QMap<evaluationapproach_t, PluginApproachInterface*> __approach;
    CatalogUpdater* catalogUpdater;
};
