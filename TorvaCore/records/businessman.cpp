/*
 * Shared logic of an individual entrepreneur record. The constructor builds the role-dependent tag
 * names. getTag answers a report tag from the entrepreneur's own fields first, then from its
 * person part, and last from its bank account. The person accessors forward to the People object
 * that the subclass's getPeople() supplies: getters go through the const personPart(), and setters
 * call getPeople() directly.
 */
#include "businessman.h"

#include "records/bankaccount.h"
#include "records/people.h"
#include "base/tagutils.h"

Businessman::Businessman(customerrole_t role)
{
    // mkRole fills suffix from the BUSINESSMAN kind and this role; every key is its base name plus
    // this suffix, so the tag names depend on the role.
    QString suffix;
    TagUtils::mkRole(BUSINESSMAN, role, suffix);
    keyOGRN = QStringLiteral("ОГРН") + suffix;
    keyOGRNDate = QStringLiteral("ДАТА_ПРИСВОЕНИЯ") + suffix;
    keyUSNO = QStringLiteral("УСНО") + suffix;
    keyBUX = QStringLiteral("ФИО_БУХГАЛТЕРА") + suffix;
    keyBUXPost = QStringLiteral("ДОЛЖНОСТЬ_БУХГАЛТЕРА") + suffix;
}

Businessman::~Businessman() = default;

bool Businessman::getTag(const QString& tag, QString& retval, tagflag_t flags) const
{
    if (tag == keyOGRN) {
        getOGRN(retval);
    } else if (tag == keyOGRNDate) {
        QDate date;
        // flags are passed on and decide how the date becomes text.
        TagUtils::condProcessFlagDATE(flags, getOGRNDate(date), retval);
    } else if (tag == keyUSNO) {
        TagUtils::processBool(getUsno(), retval);
    } else if (tag == keyBUX) {
        getBux(retval);
    } else if (tag == keyBUXPost) {
        getBuxPost(retval);
    } else if (personPart().getTag(tag, retval, flags)) {
        return true;
    } else {
        return bankPart().getTag(tag, retval, flags);
    }
    return true;
}

QString& Businessman::getFIO(QString& retval) const
{
    return personPart().getFIO(retval);
}

QString& Businessman::getFirstName(QString& retval) const
{
    return personPart().getFirstName(retval);
}

void Businessman::setFirstName(const QString& val)
{
    getPeople().setFirstName(val);
}

QString& Businessman::getMiddleName(QString& retval) const
{
    return personPart().getMiddleName(retval);
}

void Businessman::setMiddleName(const QString& val)
{
    getPeople().setMiddleName(val);
}

QString& Businessman::getLastName(QString& retval) const
{
    return personPart().getLastName(retval);
}

void Businessman::setLastName(const QString& val)
{
    getPeople().setLastName(val);
}

QString& Businessman::getLocation(QString& retval) const
{
    return personPart().getLocation(retval);
}

void Businessman::setLocation(const QString& val)
{
    getPeople().setLocation(val);
}

PeopleIdentDocument& Businessman::getIdentDocument()
{
    return getPeople().getIdentDocument();
}

QString& Businessman::getINN(QString& retval) const
{
    return personPart().getINN(retval);
}

void Businessman::setINN(const QString& val)
{
    getPeople().setINN(val);
}

QString& Businessman::getEmail(QString& retval) const
{
    return personPart().getEmail(retval);
}

void Businessman::setEmail(const QString& val)
{
    getPeople().setEmail(val);
}

QString& Businessman::getPhone(QString& retval) const
{
    return personPart().getPhone(retval);
}

void Businessman::setPhone(const QString& val)
{
    getPeople().setPhone(val);
}
