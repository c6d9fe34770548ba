#include "fields/realvalidator.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace {

// The text in the plain form of the C locale ("1250.5"), and how far the
// text got.
struct Reading {
    QValidator::State state = QValidator::Invalid;
    QString plain;
    // Where the zero goes that a fraction typed without its whole part
    // (",5") lacks; -1 when none is missing.
    int zeroAt = -1;
};

// The locale's group separator, where the locale shows groups at all.
bool isLocaleGroup(QChar c, const QLocale& locale)
{
    return c == locale.groupSeparator() && !(locale.numberOptions() & QLocale::OmitGroupSeparator);
}

// The locale's decimal separator, and a point, which the number text reads
// next, unless the locale groups with it.
bool isDecimal(QChar c, const QLocale& locale)
{
    return c == locale.decimalPoint() || (c == QLatin1Char('.') && !isLocaleGroup(c, locale));
}

bool isGroup(QChar c, const QLocale& locale)
{
    if (isDecimal(c, locale))
        return false;
    return isLocaleGroup(c, locale) || c == QLatin1Char(' ') || c == QChar(0x00A0)
        || c == QChar(0x202F);
}

bool isPlainDigit(QChar c)
{
    return c.isDigit() && c.unicode() < 0x80;
}

Reading readText(const QString& text, bool aboveZero, double top)
{
    const QLocale locale;
    Reading r;
    // The groups after the first have three digits each, so that digits
    // typed after a refused sign cannot make a group of their own.
    int digits = 0;
    bool grouped = false;
    int groupDigits = 0;
    bool afterGroup = false;
    int i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isPlainDigit(c)) {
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
    // A fraction typed without its whole part is taken, so that its digits
    // do not become the whole part once the separator is refused, but is no
    // number until a zero is put before it.
    bool noWhole = false;
    if (i < text.size()) {
        if (afterGroup || (grouped && groupDigits != 3))
            return r;
        const QString fraction = text.mid(i + 1);
        for (const QChar c : fraction) {
            if (!isPlainDigit(c))
                return r;
        }
        if (digits == 0) {
            noWhole = true;
            r.plain += QLatin1Char('0');
            if (!fraction.isEmpty())
                r.zeroAt = i;
        }
        if (!fraction.isEmpty())
            r.plain += QLatin1Char('.') + fraction;
    }
    if (r.plain.isEmpty()) {
        r.state = QValidator::Acceptable;
        return r;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(r.plain, &ok);
    if (!ok || !std::isfinite(value) || (top >= 0 && value > top))
        return r;
    // A group still short of its three digits may yet be finished, and a
    // zero may yet be followed by the digits of a fraction.
    const bool unfinished
        = noWhole || (grouped && !afterGroup && groupDigits < 3) || (aboveZero && value == 0);
    r.state = unfinished ? QValidator::Intermediate : QValidator::Acceptable;
    return r;
}

} // namespace

RealValidator::RealValidator(Bottom bottom, double top, QObject* parent)
    : QValidator(parent)
    , bottom(bottom)
    , top(top)
{
}

RealValidator* RealValidator::install(QLineEdit& field, Bottom bottom, double top)
{
    RealValidator* validator = new RealValidator(bottom, top, &field);
    field.setValidator(validator);
    return validator;
}

QValidator::State RealValidator::validate(QString& input, int&) const
{
    return readText(input, bottom == AboveZero, top).state;
}

void RealValidator::fixup(QString& input) const
{
    const Reading r = readText(input, bottom == AboveZero, top);
    if (r.state != QValidator::Intermediate)
        return;
    if (r.zeroAt >= 0) {
        input.insert(r.zeroAt, QLatin1Char('0'));
        if (readText(input, bottom == AboveZero, top).state == QValidator::Acceptable)
            return;
    }
    input.clear();
}
