#include "peopleidentdocumentext.h"

#include "records/peopleext.h"

PeopleIdentDocumentExt::PeopleIdentDocumentExt(PeopleExt& people, customertype_t kind,
                                               customerrole_t role)
    : PeopleIdentDocument(kind, role)
    , people(people)
{
}

bool PeopleIdentDocumentExt::isExternal()
{
    return people.isExternal();
}

PeopleIdentDocument& PeopleIdentDocumentExt::p()
{
    return people.actualIdent();
}

bool PeopleIdentDocumentExt::save(QIODevice& out)
{
    return p().save(out);
}

QString& PeopleIdentDocumentExt::getType(QString& retval)
{
    return p().getType(retval);
}

void PeopleIdentDocumentExt::setType(QString& val)
{
    p().setType(val);
}

QString& PeopleIdentDocumentExt::getSerial(QString& retval)
{
    return p().getSerial(retval);
}

void PeopleIdentDocumentExt::setSerial(QString& val)
{
    p().setSerial(val);
}

QString& PeopleIdentDocumentExt::getNumber(QString& retval)
{
    return p().getNumber(retval);
}

void PeopleIdentDocumentExt::setNumber(QString& val)
{
    p().setNumber(val);
}

QDate& PeopleIdentDocumentExt::getDate(QDate& retval)
{
    return p().getDate(retval);
}

void PeopleIdentDocumentExt::setDate(QDate& val)
{
    p().setDate(val);
}

QString& PeopleIdentDocumentExt::getGov(QString& retval)
{
    return p().getGov(retval);
}

void PeopleIdentDocumentExt::setGov(QString& val)
{
    p().setGov(val);
}
