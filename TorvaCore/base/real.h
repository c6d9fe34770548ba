#pragma once

#include "kelmorac_export.h"

#include <QDebug>
#include <QString>
#include <QVariant>

// A number that may be absent. The precision only shapes the text; values
// always compute and compare on the full double.
class KELMORAC_EXPORT Real
{
public:
    Real();
    Real(double newVal);

    void precision(unsigned short a);

    bool isNull() const;
    Real& letNull();
    Real& clear();
    Real& let(double newVal);
    Real& letE();

    Real& operator=(double newVal);
    Real& operator=(QVariant newVal);

    double getVal() const;
    long getRound() const;
    bool isZERO() const;

    // Tries the user's locale first, then the C form; *ok receives the result.
    Real& fromString(const QString& valS, bool* ok);
    QString& toString(QString& retval, bool useLocale) const;

    friend KELMORAC_EXPORT Real operator+=(Real& a, const Real& b);

private:
    bool isnull;
    qreal val;
    short accuracy;
};

KELMORAC_EXPORT Real operator+(const Real& a, const Real& b);
KELMORAC_EXPORT Real operator-(const Real& a, const Real& b);
KELMORAC_EXPORT Real operator*(const Real& a, const Real& b);
KELMORAC_EXPORT Real operator/(const Real& a, const Real& b);
KELMORAC_EXPORT Real operator+=(Real& a, const Real& b);
KELMORAC_EXPORT Real operator-(double a, const Real& b);
KELMORAC_EXPORT Real pow(const Real& base, const Real& exponent);
KELMORAC_EXPORT bool operator==(const Real& a, const Real& b);
KELMORAC_EXPORT bool operator<(const Real& a, const Real& b);
KELMORAC_EXPORT bool operator>(const Real& a, const Real& b);

// Stores the number into a variant; a null value leaves an invalid variant.
KELMORAC_EXPORT QVariant let(QVariant& val, Real newVal);

KELMORAC_EXPORT QDebug operator<<(QDebug out, Real val);
