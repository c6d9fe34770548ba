/*
 * Builds the customer page: a title and a rule over a frameless scroll area that holds a tab
 * widget with one tab per kind of customer (organization, individual entrepreneur and private
 * person). Tab pages start without a parent, and addTab takes them into the tab widget. The
 * entrepreneur and private-person tabs both use PagePeopleWidget, with business fields turned on
 * only for the entrepreneur.
 */
#include "pages/forms/ui_customerpage.h"

#include "pages/formfields.h"
#include "pages/pageform.h"

#include "pages/pageorgwidget.h"
#include "pages/pagepeoplewidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

void Ui_CustomerPage::setupUi(QWidget* page)
{
    QVBoxLayout* layout = PageForm::layout(page);
    label_15 = PageForm::title(
        page, layout, "label_15", QCoreApplication::translate("MainWindow", "Заказчик"));
    lineCustomer = PageForm::line(page, layout, "lineCustomer");

    customerScrollArea = FormFields::make<QScrollArea>(page, QStringLiteral("customerScrollArea"));
    customerScrollArea->setFrameShape(QFrame::NoFrame);
    customerScrollArea->setWidgetResizable(true);
    // The contents widget has no parent until setWidget hands it to the scroll area at the end.
    customerScrollContents
        = FormFields::make<QWidget>(nullptr, QStringLiteral("customerScrollContents"));
    QVBoxLayout* contents = new QVBoxLayout(customerScrollContents);
    contents->setContentsMargins(0, 0, 0, 0);
    customerTab
        = FormFields::make<QTabWidget>(customerScrollContents, QStringLiteral("customerTab"));

    tabOrg = FormFields::make<QWidget>(nullptr, QStringLiteral("tabOrg"));
    customerOrg = FormFields::make<PageOrgWidget>(tabOrg, QStringLiteral("customerOrg"));
    // Extended fields are switched on only for the customer's organization editor.
    customerOrg->showExtendedFields(true);
    (new QVBoxLayout(tabOrg))->addWidget(customerOrg);
    customerTab->addTab(tabOrg, QCoreApplication::translate("MainWindow", "Юридическое лицо"));

    tabBusinessman = FormFields::make<QWidget>(nullptr, QStringLiteral("tabBusinessman"));
    customerBusinessman
        = FormFields::make<PagePeopleWidget>(tabBusinessman, QStringLiteral("customerBusinessman"));
    customerBusinessman->setBusinessVisible(true);
    (new QVBoxLayout(tabBusinessman))->addWidget(customerBusinessman);
    customerTab->addTab(tabBusinessman,
        QCoreApplication::translate("MainWindow", "Индивидуальный предприниматель"));

    tabPeople = FormFields::make<QWidget>(nullptr, QStringLiteral("tabPeople"));
    customerPeople
        = FormFields::make<PagePeopleWidget>(tabPeople, QStringLiteral("customerPeople"));
    (new QVBoxLayout(tabPeople))->addWidget(customerPeople);
    customerTab->addTab(tabPeople, QCoreApplication::translate("MainWindow", "Физическое лицо"));

    contents->addWidget(customerTab);
    // setWidget is called after the tabs are filled. Because the area is widget-resizable, the
    // contents follow the area's size.
    customerScrollArea->setWidget(customerScrollContents);
    layout->addWidget(customerScrollArea);
}
