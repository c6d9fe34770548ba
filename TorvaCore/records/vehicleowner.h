/*
 * Declares the vehicle owner as a Customer that also implements the three ExtSwitcher interfaces.
 * Its organization, person and businessman records can therefore be answered either from the owner
 * itself or from the agreement's customer. Subclasses supply the storage through the pure
 * virtuals: the switch flag, the reason document with its presence flag and date, and the owner's
 * own kind and records. The agreement and customer are held by reference, and the wrappers built
 * on demand are held by raw owning pointers.
 */
#pragma once

#include "records/customer.h"
#include "records/extswitcherbusinessman.h"
#include "records/extswitcherorganization.h"
#include "records/extswitcherpeople.h"

#include <QDate>

class Agreement;
class AgreeCustomer;
class BusinessmanExt;
class OrganizationExt;
class PeopleExt;

// The vehicle owner. While the owner is the agreement's customer (the
// switch), its party records answer under the owner's tag names with the
// customer's data, and writes through them change the customer's data.
class KELMORAC_EXPORT VehicleOwner : public Customer,
                                     public ExtSwitcherOrganization,
                                     public ExtSwitcherPeople,
                                     public ExtSwitcherBusinessman
{
public:
    VehicleOwner(Agreement& agreement, AgreeCustomer& agreecustomer);
    ~VehicleOwner() override;
    // Copying is deleted because copies would share the raw wrapper pointers, and both destructors
    // would then delete them.
    VehicleOwner(const VehicleOwner&) = delete;
    VehicleOwner& operator=(const VehicleOwner&) = delete;

    bool getTag(const QString& tag, QString& retval, tagflag_t flags) override;
    Organization& getOrg() override;
    People& getPeople() override;
    Businessman& getBusinessman() override;

    // The switch: while true, getType and the actual* records answer from agreecustomer.
    virtual bool isAgreeCustomer() const = 0;
    virtual void setAgreeCustomer(bool val) = 0;
    // When false, getTag substitutes a fixed text for the document and the agreement's date for
    // its date.
    virtual bool isExistEvalReasonDocument() const = 0;
    virtual void setExistEvalReasonDocument(bool val) = 0;
    virtual QString& getEvalReasonDocument(QString& retval) const = 0;
    virtual void setEvalReasonDocument(const QString& val) = 0;
    virtual QDate& getEvalReasonDocumentDate(QDate& retval) const = 0;
    virtual void setEvalReasonDocumentDate(const QDate& val) = 0;
    // The owner's own kind and records, whatever the switch.
    virtual customertype_t getSelfType() const = 0;
    virtual Organization& getSelfOrg() = 0;
    virtual People& getSelfPeople() = 0;
    virtual Businessman& getSelfBusinessman() = 0;

    bool isExternal() override;
    People& actualPeople() override;
    People& normalPeople() override;
    People& externalPeople() override;
    Businessman& actualBusinessman() override;
    Businessman& normalBusinessman() override;
    Businessman& externalBusinessman() override;
    Organization& actualOrg() override;
    Organization& normalOrg() override;
    Organization& externalOrg() override;

protected:
    Agreement& agreement;
    AgreeCustomer& agreecustomer;

private:
    // Owned by this object, null until the matching get* call and deleted in the destructor.
    PeopleExt* people = nullptr;
    BusinessmanExt* bman = nullptr;
    OrganizationExt* org = nullptr;

protected:
    const QString keyReasonDoc;
    const QString keyReasonDate;
};
