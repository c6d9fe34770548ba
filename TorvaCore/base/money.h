#pragma once

#include "kelmorac_export.h"

#include <QDebug>
#include <QString>
#include <QtGlobal>

class Real;

typedef qint64 money_t;

// An amount in kopecks that may be absent. Null is not zero: it propagates
// through the arithmetic so that a missing input never yields a number.
class KELMORAC_EXPORT Money
{
public:
    enum MoneyFormat { SIMPLEDIGITAL = 0, FULLDIGITAL = 1, FULLWORD = 2 };

    Money();

    Money& letNull();
    Money& clear();
    Money& let(long long cents);
    Money& let(int cents);
    Money& let(long cents);
    Money& let(long rubles, int cents);
    Money& let(Real val);

    bool isNull() const;
    double getRubles() const;
    long getRublesPart() const;

    Money& truncateCentsPart();
    Money& roundSmart();

    Money operator+=(const Money& m);
    Money operator/=(long div);

    QString& toString(QString& str, MoneyFormat mf) const;
    static Money& fromString(Money& retval, const QString& str, MoneyFormat mf, bool* isOk);
    bool fromString(const QString& val, MoneyFormat mf);

    friend KELMORAC_EXPORT Money operator+(const Money& a, const Money& b);
    friend KELMORAC_EXPORT Money operator-(const Money& a, const Money& b);
    friend KELMORAC_EXPORT Money operator*(const Money& a, const Money& b);
    friend KELMORAC_EXPORT Money operator*(const Money& a, double f);
    friend KELMORAC_EXPORT Money operator*(const Money& a, const Real& r);
    friend KELMORAC_EXPORT Money operator/(const Money& a, const Money& b);
    friend KELMORAC_EXPORT Money operator/(const Money& a, long n);
    friend KELMORAC_EXPORT bool operator==(const Money& a, const Money& b);
    friend KELMORAC_EXPORT bool operator<(const Money& a, const Money& b);
    friend KELMORAC_EXPORT bool operator>(const Money& a, const Money& b);

private:
    money_t amount;
    bool isnull;
};

KELMORAC_EXPORT Money operator+(const Money& a, const Money& b);
KELMORAC_EXPORT Money operator-(const Money& a, const Money& b);
// Kopecks squared; only meant as the dividend of a proportion (a * b) / c.
KELMORAC_EXPORT Money operator*(const Money& a, const Money& b);
KELMORAC_EXPORT Money operator*(const Money& a, double f);
KELMORAC_EXPORT Money operator*(const Money& a, const Real& r);
// The ratio of the amounts as a raw amount, for proportions.
KELMORAC_EXPORT Money operator/(const Money& a, const Money& b);
KELMORAC_EXPORT Money operator/(const Money& a, long n);
KELMORAC_EXPORT bool operator==(const Money& a, const Money& b);
KELMORAC_EXPORT bool operator<(const Money& a, const Money& b);
KELMORAC_EXPORT bool operator>(const Money& a, const Money& b);

KELMORAC_EXPORT QDebug operator<<(QDebug out, const Money& m);
