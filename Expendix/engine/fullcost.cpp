/*
 * Works out the full replacement cost by forwarding the result, the tags and the saving to
 * whichever of the four method calculators the chosen method names. The method is cached in one
 * field, where NONE_METHOD means unresolved. getMethod reads the stored tag again on each call
 * until it finds a known name or setMethod picks one, and clear puts it back to unresolved.
 * setMethod also raises the modified flag, which clear and setModified lower.
 */
#include "fullcost.h"

#include "costmath.h"

#include "base/money.h"
#include "base/tagutils.h"
#include "evaluation/evaluationstorage.h"

#include <QIODevice>

FullCost::FullCost(EvaluationStorage& storage)
    : modified(false)
    , keyMethod(QStringLiteral("ЗП_ИСП_МЕТОД"))
    , keyMethodPrice(QStringLiteral("ЗП_ИСП_МЕТОД_ПРАЙС-ЛИСТ"))
    , keyMethodIndex(QStringLiteral("ЗП_ИСП_МЕТОД_РОССТАТ"))
    , keyMethodSale(QStringLiteral("ЗП_ИСП_МЕТОД_СООТНОШЕНИЕ_СТОИМОСТИ"))
    , keyMethodChilton(QStringLiteral("ЗП_ИСП_МЕТОД_ЧИЛТОНА"))
    , keyResultCost(QStringLiteral("ЗП_КОНЕЧНАЯ_СТОИМОСТЬ_НОВОГО_АНАЛОГА"))
    , methodPrice(QStringLiteral("ПРАЙС-ЛИСТ"))
    , methodIndex(QStringLiteral("РОССТАТ"))
    , methodSale(QStringLiteral("СООТНОШЕНИЕ_СТОИМОСТИ"))
    , methodChilton(QStringLiteral("ЧИЛТОНА"))
    , storage(storage)
    , price(storage)
    , index(storage)
    , sale(storage)
    , chilton(storage)
    , method(NONE_METHOD)
{
}

void FullCost::clear()
{
    method = NONE_METHOD;
    modified = false;
}

FullCost::method_t FullCost::getMethod()
{
    // An empty or unknown stored name leaves NONE_METHOD, so the next call reads storage again.
    if (method != NONE_METHOD)
        return method;
    QString stored;
    storage.getTag(keyMethod, stored);
    if (stored == methodPrice)
        method = PRICE;
    else if (stored == methodIndex)
        method = INDEX;
    else if (stored == methodSale)
        method = SALE;
    else if (stored == methodChilton)
        method = CHILTON;
    return method;
}

void FullCost::setMethod(method_t val)
{
    method = val;
    modified = true;
}

FullCostPrice& FullCost::getPrice()
{
    return price;
}

FullCostIndex& FullCost::getIndex()
{
    return index;
}

FullCostSale& FullCost::getSale()
{
    return sale;
}

FullCostChilton& FullCost::getChilton()
{
    return chilton;
}

Money& FullCost::getResultCost(Money& result)
{
    // Reasons from an earlier call are dropped before the chosen method records its own.
    CostMath::clear(Informer::FULL_COST);
    switch (getMethod()) {
    case PRICE:
        price.getResultCost(result);
        break;
    case INDEX:
        index.getResultCost(result);
        break;
    case SALE:
        sale.getResultCost(result);
        break;
    case CHILTON:
        chilton.getResultCost(result);
        break;
    case NONE_METHOD:
        result.letNull();
        CostMath::missing(Informer::FULL_COST, Informer::FULL_COST_METHOD);
        break;
    }
    // Cents are dropped on every branch: 1 234 567.89 becomes 1 234 567.
    result.truncateCentsPart();
    return result;
}

bool FullCost::getTag(const QString& tag, QString& value, tagflag_t flags)
{
    // Each method's flag tag answers, through processBool, whether that method is the chosen one.
    const struct {
        const QString& key;
        method_t method;
    } methodTags[] = { { keyMethodPrice, PRICE }, { keyMethodIndex, INDEX },
        { keyMethodSale, SALE }, { keyMethodChilton, CHILTON } };
    for (const auto& m : methodTags) {
        if (tag == m.key) {
            TagUtils::processBool(getMethod() == m.method, value);
            return true;
        }
    }
    if (tag == keyResultCost) {
        Money cost;
        // Answering this tag recomputes the cost, which also refreshes the FULL_COST reasons.
        TagUtils::condProcessFlagMONEY(flags, getResultCost(cost), value);
        return true;
    }
    // Any other tag goes only to the chosen method's calculator, so the other methods' tags go
    // unanswered. With no method chosen, every such tag gives false.
    switch (getMethod()) {
    case PRICE:
        return price.getTag(tag, value, flags);
    case INDEX:
        return index.getTag(tag, value, flags);
    case SALE:
        return sale.getTag(tag, value, flags);
    case CHILTON:
        return chilton.getTag(tag, value, flags);
    case NONE_METHOD:
        break;
    }
    return false;
}

bool FullCost::save(QIODevice& out)
{
    QString text;
    // The chosen calculator writes its lines before the method line. With no method chosen, only
    // the method line is written, with empty text.
    switch (getMethod()) {
    case PRICE:
        price.save(out);
        text = methodPrice;
        break;
    case INDEX:
        index.save(out);
        text = methodIndex;
        break;
    case SALE:
        sale.save(out);
        text = methodSale;
        break;
    case CHILTON:
        chilton.save(out);
        text = methodChilton;
        break;
    case NONE_METHOD:
        break;
    }
    QByteArray line;
    out.write(TagUtils::mkTagLine(keyMethod, text, line));
    return true;
}

bool FullCost::isModified() const
{
    return modified;
}

void FullCost::setModified(bool val)
{
    modified = val;
}
