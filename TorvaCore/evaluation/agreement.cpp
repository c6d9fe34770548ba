/*
 * Implements the part of an agreement that does not depend on storage: answering report tags
 * through the abstract getters and deriving the tax on the fee. A tag that none of the agreement's
 * own keys match goes to the bank guaranty, and the guaranty's answer becomes the result.
 */
#include "agreement.h"

#include "records/bankguaranty.h"
#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"

#include <QDate>

Agreement::Agreement()
    : keyNumber(QStringLiteral("НОМЕР_ДОГОВОРА"))
    , keyDate(QStringLiteral("ДАТА_ЗАКЛЮЧЕНИЯ_ДОГОВОРА"))
    , keyAmount(QStringLiteral("СТОИМОСТЬ_УСЛУГ"))
    , keyLocation(QStringLiteral("МЕСТО_ЗАКЛЮЧЕНИЯ_ДОГОВОРА"))
    , keyAmountTax(QStringLiteral("СТОИМОСТЬ_УСЛУГ_НДС"))
{
}

Agreement::~Agreement() = default;

// True for each of the five own keys even when the value is empty or null; date and money values
// are handed with the flags to TagUtils.
bool Agreement::getTag(const QString& tag, QString& value, tagflag_t flags)
{
    if (tag == keyNumber) {
        getNumber(value);
    } else if (tag == keyLocation) {
        getLocation(value);
    } else if (tag == keyDate) {
        QDate date;
        TagUtils::condProcessFlagDATE(flags, getDate(date), value);
    } else if (tag == keyAmount) {
        Money amount;
        TagUtils::condProcessFlagMONEY(flags, getAmount(amount), value);
    } else if (tag == keyAmountTax) {
        Money tax;
        TagUtils::condProcessFlagMONEY(flags, getAmountTax(tax), value);
    } else {
        return getBankGuaranty().getTag(tag, value, flags);
    }
    return true;
}

Money& Agreement::getAmountTax(Money& tax) const
{
    Money amount;
    // A null fee gives a null tax, not zero.
    if (getAmount(amount).isNull()) {
        tax.letNull();
        return tax;
    }
    // A fee of 1000 gives 1000 × 18 / 100 = 180.
    tax = amount * Real(18) / 100L;
    return tax;
}
