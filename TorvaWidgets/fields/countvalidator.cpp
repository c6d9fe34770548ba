/*
 * Validates a count typed into a line edit and prints an accepted count in the program's integer
 * form.
 */
#include "fields/countvalidator.h"

#include "base/numbertext.h"
#include "base/typednumber.h"

#include <QLineEdit>

CountValidator::CountValidator(QObject* parent)
    : NumberValidator(parent)
{
}

CountValidator* CountValidator::install(QLineEdit& field)
{
    CountValidator* validator = new CountValidator;
    put(field, validator);
    return validator;
}

QValidator::State CountValidator::validate(QString& input, int&) const
{
    const TypedNumber number(input, false, TypedNumber::PointOrComma, 0);
    if (number.state() == Invalid || number.plain().isEmpty())
        return number.state();
    bool ok = false;
    // The whole part must also fit an int, so "99999999999" parses as a number but fails toInt and
    // is refused.
    number.whole().toInt(&ok, 10);
    return ok ? number.state() : Invalid;
}

QString CountValidator::printed(const QString& acceptable) const
{
    return NumberText::integer(NumberText::toInteger(acceptable));
}
