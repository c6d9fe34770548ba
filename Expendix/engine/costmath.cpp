#include "costmath.h"

#include <QDate>
#include <QString>

#include <cmath>
#include <limits>

namespace {

// The first double that is no longer an int64 count of kopecks.
const double amountLimit = 9223372036854775808.0;

} // namespace

qint64 CostMath::kopecks(const Money& amount)
{
    // Money gives its kopeck count only as text; reading that back is exact
    // over the whole range, where its whole-ruble accessor is a `long`.
    QString text;
    amount.toString(text, Money::SIMPLEDIGITAL);
    const int dot = text.indexOf(QLatin1Char('.'));
    const qint64 rubles = text.left(dot).toLongLong();
    const qint64 rest = dot < 0 ? 0 : text.mid(dot + 1).toLongLong();
    return rubles * 100 + (text.startsWith(QLatin1Char('-')) ? -rest : rest);
}

Money CostMath::times(const Money& amount, double factor)
{
    if (amount.isNull() || !std::isfinite(factor))
        return Money();
    const double product = static_cast<double>(kopecks(amount)) * factor;
    if (!std::isfinite(product) || std::fabs(product) >= amountLimit - 1024)
        return Money();
    return amount * factor;
}

Money CostMath::times(const Money& amount, const Real& factor)
{
    if (factor.isNull())
        return Money();
    return times(amount, factor.getVal());
}

Money CostMath::proportion(const Money& a, const Money& b, const Money& c)
{
    if (a.isNull() || b.isNull() || c.isNull())
        return Money();
    const __int128 divisor = kopecks(c);
    if (divisor == 0)
        return Money();
    const __int128 product = static_cast<__int128>(kopecks(a)) * kopecks(b);
    __int128 quotient = product / divisor;
    const __int128 rest = product % divisor;
    // A positive quotient goes to the nearest kopeck, halves upward; a
    // negative one is cut toward zero, as Money's own division does.
    if (rest != 0 && (rest < 0) == (divisor < 0)) {
        const __int128 r = rest < 0 ? -rest : rest;
        const __int128 d = divisor < 0 ? -divisor : divisor;
        if (r >= d - r)
            ++quotient;
    }
    if (quotient > std::numeric_limits<qint64>::max()
        || quotient < std::numeric_limits<qint64>::min())
        return Money();
    Money result;
    result.let(static_cast<long long>(quotient));
    return result;
}

Real& CostMath::finite(Real& value)
{
    if (!value.isNull() && !std::isfinite(value.getVal()))
        value.letNull();
    return value;
}

Real& CostMath::years(const QDate& from, const QDate& to, Real& retval)
{
    if (!from.isValid() || !to.isValid()) {
        retval.letNull();
    } else {
        retval = static_cast<double>(to.toJulianDay() - from.toJulianDay()) / 365.25;
    }
    retval.precision(1);
    return retval;
}

void CostMath::missing(Informer::info_t item, Informer::info_t dependency)
{
    Informer::getInstance()->setMissing(item, dependency, QString(), Informer::NULLVALUE);
}

void CostMath::clear(Informer::info_t item)
{
    Informer::getInstance()->clearMissing(item);
}
