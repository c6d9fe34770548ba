#include "fields/realvalidator.h"

#include "base/numbertext.h"
#include "base/real.h"
#include "base/typednumber.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace {

// The locale's decimal separator or a point parts the whole part from the
// fraction, as the number text reads them. A number over the top is refused;
// where zero is no value, a zero is not finished: a fraction may follow.
QValidator::State stateOf(const TypedNumber& number, bool aboveZero, double top)
{
    if (number.state() == QValidator::Invalid || number.plain().isEmpty()
        || number.plain() == QLatin1String("-"))
        return number.state();
    bool ok = false;
    const double value = QLocale::c().toDouble(number.plain(), &ok);
    if (!ok || !std::isfinite(value) || (top >= 0 && value > top))
        return QValidator::Invalid;
    if (aboveZero && value == 0)
        return QValidator::Intermediate;
    return number.state();
}

TypedNumber read(const QString& text, RealValidator::Bottom bottom)
{
    return TypedNumber(text, bottom == RealValidator::Negative, TypedNumber::Point, -1);
}

} // namespace

RealValidator::RealValidator(Bottom bottom, double top, QObject* parent)
    : NumberValidator(parent)
    , bottom(bottom)
    , top(top)
{
}

RealValidator* RealValidator::install(QLineEdit& field, Bottom bottom, double top)
{
    RealValidator* validator = new RealValidator(bottom, top);
    put(field, validator);
    return validator;
}

QValidator::State RealValidator::validate(QString& input, int&) const
{
    return stateOf(read(input, bottom), bottom == AboveZero, top);
}

void RealValidator::fixup(QString& input) const
{
    const TypedNumber number = read(input, bottom);
    if (number.missingZeroAt() >= 0)
        input.insert(number.missingZeroAt(), QLatin1Char('0'));
}

QString RealValidator::printed(const QString& acceptable) const
{
    return NumberText::real(NumberText::toReal(acceptable));
}
