/*
 * Fits y = A·x + B by least squares over the sample, in whatever coordinates getX and getY give.
 * The other curves reuse this fit. The exponential and power curves then call exponentiate to turn
 * the intercept into a factor. The equation text is built with the sign of B placed between the
 * two terms.
 */
#include "approxlinear.h"

#include "numberguard.h"
#include "sample.h"

#include <cmath>

ApproxLinear::ApproxLinear()
{
    A.precision(2);
    B.precision(2);
}

Approximation::approximation_t ApproxLinear::getType() const
{
    return LINEAR;
}

QString& ApproxLinear::getName(QString& out) const
{
    out = QStringLiteral("Линейная");
    return out;
}

QString& ApproxLinear::linearEquation(const QString& pattern, QString& out) const
{
    out.clear();
    if (A.isNull() || B.isNull())
        return out;
    QString a;
    QString b;
    A.toString(a, true);
    B.toString(b, true);
    // A negative B's own text carries the minus sign, so only a space is added before it.
    const QString sign = B.getVal() >= 0 ? QStringLiteral(" +") : QStringLiteral(" ");
    out = pattern.arg(a, sign, b);
    return out;
}

QString& ApproxLinear::getEquation(QString& out, equationform_t form) const
{
    linearEquation(QStringLiteral("f(x) = %1 * x%2 %3"), out);
    if (form == HTML && !out.isEmpty())
        out = htmlDocument(out);
    return out;
}

Money& ApproxLinear::getCost(const Real& age, Money& out) const
{
    out.letNull();
    const Real x = getX(age);
    if (x.isNull() || A.isNull() || B.isNull())
        return out;
    return NumberGuard::moneyFromRubles(A.getVal() * x.getVal() + B.getVal(), out);
}

// Least squares in the curve's coordinates. Null sums (a logarithm of a
// value that is not positive) and a zero spread of x leave no coefficients.
void ApproxLinear::calc()
{
    A = Real();
    B = Real();
    // A and B are replaced by fresh values, so the precision is set on the new ones.
    A.precision(2);
    B.precision(2);
    clearRange();
    if (!isSample())
        return;
    Real sx(0.0);
    Real sxx(0.0);
    Real sy(0.0);
    Real sxy(0.0);
    for (auto it = sample().begin(); it != sample().end(); ++it) {
        // The range uses the raw ages, so it covers every sample point even where getX gives a
        // null x.
        expandRange(it->first);
        const Real x = getX(it->first);
        const Real y = getY(Real(it->second.getRubles()));
        sx += x;
        sxx += x * x;
        sy += y;
        sxy += x * y;
    }
    const Real n(sample().size());
    // Example: points (1,10), (2,8) and (3,6) give sx = 6, sxx = 14, sy = 24 and sxy = 44. Then a
    // = (44 − 48) / (14 − 12) = −2 and b = (24 + 12) / 3 = 12. With a single point, or with all x
    // values equal, the denominator is zero.
    const Real a = (sxy - sx * sy / n) / (sxx - sx * sx / n);
    const Real b = (sy - a * sx) / n;
    if (a.isNull() || b.isNull() || !std::isfinite(a.getVal()) || !std::isfinite(b.getVal()))
        return;
    A.let(a.getVal());
    B.let(b.getVal());
}

void ApproxLinear::exponentiate()
{
    if (A.isNull() || B.isNull())
        return;
    const double intercept = B.getVal();
    const double slope = A.getVal();
    const double a = std::exp(intercept);
    // An intercept so large that its exponential overflows leaves both coefficients null rather
    // than infinite.
    if (!std::isfinite(a)) {
        A.letNull();
        B.letNull();
        return;
    }
    A.let(a);
    B.let(slope);
}

const Real& ApproxLinear::getA() const
{
    return A;
}

const Real& ApproxLinear::getB() const
{
    return B;
}
