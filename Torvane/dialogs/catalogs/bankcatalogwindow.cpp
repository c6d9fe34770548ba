/*
 * Lists the bank table through a table model sorted by bank name and imports a new copy from the
 * window's own source on request. The source reports progress, failure and done through signals
 * connected in the constructor. Starting an import disables the button and shows a progress bar;
 * done enables the button again, hides the bar and rereads the table. A failure is shown to the
 * user, and done still follows it.
 */
#include "dialogs/catalogs/bankcatalogwindow.h"
#include "ui_bankcatalogwindow.h"

#include "dialogs/dialogresources.h"
#include "catalog/download/bankcatalogsourcerbc.h"
#include "dialogs/dialogprompts.h"

#include <QHeaderView>
#include <QSqlTableModel>

BankCatalogWindow::BankCatalogWindow(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_BankCatalogWindow)
    , bcs(new BankCatalogSourceRBC())
    , catalog(new QSqlTableModel())
{
    initDialogResources();
    ui->setupUi(this);
    ui->progressImport->hide();

    // The model is created without a database argument, so it reads table bank on the default
    // connection; columns 0 to 2 are BIC, correspondent account and name.
    catalog->setTable(QStringLiteral("bank"));
    catalog->setHeaderData(0, Qt::Horizontal, QObject::tr("bic"));
    catalog->setHeaderData(1, Qt::Horizontal, QObject::tr("raccount"));
    catalog->setHeaderData(2, Qt::Horizontal, QObject::tr("Bank name"));
    catalog->select();

    ui->catalog->setModel(catalog);
    // Sorting through the view orders the model by column 2, the bank name.
    ui->catalog->sortByColumn(2, Qt::AscendingOrder);
    ui->catalog->resizeColumnsToContents();
    ui->catalog->horizontalHeader()->setStretchLastSection(true);
    ui->catalog->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->catalog->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(bcs, &CatalogSource::progress, this, &BankCatalogWindow::on_import_progressed);
    connect(bcs, &CatalogSource::done, this, &BankCatalogWindow::on_import_done);
    connect(bcs, &CatalogSource::failure, this, &BankCatalogWindow::on_import_failed);
}

BankCatalogWindow::~BankCatalogWindow()
{
    delete ui;
    delete catalog;
    delete bcs;
}

void BankCatalogWindow::on_pushImport_clicked()
{
    bcs->startLoad();
    ui->pushImport->setEnabled(false);
    ui->progressImport->setValue(0);
    ui->progressImport->show();
}

void BankCatalogWindow::on_tabWidget_currentChanged(int index)
{
    // Only tab 0, the list, is reread when it becomes current.
    if (index != 0)
        return;
    refresh();
}

void BankCatalogWindow::on_import_progressed(int percent)
{
    ui->progressImport->setValue(percent);
}

void BankCatalogWindow::on_import_done()
{
    ui->pushImport->setEnabled(true);
    ui->progressImport->hide();
    // Reread so the imported rows appear; after a failure this runs too and shows the unchanged
    // table.
    catalog->select();
}

void BankCatalogWindow::on_import_failed(const QString& description)
{
    // The source ends a failure with done() as well; the user is told why
    // the table did not change.
    showError(description);
}

void BankCatalogWindow::showError(const QString& text)
{
    DialogPrompts::error(this, text);
}

void BankCatalogWindow::refresh()
{
    // Column widths are recomputed because the reread rows may be wider or narrower.
    catalog->select();
    ui->catalog->resizeColumnsToContents();
    ui->catalog->horizontalHeader()->setStretchLastSection(true);
}
