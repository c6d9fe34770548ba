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
    Vehicle();
    virtual ~Vehicle();

    virtual bool save(QIODevice& out) = 0;
    virtual int getType() = 0;
    virtual QString& getType(QString& retval) = 0;
    virtual void setType(int id) = 0;
    virtual int getBodyType() = 0;
    virtual QString& getBodyType(QString& retval) = 0;
    virtual void setBodyType(QString& val) = 0;
    virtual int getBrand() = 0;
    virtual QString& getBrand(QString& retval) = 0;
    virtual void setBrand(QString& val) = 0;
    virtual int getModel() = 0;
    virtual QString& getModel(QString& retval) = 0;
    virtual void setModel(QString& val) = 0;
    virtual int getTransmission() = 0;
    virtual void setTransmission(int id) = 0;
    virtual QString& getEquipment(QString& retval) = 0;
    virtual void setEquipment(QString& val) = 0;
    virtual QString& getRegistration(QString& retval) = 0;
    virtual void setRegistration(QString& val) = 0;
    virtual QDate& getRegistrationDate(QDate& retval) = 0;
    virtual void setRegistrationDate(QDate& val) = 0;
    virtual QString& getPassport(QString& retval) = 0;
    virtual void setPassport(QString& val) = 0;
    virtual QDate& getPassportDate(QDate& retval) = 0;
    virtual void setPassportDate(QDate& val) = 0;
    virtual bool getPassportDupe() = 0;
    virtual void setPassportDupe(bool val) = 0;
    virtual QString& getGovNumber(QString& retval) = 0;
    virtual void setGovNumber(QString& val) = 0;
    virtual QDate& getBuildDate(QDate& retval) = 0;
    virtual void setBuildDate(QDate& val) = 0;
    virtual QString& getVIN(QString& retval) = 0;
    virtual void setVIN(QString& val) = 0;
    virtual QString& getEngine(QString& retval) = 0;
    virtual void setEngine(QString& val) = 0;
    virtual QString& getChassis(QString& retval) = 0;
    virtual void setChassis(QString& val) = 0;
    virtual QString& getEngineModel(QString& retval) = 0;
    virtual void setEngineModel(QString& val) = 0;
    virtual QString& getBodyNumber(QString& retval) = 0;
    virtual void setBodyNumber(QString& val) = 0;
    virtual QString& getColor(QString& retval) = 0;
    virtual void setColor(QString& val) = 0;
    virtual QString& getLocation(QString& retval) = 0;
    virtual void setLocation(QString& val) = 0;
    virtual int getEngineCapacity() = 0;
    virtual void setEngineCapacity(int val) = 0;
    virtual Real& getEnginePower(Real& retval) = 0;
    virtual void setEnginePower(Real& val) = 0;
    virtual int getMileage() = 0;
    virtual void setMileage(int val) = 0;
    virtual Real& getEnginePowerA(Real& retval) = 0;
    virtual void setEnginePowerA(Real& val) = 0;
    virtual int getMileageA() = 0;
    virtual void setMileageA(int val) = 0;
    virtual QString& getInspectionCertificate(QString& retval) = 0;
    virtual void setInspectionCertificate(QString& val) = 0;
    virtual QDate& getInspectionCertificateDate(QDate& retval) = 0;
    virtual void setInspectionCertificateDate(QDate& val) = 0;
    virtual QString& getInspectionResult(QString& retval) = 0;
    virtual void setInspectionResult(QString& val) = 0;
    virtual QString& getTechnicalState(QString& retval) = 0;
    virtual void setTechnicalState(QString& val) = 0;
    virtual QString& getCurrentUsage(QString& retval) = 0;
    virtual void setCurrentUsage(QString& val) = 0;
    virtual QString& getEncumbrance(QString& retval) = 0;
    virtual void setEncumbrance(QString& val) = 0;
    virtual QString& getInventory(QString& retval) = 0;
    virtual void setInventory(QString& val) = 0;
    virtual Money& getInventoryCost(Money& retval) = 0;
    virtual void setInventoryCost(Money& val) = 0;
    virtual QString& getInventoryDoc(QString& retval) = 0;
    virtual void setInventoryDoc(QString& val) = 0;
    virtual QDate& getInventoryDocDate(QDate& retval) = 0;
    virtual void setInventoryDocDate(QDate& val) = 0;
    virtual QString& getOtherFacts(QString& retval) = 0;
    virtual void setOtherFacts(QString& val) = 0;

    bool getTag(const QString& tag, QString& retval, tagflag_t flags);

protected:
    // The transmission catalog's name for getTransmission().
    QString& transmissionName(QString& retval);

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
