#pragma once

#include "kelmoraw_export.h"

#include <QValidator>

class QLineEdit;

// Lets a line edit hold only what reads as a real number from zero up to a
// top, as it is typed or pasted: digits, with group separators between them
// (the locale's, or a plain or no-break space) and three digits in each group
// after the first, and one decimal separator (the locale's, or a point where
// the locale does not group with it) followed by any number of digits. What
// the field shows is then what NumberText::toReal reads. A number over the
// top is refused; where zero is no value (an index), a zero is left
// unfinished and emptied when the field is left.
class KELMORAW_EXPORT RealValidator : public QValidator {
    Q_OBJECT

public:
    enum Bottom { FromZero, AboveZero };

    // No top when `top` is negative.
    explicit RealValidator(Bottom bottom, double top = -1, QObject* parent = nullptr);

    // Installs a validator on the field, owned by it.
    static RealValidator* install(QLineEdit& field, Bottom bottom, double top = -1);

    State validate(QString& input, int& pos) const override;
    // Puts a zero before a fraction typed without its whole part (",5"
    // becomes "0,5"); empties what is no number yet: a zero where zero is no
    // value, a lone separator, or a number whose last group is short of its
    // three digits.
    void fixup(QString& input) const override;

private:
    Bottom bottom;
    double top;
};
