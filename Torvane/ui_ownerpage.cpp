/*
 * Builds the owner page on a grid nested in the PageForm page layout. The title and line span both
 * columns. Below them, two group boxes sit side by side: one says who the owner is, the other
 * gives the basis for the evaluation with a document and issue date. Under them, a tab widget
 * holds the owner's details as an organisation, a private person or an entrepreneur. The
 * organisation and person editors are wrapped in scroll areas by scrolled(), while the
 * entrepreneur editor sits directly in its tab, which starts disabled.
 */
#include "ui_ownerpage.h"

#include "pageform.h"

#include "dateeditwidget.h"
#include "pageorgwidget.h"
#include "pagepeoplewidget.h"
#include "radiobuttonwidget.h"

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
    // The area is a child of the tab and fills it with zero margins. The parentless editor is
    // placed into the area through setWidget. The tab must not have a layout yet, because a new
    // QVBoxLayout is installed on it here.
    QScrollArea* area = PageForm::make<QScrollArea>(tab, objectName);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(editor);
    QVBoxLayout* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return area;
}

} // namespace

void Ui_OwnerPage::setupUi(QWidget* page)
{
    // Built parentless; addLayout hands it to the page layout, which then owns it.
    QGridLayout* grid = new QGridLayout();
    PageForm::pageLayout(page)->addLayout(grid);
    label_12 = PageForm::title(
        page, QStringLiteral("label_12"), QCoreApplication::translate("MainWindow", "Собственник"));
    lineOwner = PageForm::line(page, QStringLiteral("lineOwner"));
    // Rows 0 and 1 span both columns, so the title and separator cover the two group boxes placed
    // side by side in row 2.
    grid->addWidget(label_12, 0, 0, 1, 2);
    grid->addWidget(lineOwner, 1, 0, 1, 2);

    groupBox_3 = new QGroupBox(
        QCoreApplication::translate("MainWindow", "Собственником является:"), page);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    QVBoxLayout* owner = new QVBoxLayout(groupBox_3);
    ownerIsCustomer = PageForm::make<RadioButtonWidget>(groupBox_3, QStringLiteral("ownerIsCustomer"));
    ownerIsCustomer->setText(QCoreApplication::translate("MainWindow", "Заказчик"));
    ownerIsOther = PageForm::make<RadioButtonWidget>(groupBox_3, QStringLiteral("ownerIsOther"));
    ownerIsOther->setText(QCoreApplication::translate("MainWindow", "Иное лицо"));
    owner->addWidget(ownerIsCustomer);
    owner->addWidget(ownerIsOther);
    grid->addWidget(groupBox_3, 2, 0);

    groupBox_4 = new QGroupBox(
        QCoreApplication::translate("MainWindow", "Основание для проведения оценки:"), page);
    groupBox_4->setObjectName(QStringLiteral("groupBox_4"));
    QGridLayout* reason = new QGridLayout(groupBox_4);
    evalReasonIsAgree
        = PageForm::make<RadioButtonWidget>(groupBox_4, QStringLiteral("evalReasonIsAgree"));
    evalReasonIsAgree->setText(QCoreApplication::translate("MainWindow", "Договор на оценку"));
    evalReasonIsOther
        = PageForm::make<RadioButtonWidget>(groupBox_4, QStringLiteral("evalReasonIsOther"));
    evalReasonIsOther->setText(
        QCoreApplication::translate("MainWindow", "По определению уполномоченного органа:"));
    // Each radio button spans two of the four columns. This lines them up over row 1, where the
    // document label and edit fill columns 0 and 1, and the date label and date editor fill
    // columns 2 and 3.
    reason->addWidget(evalReasonIsAgree, 0, 0, 1, 2);
    reason->addWidget(evalReasonIsOther, 0, 2, 1, 2);
    evalReasonDoc = PageForm::make<QLineEdit>(groupBox_4, QStringLiteral("evalReasonDoc"));
    evalReasonDocLabel = PageForm::label(groupBox_4, QStringLiteral("evalReasonDocLabel"),
        QCoreApplication::translate("MainWindow", "Документ"), evalReasonDoc);
    evalReasonDocDate = PageForm::make<DateEditWidget>(groupBox_4, QStringLiteral("evalReasonDocDate"));
    evalReasonDateLabel = PageForm::label(groupBox_4, QStringLiteral("evalReasonDateLabel"),
        QCoreApplication::translate("MainWindow", "Дата выдачи"), evalReasonDocDate);
    reason->addWidget(evalReasonDocLabel, 1, 0);
    reason->addWidget(evalReasonDoc, 1, 1);
    reason->addWidget(evalReasonDateLabel, 1, 2);
    reason->addWidget(evalReasonDocDate, 1, 3);
    grid->addWidget(groupBox_4, 2, 1);

    ownerTab = PageForm::make<QTabWidget>(page, QStringLiteral("ownerTab"));
    tabOwnerOrg = PageForm::make<QWidget>(nullptr, QStringLiteral("tabOwnerOrg"));
    // Passed in parentless; scrolled() puts it inside ownerOrgScrollArea.
    ownerOrg = PageForm::make<PageOrgWidget>(nullptr, QStringLiteral("ownerOrg"));
    ownerOrgScrollArea = scrolled(tabOwnerOrg, QStringLiteral("ownerOrgScrollArea"), ownerOrg);
    ownerTab->addTab(tabOwnerOrg, QCoreApplication::translate("MainWindow", "Юридическое лицо"));
    tabOwnerPeople = PageForm::make<QWidget>(nullptr, QStringLiteral("tabOwnerPeople"));
    ownerPeople = PageForm::make<PagePeopleWidget>(nullptr, QStringLiteral("ownerPeople"));
    ownerPeopleScrollArea
        = scrolled(tabOwnerPeople, QStringLiteral("ownerPeopleScrollArea"), ownerPeople);
    ownerTab->addTab(tabOwnerPeople, QCoreApplication::translate("MainWindow", "Физическое лицо"));
    // Unlike the other two tabs, this editor gets no scroll area and is laid directly into its
    // tab.
    tabOwnerBusinessman = PageForm::make<QWidget>(nullptr, QStringLiteral("tabOwnerBusinessman"));
    ownerBusinessman
        = PageForm::make<PagePeopleWidget>(tabOwnerBusinessman, QStringLiteral("ownerBusinessman"));
    ownerBusinessman->setBusinessVisible(true);
    (new QVBoxLayout(tabOwnerBusinessman))->addWidget(ownerBusinessman);
    ownerTab->addTab(tabOwnerBusinessman,
        QCoreApplication::translate("MainWindow", "Индивидуальный предприниматель"));
    // Index 2 is the third tab added, the entrepreneur tab. While disabled it cannot be selected.
    // Reordering the addTab calls above would disable a different tab.
    ownerTab->setTabEnabled(2, false);
    grid->addWidget(ownerTab, 3, 0, 1, 2);
    // Row 3 takes all spare height, so the tab widget grows while the title rows and group boxes
    // keep their natural size.
    grid->setRowStretch(3, 1);
}
