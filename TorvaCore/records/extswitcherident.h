/*
 * Interface giving the actual, normal and external PeopleIdentDocument. The protected destructor
 * rules out deletion through this interface.
 */
#pragma once

#include "records/extswitcher.h"

class PeopleIdentDocument;

class KELMORAC_EXPORT ExtSwitcherIdent : public ExtSwitcher
{
public:
    virtual PeopleIdentDocument& actualIdent() = 0;
    virtual PeopleIdentDocument& normalIdent() = 0;
    virtual PeopleIdentDocument& externalIdent() = 0;

protected:
    ~ExtSwitcherIdent() = default;
};
