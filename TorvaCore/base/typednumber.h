#pragma once

#include "kelmorac_export.h"

#include <QString>
#include <QValidator>

// A number as a field holds it while it is typed or pasted, and as the pages
// read it back: one reading for both, so that what a field takes is what the
// page holds. An optional leading minus sign (a hyphen, the locale's or the
// typographic one), digits with group separators between them (the
// locale's, or a plain or no-break space, as people type them), then one
// decimal separator and the digits of the fraction. Groups after the first
// have three digits, or the size of the locale's own higher groups where it
// groups otherwise ("10,00,000" in India), and the last has three. Where the
// locale groups with a point or a comma ("1,500.50"), that sign parts groups
// where it can and the fraction where it cannot ("30000000,50"). The groups
// keep digits typed after a refused sign (the kopecks after "руб.") from
// making a group of their own and joining the whole part, and a decimal
// separator typed after a short group is taken but leaves no number, so that
// the fraction never joins the whole part either. A fraction typed without
// its whole part (",50") is a number once a zero is put before it.
class KELMORAC_EXPORT TypedNumber {
public:
    // The signs that part the whole part from the fraction besides the
    // locale's own: a point, or a point and a comma; never a sign the locale
    // groups with.
    enum Decimals { Point, PointOrComma };

    // `fractionDigits` -1 takes any number of them.
    TypedNumber(const QString& text, bool minusAllowed, Decimals decimals, int fractionDigits);

    // Invalid: nothing typed on makes it a number; Intermediate: not a number
    // yet (a lone minus sign, a short group, a fraction without its whole
    // part); Acceptable: a number, or nothing at all.
    QValidator::State state() const { return readState; }
    // Whether the text reads as a number: as it stands, or once the zero a
    // fraction typed without its whole part lacks is put before it.
    bool isNumber() const;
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
