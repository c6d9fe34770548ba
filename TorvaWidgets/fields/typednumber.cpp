#include "fields/typednumber.h"

#include <QLocale>

namespace {

// The locale's group separator, where the locale shows groups at all.
bool isLocaleGroup(QChar c, const QLocale& locale)
{
    return c == locale.groupSeparator() && !(locale.numberOptions() & QLocale::OmitGroupSeparator);
}

bool isDecimal(QChar c, const QLocale& locale, TypedNumber::Decimals decimals)
{
    if (c == locale.decimalPoint())
        return true;
    const bool other = c == QLatin1Char('.')
        || (decimals == TypedNumber::PointOrComma && c == QLatin1Char(','));
    return other && !isLocaleGroup(c, locale);
}

bool isGroup(QChar c, const QLocale& locale, TypedNumber::Decimals decimals)
{
    if (isDecimal(c, locale, decimals))
        return false;
    return isLocaleGroup(c, locale) || c == QLatin1Char(' ') || c == QChar(0x00A0)
        || c == QChar(0x202F);
}

bool isMinus(QChar c, const QLocale& locale)
{
    return c == QLatin1Char('-') || c == locale.negativeSign() || c == QChar(0x2212);
}

bool isPlainDigit(QChar c)
{
    return c.isDigit() && c.unicode() < 0x80;
}

} // namespace

TypedNumber::TypedNumber(
    const QString& text, bool minusAllowed, Decimals decimals, int fractionDigits)
{
    const QLocale locale;
    int i = 0;
    if (i < text.size() && isMinus(text.at(i), locale)) {
        if (!minusAllowed)
            return;
        plainText += QLatin1Char('-');
        ++i;
    }
    int digits = 0;
    bool grouped = false;
    int groupDigits = 0;
    bool afterGroup = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isPlainDigit(c)) {
            if (grouped && groupDigits == 3)
                return;
            plainText += c;
            ++digits;
            ++groupDigits;
            afterGroup = false;
        } else if (isGroup(c, locale, decimals)) {
            if (digits == 0 || afterGroup || (grouped && groupDigits != 3))
                return;
            grouped = true;
            groupDigits = 0;
            afterGroup = true;
        } else if (isDecimal(c, locale, decimals)) {
            break;
        } else {
            return;
        }
    }
    bool noWhole = false;
    if (i < text.size()) {
        // The decimal separator: the whole part before it, the fraction's
        // digits after it.
        if (afterGroup || (grouped && groupDigits != 3))
            return;
        const QString fraction = text.mid(i + 1);
        if (fractionDigits >= 0 && fraction.size() > fractionDigits)
            return;
        for (const QChar c : fraction) {
            if (!isPlainDigit(c))
                return;
        }
        if (digits == 0) {
            noWhole = true;
            plainText += QLatin1Char('0');
            if (!fraction.isEmpty())
                zeroAt = i;
        }
        if (!fraction.isEmpty())
            plainText += QLatin1Char('.') + fraction;
    }
    if (digits == 0 && !noWhole) {
        readState = plainText.isEmpty() ? QValidator::Acceptable : QValidator::Intermediate;
        return;
    }
    // A group still short of its three digits may yet be finished. A
    // separator at the end reads as nothing more: the text is taken as it
    // stands (a line edit's fixup would forget that the user changed it).
    const bool unfinished = noWhole || (grouped && !afterGroup && groupDigits < 3);
    readState = unfinished ? QValidator::Intermediate : QValidator::Acceptable;
}
