#pragma once

#include "lexigit_export.h"
#include "unitlist.h"

#include <QStringList>
#include <QtGlobal>

class Unit;

// An amount counted in the smallest unit of its chain (kopecks for money).
typedef qint64 value_t;

// The table-driven engine: it splits a value across the unit chain, each
// unit's share into groups of three digits and each group into hundreds, tens
// and units, and looks every piece up in the unit's tables. It knows no
// language by itself.
class LEXIGIT_EXPORT Common
{
public:
    UnitList& unitList();

protected:
    bool number2any(value_t val, QStringList& retval);
    bool unit2any(UnitList& self, value_t val, int lvl, QStringList& res);
    void num2any(Unit& unit, value_t val, int lvl, value_t& verb, QStringList& res);
    void part2any(Unit& unit, value_t val, int lvl, value_t& verb, QStringList& res);
    void subpart2any(Unit& unit, value_t part, int idx, int lvl, value_t& verb,
                     QStringList& res);
    int verb2idx(value_t verb);
    int power(int n, int p);

    // Whether the highest group of the largest unit fits the three digits a
    // group is spelled from.
    bool canSpell(value_t val);

    UnitList _unitList;
};
