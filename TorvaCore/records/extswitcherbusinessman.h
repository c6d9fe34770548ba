/*
 * Interface giving the actual, normal and external Businessman record. The protected destructor
 * rules out deletion through this interface.
 */
#pragma once

#include "records/extswitcher.h"

class Businessman;

class KELMORAC_EXPORT ExtSwitcherBusinessman : public ExtSwitcher
{
public:
    virtual Businessman& actualBusinessman() = 0;
    virtual Businessman& normalBusinessman() = 0;
    virtual Businessman& externalBusinessman() = 0;

protected:
    ~ExtSwitcherBusinessman() = default;
};
