#pragma once

#include "kelmoraw_export.h"

#include <QValidator>

class QLineEdit;

// Lets a line edit hold only a count, as it is typed or pasted: digits, as
// many as an int holds. A decimal separator typed after them (a point, a
// comma or the locale's) is taken but nothing after it, so that the digits of
// a fraction do not join the count once the separator is refused; it is
// dropped when the field is left ("4,5" leaves 4).
class KELMORAW_EXPORT CountValidator : public QValidator {
    Q_OBJECT

public:
    explicit CountValidator(QObject* parent = nullptr);

    // Installs a validator on the field, owned by it.
    static CountValidator* install(QLineEdit& field);

    State validate(QString& input, int& pos) const override;
    // Drops a decimal separator at the end.
    void fixup(QString& input) const override;
};
