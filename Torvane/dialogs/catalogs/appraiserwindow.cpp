/*
 * Runs the appraiser catalog dialog. A query model lists every specialist row joined with its
 * appraiser row, and a two-tab editor page works on the one record held in appraiser. Create and
 * Edit replace that record, and switching tabs sets its type. Save copies the fields in and stores
 * the record; Cancel drops it. Both then requery the list and return to it. Delete asks first,
 * then removes both table rows in one transaction.
 */
#include "dialogs/catalogs/appraiserwindow.h"
#include "ui_appraiserwindow.h"

#include "dialogs/catalogs/catalogtables.h"
#include "dialogs/dialogresources.h"
#include "dialogs/catalogs/appraiserfiller.h"
#include "appraisers/appraiser.h"
#include "appraisers/appraisercatalog.h"
#include "base/torvaexception.h"
#include "catalog/sqlstorage.h"
#include "catalog/sqltransaction.h"
#include "dialogs/dialogprompts.h"

#include <TorvaLog/logger.h>

#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {

// The left join keeps specialists without an appraiser row, with id_appr and diplom_number null.
// Columns 0 and 1 are hidden ids, columns 2 to 5 get headers, and currentId reads column 0,
// id_spec.
const char* const listStatement
    = "select id_spec,id_appr,lastname,firstname,middlename,diplom_number from specialist "
      "left outer join appraiser on (id_spec=id_appr) order by lastname";

} // namespace

AppraiserWindow::AppraiserWindow(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_AppraiserWindow)
    , catalog(new QSqlQueryModel())
    , appraiser(nullptr)
{
    initDialogResources();
    ui->setupUi(this);
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    const QString statement = QString::fromLatin1(listStatement);
    catalog->setQuery(statement, db);
    // The statement is run again on its own only to log why it failed; the model keeps its own
    // result.
    QSqlQuery check(db);
    if (!check.exec(statement))
        LOG_DEBUG() << statement << check.lastError().text();
    catalog->setHeaderData(2, Qt::Horizontal, tr("Last name"), Qt::EditRole);
    catalog->setHeaderData(3, Qt::Horizontal, tr("First name"), Qt::EditRole);
    catalog->setHeaderData(4, Qt::Horizontal, tr("Middle name"), Qt::EditRole);
    catalog->setHeaderData(5, Qt::Horizontal, tr("Diplom number"), Qt::EditRole);

    ui->catalog->setModel(catalog);
    ui->catalog->hideColumn(0);
    ui->catalog->hideColumn(1);
    ui->catalog->resizeColumnsToContents();
    ui->catalog->horizontalHeader()->setStretchLastSection(true);
    ui->catalog->show();
    ui->catalog->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->catalog->setSelectionMode(QAbstractItemView::SingleSelection);
    setListShow();
}

AppraiserWindow::~AppraiserWindow()
{
    // The tabs go with the dialog's children; their last signals must not
    // reach a record that is gone.
    ui->tabWidget->blockSignals(true);
    delete ui;
    delete catalog;
    delete appraiser;
}

void AppraiserWindow::setListShow()
{
    ui->stackedWidget->setCurrentWidget(ui->pageCatalog);
}

int AppraiserWindow::currentAppraiserId()
{
    // Gives -1 when no row is current, so callers test for -1 before using the id.
    const int id = CatalogTables::currentId(*ui->catalog, *catalog);
    if (id >= 0)
        LOG_DEBUG() << "id_appr=" << id;
    return id;
}

void AppraiserWindow::refreshList()
{
    CatalogTables::requery(*ui->catalog, *catalog);
    // The shared appraiser catalog is reloaded before CatalogChanged, so listeners reading it see
    // the new contents.
    AppraiserCatalog::getInstance().load();
    emit CatalogChanged();
}

void AppraiserWindow::clearOne()
{
    // Both pages are cleared because the filler leaves the qualification fields untouched for a
    // specialist.
    ui->pageAppraiser->clear();
    ui->pageSpecialist->clear();
}

void AppraiserWindow::appraiser2fields()
{
    // Create and Edit make the record before the editor is shown, and Save checks it, so reaching
    // this with none is an error.
    if (!appraiser)
        throw TorvaException(QString::fromUtf8(__FILE__), __LINE__);
    // The record's type picks which tab's page is used, for reading and for writing alike.
    if (appraiser->getType() == Appraiser::APPRAISER)
        AppraiserFiller::toFields(*appraiser, *ui->pageAppraiser);
    else
        AppraiserFiller::toFields(*appraiser, *ui->pageSpecialist);
}

void AppraiserWindow::fields2appraiser()
{
    if (!appraiser)
        throw TorvaException(QString::fromUtf8(__FILE__), __LINE__);
    if (appraiser->getType() == Appraiser::APPRAISER)
        AppraiserFiller::fromFields(*appraiser, *ui->pageAppraiser);
    else
        AppraiserFiller::fromFields(*appraiser, *ui->pageSpecialist);
}

void AppraiserWindow::on_buttonCreate_clicked()
{
    delete appraiser;
    appraiser = new Appraiser();
    clearOne();
    ui->stackedWidget->setCurrentWidget(ui->pageOne);
    // Both tabs stay open for a new record, so the user picks its kind by switching tabs.
    ui->tabWidget->setTabEnabled(0, true);
    ui->tabWidget->setTabEnabled(1, true);
    // The type is set explicitly: if tabAppraiser is already current, the next line emits no
    // currentChanged to set it.
    appraiser->setType(Appraiser::APPRAISER);
    ui->tabWidget->setCurrentWidget(ui->tabAppraiser);
}

void AppraiserWindow::on_buttonEdit_clicked()
{
    const int id = currentAppraiserId();
    if (id == -1)
        return;
    delete appraiser;
    appraiser = new Appraiser(id);
    clearOne();
    appraiser2fields();
    ui->stackedWidget->setCurrentWidget(ui->pageOne);
    // The kind is fixed while editing. For a specialist, own is 1: tab 1 is enabled and made
    // current, then tab 0 is disabled. Disabling comes last so the disabled tab is never the
    // current one, and currentChanged never reports the other kind.
    const bool specialist = appraiser->getType() == Appraiser::SPECIALIST;
    const int own = specialist ? 1 : 0;
    ui->tabWidget->setTabEnabled(own, true);
    ui->tabWidget->setCurrentIndex(own);
    ui->tabWidget->setTabEnabled(1 - own, false);
}

void AppraiserWindow::on_tabWidget_currentChanged(int index)
{
    // The tab signal needs a live record; the destructor blocks it for that reason. An index
    // outside the two tabs is rejected as well.
    if (!appraiser || index < 0 || index > 1)
        throw TorvaException(QString::fromUtf8(__FILE__), __LINE__);
    // Tab 0 means APPRAISER and tab 1 SPECIALIST, matching own in on_buttonEdit_clicked.
    appraiser->setType(index == 0 ? Appraiser::APPRAISER : Appraiser::SPECIALIST);
}

void AppraiserWindow::on_buttonSave_clicked()
{
    // With no record held, Save only refreshes the list and shows it.
    if (appraiser) {
        fields2appraiser();
        if (!appraiser->save()) {
            // Rolled back: the editor stays open with what was entered.
            showError(tr("The appraiser could not be saved to the catalog database. "
                         "Details are in the log."));
            return;
        }
        delete appraiser;
        // Reset so that a later Save, Cancel or tab signal never touches the deleted record.
        appraiser = nullptr;
    }
    refreshList();
    setListShow();
}

void AppraiserWindow::on_buttonCancel_clicked()
{
    delete appraiser;
    appraiser = nullptr;
    refreshList();
    setListShow();
}

void AppraiserWindow::on_buttonDelete_clicked()
{
    const int id = currentAppraiserId();
    if (id == -1)
        return;
    const int row = ui->catalog->currentIndex().row();
    // Builds the display name from columns 2 to 4 (last, first, middle name) joined by spaces.
    // simplified() collapses the gaps left by empty or null parts, so "A", "", "B" gives "A B".
    const QString name = QStringList { catalog->index(row, 2).data().toString(),
        catalog->index(row, 3).data().toString(), catalog->index(row, 4).data().toString() }
                             .join(QLatin1Char(' '))
                             .simplified();
    if (!askDelete(name))
        return;
    if (!deleteAppraiser(id))
        showError(tr("The appraiser could not be deleted from the catalog database. "
                     "Details are in the log."));
    // The list is requeried after a success or a failure, so it shows what the database holds.
    refreshList();
}

bool AppraiserWindow::deleteAppraiser(int id)
{
    QSqlDatabase& db = SQLStorage::getInstance().getCatalogDatabase();
    // Both deletes share one transaction and stop at the first failure without commit. The
    // appraiser row goes before the specialist row that shares its id.
    SqlTransaction transaction(db);
    if (!transaction.isActive())
        return false;
    for (const QString& statement : { QStringLiteral("delete from appraiser where id_appr=:1"),
             QStringLiteral("delete from specialist where id_spec=:1") }) {
        QSqlQuery query(db);
        query.prepare(statement);
        query.bindValue(QStringLiteral(":1"), id);
        if (!SqlTransaction::exec(query))
            return false;
    }
    // The commit's result is the method's result; only a successful commit reports the deletion.
    return transaction.commit();
}

void AppraiserWindow::on_buttonClose_clicked()
{
    // Hidden rather than closed, so the same dialog object can be shown again.
    hide();
}

void AppraiserWindow::showError(const QString& text)
{
    DialogPrompts::error(this, text);
}

bool AppraiserWindow::askDelete(const QString& name)
{
    return DialogPrompts::question(this, tr("Delete \"%1\" from the catalog?").arg(name));
}
