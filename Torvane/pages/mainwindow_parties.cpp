/*
 * Moves the customer and vehicle owner data between the evaluation's records and the page widgets.
 * fill functions write a record into its page and clear the modified flags, read functions write
 * the page back into the record, and isModified functions tell whether the shown page was edited.
 * The customer is an organisation, a person or a businessman, chosen by a tab. The owner has an
 * organisation tab and a people tab, the latter serving both people and businessmen. automated is
 * set around every change made by code and restored after, so the tab-change slots ask the user
 * only about the user's own switches; customerKindSwitched, ownerKindSwitched and
 * ownerTabsShowOwnData record confirmed kind switches and whose data the owner tabs show.
 */
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "bank/bankaccountwidget.h"
#include "fields/dateeditwidget.h"
#include "pages/pageorgwidget.h"
#include "pages/pagepeoplewidget.h"
#include "fields/radiobuttonwidget.h"

#include "base/torvaexception.h"
#include "evaluation/torvane.h"
#include "records/agreecustomer.h"
#include "records/bankaccount.h"
#include "records/businessman.h"
#include "records/organization.h"
#include "records/people.h"
#include "records/peopleidentdocument.h"
#include "records/vehicleowner.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>

void MainWindow::fillCustomer()
{
    // Saved and restored rather than reset to false, so a fill run inside another automated step
    // leaves the flag set.
    const bool wasAutomated = automated;
    automated = true;
    AgreeCustomer& customer = TV()->getAgreeCustomer();
    const customertype_t type = customer.getType();
    // All three pages are cleared, so data of another kind does not stay on a hidden tab.
    ui->customerOrg->clear();
    ui->customerPeople->clear();
    ui->customerBusinessman->clear();
    switch (type) {
    case ORG:
        fillCustomerOrg(customer.getOrg(), *ui->customerOrg);
        break;
    case PEOPLE:
        fillCustomerPeople(customer.getPeople(), *ui->customerPeople);
        break;
    case BUSINESSMAN:
        fillCustomerBusinessman(customer.getBusinessman(), *ui->customerBusinessman);
        break;
    }
    // Changing the tab fires on_customerTab_currentChanged, which returns at once while automated
    // is set.
    selectCustomerPage(type);
    // The page now matches the record's kind.
    customerKindSwitched = false;
    automated = wasAutomated;
}

void MainWindow::readCustomer()
{
    AgreeCustomer& customer = TV()->getAgreeCustomer();
    // Only the page of the record's current kind is read; the other pages are left alone.
    switch (customer.getType()) {
    case ORG:
        readCustomerOrg(customer.getOrg(), *ui->customerOrg);
        break;
    case PEOPLE:
        readCustomerPeople(customer.getPeople(), *ui->customerPeople);
        break;
    case BUSINESSMAN:
        readCustomerBusinessman(customer.getBusinessman(), *ui->customerBusinessman);
        break;
    }
}

bool MainWindow::isModifiedCustomer()
{
    // A confirmed switch of the kind has changed the record already.
    if (customerKindSwitched)
        return true;
    switch (TV()->getAgreeCustomer().getType()) {
    case ORG:
        return isModifiedCustomerOrg(*ui->customerOrg);
    case PEOPLE:
        return isModifiedCustomerPeople(*ui->customerPeople);
    case BUSINESSMAN:
        return isModifiedCustomerBusinessman(*ui->customerBusinessman);
    }
    return false;
}

void MainWindow::selectCustomerPage(customertype_t type)
{
    switch (type) {
    case ORG:
        ui->customerTab->setCurrentWidget(ui->tabOrg);
        return;
    case PEOPLE:
        ui->customerTab->setCurrentWidget(ui->tabPeople);
        return;
    case BUSINESSMAN:
        ui->customerTab->setCurrentWidget(ui->tabBusinessman);
        return;
    }
    // Reached only for a value outside the three kinds.
    throw TorvaException(QStringLiteral(__FILE__), __LINE__);
}

customertype_t MainWindow::parseCustomerPage(int index)
{
    // Tabs are matched by widget, not by position; an index with no tab, or any other tab, throws.
    QWidget* tab = ui->customerTab->widget(index);
    if (tab == ui->tabBusinessman)
        return BUSINESSMAN;
    if (tab == ui->tabPeople)
        return PEOPLE;
    if (tab == ui->tabOrg)
        return ORG;
    throw TorvaException(QStringLiteral(__FILE__), __LINE__);
}

void MainWindow::selectOwnerPage(customertype_t type)
{
    switch (type) {
    case ORG:
        ui->ownerTab->setCurrentWidget(ui->tabOwnerOrg);
        return;
    case PEOPLE:
    // Businessmen are shown on the people tab as well.
    case BUSINESSMAN:
        ui->ownerTab->setCurrentWidget(ui->tabOwnerPeople);
        return;
    }
    throw TorvaException(QStringLiteral(__FILE__), __LINE__);
}

customertype_t MainWindow::parseOwnerPage(int index)
{
    QWidget* tab = ui->ownerTab->widget(index);
    // Only the people and organisation tabs are matched, so a switch on the owner tabs never sets
    // BUSINESSMAN.
    if (tab == ui->tabOwnerPeople)
        return PEOPLE;
    if (tab == ui->tabOwnerOrg)
        return ORG;
    throw TorvaException(QStringLiteral(__FILE__), __LINE__);
}

bool MainWindow::askKindSwitch(const QString& text)
{
    // No is the default button, so the switch goes ahead only on an explicit Yes.
    return QMessageBox::question(
               this, tr("A you sure"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void MainWindow::on_customerTab_currentChanged(int index)
{
    // Tab changes made by code are not put to the user.
    if (automated)
        return;
    const bool yes = askKindSwitch(tr("Continue switching to new customer type ?"));
    const bool wasAutomated = automated;
    // Set before reacting, since selectCustomerPage below changes the tab again and would fire
    // this slot a second time.
    automated = true;
    AgreeCustomer& customer = TV()->getAgreeCustomer();
    if (yes) {
        // Only the record's kind changes here; the page of the new kind is the one readCustomer
        // reads next.
        customer.setType(parseCustomerPage(index));
        customerKindSwitched = true;
    } else {
        // On No, the tab goes back to the record's current kind.
        selectCustomerPage(customer.getType());
    }
    automated = wasAutomated;
}

void MainWindow::on_ownerTab_currentChanged(int index)
{
    if (automated)
        return;
    const bool yes = askKindSwitch(tr("Continue switching to new owner type ?"));
    const bool wasAutomated = automated;
    automated = true;
    VehicleOwner& owner = TV()->getVehicleOwner();
    if (yes) {
        const customertype_t type = parseOwnerPage(index);
        owner.setType(type);
        ownerKindSwitched = true;
        // The vehicle page's inventory data concern organisations only.
        ui->inventoryGroup->setVisible(type == ORG);
    } else {
        selectOwnerPage(owner.getType());
    }
    automated = wasAutomated;
}

void MainWindow::fillOwner()
{
    const bool wasAutomated = automated;
    automated = true;
    VehicleOwner& owner = TV()->getVehicleOwner();
    const bool isCustomer = owner.isAgreeCustomer();
    const bool reasonDocument = owner.isExistEvalReasonDocument();
    // Both radio buttons of each pair are set explicitly, and their modified flags are cleared.
    ui->ownerIsCustomer->setChecked(isCustomer);
    ui->ownerIsCustomer->setModified(false);
    ui->ownerIsOther->setChecked(!isCustomer);
    ui->ownerIsOther->setModified(false);
    ui->evalReasonIsAgree->setChecked(!reasonDocument);
    ui->evalReasonIsAgree->setModified(false);
    ui->evalReasonIsOther->setChecked(reasonDocument);
    ui->evalReasonIsOther->setModified(false);
    QString text;
    QDate date;
    ui->evalReasonDoc->setText(owner.getEvalReasonDocument(text));
    ui->evalReasonDoc->setModified(false);
    ui->evalReasonDocDate->setDate(owner.getEvalReasonDocumentDate(date));
    ui->evalReasonDocDate->setModified(false);

    // The tabs are filled before the handlers below run. With automated set,
    // on_ownerIsOther_clicked does not refill them.
    fillOwnerTabs(isCustomer);

    // The click handlers are called here for their enabling and showing, not as user clicks.
    if (reasonDocument)
        on_evalReasonIsOther_clicked();
    else
        on_evalReasonIsAgree_clicked();
    // The flags are cleared again after the handlers, so the whole fill leaves no button marked as
    // edited.
    ui->ownerIsCustomer->setModified(false);
    ui->ownerIsOther->setModified(false);
    if (isCustomer)
        on_ownerIsCustomer_clicked();
    else
        on_ownerIsOther_clicked();
    ui->evalReasonIsAgree->setModified(false);
    ui->evalReasonIsOther->setModified(false);
    // The record and the shown tabs now agree on the owner's kind.
    ownerKindSwitched = false;
    automated = wasAutomated;
}

void MainWindow::fillOwnerTabs(bool isCustomer)
{
    VehicleOwner& owner = TV()->getVehicleOwner();
    ui->ownerOrg->clear();
    ui->ownerPeople->clear();
    ui->ownerBusinessman->clear();
    // While the owner is the customer the owner's records answer with the
    // customer's data.
    const customertype_t type = isCustomer ? owner.getType() : owner.getSelfType();
    switch (type) {
    case PEOPLE:
        fillCustomerPeople(
            isCustomer ? owner.getPeople() : owner.getSelfPeople(), *ui->ownerPeople);
        break;
    case BUSINESSMAN:
        // A businessman owner is shown through its person part on the people tab.
        fillCustomerPeople(
            (isCustomer ? owner.getBusinessman() : owner.getSelfBusinessman()).getPeople(),
            *ui->ownerPeople);
        break;
    case ORG:
        fillCustomerOrg(isCustomer ? owner.getOrg() : owner.getSelfOrg(), *ui->ownerOrg);
        break;
    }
    selectOwnerPage(type);
    // True when the tabs hold the owner's own data; on_ownerIsOther_clicked uses it to avoid
    // refilling over edits.
    ownerTabsShowOwnData = !isCustomer;
}

void MainWindow::readOwner()
{
    VehicleOwner& owner = TV()->getVehicleOwner();
    QDate date;
    owner.setAgreeCustomer(ui->ownerIsCustomer->isChecked());
    owner.setExistEvalReasonDocument(ui->evalReasonIsOther->isChecked());
    owner.setEvalReasonDocument(ui->evalReasonDoc->text());
    owner.setEvalReasonDocumentDate(ui->evalReasonDocDate->getDate(date));
    // When the owner is the customer, the owner's details come from the customer page, and nothing
    // more is read.
    if (owner.isAgreeCustomer())
        return;
    // The page read is picked by the record's kind, which a confirmed owner tab switch has set.
    switch (owner.getType()) {
    case PEOPLE:
        readCustomerPeople(owner.getPeople(), *ui->ownerPeople);
        break;
    case BUSINESSMAN:
        // Only the person part is on the page.
        readCustomerPeople(owner.getBusinessman().getPeople(), *ui->ownerPeople);
        break;
    case ORG:
        readCustomerOrg(owner.getOrg(), *ui->ownerOrg);
        break;
    }
}

bool MainWindow::isModifiedOwner()
{
    // Each pair of radio buttons toggles together, so one of each is asked.
    if (ui->evalReasonDocDate->isModified() || ui->evalReasonDoc->isModified()
        || ui->evalReasonIsOther->isModified() || ui->ownerIsCustomer->isModified()
        || ownerKindSwitched)
        return true;
    VehicleOwner& owner = TV()->getVehicleOwner();
    // The owner tabs are hidden in that case, so their contents do not count.
    if (owner.isAgreeCustomer())
        return false;
    switch (owner.getType()) {
    case PEOPLE:
    case BUSINESSMAN:
        return isModifiedCustomerPeople(*ui->ownerPeople);
    case ORG:
        return isModifiedCustomerOrg(*ui->ownerOrg);
    }
    return false;
}

void MainWindow::on_ownerIsCustomer_clicked()
{
    // Hidden and disabled together, so the owner tabs cannot be edited while the customer is the
    // owner.
    ui->ownerTab->hide();
    ui->ownerTab->setEnabled(false);
}

void MainWindow::on_ownerIsOther_clicked()
{
    // The tabs showed the customer: they now show what the next read stores,
    // the owner's own data.
    if (!automated && !ownerTabsShowOwnData) {
        // fillOwnerTabs changes the tab, so automated is set to keep on_ownerTab_currentChanged
        // from asking. After loading an owner who is the customer, the flag is false: the first
        // click here loads the owner's own data and sets it, so later clicks keep what the user
        // typed.
        const bool wasAutomated = automated;
        automated = true;
        fillOwnerTabs(false);
        automated = wasAutomated;
    }
    ui->ownerTab->show();
    ui->ownerTab->setEnabled(true);
}

void MainWindow::on_evalReasonIsAgree_clicked()
{
    setEvalReasonFieldsEnabled(false);
}

void MainWindow::on_evalReasonIsOther_clicked()
{
    setEvalReasonFieldsEnabled(true);
}

void MainWindow::setEvalReasonFieldsEnabled(bool enabled)
{
    // Labels follow their fields, so the disabled state shows on both.
    ui->evalReasonDocLabel->setEnabled(enabled);
    ui->evalReasonDoc->setEnabled(enabled);
    ui->evalReasonDateLabel->setEnabled(enabled);
    ui->evalReasonDocDate->setEnabled(enabled);
}

void MainWindow::readCustomerOrg(Organization& org, PageOrgWidget& page)
{
    // One text buffer serves all the getters, each value being passed on before the next getter
    // fills it again.
    QString text;
    QDate date;
    org.setName(page.getName(text));
    org.setINN(page.getINN(text));
    org.setOGRN(page.getOGRN(text));
    org.setOGRNDate(page.getOGRNDate(date));
    org.setKPP(page.getKPP(text));
    org.setUsno(page.getUsno());
    org.setLocation(page.getLocation(text));
    org.setEmail(page.getEmail(text));
    org.setPhone(page.getPhone(text));
    org.setLeader(page.getLeader(text));
    org.setLeaderA(page.getLeaderA(text));
    // The page's post getters map to the leader's post fields.
    org.setLeaderPost(page.getPost(text));
    org.setLeaderPostA(page.getPostA(text));
    org.setLeaderReason(page.getPostReason(text));
    org.setBux(page.getBux(text));
    org.setBuxPost(page.getBuxPost(text));
    // The bank account is read through its own editor.
    readBankAccount(org.getBankAccount(), page.getBankAccount());
}

void MainWindow::fillCustomerOrg(Organization& org, PageOrgWidget& page)
{
    QString text;
    QDate date;
    page.setName(org.getName(text));
    page.setINN(org.getINN(text));
    page.setOGRN(org.getOGRN(text));
    page.setOGRNDate(org.getOGRNDate(date));
    page.setKPP(org.getKPP(text));
    page.setUsno(org.getUsno());
    page.setLocation(org.getLocation(text));
    page.setEmail(org.getEmail(text));
    page.setPhone(org.getPhone(text));
    page.setLeader(org.getLeader(text));
    page.setLeaderA(org.getLeaderA(text));
    page.setPost(org.getLeaderPost(text));
    page.setPostA(org.getLeaderPostA(text));
    page.setPostReason(org.getLeaderReason(text));
    page.setBux(org.getBux(text));
    page.setBuxPost(org.getBuxPost(text));
    // Cleared before the bank account fill, which clears its editor's own flags;
    // isModifiedCustomerOrg checks both.
    page.clearModified();
    fillBankAccount(org.getBankAccount(), page.getBankAccount());
}

bool MainWindow::isModifiedCustomerOrg(PageOrgWidget& page)
{
    return page.isModified() || isModifiedBankAccount(page.getBankAccount());
}

void MainWindow::readCustomerPeople(People& people, PagePeopleWidget& page)
{
    QString text;
    QDate date;
    people.setFirstName(page.getFirstName(text));
    people.setLastName(page.getLastName(text));
    people.setMiddleName(page.getMiddleName(text));
    // The page's address is stored as the person's location.
    people.setLocation(page.getAddress(text));
    people.setPhone(page.getPhone(text));
    people.setEmail(page.getEmail(text));
    people.setINN(page.getINN(text));
    // The identity document fields live in a record of their own within the person.
    PeopleIdentDocument& document = people.getIdentDocument();
    document.setType(page.getDocType(text));
    document.setDate(page.getDocDate(date));
    document.setNumber(page.getDocNumber(text));
    document.setSerial(page.getDocSerial(text));
    document.setGov(page.getDocGov(text));
}

void MainWindow::fillCustomerPeople(People& people, PagePeopleWidget& page)
{
    QString text;
    QDate date;
    page.setFirstName(people.getFirstName(text));
    page.setLastName(people.getLastName(text));
    page.setMiddleName(people.getMiddleName(text));
    page.setAddress(people.getLocation(text));
    page.setPhone(people.getPhone(text));
    page.setEmail(people.getEmail(text));
    page.setINN(people.getINN(text));
    PeopleIdentDocument& document = people.getIdentDocument();
    page.setDocType(document.getType(text));
    page.setDocDate(document.getDate(date));
    page.setDocNumber(document.getNumber(text));
    page.setDocSerial(document.getSerial(text));
    page.setDocGov(document.getGov(text));
    // Cleared last, so loading the person does not count as an edit.
    page.clearModified();
}

bool MainWindow::isModifiedCustomerPeople(PagePeopleWidget& page)
{
    return page.isModified();
}

void MainWindow::readCustomerBusinessman(Businessman& businessman, PagePeopleWidget& page)
{
    QString text;
    QDate date;
    // The person part is read from the same page first, then the businessman's own fields.
    readCustomerPeople(businessman.getPeople(), page);
    businessman.setOGRN(page.getOGRN(text));
    businessman.setOGRNDate(page.getOGRNDate(date));
    businessman.setUsno(page.getUsno());
    businessman.setBux(page.getBux(text));
    businessman.setBuxPost(page.getBuxPost(text));
    readBankAccount(businessman.getBankAccount(), page.getBankAccount());
}

void MainWindow::fillCustomerBusinessman(Businessman& businessman, PagePeopleWidget& page)
{
    QString text;
    QDate date;
    // This also clears the page's flags, but the businessman's fields below are set after that.
    fillCustomerPeople(businessman.getPeople(), page);
    page.setOGRN(businessman.getOGRN(text));
    page.setOGRNDate(businessman.getOGRNDate(date));
    page.setUsno(businessman.getUsno());
    page.setBux(businessman.getBux(text));
    page.setBuxPost(businessman.getBuxPost(text));
    // Cleared again because the fields above were set after the clear in fillCustomerPeople.
    page.clearModified();
    fillBankAccount(businessman.getBankAccount(), page.getBankAccount());
}

bool MainWindow::isModifiedCustomerBusinessman(PagePeopleWidget& page)
{
    // Same two checks as for an organisation, since a businessman also has a bank account editor.
    return page.isModified() || isModifiedBankAccount(page.getBankAccount());
}

void MainWindow::readBankAccount(BankAccount& account, BankAccountWidget& editor)
{
    QString text;
    account.setAccount(editor.getAccount(text));
    account.setRAccount(editor.getRAccount(text));
    account.setBIC(editor.getBIC(text));
    // The editor's name field holds the bank's name.
    account.setBank(editor.getName(text));
}

void MainWindow::fillBankAccount(BankAccount& account, BankAccountWidget& editor)
{
    QString text;
    editor.setAccount(account.getAccount(text));
    // The BIC before the bank: the editor looks a new BIC up at once, and
    // the stored bank and correspondent account are written over the answer.
    editor.setBIC(account.getBIC(text));
    editor.setRAccount(account.getRAccount(text));
    editor.setName(account.getBank(text));
    // Cleared after all setters, including whatever the BIC lookup filled in.
    editor.clearModified();
}

bool MainWindow::isModifiedBankAccount(BankAccountWidget& editor)
{
    return editor.isModified();
}
