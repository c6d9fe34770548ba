/*
 * Edits the vehicle brand table through the manual-submit model that the catalog dialogs set up
 * alike. Add, Delete and Save all act on the model's cache, and only Save writes it to the
 * database. Each time the dialog is shown it reads the table again, unless the user keeps pending
 * edits. Add stays disabled while the catalog holds no vehicle type.
 */
#include "dialogs/catalogs/vehiclebrandwindow.h"
#include "ui_vehiclebrandwindow.h"

#include "dialogs/dialogresources.h"
#include "dialogs/catalogs/catalogtables.h"
#include "dialogs/dialogprompts.h"

#include <QSqlRelationalTableModel>

VehicleBrandWindow::VehicleBrandWindow(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_VehicleBrandWindow)
    , catalogBrand(new QSqlRelationalTableModel(nullptr, QSqlDatabase::database()))
{
    initDialogResources();
    ui->setupUi(this);
    CatalogTables::setupBrandModel(*catalogBrand);
    CatalogTables::setupBrandView(*ui->catalogBrand, *catalogBrand);
    // The second tab is shown but cannot be opened.
    ui->tabWidget->setTabEnabled(ui->tabWidget->indexOf(ui->tab_2), false);
    ui->buttonAddBrand->setEnabled(CatalogTables::hasVehicleTypes());
}

VehicleBrandWindow::~VehicleBrandWindow()
{
    delete ui;
    delete catalogBrand;
}

void VehicleBrandWindow::showEvent(QShowEvent* event)
{
    // select() reloads from the database and drops cached edits, so it runs only when there are
    // none or the user agrees to lose them.
    if (!CatalogTables::hasEdits(*catalogBrand) || askDiscardEdits())
        catalogBrand->select();
    // A brand is stored with its vehicle type: none to choose, none to add.
    ui->buttonAddBrand->setEnabled(CatalogTables::hasVehicleTypes());
    QDialog::showEvent(event);
}

void VehicleBrandWindow::on_buttonAddBrand_clicked()
{
    // The slot is public and can be called with the button disabled, so the check is repeated
    // here.
    if (!ui->buttonAddBrand->isEnabled())
        return;
    CatalogTables::insertRow(*ui->catalogBrand, *catalogBrand);
}

void VehicleBrandWindow::on_buttonDelBrand_clicked()
{
    QString refusal;
    if (!CatalogTables::removeCurrentBrand(*ui->catalogBrand, *catalogBrand, refusal))
        showError(refusal);
}

void VehicleBrandWindow::on_buttonSaveBrand_clicked()
{
    QString error;
    if (!CatalogTables::save(*catalogBrand, error))
        showError(error);
}

void VehicleBrandWindow::showError(const QString& text)
{
    DialogPrompts::error(this, text);
}

bool VehicleBrandWindow::askDiscardEdits()
{
    return DialogPrompts::question(this, CatalogTables::discardQuestion());
}
