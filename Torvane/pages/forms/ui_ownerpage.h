#pragma once

class DateEditWidget;
class PageOrgWidget;
class PagePeopleWidget;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTabWidget;
class QWidget;
class RadioButtonWidget;

// The owner page: whether the owner is the customer, the ground of the
// valuation, and one tab per kind of owner.
class Ui_OwnerPage {
public:
    QLabel* label_12;
    QFrame* lineOwner;
    QGroupBox* groupBox_3;
    RadioButtonWidget* ownerIsCustomer;
    RadioButtonWidget* ownerIsOther;
    QGroupBox* groupBox_4;
    RadioButtonWidget* evalReasonIsAgree;
    RadioButtonWidget* evalReasonIsOther;
    QLabel* evalReasonDocLabel;
    QLineEdit* evalReasonDoc;
    QLabel* evalReasonDateLabel;
    DateEditWidget* evalReasonDocDate;
    QTabWidget* ownerTab;
    QWidget* tabOwnerOrg;
    QScrollArea* ownerOrgScrollArea;
    PageOrgWidget* ownerOrg;
    QWidget* tabOwnerPeople;
    QScrollArea* ownerPeopleScrollArea;
    PagePeopleWidget* ownerPeople;
    QWidget* tabOwnerBusinessman;
    PagePeopleWidget* ownerBusinessman;

    void setupUi(QWidget* page);
};
