/*
 * Declares the pointers that Ui_CustomerPage::setupUi fills. They are unset before setupUi runs,
 * and the page owns the widgets through Qt parenting.
 */
#pragma once

class PageOrgWidget;
class PagePeopleWidget;
class QFrame;
class QLabel;
class QScrollArea;
class QTabWidget;
class QWidget;

// The customer page: one tab per kind of party.
class Ui_CustomerPage {
public:
    QLabel* label_15;
    QFrame* lineCustomer;
    QScrollArea* customerScrollArea;
    QWidget* customerScrollContents;
    QTabWidget* customerTab;
    QWidget* tabOrg;
    PageOrgWidget* customerOrg;
    QWidget* tabBusinessman;
    PagePeopleWidget* customerBusinessman;
    QWidget* tabPeople;
    PagePeopleWidget* customerPeople;

    void setupUi(QWidget* page);
};
