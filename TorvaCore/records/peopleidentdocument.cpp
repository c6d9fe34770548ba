/*
 * Builds the party-specific tag names of an identity document and answers tag lookups by calling
 * the pure virtual getters.
 */
#include "peopleidentdocument.h"

#include "base/tagutils.h"

PeopleIdentDocument::PeopleIdentDocument(customertype_t kind, customerrole_t role)
{
    QString suffix;
    // mkRole fills suffix from kind and role, and each key appends it, so the key names change
    // with kind and role exactly as the suffix does.
    TagUtils::mkRole(kind, role, suffix);
    keyName = QStringLiteral("ДОКУМЕНТ") + suffix;
    keySerial = QStringLiteral("СЕРИЯ_ДОКУМЕНТА") + suffix;
    keyNumber = QStringLiteral("НОМЕР_ДОКУМЕНТА") + suffix;
    keyDate = QStringLiteral("ДАТА_ДОКУМЕНТА") + suffix;
    // The party suffix goes inside this name, before "_ВЫДАН".
    keyGov = QStringLiteral("ДОКУМЕНТ") + suffix + QStringLiteral("_ВЫДАН");
}

PeopleIdentDocument::~PeopleIdentDocument() = default;

bool PeopleIdentDocument::getTag(const QString& tag, QString& retval, tagflag_t flags) const
{
    // The comparison is exact. keyGov begins with keyName's text but is longer, so this first
    // branch never catches it.
    if (tag == keyName) {
        getType(retval);
    } else if (tag == keySerial) {
        getSerial(retval);
    } else if (tag == keyNumber) {
        getNumber(retval);
    } else if (tag == keyDate) {
        QDate date;
        TagUtils::condProcessFlagDATE(flags, getDate(date), retval);
    } else if (tag == keyGov) {
        getGov(retval);
    } else {
        return false;
    }
    return true;
}
