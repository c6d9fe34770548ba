/*
 * Forwards every identity-document call to the document that its PeopleExt names as actual at that
 * moment, so no field data live in this object.
 */
#include "peopleidentdocumentext.h"

#include "records/peopleext.h"

// people must outlive this document. The keys built by the base constructor are what getTag
// matches, while every value comes from the target document.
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

// Resolved on every call and never cached. If the switch changes between a get and a set, the two
// calls reach different documents.
PeopleIdentDocument& PeopleIdentDocumentExt::p() const
{
    return people.actualIdent();
}

bool PeopleIdentDocumentExt::save(QIODevice& out)
{
    // The target writes its own lines under its own tag names, not under this object's keys.
    return p().save(out);
}

QString& PeopleIdentDocumentExt::getType(QString& retval) const
{
    return p().getType(retval);
}

void PeopleIdentDocumentExt::setType(const QString& val)
{
    p().setType(val);
}

QString& PeopleIdentDocumentExt::getSerial(QString& retval) const
{
    return p().getSerial(retval);
}

void PeopleIdentDocumentExt::setSerial(const QString& val)
{
    p().setSerial(val);
}

QString& PeopleIdentDocumentExt::getNumber(QString& retval) const
{
    return p().getNumber(retval);
}

void PeopleIdentDocumentExt::setNumber(const QString& val)
{
    p().setNumber(val);
}

QDate& PeopleIdentDocumentExt::getDate(QDate& retval) const
{
    return p().getDate(retval);
}

void PeopleIdentDocumentExt::setDate(const QDate& val)
{
    p().setDate(val);
}

QString& PeopleIdentDocumentExt::getGov(QString& retval) const
{
    return p().getGov(retval);
}

void PeopleIdentDocumentExt::setGov(const QString& val)
{
    p().setGov(val);
}
