#pragma once

#include "base/constants.h"

#include <QString>

class EvaluationStorage;
class Money;
class QIODevice;

// The full replacement cost taken from a price list.
class FullCostPrice {
public:
    explicit FullCostPrice(EvaluationStorage& storage);

    Money& getCost(Money& retval) const;
    void setCost(const Money& val);
    QString& getName(QString& retval) const;
    void setName(const QString& val);
    QString& getSource(QString& retval) const;
    void setSource(const QString& val);

    // The price in whole rubles; null, recorded under FULL_COST, without one.
    Money& getResultCost(Money& result) const;
    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;
    bool save(QIODevice& out) const;

private:
    EvaluationStorage& storage;
    const QString keyPriceCost;
    const QString keyPriceName;
    const QString keyPriceSource;
};
