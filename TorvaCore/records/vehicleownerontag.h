/*
 * Declares the tag-backed vehicle owner. It implements the pure virtuals of VehicleOwner over a
 * shared EvaluationTagStorage and embeds the owner's own party records as members. Only a
 * reference to the storage is kept, so the storage must outlive the object.
 */
#pragma once

#include "records/businessmanontag.h"
#include "records/organizationontag.h"
#include "records/peopleontag.h"
#include "records/vehicleowner.h"

class EvaluationTagStorage;

// The vehicle owner kept as tags of the evaluation.
class KELMORAC_EXPORT VehicleOwnerOnTag : public VehicleOwner
{
public:
    VehicleOwnerOnTag(Agreement& agreement, AgreeCustomer& agreecustomer,
                      EvaluationTagStorage& storage);

    bool save(QIODevice& out) override;
    customertype_t getType() const override;
    void setType(customertype_t type) override;
    customertype_t getSelfType() const override;

    bool isAgreeCustomer() const override;
    void setAgreeCustomer(bool val) override;
    bool isExistEvalReasonDocument() const override;
    void setExistEvalReasonDocument(bool val) override;
    QString& getEvalReasonDocument(QString& retval) const override;
    void setEvalReasonDocument(const QString& val) override;
    QDate& getEvalReasonDocumentDate(QDate& retval) const override;
    void setEvalReasonDocumentDate(const QDate& val) override;
    Organization& getSelfOrg() override;
    People& getSelfPeople() override;
    Businessman& getSelfBusinessman() override;

private:
    EvaluationTagStorage& storage;
    // The owner's own records, returned by the getSelf* methods whatever the switch says.
    OrganizationOnTag org;
    PeopleOnTag people;
    BusinessmanOnTag businessman;
    // Keys for the legal form, the reason-document flag and the switch flag, alongside the two
    // reason keys inherited from VehicleOwner.
    const QString keyType;
    const QString keyExistReason;
    const QString keyAgreeCustomer;
    // The three legal-form texts, used both to decode the stored form and to write it back.
    const QString valOrg;
    const QString valBP;
    const QString valP;
};
