#include "fields/moneyvalidator.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "base/typednumber.h"

#include <QLineEdit>

namespace {

// A point and a comma part rubles from kopecks, as the money text reads them.
TypedNumber read(const QString& text, bool negative)
{
    return TypedNumber(text, negative, TypedNumber::PointOrComma, 2);
}

// How far the text got as an amount: no more rubles than an amount holds, or
// than the int whole rubles are kept in.
QValidator::State stateOf(const TypedNumber& number, bool wholeRubles)
{
    const QString& plain = number.plain();
    if (number.state() == QValidator::Invalid || plain.isEmpty() || plain == QLatin1String("-"))
        return number.state();
    bool ok = false;
    if (wholeRubles) {
        number.whole().toInt(&ok, 10);
    } else {
        Money amount;
        Money::fromString(amount, plain, Money::SIMPLEDIGITAL, &ok);
    }
    return ok ? number.state() : QValidator::Invalid;
}

} // namespace

MoneyValidator::MoneyValidator(Sign sign, Unit unit, QObject* parent)
    : NumberValidator(parent)
    , sign(sign)
    , unit(unit)
{
}

MoneyValidator* MoneyValidator::install(QLineEdit& field, Sign sign, Unit unit)
{
    MoneyValidator* validator = new MoneyValidator(sign, unit);
    put(field, validator);
    return validator;
}

int MoneyValidator::readRubles(const QString& text)
{
    const TypedNumber number = read(text, true);
    if (!number.isNumber())
        return -1;
    // The kopecks are dropped.
    bool ok = false;
    const int rubles = number.whole().toInt(&ok, 10);
    return ok ? rubles : -1;
}

QValidator::State MoneyValidator::validate(QString& input, int&) const
{
    return stateOf(read(input, sign == Signed), unit == WholeRubles);
}

void MoneyValidator::fixup(QString& input) const
{
    const TypedNumber number = read(input, sign == Signed);
    if (stateOf(number, unit == WholeRubles) == QValidator::Intermediate && number.missingZeroAt() >= 0)
        input.insert(number.missingZeroAt(), QLatin1Char('0'));
}

QString MoneyValidator::printed(const QString& acceptable) const
{
    if (unit == Kopecks)
        return NumberText::money(NumberText::toMoney(acceptable));
    const int rubles = readRubles(acceptable);
    return rubles < 0 ? QString() : NumberText::money(Money().let(static_cast<long>(rubles), 0));
}
