/*
 * Implements the shared part of the vehicle record. getTag sends a tag name to the matching
 * virtual getter and renders its value as text, and transmissionName turns the transmission id
 * into the catalog's name. Both rely only on the pure virtual getters and the key members, so they
 * work for any subclass that names its keys.
 */
#include "vehicle.h"

#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"
#include "catalog/vehicletransmissioncatalog.h"

Vehicle::Vehicle() = default;

Vehicle::~Vehicle() = default;

QString& Vehicle::transmissionName(QString& retval) const
{
    // With VehicleOnTag, a missing transmission name makes this call pass -1; what getName writes
    // for that value depends on the catalog.
    VehicleTransmissionCatalog::getInstance()->getName(getTransmission(), retval);
    return retval;
}

// Checks the keys one by one in a fixed order, and the first key that is equal wins.
bool Vehicle::getTag(const QString& tag, QString& retval, tagflag_t flags) const
{
    if (tag == keyType) {
        getType(retval);
    } else if (tag == keyBrand) {
        getBrand(retval);
    } else if (tag == keyBodyType) {
        getBodyType(retval);
    } else if (tag == keyModel) {
        getModel(retval);
    } else if (tag == keyTransmission) {
        // Transmission has no text getter. Its tag yields the catalog's name derived from the id,
        // not the stored text.
        transmissionName(retval);
    } else if (tag == keyEquipment) {
        getEquipment(retval);
    } else if (tag == keyRegistration) {
        getRegistration(retval);
    } else if (tag == keyRegistrationDate) {
        QDate date;
        // The local QDate only receives the value; the formatted text ends up in retval.
        TagUtils::condProcessFlagDATE(flags, getRegistrationDate(date), retval);
    } else if (tag == keyPassport) {
        getPassport(retval);
    } else if (tag == keyPassportDate) {
        QDate date;
        TagUtils::condProcessFlagDATE(flags, getPassportDate(date), retval);
    } else if (tag == keyPassportDupe) {
        // Bool, int and Real values are formatted without the flags.
        TagUtils::processBool(getPassportDupe(), retval);
    } else if (tag == keyGovNumber) {
        getGovNumber(retval);
    } else if (tag == keyBuildDate) {
        QDate date;
        TagUtils::condProcessFlagDATE(flags, getBuildDate(date), retval);
    } else if (tag == keyVIN) {
        getVIN(retval);
    } else if (tag == keyEngine) {
        getEngine(retval);
    } else if (tag == keyChassis) {
        getChassis(retval);
    } else if (tag == keyEngineModel) {
        getEngineModel(retval);
    } else if (tag == keyBodyNumber) {
        getBodyNumber(retval);
    } else if (tag == keyColor) {
        getColor(retval);
    } else if (tag == keyLocation) {
        getLocation(retval);
    } else if (tag == keyEngineCapacity) {
        TagUtils::processInt(getEngineCapacity(), retval);
    } else if (tag == keyEnginePower) {
        // val is scratch space that the getter fills before it is formatted.
        Real val;
        TagUtils::processReal(getEnginePower(val), retval);
    } else if (tag == keyEnginePowerA) {
        Real val;
        TagUtils::processReal(getEnginePowerA(val), retval);
    } else if (tag == keyMileage) {
        TagUtils::processInt(getMileage(), retval);
    } else if (tag == keyMileageA) {
        TagUtils::processInt(getMileageA(), retval);
    } else if (tag == keyInspectionCert) {
        getInspectionCertificate(retval);
    } else if (tag == keyInspectionDate) {
        QDate date;
        TagUtils::condProcessFlagDATE(flags, getInspectionCertificateDate(date), retval);
    } else if (tag == keyInspectionResult) {
        getInspectionResult(retval);
    } else if (tag == keyTechState) {
        getTechnicalState(retval);
    } else if (tag == keyCurrUsage) {
        getCurrentUsage(retval);
    } else if (tag == keyEncumbrance) {
        getEncumbrance(retval);
    } else if (tag == keyInventory) {
        getInventory(retval);
    } else if (tag == keyInventoryCost) {
        Money val;
        // Money is formatted through condProcessFlagMONEY, so the flags can change how the amount
        // reads.
        TagUtils::condProcessFlagMONEY(flags, getInventoryCost(val), retval);
    } else if (tag == keyInventoryDoc) {
        getInventoryDoc(retval);
    } else if (tag == keyInventoryDocDate) {
        QDate date;
        TagUtils::condProcessFlagDATE(flags, getInventoryDocDate(date), retval);
    } else if (tag == keyOtherFacts) {
        getOtherFacts(retval);
    } else {
        // For an unknown tag it returns false without touching retval.
        return false;
    }
    return true;
}
