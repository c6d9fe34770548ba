#pragma once

#include "base/money.h"
#include "base/real.h"

// Computed and stored numbers that are no numbers: not a number, infinite,
// or beyond what an amount in kopecks can hold. None of them may reach an
// amount or a report.
namespace NumberGuard {

bool fitsKopecks(double kopecks);
// Null when the rubles do not fit an amount.
Money& moneyFromRubles(double rubles, Money& out);
// Makes a value that is not finite null.
Real& finiteOrNull(Real& value);

} // namespace NumberGuard
