/*
 * Builds the main window's widgets by hand: first the actions, then a central row holding a
 * fixed-width tree view, a separator and a stack of pages, then the menus, toolbar and status bar.
 * makePage gives each stack page its layout before the page classes' setupUi fill it, and
 * PageFit::fit then runs over every page in the stack. retranslateUi sets all visible texts, so it
 * has to come after every widget it names exists. setupUi ends by calling it and showing stack
 * page 0, the agreement page.
 */
#include "app/ui_mainwindow.h"

#include "pages/pageform.h"

#include "pages/pagefit.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The window is the action's Qt parent, so the window deletes it. An icon argument is a Qt
// resource path, and without one the action has no icon.
QAction* makeAction(QMainWindow* window, const char* name, const char* icon = nullptr)
{
    QAction* action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    if (icon) {
        action->setIcon(QIcon(QLatin1String(icon)));
        // This overrides Qt::AA_DontShowIconsInMenus, so the icon also appears in menus.
        action->setIconVisibleInMenu(true);
    }
    return action;
}

// A page of the stack. An input page's content scrolls when the window is
// smaller than the page needs, and the layout is the content's; a plug-in
// brings its own.
QWidget* makePage(
    QStackedWidget* stack, const char* name, QVBoxLayout*& layout, bool scrolls = true)
{
    // The page is made without a parent; adding it to the stack reparents it, and the stack then
    // owns it.
    QWidget* page = new QWidget();
    page->setObjectName(QLatin1String(name));
    layout = scrolls ? PageForm::scrolled(page) : new QVBoxLayout(page);
    // name + 4 skips the four letters of the page prefix, so pageAgreement gives
    // verticalLayoutAgreement; every name passed in must start with such a four-character prefix.
    layout->setObjectName(QStringLiteral("verticalLayout") + QLatin1String(name + 4));
    stack->addWidget(page);
    return page;
}

QLabel* makeLabel(QWidget* page, QVBoxLayout* layout, const char* name)
{
    QLabel* label = new QLabel(page);
    label->setObjectName(QLatin1String(name));
    // The label is centered in the page's plain layout and holds a placeholder text set in
    // retranslateUi.
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return label;
}

} // namespace

void Ui_MainWindow::setupUi(QMainWindow* mainWindow)
{
    // A name the caller has already set is kept.
    if (mainWindow->objectName().isEmpty())
        mainWindow->setObjectName(QStringLiteral("MainWindow"));
    // The window starts at 864 by 737 and is never narrower than 630 pixels, of which the
    // 250-pixel tree takes a fixed part.
    mainWindow->resize(864, 737);
    mainWindow->setMinimumWidth(630);

    actionNew = makeAction(mainWindow, "actionNew", ":/icons/32x32/new.png");
    actionLoad = makeAction(mainWindow, "actionLoad", ":/icons/32x32/open.png");
    actionSave = makeAction(mainWindow, "actionSave", ":/icons/32x32/save.png");
    actionSave_as = makeAction(mainWindow, "actionSave_as");
    actionStartWindow = makeAction(mainWindow, "actionStartWindow");
    actionSearch = makeAction(mainWindow, "actionSearch");
    // Disabled at creation, like the other actions given setEnabled(false) below; such actions
    // still appear in their menus, greyed out.
    actionSearch->setEnabled(false);
    actionExit = makeAction(mainWindow, "actionExit");
    actionCalculation = makeAction(mainWindow, "actionCalculation", ":/icons/32x32/calc.png");
    actionVehicle_types = makeAction(mainWindow, "actionVehicle_types");
    actionVehicle_types->setEnabled(false);
    actionVehicle_body_types = makeAction(mainWindow, "actionVehicle_body_types");
    actionVehicle_body_types->setEnabled(false);
    actionVehicle_models
        = makeAction(mainWindow, "actionVehicle_models", ":/icons/16x16/models.png");
    actionVehicle_transmission_types = makeAction(mainWindow, "actionVehicle_transmission_types");
    actionVehicle_transmission_types->setEnabled(false);
    actionPeople_document_types = makeAction(mainWindow, "actionPeople_document_types");
    actionPeople_document_types->setEnabled(false);
    actionAppraisers = makeAction(mainWindow, "actionAppraisers", ":/icons/16x16/appraiser.png");
    actionAppraisal_companies = makeAction(
        mainWindow, "actionAppraisal_companies", ":/icons/16x16/appraisal_company.png");
    actionBanks = makeAction(mainWindow, "actionBanks");
    actionVehicle_brands
        = makeAction(mainWindow, "actionVehicle_brands", ":/icons/16x16/models.png");
    actionPluggins = makeAction(mainWindow, "actionPluggins");
    actionPluggins->setEnabled(false);
    actionOptions = makeAction(mainWindow, "actionOptions", ":/icons/32x32/preferens.png");
    actionToolbar = makeAction(mainWindow, "actionToolbar");
    actionHistoryOfValues = makeAction(mainWindow, "actionHistoryOfValues");
    actionUser_guide = makeAction(mainWindow, "actionUser_guide");
    actionUser_guide->setEnabled(false);
    actionAbout = makeAction(mainWindow, "actionAbout");

    centralWidget = new QWidget(mainWindow);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    horizontalLayout = new QHBoxLayout(centralWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // Tight spacing and margins keep the tree, the separator and the page area close to the window
    // edges.
    horizontalLayout->setSpacing(2);
    horizontalLayout->setContentsMargins(1, 1, 1, 1);

    treeView = new QTreeView(centralWidget);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setMinimumWidth(250);
    treeView->setIndentation(20);
    // Every row shows one line of display text, so uniform heights let the view skip measuring
    // each row.
    treeView->setUniformRowHeights(true);
    treeView->setItemsExpandable(true);
    // There is only one column, so a header would add nothing.
    treeView->header()->setVisible(false);
    // The navigator keeps its width; the pages take what the window gains.
    treeView->setFixedWidth(treeView->minimumWidth());
    horizontalLayout->addWidget(treeView);

    line_2 = new QFrame(centralWidget);
    line_2->setObjectName(QStringLiteral("line_2"));
    line_2->setFrameShape(QFrame::VLine);
    line_2->setFrameShadow(QFrame::Sunken);
    horizontalLayout->addWidget(line_2);

    widget = new QWidget(centralWidget);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setAutoFillBackground(true);
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(11, 11, 11, 11);
    stackedWidget = new QStackedWidget(widget);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    // With no frame, the stack draws no border of its own inside the margins.
    stackedWidget->setFrameShape(QFrame::NoFrame);
    verticalLayout->addWidget(stackedWidget);
    // Stretch 1 gives all extra width to the page area, since the tree and the separator do not
    // grow.
    horizontalLayout->addWidget(widget, 1);

    // Stack order is pageAgreement 0, pageCustomer 1, pageOwner 2, pageVehicle 3, pageAppraiser 4,
    // pagePhoto 5, pageAnalysis 6, pageReportCustom 7, pageReportBatch 8, pageEquipment 9,
    // pageExpendix 10, pageAnalogix 11, pageApproachHarm 12 and pageNotImplemented 13. This order
    // does not match the page key numbers, where EQUIPMENTPAGE is 8.
    pageAgreement = makePage(stackedWidget, "pageAgreement", verticalLayoutAgreement);
    pageCustomer = makePage(stackedWidget, "pageCustomer", verticalLayoutCustomer);
    pageOwner = makePage(stackedWidget, "pageOwner", verticalLayoutOwner);
    pageVehicle = makePage(stackedWidget, "pageVehicle", verticalLayoutVehicle);
    pageAppraiser = makePage(stackedWidget, "pageAppraiser", verticalLayoutAppraiser);
    pagePhoto = makePage(stackedWidget, "pagePhoto", verticalLayoutPhoto);
    pageAnalysis = makePage(stackedWidget, "pageAnalysis", verticalLayoutAnalysis);
    pageReportCustom = makePage(stackedWidget, "pageReportCustom", verticalLayoutReportCustom);
    pageReportBatch = makePage(stackedWidget, "pageReportBatch", verticalLayoutReportBatch);
    pageEquipment = makePage(stackedWidget, "pageEquipment", verticalLayoutEquipment);
    // The two approach pages and the not-implemented page do not scroll, and here they hold only a
    // centered label.
    pageExpendix = makePage(stackedWidget, "pageExpendix", verticalLayoutExpendix, false);
    labelExpendix = makeLabel(pageExpendix, verticalLayoutExpendix, "labelExpendix");
    pageAnalogix = makePage(stackedWidget, "pageAnalogix", verticalLayoutAnalogix, false);
    labelAnalogix = makeLabel(pageAnalogix, verticalLayoutAnalogix, "labelAnalogix");
    pageApproachHarm = makePage(stackedWidget, "pageApproachHarm", verticalLayoutApproachHarm);
    pageNotImplemented
        = makePage(stackedWidget, "pageNotImplemented", verticalLayoutNotImplemented, false);
    label_NA = makeLabel(pageNotImplemented, verticalLayoutNotImplemented, "label_NA");

    // The page contents are built only after each page and its layout exist, and the order of
    // these calls does not change the stack order.
    Ui_AgreementPage::setupUi(pageAgreement);
    Ui_CustomerPage::setupUi(pageCustomer);
    Ui_OwnerPage::setupUi(pageOwner);
    Ui_AppraiserPage::setupUi(pageAppraiser);
    Ui_PhotoPage::setupUi(pagePhoto);
    Ui_AnalysisPage::setupUi(pageAnalysis);
    Ui_ReportCustomPage::setupUi(pageReportCustom);
    Ui_ReportBatchPage::setupUi(pageReportBatch);
    Ui_VehiclePage::setupUi(pageVehicle);
    Ui_EquipmentPage::setupUi(pageEquipment);
    Ui_ApproachHarmPage::setupUi(pageApproachHarm);
    // The loop runs over every page in the stack at this point, including the pages that hold only
    // a label.
    for (int i = 0; i < stackedWidget->count(); ++i)
        PageFit::fit(stackedWidget->widget(i));

    mainWindow->setCentralWidget(centralWidget);

    menuBar = new QMenuBar(mainWindow);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuFile = new QMenu(menuBar);
    menuFile->setObjectName(QStringLiteral("menuFile"));
    menuActions = new QMenu(menuBar);
    menuActions->setObjectName(QStringLiteral("menuActions"));
    // The catalogs sit in the menu named menuService and titled "Reference",
    // the options in menuReference titled "Service".
    menuService = new QMenu(menuBar);
    menuService->setObjectName(QStringLiteral("menuService"));
    menuReference = new QMenu(menuBar);
    menuReference->setObjectName(QStringLiteral("menuReference"));
    menuHelp = new QMenu(menuBar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    mainWindow->setMenuBar(menuBar);

    mainToolBar = new QToolBar(mainWindow);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setMovable(true);
    mainToolBar->setFloatable(false);
    // Text sits beside each icon, so the toolbar buttons show their action names too.
    mainToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The toolbar can be moved between toolbar areas but never becomes a floating window; no
    // actions are added to it here.
    mainWindow->addToolBar(Qt::TopToolBarArea, mainToolBar);

    statusBar = new QStatusBar(mainWindow);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    mainWindow->setStatusBar(statusBar);

    // The order of these calls sets the order of the menu bar: File, Action, Reference, Service,
    // Help by title.
    menuBar->addAction(menuFile->menuAction());
    menuBar->addAction(menuActions->menuAction());
    menuBar->addAction(menuService->menuAction());
    menuBar->addAction(menuReference->menuAction());
    menuBar->addAction(menuHelp->menuAction());
    menuFile->addAction(actionNew);
    menuFile->addAction(actionLoad);
    menuFile->addAction(actionSave);
    menuFile->addAction(actionSave_as);
    // The separators split the file commands from the window commands and from Exit.
    menuFile->addSeparator();
    menuFile->addAction(actionStartWindow);
    menuFile->addAction(actionSearch);
    menuFile->addSeparator();
    menuFile->addAction(actionExit);
    menuActions->addAction(actionCalculation);
    menuService->addAction(actionVehicle_types);
    menuService->addAction(actionVehicle_body_types);
    menuService->addAction(actionVehicle_models);
    menuService->addAction(actionVehicle_transmission_types);
    menuService->addSeparator();
    menuService->addAction(actionPeople_document_types);
    menuService->addSeparator();
    menuService->addAction(actionAppraisers);
    menuService->addAction(actionAppraisal_companies);
    menuService->addSeparator();
    menuService->addAction(actionBanks);
    menuReference->addAction(actionPluggins);
    menuReference->addAction(actionOptions);
    menuReference->addAction(actionToolbar);
    menuReference->addAction(actionHistoryOfValues);
    menuHelp->addAction(actionUser_guide);
    menuHelp->addAction(actionAbout);

    // This runs last, once every action, label and menu it sets text on exists.
    retranslateUi(mainWindow);

    // Shows the agreement page, the first page added.
    stackedWidget->setCurrentIndex(0);
}

void Ui_MainWindow::retranslateUi(QMainWindow* mainWindow)
{
    // Each source text, with its spelling and case, is the lookup key in the MainWindow context of
    // the installed translators. So the three not-implemented labels are three separate entries,
    // and a changed text needs its translations changed as well.
    mainWindow->setWindowTitle(QCoreApplication::translate("MainWindow", "Kelmora"));
    actionNew->setText(QCoreApplication::translate("MainWindow", "New"));
    actionLoad->setText(QCoreApplication::translate("MainWindow", "Load"));
    actionSave->setText(QCoreApplication::translate("MainWindow", "Save"));
    actionSave_as->setText(QCoreApplication::translate("MainWindow", "Save as ..."));
    actionStartWindow->setText(QCoreApplication::translate("MainWindow", "Start window"));
    actionSearch->setText(QCoreApplication::translate("MainWindow", "Search"));
    actionExit->setText(QCoreApplication::translate("MainWindow", "Exit"));
    actionCalculation->setText(QCoreApplication::translate("MainWindow", "Calculation"));
    actionVehicle_types->setText(QCoreApplication::translate("MainWindow", "Vehicle types"));
    actionVehicle_body_types->setText(
        QCoreApplication::translate("MainWindow", "Vehicle body types"));
    actionVehicle_models->setText(QCoreApplication::translate("MainWindow", "Vehicle models"));
    actionVehicle_transmission_types->setText(
        QCoreApplication::translate("MainWindow", "Vehicle transmission types"));
    actionPeople_document_types->setText(
        QCoreApplication::translate("MainWindow", "People document types"));
    actionAppraisers->setText(QCoreApplication::translate("MainWindow", "Appraisers"));
    actionAppraisal_companies->setText(
        QCoreApplication::translate("MainWindow", "Appraisal companies"));
    actionBanks->setText(QCoreApplication::translate("MainWindow", "Banks"));
    actionVehicle_brands->setText(QCoreApplication::translate("MainWindow", "Vehicle brends"));
    actionPluggins->setText(QCoreApplication::translate("MainWindow", "Pluggins"));
    actionOptions->setText(QCoreApplication::translate("MainWindow", "Options"));
    actionToolbar->setText(QCoreApplication::translate("MainWindow", "Toolbar"));
    actionHistoryOfValues->setText(QCoreApplication::translate("MainWindow", "History of values"));
    actionUser_guide->setText(QCoreApplication::translate("MainWindow", "User guide"));
    actionAbout->setText(QCoreApplication::translate("MainWindow", "About"));
    labelExpendix->setText(QCoreApplication::translate("MainWindow", "Not implemented"));
    labelAnalogix->setText(QCoreApplication::translate("MainWindow", "Not Implemented"));
    label_NA->setText(QCoreApplication::translate("MainWindow", "NOT IMPLEMENTED"));
    menuFile->setTitle(QCoreApplication::translate("MainWindow", "File"));
    menuActions->setTitle(QCoreApplication::translate("MainWindow", "Action"));
    menuService->setTitle(QCoreApplication::translate("MainWindow", "Reference"));
    menuReference->setTitle(QCoreApplication::translate("MainWindow", "Service"));
    menuHelp->setTitle(QCoreApplication::translate("MainWindow", "Help"));
    // The toolbar's window title is the name the main window lists for it in its toolbar context
    // menu.
    mainToolBar->setWindowTitle(QCoreApplication::translate("MainWindow", "mainToolbar"));
}
