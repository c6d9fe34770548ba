#include "peopleidentdocumentontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "base/tagutils.h"

#include <QIODevice>

PeopleIdentDocumentOnTag::PeopleIdentDocumentOnTag(EvaluationTagStorage& storage,
                                                   customertype_t kind, customerrole_t role)
    : PeopleIdentDocument(kind, role)
    , storage(storage)
{
}

bool PeopleIdentDocumentOnTag::save(QIODevice& out)
{
    QString val;
    QDate date;
    QByteArray line;
    out.write(TagUtils::mkTagLine(keyName, getType(val), line));
    out.write(TagUtils::mkTagLine(keySerial, getSerial(val), line));
    out.write(TagUtils::mkTagLine(keyNumber, getNumber(val), line));
    out.write(TagUtils::mkTagLine(keyDate, getDate(date), line));
    out.write(TagUtils::mkTagLine(keyGov, getGov(val), line));
    return true;
}

QString& PeopleIdentDocumentOnTag::getType(QString& retval)
{
    storage.getTag(keyName, retval);
    return retval;
}

void PeopleIdentDocumentOnTag::setType(QString& val)
{
    storage.setTag(keyName, val);
}

QString& PeopleIdentDocumentOnTag::getSerial(QString& retval)
{
    storage.getTag(keySerial, retval);
    return retval;
}

void PeopleIdentDocumentOnTag::setSerial(QString& val)
{
    storage.setTag(keySerial, val);
}

QString& PeopleIdentDocumentOnTag::getNumber(QString& retval)
{
    storage.getTag(keyNumber, retval);
    return retval;
}

void PeopleIdentDocumentOnTag::setNumber(QString& val)
{
    storage.setTag(keyNumber, val);
}

QDate& PeopleIdentDocumentOnTag::getDate(QDate& retval)
{
    storage.getTag(keyDate, retval);
    return retval;
}

void PeopleIdentDocumentOnTag::setDate(QDate& val)
{
    storage.setTag(keyDate, val);
}

QString& PeopleIdentDocumentOnTag::getGov(QString& retval)
{
    storage.getTag(keyGov, retval);
    return retval;
}

void PeopleIdentDocumentOnTag::setGov(QString& val)
{
    storage.setTag(keyGov, val);
}
