/*
 * Turns Money, Real and int values into text in the user's locale, and reads typed text back
 * through TypedNumber. Each reader reports through an optional ok flag whether the text held a
 * number.
 */
#include "numbertext.h"

#include "base/money.h"
#include "base/real.h"
#include "base/typednumber.h"

#include <QLocale>

#include <cmath>

namespace {

// Lets every reader accept a null ok pointer.
void setOk(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

} // namespace

// The shape of the simple digital form ("1050000.50", kopecks only when
// there are any) in the locale: "1 050 000,50".
QString NumberText::money(const Money& value)
{
    QString plain;
    value.toString(plain, Money::SIMPLEDIGITAL);
    if (plain.isEmpty())
        return plain;
    const QLocale locale;
    // The sign is split off first so that a zero whole part keeps it: "-0.50" gives the ruble
    // digits "0", and the locale prints that number without a minus.
    const bool negative = plain.startsWith(QLatin1Char('-'));
    const int point = plain.indexOf(QLatin1Char('.'));
    // With no point, the rest of the text is all ruble digits; kopeck digits are copied unchanged
    // after the locale's decimal point.
    const QString rubles = plain.mid(negative ? 1 : 0, point < 0 ? -1 : point - (negative ? 1 : 0));
    QString text = locale.toString(rubles.toLongLong());
    if (negative)
        text.prepend(locale.negativeSign());
    if (point >= 0)
        text += locale.decimalPoint() + plain.mid(point + 1);
    return text;
}

QString NumberText::real(const Real& value)
{
    QString text;
    return value.toString(text, true);
}

QString NumberText::integer(int value)
{
    return value == -1 ? QString() : QLocale().toString(value);
}

// Text reads as the number fields read it while it is typed (TypedNumber):
// what a field takes, the page reads alike.
Money NumberText::toMoney(const QString& text, bool* ok)
{
    Money value;
    bool parsed = false;
    // Allows at most two fraction digits, after either a point or a comma; a bare fraction such as
    // ",5" also counts as a number and reaches fromString as "0.5".
    const TypedNumber number(text, true, TypedNumber::PointOrComma, 2);
    if (number.isNumber())
        Money::fromString(value, number.plain(), Money::SIMPLEDIGITAL, &parsed);
    setOk(ok, parsed);
    return value;
}

Real NumberText::toReal(const QString& text, bool* ok)
{
    Real value;
    bool parsed = false;
    const TypedNumber number(text, true, TypedNumber::Point, -1);
    if (number.isNumber()) {
        // plain() writes a point, so the C locale reads it; a non-finite result is rejected and
        // the Real stays null.
        const double plain = QLocale::c().toDouble(number.plain(), &parsed);
        parsed = parsed && std::isfinite(plain);
        if (parsed)
            value = plain;
    }
    setOk(ok, parsed);
    return value;
}

int NumberText::toInteger(const QString& text, bool* ok)
{
    bool parsed = false;
    int value = -1;
    const TypedNumber number(text, true, TypedNumber::PointOrComma, 0);
    // No fraction digits are allowed, so "12.5" is not a number here; a value that overflows int
    // fails toInt; both cases return -1.
    if (number.isNumber())
        value = number.whole().toInt(&parsed, 10);
    setOk(ok, parsed);
    return parsed ? value : -1;
}
