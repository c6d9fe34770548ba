#include "money.h"

#include "base/moneyexception.h"
#include "base/real.h"
#include "base/torvaexception.h"

#include <QByteArray>
#include <QRegExp>
#include <QStringList>

#include <cmath>

namespace {

// Nearest integer, halves toward positive infinity (2.5 -> 3, -2.5 -> -2).
money_t roundHalfUp(double p)
{
    if (p >= 0)
        return static_cast<money_t>(p + 0.5);
    const money_t t = static_cast<money_t>(p - 1);
    return t + static_cast<money_t>(p - t + 0.5);
}

// A Real usually comes from decimal text, whose binary value lies a hair off
// the decimal one (0.29 * 100 is 28.999999999999996). Reading the product
// back at 15 significant digits restores the decimal value, so that the
// rounding sees 29 and a decimal half (0.285 rubles) as a half.
double decimalKopecks(double kopecks)
{
    if (std::fabs(kopecks) >= 1e15)
        return kopecks;
    return QByteArray::number(kopecks, 'g', 15).toDouble();
}

// An optional sign and ASCII digits, nothing else (toInt alone would also
// take surrounding blanks).
bool isDecimalInteger(const QString& text)
{
    int i = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

Money::Money()
    : amount(0)
    , isnull(true)
{
}

Money& Money::letNull()
{
    amount = 0;
    isnull = true;
    return *this;
}

Money& Money::clear()
{
    return letNull();
}

Money& Money::let(long long cents)
{
    amount = cents;
    isnull = false;
    return *this;
}

Money& Money::let(int cents)
{
    return let(static_cast<long long>(cents));
}

Money& Money::let(long cents)
{
    return let(static_cast<long long>(cents));
}

Money& Money::let(long rubles, int cents)
{
    if (cents > 100)
        throw TorvaException(__FILE__, __LINE__);
    return let(static_cast<money_t>(rubles) * 100 + cents);
}

// Rounds to the nearest kopeck, halves away from zero: truncating turned
// 0.29 rubles into 28 kopecks and 24999.999999 into 24999.99.
Money& Money::let(Real val)
{
    val.precision(2);
    const double kopecks = decimalKopecks(val.getVal() * 100);
    return let(static_cast<money_t>(std::llround(kopecks)));
}

bool Money::isNull() const
{
    return isnull;
}

double Money::getRubles() const
{
    if (isnull)
        throw MoneyException();
    return amount / 100.0;
}

long Money::getRublesPart() const
{
    if (isnull)
        throw MoneyException();
    return static_cast<long>(amount / 100);
}

// Rounds to whole rubles, halves away from zero, whatever the name says.
Money& Money::truncateCentsPart()
{
    if (isnull)
        return *this;
    const money_t r = amount % 100;
    money_t q = amount / 100;
    if (r >= 50)
        ++q;
    else if (r <= -50)
        --q;
    amount = q * 100;
    return *this;
}

// The report rounding: one significant digit up to 999.99 rubles, two up to
// 10009.99, above that two followed by 0 or 5. The dropped digit rounds the
// quotient and the kept last digit is rounded again, so a half can round up
// twice (1.45 -> 2.00). Reports are expected to show exactly these figures.
Money& Money::roundSmart()
{
    if (isnull)
        return *this;
    if (amount < 0) {
        amount -= amount % 10;
        return *this;
    }
    if (amount <= 100) {
        const money_t d = amount % 10;
        amount = d >= 5 ? amount - d + 10 : amount - d;
        return *this;
    }
    const money_t bound = amount <= 99999 ? 100 : 1000;
    money_t q = amount;
    money_t scale = 1;
    money_t dividend;
    do {
        dividend = q;
        q /= 10;
        scale *= 10;
    } while (q > bound);
    if (dividend % 10 >= 5)
        ++q;
    const money_t e = q % 10;
    if (bound == 1000 && scale > 1000) {
        if (e <= 2)
            q -= e;
        else if (e <= 7)
            q = q - e + 5;
        else
            q = q - e + 10;
    } else {
        q = e <= 4 ? q - e : q - e + 10;
    }
    amount = q * scale;
    return *this;
}

Money Money::operator+=(const Money& m)
{
    if (isnull || m.isnull)
        letNull();
    else
        amount += m.amount;
    return *this;
}

Money Money::operator/=(long div)
{
    if (!isnull)
        amount = static_cast<money_t>(amount / 100.0 / div * 100 + 0.5);
    return *this;
}

QString& Money::toString(QString& str, MoneyFormat mf) const
{
    if (isnull) {
        str.clear();
        return str;
    }
    if (mf != SIMPLEDIGITAL && mf != FULLDIGITAL)
        throw MoneyException();
    const money_t rubles = amount / 100;
    const money_t kopecks = qAbs(amount % 100);
    str = QString::number(rubles);
    if (amount < 0 && rubles == 0)
        str.prepend(QLatin1Char('-'));
    if (kopecks != 0 || mf == FULLDIGITAL)
        str += QLatin1Char('.') + QString::number(kopecks).rightJustified(2, QLatin1Char('0'));
    return str;
}

Money& Money::fromString(Money& retval, const QString& str, MoneyFormat mf, bool* isOk)
{
    bool ok = false;
    retval.letNull();
    if (!str.isEmpty()) {
        if (mf != SIMPLEDIGITAL)
            throw MoneyException();
        const QStringList parts = str.split(QRegExp(QStringLiteral("\\.|,")), Qt::KeepEmptyParts);
        int kopecks = 0;
        bool kopecksOk = parts.size() <= 2;
        if (parts.size() == 2) {
            QString k = parts.at(1);
            if (k.size() == 1)
                k += QLatin1Char('0');
            else if (k.size() > 2)
                k.truncate(2);
            kopecksOk = isDecimalInteger(k);
            if (kopecksOk)
                kopecks = k.toInt(&kopecksOk);
        }
        const QString& r = parts.at(0);
        if (kopecksOk && isDecimalInteger(r)) {
            // Up to 9 999 999 999 rubles, the largest amount a page shows.
            const qint64 rubles = r.toLongLong(&ok);
            ok = ok && qAbs(rubles) <= Q_INT64_C(9999999999);
            if (ok) {
                const money_t whole = static_cast<money_t>(rubles) * 100;
                retval.let(r.startsWith(QLatin1Char('-')) ? whole - kopecks : whole + kopecks);
            }
        }
    }
    if (isOk)
        *isOk = ok;
    return retval;
}

bool Money::fromString(const QString& val, MoneyFormat mf)
{
    bool ok = false;
    fromString(*this, val, mf, &ok);
    return ok;
}

Money operator+(const Money& a, const Money& b)
{
    Money m;
    if (!a.isnull && !b.isnull)
        m.let(a.amount + b.amount);
    return m;
}

Money operator-(const Money& a, const Money& b)
{
    Money m;
    if (!a.isnull && !b.isnull)
        m.let(a.amount - b.amount);
    return m;
}

Money operator*(const Money& a, const Money& b)
{
    Money m;
    if (!a.isnull && !b.isnull)
        m.let(a.amount * b.amount);
    return m;
}

Money operator*(const Money& a, double f)
{
    Money m;
    if (!a.isnull)
        m.let(roundHalfUp(a.amount * f));
    return m;
}

Money operator*(const Money& a, const Real& r)
{
    if (r.isNull())
        return Money();
    return a * r.getVal();
}

// The ratio rounds by its first decimal: halves up when positive, truncated
// when negative. Taking the decimal from the remainder instead of
// multiplying the dividend by ten keeps proportions of two amounts of some
// ten million rubles each from overflowing.
Money operator/(const Money& a, const Money& b)
{
    Money m;
    if (a.isnull || b.isnull || b.amount == 0)
        return m;
    if (b.amount == -1)
        return m.let(static_cast<money_t>(0 - static_cast<quint64>(a.amount)));
    money_t q = a.amount / b.amount;
    const money_t r = a.amount % b.amount;
    const bool positive = r != 0 && (r < 0) == (b.amount < 0);
    if (positive) {
        const quint64 ur = static_cast<quint64>(r < 0 ? -r : r);
        const quint64 ub = b.amount < 0 ? 0 - static_cast<quint64>(b.amount) : static_cast<quint64>(b.amount);
        if (ur >= ub - ur)
            ++q;
    }
    return m.let(q);
}

// The quotient is kept in 64 bits: a 32-bit one broke above 21,474,836.47
// rubles.
Money operator/(const Money& a, long n)
{
    Money m;
    if (a.isnull || n == 0)
        return m;
    return m.let(roundHalfUp(static_cast<double>(a.amount) / n));
}

bool operator==(const Money& a, const Money& b)
{
    if (a.isnull || b.isnull)
        return a.isnull && b.isnull;
    return a.amount == b.amount;
}

bool operator<(const Money& a, const Money& b)
{
    return !a.isnull && !b.isnull && a.amount < b.amount;
}

bool operator>(const Money& a, const Money& b)
{
    return !a.isnull && !b.isnull && a.amount > b.amount;
}

QDebug operator<<(QDebug out, const Money& m)
{
    QString text;
    out << m.toString(text, Money::SIMPLEDIGITAL);
    return out;
}
