/*
 * Holds the widgets of the cost-approach form as raw pointers, one group per tool box page, and
 * declares setupUi and retranslateUi, which both take the host widget. Building is split into
 * private steps, one per page plus one for the tab order. The class has no constructor and its
 * pointers have no initializers, so none of them holds a value until it is assigned. Only forward
 * declarations appear here, so code that touches a field must include that widget's own header.
 */
#pragma once

class CheckBoxWidget;
class DateEditWidget;
class QComboBoxNoWheel;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolBox;
class QWidget;
class RadioButtonWidget;

// The form of the cost-approach widget, built in code: a title over a tool
// box of five input pages and the result page.
class Ui_ExpendixWidget {
public:
    QLabel* label;
    QFrame* line;
    QToolBox* toolBox;

    // Full cost
    QWidget* pageFullCost;
    QScrollArea* scrollFullCost;
    // The four radio buttons pick an approach, and each of the four group boxes after them holds
    // the inputs of one approach.
    QGroupBox* groupMethod;
    RadioButtonWidget* approachByPrice;
    RadioButtonWidget* approachByIndex;
    RadioButtonWidget* approachBySale;
    RadioButtonWidget* approachByChilton;
    QGroupBox* methodPrice;
    QLineEdit* priceName;
    QLineEdit* priceCost;
    QLineEdit* priceSource;
    QGroupBox* methodIndex;
    QLineEdit* indexHistoryCost;
    DateEditWidget* indexHistoryDate;
    QLineEdit* indexValue;
    QLineEdit* indexSource;
    QGroupBox* methodSale;
    QLineEdit* saleAnalog;
    QLineEdit* saleAnalogCost;
    QLineEdit* saleAnalogCurrentCost;
    QLineEdit* saleCost;
    DateEditWidget* saleDate;
    QLineEdit* saleSource;
    QLineEdit* saleAnalogSource;
    QGroupBox* methodChilton;
    QComboBoxNoWheel* chiltonVehicleType;
    // The Chilton results are shown in QLabel fields, while its name, cost and values are typed
    // into QLineEdit fields.
    QLabel* chiltonFunction;
    QLabel* chiltonMin;
    QLabel* chiltonMax;
    QLabel* chiltonExp;
    QLineEdit* chiltonName;
    QLineEdit* chiltonCost;
    QLineEdit* chiltonAnalogValue;
    QLineEdit* chiltonValue;
    QLabel* fullCost;

    // Market cost
    QWidget* pageMarketCost;
    QScrollArea* scrollMarketCost;
    // Each coefficient pairs a caption label with a combo box of choices.
    QGroupBox* groupCoefficients;
    QLabel* vehicleModelLabel;
    QComboBoxNoWheel* vehicleModel;
    QLabel* marketCostSource;
    QLabel* marketCost_Kt;
    QLabel* marketCost_Lt;
    QLabel* label_K_dor;
    QComboBoxNoWheel* marketCost_K_dor;
    QLabel* label_K_kl;
    QComboBoxNoWheel* marketCost_K_kl;
    QLabel* label_K_per;
    QComboBoxNoWheel* marketCost_K_per;
    QLabel* label_K_oui;
    QComboBoxNoWheel* marketCost_K_oui;
    QGroupBox* groupMilage;
    // The two mileage buttons choose between the odometer and a custom value typed into milage.
    RadioButtonWidget* mileageIsOdometer;
    RadioButtonWidget* milageIsCustom;
    QLineEdit* milage;
    QLabel* marketCostAge;
    QLabel* marketCostOmega;
    QLabel* marketCost_Ksum;
    QLabel* marketCostExp;
    QLabel* marketCostDet;
    QLabel* marketCost;

    // Tires
    QWidget* pageTire;
    QScrollArea* scrollTire;
    QLineEdit* tireModel;
    QLineEdit* tireWidth;
    QLineEdit* tireHeight;
    QLineEdit* tireSize;
    QLineEdit* tireTreadMin;
    QGroupBox* groupTireAge;
    // tireReplaceDate belongs to the replaced case, and the same first or replaced pattern repeats
    // for the battery below.
    RadioButtonWidget* tireIsFirst;
    RadioButtonWidget* tireIsReplaced;
    DateEditWidget* tireReplaceDate;
    QLineEdit* tireTreadActual;
    QLineEdit* tireTreadInitial;
    QLineEdit* tireCount;
    QLineEdit* tireAnalog;
    QLineEdit* tireAnalogCost;
    QLineEdit* tireAnalogSource;
    QLabel* tireDeprecationMax;
    QLabel* tireDeprecation;
    QLabel* tireCost;

    // Battery
    QWidget* pageBattery;
    QScrollArea* scrollBattery;
    QLineEdit* batteryModel;
    QGroupBox* groupBatteryAge;
    RadioButtonWidget* batteryIsFirst;
    RadioButtonWidget* batteryIsReplaced;
    DateEditWidget* batteryReplaceDate;
    QLineEdit* batteryName;
    QLineEdit* batteryAnalogCost;
    QLineEdit* batterySource;
    QLabel* batteryAge;
    QLabel* batteryDeprecation;
    QLabel* batteryCost;

    // Obsolescence
    QWidget* pageObsolescence;
    QGroupBox* groupProduction;
    RadioButtonWidget* vehicleIsProduced;
    RadioButtonWidget* vehicleIsDeprecated;
    QLineEdit* vehicleDeprecateAge;
    CheckBoxWidget* obsSpares;
    CheckBoxWidget* obsAccident;
    QLineEdit* obsOwnerCount;
    QLabel* obs_K1;
    QLabel* obs_K2;
    QLabel* obs_K3;
    QLabel* obs_K4;
    QLabel* obs_K;

    // Result
    QWidget* pageResult;
    // The result page repeats values from the other pages in the _dup labels, each after a
    // numbered caption label, and sets the grand total apart with line_2.
    QLabel* label_64;
    QLabel* fullCost_dup;
    QLabel* label_68;
    QLabel* tireCost_dup;
    QLabel* label_70;
    QLabel* batteryCost_dup;
    QLabel* label_63;
    QLabel* totalDelEquipment;
    QLabel* label_62;
    QLabel* totalMovEquipment;
    QLabel* label_72;
    QLabel* obs_K_dup;
    QLabel* label_60;
    QLabel* totalAddEquipment;
    QLabel* label_65;
    QLabel* totalRepare;
    QFrame* line_2;
    QLabel* label_67;
    QLabel* totalCost;

    // Builds the form on the given host widget, while retranslateUi is for the user-visible texts.
    void setupUi(QWidget* widget);
    void retranslateUi(QWidget* widget);

private:
    void setupFullCost();
    void setupMarketCost();
    void setupTire();
    void setupBattery();
    void setupObsolescence();
    void setupResult();
    void setupTabOrder();
};
