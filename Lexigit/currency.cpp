#include "currency.h"

#include "unit.h"

#include <QChar>

Currency::Currency()
{
    _unitList.setDiv({100});
    _unitList.unit(0).setSex(0);
    _unitList.unit(1).setSex(1);
}

bool Currency::convert(double money, QString& retval)
{
    QStringList list;
    convertAsList(money, list);
    if (!list.isEmpty()) {
        retval = list.join(QLatin1Char(' ')).trimmed();
        if (!retval.isEmpty())
            retval[0] = retval.at(0).toUpper();
    } else if (!retval.isNull()) {
        retval = QString();
    }
    return true;
}

bool Currency::convertAsList(double money, QStringList& retval)
{
    const double kopecks = money * 100;
    // Converting a double outside the 64-bit range (or not a number) is
    // undefined; every such amount lies far past what the tables can spell.
    if (!(kopecks > -9.2e18 && kopecks < 9.2e18)) {
        retval.clear();
        return true;
    }
    number2any(qRound64(kopecks), retval);
    return true;
}
