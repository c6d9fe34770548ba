/*
 * Helpers shared by the tire and battery wear parts. Each is static, takes the Torvane or the
 * values it needs, and returns its result through its out parameter.
 */
#include "componentwear.h"

#include "costmath.h"

#include "base/money.h"
#include "base/real.h"
#include "evaluation/agreement.h"
#include "evaluation/evaluationstorage.h"
#include "evaluation/torvane.h"
#include "records/vehicle.h"

#include <QDate>
#include <QString>

QDate& ComponentWear::startDate(
    const Torvane& tv, bool fromOwnDate, const QString& dateKey, QDate& retval)
{
    if (fromOwnDate)
        tv.getStorage().getTag(dateKey, retval);
    else
        tv.getVehicle().getBuildDate(retval);
    return retval;
}

Real& ComponentWear::age(const Torvane& tv, const QDate& start, Real& retval)
{
    QDate agreed;
    tv.getAgreement().getDate(agreed);
    return CostMath::years(start, agreed, retval);
}

Real& ComponentWear::capped(Real& wear)
{
    if (!wear.isNull() && wear.getVal() > 100)
        wear = 100.0;
    return wear;
}

Money& ComponentWear::correction(
    const Money& price, const Real& vehicleWear, const Real& ownWear, int count, Money& retval)
{
    // For a price of 10000 rubles, a vehicle wear of 60, an own wear of 25 and a count of 4, the
    // factor is (60 − 25) × 4 = 140. That gives 1400000, which the division by 100 turns into
    // 14000.
    retval = CostMath::times(price, (vehicleWear.getVal() - ownWear.getVal()) * count) / 100L;
    retval.truncateCentsPart();
    return retval;
}
