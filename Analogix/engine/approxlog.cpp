/*
 * Logarithmic curve. It changes only the x coordinate, to ln age, and takes its fit and cost from
 * the linear curve, so an age that is not positive gives no cost.
 */
#include "approxlog.h"

#include <cmath>

Approximation::approximation_t ApproxLog::getType() const
{
    return LOG;
}

QString& ApproxLog::getName(QString& out) const
{
    out = QStringLiteral("Логарифмическая");
    return out;
}

QString& ApproxLog::getEquation(QString& out, equationform_t form) const
{
    linearEquation(QStringLiteral("f(x) = %1 * ln(x)%2 %3"), out);
    if (form == HTML && !out.isEmpty())
        out = htmlDocument(out);
    return out;
}

Real ApproxLog::getX(const Real& age) const
{
    if (age.isNull() || age.getVal() <= 0)
        return Real();
    return Real(std::log(age.getVal()));
}
