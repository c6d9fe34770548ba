#pragma once

#include "kelmoraw_export.h"

#include "fields/numbervalidator.h"

class QLineEdit;

// Lets a line edit hold only what reads as a real number from zero up to a
// top, as it is typed or pasted: digits, with group separators between them
// (the locale's, or a plain or no-break space) and three digits in each group
// after the first, and one decimal separator (the locale's, or a point where
// the locale does not group with it) followed by any number of digits. What
// the field shows is then what NumberText::toReal reads; once left, it shows
// the number as the program prints it. A number over the top is refused;
// where zero is no value (an index), a zero is left unfinished, and the
// field refuses it when it is left. Where a number may be negative (a
// correction), a leading minus sign is taken.
class KELMORAW_EXPORT RealValidator : public NumberValidator {
    Q_OBJECT

public:
    enum Bottom { FromZero, AboveZero, Negative };

    // No top when `top` is negative.
    explicit RealValidator(Bottom bottom, double top = -1, QObject* parent = nullptr);

    // Installs a validator on the field, owned by it, and makes the field
    // keep what it holds (NumberField).
    static RealValidator* install(QLineEdit& field, Bottom bottom, double top = -1);

    State validate(QString& input, int& pos) const override;
    // Puts a zero before a fraction typed without its whole part (",5"
    // becomes "0,5"); what is no number yet stays as it is, for the field to
    // refuse.
    void fixup(QString& input) const override;

private:
    QString printed(const QString& acceptable) const override;

    Bottom bottom;
    double top;
};
