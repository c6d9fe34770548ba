#pragma once

#include <QString>
#include <QtGlobal>

class Money;
class Real;

// How the comparative page's models and graph adapters hand values on: money
// and numbers as text in the user's locale, or as plain numbers (money in
// rubles); a null value as an empty text or 0.
namespace AnalogValues {

QString moneyText(const Money& m);
QString localeText(const Real& r);
qreal rubles(const Money& m);
qreal number(const Real& r);

} // namespace AnalogValues
