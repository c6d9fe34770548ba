/*
 * Implements a person that stores no field values. Each getter, setter and save goes to whichever
 * person the switch reports as actual at the time of the call. The tag names come from this
 * object's kind and role. The identity document wrapper uses this object as its switcher, so it
 * follows the same switch.
 */
#include "peopleext.h"

#include "records/extswitcherpeople.h"

// identdoc receives this object as its switcher, together with the kind and role.
PeopleExt::PeopleExt(ExtSwitcherPeople& sw, customertype_t kind, customerrole_t role)
    : People(kind, role)
    , sw(sw)
    , identdoc(*this, kind, role)
{
}

People& PeopleExt::p() const
{
    return sw.actualPeople();
}

bool PeopleExt::isExternal()
{
    return sw.isExternal();
}

// Gives the actual person's own document, unlike getIdentDocument, which returns the wrapper.
PeopleIdentDocument& PeopleExt::actualIdent()
{
    return sw.actualPeople().getIdentDocument();
}

PeopleIdentDocument& PeopleExt::normalIdent()
{
    return sw.normalPeople().getIdentDocument();
}

PeopleIdentDocument& PeopleExt::externalIdent()
{
    return sw.externalPeople().getIdentDocument();
}

PeopleIdentDocument& PeopleExt::getIdentDocument()
{
    return identdoc;
}

// The actual person writes itself.
bool PeopleExt::save(QIODevice& out)
{
    return p().save(out);
}

QString& PeopleExt::getFirstName(QString& retval) const
{
    return p().getFirstName(retval);
}

void PeopleExt::setFirstName(const QString& val)
{
    p().setFirstName(val);
}

QString& PeopleExt::getMiddleName(QString& retval) const
{
    return p().getMiddleName(retval);
}

void PeopleExt::setMiddleName(const QString& val)
{
    p().setMiddleName(val);
}

QString& PeopleExt::getLastName(QString& retval) const
{
    return p().getLastName(retval);
}

void PeopleExt::setLastName(const QString& val)
{
    p().setLastName(val);
}

QString& PeopleExt::getLocation(QString& retval) const
{
    return p().getLocation(retval);
}

void PeopleExt::setLocation(const QString& val)
{
    p().setLocation(val);
}

QString& PeopleExt::getINN(QString& retval) const
{
    return p().getINN(retval);
}

void PeopleExt::setINN(const QString& val)
{
    p().setINN(val);
}

QString& PeopleExt::getEmail(QString& retval) const
{
    return p().getEmail(retval);
}

void PeopleExt::setEmail(const QString& val)
{
    p().setEmail(val);
}

QString& PeopleExt::getPhone(QString& retval) const
{
    return p().getPhone(retval);
}

// While the switch says external, writes go to the external person.
void PeopleExt::setPhone(const QString& val)
{
    p().setPhone(val);
}
