#pragma once

#include "fullcostchilton.h"
#include "fullcostindex.h"
#include "fullcostprice.h"
#include "fullcostsale.h"

#include "base/constants.h"

#include <QString>

class EvaluationStorage;
class Money;
class QIODevice;

// The full replacement cost of a new analog by the method the appraiser
// chose. The method is the one value held here: it is read lazily from the
// evaluation's "ЗП_ИСП_МЕТОД" until one is chosen, and written only as a line
// of the evaluation file.
class FullCost {
public:
    enum method_t { NONE_METHOD = 0, PRICE = 1, INDEX = 2, SALE = 3, CHILTON = 4 };

    explicit FullCost(EvaluationStorage& storage);

    void clear();
    method_t getMethod();
    void setMethod(method_t val);

    FullCostPrice& getPrice();
    FullCostIndex& getIndex();
    FullCostSale& getSale();
    FullCostChilton& getChilton();

    // In whole rubles; null, with the reasons under FULL_COST, when the
    // chosen method cannot give one.
    Money& getResultCost(Money& result);
    bool getTag(const QString& tag, QString& value, tagflag_t flags);
    bool save(QIODevice& out);

    bool isModified() const;
    void setModified(bool val);

private:
    bool modified;
    const QString keyMethod;
    const QString keyMethodPrice;
    const QString keyMethodIndex;
    const QString keyMethodSale;
    const QString keyMethodChilton;
    const QString keyResultCost;
    const QString methodPrice;
    const QString methodIndex;
    const QString methodSale;
    const QString methodChilton;
    EvaluationStorage& storage;
    FullCostPrice price;
    FullCostIndex index;
    FullCostSale sale;
    FullCostChilton chilton;
    method_t method;
};
