/*
 * Declares the widget pointers of the comparative approach's input page, plus setupUi and
 * retranslateUi, which take the page's root widget. The fields fall under four section comments,
 * and each section lists a container before its layout and children. The class has no constructor,
 * so every pointer is indeterminate until something assigns it. The four private setup methods,
 * one per section, take the same root widget as setupUi. Ui::AnalogixWidget adds no members and
 * only gives the form a name inside the Ui namespace.
 */
#pragma once

#include <QtWidgets>

// Only pointers to these two types are held, so a forward declaration is enough here. The file
// that builds the widgets needs their full definitions.
class ApproxGraphView;
class CheckBoxWidget;

// The form of the comparative approach's input page: the analogs, the
// corrections, the calculation and the graphs. Builds and names the widget
// tree; the widget attaches models, scenes and connections by these names.
class Ui_AnalogixWidget
{
public:
    // Frame
    QVBoxLayout* verticalLayout;
    QLabel* label;
    QFrame* line;
    QTabWidget* mainTab;

    // Analogs
    QWidget* tabAnalog;
    QVBoxLayout* verticalLayout_3;
    // Two tabs are declared for searchTab. tabManual holds knownSiteList with its open and refresh
    // buttons, and tabAutomate holds the brand, model and region edits and the year choice.
    QTabWidget* searchTab;
    QWidget* tabManual;
    QFormLayout* formLayout_3;
    QLabel* label_9;
    QComboBox* knownSiteList;
    QHBoxLayout* horizontalLayout_10;
    QPushButton* buttonOpenSite;
    QPushButton* buttonRefreshSitesList;
    QSpacerItem* horizontalSpacer_3;
    QWidget* tabAutomate;
    QGridLayout* gridLayout_2;
    QLabel* label_2;
    QLineEdit* searchBrand;
    QLabel* label_3;
    QLineEdit* searchModel;
    QLabel* label_4;
    QLineEdit* searchRegion;
    QCheckBox* searchIsForceLoad;
    // groupBox_2 holds three radio buttons: searchAnyYear on its own, searchOneYear paired with
    // the searchYear edit, and searchPeriod paired with the searchFrom and searchTo edits, with
    // label_5 between those two.
    QGroupBox* groupBox_2;
    QVBoxLayout* verticalLayout_2;
    QRadioButton* searchAnyYear;
    QHBoxLayout* horizontalLayout_3;
    QRadioButton* searchOneYear;
    QLineEdit* searchYear;
    QSpacerItem* horizontalSpacer_2;
    QHBoxLayout* horizontalLayout_2;
    QRadioButton* searchPeriod;
    QLineEdit* searchFrom;
    QLabel* label_5;
    QLineEdit* searchTo;
    QVBoxLayout* verticalLayout_16;
    QPushButton* buttonSearch;
    QSpacerItem* verticalSpacer;
    QPushButton* buttonCancel;
    QProgressBar* searchProgressBar;
    QTableView* tableAnalog;
    QHBoxLayout* horizontalLayout;
    QPushButton* buttonAddVehicle;
    QPushButton* buttonDelVehicle;
    QPushButton* buttonOpenVehicle;
    QPushButton* buttonExportVehicle;
    QSpacerItem* horizontalSpacer;
    QPushButton* buttonNormalExtended;

    // Corrections
    QWidget* tabCorrection;
    QVBoxLayout* verticalLayout_4;
    QHBoxLayout* horizontalLayout_11;
    QLabel* label_12;
    QLineEdit* analogFullCost;
    QSpacerItem* horizontalSpacer_4;
    QTabWidget* correctionTab;
    QWidget* tabBrand;
    QVBoxLayout* verticalLayout_5;
    QTableView* tableBrand;
    QWidget* tabModel;
    QVBoxLayout* verticalLayout_6;
    QTableView* tableModel;
    QWidget* tabEquipment;
    QVBoxLayout* verticalLayout_7;
    QTableView* tableEquipment;
    QWidget* tabBody;
    QVBoxLayout* verticalLayout_8;
    QTableView* tableBody;
    QWidget* tabPower;
    QVBoxLayout* verticalLayout_9;
    QTableView* tablePower;
    QWidget* tabTransmission;
    QVBoxLayout* verticalLayout_10;
    QTableView* tableTransmission;
    QWidget* tabCondition;
    QVBoxLayout* verticalLayout_11;
    // Two pages are declared for conditionStack. pageConditionTable holds tableCondition.
    // pageConditionUniform holds groupBox, where a radio button for an amount and one for a
    // percentage are each paired with their own edit.
    QStackedWidget* conditionStack;
    QWidget* pageConditionTable;
    QHBoxLayout* horizontalLayout_4;
    QTableView* tableCondition;
    QWidget* pageConditionUniform;
    QHBoxLayout* horizontalLayout_13;
    QGroupBox* groupBox;
    QGridLayout* gridLayout_4;
    QRadioButton* marketCorrectionIsAmount;
    QLineEdit* marketCorrectionAmount;
    QRadioButton* marketCorrectionIsPersent;
    QLineEdit* marketCorrectionPersent;
    QSpacerItem* horizontalSpacer_6;
    QSpacerItem* verticalSpacer_4;
    // This is the only CheckBoxWidget field, which is why that type is forward-declared above.
    CheckBoxWidget* isUniformCondition;
    QWidget* tabState;
    QVBoxLayout* verticalLayout_12;
    QTableView* tableState;
    QWidget* tabLocation;
    QVBoxLayout* verticalLayout_15;
    QTableView* tableLocation;
    QWidget* tabActuality;
    QVBoxLayout* verticalLayout_13;
    QTableView* tableActuality;

    // Calculation
    QWidget* tabCalc;
    QVBoxLayout* verticalLayout_14;
    QTabWidget* calcTab;
    QWidget* tabInputData;
    QVBoxLayout* verticalLayout_18;
    QTableView* tableAnalogInCalc;
    QPushButton* buttonDelUnused;
    QWidget* tabRegression;
    QHBoxLayout* horizontalLayout_5;
    QGroupBox* groupBox_3;
    QGridLayout* gridLayout_3;
    QLabel* label_6;
    QLabel* fullCost;
    QLabel* label_8;
    QLabel* repareCost;
    QFrame* line_2;
    QLabel* label_10;
    QLabel* totalCost;
    QSpacerItem* verticalSpacer_3;
    QGroupBox* groupBox_4;
    QFormLayout* formLayout_2;
    // Four approximation rows follow: line, log, exp and pow. Each has a name label and a layout
    // holding a caption label, an R2 label and a third label named after the approximation.
    QLabel* approxLineName;
    QHBoxLayout* horizontalLayout_6;
    QLabel* label_7;
    QLabel* approxLineR2;
    QLabel* approxLine;
    QLabel* approxLogName;
    QHBoxLayout* horizontalLayout_7;
    QLabel* label_11;
    QLabel* approxLogR2;
    QLabel* approxLog;
    QLabel* approxExpName;
    QHBoxLayout* horizontalLayout_8;
    QLabel* label_13;
    QLabel* approxExpR2;
    QLabel* approxExp;
    QLabel* approxPowName;
    QHBoxLayout* horizontalLayout_9;
    QLabel* label_15;
    QLabel* approxPowR2;
    QLabel* approxPow;
    QWidget* tabAverage;
    // Despite its name, this field is declared as a QVBoxLayout.
    QVBoxLayout* horizontalLayout_12;
    QGroupBox* groupBox_5;
    QGridLayout* gridLayout;
    QLabel* label_18;
    // The _am labels repeat fullCost, repareCost and totalCost from the regression tab for the
    // average tab, and add marketCorrection_am.
    QLabel* marketCorrection_am;
    QLabel* label_14;
    QLabel* fullCost_am;
    QSpacerItem* horizontalSpacer_5;
    QLabel* label_16;
    QLabel* repareCost_am;
    QFrame* line_3;
    QLabel* label_17;
    QLabel* totalCost_am;
    QSpacerItem* verticalSpacer_2;
    // No child widgets or layout are declared for tabMod.
    QWidget* tabMod;

    // Graphs
    QWidget* tabGraph;
    QGridLayout* gridGraphTab;
    // Two pages are declared. pageGraphRegression holds four ApproxGraphView fields, one for each
    // approximation row above, and pageGraphAverage holds the single graphicsAverage.
    QStackedWidget* stackedGraph;
    QWidget* pageGraphRegression;
    QGridLayout* gridGraph;
    ApproxGraphView* graphicsLinear;
    ApproxGraphView* graphicsLog;
    ApproxGraphView* graphicsExp;
    ApproxGraphView* graphicsPow;
    QWidget* pageGraphAverage;
    QVBoxLayout* verticalLayout_17;
    ApproxGraphView* graphicsAverage;

    // No constructor or other member gives the fields a value, so setupUi must run on the root
    // widget before any field is read.
    void setupUi(QWidget* AnalogixWidget);
    void retranslateUi(QWidget* AnalogixWidget);

private:
    void setupAnalogs(QWidget* root);
    void setupCorrections(QWidget* root);
    void setupCalculation(QWidget* root);
    void setupGraphs(QWidget* root);
};

namespace Ui {
class AnalogixWidget : public Ui_AnalogixWidget
{
};
} // namespace Ui
