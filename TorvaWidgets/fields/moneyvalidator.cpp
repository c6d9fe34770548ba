#include "fields/moneyvalidator.h"

#include "base/money.h"

#include <QLineEdit>
#include <QLocale>

namespace {

// The text in the plain form the money text reads ("-1250000.5"), and how
// far the text got.
struct Reading {
    QValidator::State state = QValidator::Invalid;
    QString plain;
    // Where the zero rubles go that kopecks typed without rubles (",50")
    // lack; -1 when none are missing.
    int zeroAt = -1;
};

// The locale's group separator, where the locale shows groups at all.
bool isLocaleGroup(QChar c, const QLocale& locale)
{
    return c == locale.groupSeparator() && !(locale.numberOptions() & QLocale::OmitGroupSeparator);
}

// A point and a comma part rubles from kopecks, as the money text reads them,
// unless the locale groups with that sign.
bool isDecimal(QChar c, const QLocale& locale)
{
    if (c == locale.decimalPoint())
        return true;
    return (c == QLatin1Char('.') || c == QLatin1Char(',')) && !isLocaleGroup(c, locale);
}

bool isGroup(QChar c, const QLocale& locale)
{
    if (isDecimal(c, locale))
        return false;
    return isLocaleGroup(c, locale) || c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isMinus(QChar c, const QLocale& locale)
{
    return c == QLatin1Char('-') || c == locale.negativeSign() || c == QChar(0x2212);
}

Reading readText(const QString& text, bool negative, bool wholeRubles)
{
    const QLocale locale;
    Reading r;
    int i = 0;
    if (i < text.size() && isMinus(text.at(i), locale)) {
        if (!negative)
            return r;
        r.plain += QLatin1Char('-');
        ++i;
    }
    // The groups after the first have three digits each, so that digits
    // typed after a refused sign (the kopecks after "руб.") cannot make a
    // group of their own and join the rubles.
    int digits = 0;
    bool grouped = false;
    int groupDigits = 0;
    bool afterGroup = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 0x80) {
            if (grouped && groupDigits == 3)
                return r;
            r.plain += c;
            ++digits;
            ++groupDigits;
            afterGroup = false;
        } else if (isGroup(c, locale)) {
            if (digits == 0 || afterGroup || (grouped && groupDigits != 3))
                return r;
            grouped = true;
            groupDigits = 0;
            afterGroup = true;
        } else if (isDecimal(c, locale)) {
            break;
        } else {
            return r;
        }
    }
    // Kopecks typed without rubles are taken, so that they do not become
    // rubles once the separator is refused, but are no amount until a zero
    // is put before them.
    bool noRubles = false;
    if (i < text.size()) {
        // The decimal separator: rubles before it, at most two kopeck digits
        // after it.
        if (afterGroup || (grouped && groupDigits != 3))
            return r;
        const QString kopecks = text.mid(i + 1);
        if (kopecks.size() > 2)
            return r;
        for (const QChar c : kopecks) {
            if (!c.isDigit() || c.unicode() >= 0x80)
                return r;
        }
        if (digits == 0) {
            noRubles = true;
            r.plain += QLatin1Char('0');
            if (!kopecks.isEmpty())
                r.zeroAt = i;
        }
        if (!kopecks.isEmpty())
            r.plain += QLatin1Char('.') + kopecks;
    }
    if (digits == 0 && !noRubles) {
        r.state = r.plain.isEmpty() ? QValidator::Acceptable : QValidator::Intermediate;
        return r;
    }
    // Too many rubles for an amount, or for the int whole rubles are kept in.
    bool ok = false;
    if (wholeRubles) {
        r.plain.left(r.plain.indexOf(QLatin1Char('.'))).toInt(&ok, 10);
    } else {
        Money amount;
        Money::fromString(amount, r.plain, Money::SIMPLEDIGITAL, &ok);
    }
    if (!ok)
        return r;
    // A group still short of its three digits may yet be finished; left so,
    // it is no amount. A separator at the end reads as nothing more: the
    // text is taken as it stands (a line edit's fixup would forget that the
    // user changed it).
    r.state = noRubles || (grouped && !afterGroup && groupDigits < 3) ? QValidator::Intermediate
                                                                      : QValidator::Acceptable;
    return r;
}

} // namespace

MoneyValidator::MoneyValidator(Sign sign, Unit unit, QObject* parent)
    : QValidator(parent)
    , sign(sign)
    , unit(unit)
{
}

MoneyValidator* MoneyValidator::install(QLineEdit& field, Sign sign, Unit unit)
{
    MoneyValidator* validator = new MoneyValidator(sign, unit, &field);
    field.setValidator(validator);
    return validator;
}

int MoneyValidator::readRubles(const QString& text)
{
    const Reading r = readText(text, true, false);
    if (r.state != QValidator::Acceptable || r.plain.isEmpty())
        return -1;
    // The kopecks are dropped.
    bool ok = false;
    const int rubles = r.plain.left(r.plain.indexOf(QLatin1Char('.'))).toInt(&ok, 10);
    return ok ? rubles : -1;
}

QValidator::State MoneyValidator::validate(QString& input, int&) const
{
    return readText(input, sign == Signed, unit == WholeRubles).state;
}

void MoneyValidator::fixup(QString& input) const
{
    const Reading r = readText(input, sign == Signed, unit == WholeRubles);
    if (r.state != QValidator::Intermediate)
        return;
    if (r.zeroAt >= 0)
        input.insert(r.zeroAt, QLatin1Char('0'));
    else
        input.clear();
}
