/*
 * Declares the main window's form as one class that derives from every input page's form. The
 * widgets of all pages, plus the window's own frame, menus, actions and page stack, are therefore
 * members of one object. setupUi builds on the QMainWindow it is given, and retranslateUi sets its
 * texts. The members are plain pointers without initializers, so none holds a usable value until
 * it is assigned. A navigator tree sits beside a stack with one page per entry, and each page is
 * paired with its own vertical layout.
 */
#pragma once

#include "pages/forms/ui_agreementpage.h"
#include "pages/forms/ui_analysispage.h"
#include "pages/forms/ui_appraiserpage.h"
#include "pages/forms/ui_approachharmpage.h"
#include "pages/forms/ui_customerpage.h"
#include "pages/forms/ui_equipmentpage.h"
#include "pages/forms/ui_ownerpage.h"
#include "pages/forms/ui_photopage.h"
#include "pages/forms/ui_reportbatchpage.h"
#include "pages/forms/ui_reportcustompage.h"
#include "pages/forms/ui_vehiclepage.h"

// Forward declarations are enough because the form holds only pointers; code that uses a member
// must include that member's Qt header.
class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class QTreeView;
class QVBoxLayout;
class QWidget;

// The main window's form: the frame, its actions and menus, the navigator and
// the page stack. Each input page's contents come from the page's own form,
// from which this one derives, so every widget is reached by its object name.
class Ui_MainWindow : public Ui_AgreementPage,
                      public Ui_CustomerPage,
                      public Ui_OwnerPage,
                      public Ui_VehiclePage,
                      public Ui_AppraiserPage,
                      public Ui_PhotoPage,
                      public Ui_AnalysisPage,
                      public Ui_ReportCustomPage,
                      public Ui_ReportBatchPage,
                      public Ui_EquipmentPage,
                      public Ui_ApproachHarmPage {
public:
    QAction* actionNew;
    QAction* actionLoad;
    QAction* actionSave;
    QAction* actionSave_as;
    QAction* actionStartWindow;
    QAction* actionSearch;
    QAction* actionExit;
    QAction* actionCalculation;
    QAction* actionVehicle_types;
    QAction* actionVehicle_body_types;
    QAction* actionVehicle_models;
    QAction* actionVehicle_transmission_types;
    QAction* actionPeople_document_types;
    QAction* actionAppraisers;
    QAction* actionAppraisal_companies;
    QAction* actionBanks;
    QAction* actionVehicle_brands;
    QAction* actionPluggins;
    QAction* actionOptions;
    QAction* actionToolbar;
    QAction* actionHistoryOfValues;
    QAction* actionUser_guide;
    QAction* actionAbout;

    QWidget* centralWidget;
    QHBoxLayout* horizontalLayout;
    QTreeView* treeView;
    QFrame* line_2;
    QWidget* widget;
    QVBoxLayout* verticalLayout;
    QStackedWidget* stackedWidget;

    QWidget* pageAgreement;
    QVBoxLayout* verticalLayoutAgreement;
    QWidget* pageCustomer;
    QVBoxLayout* verticalLayoutCustomer;
    QWidget* pageOwner;
    QVBoxLayout* verticalLayoutOwner;
    QWidget* pageVehicle;
    QVBoxLayout* verticalLayoutVehicle;
    QWidget* pageAppraiser;
    QVBoxLayout* verticalLayoutAppraiser;
    QWidget* pagePhoto;
    QVBoxLayout* verticalLayoutPhoto;
    QWidget* pageAnalysis;
    QVBoxLayout* verticalLayoutAnalysis;
    QWidget* pageReportCustom;
    QVBoxLayout* verticalLayoutReportCustom;
    QWidget* pageReportBatch;
    QVBoxLayout* verticalLayoutReportBatch;
    QWidget* pageEquipment;
    QVBoxLayout* verticalLayoutEquipment;
    // Unlike the pages above, which take their widgets from a page form, these two pages and the
    // fallback page below hold only a layout and a label declared here.
    QWidget* pageExpendix;
    QVBoxLayout* verticalLayoutExpendix;
    QLabel* labelExpendix;
    QWidget* pageAnalogix;
    QVBoxLayout* verticalLayoutAnalogix;
    QLabel* labelAnalogix;
    QWidget* pageApproachHarm;
    QVBoxLayout* verticalLayoutApproachHarm;
    QWidget* pageNotImplemented;
    QVBoxLayout* verticalLayoutNotImplemented;
    QLabel* label_NA;

    QMenuBar* menuBar;
    QMenu* menuFile;
    QMenu* menuActions;
    QMenu* menuService;
    QMenu* menuReference;
    QMenu* menuHelp;
    QToolBar* mainToolBar;
    QStatusBar* statusBar;

    // These hide any same-named member of the page forms, so such a member must be called through
    // its class name; likewise a widget name present in two page forms must be qualified.
    void setupUi(QMainWindow* mainWindow);
    void retranslateUi(QMainWindow* mainWindow);
};
