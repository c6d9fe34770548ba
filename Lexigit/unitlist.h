#pragma once

#include "lexigit_export.h"
#include "unit.h"

#include <QList>

// The chain of units of one kind of amount, smallest first; div(i) tells how
// many of unit i make one of unit i + 1.
class LEXIGIT_EXPORT UnitList
{
public:
    // Grows the chain with blank units so that position i always exists.
    Unit& unit(int i);

    bool isDiv(int lvl) const;
    int div(int lvl) const;
    void setDiv(const QList<int>& div);

private:
    QList<Unit> _unit;
    QList<int> _div;
};
