/*
 * Presents a vehicle's record through the Vehicle interface while keeping its values in an
 * EvaluationTagStorage that the object refers to but does not own. It overrides the Vehicle
 * accessors in get/set pairs. Text, date, number and money getters take the caller's object as an
 * out-parameter and are declared to return a reference of that same type, so a call can sit inside
 * an expression. Flags and counts return by value. Type, body type, brand and model each have both
 * an int getter and a text getter. save() writes the record to a QIODevice.
 */
#pragma once

#include "records/vehicle.h"

// A forward declaration is enough because the class only holds a reference to the storage, so
// including this header does not pull in the storage's own header.
class EvaluationTagStorage;

// The vehicle kept as tags of the evaluation.
class KELMORAC_EXPORT VehicleOnTag : public Vehicle
{
public:
    // Explicit, so an EvaluationTagStorage never turns into a vehicle by implicit conversion. Only
    // a reference is kept, so the storage must outlive this object.
    explicit VehicleOnTag(EvaluationTagStorage& storage);

    bool save(QIODevice& out) override;
    int getType() const override;
    QString& getType(QString& retval) const override;
    // The type and transmission setters take an id, while body type, brand and model are set from
    // text even though each can also be read back as an int.
    void setType(int id) override;
    int getBodyType() const override;
    QString& getBodyType(QString& retval) const override;
    void setBodyType(const QString& val) override;
    int getBrand() const override;
    QString& getBrand(QString& retval) const override;
    void setBrand(const QString& val) override;
    int getModel() const override;
    QString& getModel(QString& retval) const override;
    void setModel(const QString& val) override;
    int getTransmission() const override;
    void setTransmission(int id) override;
    QString& getEquipment(QString& retval) const override;
    void setEquipment(const QString& val) override;
    QString& getRegistration(QString& retval) const override;
    void setRegistration(const QString& val) override;
    QDate& getRegistrationDate(QDate& retval) const override;
    void setRegistrationDate(const QDate& val) override;
    QString& getPassport(QString& retval) const override;
    void setPassport(const QString& val) override;
    QDate& getPassportDate(QDate& retval) const override;
    void setPassportDate(const QDate& val) override;
    bool getPassportDupe() const override;
    void setPassportDupe(bool val) override;
    QString& getGovNumber(QString& retval) const override;
    void setGovNumber(const QString& val) override;
    QDate& getBuildDate(QDate& retval) const override;
    void setBuildDate(const QDate& val) override;
    QString& getVIN(QString& retval) const override;
    void setVIN(const QString& val) override;
    QString& getEngine(QString& retval) const override;
    void setEngine(const QString& val) override;
    QString& getChassis(QString& retval) const override;
    void setChassis(const QString& val) override;
    QString& getEngineModel(QString& retval) const override;
    void setEngineModel(const QString& val) override;
    QString& getBodyNumber(QString& retval) const override;
    void setBodyNumber(const QString& val) override;
    QString& getColor(QString& retval) const override;
    void setColor(const QString& val) override;
    QString& getLocation(QString& retval) const override;
    void setLocation(const QString& val) override;
    int getEngineCapacity() const override;
    void setEngineCapacity(int val) override;
    // Engine power and its A variant use Real, while capacity and mileage are plain ints.
    Real& getEnginePower(Real& retval) const override;
    void setEnginePower(const Real& val) override;
    int getMileage() const override;
    void setMileage(int val) override;
    Real& getEnginePowerA(Real& retval) const override;
    void setEnginePowerA(const Real& val) override;
    int getMileageA() const override;
    void setMileageA(int val) override;
    QString& getInspectionCertificate(QString& retval) const override;
    void setInspectionCertificate(const QString& val) override;
    QDate& getInspectionCertificateDate(QDate& retval) const override;
    void setInspectionCertificateDate(const QDate& val) override;
    QString& getInspectionResult(QString& retval) const override;
    void setInspectionResult(const QString& val) override;
    QString& getTechnicalState(QString& retval) const override;
    void setTechnicalState(const QString& val) override;
    QString& getCurrentUsage(QString& retval) const override;
    void setCurrentUsage(const QString& val) override;
    QString& getEncumbrance(QString& retval) const override;
    void setEncumbrance(const QString& val) override;
    QString& getInventory(QString& retval) const override;
    void setInventory(const QString& val) override;
    // The inventory cost is the only Money-typed property of the vehicle.
    Money& getInventoryCost(Money& retval) const override;
    void setInventoryCost(const Money& val) override;
    QString& getInventoryDoc(QString& retval) const override;
    void setInventoryDoc(const QString& val) override;
    QDate& getInventoryDocDate(QDate& retval) const override;
    void setInventoryDocDate(const QDate& val) override;
    QString& getOtherFacts(QString& retval) const override;
    void setOtherFacts(const QString& val) override;

private:
    // Left incomplete in the header, which the language allows for a static array declared inside
    // the class, so includers never need the element's layout.
    struct Field;
    // The fields, each once, in the order the evaluation file holds them.
    static const Field fields[];

    // Private helpers that share the getters' out-parameter style, filling the caller's QString
    // and returning it.
    QString& text(const QString& key, QString& retval) const;
    QString& savedName(const QString& key, QString& retval) const;

    // A reference member, so copy assignment is implicitly deleted and the object can never be
    // pointed at another storage.
    EvaluationTagStorage& storage;
};
