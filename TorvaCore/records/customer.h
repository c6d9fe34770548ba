#pragma once

#include "base/constants.h"
#include "kelmorac_export.h"

#include <QString>

class Businessman;
class Organization;
class People;
class QIODevice;

// A party of the evaluation: a legal entity, a private person or an
// individual entrepreneur. Only the record of the current kind is in use.
class KELMORAC_EXPORT Customer
{
public:
    virtual ~Customer();

    virtual bool getTag(const QString& tag, QString& retval, tagflag_t flags);
    virtual bool save(QIODevice& out) = 0;
    virtual customertype_t getType() const = 0;
    virtual void setType(customertype_t type) = 0;
    // Asking for the record of a kind other than getType() throws
    // TorvaException.
    virtual Organization& getOrg() = 0;
    virtual People& getPeople() = 0;
    virtual Businessman& getBusinessman() = 0;
};
