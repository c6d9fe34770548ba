/*
 * Keeps a price-list cost for the vehicle, with the list entry's name and the list it came from,
 * as tags in the evaluation storage, and gives that cost without cents as the full replacement
 * cost. Getters and setters go straight to the storage, so nothing is held between calls. getTag
 * renders one of the three tags as text, and save writes all three as tag lines.
 */
#include "fullcostprice.h"

#include "costmath.h"

#include "base/money.h"
#include "base/tagutils.h"
#include "evaluation/evaluationstorage.h"

#include <QIODevice>

FullCostPrice::FullCostPrice(EvaluationStorage& storage)
    : storage(storage)
    , keyPriceCost(QStringLiteral("ЗП_СТОИМОСТЬ_ПО_ПРАЙСУ"))
    , keyPriceName(QStringLiteral("ЗП_НАИМЕНОВАНИЕ_ПО_ПРАЙСУ"))
    , keyPriceSource(QStringLiteral("ЗП_ИСТОЧНИК_ПРАЙСА"))
{
}

Money& FullCostPrice::getCost(Money& retval) const
{
    storage.getTag(keyPriceCost, retval);
    return retval;
}

void FullCostPrice::setCost(const Money& val)
{
    storage.setTag(keyPriceCost, val);
}

QString& FullCostPrice::getName(QString& retval) const
{
    storage.getTag(keyPriceName, retval);
    return retval;
}

void FullCostPrice::setName(const QString& val)
{
    storage.setTag(keyPriceName, val);
}

QString& FullCostPrice::getSource(QString& retval) const
{
    storage.getTag(keyPriceSource, retval);
    return retval;
}

void FullCostPrice::setSource(const QString& val)
{
    storage.setTag(keyPriceSource, val);
}

Money& FullCostPrice::getResultCost(Money& result) const
{
    // The stored price is read straight into result, so when none is set the null value is what
    // gets returned.
    getCost(result);
    if (result.isNull())
        CostMath::missing(Informer::FULL_COST, Informer::FULL_COST_PRICE);
    result.truncateCentsPart();
    return result;
}

bool FullCostPrice::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    // Only the cost tag depends on flags; the two text tags are copied as stored.
    if (tag == keyPriceSource) {
        getSource(value);
        return true;
    }
    if (tag == keyPriceName) {
        getName(value);
        return true;
    }
    if (tag == keyPriceCost) {
        Money cost;
        TagUtils::condProcessFlagMONEY(flags, getCost(cost), value);
        return true;
    }
    return false;
}

bool FullCostPrice::save(QIODevice& out) const
{
    QByteArray line;
    QString text;
    Money cost;
    out.write(TagUtils::mkTagLine(keyPriceName, getName(text), line));
    out.write(TagUtils::mkTagLine(keyPriceCost, getCost(cost), line));
    out.write(TagUtils::mkTagLine(keyPriceSource, getSource(text), line));
    return true;
}
