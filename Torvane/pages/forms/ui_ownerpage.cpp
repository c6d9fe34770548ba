/*
 * Builds the owner page: a title and a rule over a grid. The grid's top row holds two groups: who
 * the owner is, and the ground for the valuation with its document and date. Its second row holds
 * a tab widget for an owner organization, a private person and an entrepreneur. The organization
 * and person editors are wrapped in scroll areas by scrolled, while the entrepreneur editor is
 * added directly and its tab is disabled. The grid takes the page's spare height and passes it to
 * the tab row.
 */
#include "pages/forms/ui_ownerpage.h"

#include "pages/formfields.h"
#include "pages/pageform.h"

#include "fields/dateeditwidget.h"
#include "pages/pageorgwidget.h"
#include "pages/pagepeoplewidget.h"
#include "fields/radiobuttonwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A tab whose editor scrolls.
QScrollArea* scrolled(QWidget* tab, const QString& objectName, QWidget* editor)
{
    // The area is a child of the tab. The editor comes without a parent and is taken over by
    // setWidget.
    QScrollArea* area = FormFields::make<QScrollArea>(tab, objectName);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(editor);
    // The layout is installed on the tab with zero margins, so the scroll area fills the whole
    // tab.
    QVBoxLayout* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return area;
}

} // namespace

void Ui_OwnerPage::setupUi(QWidget* page)
{
    QVBoxLayout* layout = PageForm::layout(page);
    label_12 = PageForm::title(
        page, layout, "label_12", QCoreApplication::translate("MainWindow", "Собственник"));
    lineOwner = PageForm::line(page, layout, "lineOwner");
    QGridLayout* grid = new QGridLayout();
    // Stretch 1 gives the grid all of the page's spare height.
    layout->addLayout(grid, 1);

    groupBox_3
        = new QGroupBox(QCoreApplication::translate("MainWindow", "Собственником является:"), page);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    QVBoxLayout* owner = new QVBoxLayout(groupBox_3);
    ownerIsCustomer
        = FormFields::make<RadioButtonWidget>(groupBox_3, QStringLiteral("ownerIsCustomer"));
    ownerIsCustomer->setText(QCoreApplication::translate("MainWindow", "Заказчик"));
    ownerIsOther = FormFields::make<RadioButtonWidget>(groupBox_3, QStringLiteral("ownerIsOther"));
    ownerIsOther->setText(QCoreApplication::translate("MainWindow", "Иное лицо"));
    owner->addWidget(ownerIsCustomer);
    owner->addWidget(ownerIsOther);
    grid->addWidget(groupBox_3, 0, 0);

    groupBox_4 = new QGroupBox(
        QCoreApplication::translate("MainWindow", "Основание для проведения оценки:"), page);
    groupBox_4->setObjectName(QStringLiteral("groupBox_4"));
    QGridLayout* reason = new QGridLayout(groupBox_4);
    evalReasonIsAgree
        = FormFields::make<RadioButtonWidget>(groupBox_4, QStringLiteral("evalReasonIsAgree"));
    evalReasonIsAgree->setText(QCoreApplication::translate("MainWindow", "Договор на оценку"));
    evalReasonIsOther
        = FormFields::make<RadioButtonWidget>(groupBox_4, QStringLiteral("evalReasonIsOther"));
    evalReasonIsOther->setText(
        QCoreApplication::translate("MainWindow", "По определению уполномоченного органа:"));
    // Each radio button spans two of the four columns, so they line up over the document pair and
    // the date pair in the row below.
    reason->addWidget(evalReasonIsAgree, 0, 0, 1, 2);
    reason->addWidget(evalReasonIsOther, 0, 2, 1, 2);
    evalReasonDoc = FormFields::make<QLineEdit>(groupBox_4, QStringLiteral("evalReasonDoc"));
    evalReasonDocLabel = FormFields::label(groupBox_4, QStringLiteral("evalReasonDocLabel"),
        QCoreApplication::translate("MainWindow", "Документ"), evalReasonDoc);
    evalReasonDocDate
        = FormFields::make<DateEditWidget>(groupBox_4, QStringLiteral("evalReasonDocDate"));
    evalReasonDateLabel = FormFields::label(groupBox_4, QStringLiteral("evalReasonDateLabel"),
        QCoreApplication::translate("MainWindow", "Дата выдачи"), evalReasonDocDate);
    reason->addWidget(evalReasonDocLabel, 1, 0);
    reason->addWidget(evalReasonDoc, 1, 1);
    reason->addWidget(evalReasonDateLabel, 1, 2);
    reason->addWidget(evalReasonDocDate, 1, 3);
    grid->addWidget(groupBox_4, 0, 1);

    ownerTab = FormFields::make<QTabWidget>(page, QStringLiteral("ownerTab"));
    tabOwnerOrg = FormFields::make<QWidget>(nullptr, QStringLiteral("tabOwnerOrg"));
    // The editor is made without a parent, and scrolled reparents it through setWidget.
    ownerOrg = FormFields::make<PageOrgWidget>(nullptr, QStringLiteral("ownerOrg"));
    ownerOrgScrollArea = scrolled(tabOwnerOrg, QStringLiteral("ownerOrgScrollArea"), ownerOrg);
    ownerTab->addTab(tabOwnerOrg, QCoreApplication::translate("MainWindow", "Юридическое лицо"));
    tabOwnerPeople = FormFields::make<QWidget>(nullptr, QStringLiteral("tabOwnerPeople"));
    ownerPeople = FormFields::make<PagePeopleWidget>(nullptr, QStringLiteral("ownerPeople"));
    ownerPeopleScrollArea
        = scrolled(tabOwnerPeople, QStringLiteral("ownerPeopleScrollArea"), ownerPeople);
    ownerTab->addTab(tabOwnerPeople, QCoreApplication::translate("MainWindow", "Физическое лицо"));
    tabOwnerBusinessman = FormFields::make<QWidget>(nullptr, QStringLiteral("tabOwnerBusinessman"));
    ownerBusinessman = FormFields::make<PagePeopleWidget>(
        tabOwnerBusinessman, QStringLiteral("ownerBusinessman"));
    ownerBusinessman->setBusinessVisible(true);
    (new QVBoxLayout(tabOwnerBusinessman))->addWidget(ownerBusinessman);
    ownerTab->addTab(tabOwnerBusinessman,
        QCoreApplication::translate("MainWindow", "Индивидуальный предприниматель"));
    // Index 2 is the entrepreneur tab, the third one added, so it cannot be selected. If the tabs
    // are added in another order, this index must change with them.
    ownerTab->setTabEnabled(2, false);
    // The tab widget spans both grid columns under the two groups.
    grid->addWidget(ownerTab, 1, 0, 1, 2);
    // Only row 1 stretches, so the two groups keep their natural height and the tabs get the rest.
    grid->setRowStretch(1, 1);
}
