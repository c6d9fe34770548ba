/*
 * A dialog for browsing and editing appraisal companies, switching between a list page and an
 * editor page. The list shows a query model that unites organizations and individual businessmen,
 * sorted by name. Create or Edit puts a fresh or loaded AppraisalCompany into company and opens
 * the editor. There, company2fields and fields2company copy values between the record and either
 * the organization page or the person page, depending on the record's type, and the tab slot sets
 * that type. Save writes the record, requeries the list, reloads the shared company catalog and
 * emits CatalogChanged. Every method that reads company throws when it is null.
 */
#include "dialogs/catalogs/appraisalcompanywindow.h"
#include "ui_appraisalcompanywindow.h"

#include "dialogs/catalogs/catalogtables.h"
#include "dialogs/dialogresources.h"
#include "appraisers/appraisalcompany.h"
#include "appraisers/appraisalcompanycatalog.h"
#include "dialogs/catalogs/bankaccountautocompleter.h"
#include "bank/bankaccountwidget.h"
#include "base/torvaexception.h"
#include "catalog/peopleidentdoccatalog.h"
#include "catalog/sqlstorage.h"
#include "dialogs/dialogprompts.h"
#include "pages/logowidget.h"
#include "pages/pageorgwidget.h"
#include "pages/pagepeoplewidget.h"
#include "records/bankaccount.h"
#include "records/businessman.h"
#include "records/organization.h"
#include "records/peopleidentdocument.h"

#include <TorvaLog/logger.h>

#include <QHeaderView>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {

// Both halves of the union return the same four columns: id, type, taxpayer number and name. Rows
// whose companytype is 0 take their name from org, and rows with 2 take it from businessman. The
// businessman's name joins last, first and middle names with spaces, using coalesce so that a
// missing part becomes empty instead of nulling the whole name. The final order by name applies to
// the whole union.
const char* const listStatement
    = "select c.id_apprcomp,c.companytype,o.inn,o.name from appraisalcompany c left outer join "
      "org o using (id_apprcomp) where c.companytype=0 union select "
      "c.id_apprcomp,c.companytype,b.inn, "
      "coalesce(b.lastname,'')||' '||coalesce(b.firstname,'')||' '||coalesce(b.middlename,'') as "
      "name from appraisalcompany c left outer join businessman b using (id_apprcomp) where "
      "c.companytype=2 order by name";

// One text field from a record to a page and back; the records take their
// values by reference.
template <class Record, class Page>
void showField(const Record& record, QString& (Record::*get)(QString&) const, Page& page,
    void (Page::*set)(const QString&))
{
    // The record's getter fills the local and returns a reference to it, which goes straight to
    // the page's setter.
    QString value;
    (page.*set)((record.*get)(value));
}

template <class Record, class Page>
void readField(Record& record, void (Record::*set)(const QString&), Page& page,
    QString& (Page::*get)(QString&) const)
{
    // The page's getter fills the local, which the record's setter then takes.
    QString value;
    (page.*get)(value);
    (record.*set)(value);
}

// The QDate overloads work the same way; the overload is chosen by the member-pointer types, so
// pairing a text getter with a date setter does not compile.
template <class Record, class Page>
void showField(const Record& record, QDate& (Record::*get)(QDate&) const, Page& page,
    void (Page::*set)(const QDate&))
{
    QDate value;
    (page.*set)((record.*get)(value));
}

template <class Record, class Page>
void readField(Record& record, void (Record::*set)(const QDate&), Page& page,
    QDate& (Page::*get)(QDate&) const)
{
    QDate value;
    (page.*get)(value);
    (record.*set)(value);
}

} // namespace

// company starts null and is created only by Create or Edit. The model and the completer have no
// parent and are deleted by the destructor.
AppraisalCompanyWindow::AppraisalCompanyWindow(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_AppraisalCompanyWindow)
    , catalog(new QSqlQueryModel())
    , bac(new BankAccountAutoCompleter())
    , company(nullptr)
{
    initDialogResources();
    ui->setupUi(this);
    // Runs on the catalog database rather than the default connection. The id and type columns are
    // hidden below, so only the number and name show.
    catalog->setQuery(
        QString::fromUtf8(listStatement), SQLStorage::getInstance().getCatalogDatabase());
    catalog->setHeaderData(2, Qt::Horizontal, tr("Inn"), Qt::EditRole);
    catalog->setHeaderData(3, Qt::Horizontal, tr("Company name"), Qt::EditRole);

    ui->catalog->setModel(catalog);
    ui->catalog->hideColumn(0);
    ui->catalog->hideColumn(1);
    ui->catalog->resizeColumnsToContents();
    ui->catalog->horizontalHeader()->setStretchLastSection(true);
    ui->catalog->show();
    ui->catalog->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->catalog->setSelectionMode(QAbstractItemView::SingleSelection);

    // One completer listens to both bank account editors, so BIC lookup works on either tab.
    ui->pageOrgAppraiser->getOrg().getBankAccount().registerListener(*bac);
    ui->pagePeopleAppraiser->getPeople().getBankAccount().registerListener(*bac);
    // The dialog opens on the list, with the person page's document types already loaded.
    setListShow();
    fillcatalogs();
}

AppraisalCompanyWindow::~AppraisalCompanyWindow()
{
    // The tabs go with the dialog's children; their last signals must not
    // reach a record that is gone.
    ui->tabWidget->blockSignals(true);
    // The form goes first, while signals are blocked, then the model and the record; deleting a
    // null company does nothing.
    delete ui;
    delete catalog;
    delete company;
    // The editors that know the completer are children of the dialog and
    // still exist, but no longer call it.
    delete bac;
}

void AppraisalCompanyWindow::setListShow()
{
    ui->stackedWidget->setCurrentWidget(ui->list);
}

// Document type names from the shared catalog fill the person page's choice list; this is done
// once, at construction.
void AppraisalCompanyWindow::fillcatalogs()
{
    SimpleCatalogItems names;
    PeopleIdentDocCatalog::getInstance().getNames(names);
    ui->pagePeopleAppraiser->getPeople().setDocTypeList(names);
}

// Returns -1 when no row is current, taking the id from the hidden column 0.
int AppraisalCompanyWindow::currentAppraisalCompanyId()
{
    const int id = CatalogTables::currentId(*ui->catalog, *catalog);
    if (id >= 0)
        LOG_DEBUG() << "id_apprcomp=" << id;
    return id;
}

// The shared catalog is reloaded before CatalogChanged is emitted, so listeners read the saved
// state.
void AppraisalCompanyWindow::refreshList()
{
    CatalogTables::requery(*ui->catalog, *catalog);
    AppraisalCompanyCatalog::getInstance().load();
    emit CatalogChanged();
}

// Both pages are cleared because either type may be shown next.
void AppraisalCompanyWindow::clearOne()
{
    ui->pageOrgAppraiser->clear();
    ui->pagePeopleAppraiser->clear();
}

void AppraisalCompanyWindow::fillBankAccount(BankAccount& account, BankAccountWidget& editor)
{
    // One buffer is reused: each setter takes the value before the next getter overwrites it.
    QString value;
    // The BIC first: the completer fills name and correspondent account from
    // the directory, then the record's own values replace them.
    editor.setBIC(account.getBIC(value));
    editor.setAccount(account.getAccount(value));
    editor.setName(account.getBank(value));
    editor.setRAccount(account.getRAccount(value));
}

// Copies the editor's four bank values back into the record.
void AppraisalCompanyWindow::readBankAccount(BankAccount& account, BankAccountWidget& editor)
{
    QString value;
    account.setBIC(editor.getBIC(value));
    account.setBank(editor.getName(value));
    account.setAccount(editor.getAccount(value));
    account.setRAccount(editor.getRAccount(value));
}

// Throws with file and line when no record is loaded. Only the page for the record's type is
// filled, and only the organization gets policy fields. The logo and additional info go to the
// logo widget of the matching page. The tab of the other type is disabled, so a loaded record
// keeps its type.
void AppraisalCompanyWindow::company2fields()
{
    if (!company)
        throw TorvaException(QString::fromUtf8(__FILE__), __LINE__);
    QString text;
    QPixmap logo;
    if (company->getType() == BUSINESSMAN) {
        Businessman& man = company->getBusinessman();
        PeopleIdentDocument& document = man.getIdentDocument();
        PagePeopleWidget& page = ui->pagePeopleAppraiser->getPeople();
        showField(man, &Businessman::getFirstName, page, &PagePeopleWidget::setFirstName);
        showField(man, &Businessman::getMiddleName, page, &PagePeopleWidget::setMiddleName);
        showField(man, &Businessman::getLastName, page, &PagePeopleWidget::setLastName);
        showField(man, &Businessman::getINN, page, &PagePeopleWidget::setINN);
        showField(man, &Businessman::getOGRN, page, &PagePeopleWidget::setOGRN);
        showField(man, &Businessman::getOGRNDate, page, &PagePeopleWidget::setOGRNDate);
        showField(man, &Businessman::getEmail, page, &PagePeopleWidget::setEmail);
        showField(man, &Businessman::getPhone, page, &PagePeopleWidget::setPhone);
        page.setUsno(man.getUsno());
        showField(man, &Businessman::getBux, page, &PagePeopleWidget::setBux);
        showField(man, &Businessman::getBuxPost, page, &PagePeopleWidget::setBuxPost);
        fillBankAccount(man.getBankAccount(), page.getBankAccount());
        showField(document, &PeopleIdentDocument::getType, page, &PagePeopleWidget::setDocType);
        showField(document, &PeopleIdentDocument::getNumber, page, &PagePeopleWidget::setDocNumber);
        showField(document, &PeopleIdentDocument::getSerial, page, &PagePeopleWidget::setDocSerial);
        showField(document, &PeopleIdentDocument::getDate, page, &PagePeopleWidget::setDocDate);
        showField(document, &PeopleIdentDocument::getGov, page, &PagePeopleWidget::setDocGov);
        showField(man, &Businessman::getLocation, page, &PagePeopleWidget::setAddress);
        ui->pagePeopleAppraiser->getLogo().setDescription(company->getAddInfo(text));
        ui->pagePeopleAppraiser->getLogo().setImage(company->getLogo(logo));
        // Enabled before the organization tab is disabled, then made current; a change of tab
        // reaches the tab slot, which sets the same type again.
        ui->tabWidget->setTabEnabled(1, true);
        ui->tabWidget->setTabEnabled(0, false);
        ui->tabWidget->setCurrentWidget(ui->tabBusinessman);
        return;
    }
    Organization& org = company->getOrg();
    PageOrgWidget& page = ui->pageOrgAppraiser->getOrg();
    showField(org, &Organization::getName, page, &PageOrgWidget::setName);
    showField(org, &Organization::getINN, page, &PageOrgWidget::setINN);
    showField(org, &Organization::getOGRN, page, &PageOrgWidget::setOGRN);
    showField(org, &Organization::getOGRNDate, page, &PageOrgWidget::setOGRNDate);
    showField(org, &Organization::getKPP, page, &PageOrgWidget::setKPP);
    showField(org, &Organization::getLocation, page, &PageOrgWidget::setLocation);
    showField(org, &Organization::getEmail, page, &PageOrgWidget::setEmail);
    showField(org, &Organization::getPhone, page, &PageOrgWidget::setPhone);
    showField(org, &Organization::getLeader, page, &PageOrgWidget::setLeader);
    showField(org, &Organization::getLeaderA, page, &PageOrgWidget::setLeaderA);
    showField(org, &Organization::getLeaderPost, page, &PageOrgWidget::setPost);
    showField(org, &Organization::getLeaderPostA, page, &PageOrgWidget::setPostA);
    showField(org, &Organization::getLeaderReason, page, &PageOrgWidget::setPostReason);
    page.setUsno(org.getUsno());
    showField(org, &Organization::getBux, page, &PageOrgWidget::setBux);
    showField(org, &Organization::getBuxPost, page, &PageOrgWidget::setBuxPost);
    fillBankAccount(org.getBankAccount(), page.getBankAccount());
    QDate date;
    ui->pageOrgAppraiser->setPolicyNumber(company->getPolicyNumber(text));
    ui->pageOrgAppraiser->setPolicyDate(company->getPolicyDate(date));
    ui->pageOrgAppraiser->setPolicyInsurer(company->getPolicyInsurer(text));
    ui->pageOrgAppraiser->setPolicyLimit(company->getPolicyLimit());
    ui->pageOrgAppraiser->setPolicyAdditionalResponsibility(
        company->getPolicyAdditionalResponsibility());
    ui->pageOrgAppraiser->getLogo().setDescription(company->getAddInfo(text));
    ui->pageOrgAppraiser->getLogo().setImage(company->getLogo(logo));
    // Mirrors the businessman branch: the businessman tab is disabled and the organization tab is
    // made current.
    ui->tabWidget->setTabEnabled(1, false);
    ui->tabWidget->setTabEnabled(0, true);
    ui->tabWidget->setCurrentWidget(ui->tabOrg);
}

// Reads only the page that matches the record's type; the other page's contents are ignored.
void AppraisalCompanyWindow::fields2company()
{
    if (!company)
        throw TorvaException(QString::fromUtf8(__FILE__), __LINE__);
    QString text;
    QPixmap logo;
    if (company->getType() == BUSINESSMAN) {
        Businessman& man = company->getBusinessman();
        PeopleIdentDocument& document = man.getIdentDocument();
        PagePeopleWidget& page = ui->pagePeopleAppraiser->getPeople();
        readField(man, &Businessman::setFirstName, page, &PagePeopleWidget::getFirstName);
        readField(man, &Businessman::setMiddleName, page, &PagePeopleWidget::getMiddleName);
        readField(man, &Businessman::setLastName, page, &PagePeopleWidget::getLastName);
        readField(man, &Businessman::setINN, page, &PagePeopleWidget::getINN);
        readField(man, &Businessman::setOGRN, page, &PagePeopleWidget::getOGRN);
        readField(man, &Businessman::setOGRNDate, page, &PagePeopleWidget::getOGRNDate);
        readField(man, &Businessman::setEmail, page, &PagePeopleWidget::getEmail);
        readField(man, &Businessman::setPhone, page, &PagePeopleWidget::getPhone);
        man.setUsno(page.getUsno());
        readField(man, &Businessman::setBux, page, &PagePeopleWidget::getBux);
        readField(man, &Businessman::setBuxPost, page, &PagePeopleWidget::getBuxPost);
        readBankAccount(man.getBankAccount(), page.getBankAccount());
        readField(document, &PeopleIdentDocument::setType, page, &PagePeopleWidget::getDocType);
        readField(document, &PeopleIdentDocument::setNumber, page, &PagePeopleWidget::getDocNumber);
        readField(document, &PeopleIdentDocument::setSerial, page, &PagePeopleWidget::getDocSerial);
        readField(document, &PeopleIdentDocument::setDate, page, &PagePeopleWidget::getDocDate);
        readField(document, &PeopleIdentDocument::setGov, page, &PagePeopleWidget::getDocGov);
        readField(man, &Businessman::setLocation, page, &PagePeopleWidget::getAddress);
        company->setAddInfo(ui->pagePeopleAppraiser->getLogo().getDescription(text));
        company->setLogo(ui->pagePeopleAppraiser->getLogo().getImage(logo));
        return;
    }
    Organization& org = company->getOrg();
    PageOrgWidget& page = ui->pageOrgAppraiser->getOrg();
    readField(org, &Organization::setName, page, &PageOrgWidget::getName);
    readField(org, &Organization::setINN, page, &PageOrgWidget::getINN);
    readField(org, &Organization::setOGRN, page, &PageOrgWidget::getOGRN);
    readField(org, &Organization::setOGRNDate, page, &PageOrgWidget::getOGRNDate);
    readField(org, &Organization::setKPP, page, &PageOrgWidget::getKPP);
    readField(org, &Organization::setLocation, page, &PageOrgWidget::getLocation);
    readField(org, &Organization::setEmail, page, &PageOrgWidget::getEmail);
    readField(org, &Organization::setPhone, page, &PageOrgWidget::getPhone);
    readField(org, &Organization::setLeader, page, &PageOrgWidget::getLeader);
    readField(org, &Organization::setLeaderA, page, &PageOrgWidget::getLeaderA);
    readField(org, &Organization::setLeaderPost, page, &PageOrgWidget::getPost);
    readField(org, &Organization::setLeaderPostA, page, &PageOrgWidget::getPostA);
    readField(org, &Organization::setLeaderReason, page, &PageOrgWidget::getPostReason);
    org.setUsno(page.getUsno());
    readField(org, &Organization::setBux, page, &PageOrgWidget::getBux);
    readField(org, &Organization::setBuxPost, page, &PageOrgWidget::getBuxPost);
    readBankAccount(org.getBankAccount(), page.getBankAccount());
    QDate date;
    // Policy fields exist only on the organization page, so only an organization record receives
    // them.
    company->setPolicyNumber(ui->pageOrgAppraiser->getPolicyNumber(text));
    company->setPolicyDate(ui->pageOrgAppraiser->getPolicyDate(date));
    company->setPolicyInsurer(ui->pageOrgAppraiser->getPolicyInsurer(text));
    company->setPolicyLimit(ui->pageOrgAppraiser->getPolicyLimit());
    company->setPolicyAdditionalResponsibility(
        ui->pageOrgAppraiser->getPolicyAdditionalResponsibility());
    company->setAddInfo(ui->pageOrgAppraiser->getLogo().getDescription(text));
    company->setLogo(ui->pageOrgAppraiser->getLogo().getImage(logo));
}

// Any record still open is discarded unsaved. The new record must exist before the tabs change,
// because the tab slot throws without one. Both tabs are enabled so the user can pick the type,
// and it starts as an organization.
void AppraisalCompanyWindow::on_buttonCreate_clicked()
{
    delete company;
    company = new AppraisalCompany();
    clearOne();
    ui->stackedWidget->setCurrentWidget(ui->one);
    ui->tabWidget->setTabEnabled(1, true);
    ui->tabWidget->setTabEnabled(0, true);
    company->setType(ORG);
    ui->tabWidget->setCurrentWidget(ui->tabOrg);
}

void AppraisalCompanyWindow::on_buttonEdit_clicked()
{
    // With nothing selected, the editor does not open.
    const int id = currentAppraisalCompanyId();
    if (id == -1)
        return;
    delete company;
    // Nulled before loading, so company never points to freed memory if loading the record throws.
    company = nullptr;
    company = new AppraisalCompany(id);
    clearOne();
    company2fields();
    ui->stackedWidget->setCurrentWidget(ui->one);
}

// Throws for any tab change while no record is loaded, or for an index outside 0 and 1. Index 0
// means an organization, and 1 a businessman.
void AppraisalCompanyWindow::on_tabWidget_currentChanged(int index)
{
    if (!company || index < 0 || index > 1)
        throw TorvaException(QString::fromUtf8(__FILE__), __LINE__);
    company->setType(index == 0 ? ORG : BUSINESSMAN);
}

void AppraisalCompanyWindow::on_buttonSave_clicked()
{
    // With no record loaded, Save only refreshes the list and returns to it.
    if (company) {
        fields2company();
        if (!company->save()) {
            // Rolled back: the editor stays open with what was entered.
            showError(tr("The appraisal company could not be saved to the catalog database. "
                         "Details are in the log."));
            return;
        }
        // Once written, the record is dropped, and the list and shared catalog are reread.
        delete company;
        company = nullptr;
    }
    refreshList();
    setListShow();
}

void AppraisalCompanyWindow::on_buttonCancel_clicked()
{
    // Edits are discarded, and the list is still refreshed before it is shown.
    delete company;
    company = nullptr;
    refreshList();
    setListShow();
}

void AppraisalCompanyWindow::on_buttonDelete_clicked()
{
    // Companies are not deleted here: evaluations read their logos again from
    // the catalog by taxpayer number.
}

void AppraisalCompanyWindow::on_buttonClose_clicked()
{
    // Only hidden, so the dialog and its list remain for the next time it is shown.
    hide();
}

void AppraisalCompanyWindow::showError(const QString& text)
{
    // Shown with this dialog as the parent of the error prompt.
    DialogPrompts::error(this, text);
}
