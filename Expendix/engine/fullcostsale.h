#pragma once

#include "base/constants.h"

#include <QString>

class EvaluationStorage;
class Money;
class QDate;
class QIODevice;

// The full replacement cost by the cost ratio at a date of simultaneous
// sale: the vehicle's cost then times the analog's current cost over the
// analog's cost then.
class FullCostSale {
public:
    explicit FullCostSale(EvaluationStorage& storage);

    QString& getAnalog(QString& retval) const;
    void setAnalog(const QString& val);
    Money& getAnalogCost(Money& retval) const;
    void setAnalogCost(const Money& val);
    Money& getAnalogCurrentCost(Money& retval) const;
    void setAnalogCurrentCost(const Money& val);
    Money& getCost(Money& retval) const;
    void setCost(const Money& val);
    QDate& getDate(QDate& retval) const;
    void setDate(const QDate& val);
    QString& getAnalogSource(QString& retval) const;
    void setAnalogSource(const QString& val);
    QString& getSource(QString& retval) const;
    void setSource(const QString& val);

    Money& getResultCost(Money& result) const;
    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;
    bool save(QIODevice& out) const;

private:
    EvaluationStorage& storage;
    const QString keySaleAnalog;
    const QString keySaleAnalogCost;
    const QString keySaleCurrentCost;
    const QString keySaleCost;
    // Holds the date of the simultaneous sale, whatever its words say.
    const QString keySaleDate;
    const QString keySaleSource;
    const QString keySaleAnalogSource;
};
