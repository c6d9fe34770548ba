/*
 * Answers a report tag by asking only the record of the customer's current kind; a kind outside
 * the three handled cases yields false.
 */
#include "customer.h"

#include "records/businessman.h"
#include "records/organization.h"
#include "records/people.h"

Customer::~Customer() = default;

bool Customer::getTag(const QString& tag, QString& retval, tagflag_t flags)
{
    switch (getType()) {
    case ORG:
        return getOrg().getTag(tag, retval, flags);
    case PEOPLE:
        return getPeople().getTag(tag, retval, flags);
    case BUSINESSMAN:
        return getBusinessman().getTag(tag, retval, flags);
    }
    return false;
}
