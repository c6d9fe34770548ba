#include "vehicleontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"
#include "catalog/vehiclebodytypecatalog.h"
#include "catalog/vehiclebrandcatalog.h"
#include "catalog/vehiclemodelcatalog.h"
#include "catalog/vehicletransmissioncatalog.h"
#include "catalog/vehicletypecatalog.h"

#include <TorvaLog/logger.h>

#include <QIODevice>

VehicleOnTag::VehicleOnTag(EvaluationTagStorage& storage)
    : storage(storage)
{
    keyType = QStringLiteral("ТИП_ТС");
    keyBrand = QStringLiteral("МАРКА_ТС");
    keyBodyType = QStringLiteral("ТИП_КУЗОВА");
    keyModel = QStringLiteral("МОДЕЛЬ_ТС");
    keyTransmission = QStringLiteral("ТИП_КПП");
    keyEquipment = QStringLiteral("КОМПЛЕКТАЦИЯ_ТС");
    keyRegistration = QStringLiteral("СВИДЕТЕЛЬСТВО_О_РЕГИСТРАЦИИ");
    keyRegistrationDate = QStringLiteral("ДАТА_СВИДЕТЕЛЬСТВА_О_РЕГИСТРАЦИИ");
    keyPassport = QStringLiteral("ПТС");
    keyPassportDate = QStringLiteral("ДАТА_ПТС");
    keyPassportDupe = QStringLiteral("ПТС_ДУБЛИКАТ");
    keyGovNumber = QStringLiteral("РЕГИСТРАЦИОННЫЙ_ЗНАК");
    keyBuildDate = QStringLiteral("ДАТА_ВЫПУСКА_ТС");
    keyVIN = QStringLiteral("VIN");
    keyEngine = QStringLiteral("НОМЕР_ДВИГАТЕЛЯ");
    keyChassis = QStringLiteral("НОМЕР_ШАССИ");
    keyEngineModel = QStringLiteral("МОДЕЛЬ_ДВИГАТЕЛЯ");
    keyBodyNumber = QStringLiteral("НОМЕР_КУЗОВА");
    keyColor = QStringLiteral("ЦВЕТ_КУЗОВА");
    keyLocation = QStringLiteral("МЕСТО_НАХОЖДЕНИЯ_ТС");
    keyEngineCapacity = QStringLiteral("РАБОЧИЙ_ОБЪЕМ");
    keyEnginePower = QStringLiteral("МОЩНОСТЬ_КВТ");
    keyEnginePowerA = QStringLiteral("МОЩНОСТЬ_ЛС");
    keyMileage = QStringLiteral("ПРОБЕГ_КМ");
    keyMileageA = QStringLiteral("ПРОБЕГ_МИЛЬ");
    keyInspectionCert = QStringLiteral("НОМЕР_АКТА_ОСМОТРА");
    keyInspectionDate = QStringLiteral("ДАТА_АКТА_ОСМОТРА");
    keyInspectionResult = QStringLiteral("ПРИ_ОСМОТРЕ_ТС_ОБНАРУЖЕНО");
    keyTechState = QStringLiteral("СОСТОЯНИЕ_ТС");
    keyCurrUsage = QStringLiteral("ТЕКУЩЕЕ_ИСПОЛЬЗОВАНИЕ_ТС");
    keyEncumbrance = QStringLiteral("ОБРЕМЕНЕНИЯ_ТС");
    keyInventory = QStringLiteral("ИНВЕНТАРНЫЙ_НОМЕР_ТС");
    keyInventoryCost = QStringLiteral("БАЛАНСОВАЯ_СТОИМОСТЬ_ТС");
    keyInventoryDoc = QStringLiteral("ОСНОВАНИЕ_БАЛАНСОВОЙ_СТОИМОСТИ_ТС");
    keyInventoryDocDate = QStringLiteral("ДАТА_БАЛАНСОВОЙ_СТОИМОСТИ_ТС");
    keyOtherFacts = QStringLiteral("ДРУГИЕ_ФАКТОРЫ_ТС");
}

QString& VehicleOnTag::text(const QString& key, QString& retval) const
{
    storage.getTag(key, retval);
    return retval;
}

bool VehicleOnTag::save(QIODevice& out)
{
    QString val;
    QDate date;
    Real real;
    Money money;
    QByteArray line;
    out.write(TagUtils::mkTagLine(keyType, savedName(keyType, getType(), val), line));
    out.write(TagUtils::mkTagLine(keyBrand, getBrand(val), line));
    out.write(TagUtils::mkTagLine(keyBodyType, getBodyType(val), line));
    out.write(TagUtils::mkTagLine(keyModel, getModel(val), line));
    out.write(TagUtils::mkTagLine(
        keyTransmission, savedName(keyTransmission, getTransmission(), val), line));
    out.write(TagUtils::mkTagLine(keyEquipment, getEquipment(val), line));
    out.write(TagUtils::mkTagLine(keyRegistration, getRegistration(val), line));
    out.write(TagUtils::mkTagLine(keyRegistrationDate, getRegistrationDate(date), line));
    out.write(TagUtils::mkTagLine(keyPassport, getPassport(val), line));
    out.write(TagUtils::mkTagLine(keyPassportDate, getPassportDate(date), line));
    out.write(TagUtils::mkTagLine(keyPassportDupe, getPassportDupe(), line));
    out.write(TagUtils::mkTagLine(keyGovNumber, getGovNumber(val), line));
    out.write(TagUtils::mkTagLine(keyBuildDate, getBuildDate(date), line));
    out.write(TagUtils::mkTagLine(keyVIN, getVIN(val), line));
    out.write(TagUtils::mkTagLine(keyEngine, getEngine(val), line));
    out.write(TagUtils::mkTagLine(keyChassis, getChassis(val), line));
    out.write(TagUtils::mkTagLine(keyEngineModel, getEngineModel(val), line));
    out.write(TagUtils::mkTagLine(keyBodyNumber, getBodyNumber(val), line));
    out.write(TagUtils::mkTagLine(keyColor, getColor(val), line));
    out.write(TagUtils::mkTagLine(keyLocation, getLocation(val), line));
    out.write(TagUtils::mkTagLine(keyEngineCapacity, getEngineCapacity(), line));
    out.write(TagUtils::mkTagLine(keyEnginePower, getEnginePower(real), line));
    out.write(TagUtils::mkTagLine(keyEnginePowerA, getEnginePowerA(real), line));
    out.write(TagUtils::mkTagLine(keyMileage, getMileage(), line));
    out.write(TagUtils::mkTagLine(keyMileageA, getMileageA(), line));
    out.write(TagUtils::mkTagLine(keyInspectionCert, getInspectionCertificate(val), line));
    out.write(TagUtils::mkTagLine(keyInspectionDate, getInspectionCertificateDate(date), line));
    out.write(TagUtils::mkTagLine(keyInspectionResult, getInspectionResult(val), line));
    out.write(TagUtils::mkTagLine(keyTechState, getTechnicalState(val), line));
    out.write(TagUtils::mkTagLine(keyCurrUsage, getCurrentUsage(val), line));
    out.write(TagUtils::mkTagLine(keyEncumbrance, getEncumbrance(val), line));
    out.write(TagUtils::mkTagLine(keyInventory, getInventory(val), line));
    out.write(TagUtils::mkTagLine(keyInventoryCost, getInventoryCost(money), line));
    out.write(TagUtils::mkTagLine(keyInventoryDoc, getInventoryDoc(val), line));
    out.write(TagUtils::mkTagLine(keyInventoryDocDate, getInventoryDocDate(date), line));
    out.write(TagUtils::mkTagLine(keyOtherFacts, getOtherFacts(val), line));
    return true;
}

int VehicleOnTag::getType() const
{
    QString name;
    if (text(keyType, name).isNull())
        return -1;
    return VehicleTypeCatalog::getInstance()->find(name);
}

QString& VehicleOnTag::getType(QString& retval) const
{
    VehicleTypeCatalog::getInstance()->getName(getType(), retval);
    return retval;
}

void VehicleOnTag::setType(int id)
{
    QString name;
    VehicleTypeCatalog::getInstance()->getName(id, name);
    storage.setTag(keyType, name);
}

int VehicleOnTag::getBodyType() const
{
    QString name;
    if (text(keyBodyType, name).isNull())
        return -1;
    return VehicleBodyTypeCatalog::getInstance()->find(name);
}

QString& VehicleOnTag::getBodyType(QString& retval) const
{
    return text(keyBodyType, retval);
}

void VehicleOnTag::setBodyType(const QString& val)
{
    storage.setTag(keyBodyType, val);
}

int VehicleOnTag::getBrand() const
{
    QString name;
    if (text(keyBrand, name).isNull())
        return -1;
    VehicleBrandCatalog& brands = *VehicleBrandCatalog::getInstance();
    brands.setVehicleType(getType());
    return brands.find(name);
}

QString& VehicleOnTag::getBrand(QString& retval) const
{
    return text(keyBrand, retval);
}

void VehicleOnTag::setBrand(const QString& val)
{
    LOG_DEBUG() << keyBrand << val;
    storage.setTag(keyBrand, val);
}

int VehicleOnTag::getModel() const
{
    QString name;
    if (text(keyModel, name).isNull())
        return -1;
    VehicleModelCatalog& models = *VehicleModelCatalog::getInstance();
    models.setVehicleBrand(getBrand());
    return models.find(name);
}

QString& VehicleOnTag::getModel(QString& retval) const
{
    return text(keyModel, retval);
}

void VehicleOnTag::setModel(const QString& val)
{
    LOG_DEBUG() << keyModel << val;
    storage.setTag(keyModel, val);
}

int VehicleOnTag::getTransmission() const
{
    QString name;
    if (text(keyTransmission, name).isNull())
        return -1;
    return VehicleTransmissionCatalog::getInstance()->find(name);
}

void VehicleOnTag::setTransmission(int id)
{
    QString name;
    VehicleTransmissionCatalog::getInstance()->getName(id, name);
    storage.setTag(keyTransmission, name);
}

// The line of the type and of the transmission holds the catalog's name, but
// a name that the local catalog does not hold is written as stored: an
// evaluation made with another catalog would otherwise lose it.
QString& VehicleOnTag::savedName(const QString& key, int id, QString& retval) const
{
    if (id == -1)
        return text(key, retval);
    if (key == keyType)
        return getType(retval);
    return transmissionName(retval);
}

QString& VehicleOnTag::getEquipment(QString& retval) const
{
    return text(keyEquipment, retval);
}

void VehicleOnTag::setEquipment(const QString& val)
{
    storage.setTag(keyEquipment, val);
}

QString& VehicleOnTag::getRegistration(QString& retval) const
{
    return text(keyRegistration, retval);
}

void VehicleOnTag::setRegistration(const QString& val)
{
    storage.setTag(keyRegistration, val);
}

QDate& VehicleOnTag::getRegistrationDate(QDate& retval) const
{
    storage.getTag(keyRegistrationDate, retval);
    return retval;
}

void VehicleOnTag::setRegistrationDate(const QDate& val)
{
    storage.setTag(keyRegistrationDate, val);
}

QString& VehicleOnTag::getPassport(QString& retval) const
{
    return text(keyPassport, retval);
}

void VehicleOnTag::setPassport(const QString& val)
{
    storage.setTag(keyPassport, val);
}

QDate& VehicleOnTag::getPassportDate(QDate& retval) const
{
    storage.getTag(keyPassportDate, retval);
    return retval;
}

void VehicleOnTag::setPassportDate(const QDate& val)
{
    storage.setTag(keyPassportDate, val);
}

bool VehicleOnTag::getPassportDupe() const
{
    bool val = false;
    storage.getTag(keyPassportDupe, val);
    return val;
}

void VehicleOnTag::setPassportDupe(bool val)
{
    storage.setTag(keyPassportDupe, val);
}

QString& VehicleOnTag::getGovNumber(QString& retval) const
{
    return text(keyGovNumber, retval);
}

void VehicleOnTag::setGovNumber(const QString& val)
{
    storage.setTag(keyGovNumber, val);
}

QDate& VehicleOnTag::getBuildDate(QDate& retval) const
{
    storage.getTag(keyBuildDate, retval);
    return retval;
}

void VehicleOnTag::setBuildDate(const QDate& val)
{
    storage.setTag(keyBuildDate, val);
}

QString& VehicleOnTag::getVIN(QString& retval) const
{
    return text(keyVIN, retval);
}

void VehicleOnTag::setVIN(const QString& val)
{
    storage.setTag(keyVIN, val);
}

QString& VehicleOnTag::getEngine(QString& retval) const
{
    return text(keyEngine, retval);
}

void VehicleOnTag::setEngine(const QString& val)
{
    storage.setTag(keyEngine, val);
}

QString& VehicleOnTag::getChassis(QString& retval) const
{
    return text(keyChassis, retval);
}

void VehicleOnTag::setChassis(const QString& val)
{
    storage.setTag(keyChassis, val);
}

QString& VehicleOnTag::getEngineModel(QString& retval) const
{
    return text(keyEngineModel, retval);
}

void VehicleOnTag::setEngineModel(const QString& val)
{
    storage.setTag(keyEngineModel, val);
}

QString& VehicleOnTag::getBodyNumber(QString& retval) const
{
    return text(keyBodyNumber, retval);
}

void VehicleOnTag::setBodyNumber(const QString& val)
{
    storage.setTag(keyBodyNumber, val);
}

QString& VehicleOnTag::getColor(QString& retval) const
{
    return text(keyColor, retval);
}

void VehicleOnTag::setColor(const QString& val)
{
    storage.setTag(keyColor, val);
}

QString& VehicleOnTag::getLocation(QString& retval) const
{
    return text(keyLocation, retval);
}

void VehicleOnTag::setLocation(const QString& val)
{
    storage.setTag(keyLocation, val);
}

int VehicleOnTag::getEngineCapacity() const
{
    int val = -1;
    storage.getTag(keyEngineCapacity, val);
    return val;
}

void VehicleOnTag::setEngineCapacity(int val)
{
    storage.setTag(keyEngineCapacity, val);
}

Real& VehicleOnTag::getEnginePower(Real& retval) const
{
    storage.getTag(keyEnginePower, retval);
    return retval;
}

void VehicleOnTag::setEnginePower(const Real& val)
{
    storage.setTag(keyEnginePower, val);
}

int VehicleOnTag::getMileage() const
{
    int val = -1;
    storage.getTag(keyMileage, val);
    return val;
}

void VehicleOnTag::setMileage(int val)
{
    storage.setTag(keyMileage, val);
}

Real& VehicleOnTag::getEnginePowerA(Real& retval) const
{
    storage.getTag(keyEnginePowerA, retval);
    return retval;
}

void VehicleOnTag::setEnginePowerA(const Real& val)
{
    storage.setTag(keyEnginePowerA, val);
}

int VehicleOnTag::getMileageA() const
{
    int val = -1;
    storage.getTag(keyMileageA, val);
    return val;
}

void VehicleOnTag::setMileageA(int val)
{
    storage.setTag(keyMileageA, val);
}

QString& VehicleOnTag::getInspectionCertificate(QString& retval) const
{
    return text(keyInspectionCert, retval);
}

void VehicleOnTag::setInspectionCertificate(const QString& val)
{
    storage.setTag(keyInspectionCert, val);
}

QDate& VehicleOnTag::getInspectionCertificateDate(QDate& retval) const
{
    storage.getTag(keyInspectionDate, retval);
    return retval;
}

void VehicleOnTag::setInspectionCertificateDate(const QDate& val)
{
    storage.setTag(keyInspectionDate, val);
}

QString& VehicleOnTag::getInspectionResult(QString& retval) const
{
    return text(keyInspectionResult, retval);
}

void VehicleOnTag::setInspectionResult(const QString& val)
{
    storage.setTag(keyInspectionResult, val);
}

QString& VehicleOnTag::getTechnicalState(QString& retval) const
{
    return text(keyTechState, retval);
}

void VehicleOnTag::setTechnicalState(const QString& val)
{
    storage.setTag(keyTechState, val);
}

QString& VehicleOnTag::getCurrentUsage(QString& retval) const
{
    return text(keyCurrUsage, retval);
}

void VehicleOnTag::setCurrentUsage(const QString& val)
{
    storage.setTag(keyCurrUsage, val);
}

QString& VehicleOnTag::getEncumbrance(QString& retval) const
{
    return text(keyEncumbrance, retval);
}

void VehicleOnTag::setEncumbrance(const QString& val)
{
    storage.setTag(keyEncumbrance, val);
}

QString& VehicleOnTag::getInventory(QString& retval) const
{
    return text(keyInventory, retval);
}

void VehicleOnTag::setInventory(const QString& val)
{
    storage.setTag(keyInventory, val);
}

Money& VehicleOnTag::getInventoryCost(Money& retval) const
{
    storage.getTag(keyInventoryCost, retval);
    return retval;
}

void VehicleOnTag::setInventoryCost(const Money& val)
{
    storage.setTag(keyInventoryCost, val);
}

QString& VehicleOnTag::getInventoryDoc(QString& retval) const
{
    return text(keyInventoryDoc, retval);
}

void VehicleOnTag::setInventoryDoc(const QString& val)
{
    storage.setTag(keyInventoryDoc, val);
}

QDate& VehicleOnTag::getInventoryDocDate(QDate& retval) const
{
    storage.getTag(keyInventoryDocDate, retval);
    return retval;
}

void VehicleOnTag::setInventoryDocDate(const QDate& val)
{
    storage.setTag(keyInventoryDocDate, val);
}

QString& VehicleOnTag::getOtherFacts(QString& retval) const
{
    return text(keyOtherFacts, retval);
}

void VehicleOnTag::setOtherFacts(const QString& val)
{
    storage.setTag(keyOtherFacts, val);
}
