#pragma once

#include "base/constants.h"

#include <QString>

class EvaluationExpendix;
class EvaluationStorage;
class Money;
class QDate;
class QIODevice;
class Real;
class Torvane;

// The tires' own wear from their tread depth and age, and the correction
// that replaces the vehicle's wear by it for the price of the tires.
class TireDeprecation {
public:
    explicit TireDeprecation(EvaluationExpendix& owner);

    void clear();
    EvaluationStorage& getStorage() const;
    Torvane& TV() const;

    QString& getModel(QString& retval) const;
    void setModel(const QString& val);
    Real& getWidth(Real& retval) const;
    void setWidth(const Real& val);
    Real& getHeight(Real& retval) const;
    void setHeight(const Real& val);
    Real& getSize(Real& retval) const;
    void setSize(const Real& val);
    int getTireCount() const;
    void setTireCount(int val);
    // The evaluation's value, else the minimum of the vehicle's type.
    Real& getTreadMin(Real& retval) const;
    void setTreadMin(const Real& val);
    Real& getTreadInitial(Real& retval) const;
    void setTreadInitial(const Real& val);
    Real& getTreadActual(Real& retval) const;
    void setTreadActual(const Real& val);
    bool getTireIsReplaced() const;
    void setTireIsReplaced(bool val);
    bool getTireIsFirst() const;
    // The tire date when the age counts from it, else the build date.
    QDate& getReplacedDate(QDate& retval) const;
    void setReplacedDate(const QDate& val);
    QString& getAnalog(QString& retval) const;
    void setAnalog(const QString& val);
    Money& getAnalogCost(Money& retval) const;
    void setAnalogCost(const Money& val);
    QString& getAnalogSource(QString& retval) const;
    void setAnalogSource(const QString& val);

    Real& getAge(Real& retval) const;
    Real& getDeprecationMax(Real& retval) const;
    Real& getDeprecation(Real& retval) const;
    Money& getCost(Money& retval) const;

    bool getTag(const QString& tag, QString& out, tagflag_t flags) const;
    bool save(QIODevice& out) const;

private:
    Real& getReal(const QString& key, Real& retval) const;
    void setReal(const QString& key, const Real& val);

    EvaluationExpendix& owner;
    const QString keyModel;
    const QString keyWidth;
    const QString keyHeight;
    const QString keySize;
    const QString keyCount;
    const QString keyTreadMin;
    const QString keyTreadInitial;
    const QString keyTreadActual;
    const QString keyTireReplaced;
    const QString keyTireReplacedDate;
    const QString keyAnalog;
    const QString keyAnalogCost;
    const QString keyAnalogSource;
    const QString keyTireFirst;
    const QString keyAge;
    const QString keyDeprecation;
    const QString keyDeprecationMax;
    const QString keyCost;
};
