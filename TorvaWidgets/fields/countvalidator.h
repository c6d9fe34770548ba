#pragma once

#include "kelmoraw_export.h"

#include "fields/numbervalidator.h"

class QLineEdit;

// Lets a line edit hold only a count, as it is typed or pasted: digits, with
// group separators between them as in an amount (NumberText::toInteger reads
// it alike), as many as an int holds; never a minus sign. A decimal
// separator typed after them (a point, a comma or the locale's) is taken but
// nothing after it, so that the digits of a fraction do not join the count
// once the separator is refused; once the field is left it shows the count
// as the program prints it ("4," leaves 4).
class KELMORAW_EXPORT CountValidator : public NumberValidator {
    Q_OBJECT

public:
    explicit CountValidator(QObject* parent = nullptr);

    // Installs a validator on the field, owned by it, and makes the field
    // keep what it holds (NumberField).
    static CountValidator* install(QLineEdit& field);

    State validate(QString& input, int& pos) const override;

private:
    QString printed(const QString& acceptable) const override;
};
