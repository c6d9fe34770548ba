#include "fields/countvalidator.h"

#include <QLineEdit>
#include <QLocale>

namespace {

bool isDecimal(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLocale().decimalPoint();
}

} // namespace

CountValidator::CountValidator(QObject* parent)
    : QValidator(parent)
{
}

CountValidator* CountValidator::install(QLineEdit& field)
{
    CountValidator* validator = new CountValidator(&field);
    field.setValidator(validator);
    return validator;
}

QValidator::State CountValidator::validate(QString& input, int&) const
{
    const bool separator = !input.isEmpty() && isDecimal(input.at(input.size() - 1));
    const QString digits = separator ? input.chopped(1) : input;
    for (const QChar c : digits) {
        if (!c.isDigit() || c.unicode() >= 0x80)
            return Invalid;
    }
    bool ok = digits.isEmpty();
    if (!ok)
        digits.toInt(&ok, 10);
    if (!ok)
        return Invalid;
    return separator ? Intermediate : Acceptable;
}

void CountValidator::fixup(QString& input) const
{
    int pos = 0;
    if (validate(input, pos) == Intermediate)
        input.chop(1);
}
