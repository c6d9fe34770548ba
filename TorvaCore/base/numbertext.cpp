#include "numbertext.h"

#include "base/money.h"
#include "base/real.h"

#include <QLocale>
#include <QRegExp>

namespace {

// The text without blanks of any kind (a typed space, the no-break spaces
// of the locales' grouping).
QString withoutBlanks(const QString& text)
{
    QString plain = text;
    plain.remove(QRegExp(QStringLiteral("[\\s\\x00a0\\x202f]")));
    return plain;
}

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
    const bool negative = plain.startsWith(QLatin1Char('-'));
    const int point = plain.indexOf(QLatin1Char('.'));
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

// The simple digital form first; failing that the locale form, its group
// separators and any blanks taken out.
Money NumberText::toMoney(const QString& text, bool* ok)
{
    Money value;
    bool parsed = false;
    Money::fromString(value, text, Money::SIMPLEDIGITAL, &parsed);
    if (!parsed && !text.isEmpty()) {
        const QLocale locale;
        QString plain = withoutBlanks(text);
        plain.remove(locale.groupSeparator());
        plain.replace(locale.negativeSign(), QLatin1Char('-'));
        plain.replace(locale.decimalPoint(), QLatin1Char('.'));
        Money::fromString(value, plain, Money::SIMPLEDIGITAL, &parsed);
    }
    setOk(ok, parsed);
    return value;
}

Real NumberText::toReal(const QString& text, bool* ok)
{
    Real value;
    bool parsed = false;
    value.fromString(text, &parsed);
    if (!parsed && !text.isEmpty())
        value.fromString(withoutBlanks(text), &parsed);
    setOk(ok, parsed);
    return value;
}

int NumberText::toInteger(const QString& text, bool* ok)
{
    bool parsed = false;
    int value = QLocale().toInt(text, &parsed);
    if (!parsed)
        value = withoutBlanks(text).toInt(&parsed);
    setOk(ok, parsed);
    return parsed ? value : -1;
}
