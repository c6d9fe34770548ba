/*
 * Interface giving the actual, normal and external person. Deletion through it is ruled out.
 */
#pragma once

#include "records/extswitcher.h"

class People;

class KELMORAC_EXPORT ExtSwitcherPeople : public ExtSwitcher
{
public:
    virtual People& actualPeople() = 0;
    virtual People& normalPeople() = 0;
    virtual People& externalPeople() = 0;

protected:
    ~ExtSwitcherPeople() = default;
};
