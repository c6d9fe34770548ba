/*
 * Implements the vehicle owner's shared behaviour: answering two order-reason tags, building the
 * owner's party records on demand, and choosing between the owner's own records and the agreement
 * customer's. getTag answers the reason-document and reason-date keys itself and passes every
 * other tag to Customer::getTag. getOrg, getPeople and getBusinessman each check that getType()
 * matches their kind, then create a wrapper bound to this owner on the first call, and the
 * destructor deletes it. The actual* methods send callers to the agreement customer's record while
 * isAgreeCustomer() holds, and otherwise to the subclass's own record.
 */
#include "vehicleowner.h"

#include "records/agreecustomer.h"
#include "evaluation/agreement.h"
#include "records/businessmanext.h"
#include "records/organizationext.h"
#include "records/peopleext.h"
#include "base/tagutils.h"
#include "base/torvaexception.h"

// The two keys are protected members, so the tag-backed subclass stores the reason document and
// its date under the very names this getTag intercepts.
VehicleOwner::VehicleOwner(Agreement& agreement, AgreeCustomer& agreecustomer)
    : agreement(agreement)
    , agreecustomer(agreecustomer)
    , keyReasonDoc(QStringLiteral("ДОКУМЕНТ-ОСНОВАНИЕ_ЗАКАЗА"))
    , keyReasonDate(QStringLiteral("ДАТА_ДОКУМЕНТ-ОСНОВАНИЯ_ЗАКАЗА"))
{
}

// The agreement and the customer may already be gone here: the tag store
// deletes them before the owner.
VehicleOwner::~VehicleOwner()
{
    // Each wrapper stays null unless its getter was called, and deleting a null pointer does
    // nothing.
    delete people;
    delete bman;
    delete org;
}

bool VehicleOwner::getTag(const QString& tag, QString& retval, tagflag_t flags)
{
    if (tag == keyReasonDoc) {
        // With no reason document marked, a fixed text is returned, so the tag never comes out
        // empty.
        if (isExistEvalReasonDocument())
            getEvalReasonDocument(retval);
        else
            retval = QStringLiteral("Договор на оценку");
        return true;
    }
    if (tag == keyReasonDate) {
        QDate date;
        // Falls back to the agreement's own date. TagUtils then formats the date as the flags ask
        // and writes it into retval.
        if (isExistEvalReasonDocument())
            getEvalReasonDocumentDate(date);
        else
            agreement.getDate(date);
        TagUtils::condProcessFlagDATE(flags, date, retval);
        return true;
    }
    return Customer::getTag(tag, retval, flags);
}

Organization& VehicleOwner::getOrg()
{
    // Throws when the owner is of another kind, so callers must check getType() first. Once built,
    // the wrapper is reused on every later call.
    if (getType() != ORG)
        throw TorvaException(__FILE__, __LINE__);
    if (!org)
        org = new OrganizationExt(*this, VEHICLEOWNER);
    return *org;
}

People& VehicleOwner::getPeople()
{
    if (getType() != PEOPLE)
        throw TorvaException(__FILE__, __LINE__);
    if (!people)
        people = new PeopleExt(*this, PEOPLE, VEHICLEOWNER);
    return *people;
}

Businessman& VehicleOwner::getBusinessman()
{
    if (getType() != BUSINESSMAN)
        throw TorvaException(__FILE__, __LINE__);
    if (!bman)
        bman = new BusinessmanExt(*this, VEHICLEOWNER);
    return *bman;
}

// The owner counts as external exactly when it is marked as the agreement's customer.
bool VehicleOwner::isExternal()
{
    return isAgreeCustomer();
}

People& VehicleOwner::actualPeople()
{
    return isExternal() ? externalPeople() : normalPeople();
}

People& VehicleOwner::normalPeople()
{
    return getSelfPeople();
}

People& VehicleOwner::externalPeople()
{
    return agreecustomer.getPeople();
}

Businessman& VehicleOwner::actualBusinessman()
{
    return isExternal() ? externalBusinessman() : normalBusinessman();
}

Businessman& VehicleOwner::normalBusinessman()
{
    return getSelfBusinessman();
}

Businessman& VehicleOwner::externalBusinessman()
{
    return agreecustomer.getBusinessman();
}

Organization& VehicleOwner::actualOrg()
{
    return isExternal() ? externalOrg() : normalOrg();
}

Organization& VehicleOwner::normalOrg()
{
    return getSelfOrg();
}

Organization& VehicleOwner::externalOrg()
{
    return agreecustomer.getOrg();
}
