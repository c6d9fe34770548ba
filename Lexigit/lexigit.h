#pragma once

#include "lexigit_export.h"

// Marks the library itself; it carries nothing.
class LEXIGIT_EXPORT Lexigit
{
public:
    Lexigit();
};
