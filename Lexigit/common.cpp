/*
 * Spells a value as a list of words or clip identifiers. unit2any recurses to the largest unit
 * first, num2any splits a unit's share into three-digit groups from the highest down, and
 * subpart2any breaks a group into hundreds, tens and units. An agreement value passed back up
 * records the last nonzero piece, so that verb2idx can pick the right form of the group word and
 * the unit name.
 */
#include "common.h"

#include "unit.h"

UnitList& Common::unitList()
{
    return _unitList;
}

bool Common::number2any(value_t val, QStringList& retval)
{
    retval.clear();
    // The highest group keeps whatever reaches it, but only its last three
    // digits would be spoken: an amount past the tables gets no words rather
    // than a smaller amount's words.
    if (!canSpell(val))
        return true;
    return unit2any(_unitList, val, 0, retval);
}

bool Common::unit2any(UnitList& self, value_t val, int lvl, QStringList& res)
{
    // Past the last division, d is val + 1, so the top level keeps the whole value: for val 5, 5 /
    // 6 is 0 and 5 % 6 is 5.
    const value_t d = self.isDiv(lvl) ? self.div(lvl) : val + 1;
    const value_t nBig = val / d;
    const value_t nMod = val % d;
    if (nBig > 0)
        unit2any(self, nBig, lvl + 1, res);

    Unit& unit = self.unit(lvl);
    value_t verb = 0;
    QStringList res1;
    num2any(unit, nMod, 0, verb, res1);
    // The unit name agrees with the whole share that num2any spelled, not just with its lowest
    // group.
    const int f = verb2idx(verb);
    const QString p = unit.isName(f) ? unit.name(f) : QString();
    res.append(res1);
    if (!p.isEmpty())
        res.append(p);
    return true;
}

void Common::num2any(Unit& unit, value_t val, int lvl, value_t& verb, QStringList& res)
{
    const value_t d = unit.isDiv(lvl) ? unit.div(lvl) : val + 1;
    const value_t nBig = val / d;
    const value_t nMod = val % d;
    if (nBig > 0) {
        num2any(unit, nBig, lvl + 1, verb, res);
        // Lower groups that are all zero leave the noun to agree with the
        // higher group's value multiplied out (2 000 takes the form of 5).
        verb = verb * d;
    } else {
        verb = 0;
    }

    value_t verb1 = 0;
    QStringList res1;
    part2any(unit, nMod, lvl, verb1, res1);
    res.append(res1);
    if (verb1 > 0)
        verb = verb1;
}

void Common::part2any(Unit& unit, value_t val, int lvl, value_t& verb, QStringList& res)
{
    subpart2any(unit, val, 1, lvl, verb, res);
    const int f = verb2idx(verb);
    if (unit.isPost(f, lvl)) {
        const QString word = unit.post(f, lvl);
        if (!word.isEmpty())
            res.append(word);
    }
}

void Common::subpart2any(Unit& unit, value_t part, int idx, int lvl, value_t& verb,
                         QStringList& res)
{
    value_t n = 0;
    switch (idx) {
    case 1:
        // 10 to 19 are one word, so the units piece takes them whole.
        n = part % 100;
        if (n > 19)
            n = part % 10;
        subpart2any(unit, (part - n) / 10, 2, lvl, verb, res);
        break;
    case 2:
        n = part % 10;
        subpart2any(unit, part / 10, 3, lvl, verb, res);
        break;
    case 3:
        n = part % 10;
        // The deepest call runs first, so it starts both the list and the agreement value.
        verb = 0;
        res.clear();
        break;
    default:
        return;
    }

    if (n > 0) {
        int row;
        if (idx == 1) {
            verb = n;
            row = (n == 1 || n == 2) ? unit.sexMap(lvl) : 1;
        } else {
            verb = power(static_cast<int>(n), idx);
            row = idx;
        }
        const QString word = unit.digit(row, static_cast<int>(n));
        if (!word.isEmpty())
            res.append(word);
    }
}

// Maps an agreement value to a form row: 0 and 1 stay as they are, 2 to 4 give 2, and anything
// above 4 gives 3.
int Common::verb2idx(value_t verb)
{
    if (verb < 0)
        throw "";
    if (verb > 4)
        return 3;
    if (verb >= 2)
        return 2;
    return static_cast<int>(verb);
}

int Common::power(int n, int p)
{
    if (p <= 0)
        return 0;
    for (int i = 1; i < p; ++i)
        n *= 10;
    return n;
}

bool Common::canSpell(value_t val)
{
    int lvl = 0;
    for (; _unitList.isDiv(lvl); ++lvl)
        val /= _unitList.div(lvl);
    const Unit& top = _unitList.unit(lvl);
    for (int group = 0; top.isDiv(group); ++group)
        val /= top.div(group);
    return val < 1000;
}
