#pragma once

#include "kelmorac_export.h"

// A switch between an object's own ("normal") record and another party's
// ("external") record; the actual record is the external one while
// isExternal() is true.
class KELMORAC_EXPORT ExtSwitcher
{
public:
    virtual bool isExternal() = 0;

protected:
    ~ExtSwitcher() = default;
};
