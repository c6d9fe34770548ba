#pragma once

#include <QString>
#include <QtGlobal>

class Money;
class Real;

// How the comparative page's models and graph adapters hand values on: money
// as plain digital text or as rubles, numbers as locale text or as a plain
// number; a null value as an empty text or 0.
namespace AnalogValues {

QString moneyText(const Money& m);
QString localeText(const Real& r);
qreal rubles(const Money& m);
qreal number(const Real& r);

} // namespace AnalogValues
