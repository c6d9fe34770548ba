/*
 * Builds the four tag names of an account from a base name plus a suffix TagUtils derives from the
 * party's kind and role. getTag then routes each name to the matching getter of the concrete
 * account.
 */
#include "bankaccount.h"

#include "base/tagutils.h"

BankAccount::BankAccount(customertype_t kind, customerrole_t role)
{
    QString suffix;
    TagUtils::mkRole(kind, role, suffix);
    // The appraisal company uses different base names for the bank, the account and the
    // correspondent account; the BIC uses the same base for every role.
    if (role == APPRAISALCOMPANY) {
        keyBank = QStringLiteral("НАИМЕНОВАНИЕ_БАНКА") + suffix;
        keyAccount = QStringLiteral("РАСЧ_СЧЕТ") + suffix;
        keyRAccount = QStringLiteral("КОРР_СЧЕТ") + suffix;
    } else {
        keyBank = QStringLiteral("БАНК") + suffix;
        keyAccount = QStringLiteral("РАСЧЕТНЫЙ_СЧЕТ") + suffix;
        keyRAccount = QStringLiteral("КОРРЕСПОНДЕНТСКИЙ_СЧЕТ") + suffix;
    }
    keyBIC = QStringLiteral("БИК") + suffix;
}

BankAccount::~BankAccount() = default;

// The flags are ignored, since all four values are plain text.
bool BankAccount::getTag(const QString& tag, QString& retval, tagflag_t) const
{
    if (tag == keyBIC) {
        getBIC(retval);
    } else if (tag == keyAccount) {
        getAccount(retval);
    } else if (tag == keyRAccount) {
        getRAccount(retval);
    } else if (tag == keyBank) {
        getBank(retval);
    } else {
        return false;
    }
    return true;
}
