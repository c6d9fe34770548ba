/*
 * Keeps the identity document's five values as tags in an EvaluationTagStorage, under the
 * party-specific key names. Reads and writes go straight through to the storage, and no copy is
 * held here. save writes the five lines in a fixed order.
 */
#include "peopleidentdocumentontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
#include "base/tagutils.h"

#include <QIODevice>

PeopleIdentDocumentOnTag::PeopleIdentDocumentOnTag(EvaluationTagStorage& storage,
                                                   customertype_t kind, customerrole_t role)
    : PeopleIdentDocument(kind, role)
    , storage(storage)
{
}

// Returns true in every case; nothing here checks how the writes went.
bool PeopleIdentDocumentOnTag::save(QIODevice& out)
{
    // The document's lines in the order the evaluation file holds them; the
    // tag names depend on the party and come from the record.
    static const TagField::Of<PeopleIdentDocumentOnTag> fields[] = {
        { &PeopleIdentDocumentOnTag::keyName, TagKind::Text },
        { &PeopleIdentDocumentOnTag::keySerial, TagKind::Text },
        { &PeopleIdentDocumentOnTag::keyNumber, TagKind::Text },
        { &PeopleIdentDocumentOnTag::keyDate, TagKind::Date },
        { &PeopleIdentDocumentOnTag::keyGov, TagKind::Text },
    };
    // The table pairs each key member with its TagKind, so the date key is handled as a Date and
    // the other four as Text.
    TagField::save(storage, *this, fields, out);
    return true;
}

QString& PeopleIdentDocumentOnTag::getType(QString& retval) const
{
    // Fills retval from the storage tag and returns the same reference. What retval holds for a
    // missing tag is decided by the storage.
    storage.getTag(keyName, retval);
    return retval;
}

void PeopleIdentDocumentOnTag::setType(const QString& val)
{
    storage.setTag(keyName, val);
}

QString& PeopleIdentDocumentOnTag::getSerial(QString& retval) const
{
    storage.getTag(keySerial, retval);
    return retval;
}

void PeopleIdentDocumentOnTag::setSerial(const QString& val)
{
    storage.setTag(keySerial, val);
}

QString& PeopleIdentDocumentOnTag::getNumber(QString& retval) const
{
    storage.getTag(keyNumber, retval);
    return retval;
}

void PeopleIdentDocumentOnTag::setNumber(const QString& val)
{
    storage.setTag(keyNumber, val);
}

QDate& PeopleIdentDocumentOnTag::getDate(QDate& retval) const
{
    // Date values use the storage's QDate form of getTag.
    storage.getTag(keyDate, retval);
    return retval;
}

void PeopleIdentDocumentOnTag::setDate(const QDate& val)
{
    storage.setTag(keyDate, val);
}

QString& PeopleIdentDocumentOnTag::getGov(QString& retval) const
{
    storage.getTag(keyGov, retval);
    return retval;
}

void PeopleIdentDocumentOnTag::setGov(const QString& val)
{
    // Setters write through at once, so a later getter on anything reading the same storage key
    // sees the new value.
    storage.setTag(keyGov, val);
}
