/*
 * Exponential curve. calc fits ln price over age with the linear least squares, and exponentiate
 * then turns the intercept into A = e^intercept while the slope becomes B. A non-positive price
 * gives a null y, which leaves no coefficients. getCost evaluates A·e^(B·age) on the raw age.
 */
#include "approxexp.h"

#include "numberguard.h"

#include <cmath>

Approximation::approximation_t ApproxExp::getType() const
{
    return EXP;
}

QString& ApproxExp::getName(QString& out) const
{
    out = QStringLiteral("Экспоненциальная");
    return out;
}

QString& ApproxExp::getEquation(QString& out, equationform_t form) const
{
    out.clear();
    if (A.isNull() || B.isNull())
        return out;
    QString a;
    QString b;
    A.toString(a, true);
    B.toString(b, true);
    if (form == HTML)
        out = htmlDocument(QStringLiteral("f(x) = %1 * e").arg(a) + superscriptStart + QStringLiteral(" %1 * x").arg(b) + superscriptEnd);
    else
        out = QStringLiteral("f(x) = %1 * exp(%2 * x) ").arg(a, b);
    return out;
}

Money& ApproxExp::getCost(const Real& age, Money& out) const
{
    out.letNull();
    if (age.isNull() || A.isNull() || B.isNull())
        return out;
    return NumberGuard::moneyFromRubles(A.getVal() * std::exp(B.getVal() * age.getVal()), out);
}

void ApproxExp::calc()
{
    ApproxLinear::calc();
    exponentiate();
}

Real ApproxExp::getY(const Real& price) const
{
    if (price.isNull() || price.getVal() <= 0)
        return Real();
    return Real(std::log(price.getVal()));
}
