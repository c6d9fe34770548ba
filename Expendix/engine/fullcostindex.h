#pragma once

#include "base/constants.h"

#include <QString>

class EvaluationStorage;
class Money;
class QDate;
class QIODevice;
class Real;

// The full replacement cost as a known past cost of the analog times a base
// index; the index's date is shown and reported only.
class FullCostIndex {
public:
    explicit FullCostIndex(EvaluationStorage& storage);

    Money& getCost(Money& retval) const;
    void setCost(const Money& val);
    QDate& getDate(QDate& retval) const;
    void setDate(const QDate& val);
    Real& getValue(Real& retval) const;
    void setValue(const Real& val);
    QString& getSource(QString& retval) const;
    void setSource(const QString& val);

    Money& getResultCost(Money& result) const;
    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;
    bool save(QIODevice& out) const;

private:
    EvaluationStorage& storage;
    const QString keyIndexCost;
    const QString keyIndexDate;
    const QString keyIndexValue;
    const QString keyIndexSource;
};
