#include "businessman.h"

#include "records/bankaccount.h"
#include "records/people.h"
#include "base/tagutils.h"

Businessman::Businessman(customerrole_t role)
{
    QString suffix;
    TagUtils::mkRole(BUSINESSMAN, role, suffix);
    keyOGRN = QStringLiteral("ОГРН") + suffix;
    keyOGRNDate = QStringLiteral("ДАТА_ПРИСВОЕНИЯ") + suffix;
    keyUSNO = QStringLiteral("УСНО") + suffix;
    keyBUX = QStringLiteral("ФИО_БУХГАЛТЕРА") + suffix;
    keyBUXPost = QStringLiteral("ДОЛЖНОСТЬ_БУХГАЛТЕРА") + suffix;
}

Businessman::~Businessman() = default;

bool Businessman::getTag(const QString& tag, QString& retval, tagflag_t flags)
{
    if (tag == keyOGRN) {
        getOGRN(retval);
    } else if (tag == keyOGRNDate) {
        QDate date;
        TagUtils::condProcessFlagDATE(flags, getOGRNDate(date), retval);
    } else if (tag == keyUSNO) {
        TagUtils::processBool(getUsno(), retval);
    } else if (tag == keyBUX) {
        getBux(retval);
    } else if (tag == keyBUXPost) {
        getBuxPost(retval);
    } else if (getPeople().getTag(tag, retval, flags)) {
        return true;
    } else {
        return getBankAccount().getTag(tag, retval, flags);
    }
    return true;
}

QString& Businessman::getFIO(QString& retval)
{
    return getPeople().getFIO(retval);
}

QString& Businessman::getFirstName(QString& retval)
{
    return getPeople().getFirstName(retval);
}

void Businessman::setFirstName(QString& val)
{
    getPeople().setFirstName(val);
}

QString& Businessman::getMiddleName(QString& retval)
{
    return getPeople().getMiddleName(retval);
}

void Businessman::setMiddleName(QString& val)
{
    getPeople().setMiddleName(val);
}

QString& Businessman::getLastName(QString& retval)
{
    return getPeople().getLastName(retval);
}

void Businessman::setLastName(QString& val)
{
    getPeople().setLastName(val);
}

QString& Businessman::getLocation(QString& retval)
{
    return getPeople().getLocation(retval);
}

void Businessman::setLocation(QString& val)
{
    getPeople().setLocation(val);
}

PeopleIdentDocument& Businessman::getIdentDocument()
{
    return getPeople().getIdentDocument();
}

QString& Businessman::getINN(QString& retval)
{
    return getPeople().getINN(retval);
}

void Businessman::setINN(QString& val)
{
    getPeople().setINN(val);
}

QString& Businessman::getEmail(QString& retval)
{
    return getPeople().getEmail(retval);
}

void Businessman::setEmail(QString& val)
{
    getPeople().setEmail(val);
}

QString& Businessman::getPhone(QString& retval)
{
    return getPeople().getPhone(retval);
}

void Businessman::setPhone(QString& val)
{
    getPeople().setPhone(val);
}
