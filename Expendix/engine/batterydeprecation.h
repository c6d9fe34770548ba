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

// The battery's own wear, 25 per cent a year of its age, and the correction
// that replaces the vehicle's wear by it for the price of a new battery.
class BatteryDeprecation {
public:
    explicit BatteryDeprecation(EvaluationExpendix& owner);

    void clear();
    EvaluationStorage& getStorage() const;
    Torvane& TV() const;

    QString& getModel(QString& retval) const;
    void setModel(const QString& val);
    QString& getAnalog(QString& retval) const;
    void setAnalog(const QString& val);
    Money& getAnalogCost(Money& retval) const;
    void setAnalogCost(const Money& val);
    QString& getSource(QString& retval) const;
    void setSource(const QString& val);
    bool getIsReplaced() const;
    void setIsReplaced(bool val);
    bool getIsFirst() const;
    // The battery date when the age counts from it, else the build date.
    QDate& getReplacedDate(QDate& retval) const;
    void setReplacedDate(const QDate& val);

    Real& getAge(Real& retval) const;
    Real& getDeprecation(Real& retval) const;
    Money& getCost(Money& retval) const;

    bool getTag(const QString& tag, QString& out, tagflag_t flags) const;
    bool save(QIODevice& out) const;

private:
    EvaluationExpendix& owner;
    const QString keyModel;
    const QString keyAnalog;
    const QString keyAnalogCost;
    const QString keySource;
    const QString keyIsReplaced;
    const QString keyReplacedDate;
    const QString keyIsFirst;
    const QString keyAge;
    const QString keyDeprecation;
    const QString keyCost;
};
