/*
 * Edits the vehicle models of one chosen brand, edits brands on a page of their own, and starts
 * the download of the vehicle catalog. The type combo narrows the brand combo, and the brand combo
 * sets the model table's filter. Both go through mayDropModelEdits, since reloading the model
 * table drops its cached edits. vehicleType and vehicleBrand hold the last accepted choices, so a
 * refused change can be put back. Import progress, completion and failure come back from src as
 * signals.
 */
#include "dialogs/catalogs/vehiclemodelwindow.h"
#include "ui_vehiclemodelwindow.h"

#include "dialogs/dialogresources.h"
#include "catalog/download/vehiclecatalogsource.h"
#include "catalog/vehiclebrandcatalog.h"
#include "catalog/vehicletypecatalog.h"
#include "dialogs/catalogs/catalogtables.h"
#include "dialogs/dialogprompts.h"
#include "fields/widgetutils.h"

#include <QSignalBlocker>
#include <QSqlRelationalTableModel>

VehicleModelWindow::VehicleModelWindow(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_VehicleModelWindow)
    , catalog(new QSqlRelationalTableModel(nullptr, QSqlDatabase::database()))
    , catalogBrand(new QSqlRelationalTableModel(nullptr, QSqlDatabase::database()))
    , vehicleType(0)
    , vehicleBrand(0)
    , src(new VehicleCatalogSource())
{
    initDialogResources();
    ui->setupUi(this);
    ui->importProgress->hide();

    catalog->setTable(QStringLiteral("vehiclemodel"));
    catalog->setEditStrategy(QSqlTableModel::OnManualSubmit);
    catalog->setHeaderData(2, Qt::Horizontal, QObject::tr("Vehicle model"));
    catalog->setSort(2, Qt::AscendingOrder);
    // Brand id -1 keeps Add disabled until a real brand is chosen.
    setModelFilter(-1);

    ui->catalog->setModel(catalog);
    // Only column 2, the model name, stays visible; column 1 is the one Add fills with the brand
    // id.
    for (int column : { 0, 1, 3, 4 })
        ui->catalog->hideColumn(column);
    CatalogTables::setupView(*ui->catalog, 2);

    CatalogTables::setupBrandModel(*catalogBrand);
    CatalogTables::setupBrandView(*ui->catalogBrand, *catalogBrand);

    loadVehicleTypes();

    connect(src, &CatalogSource::progress, this, &VehicleModelWindow::on_import_progressed);
    connect(src, &CatalogSource::done, this, &VehicleModelWindow::on_import_done);
    connect(src, &CatalogSource::failure, this, &VehicleModelWindow::on_import_failed);

    ui->tabWidget->setCurrentWidget(ui->tabBrands);
}

VehicleModelWindow::~VehicleModelWindow()
{
    delete ui;
    delete catalog;
    delete catalogBrand;
    delete src;
}

void VehicleModelWindow::setModelFilter(int brandId)
{
    // Built only from an integer, so nothing typed reaches the statement.
    catalog->setFilter(QString::asprintf("id_vb=%d", brandId));
    // select() reloads the table and drops any cached model edits, so callers ask the user first.
    catalog->select();
    // Only real brand ids, above 0, allow adding; -1 and 0 do not.
    ui->buttonAdd->setEnabled(brandId > 0);
}

void VehicleModelWindow::loadVehicleTypes()
{
    VehicleTypeCatalog* types = VehicleTypeCatalog::getInstance();
    VehicleBrandCatalog* brands = VehicleBrandCatalog::getInstance();
    SimpleCatalogItems names;
    types->load();
    WidgetUtils::fillLookup(ui->vehicleType, types->getNames(names));
    brands->load();
    WidgetUtils::fillLookup(ui->vehicleBrand, brands->getNames(names));
    // A brand is stored with its vehicle type: none to choose, none to add.
    ui->buttonAddBrand->setEnabled(CatalogTables::hasVehicleTypes());
}

bool VehicleModelWindow::mayDropModelEdits(QComboBox* combo, int previousId)
{
    // There is nothing to lose, or the user agreed to lose it: the caller may go on and reload.
    if (!CatalogTables::hasEdits(*catalog) || askDiscardEdits())
        return true;
    // Setting the index back with signals blocked keeps the slot from running again for the
    // restored value.
    const QSignalBlocker blocker(combo);
    WidgetUtils::setLookupIndex(combo, previousId);
    return false;
}

void VehicleModelWindow::on_vehicleType_currentIndexChanged(int index)
{
    // Read before the question, since a refusal puts the combo back; an empty combo (index -1)
    // gives 0.
    const int chosen = index < 0 ? 0 : ui->vehicleType->itemData(index).toInt();
    if (!mayDropModelEdits(ui->vehicleType, vehicleType))
        return;
    vehicleType = chosen;
    // Dropped once: the brand list's refill must not ask again.
    catalog->revertAll();
    VehicleBrandCatalog* brands = VehicleBrandCatalog::getInstance();
    brands->setVehicleType(vehicleType);
    brands->load();
    SimpleCatalogItems names;
    // When the refill changes the brand combo's index, on_vehicleBrand_currentIndexChanged records
    // the new brand and filters the models; since the cache was just reverted, it asks nothing.
    WidgetUtils::fillLookup(ui->vehicleBrand, brands->getNames(names));
    // Until a brand is chosen under the new type, Add stays off.
    setModelFilter(-1);
}

void VehicleModelWindow::on_vehicleBrand_currentIndexChanged(int index)
{
    const int chosen = index < 0 ? 0 : ui->vehicleBrand->itemData(index).toInt();
    if (!mayDropModelEdits(ui->vehicleBrand, vehicleBrand))
        return;
    vehicleBrand = chosen;
    setModelFilter(vehicleBrand);
}

void VehicleModelWindow::on_buttonAdd_clicked()
{
    // A model without a brand would be saved and never listed again.
    if (vehicleBrand <= 0)
        return;
    const int row = CatalogTables::insertRow(*ui->catalog, *catalog);
    // Column 1 takes the chosen brand id, so the new row belongs to the brand whose models are
    // listed; with brand 7 chosen, the row gets 7 there.
    catalog->setData(catalog->index(row, 1), vehicleBrand, Qt::EditRole);
    ui->catalog->selectRow(row);
}

void VehicleModelWindow::on_buttonDel_clicked()
{
    CatalogTables::removeCurrentRow(*ui->catalog, *catalog);
}

void VehicleModelWindow::on_buttonSave_clicked()
{
    QString error;
    if (!CatalogTables::save(*catalog, error))
        showError(error);
}

void VehicleModelWindow::on_buttonAddBrand_clicked()
{
    // The slot is public and can be called with the button disabled, so the check is repeated
    // here.
    if (!ui->buttonAddBrand->isEnabled())
        return;
    CatalogTables::insertRow(*ui->catalogBrand, *catalogBrand);
}

void VehicleModelWindow::on_buttonDelBrand_clicked()
{
    QString refusal;
    if (!CatalogTables::removeCurrentBrand(*ui->catalogBrand, *catalogBrand, refusal))
        showError(refusal);
}

void VehicleModelWindow::on_buttonSaveBrand_clicked()
{
    QString error;
    if (!CatalogTables::save(*catalogBrand, error))
        showError(error);
}

void VehicleModelWindow::on_buttonImport_clicked()
{
    // The button stays disabled until on_import_done, so a second download cannot be started
    // meanwhile.
    src->startLoad();
    ui->buttonImport->setEnabled(false);
    ui->importProgress->setValue(0);
    ui->importProgress->show();
}

void VehicleModelWindow::on_import_progressed(int percent)
{
    ui->importProgress->setValue(percent);
}

void VehicleModelWindow::on_import_done()
{
    ui->buttonImport->setEnabled(true);
    ui->importProgress->hide();
    // The download changed the catalogs, so the type and brand combos are filled again before
    // listeners are told.
    loadVehicleTypes();
    emit imported();
}

void VehicleModelWindow::on_import_failed(const QString& description)
{
    showError(description);
}

void VehicleModelWindow::showError(const QString& text)
{
    DialogPrompts::error(this, text);
}

bool VehicleModelWindow::askDiscardEdits()
{
    return DialogPrompts::question(this, CatalogTables::discardQuestion());
}
