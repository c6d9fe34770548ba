#pragma once

#include "base/money.h"

// Turning a computed number of rubles into an amount: a value that is not a
// number, infinite or beyond what an amount in kopecks can hold is no amount.
namespace AmountRange {

bool fits(double kopecks);
Money& fromRubles(double rubles, Money& out);

} // namespace AmountRange
