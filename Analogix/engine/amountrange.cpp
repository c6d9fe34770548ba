#include "amountrange.h"

#include "base/real.h"

#include <cmath>

namespace AmountRange {

// Kopecks in a signed 64-bit count, with room for the rounding.
bool fits(double kopecks)
{
    return std::isfinite(kopecks) && std::fabs(kopecks) < 9.0e18;
}

Money& fromRubles(double rubles, Money& out)
{
    if (!fits(rubles * 100))
        return out.letNull();
    return out.let(Real(rubles));
}

} // namespace AmountRange
