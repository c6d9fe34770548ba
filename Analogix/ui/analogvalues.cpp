/*
 * Thin converters shared by the table models and graph adapters; a null Money or Real becomes 0
 * for plotting.
 */
#include "analogvalues.h"

#include "base/money.h"
#include "base/numbertext.h"
#include "base/real.h"

namespace AnalogValues {

QString moneyText(const Money& m)
{
    return NumberText::money(m);
}

QString localeText(const Real& r)
{
    QString s;
    return r.toString(s, true);
}

qreal rubles(const Money& m)
{
    return m.isNull() ? 0 : m.getRubles();
}

qreal number(const Real& r)
{
    return r.isNull() ? 0 : r.getVal();
}

} // namespace AnalogValues
