// The vehicle page: catalog cascade, mirrors of power and mileage, VIN.
#include "app/mainwindow.h"
#include "app/ui_mainwindow.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "base/real.h"
#include "catalog/peopleidentdoccatalog.h"
#include "catalog/vehiclebodytypecatalog.h"
#include "catalog/vehiclebrandcatalog.h"
#include "catalog/vehiclemodelcatalog.h"
#include "catalog/vehicletransmissioncatalog.h"
#include "catalog/vehicletypecatalog.h"
#include "evaluation/evaluationstorage.h"
#include "evaluation/torvane.h"
#include "pages/pagepeoplewidget.h"
#include "records/vehicle.h"
#include "records/vehicleowner.h"
#include "fields/numberfield.h"
#include "fields/widgetutils.h"

#include <TorvaLog/logger.h>

#include <QLocale>
#include <QMessageBox>

#include <cmath>

namespace {

QString intText(int value)
{
    // Negative values show as an empty field, so -1 reads as blank.
    return value < 0 ? QString() : NumberText::integer(value);
}

int intFrom(QLineEdit* field)
{
    return NumberField::integer(*field);
}

Real realFrom(QLineEdit* field)
{
    return NumberField::real(*field);
}

QString realText(const Real& value)
{
    return NumberText::real(value);
}

QString moneyText(const Money& value)
{
    return NumberText::money(value);
}

Money moneyFrom(QLineEdit* field)
{
    return NumberField::money(*field);
}

// A filtered catalog reloaded under the filter even when the filter stays.
template <class Catalog, class Setter, class Getter>
SimpleCatalogItems filtered(Catalog* catalog, int filter, Setter set, Getter get)
{
    // The getter and setter are called through member pointers, so one helper serves both brands
    // filtered by type and models filtered by brand.
    if ((catalog->*get)() == filter)
        catalog->load();
    else
        (catalog->*set)(filter);
    SimpleCatalogItems names;
    return catalog->getNames(names);
}

} // namespace

void MainWindow::fillVehicle()
{
    Vehicle& v = TV()->getVehicle();
    QString text;
    QDate date;
    Real real;
    Money money;

    // Each filter must stand before the next id is looked up.
    const int type = v.getType();
    setLookupIndex(ui->vehicleType, type);
    fillVehicleTypeRelatedPopup(type, true);
    setLookupIndex(ui->vehicleBodyType, v.getBodyType());
    const int brand = v.getBrand();
    setLookupIndex(ui->vehicleBrand, brand);
    // The type popup has just cleared the brand's edit text, so the stored brand name is written
    // after it; a name missing from the catalog still shows as typed text.
    ui->vehicleBrand->setEditText(v.getBrand(text));
    fillVehicleBrandRelatedPopup(brand, true);
    setLookupIndex(ui->vehicleModel, v.getModel());
    // Likewise, the brand popup has just cleared the model's edit text.
    ui->vehicleModel->setEditText(v.getModel(text));
    setLookupIndex(ui->vehicleTransmission, v.getTransmission());

    ui->vehicleEquipment->setText(v.getEquipment(text));
    ui->vehicleRegistration->setText(v.getRegistration(text));
    ui->vehicleRegistrationDate->setDate(v.getRegistrationDate(date));
    ui->vehiclePassport->setText(v.getPassport(text));
    ui->vehiclePassportDate->setDate(v.getPassportDate(date));
    ui->vehiclePassportDupe->setChecked(v.getPassportDupe());
    ui->vehicleGovNumber->setText(v.getGovNumber(text));
    ui->vehicleVIN->setText(v.getVIN(text));
    ui->vehicleBuildDate->setDate(v.getBuildDate(date));
    ui->vehicleEngine->setText(v.getEngine(text));
    ui->vehicleEngineModel->setText(v.getEngineModel(text));
    ui->vehicleChassis->setText(v.getChassis(text));
    ui->vehicleBody->setText(v.getBodyNumber(text));
    ui->vehicleColor->setText(v.getColor(text));
    ui->vehicleEngineCapacity->setText(intText(v.getEngineCapacity()));
    ui->vehicleLocation->setText(v.getLocation(text));
    ui->vehiclePower->setText(realText(v.getEnginePower(real)));
    ui->vehiclePowerA->setText(realText(v.getEnginePowerA(real)));
    ui->vehicleMileage->setText(intText(v.getMileage()));
    ui->vehicleMileageA->setText(intText(v.getMileageA()));
    ui->inspectionCertificate->setText(v.getInspectionCertificate(text));
    ui->inspectionCertificateDate->setDate(v.getInspectionCertificateDate(date));
    ui->inspectionResult->setText(v.getInspectionResult(text));
    ui->inspectionTechnicalState->setText(v.getTechnicalState(text));
    ui->inspectionCurrentUsage->setText(v.getCurrentUsage(text));
    ui->inspectionEncumbrance->setText(v.getEncumbrance(text));
    ui->vehicleInventory->setText(v.getInventory(text));
    ui->vehicleInventoryCost->setText(moneyText(v.getInventoryCost(money)));
    ui->vehicleInventoryDocument->setText(v.getInventoryDoc(text));
    ui->vehicleInventoryDocumentDate->setDate(v.getInventoryDocDate(date));
    ui->vehicleOtherFacts->setPlainText(v.getOtherFacts(text));
    // The inventory fields are shown only when the vehicle owner's type is ORG.
    ui->inventoryGroup->setVisible(TV()->getVehicleOwner().getType() == ORG);

    // A name that the catalog lacks selects nothing; the record keeps it
    // until the user picks another value. The record gives type and
    // transmission only through the catalog, so their names are the tags.
    const EvaluationStorage& store = TV()->getStorage();
    // Names kept for the previous record are dropped before this record's names are read.
    keptVehicleType.clear();
    keptBodyType.clear();
    keptTransmission.clear();
    if (ui->vehicleType->currentIndex() == -1)
        store.getTag(QStringLiteral("ТИП_ТС"), keptVehicleType);
    if (ui->vehicleBodyType->currentIndex() == -1)
        v.getBodyType(keptBodyType);
    if (ui->vehicleTransmission->currentIndex() == -1)
        store.getTag(QStringLiteral("ТИП_КПП"), keptTransmission);

    // QLineEdit::setText already clears a line edit's modified flag, so only the combo boxes, date
    // fields, check box and other-facts editor need an explicit reset.
    for (QComboBoxNoWheel* box :
        { ui->vehicleType, ui->vehicleBodyType, ui->vehicleBrand, ui->vehicleModel, ui->vehicleTransmission })
        box->setModified(false);
    for (DateEditWidget* field : { ui->vehicleRegistrationDate, ui->vehiclePassportDate, ui->vehicleBuildDate,
             ui->inspectionCertificateDate, ui->vehicleInventoryDocumentDate })
        field->setModified(false);
    ui->vehiclePassportDupe->setModified(false);
    ui->vehicleOtherFacts->setModified(false);
}

void MainWindow::readVehicle()
{
    Vehicle& v = TV()->getVehicle();
    // While a name is kept and nothing is selected, the record's type is left alone, so the
    // unmatched value survives a save; once the user picks an entry, it is written.
    if (!(keptVehicleType.size() && getLookupIdent(ui->vehicleType) == -1))
        v.setType(getLookupIdent(ui->vehicleType));
    if (!(keptBodyType.size() && ui->vehicleBodyType->currentIndex() == -1))
        v.setBodyType(ui->vehicleBodyType->currentText());
    // Brand and model are stored as text, so typed names outside the catalog are kept.
    v.setBrand(ui->vehicleBrand->currentText());
    v.setModel(ui->vehicleModel->currentText());
    if (!(keptTransmission.size() && getLookupIdent(ui->vehicleTransmission) == -1))
        v.setTransmission(getLookupIdent(ui->vehicleTransmission));
    // One QDate buffer serves every date getter in turn.
    QDate date;
    v.setEquipment(ui->vehicleEquipment->text());
    v.setRegistration(ui->vehicleRegistration->text());
    v.setRegistrationDate(ui->vehicleRegistrationDate->getDate(date));
    v.setPassport(ui->vehiclePassport->text());
    v.setPassportDate(ui->vehiclePassportDate->getDate(date));
    v.setPassportDupe(ui->vehiclePassportDupe->isChecked());
    v.setGovNumber(ui->vehicleGovNumber->text());
    v.setVIN(ui->vehicleVIN->text());
    v.setBuildDate(ui->vehicleBuildDate->getDate(date));
    v.setEngine(ui->vehicleEngine->text());
    v.setEngineModel(ui->vehicleEngineModel->text());
    v.setChassis(ui->vehicleChassis->text());
    v.setBodyNumber(ui->vehicleBody->text());
    v.setColor(ui->vehicleColor->text());
    // Every field is written back whether or not it was edited; number fields are parsed by
    // NumberField.
    v.setEngineCapacity(intFrom(ui->vehicleEngineCapacity));
    v.setLocation(ui->vehicleLocation->text());
    v.setEnginePower(realFrom(ui->vehiclePower));
    v.setEnginePowerA(realFrom(ui->vehiclePowerA));
    v.setMileage(intFrom(ui->vehicleMileage));
    v.setMileageA(intFrom(ui->vehicleMileageA));
    v.setInspectionCertificate(ui->inspectionCertificate->text());
    v.setInspectionCertificateDate(ui->inspectionCertificateDate->getDate(date));
    v.setInspectionResult(ui->inspectionResult->text());
    v.setTechnicalState(ui->inspectionTechnicalState->text());
    v.setCurrentUsage(ui->inspectionCurrentUsage->text());
    v.setEncumbrance(ui->inspectionEncumbrance->text());
    v.setInventory(ui->vehicleInventory->text());
    v.setInventoryCost(moneyFrom(ui->vehicleInventoryCost));
    v.setInventoryDoc(ui->vehicleInventoryDocument->text());
    v.setInventoryDocDate(ui->vehicleInventoryDocumentDate->getDate(date));
    v.setOtherFacts(ui->vehicleOtherFacts->toPlainText());
}

bool MainWindow::isModifiedVehicle()
{
    // A single modified field makes the page modified, and each loop returns at the first one
    // found.
    for (const QLineEdit* line : { ui->vehicleEquipment, ui->vehicleRegistration, ui->vehiclePassport,
             ui->vehicleGovNumber, ui->vehicleVIN, ui->vehicleEngine, ui->vehicleEngineModel, ui->vehicleChassis,
             ui->vehicleBody, ui->vehicleColor, ui->vehicleEngineCapacity, ui->vehicleLocation, ui->vehiclePower,
             ui->vehiclePowerA, ui->vehicleMileage, ui->vehicleMileageA, ui->inspectionCertificate,
             ui->inspectionResult, ui->inspectionTechnicalState, ui->inspectionCurrentUsage,
             ui->inspectionEncumbrance, ui->vehicleInventory, ui->vehicleInventoryCost,
             ui->vehicleInventoryDocument }) {
        if (line->isModified())
            return true;
    }
    for (const QComboBoxNoWheel* box :
        { ui->vehicleType, ui->vehicleBodyType, ui->vehicleBrand, ui->vehicleModel, ui->vehicleTransmission }) {
        if (box->isModified())
            return true;
    }
    for (const DateEditWidget* field : { ui->vehicleRegistrationDate, ui->vehiclePassportDate,
             ui->vehicleBuildDate, ui->inspectionCertificateDate, ui->vehicleInventoryDocumentDate }) {
        if (field->isModified())
            return true;
    }
    return ui->vehiclePassportDupe->isModified() || ui->vehicleOtherFacts->isModified();
}

void MainWindow::fillCatalogs()
{
    SimpleCatalogItems kinds;
    PeopleIdentDocCatalog::getInstance().getNames(kinds);
    for (const char* name : { "customerBusinessman", "customerPeople", "ownerBusinessman", "ownerPeople" }) {
        // A page that findChild does not find under one of these object names is skipped.
        if (PagePeopleWidget* page = findChild<PagePeopleWidget*>(QLatin1String(name)))
            page->setDocTypeList(kinds);
    }
    fillVehicleCatalogs();
}

void MainWindow::fillVehicleCatalogs()
{
    SimpleCatalogItems names;
    VehicleTypeCatalog::getInstance()->load();
    WidgetUtils::fillLookup(ui->vehicleType, VehicleTypeCatalog::getInstance()->getNames(names));
    VehicleTransmissionCatalog::getInstance()->load();
    WidgetUtils::fillLookup(ui->vehicleTransmission, VehicleTransmissionCatalog::getInstance()->getNames(names));
    // The filters come from the current selections and isForce is false, so the typed brand and
    // model texts stay.
    fillVehicleTypeRelatedPopup(getLookupIdent(ui->vehicleType), false);
    fillVehicleBrandRelatedPopup(getLookupIdent(ui->vehicleBrand), false);
}

void MainWindow::fillVehicleTypeRelatedPopup(int vehicleType, bool isForce)
{
    VehicleBodyTypeCatalog* bodies = VehicleBodyTypeCatalog::getInstance();
    // The body type catalog takes its filter directly, while brands and models go through
    // filtered.
    bodies->setVehicleType(vehicleType);
    SimpleCatalogItems names;
    // With isForce the edit text is cleared before the list is refilled, so a name belonging to
    // another type is not left showing.
    if (isForce)
        ui->vehicleBodyType->setEditText(QString());
    WidgetUtils::fillLookup(ui->vehicleBodyType, bodies->getNames(names));

    names = filtered(VehicleBrandCatalog::getInstance(), vehicleType, &VehicleBrandCatalog::setVehicleType,
        &VehicleBrandCatalog::getVehicleType);
    if (isForce)
        ui->vehicleBrand->setEditText(QString());
    WidgetUtils::fillLookup(ui->vehicleBrand, names);
}

void MainWindow::fillVehicleBrandRelatedPopup(int vehicleBrand, bool isForce)
{
    LOG_DEBUG() << "vb=" << vehicleBrand;
    const SimpleCatalogItems names = filtered(VehicleModelCatalog::getInstance(), vehicleBrand,
        &VehicleModelCatalog::setVehicleBrand, &VehicleModelCatalog::getVehicleBrand);
    if (isForce)
        ui->vehicleModel->setEditText(QString());
    WidgetUtils::fillLookup(ui->vehicleModel, names);
}

void MainWindow::setLookupIndex(QComboBox* combo, int id)
{
    WidgetUtils::setLookupIndex(combo, id);
}

int MainWindow::getLookupIdent(QComboBox* combo)
{
    return WidgetUtils::getLookupIdent(combo);
}

void MainWindow::on_vehicleType_currentIndexChanged(int)
{
    // automated is true while catalogs are refilled in code, so index changes caused by refilling
    // do not rewrite the record.
    if (automated)
        return;
    const int type = getLookupIdent(ui->vehicleType);
    keptVehicleType.clear();
    // The body types of the old type mean nothing for the new one.
    keptBodyType.clear();
    // The record takes the new type at once, before the popups are refilled.
    TV()->getVehicle().setType(type);
    fillVehicleTypeRelatedPopup(type, true);
    // The brand text was just cleared, so models are refiltered with brand -1.
    fillVehicleBrandRelatedPopup(-1, true);
    emit vehicleType_changed(type);
}

void MainWindow::on_vehicleBrand_currentIndexChanged(int index)
{
    if (automated)
        return;
    // The brand id is read from the item's data; index -1 gives an invalid QVariant and therefore
    // brand 0.
    const int brand = ui->vehicleBrand->itemData(index).toInt();
    TV()->getVehicle().setBrand(ui->vehicleBrand->currentText());
    fillVehicleBrandRelatedPopup(brand, true);
}

void MainWindow::on_vehicleModel_currentIndexChanged(int)
{
    if (automated)
        return;
    Vehicle& v = TV()->getVehicle();
    v.setModel(ui->vehicleModel->currentText());
    // A new model also notifies listeners through vehicleType_changed, passing the record's type.
    emit vehicleType_changed(v.getType());
}

void MainWindow::on_vehicleVIN_editingFinished()
{
    // This is only a warning: the text is kept whatever the answer.
    if (ui->vehicleVIN->text().size() != 17)
        QMessageBox::warning(this, tr("Warning"), tr("The length of VIN-code is not 17 as usial. Are you ready ?"),
            QMessageBox::Ok);
}

void MainWindow::on_vinButton_clicked()
{
    // Copies the VIN into the body number field as it stands.
    ui->vehicleBody->setText(ui->vehicleVIN->text());
}

void MainWindow::mirrorPower(const QString& text, QLineEdit* other, double factor)
{
    if (automated)
        return;
    // Text that does not parse clears the other field, while empty text leaves it as it was.
    bool ok = false;
    const Real value = NumberText::toReal(text, &ok);
    if (ok) {
        // precision(2) is applied to the product before formatting; 100 with factor 1.35962 gives
        // 135.962 before that step.
        Real mirrored = value * Real(factor);
        mirrored.precision(2);
        other->setText(realText(mirrored));
    } else if (!text.isEmpty())
        other->setText(QString());
}

void MainWindow::mirrorMileage(const QString& text, QLineEdit* other, double factor)
{
    if (automated)
        return;
    bool ok = false;
    // Unlike power, empty or unparseable text clears the other field; 1000 with factor 0.6213712
    // gives 621.3712 and shows as 621, and 1 with 1.609344 gives 2.
    const int value = NumberText::toInteger(text, &ok);
    // std::llround rounds halves away from zero.
    other->setText(ok ? QLocale().toString(static_cast<qlonglong>(std::llround(value * factor))) : QString());
}

void MainWindow::on_vehiclePower_textEdited(const QString& text)
{
    // setText on the other field does not emit textEdited, so the two fields do not echo each
    // other; this factor and the one in the reverse handler multiply to about 1, so a value
    // mirrored back comes out close to where it started.
    mirrorPower(text, ui->vehiclePowerA, 1.35962);
}

void MainWindow::on_vehiclePower_editingFinished()
{
    // Mirrors again when editing ends, on Return or loss of focus.
    mirrorPower(ui->vehiclePower->text(), ui->vehiclePowerA, 1.35962);
}

void MainWindow::on_vehiclePowerA_textEdited(const QString& text)
{
    mirrorPower(text, ui->vehiclePower, 0.73549875);
}

void MainWindow::on_vehiclePowerA_editingFinished()
{
    mirrorPower(ui->vehiclePowerA->text(), ui->vehiclePower, 0.73549875);
}

void MainWindow::on_vehicleMileage_textEdited(const QString& text)
{
    // As with power, 0.6213712 and 1.609344 multiply to about 1.
    mirrorMileage(text, ui->vehicleMileageA, 0.6213712);
}

void MainWindow::on_vehicleMileage_editingFinished()
{
    mirrorMileage(ui->vehicleMileage->text(), ui->vehicleMileageA, 0.6213712);
}

void MainWindow::on_vehicleMileageA_textEdited(const QString& text)
{
    mirrorMileage(text, ui->vehicleMileage, 1.609344);
}

void MainWindow::on_vehicleMileageA_editingFinished()
{
    mirrorMileage(ui->vehicleMileageA->text(), ui->vehicleMileage, 1.609344);
}

void MainWindow::on_vehicleCatalog_imported()
{
    // The old flag is restored rather than cleared, so an import that arrives while automated is
    // already set leaves it set.
    const bool saved = automated;
    automated = true;
    LOG_DEBUG() << Q_FUNC_INFO << (saved ? "true" : "false");
    fillCatalogs();
    automated = saved;
}

void MainWindow::on_someCatalogs_imported()
{
    // Same guard as on_vehicleCatalog_imported.
    const bool saved = automated;
    automated = true;
    LOG_DEBUG() << Q_FUNC_INFO << (saved ? "true" : "false");
    fillCatalogs();
    automated = saved;
}
