/*
 * Power curve. Both coordinates are logarithms, so the linear fit of ln price over ln age gives ln
 * A as its intercept and B as its slope. calc then turns these into the factor A through
 * exponentiate. getCost evaluates A·age^B on the raw age.
 */
#include "approxpow.h"

#include "numberguard.h"

#include <cmath>

Approximation::approximation_t ApproxPow::getType() const
{
    return POW;
}

QString& ApproxPow::getName(QString& out) const
{
    out = QStringLiteral("Степенная");
    return out;
}

QString& ApproxPow::getEquation(QString& out, equationform_t form) const
{
    out.clear();
    if (A.isNull() || B.isNull())
        return out;
    QString a;
    QString b;
    A.toString(a, true);
    B.toString(b, true);
    if (form == HTML)
        out = htmlDocument(QStringLiteral("f(x) = %1 * x").arg(a) + superscriptStart + QStringLiteral(" %1").arg(b) + superscriptEnd);
    else
        out = QStringLiteral("f(x) = %1 * pow(x, %2) ").arg(a, b);
    return out;
}

// No price at an age that is not positive: the power of it is not defined
// for every exponent.
Money& ApproxPow::getCost(const Real& age, Money& out) const
{
    out.letNull();
    if (age.isNull() || age.getVal() <= 0 || A.isNull() || B.isNull())
        return out;
    // Example: A = 1000000 and B = −0.5 at an age of 4 give 1000000 · 0.5 = 500000 rubles.
    return NumberGuard::moneyFromRubles(A.getVal() * std::pow(age.getVal(), B.getVal()), out);
}

void ApproxPow::calc()
{
    ApproxLinear::calc();
    exponentiate();
}

Real ApproxPow::getX(const Real& age) const
{
    if (age.isNull() || age.getVal() <= 0)
        return Real();
    return Real(std::log(age.getVal()));
}

Real ApproxPow::getY(const Real& price) const
{
    if (price.isNull() || price.getVal() <= 0)
        return Real();
    return Real(std::log(price.getVal()));
}
