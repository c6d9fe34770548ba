/*
 * Base of the number validators: shown() decides a field's final text, and put() installs the
 * validator and its NumberField keeper on a field.
 */
#include "fields/numbervalidator.h"

#include "fields/numberfield.h"

#include <QLineEdit>

bool NumberValidator::shown(const QString& text, QString& out) const
{
    QString fixed = text;
    int pos = 0;
    if (validate(fixed, pos) != Acceptable) {
        // For money, ",50" is intermediate; fixup makes it "0,50", which the second validate
        // accepts.
        fixup(fixed);
        if (validate(fixed, pos) != Acceptable)
            return false;
    }
    out = printed(fixed);
    return true;
}

void NumberValidator::put(QLineEdit& field, NumberValidator* validator)
{
    validator->setParent(&field);
    field.setValidator(validator);
    NumberField::attach(field);
}
