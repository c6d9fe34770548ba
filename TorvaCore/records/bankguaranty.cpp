/*
 * Fixes the tag names of the agreement's bank guaranty and answers report tags for them. Text
 * values are returned as stored, the date and the limit are formatted according to the flags, and
 * the responsibility flag is written as boolean text.
 */
#include "bankguaranty.h"

#include "base/money.h"
#include "base/tagutils.h"

#include <QDate>

BankGuaranty::BankGuaranty()
    : keyDate(QStringLiteral("ДАТА_БАНКОВСКОЙ_ГАРАНТИИ"))
    , keyNumber(QStringLiteral("НОМЕР_БАНКОВСКОЙ_ГАРАНТИИ"))
    , keyBank(QStringLiteral("БАНК_ГАРАНТ"))
    , keyLimit(QStringLiteral("СУММА_БАНКОВСКОЙ_ГАРАНТИИ"))
    , keyBIC(QStringLiteral("БИК_БАНКА_ГАРАНТА"))
    , keyResponsibility(QStringLiteral("БАНКОВСКАЯ_ГАРАНТИЯ"))
{
}

BankGuaranty::~BankGuaranty() = default;

bool BankGuaranty::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    if (tag == keyNumber) {
        getNumber(value);
    } else if (tag == keyBIC) {
        getBIC(value);
    } else if (tag == keyBank) {
        getBank(value);
    } else if (tag == keyDate) {
        QDate date;
        // Date and limit are read into locals and formatted by TagUtils according to the flags, so
        // the same tag can come out in different forms.
        TagUtils::condProcessFlagDATE(flags, getDate(date), value);
    } else if (tag == keyLimit) {
        Money limit;
        TagUtils::condProcessFlagMONEY(flags, getLimit(limit), value);
    } else if (tag == keyResponsibility) {
        // The responsibility flag ignores the request's flags and is always written in the boolean
        // text form.
        TagUtils::processBool(getResponsibility(), value);
    } else {
        return false;
    }
    return true;
}
