/*
 * Keeps the inputs of the simultaneous-sale method as tags in the evaluation storage: the analog's
 * name and source, the analog's cost at the sale date and now, the vehicle's cost at that date,
 * the date itself and the sale's source. getResultCost scales the vehicle's past cost by how much
 * the analog's cost has grown since then, and reports each absent amount under FULL_COST. getTag
 * renders any one of the seven tags as text, and save writes all seven as tag lines. No value is
 * held in the object between calls.
 */
#include "fullcostsale.h"

#include "costmath.h"

#include "base/money.h"
#include "base/tagutils.h"
#include "evaluation/evaluationstorage.h"

#include <QDate>
#include <QIODevice>

FullCostSale::FullCostSale(EvaluationStorage& storage)
    : storage(storage)
    , keySaleAnalog(QStringLiteral("ЗП_ПР_ИМЯ_АНАЛОГА"))
    , keySaleAnalogCost(QStringLiteral("ЗП_ПР_СТОИМ_АНАЛ_НА_ДАТУ_ПР"))
    , keySaleCurrentCost(QStringLiteral("ЗП_ПР_ТЕК_СТОИМ_АНАЛ"))
    , keySaleCost(QStringLiteral("ЗП_ПР_СТОИМ_ТС_НА_ДАТУ_ПР"))
    , keySaleDate(QStringLiteral("ЗП_ПР_СТОИМ_АНАЛОГА_НА_ДАТУ_ПР"))
    , keySaleSource(QStringLiteral("ЗП_ПР_ИСТОЧНИК"))
    , keySaleAnalogSource(QStringLiteral("ЗП_ПР_ИСТОЧНИК_АНАЛОГА"))
{
}

QString& FullCostSale::getAnalog(QString& retval) const
{
    storage.getTag(keySaleAnalog, retval);
    return retval;
}

void FullCostSale::setAnalog(const QString& val)
{
    storage.setTag(keySaleAnalog, val);
}

Money& FullCostSale::getAnalogCost(Money& retval) const
{
    storage.getTag(keySaleAnalogCost, retval);
    return retval;
}

void FullCostSale::setAnalogCost(const Money& val)
{
    storage.setTag(keySaleAnalogCost, val);
}

Money& FullCostSale::getAnalogCurrentCost(Money& retval) const
{
    storage.getTag(keySaleCurrentCost, retval);
    return retval;
}

void FullCostSale::setAnalogCurrentCost(const Money& val)
{
    storage.setTag(keySaleCurrentCost, val);
}

Money& FullCostSale::getCost(Money& retval) const
{
    storage.getTag(keySaleCost, retval);
    return retval;
}

void FullCostSale::setCost(const Money& val)
{
    storage.setTag(keySaleCost, val);
}

QDate& FullCostSale::getDate(QDate& retval) const
{
    storage.getTag(keySaleDate, retval);
    return retval;
}

void FullCostSale::setDate(const QDate& val)
{
    storage.setTag(keySaleDate, val);
}

QString& FullCostSale::getAnalogSource(QString& retval) const
{
    storage.getTag(keySaleAnalogSource, retval);
    return retval;
}

void FullCostSale::setAnalogSource(const QString& val)
{
    storage.setTag(keySaleAnalogSource, val);
}

QString& FullCostSale::getSource(QString& retval) const
{
    storage.getTag(keySaleSource, retval);
    return retval;
}

void FullCostSale::setSource(const QString& val)
{
    storage.setTag(keySaleSource, val);
}

// The product of two amounts in kopecks overflows 64 bits at truck prices,
// so the proportion is formed in 128 bits; a quotient beyond the amount
// range is null.
Money& FullCostSale::getResultCost(Money& result) const
{
    // Comes before the missing() reports below, so those reports are made on a freshly cleared
    // FULL_COST record.
    CostMath::clear(Informer::FULL_COST);
    Money cost;
    Money current;
    Money then;
    // Each amount is checked separately, so every absent one is reported, not just the first.
    if (getCost(cost).isNull())
        CostMath::missing(Informer::FULL_COST, Informer::FULL_COST_SALE_COST);
    if (getAnalogCurrentCost(current).isNull())
        CostMath::missing(Informer::FULL_COST, Informer::FULL_COST_SALE_ANALOGCUR);
    if (getAnalogCost(then).isNull())
        CostMath::missing(Informer::FULL_COST, Informer::FULL_COST_SALE_ANALOG);
    // The result is cost × current / then. A vehicle worth 600 000 on the sale date, whose analog
    // cost 800 000 then and 1 200 000 now, comes to 600 000 × 1 200 000 / 800 000 = 900 000.
    result = CostMath::proportion(cost, current, then);
    result.truncateCentsPart();
    return result;
}

bool FullCostSale::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    // These three tags are plain text, so the value is read from the storage under the tag itself,
    // just as their getters do.
    if (tag == keySaleAnalog || tag == keySaleAnalogSource || tag == keySaleSource) {
        storage.getTag(tag, value);
        return true;
    }
    // One amount serves all three money branches, since only one of them runs.
    Money amount;
    if (tag == keySaleAnalogCost) {
        TagUtils::condProcessFlagMONEY(flags, getAnalogCost(amount), value);
        return true;
    }
    if (tag == keySaleCurrentCost) {
        TagUtils::condProcessFlagMONEY(flags, getAnalogCurrentCost(amount), value);
        return true;
    }
    if (tag == keySaleCost) {
        TagUtils::condProcessFlagMONEY(flags, getCost(amount), value);
        return true;
    }
    if (tag == keySaleDate) {
        QDate date;
        TagUtils::condProcessFlagDATE(flags, getDate(date), value);
        return true;
    }
    return false;
}

// Lines go out in a fixed order, analog first and sources last; the same buffers are refilled for
// each line.
bool FullCostSale::save(QIODevice& out) const
{
    QByteArray line;
    QString text;
    Money amount;
    QDate date;
    out.write(TagUtils::mkTagLine(keySaleAnalog, getAnalog(text), line));
    out.write(TagUtils::mkTagLine(keySaleAnalogCost, getAnalogCost(amount), line));
    out.write(TagUtils::mkTagLine(keySaleCurrentCost, getAnalogCurrentCost(amount), line));
    out.write(TagUtils::mkTagLine(keySaleCost, getCost(amount), line));
    out.write(TagUtils::mkTagLine(keySaleDate, getDate(date), line));
    out.write(TagUtils::mkTagLine(keySaleSource, getSource(text), line));
    out.write(TagUtils::mkTagLine(keySaleAnalogSource, getAnalogSource(text), line));
    return true;
}
