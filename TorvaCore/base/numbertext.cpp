#include "numbertext.h"

#include "base/money.h"
#include "base/real.h"

#include <QLocale>
#include <QRegExp>
#include <QStringList>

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

// Whether the whole-rubles part is digit groups of the locale: one to three
// digits, then groups of three, each after the separator.
static bool isGrouped(const QString& whole, QChar separator)
{
    const QStringList groups = whole.split(separator);
    if (groups.size() < 2)
        return false;
    for (int i = 0; i < groups.size(); ++i) {
        const QString& group = groups.at(i);
        const int digits
            = i == 0 && group.startsWith(QLatin1Char('-')) ? group.size() - 1 : group.size();
        if (i == 0 ? digits < 1 || digits > 3 : digits != 3)
            return false;
    }
    return true;
}

// The locale form when the text is grouped as the locale groups (so that
// "1.500" is fifteen hundred where a point separates the groups); else the
// simple digital form, which takes a point or a comma; else the locale's
// decimal separator. Blanks between the groups are taken out first.
Money NumberText::toMoney(const QString& text, bool* ok)
{
    Money value;
    bool parsed = false;
    const QLocale locale;
    QString plain = withoutBlanks(text);
    plain.replace(locale.negativeSign(), QLatin1Char('-'));
    const QChar group = locale.groupSeparator();
    const QChar point = locale.decimalPoint();
    if (!group.isSpace() && group != point && plain.contains(group)) {
        const int decimals = plain.lastIndexOf(point);
        const QString whole = decimals < 0 ? plain : plain.left(decimals);
        if (isGrouped(whole, group)) {
            QString ungrouped = whole;
            ungrouped.remove(group);
            if (decimals >= 0)
                ungrouped += QLatin1Char('.') + plain.mid(decimals + 1);
            Money::fromString(value, ungrouped, Money::SIMPLEDIGITAL, &parsed);
        }
    }
    if (!parsed)
        Money::fromString(value, text, Money::SIMPLEDIGITAL, &parsed);
    if (!parsed && !plain.isEmpty()) {
        plain.replace(point, QLatin1Char('.'));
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
