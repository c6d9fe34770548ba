/*
 * Builds a person's role-suffixed tag names. It answers a tag query by comparing the name against
 * each key in turn and filling retval from the matching getter. Unknown names go to the identity
 * document.
 */
#include "people.h"

#include "records/peopleidentdocument.h"
#include "base/tagutils.h"

People::People(customertype_t kind, customerrole_t role)
{
    initkeys(kind, role);
}

People::~People() = default;

void People::initkeys(customertype_t kind, customerrole_t role)
{
    QString suffix;
    // The suffix depends on both the customer type and the role.
    TagUtils::mkRole(kind, role, suffix);
    keyFirstName = QStringLiteral("ИМЯ") + suffix;
    keyMiddleName = QStringLiteral("ОТЧЕСТВО") + suffix;
    keyLastName = QStringLiteral("ФАМИЛИЯ") + suffix;
    keyLocation = QStringLiteral("МЕСТО_РЕГИСТРАЦИИ") + suffix;
    keyINN = QStringLiteral("ИНН") + suffix;
    keyPhone = QStringLiteral("ТЕЛЕФОН") + suffix;
    keyEmail = QStringLiteral("ЭЛЕКТРОННАЯ_ПОЧТА") + suffix;
}

bool People::getTag(const QString& tag, QString& retval, tagflag_t flags) const
{
    if (tag == keyFirstName) {
        getFirstName(retval);
        // Only the first and middle names can be shortened; the last name is always given whole.
        TagUtils::condProcessFlagSHORT(flags, retval);
    } else if (tag == keyMiddleName) {
        getMiddleName(retval);
        TagUtils::condProcessFlagSHORT(flags, retval);
    } else if (tag == keyLastName) {
        getLastName(retval);
    } else if (tag == keyLocation) {
        getLocation(retval);
    } else if (tag == keyINN) {
        getINN(retval);
    } else if (tag == keyPhone) {
        getPhone(retval);
    } else if (tag == keyEmail) {
        getEmail(retval);
    } else {
        // The document's answer becomes the result, so false can only come from there.
        return documentPart().getTag(tag, retval, flags);
    }
    return true;
}

QString& People::getFIO(QString& retval) const
{
    QString first;
    QString middle;
    getLastName(retval);
    getFirstName(first);
    getMiddleName(middle);
    // With last name K, first name L and an empty middle name, the result is K, a blank, L and a
    // trailing blank.
    retval = retval + QLatin1Char(' ') + first + QLatin1Char(' ') + middle;
    return retval;
}
