#include "base/typednumber.h"

#include <QLocale>
#include <QStringList>

namespace {

// The locale's group separator, where the locale shows groups at all.
bool isLocaleGroup(QChar c, const QLocale& locale)
{
    return c == locale.groupSeparator() && !(locale.numberOptions() & QLocale::OmitGroupSeparator);
}

// A point, or a point or a comma: the signs besides the locale's own that
// part the whole part from the fraction.
bool isOtherDecimal(QChar c, TypedNumber::Decimals decimals)
{
    return c == QLatin1Char('.') || (decimals == TypedNumber::PointOrComma && c == QLatin1Char(','));
}

bool isDecimal(QChar c, const QLocale& locale, TypedNumber::Decimals decimals)
{
    return c == locale.decimalPoint() || (isOtherDecimal(c, decimals) && !isLocaleGroup(c, locale));
}

// A sign the locale groups with that could as well part the fraction, such
// as the comma where the locale writes "1,500.50".
bool isEither(QChar c, const QLocale& locale, TypedNumber::Decimals decimals)
{
    return isOtherDecimal(c, decimals) && c != locale.decimalPoint() && isLocaleGroup(c, locale);
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isGroup(QChar c, const QLocale& locale, TypedNumber::Decimals decimals)
{
    return !isDecimal(c, locale, decimals) && (isLocaleGroup(c, locale) || isBlank(c));
}

bool isMinus(QChar c, const QLocale& locale)
{
    return c == QLatin1Char('-') || c == locale.negativeSign() || c == QChar(0x2212);
}

bool isPlainDigit(QChar c)
{
    return c.isDigit() && c.unicode() < 0x80;
}

// The sizes of the locale's digit groups: the last, and those before it, as
// the locale's own print of a long number shows them ("1,11,11,11,11,111"
// where India groups by two above the thousands).
struct Grouping {
    int higher = 3;
    int last = 3;

    explicit Grouping(const QLocale& locale)
    {
        const QStringList groups = locale.toString(1111111111111LL).split(locale.groupSeparator());
        if (groups.size() < 3)
            return;
        higher = groups.at(groups.size() - 2).size();
        last = groups.last().size();
    }

    // Three digits are taken in every group as well: that is how people type
    // them, and how a real number is printed everywhere.
    bool isHigher(int digits) const { return digits == higher || digits == 3; }
    bool isLast(int digits) const { return digits == last || digits == 3; }
    int widest() const { return qMax(3, qMax(higher, last)); }
};

} // namespace

TypedNumber::TypedNumber(
    const QString& text, bool minusAllowed, Decimals decimals, int fractionDigits)
{
    read(text, minusAllowed, decimals, fractionDigits, -1);
    if (readState == QValidator::Acceptable)
        return;
    // A sign the locale groups with is the decimal separator where it cannot
    // part groups ("30000000,50"), as the number text then reads it; it is
    // taken so only when it is the one such sign and the text has no other
    // decimal separator.
    const QLocale locale;
    int either = -1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isDecimal(c, locale, decimals) || (isEither(c, locale, decimals) && either >= 0))
            return;
        if (isEither(c, locale, decimals))
            either = i;
    }
    if (either < 0)
        return;
    TypedNumber asDecimal = *this;
    asDecimal.read(text, minusAllowed, decimals, fractionDigits, either);
    if (asDecimal.readState == QValidator::Acceptable
        || (asDecimal.readState == QValidator::Intermediate && readState == QValidator::Invalid))
        *this = asDecimal;
}

void TypedNumber::read(
    const QString& text, bool minusAllowed, Decimals decimals, int fractionDigits, int decimalAt)
{
    const QLocale locale;
    const Grouping grouping(locale);
    readState = QValidator::Invalid;
    plainText.clear();
    zeroAt = -1;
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
    bool eitherGroups = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isPlainDigit(c)) {
            if (grouped && groupDigits == grouping.widest())
                return;
            plainText += c;
            ++digits;
            ++groupDigits;
            afterGroup = false;
        } else if (i == decimalAt || isDecimal(c, locale, decimals)) {
            break;
        } else if (isGroup(c, locale, decimals)) {
            // A sign that could part the fraction parts groups only as the
            // number text reads them: one to three digits before the first,
            // and no blanks among them.
            const bool either = isEither(c, locale, decimals);
            if (digits == 0 || afterGroup || (grouped && !grouping.isHigher(groupDigits))
                || (either && !eitherGroups && digits > 3) || (!either && eitherGroups))
                return;
            eitherGroups = eitherGroups || either;
            grouped = true;
            groupDigits = 0;
            afterGroup = true;
        } else {
            return;
        }
    }
    bool noWhole = false;
    // A whole part whose last group is short before a decimal separator: the
    // fraction is taken but never joins it.
    bool shortWhole = false;
    if (i < text.size()) {
        // The decimal separator: the whole part before it, the fraction's
        // digits after it; never right after a group separator.
        if (afterGroup)
            return;
        shortWhole = grouped && !grouping.isLast(groupDigits);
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
    const bool unfinished
        = noWhole || shortWhole || (grouped && !afterGroup && !grouping.isLast(groupDigits));
    readState = unfinished ? QValidator::Intermediate : QValidator::Acceptable;
}

bool TypedNumber::isNumber() const
{
    return zeroAt >= 0
        || (readState == QValidator::Acceptable && !plainText.isEmpty() && plainText != QLatin1String("-"));
}
