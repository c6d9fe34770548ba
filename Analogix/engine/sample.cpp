/*
 * Keeps regression entries in a multimap ordered by age value; insert drops entries without an
 * age, and the rest only forwards.
 */
#include "sample.h"

void Sample::clear()
{
    entries.clear();
}

void Sample::insert(const Real& age, const Money& price)
{
    if (age.isNull())
        return;
    entries.emplace(age, price);
}

int Sample::size() const
{
    return static_cast<int>(entries.size());
}

bool Sample::isEmpty() const
{
    return entries.empty();
}

Sample::const_iterator Sample::begin() const
{
    return entries.begin();
}

Sample::const_iterator Sample::end() const
{
    return entries.end();
}
