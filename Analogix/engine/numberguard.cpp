#include "numberguard.h"

#include <cmath>

namespace NumberGuard {

// Kopecks in a signed 64-bit count, with room for the rounding.
bool fitsKopecks(double kopecks)
{
    return std::isfinite(kopecks) && std::fabs(kopecks) < 9.0e18;
}

Money& moneyFromRubles(double rubles, Money& out)
{
    if (!fitsKopecks(rubles * 100))
        return out.letNull();
    return out.let(Real(rubles));
}

Real& finiteOrNull(Real& value)
{
    if (!value.isNull() && !std::isfinite(value.getVal()))
        value.letNull();
    return value;
}

} // namespace NumberGuard
