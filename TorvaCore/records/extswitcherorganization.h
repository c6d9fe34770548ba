/*
 * Interface giving the actual, normal and external organization. The protected destructor rules
 * out deletion through it.
 */
#pragma once

#include "records/extswitcher.h"

class Organization;

class KELMORAC_EXPORT ExtSwitcherOrganization : public ExtSwitcher
{
public:
    virtual Organization& actualOrg() = 0;
    virtual Organization& normalOrg() = 0;
    virtual Organization& externalOrg() = 0;

protected:
    ~ExtSwitcherOrganization() = default;
};
