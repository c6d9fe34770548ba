/*
 * Keeps the inputs of the index method (a past cost of the analog, a base index, its date and its
 * source) as tags in the evaluation storage, and turns the cost and index into the full
 * replacement cost. Every getter reads the storage afresh and every setter writes it, so the
 * object holds no value between calls. getResultCost reports each missing input under FULL_COST,
 * getTag renders one of the four tags as text, and save writes all four as tag lines.
 */
#include "fullcostindex.h"

#include "costmath.h"

#include "base/money.h"
#include "base/real.h"
#include "base/tagutils.h"
#include "evaluation/evaluationstorage.h"

#include <QDate>
#include <QIODevice>

FullCostIndex::FullCostIndex(EvaluationStorage& storage)
    : storage(storage)
    , keyIndexCost(QStringLiteral("ЗП_Р_СТОИМОСТЬ_АНАЛОГА"))
    , keyIndexDate(QStringLiteral("ЗП_Р_ДАТА"))
    , keyIndexValue(QStringLiteral("ЗП_Р_БАЗИСНЫЙ_ИНДЕКС"))
    , keyIndexSource(QStringLiteral("ЗП_Р_ИСТОЧНИК"))
{
}

// Returns its argument so the read can sit inside another call, as it does in getTag and save.
Money& FullCostIndex::getCost(Money& retval) const
{
    storage.getTag(keyIndexCost, retval);
    return retval;
}

void FullCostIndex::setCost(const Money& val)
{
    storage.setTag(keyIndexCost, val);
}

QDate& FullCostIndex::getDate(QDate& retval) const
{
    storage.getTag(keyIndexDate, retval);
    return retval;
}

void FullCostIndex::setDate(const QDate& val)
{
    storage.setTag(keyIndexDate, val);
}

Real& FullCostIndex::getValue(Real& retval) const
{
    storage.getTag(keyIndexValue, retval);
    return retval;
}

void FullCostIndex::setValue(const Real& val)
{
    storage.setTag(keyIndexValue, val);
}

QString& FullCostIndex::getSource(QString& retval) const
{
    storage.getTag(keyIndexSource, retval);
    return retval;
}

void FullCostIndex::setSource(const QString& val)
{
    storage.setTag(keyIndexSource, val);
}

Money& FullCostIndex::getResultCost(Money& result) const
{
    // Comes before the missing() reports below, so those reports are made on a freshly cleared
    // FULL_COST record.
    CostMath::clear(Informer::FULL_COST);
    Real index;
    Money cost;
    getValue(index);
    getCost(cost);
    // Each input is checked on its own so that both can be reported at once. With the index absent
    // and a cost given, only FULL_COST_IDX_VAL is reported and the result is null.
    if (index.isNull() || cost.isNull()) {
        if (index.isNull())
            CostMath::missing(Informer::FULL_COST, Informer::FULL_COST_IDX_VAL);
        if (cost.isNull())
            CostMath::missing(Informer::FULL_COST, Informer::FULL_COST_IDX_COST);
        result.letNull();
    } else {
        // For example, a cost of 400 000 and an index of 2.5 give 1 000 000.
        result = CostMath::times(cost, index);
    }
    result.truncateCentsPart();
    return result;
}

bool FullCostIndex::getTag(const QString& tag, QString& value, tagflag_t flags) const
{
    if (tag == keyIndexSource) {
        getSource(value);
        return true;
    }
    if (tag == keyIndexValue) {
        Real index;
        TagUtils::processReal(getValue(index), value);
        return true;
    }
    if (tag == keyIndexDate) {
        QDate date;
        TagUtils::condProcessFlagDATE(flags, getDate(date), value);
        return true;
    }
    if (tag == keyIndexCost) {
        Money cost;
        TagUtils::condProcessFlagMONEY(flags, getCost(cost), value);
        return true;
    }
    // False tells the caller that the tag is none of these four.
    return false;
}

bool FullCostIndex::save(QIODevice& out) const
{
    QByteArray line;
    QString text;
    Real index;
    QDate date;
    Money cost;
    out.write(TagUtils::mkTagLine(keyIndexSource, getSource(text), line));
    out.write(TagUtils::mkTagLine(keyIndexValue, getValue(index), line));
    out.write(TagUtils::mkTagLine(keyIndexDate, getDate(date), line));
    out.write(TagUtils::mkTagLine(keyIndexCost, getCost(cost), line));
    return true;
}
