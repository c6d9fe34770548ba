/*
 * Declares the abstract vehicle record: a pure virtual getter and setter for each field, plus
 * getTag, which turns a tag name into the field's text using the key members that a subclass
 * names. Values come back through a reference the caller supplies, which is also returned so the
 * call can sit inside an expression. VehicleOnTag implements the record over evaluation tags.
 */
#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QDate>
#include <QString>

class Money;
class QIODevice;
class Real;

// The vehicle under valuation. Type, body type, brand, model and
// transmission are catalog names; their ids come from the lookup catalogs.
class KELMORAC_EXPORT Vehicle
{
public:
    // Leaves every key default-constructed. A subclass must assign them, as VehicleOnTag does from
    // its table, before getTag can match a real tag.
    Vehicle();
    virtual ~Vehicle();

    // Writes the record's lines to out; VehicleOnTag returns true in every case.
    virtual bool save(QIODevice& out) = 0;
    // Type, body type, brand, model and transmission each have an int form that is a catalog id.
    // VehicleOnTag returns -1 for that id when no name is stored.
    virtual int getType() const = 0;
    virtual QString& getType(QString& retval) const = 0;
    // Type and transmission are set by catalog id, while body type, brand and model are set by
    // name.
    virtual void setType(int id) = 0;
    virtual int getBodyType() const = 0;
    virtual QString& getBodyType(QString& retval) const = 0;
    virtual void setBodyType(const QString& val) = 0;
    virtual int getBrand() const = 0;
    virtual QString& getBrand(QString& retval) const = 0;
    virtual void setBrand(const QString& val) = 0;
    virtual int getModel() const = 0;
    virtual QString& getModel(QString& retval) const = 0;
    virtual void setModel(const QString& val) = 0;
    // Has no text getter; getTag and VehicleOnTag::savedName get the name through
    // transmissionName.
    virtual int getTransmission() const = 0;
    virtual void setTransmission(int id) = 0;
    virtual QString& getEquipment(QString& retval) const = 0;
    virtual void setEquipment(const QString& val) = 0;
    virtual QString& getRegistration(QString& retval) const = 0;
    virtual void setRegistration(const QString& val) = 0;
    virtual QDate& getRegistrationDate(QDate& retval) const = 0;
    virtual void setRegistrationDate(const QDate& val) = 0;
    virtual QString& getPassport(QString& retval) const = 0;
    virtual void setPassport(const QString& val) = 0;
    virtual QDate& getPassportDate(QDate& retval) const = 0;
    virtual void setPassportDate(const QDate& val) = 0;
    // Whether the passport is a duplicate; getTag formats it with TagUtils::processBool.
    virtual bool getPassportDupe() const = 0;
    virtual void setPassportDupe(bool val) = 0;
    virtual QString& getGovNumber(QString& retval) const = 0;
    virtual void setGovNumber(const QString& val) = 0;
    virtual QDate& getBuildDate(QDate& retval) const = 0;
    virtual void setBuildDate(const QDate& val) = 0;
    virtual QString& getVIN(QString& retval) const = 0;
    virtual void setVIN(const QString& val) = 0;
    virtual QString& getEngine(QString& retval) const = 0;
    virtual void setEngine(const QString& val) = 0;
    virtual QString& getChassis(QString& retval) const = 0;
    virtual void setChassis(const QString& val) = 0;
    virtual QString& getEngineModel(QString& retval) const = 0;
    virtual void setEngineModel(const QString& val) = 0;
    virtual QString& getBodyNumber(QString& retval) const = 0;
    virtual void setBodyNumber(const QString& val) = 0;
    virtual QString& getColor(QString& retval) const = 0;
    virtual void setColor(const QString& val) = 0;
    virtual QString& getLocation(QString& retval) const = 0;
    virtual void setLocation(const QString& val) = 0;
    // VehicleOnTag starts the whole-number values at -1 before reading, so -1 comes back if the
    // storage leaves the value unchanged.
    virtual int getEngineCapacity() const = 0;
    virtual void setEngineCapacity(int val) = 0;
    // Real values come back through the caller's object, in the same way as text values.
    virtual Real& getEnginePower(Real& retval) const = 0;
    virtual void setEnginePower(const Real& val) = 0;
    virtual int getMileage() const = 0;
    virtual void setMileage(int val) = 0;
    // In VehicleOnTag the A values read their own tags; nothing here derives one value from the
    // other.
    virtual Real& getEnginePowerA(Real& retval) const = 0;
    virtual void setEnginePowerA(const Real& val) = 0;
    virtual int getMileageA() const = 0;
    virtual void setMileageA(int val) = 0;
    virtual QString& getInspectionCertificate(QString& retval) const = 0;
    virtual void setInspectionCertificate(const QString& val) = 0;
    virtual QDate& getInspectionCertificateDate(QDate& retval) const = 0;
    virtual void setInspectionCertificateDate(const QDate& val) = 0;
    virtual QString& getInspectionResult(QString& retval) const = 0;
    virtual void setInspectionResult(const QString& val) = 0;
    virtual QString& getTechnicalState(QString& retval) const = 0;
    virtual void setTechnicalState(const QString& val) = 0;
    virtual QString& getCurrentUsage(QString& retval) const = 0;
    virtual void setCurrentUsage(const QString& val) = 0;
    virtual QString& getEncumbrance(QString& retval) const = 0;
    virtual void setEncumbrance(const QString& val) = 0;
    virtual QString& getInventory(QString& retval) const = 0;
    virtual void setInventory(const QString& val) = 0;
    // Money is passed in and out by reference, and getTag formats it under the caller's flags.
    virtual Money& getInventoryCost(Money& retval) const = 0;
    virtual void setInventoryCost(const Money& val) = 0;
    virtual QString& getInventoryDoc(QString& retval) const = 0;
    virtual void setInventoryDoc(const QString& val) = 0;
    virtual QDate& getInventoryDocDate(QDate& retval) const = 0;
    virtual void setInventoryDocDate(const QDate& val) = 0;
    virtual QString& getOtherFacts(QString& retval) const = 0;
    virtual void setOtherFacts(const QString& val) = 0;

    // Formats the field named by tag into retval and returns true. For a tag that no key matches
    // it returns false and leaves retval untouched. Only date and money tags use the flags.
    bool getTag(const QString& tag, QString& retval, tagflag_t flags) const;

protected:
    // The transmission catalog's name for getTransmission().
    QString& transmissionName(QString& retval) const;

    // These are the tag names that getTag matches and, in VehicleOnTag, the storage keys. They
    // need to differ from one another, because getTag stops at the first match.
    QString keyType;
    QString keyBrand;
    QString keyBodyType;
    QString keyModel;
    QString keyTransmission;
    QString keyEquipment;
    QString keyRegistration;
    QString keyRegistrationDate;
    QString keyPassport;
    QString keyPassportDate;
    QString keyPassportDupe;
    QString keyGovNumber;
    QString keyBuildDate;
    QString keyVIN;
    QString keyEngine;
    QString keyChassis;
    QString keyEngineModel;
    QString keyBodyNumber;
    QString keyColor;
    QString keyLocation;
    QString keyEngineCapacity;
    QString keyEnginePower;
    QString keyMileage;
    QString keyEnginePowerA;
    QString keyMileageA;
    QString keyInspectionCert;
    QString keyInspectionDate;
    QString keyInspectionResult;
    QString keyTechState;
    QString keyCurrUsage;
    QString keyEncumbrance;
    QString keyInventory;
    QString keyInventoryCost;
    QString keyInventoryDoc;
    QString keyInventoryDocDate;
    QString keyOtherFacts;
};
