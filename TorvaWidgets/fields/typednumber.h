#pragma once

#include "kelmoraw_export.h"

#include <QString>
#include <QValidator>

// A number as a field holds it while it is typed or pasted: an optional
// leading minus sign, digits with group separators between them (the
// locale's, or a plain or no-break space, as people type them) and three
// digits in each group after the first, then one decimal separator and the
// digits of the fraction. Where the locale groups with a point or a comma
// ("1,500.50"), that sign parts groups where it can and the fraction where it
// cannot ("30000000,50"), as the number text reads it. The groups of three keep digits typed after a
// refused sign (the kopecks after "руб.") from making a group of their own
// and joining the whole part. A fraction typed without its whole part
// (",50") is taken, so that its digits never become the whole part once the
// separator is refused, but it is no number until a zero is put before it.
class KELMORAW_EXPORT TypedNumber {
public:
    // The signs that part the whole part from the fraction besides the
    // locale's own: a point, or a point and a comma; never a sign the locale
    // groups with.
    enum Decimals { Point, PointOrComma };

    // `fractionDigits` -1 takes any number of them.
    TypedNumber(const QString& text, bool minusAllowed, Decimals decimals, int fractionDigits);

    // Invalid: nothing typed on makes it a number; Intermediate: not a number
    // yet (a lone minus sign, a short last group, a fraction without its whole
    // part); Acceptable: a number, or nothing at all.
    QValidator::State state() const { return readState; }
    // In the C locale's plain form ("-1250000.5"); empty when nothing was
    // typed, and a zero before a fraction typed without its whole part.
    const QString& plain() const { return plainText; }
    // The whole part of the plain form, its sign included.
    QString whole() const { return plainText.left(plainText.indexOf(QLatin1Char('.'))); }
    // Where the zero goes that a fraction typed without its whole part lacks;
    // -1 when none is missing.
    int missingZeroAt() const { return zeroAt; }

private:
    // Reads the text; the sign at `decimalAt` (-1 none) parts the fraction.
    void read(const QString& text, bool minusAllowed, Decimals decimals, int fractionDigits,
        int decimalAt);

    QValidator::State readState = QValidator::Invalid;
    QString plainText;
    int zeroAt = -1;
};
