#pragma once

#include "base/constants.h"

#include <QString>

class EvaluationStorage;
class Money;
class QIODevice;
class Real;

// The full replacement cost by Chilton's law: the analog's cost times the
// ratio of the vehicle's functional characteristic to the analog's, raised
// to the exponent of the transport kind. The kind is kept by its name; its
// characteristic, unit, range and exponent come from the Chilton catalog at
// each use.
class FullCostChilton {
public:
    explicit FullCostChilton(EvaluationStorage& storage);

    // -1 for no kind or one the catalog does not hold.
    int getVehicleType() const;
    void setVehicleType(int id);
    QString& getVehicleTypeName(QString& retval) const;
    QString& getName(QString& retval) const;
    void setName(const QString& val);
    Money& getCost(Money& retval) const;
    void setCost(const Money& val);
    Real& getAnalogVal(Real& retval) const;
    void setAnalogVal(const Real& val);
    Real& getVal(Real& retval) const;
    void setVal(const Real& val);

    QString& getFunction(QString& retval) const;
    QString& getUnit(QString& retval) const;
    Real& getMin(Real& retval) const;
    Real& getMax(Real& retval) const;
    Real& getExp(Real& retval) const;

    Money& getResultCost(Money& result) const;
    bool getTag(const QString& tag, QString& value, tagflag_t flags) const;
    bool save(QIODevice& out) const;

private:
    EvaluationStorage& storage;
    const QString keyChiltonVehicleType;
    const QString keyChiltonName;
    const QString keyChiltonCost;
    const QString keyChiltonAnalogVal;
    const QString keyChiltonVal;
    const QString keyFunction;
    const QString keyMin;
    const QString keyMax;
    const QString keyExp;
    const QString keyUnit;
};
