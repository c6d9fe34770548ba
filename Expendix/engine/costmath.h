#pragma once

#include "base/informer.h"
#include "base/money.h"
#include "base/real.h"

class QDate;

// Arithmetic the cost methods share, kept where the amount range and
// non-finite numbers are looked after, so that no NaN, infinity or
// overflowed product ever becomes an amount: such a result is null.
class CostMath {
public:
    // The amount in kopecks; the amount must not be null.
    static qint64 kopecks(const Money& amount);

    // amount × factor, rounded to the nearest kopeck, halves upward; null
    // when either is null, the factor is not finite or the product leaves
    // the amount range.
    static Money times(const Money& amount, double factor);
    static Money times(const Money& amount, const Real& factor);

    // a × b / c on the kopeck counts with a 128-bit intermediate, rounded on
    // the quotient's first dropped digit as Money's own division does; null
    // when an operand is null, c is 0 or the quotient leaves the amount range.
    static Money proportion(const Money& a, const Money& b, const Money& c);

    // Makes a value that is not finite null.
    static Real& finite(Real& value);

    // Whole days from `from` to `to` divided by 365.25, display precision 1;
    // null when either date is invalid.
    static Real& years(const QDate& from, const QDate& to, Real& retval);

    // Records that `item` lacks `dependency`, with the registry's own text.
    static void missing(Informer::info_t item, Informer::info_t dependency);
    static void clear(Informer::info_t item);
};
