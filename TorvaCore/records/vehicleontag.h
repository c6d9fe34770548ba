#pragma once

#include "records/vehicle.h"

class EvaluationTagStorage;

// The vehicle kept as tags of the evaluation.
class KELMORAC_EXPORT VehicleOnTag : public Vehicle
{
public:
    explicit VehicleOnTag(EvaluationTagStorage& storage);

    bool save(QIODevice& out) override;
    int getType() override;
    QString& getType(QString& retval) override;
    void setType(int id) override;
    int getBodyType() override;
    QString& getBodyType(QString& retval) override;
    void setBodyType(QString& val) override;
    int getBrand() override;
    QString& getBrand(QString& retval) override;
    void setBrand(QString& val) override;
    int getModel() override;
    QString& getModel(QString& retval) override;
    void setModel(QString& val) override;
    int getTransmission() override;
    void setTransmission(int id) override;
    QString& getEquipment(QString& retval) override;
    void setEquipment(QString& val) override;
    QString& getRegistration(QString& retval) override;
    void setRegistration(QString& val) override;
    QDate& getRegistrationDate(QDate& retval) override;
    void setRegistrationDate(QDate& val) override;
    QString& getPassport(QString& retval) override;
    void setPassport(QString& val) override;
    QDate& getPassportDate(QDate& retval) override;
    void setPassportDate(QDate& val) override;
    bool getPassportDupe() override;
    void setPassportDupe(bool val) override;
    QString& getGovNumber(QString& retval) override;
    void setGovNumber(QString& val) override;
    QDate& getBuildDate(QDate& retval) override;
    void setBuildDate(QDate& val) override;
    QString& getVIN(QString& retval) override;
    void setVIN(QString& val) override;
    QString& getEngine(QString& retval) override;
    void setEngine(QString& val) override;
    QString& getChassis(QString& retval) override;
    void setChassis(QString& val) override;
    QString& getEngineModel(QString& retval) override;
    void setEngineModel(QString& val) override;
    QString& getBodyNumber(QString& retval) override;
    void setBodyNumber(QString& val) override;
    QString& getColor(QString& retval) override;
    void setColor(QString& val) override;
    QString& getLocation(QString& retval) override;
    void setLocation(QString& val) override;
    int getEngineCapacity() override;
    void setEngineCapacity(int val) override;
    Real& getEnginePower(Real& retval) override;
    void setEnginePower(Real& val) override;
    int getMileage() override;
    void setMileage(int val) override;
    Real& getEnginePowerA(Real& retval) override;
    void setEnginePowerA(Real& val) override;
    int getMileageA() override;
    void setMileageA(int val) override;
    QString& getInspectionCertificate(QString& retval) override;
    void setInspectionCertificate(QString& val) override;
    QDate& getInspectionCertificateDate(QDate& retval) override;
    void setInspectionCertificateDate(QDate& val) override;
    QString& getInspectionResult(QString& retval) override;
    void setInspectionResult(QString& val) override;
    QString& getTechnicalState(QString& retval) override;
    void setTechnicalState(QString& val) override;
    QString& getCurrentUsage(QString& retval) override;
    void setCurrentUsage(QString& val) override;
    QString& getEncumbrance(QString& retval) override;
    void setEncumbrance(QString& val) override;
    QString& getInventory(QString& retval) override;
    void setInventory(QString& val) override;
    Money& getInventoryCost(Money& retval) override;
    void setInventoryCost(Money& val) override;
    QString& getInventoryDoc(QString& retval) override;
    void setInventoryDoc(QString& val) override;
    QDate& getInventoryDocDate(QDate& retval) override;
    void setInventoryDocDate(QDate& val) override;
    QString& getOtherFacts(QString& retval) override;
    void setOtherFacts(QString& val) override;

private:
    QString& text(const QString& key, QString& retval);
    QString& savedName(const QString& key, int id, QString& retval);

    EvaluationTagStorage& storage;
};
