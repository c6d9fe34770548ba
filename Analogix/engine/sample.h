#pragma once

#include "base/money.h"
#include "base/real.h"

#include <map>

// The regression sample: corrected prices by analog age in years, in
// ascending age. Equal ages stay side by side in the order they came in.
class Sample
{
public:
    struct AgeLess {
        bool operator()(const Real& a, const Real& b) const { return a.getVal() < b.getVal(); }
    };
    typedef std::multimap<Real, Money, AgeLess> map_t;
    typedef map_t::const_iterator const_iterator;

    void clear();
    // An entry without an age has no place in the order and is left out.
    void insert(const Real& age, const Money& price);
    int size() const;
    bool isEmpty() const;
    const_iterator begin() const;
    const_iterator end() const;

private:
    map_t entries;
};
