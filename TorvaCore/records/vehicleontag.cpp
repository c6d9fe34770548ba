/*
 * Keeps the vehicle record as tags in an EvaluationTagStorage: every getter reads one tag and
 * every setter writes one, under key names the constructor copies from the fields table.
 * Catalog-backed fields keep names in storage and turn them into ids on demand. getType and
 * getTransmission look the name up directly, getBrand first sets the shared brand catalog's
 * vehicle type from getType, and getModel sets the model catalog's brand from getBrand, so one
 * model lookup walks model, brand and type.
 */
#include "vehicleontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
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

namespace {

enum FieldFlag {
    // The line holds the catalog's name for the stored one when the catalog
    // knows it.
    CatalogName = 1,
};

// Generic read for the typed kinds. It fills value from the storage tag and returns it, so a
// getter can return in one expression. Whatever the caller put in value, such as -1 or false,
// comes back if the storage leaves it unchanged.
template<typename T>
T& read(const EvaluationTagStorage& storage, const QString& key, T& value)
{
    storage.getTag(key, value);
    return value;
}

} // namespace

// One row of the table: the key member it names, that key's tag text, the kind TagField uses to
// write its line, and the FieldFlag bits.
struct VehicleOnTag::Field {
    // Points to a key declared in Vehicle. &VehicleOnTag::keyType has this type because the member
    // is inherited, which lets the table reach the base's keys.
    QString Vehicle::*key;
    const char* tag;
    // Not consulted for CatalogName rows, which save writes itself.
    TagKind kind;
    // Rows that omit it get 0, which means a plain line.
    int flags = 0;
};

// Row order is the line order of save and differs from the declaration order in Vehicle; here
// keyEnginePowerA comes before keyMileage. Each of the 36 key members appears exactly once, and
// only the type and transmission rows carry CatalogName.
const VehicleOnTag::Field VehicleOnTag::fields[] = {
    { &VehicleOnTag::keyType, "ТИП_ТС", TagKind::Text, CatalogName },
    { &VehicleOnTag::keyBrand, "МАРКА_ТС", TagKind::Text },
    { &VehicleOnTag::keyBodyType, "ТИП_КУЗОВА", TagKind::Text },
    { &VehicleOnTag::keyModel, "МОДЕЛЬ_ТС", TagKind::Text },
    { &VehicleOnTag::keyTransmission, "ТИП_КПП", TagKind::Text, CatalogName },
    { &VehicleOnTag::keyEquipment, "КОМПЛЕКТАЦИЯ_ТС", TagKind::Text },
    { &VehicleOnTag::keyRegistration, "СВИДЕТЕЛЬСТВО_О_РЕГИСТРАЦИИ", TagKind::Text },
    { &VehicleOnTag::keyRegistrationDate, "ДАТА_СВИДЕТЕЛЬСТВА_О_РЕГИСТРАЦИИ", TagKind::Date },
    { &VehicleOnTag::keyPassport, "ПТС", TagKind::Text },
    { &VehicleOnTag::keyPassportDate, "ДАТА_ПТС", TagKind::Date },
    { &VehicleOnTag::keyPassportDupe, "ПТС_ДУБЛИКАТ", TagKind::Bool },
    { &VehicleOnTag::keyGovNumber, "РЕГИСТРАЦИОННЫЙ_ЗНАК", TagKind::Text },
    { &VehicleOnTag::keyBuildDate, "ДАТА_ВЫПУСКА_ТС", TagKind::Date },
    { &VehicleOnTag::keyVIN, "VIN", TagKind::Text },
    { &VehicleOnTag::keyEngine, "НОМЕР_ДВИГАТЕЛЯ", TagKind::Text },
    { &VehicleOnTag::keyChassis, "НОМЕР_ШАССИ", TagKind::Text },
    { &VehicleOnTag::keyEngineModel, "МОДЕЛЬ_ДВИГАТЕЛЯ", TagKind::Text },
    { &VehicleOnTag::keyBodyNumber, "НОМЕР_КУЗОВА", TagKind::Text },
    { &VehicleOnTag::keyColor, "ЦВЕТ_КУЗОВА", TagKind::Text },
    { &VehicleOnTag::keyLocation, "МЕСТО_НАХОЖДЕНИЯ_ТС", TagKind::Text },
    { &VehicleOnTag::keyEngineCapacity, "РАБОЧИЙ_ОБЪЕМ", TagKind::Int },
    { &VehicleOnTag::keyEnginePower, "МОЩНОСТЬ_КВТ", TagKind::Real },
    { &VehicleOnTag::keyEnginePowerA, "МОЩНОСТЬ_ЛС", TagKind::Real },
    { &VehicleOnTag::keyMileage, "ПРОБЕГ_КМ", TagKind::Int },
    { &VehicleOnTag::keyMileageA, "ПРОБЕГ_МИЛЬ", TagKind::Int },
    { &VehicleOnTag::keyInspectionCert, "НОМЕР_АКТА_ОСМОТРА", TagKind::Text },
    { &VehicleOnTag::keyInspectionDate, "ДАТА_АКТА_ОСМОТРА", TagKind::Date },
    { &VehicleOnTag::keyInspectionResult, "ПРИ_ОСМОТРЕ_ТС_ОБНАРУЖЕНО", TagKind::Text },
    { &VehicleOnTag::keyTechState, "СОСТОЯНИЕ_ТС", TagKind::Text },
    { &VehicleOnTag::keyCurrUsage, "ТЕКУЩЕЕ_ИСПОЛЬЗОВАНИЕ_ТС", TagKind::Text },
    { &VehicleOnTag::keyEncumbrance, "ОБРЕМЕНЕНИЯ_ТС", TagKind::Text },
    { &VehicleOnTag::keyInventory, "ИНВЕНТАРНЫЙ_НОМЕР_ТС", TagKind::Text },
    { &VehicleOnTag::keyInventoryCost, "БАЛАНСОВАЯ_СТОИМОСТЬ_ТС", TagKind::Money },
    { &VehicleOnTag::keyInventoryDoc, "ОСНОВАНИЕ_БАЛАНСОВОЙ_СТОИМОСТИ_ТС", TagKind::Text },
    { &VehicleOnTag::keyInventoryDocDate, "ДАТА_БАЛАНСОВОЙ_СТОИМОСТИ_ТС", TagKind::Date },
    { &VehicleOnTag::keyOtherFacts, "ДРУГИЕ_ФАКТОРЫ_ТС", TagKind::Text },
};

// The storage is held by reference and must outlive this record.
VehicleOnTag::VehicleOnTag(EvaluationTagStorage& storage)
    : storage(storage)
{
    // Names every key before any getter can run. A key missing from this table would be neither
    // named nor saved.
    for (const Field& field : fields)
        this->*field.key = QString::fromUtf8(field.tag);
}

// Text read shared by the getters. The id getters test its result with isNull to detect a missing
// name.
QString& VehicleOnTag::text(const QString& key, QString& retval) const
{
    storage.getTag(key, retval);
    return retval;
}

// Returns true in every case; nothing here checks how the writes went.
bool VehicleOnTag::save(QIODevice& out)
{
    QString val;
    QByteArray line;
    // Example: the type row has CatalogName, so its line is built here from savedName. The brand
    // row has no flags, so TagField::save writes it as Text.
    for (const Field& field : fields) {
        // The key's runtime name, read through the member pointer.
        const QString& key = this->*field.key;
        if (field.flags & CatalogName)
            out.write(TagUtils::mkTagLine(key, savedName(key, val), line));
        else
            TagField::save(storage, key, field.kind, out);
    }
    return true;
}

// A null stored name gives -1 without asking the catalog; otherwise the result is whatever the
// type catalog's find returns for the name.
int VehicleOnTag::getType() const
{
    QString name;
    if (text(keyType, name).isNull())
        return -1;
    return VehicleTypeCatalog::getInstance()->find(name);
}

QString& VehicleOnTag::getType(QString& retval) const
{
    // Goes through the id, so the text is the catalog's spelling of the name rather than the
    // stored string. savedName skips this path when the id is -1.
    VehicleTypeCatalog::getInstance()->getName(getType(), retval);
    return retval;
}

// Takes an id, and the catalog's name for that id is what gets stored.
void VehicleOnTag::setType(int id)
{
    QString name;
    VehicleTypeCatalog::getInstance()->getName(id, name);
    storage.setTag(keyType, name);
}

// Only this id getter uses the body type catalog; the text getter and setter work on the stored
// name as it is.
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
    // find runs after the catalog's vehicle type is set from getType(), and that setting stays on
    // the shared instance after the call.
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
    // The brand and model setters also log the key and the value at debug level.
    LOG_DEBUG() << keyBrand << val;
    storage.setTag(keyBrand, val);
}

int VehicleOnTag::getModel() const
{
    QString name;
    if (text(keyModel, name).isNull())
        return -1;
    VehicleModelCatalog& models = *VehicleModelCatalog::getInstance();
    // getBrand runs first and sets the brand catalog's type in turn, so the model id depends on
    // all three stored names.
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
    // Same null check as the type: no stored name means -1.
    if (text(keyTransmission, name).isNull())
        return -1;
    return VehicleTransmissionCatalog::getInstance()->find(name);
}

void VehicleOnTag::setTransmission(int id)
{
    QString name;
    // As with setType, the stored text is the catalog's name for the id.
    VehicleTransmissionCatalog::getInstance()->getName(id, name);
    storage.setTag(keyTransmission, name);
}

// The line of the type and of the transmission holds the catalog's name, but
// a name that the local catalog does not hold is written as stored: an
// evaluation made with another catalog would otherwise lose it.
QString& VehicleOnTag::savedName(const QString& key, QString& retval) const
{
    // Called only from save's CatalogName rows, so key is keyType or keyTransmission; any key
    // other than keyType is handled as the transmission.
    const bool type = key == keyType;
    // Example: a stored type that the local catalog lacks gives -1, so the stored text goes out
    // unchanged instead of a name looked up from -1.
    if ((type ? getType() : getTransmission()) == -1)
        return text(key, retval);
    // A known name is written in the catalog's spelling.
    return type ? getType(retval) : transmissionName(retval);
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
    // Date, bool, int, Real and Money values all go through read(), which uses the storage's typed
    // getTag.
    return read(storage, keyRegistrationDate, retval);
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
    return read(storage, keyPassportDate, retval);
}

void VehicleOnTag::setPassportDate(const QDate& val)
{
    storage.setTag(keyPassportDate, val);
}

bool VehicleOnTag::getPassportDupe() const
{
    // false is what comes back if the storage leaves val unchanged.
    bool val = false;
    return read(storage, keyPassportDupe, val);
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
    return read(storage, keyBuildDate, retval);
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
    // Starts at -1, which is returned if the storage leaves val unchanged; getMileage and
    // getMileageA do the same.
    int val = -1;
    return read(storage, keyEngineCapacity, val);
}

void VehicleOnTag::setEngineCapacity(int val)
{
    storage.setTag(keyEngineCapacity, val);
}

Real& VehicleOnTag::getEnginePower(Real& retval) const
{
    // The caller's Real receives the stored value and is returned.
    return read(storage, keyEnginePower, retval);
}

void VehicleOnTag::setEnginePower(const Real& val)
{
    storage.setTag(keyEnginePower, val);
}

int VehicleOnTag::getMileage() const
{
    int val = -1;
    return read(storage, keyMileage, val);
}

void VehicleOnTag::setMileage(int val)
{
    storage.setTag(keyMileage, val);
}

Real& VehicleOnTag::getEnginePowerA(Real& retval) const
{
    return read(storage, keyEnginePowerA, retval);
}

void VehicleOnTag::setEnginePowerA(const Real& val)
{
    storage.setTag(keyEnginePowerA, val);
}

int VehicleOnTag::getMileageA() const
{
    int val = -1;
    return read(storage, keyMileageA, val);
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
    return read(storage, keyInspectionDate, retval);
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
    // The caller's Money receives the stored amount.
    return read(storage, keyInventoryCost, retval);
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
    return read(storage, keyInventoryDocDate, retval);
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
    // Like every setter here, it writes straight to the storage. Nothing is cached, so the next
    // getter or save sees the new value.
    storage.setTag(keyOtherFacts, val);
}
