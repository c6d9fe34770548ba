/*
 * Keeps a private person's fields as tags in an EvaluationTagStorage. Each getter reads one tag
 * and each setter writes one, under role-specific keys. The person owns a tag-backed identity
 * document on the same storage, and save writes the person's seven lines and then the document's.
 */
#include "peopleontag.h"

#include "evaluation/evaluationtagstorage.h"
#include "evaluation/tagfield.h"
#include "base/tagutils.h"

#include <QIODevice>

// The role-only form fixes the kind to PEOPLE.
PeopleOnTag::PeopleOnTag(EvaluationTagStorage& storage, customerrole_t role)
    : PeopleOnTag(storage, PEOPLE, role)
{
}

// ident gets the same storage, kind and role. Its tags therefore sit in the same storage as the
// person's and carry the suffix that mkRole builds from that kind and role.
PeopleOnTag::PeopleOnTag(EvaluationTagStorage& storage, customertype_t kind, customerrole_t role)
    : People(kind, role)
    , storage(storage)
    , ident(storage, kind, role)
{
}

bool PeopleOnTag::save(QIODevice& out)
{
    // The person's lines in the order the evaluation file holds them; the
    // tag names depend on the role and come from the record.
    static const TagField::Of<PeopleOnTag> fields[] = {
        { &PeopleOnTag::keyFirstName, TagKind::Text },
        { &PeopleOnTag::keyMiddleName, TagKind::Text },
        { &PeopleOnTag::keyLastName, TagKind::Text },
        { &PeopleOnTag::keyLocation, TagKind::Text },
        { &PeopleOnTag::keyINN, TagKind::Text },
        { &PeopleOnTag::keyPhone, TagKind::Text },
        { &PeopleOnTag::keyEmail, TagKind::Text },
    };
    // Returns true even when the document's save reports false, because that result is discarded.
    TagField::save(storage, *this, fields, out);
    // getIdentDocument() returns ident here, so the document's own table writes its lines after
    // the person's.
    getIdentDocument().save(out);
    return true;
}

// Shared body of the text getters: it fills retval from the storage and returns it.
QString& PeopleOnTag::text(const QString& key, QString& retval) const
{
    storage.getTag(key, retval);
    return retval;
}

QString& PeopleOnTag::getFirstName(QString& retval) const
{
    return text(keyFirstName, retval);
}

void PeopleOnTag::setFirstName(const QString& val)
{
    // Setters write through at once; nothing is cached in this object.
    storage.setTag(keyFirstName, val);
}

QString& PeopleOnTag::getMiddleName(QString& retval) const
{
    return text(keyMiddleName, retval);
}

void PeopleOnTag::setMiddleName(const QString& val)
{
    storage.setTag(keyMiddleName, val);
}

QString& PeopleOnTag::getLastName(QString& retval) const
{
    return text(keyLastName, retval);
}

void PeopleOnTag::setLastName(const QString& val)
{
    storage.setTag(keyLastName, val);
}

QString& PeopleOnTag::getLocation(QString& retval) const
{
    return text(keyLocation, retval);
}

void PeopleOnTag::setLocation(const QString& val)
{
    storage.setTag(keyLocation, val);
}

PeopleIdentDocument& PeopleOnTag::getIdentDocument()
{
    // A reference to the member, valid as long as this person lives.
    return ident;
}

QString& PeopleOnTag::getINN(QString& retval) const
{
    return text(keyINN, retval);
}

void PeopleOnTag::setINN(const QString& val)
{
    storage.setTag(keyINN, val);
}

QString& PeopleOnTag::getEmail(QString& retval) const
{
    return text(keyEmail, retval);
}

void PeopleOnTag::setEmail(const QString& val)
{
    storage.setTag(keyEmail, val);
}

QString& PeopleOnTag::getPhone(QString& retval) const
{
    return text(keyPhone, retval);
}

void PeopleOnTag::setPhone(const QString& val)
{
    storage.setTag(keyPhone, val);
}
