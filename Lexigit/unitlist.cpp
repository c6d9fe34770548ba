/*
 * Holds the units of one amount by position and the exchange rates between neighbours; a missing
 * position is created blank on demand.
 */
#include "unitlist.h"

Unit& UnitList::unit(int i)
{
    while (_unit.size() <= i)
        _unit.append(Unit());
    return _unit[i];
}

bool UnitList::isDiv(int lvl) const
{
    return lvl >= 0 && lvl < _div.size();
}

int UnitList::div(int lvl) const
{
    return _div.value(lvl, 0);
}

void UnitList::setDiv(const QList<int>& div)
{
    _div = div;
}
