/*
 * Stores the word tables of one unit and guards their lookups. The gender and gender map throw on
 * an unset or out-of-range value, while name, div, digit index and post level quietly yield an
 * empty string or 0.
 */
#include "unit.h"

Unit::Unit()
    : _sex(-1)
{
}

int Unit::sex() const
{
    if (_sex < 0)
        throw "";
    return _sex;
}

void Unit::setSex(int sex)
{
    _sex = sex;
}

int Unit::sexMap(int lvl) const
{
    if (lvl < 0 || lvl >= _sexMap.size())
        throw "";
    return _sexMap.at(lvl);
}

void Unit::setSexMap(const QList<int>& sexMap)
{
    _sexMap = sexMap;
}

bool Unit::isName(int i) const
{
    return i >= 0 && i < _name.size();
}

QString Unit::name(int i) const
{
    return _name.value(i);
}

void Unit::setName(const QStringList& name)
{
    _name = name;
}

bool Unit::isDiv(int lvl) const
{
    return lvl >= 0 && lvl < _div.size();
}

int Unit::div(int lvl) const
{
    return _div.value(lvl, 0);
}

void Unit::setDiv(const QList<int>& div)
{
    _div = div;
}

QString Unit::digit(int row, int n) const
{
    return _digits.at(row).value(n);
}

void Unit::addDigits(const QStringList& digits)
{
    _digits.append(digits);
}

// f counts forms from 1 and maps to row f - 1 in the order addPost received them; level 0 is the
// unit's own group.
bool Unit::isPost(int f, int lvl) const
{
    return f >= 1 && lvl >= 0 && f <= _post.size() && lvl < _post.at(f - 1).size();
}

QString Unit::post(int f, int lvl) const
{
    return _post.at(f - 1).value(lvl);
}

void Unit::addPost(const QStringList& post)
{
    _post.append(post);
}
