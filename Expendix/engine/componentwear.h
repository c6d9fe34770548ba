#pragma once

class Money;
class QDate;
class QString;
class Real;
class Torvane;

// The age and correction arithmetic that the tire and the battery parts
// share: a component's age counts from its own date or from the vehicle's
// build date to the agreement date, and its correction prices the
// difference between the vehicle's wear and the component's own.
class ComponentWear {
public:
    // The stored date under `dateKey` when the age counts from it, else the
    // vehicle's build date.
    static QDate& startDate(
        const Torvane& tv, bool fromOwnDate, const QString& dateKey, QDate& retval);

    // Years from `start` to the agreement date, display precision 1; null
    // when either date is invalid.
    static Real& age(const Torvane& tv, const QDate& start, Real& retval);

    // A wear above 100 per cent becomes 100; there is no lower bound.
    static Real& capped(Real& wear);

    // price × ((vehicle wear − own wear) × count) / 100, rounded to whole
    // rubles; no input may be null. A component more worn than the vehicle
    // gives a negative amount.
    static Money& correction(
        const Money& price, const Real& vehicleWear, const Real& ownWear, int count, Money& retval);
};
