#include "peopleext.h"

#include "records/extswitcherpeople.h"

PeopleExt::PeopleExt(ExtSwitcherPeople& sw, customertype_t kind, customerrole_t role)
    : People(kind, role)
    , sw(sw)
    , identdoc(*this, kind, role)
{
}

People& PeopleExt::p()
{
    return sw.actualPeople();
}

bool PeopleExt::isExternal()
{
    return sw.isExternal();
}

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

bool PeopleExt::save(QIODevice& out)
{
    return p().save(out);
}

QString& PeopleExt::getFirstName(QString& retval)
{
    return p().getFirstName(retval);
}

void PeopleExt::setFirstName(QString& val)
{
    p().setFirstName(val);
}

QString& PeopleExt::getMiddleName(QString& retval)
{
    return p().getMiddleName(retval);
}

void PeopleExt::setMiddleName(QString& val)
{
    p().setMiddleName(val);
}

QString& PeopleExt::getLastName(QString& retval)
{
    return p().getLastName(retval);
}

void PeopleExt::setLastName(QString& val)
{
    p().setLastName(val);
}

QString& PeopleExt::getLocation(QString& retval)
{
    return p().getLocation(retval);
}

void PeopleExt::setLocation(QString& val)
{
    p().setLocation(val);
}

QString& PeopleExt::getINN(QString& retval)
{
    return p().getINN(retval);
}

void PeopleExt::setINN(QString& val)
{
    p().setINN(val);
}

QString& PeopleExt::getEmail(QString& retval)
{
    return p().getEmail(retval);
}

void PeopleExt::setEmail(QString& val)
{
    p().setEmail(val);
}

QString& PeopleExt::getPhone(QString& retval)
{
    return p().getPhone(retval);
}

void PeopleExt::setPhone(QString& val)
{
    p().setPhone(val);
}
