/*
 * Answers equipment report tags. The three repair tags come from this record's own getters. Any
 * other tag goes to the added, removed and replaced tables in that order, and lookup stops at the
 * first table that recognises the tag.
 */
#include "equipment.h"

#include "records/equipmenttable.h"
#include "base/money.h"
#include "base/tagutils.h"

Equipment::Equipment()
    : keyCost(QStringLiteral("СТОИМОСТЬ_ВОССТ_РЕМОНТА"))
    , keySoft(QStringLiteral("ПП_ДЛЯ_РАСЧ_СТОИМ_РЕМ"))
    , keySerial(QStringLiteral("ЛИЦ_ПП_ДЛЯ_РАСЧ_СТОИМ_РЕМ"))
{
}

Equipment::~Equipment() = default;

bool Equipment::getTag(const QString& tag, QString& retval, tagflag_t flags)
{
    if (tag == keyCost) {
        Money cost;
        // flags decide how the cost becomes text.
        TagUtils::condProcessFlagMONEY(flags, getRepairCost(cost), retval);
        return true;
    }
    if (tag == keySoft) {
        getRepairSoft(retval);
        return true;
    }
    if (tag == keySerial) {
        getRepairSoftSerial(retval);
        return true;
    }
    return getAppended().getTag(tag, retval, flags) || getRemoved().getTag(tag, retval, flags)
        || getReplaced().getTag(tag, retval, flags);
}
