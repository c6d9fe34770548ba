/*
 * Builds the customer page: a title and line, then a scroll area whose contents hold a tab widget
 * with three tabs for an organisation, an individual entrepreneur and a private person. The
 * organisation editor shows its extended fields. The entrepreneur and private-person tabs both use
 * PagePeopleWidget, but only the entrepreneur one has its business part switched on. Everything
 * below the separator scrolls as one unit.
 */
#include "ui_customerpage.h"

#include "pageform.h"

#include "pageorgwidget.h"
#include "pagepeoplewidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

void Ui_CustomerPage::setupUi(QWidget* page)
{
    QVBoxLayout* layout = PageForm::pageLayout(page);
    label_15 = PageForm::title(
        page, QStringLiteral("label_15"), QCoreApplication::translate("MainWindow", "Заказчик"));
    lineCustomer = PageForm::line(page, QStringLiteral("lineCustomer"));
    layout->addWidget(label_15);
    layout->addWidget(lineCustomer);

    customerScrollArea = PageForm::make<QScrollArea>(page, QStringLiteral("customerScrollArea"));
    customerScrollArea->setFrameShape(QFrame::NoFrame);
    // Resizable contents stretch to the viewport's width instead of staying at the tab widget's
    // size hint.
    customerScrollArea->setWidgetResizable(true);
    // Created without a parent. setWidget at the end places it in the scroll area, so it must come
    // last, after the contents have their layout and tab widget.
    customerScrollContents = PageForm::make<QWidget>(nullptr, QStringLiteral("customerScrollContents"));
    QVBoxLayout* contents = new QVBoxLayout(customerScrollContents);
    contents->setContentsMargins(0, 0, 0, 0);
    customerTab = PageForm::make<QTabWidget>(customerScrollContents, QStringLiteral("customerTab"));

    // Each tab page starts parentless and gets its parent when addTab inserts it.
    tabOrg = PageForm::make<QWidget>(nullptr, QStringLiteral("tabOrg"));
    customerOrg = PageForm::make<PageOrgWidget>(tabOrg, QStringLiteral("customerOrg"));
    customerOrg->showExtendedFields(true);
    (new QVBoxLayout(tabOrg))->addWidget(customerOrg);
    customerTab->addTab(tabOrg, QCoreApplication::translate("MainWindow", "Юридическое лицо"));

    tabBusinessman = PageForm::make<QWidget>(nullptr, QStringLiteral("tabBusinessman"));
    customerBusinessman
        = PageForm::make<PagePeopleWidget>(tabBusinessman, QStringLiteral("customerBusinessman"));
    customerBusinessman->setBusinessVisible(true);
    (new QVBoxLayout(tabBusinessman))->addWidget(customerBusinessman);
    customerTab->addTab(
        tabBusinessman, QCoreApplication::translate("MainWindow", "Индивидуальный предприниматель"));

    // Same editor type as the entrepreneur tab, but setBusinessVisible is not called here, so it
    // keeps the widget's default fields.
    tabPeople = PageForm::make<QWidget>(nullptr, QStringLiteral("tabPeople"));
    customerPeople = PageForm::make<PagePeopleWidget>(tabPeople, QStringLiteral("customerPeople"));
    (new QVBoxLayout(tabPeople))->addWidget(customerPeople);
    customerTab->addTab(tabPeople, QCoreApplication::translate("MainWindow", "Физическое лицо"));

    contents->addWidget(customerTab);
    customerScrollArea->setWidget(customerScrollContents);
    layout->addWidget(customerScrollArea);
}
